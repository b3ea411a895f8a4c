/*
 * Serves four supplement and intake views with one report widget, registered once for each view
 * class. The constructor asks the view for its drop-down buttons and lines them up after the Print
 * button, and applyColors later repaints those same buttons from the palette. For an inventory
 * view it also installs a handler that puts the focus in the grid, which the destructor takes out
 * again.
 */
#include "screens/22-farm/feeds/qt/SuppReportWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/22-farm/feeds/FrameAllocation.h"
#include "screens/22-farm/feeds/FrameSuppFeeding.h"
#include "screens/22-farm/feeds/FrameSuppInventory.h"
#include "screens/22-farm/feeds/FrameSuppRec.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& suppInventoryWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameSuppInventory::Class());
[[maybe_unused]] const TFrameDisplayClass& suppRecWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameSuppRec::Class());
[[maybe_unused]] const TFrameDisplayClass& suppFeedingWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameSuppFeeding::Class());
[[maybe_unused]] const TFrameDisplayClass& allocationWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameAllocation::Class());

constexpr int SuppPrintButtonWidth = 100;

}  // namespace

SuppReportWidget::SuppReportWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    // A view without the drop-down interface ends the constructor here, with no buttons and no
    // focus handler.
    auto* source = dynamic_cast<TDropDownButtons*>(&View());
    if (source == nullptr) return;
    PanelFrameWidget& frame = pnlButtons11();
    // Each button starts where the one before it ends: widths of 80 and 90 give left edges of 101
    // and 181.
    int left = 1 + SuppPrintButtonWidth;
    for (TPanelButton* button : source->DropDownButtons()) {
        m_buttons.push_back(AddToolButton(frame, *button,
                                          ToolButtonLook("", left, button->Width(), 1, 28)
                                              .Aligned(PanelAlign::Left)
                                              .DropArrow()));
        left += button->Width();
    }
    if (auto* inventory = dynamic_cast<TFrameSuppInventory*>(&View()))
        inventory->OnMakeActive = [this] { FairReport().setFocus(); };
}

SuppReportWidget::~SuppReportWidget() {
    // The handler captured this widget, so it must not stay in the view after the widget is gone.
    if (auto* inventory = dynamic_cast<TFrameSuppInventory*>(&View()))
        inventory->OnMakeActive = nullptr;
}

void SuppReportWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    for (PanelButtonWidget* button : m_buttons) button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
