/*
 * Adds the smoothing drop-down to the cover report's tool bar and registers the widget as the
 * display for TFrameCoverReport.
 */
#include "screens/21-pasture/reports/qt/CoverReportWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "screens/21-pasture/reports/FrameCoverReport.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& coverReportWidget =
    RegisterFrameWidget<CoverReportWidget>(TFrameCoverReport::Class());

}  // namespace

CoverReportWidget::CoverReportWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    PanelFrameWidget& frame = *MakeToolFrame(pnlToolBar1(), 130);
    m_smooth = AddToolButton(frame, ToolButtonLook("Smooth Minimum", 4, 120));
    m_smooth->Button().SetArrow(true);
    // The menu belongs to the report frame; the button is given only its address.
    m_smooth->Button().SetPopupMenu(&CoverReport().mnuSmooth());
}

CoverReportWidget::~CoverReportWidget() = default;

TFrameCoverReport& CoverReportWidget::CoverReport() const {
    // The cast is unchecked and relies on the registration above pairing this widget with that
    // frame class.
    return static_cast<TFrameCoverReport&>(View());
}

}  // namespace verdane
