#pragma once

class QWidget;

namespace verdane {

class TVerdanePalette;

// What a view does to all the controls inside it. Panel buttons, button bars and panels are the
// program's controls (their widget halves); labels, check boxes and fields are found by type.

// Lays the controls out again for text size newSize, from oldSize, starting with `view` itself:
// every widget's geometry times new/old, rounded; the fonts of panel buttons, panels (the view's
// header among them), labels and check boxes, and of fields (caption, field and read-only fonts,
// with the field width times new/old) grow by new - old points; the axis fonts of plot and
// histogram panels too. A nested view is left to rescale from its own last size.
void RescaleViewControls(QWidget& view, int oldSize, int newSize);

// Colours every control inside the view: panel buttons the button face, panels directly inside a
// panel frame the button-panel face, button bars the button and button-down faces.
void ApplyViewControlColors(QWidget& view, const TVerdanePalette& palette);

// What a view does to its controls once they are made: fields get the read-only colour
// $00E0FFFF and panel buttons the palette's button-down face as their down colour.
void PrepareViewControls(QWidget& view, const TVerdanePalette& palette);

}  // namespace verdane
