#pragma once

namespace verdane {

class Bitmap;

// Pictures of tool buttons that have a hint and no caption, 16 x 16, drawn once. Their bottom-left
// pixel is white: the button's face shows through it and every other white pixel.

// A red cross: delete the selected item.
const Bitmap& DeleteGlyph();
// A sheet with lines of text: the selected item's properties.
const Bitmap& PropertiesGlyph();

}  // namespace verdane
