/*
 * Draws by writing pixels straight into the bitmap it was given. Brush shapes go row by row
 * through brushSpan, pen shapes through drawLine, and pictures pixel by pixel through plot. The
 * bitmap does not check coordinates, so these paths first limit themselves to drawable(), while
 * floodFill tests against the bitmap's size.
 */
#include "platform/canvas/BitmapCanvas.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RasterRules.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace verdane {

TRect BitmapCanvas::drawable() const {
    const TRect whole{0, 0, m_bitmap.Width(), m_bitmap.Height()};
    return clipRect() ? IntersectRect(whole, *clipRect()) : whole;
}

void BitmapCanvas::plot(int x, int y, TColor color) {
    const TRect area = drawable();
    if (x >= area.Left && y >= area.Top && x < area.Right && y < area.Bottom)
        m_bitmap.SetPixel(x, y, color);
}

void BitmapCanvas::paintRect(const TRect& rect, TColor color) {
    // The intersection is taken once for the whole rectangle, so the loops can set pixels without
    // a test for each.
    const TRect area = IntersectRect(rect, drawable());
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) m_bitmap.SetPixel(x, y, color);
}

void BitmapCanvas::brushSpan(int y, int left, int right) {
    const BrushStyle style = brush().Style;
    if (style == BrushStyle::Clear) return;
    const TRect area = IntersectRect({left, y, right, y + 1}, drawable());
    // The row lies outside the drawable area, so there is nothing to paint.
    if (area.Height() <= 0) return;
    const TColor ink = ColorToRGB(brush().Color);
    const TColor gap = ColorToRGB(backgroundColor());
    const bool isOpaque = backgroundMode() == BackgroundMode::Opaque;
    for (int x = area.Left; x < area.Right; ++x) {
        // The hatch is chosen by bitmap coordinates, not by distance from the span's start, so the
        // pattern runs on unbroken across rows and neighbouring shapes.
        if (HatchInks(style, x, y))
            m_bitmap.SetPixel(x, y, ink);
        else if (isOpaque)
            m_bitmap.SetPixel(x, y, gap);
    }
}

void BitmapCanvas::fillRect(const TRect& rect) {
    for (int y = rect.Top; y < rect.Bottom; ++y) brushSpan(y, rect.Left, rect.Right);
}

// Four strips one pixel thick, painted by paintRect, so the brush's style plays no part. Corners
// are painted twice in the same colour, and a rectangle one pixel wide or high still comes out
// whole.
void BitmapCanvas::frameRect(const TRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const TColor color = ColorToRGB(brush().Color);
    paintRect({rect.Left, rect.Top, rect.Right, rect.Top + 1}, color);
    paintRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, color);
    paintRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, color);
    paintRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, color);
}

void BitmapCanvas::polygon(const std::vector<TPoint>& points) {
    if (points.size() < 2) return;
    if (brush().Style != BrushStyle::Clear) {
        std::vector<PixelSpan> spans;
        PolygonSpans(points, 0, m_bitmap.Height(), spans);
        // Spans may reach past the clip; brushSpan cuts them and applies the hatch.
        for (const PixelSpan& span : spans) brushSpan(span.Y, span.Left, span.Right);
    }
    // The outline is drawn with lineTo, which moves the pen, so the caller's pen position is kept
    // here and put back at the end.
    const TPoint saved = penPos();
    moveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].X, points[i].Y);
    // Closes the outline. A line leaves out its end point and the next one starts there, so a
    // corner is not drawn twice by the lines that meet in it, which matters to an inverting pen.
    lineTo(points.front().X, points.front().Y);
    moveTo(saved.X, saved.Y);
}

void BitmapCanvas::textOut(int, int, std::string_view) {
    throw Error("A bitmap canvas has no fonts to draw text with.");
}

int BitmapCanvas::textWidth(std::string_view) const {
    throw Error("A bitmap canvas has no fonts to measure text with.");
}

int BitmapCanvas::textHeight(std::string_view) const {
    throw Error("A bitmap canvas has no fonts to measure text with.");
}

void BitmapCanvas::textRect(const TRect&, int, int, std::string_view) {
    throw Error("A bitmap canvas has no fonts to draw text with.");
}

void BitmapCanvas::drawFocusRect(const TRect&) {
    throw Error("A bitmap canvas cannot draw the focus rectangle.");
}

