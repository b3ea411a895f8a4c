#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// How FloodFill finds its area: up to pixels of the given colour, or the pixels that have it.
enum class FloodFillStyle : std::uint8_t { Border, Surface };

// Paints into a bitmap with the raster rules of the canvas (RasterRules.h): lines leave out their
// end point, rectangles their right and bottom edges, hatches fill their gaps with the background
// colour when the background is opaque, and so do the gaps of dashed lines; pens are one pixel
// wide. Drawing keeps inside the clip.
// It has no fonts and no platform glyphs: text, the focus rectangle and the check box raise an
// error.
class BitmapCanvas : public Canvas {
public:
    explicit BitmapCanvas(Bitmap& bitmap) : m_bitmap(bitmap) {}

    void fillRect(const TRect& rect) override;
    // The inside by pixel centres (even-odd), then the outline with the pen.
    void polygon(const std::vector<TPoint>& points) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) const override;
    int textHeight(std::string_view text) const override;
    void draw(int x, int y, const Bitmap& picture) override;
    void drawTransparent(int x, int y, const Bitmap& picture) override;
    void textRect(const TRect& rect, int x, int y, std::string_view text) override;
    void drawFocusRect(const TRect& rect) override;
    void drawCheckBox(const TRect& rect, bool checked, bool enabled) override;

    // The one-pixel outline of the rectangle in the brush colour.
    void frameRect(const TRect& rect);
    // Paints the brush colour over the 4-connected area around (x, y): with Border, every pixel
    // up to pixels of `color`; with Surface, every pixel of `color`. A seed outside the bitmap,
    // or one that does not belong to such an area, paints nothing.
    void floodFill(int x, int y, TColor color, FloodFillStyle style);

protected:
    void drawLine(TPoint from, TPoint to) override;

private:
    // The bitmap, less what the clip leaves out.
    TRect drawable() const;
    void plot(int x, int y, TColor color);
    void paintRect(const TRect& rect, TColor color);
    // Pixels left .. right-1 of row y with the brush.
    void brushSpan(int y, int left, int right);

    Bitmap& m_bitmap;
};

}  // namespace verdane
