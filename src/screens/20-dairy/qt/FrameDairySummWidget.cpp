/*
 * Puts two drop-down buttons on the report widget's button row for either of two summary views.
 * dairySummButtons hides the difference between the view types, so the constructor and applyColors
 * work the same for both.
 */
#include "screens/20-dairy/qt/FrameDairySummWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/20-dairy/FrameDairySumm.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

constexpr int DairySummButtonWidth = 100;

[[maybe_unused]] const TFrameDisplayClass& frameDairySummWidget =
    RegisterFrameWidget<FrameDairySummWidget>(TFrameDairySumm::Class());
// The same widget class is registered a second time, for the comparing view; dairySummButtons
// tells the two apart at run time.
[[maybe_unused]] const TFrameDisplayClass& frameCompareDairySummWidget =
    RegisterFrameWidget<FrameDairySummWidget>(TFrameCompareDairySumm::Class());

struct DairySummButtons {
    TPanelButton* units;
    TPanelButton* denom;
};

// The single page is tested for; whatever else arrives is cast unchecked to the comparing page, so
// a third view type would need its own branch here.
DairySummButtons dairySummButtons(TFrameDisplay& view) {
    if (auto* single = dynamic_cast<TFrameDairySumm*>(&view))
        return {&single->btnUnits(), &single->btnDenom()};
    auto& compare = static_cast<TFrameCompareDairySumm&>(view);
    return {&compare.btnUnits(), &compare.btnDenom()};
}

}  // namespace

FrameDairySummWidget::FrameDairySummWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    const DairySummButtons buttons = dairySummButtons(View());
    PanelFrameWidget& frame = pnlButtons11();
    // One button width stays free at the left: the units button starts at 101 and the denominator
    // button at 201.
    int left = 1 + DairySummButtonWidth;
    m_units = AddToolButton(frame, *buttons.units,
                            ToolButtonLook("", left, DairySummButtonWidth, 1, 28)
                                .Aligned(PanelAlign::Left)
                                .DropArrow());
    left += DairySummButtonWidth;
    m_denom = AddToolButton(frame, *buttons.denom,
                            ToolButtonLook("", left, DairySummButtonWidth, 1, 28)
                                .Aligned(PanelAlign::Left)
                                .DropArrow());
}

FrameDairySummWidget::~FrameDairySummWidget() = default;

// Both pointers are used without a test. That holds because a virtual call made during the base
// constructor does not reach this override.
void FrameDairySummWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    for (PanelButtonWidget* button : {m_units, m_denom})
        button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
