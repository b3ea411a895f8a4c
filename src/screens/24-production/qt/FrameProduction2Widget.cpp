/*
 * Adds one drop-down button to the report widget's button bar for each model the production page
 * supplies, and keeps their visibility in line with the page. The page announces changes through
 * OnButtonsChanged, which runs showButtons; the destructor clears that callback.
 */
#include "screens/24-production/qt/FrameProduction2Widget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/24-production/FrameProduction2.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& productionWidget =
    RegisterFrameWidget<FrameProduction2Widget>(TFrameProduction2::Class());

constexpr int ProductionPrintButtonWidth = 100;

}  // namespace

FrameProduction2Widget::FrameProduction2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameProduction2& page = Page();
    PanelFrameWidget& frame = pnlButtons11();
    // The first button starts after the space of the Print button, at 1 + 100 = 101. Each one then
    // starts where the previous ended: widths of 80 and 60 give 101 and 181.
    int left = 1 + ProductionPrintButtonWidth;
    for (TPanelButton* button : page.DropDownButtons()) {
        m_buttons.push_back(AddToolButton(frame, *button,
                                          ToolButtonLook("", left, button->Width(), 1, 28)
                                              .Aligned(PanelAlign::Left)
                                              .DropArrow()));
        left += button->Width();
    }
    page.OnButtonsChanged = [this] { showButtons(); };
    // Applies the page's present visibility, since the callback only reports later changes.
    showButtons();
}

FrameProduction2Widget::~FrameProduction2Widget() {
    Page().OnButtonsChanged = nullptr;
}

TFrameProduction2& FrameProduction2Widget::Page() const {
    return static_cast<TFrameProduction2&>(View());
}

void FrameProduction2Widget::showButtons() {
    TFrameProduction2& page = Page();
    for (PanelButtonWidget* button : m_buttons) {
        // The page decides by button model, so each widget passes its own model back.
        button->setVisible(page.IsButtonVisible(button->Button()));
        button->update();
    }
}

void FrameProduction2Widget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // The colour is set on the models, which belong to the page, not on the widgets.
    for (PanelButtonWidget* button : m_buttons) button->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
