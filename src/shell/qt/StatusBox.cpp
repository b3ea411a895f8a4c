/*
 * Draws the status set from the panel's paint hook, testing the Farm item at each paint, and keeps
 * three colours equal.
 */
#include "shell/qt/StatusBox.h"

namespace verdane {

TStatusBox::TStatusBox(QWidget* parent) : TPaintPanel(parent) {
    OnPaint = [this](TPaintPanel&, Canvas& canvas) {
        if (FStatus.Farm().Active()) FStatus.Draw(canvas, {0, 0, width(), height()});
    };
}

void TStatusBox::SetColor(TColor color) {
    setColor(color);
    FStatus.Farm().SetColor(color);
    FStatus.TheUnit().SetColor(color);
}

}  // namespace verdane