void BitmapCanvas::drawCheckBox(const TRect&, bool, bool) {
    throw Error("A bitmap canvas cannot draw the check box.");
}

// Goes through plot, so parts of the picture beyond the bitmap or the clip are dropped.
void BitmapCanvas::draw(int x, int y, const Bitmap& picture) {
    for (int row = 0; row < picture.Height(); ++row)
        for (int column = 0; column < picture.Width(); ++column)
            plot(x + column, y + row, picture.Pixel(column, row));
}

void BitmapCanvas::drawTransparent(int x, int y, const Bitmap& picture) {
    if (picture.Width() <= 0 || picture.Height() <= 0) return;
    // Reads the bottom-left pixel, which exists only because empty pictures have already returned.
    const TColor transparent = picture.Pixel(0, picture.Height() - 1);
    for (int row = 0; row < picture.Height(); ++row)
        for (int column = 0; column < picture.Width(); ++column) {
            const TColor color = picture.Pixel(column, row);
            if (color != transparent) plot(x + column, y + row, color);
        }
}

void BitmapCanvas::drawLine(TPoint from, TPoint to) {
    if (pen().Style == PenStyle::Clear) return;
    // Width only decides whether the dash pattern counts; the line is still one pixel wide.
    const PenStyle style = pen().Width > 1 ? PenStyle::Solid : pen().Style;
    const TColor color = ColorToRGB(pen().Color);
    const TColor gap = ColorToRGB(backgroundColor());
    const bool isOpaque = backgroundMode() == BackgroundMode::Opaque;
    const int steps = LineSteps(from, to);
    const bool isInverting = pen().Mode == PenMode::Invert;
    const TRect area = drawable();
    for (int i = 0; i < steps; ++i) {
        // The index i also drives the dash pattern, so the pattern starts afresh with each line,
        // at its first pixel.
        const TPoint pixel = LinePixel(from, to, i);
        if (isInverting) {
            // Inverting has to read the old pixel, so the bounds are tested here before the read,
            // not left to plot. The gaps of a dashed line stay untouched even with an opaque
            // background. The XOR flips all three colour bytes: 0x0000FF becomes 0xFFFF00, and a
            // second pass turns it back.
            if (PenStyleInks(style, i) && pixel.X >= area.Left && pixel.Y >= area.Top &&
                pixel.X < area.Right && pixel.Y < area.Bottom)
                m_bitmap.SetPixel(pixel.X, pixel.Y, m_bitmap.Pixel(pixel.X, pixel.Y) ^ 0xFFFFFF);
        } else if (PenStyleInks(style, i)) {
            plot(pixel.X, pixel.Y, color);
        } else if (isOpaque) {
            plot(pixel.X, pixel.Y, gap);
        }
    }
}

void BitmapCanvas::floodFill(int x, int y, TColor color, FloodFillStyle style) {
    const int width = m_bitmap.Width();
    const int height = m_bitmap.Height();
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const TColor key = ColorToRGB(color);
    const TColor fill = ColorToRGB(brush().Color);
    // One test serves both styles: Surface accepts pixels equal to the key, Border those that
    // differ from it. It reads the bitmap, so px and py must be inside.
    auto inArea = [&](int px, int py) {
        return (m_bitmap.Pixel(px, py) == key) == (style == FloodFillStyle::Surface);
    };
    if (!inArea(x, y)) return;

    // What was reached is marked, so a fill colour that belongs to the area still ends.
    std::vector<bool> reached(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto index = [width](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(px);
    };
    // An explicit stack takes the place of recursion, so a large area cannot exhaust the call
    // stack.
    std::vector<TPoint> pending{{x, y}};
    reached[index(x, y)] = true;
    while (!pending.empty()) {
        const TPoint p = pending.back();
        pending.pop_back();
        m_bitmap.SetPixel(p.X, p.Y, fill);
        for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
            const int nx = p.X + step.X;
            const int ny = p.Y + step.Y;
            // The bounds come first, since both tests on the next line index by these coordinates.
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (reached[index(nx, ny)] || !inArea(nx, ny)) continue;
            // Marked when pushed, not when painted, so a pixel reached from several neighbours is
            // stacked only once and the stack never outgrows the bitmap's pixel count.
            reached[index(nx, ny)] = true;
            pending.push_back({nx, ny});
        }
    }
}

}  // namespace verdane
