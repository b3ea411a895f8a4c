#pragma once

#include "controls/ControlWidget.h"

namespace verdane {

class TButtonBar;

// The widget of a button bar: paints the bar and its items and hit-tests presses on them.
class ButtonBarWidget : public ControlWidget {
public:
    explicit ButtonBarWidget(QWidget* parent = nullptr);
    TButtonBar& Bar() const;
};

}  // namespace verdane
