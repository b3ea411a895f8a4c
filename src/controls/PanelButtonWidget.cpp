/*
 * Gives a panel button model its widget; the cast in Button holds because both constructors hand
 * the base a TPanelButton.
 */
#include "controls/PanelButtonWidget.h"

#include "controls/model/PanelButton.h"

namespace verdane {

PanelButtonWidget::PanelButtonWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TPanelButton>(), parent) {}

PanelButtonWidget::PanelButtonWidget(TPanelButton& button, QWidget* parent)
    : ControlWidget(button, parent) {}

TPanelButton& PanelButtonWidget::Button() const {
    return static_cast<TPanelButton&>(control());
}

}  // namespace verdane
