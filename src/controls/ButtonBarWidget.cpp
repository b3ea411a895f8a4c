/*
 * Hands a new TButtonBar to the base class, which is why Bar() can downcast control() unchecked.
 */
#include "controls/ButtonBarWidget.h"

#include "controls/model/ButtonBar.h"

namespace verdane {

ButtonBarWidget::ButtonBarWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TButtonBar>(), parent) {}

TButtonBar& ButtonBarWidget::Bar() const {
    return static_cast<TButtonBar&>(control());
}

}  // namespace verdane
