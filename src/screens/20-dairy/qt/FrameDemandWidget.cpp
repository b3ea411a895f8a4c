/*
 * Adds a frame with the view's own milking-state bar to the first tool bar and leaves the rest to
 * SuppReportWidget.
 */
#include "screens/20-dairy/qt/FrameDemandWidget.h"

#include "controls/ControlWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "screens/20-dairy/FrameDemand.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& demandPerHeadWidget =
    RegisterFrameWidget<FrameDemandWidget>(TFrameDemand::Class());

}  // namespace

FrameDemandWidget::FrameDemandWidget(HeldView view, QWidget* parent)
    : SuppReportWidget(std::move(view), parent) {
    TFrameDemand& page = Page();
    m_barFrame = MakeToolFrame(pnlToolBar1(), 216);
    m_bar = new ControlWidget(page.BarLactState(), m_barFrame);
    // The bar spans 4 to 212, leaving 4 pixels at either side of the 216 wide frame.
    page.BarLactState().SetBounds(4, 3, 208, 24);
    m_barFrame->addChild(m_bar);
}

FrameDemandWidget::~FrameDemandWidget() = default;

// Unchecked cast, valid because the registration above pairs this widget with TFrameDemand.
TFrameDemand& FrameDemandWidget::Page() const {
    return static_cast<TFrameDemand&>(View());
}

}  // namespace verdane
