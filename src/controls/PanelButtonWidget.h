#pragma once

#include "controls/ControlWidget.h"

namespace verdane {

class TPanelButton;

// The widget of a panel button. Its radio group is the panel buttons among the direct children
// of its parent widget; its menu timer dies with it.
class PanelButtonWidget : public ControlWidget {
public:
    explicit PanelButtonWidget(QWidget* parent = nullptr);
    // A button owned elsewhere (a screen's model half), which must outlive the widget.
    explicit PanelButtonWidget(TPanelButton& button, QWidget* parent = nullptr);
    TPanelButton& Button() const;
};

}  // namespace verdane
