/*
 * Extends the report widget with two drop-down buttons whose models belong to the page, so the
 * widget places and colours them while the page keeps their state.
 */
#include "screens/20-dairy/qt/FrameNetMilk2Widget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/20-dairy/FrameMilkReport.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

constexpr int NetMilkButtonWidth = 100;

[[maybe_unused]] const TFrameDisplayClass& frameNetMilk2Widget =
    RegisterFrameWidget<FrameNetMilk2Widget>(TFrameNetMilk2::Class());

}  // namespace

FrameNetMilk2Widget::FrameNetMilk2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameNetMilk2& netMilk = NetMilk();
    PanelFrameWidget& frame = pnlButtons11();
    // The first slot of the frame is left free: the Measure button starts at 1 + 100 = 101 and the
    // Units button at 201.
    int left = 1 + NetMilkButtonWidth;
    m_measure = AddToolButton(
        frame, netMilk.btnMeasure(),
        ToolButtonLook("", left, NetMilkButtonWidth, 1, 28).Aligned(PanelAlign::Left).DropArrow());
    left += NetMilkButtonWidth;
    m_units = AddToolButton(
        frame, netMilk.btnUnits(),
        ToolButtonLook("", left, NetMilkButtonWidth, 1, 28).Aligned(PanelAlign::Left).DropArrow());
}

FrameNetMilk2Widget::~FrameNetMilk2Widget() = default;

TFrameNetMilk2& FrameNetMilk2Widget::NetMilk() const {
    return static_cast<TFrameNetMilk2&>(View());
}

// The base colours its own parts first, then the two added buttons take the palette's face colour.
// Both pointers are followed without a test, so the constructor must have finished.
void FrameNetMilk2Widget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    for (PanelButtonWidget* button : {m_measure, m_units})
        button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
