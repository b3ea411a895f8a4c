/*
 * Stores pixels in one byte vector, blue first, and converts to and from TColor; coordinates are
 * not checked here, so callers must keep them inside.
 */
#include "platform/canvas/Bitmap.h"

namespace verdane {

Bitmap::Bitmap(int width, int height)
    : m_width(width > 0 && height > 0 ? width : 0), m_height(width > 0 && height > 0 ? height : 0) {
    // The offset of the row after the last is the size in bytes: 4 by 2 gives 24.
    m_pixels.assign(offset(0, m_height), 0);
}

TColor Bitmap::Pixel(int x, int y) const {
    const std::uint8_t* pixel = m_pixels.data() + offset(x, y);
    return RGB(pixel[2], pixel[1], pixel[0]);
}

void Bitmap::SetPixel(int x, int y, TColor color) {
    std::uint8_t* pixel = m_pixels.data() + offset(x, y);
    pixel[0] = static_cast<std::uint8_t>(GetBValue(color));
    pixel[1] = static_cast<std::uint8_t>(GetGValue(color));
    pixel[2] = static_cast<std::uint8_t>(GetRValue(color));
}

}  // namespace verdane
