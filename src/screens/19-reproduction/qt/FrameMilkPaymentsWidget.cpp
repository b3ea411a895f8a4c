/*
 * Extends the milk payment report with a drop-down button in the tool bar, taken from whichever of
 * two page types the view turns out to be. The constructor adds the button once, and applyColors
 * keeps its face in the palette's button colour.
 */
#include "screens/19-reproduction/qt/FrameMilkPaymentsWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/19-reproduction/FrameMilkPayments.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& milkByMonthWidget =
    RegisterFrameWidget<FrameMilkPaymentsWidget>(TFrameMilkByMonth::Class());
[[maybe_unused]] const TFrameDisplayClass& milkSimpleWidget =
    RegisterFrameWidget<FrameMilkPaymentsWidget>(TFrameMilkReportSimple::Class());

constexpr int MilkPaymentsPrintWidth = 100;

// Finds the button by the view's real type. The result points into the view, which keeps
// ownership; a view of neither type gives null, and the widget then stays a plain report.
TPanelButton* choiceOf(TFrameDisplay& view) {
    if (auto* byMonth = dynamic_cast<TFrameMilkByMonth*>(&view)) return &byMonth->btnMonth();
    if (auto* simple = dynamic_cast<TFrameMilkReportSimple*>(&view)) return &simple->btnSharing();
    return nullptr;
}

}  // namespace

FrameMilkPaymentsWidget::FrameMilkPaymentsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TPanelButton* button = choiceOf(View());
    if (button == nullptr) return;
    // The offset 1 + 100 = 101 puts the button past the width kept for Print.
    m_button = AddToolButton(pnlButtons11(), *button,
                             ToolButtonLook("", 1 + MilkPaymentsPrintWidth, button->Width(), 1, 28)
                                 .Aligned(PanelAlign::Left)
                                 .DropArrow());
}

void FrameMilkPaymentsWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // Done after the base class has applied its colours, so that this face colour is the one that
    // stays.
    if (m_button != nullptr) m_button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
