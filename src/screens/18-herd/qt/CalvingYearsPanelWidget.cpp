#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"

#include <algorithm>

namespace verdane {

CalvingYearsPanelWidget::CalvingYearsPanelWidget(QWidget* parent) : PanelWidget(parent) {}

CalvingYearsPanelWidget::~CalvingYearsPanelWidget() {
    // The buttons are the selector's; their widgets must not outlive them, nor they the panel.
    for (PanelButtonWidget* widget : m_buttons) delete widget;
}

void CalvingYearsPanelWidget::AddButton(TPanelButton& button) {
    auto* widget = new PanelButtonWidget(button, this);
    // Docked at the left edge: left of the buttons already there.
    m_buttons.insert(m_buttons.begin(), widget);
    placeButtons();
    widget->show();
}

void CalvingYearsPanelWidget::RemoveButton(TPanelButton& button) {
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [&](PanelButtonWidget* w) { return &w->Button() == &button; });
    if (found == m_buttons.end()) return;
    delete *found;
    m_buttons.erase(found);
    placeButtons();
}

void CalvingYearsPanelWidget::SetLoweredWidth(int width) {
    Panel().SetBevelOuter(TPanelBevel::bvLowered);
    Panel().SetWidth(width);
}

void CalvingYearsPanelWidget::placeButtons() {
    // One pixel of bevel at each side.
    int left = 1;
    for (PanelButtonWidget* widget : m_buttons) {
        TPanelButton& button = widget->Button();
        button.SetBounds(left, 1, button.Width(), std::max(Panel().Height() - 2, 1));
        left += button.Width();
    }
}

}  // namespace verdane
