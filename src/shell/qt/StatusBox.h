#pragma once

#include "controls/PaintPanel.h"
#include "shell/StatusSet.h"

namespace verdane {

// The status box of the main window's button bar: whether the current farm's results are up to
// date and feasible. A panel without bevel that paints its colour and, while the Farm item of
// Status is active, the status set over its whole client area. A click raises OnClick (the main
// window runs the model).
class TStatusBox : public TPaintPanel {
public:
    explicit TStatusBox(QWidget* parent = nullptr);

    TStatusSet& Status() { return FStatus; }
    const TStatusSet& Status() const { return FStatus; }
    // The panel's colour and that of both items.
    void SetColor(TColor color);

private:
    TStatusSet FStatus;
};

}  // namespace verdane
