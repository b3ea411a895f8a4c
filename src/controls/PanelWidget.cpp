/*
 * Gives a panel model its widget; the cast in Panel holds because both constructors hand the base
 * a TCustomPanel.
 */
#include "controls/PanelWidget.h"

#include "controls/model/CustomPanel.h"

namespace verdane {

PanelWidget::PanelWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TCustomPanel>(), parent) {}

PanelWidget::PanelWidget(TCustomPanel& panel, QWidget* parent) : ControlWidget(panel, parent) {}

TCustomPanel& PanelWidget::Panel() const {
    return static_cast<TCustomPanel&>(control());
}

}  // namespace verdane
