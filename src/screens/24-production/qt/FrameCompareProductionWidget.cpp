/*
 * Adds the denominator drop-down button to the report widget and ties that widget to the
 * TFrameCompareProduction view, whose button model it displays.
 */
#include "screens/24-production/qt/FrameCompareProductionWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "screens/24-production/FrameCompareProduction.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

constexpr int ProductionDenomWidth = 100;

// Initialising this reference performs the registration at program start; nothing reads the name
// afterwards.
[[maybe_unused]] const TFrameDisplayClass& frameCompareProductionWidget =
    RegisterFrameWidget<FrameCompareProductionWidget>(TFrameCompareProduction::Class());

}  // namespace

FrameCompareProductionWidget::FrameCompareProductionWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    // The view has been moved into the base class by now, so the button model is reached through
    // Production().
    m_denom =
        AddToolButton(pnlButtons11(), Production().btnDenom(),
                      ToolButtonLook("", 1 + ProductionDenomWidth, ProductionDenomWidth, 1, 28)
                          .Aligned(PanelAlign::Left)
                          .DropArrow());
}

FrameCompareProductionWidget::~FrameCompareProductionWidget() = default;

TFrameCompareProduction& FrameCompareProductionWidget::Production() const {
    // The cast is unchecked and relies on the widget being registered for this view class.
    return static_cast<TFrameCompareProduction&>(View());
}

void FrameCompareProductionWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    m_denom->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
