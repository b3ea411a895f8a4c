#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <QColor>
#include <QString>

#include <string_view>

class QPushButton;
class QWidget;

namespace verdane {

class TNumPanel;
struct TCostField;

// What the value editors' windows share.

// A colour of the model (blue-green-red, system colours resolved) as Qt's.
QColor EditorColor(TColor color);
// Paints the widget's background in the colour.
void FillEditorBackground(QWidget& widget, TColor color);
QString EditorText(std::string_view text);
// OK and Cancel: 75 by 25 pixels; only OK is the default button when `isDefault`.
QPushButton* EditorButton(const char* caption, QWidget* parent, bool isDefault = false);
// A cost field of a plain half shown in a number panel, and the panel's value read back.
void ShowCostField(TNumPanel& panel, const TCostField& field);
void ReadCostField(TNumPanel& panel, TCostField& field);
// The virtual desktop (every screen), and the work area of the screen at a point.
TRect VirtualScreenRect();
TRect WorkAreaAt(TPoint point);

}  // namespace verdane
