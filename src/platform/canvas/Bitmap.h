#pragma once

#include "platform/canvas/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace verdane {

// A picture of 24 bits per pixel: each pixel is blue, green, red bytes, rows from the top,
// with no padding between rows. Width and height are never negative.
class Bitmap {
public:
    Bitmap() = default;
    // Black, or empty when either size is 0 or below.
    Bitmap(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // x and y must lie inside the picture.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    std::uint8_t* Row(int y) { return m_pixels.data() + offset(0, y); }
    const std::uint8_t* Row(int y) const { return m_pixels.data() + offset(0, y); }
    const std::vector<std::uint8_t>& Bytes() const { return m_pixels; }
    bool operator==(const Bitmap&) const = default;

private:
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                static_cast<std::size_t>(x)) *
               3;
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace verdane
