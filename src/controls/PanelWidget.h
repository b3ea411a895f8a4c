#pragma once

#include "controls/ControlWidget.h"

namespace verdane {

class TCustomPanel;

// An ordinary panel: colour, bevels, border, caption and font, painted by PaintPanelFace. Child
// widgets sit on it as on any widget.
class PanelWidget : public ControlWidget {
public:
    explicit PanelWidget(QWidget* parent = nullptr);
    // A panel owned elsewhere (a window's plain half), which must outlive the widget.
    explicit PanelWidget(TCustomPanel& panel, QWidget* parent = nullptr);
    TCustomPanel& Panel() const;
};

}  // namespace verdane
