#include "platform/canvas/BitmapCanvas.h"

#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace verdane {

namespace {

// The minor coordinate of step i of a line: the pixel nearest the ideal line, a half rounding
// away from the start.
int roundedStep(int delta, int i, int steps) {
    const int twice = 2 * std::abs(delta) * i + steps;
    const int magnitude = twice / (2 * steps);
    return delta < 0 ? -magnitude : magnitude;
}

}  // namespace

void BitmapCanvas::plot(int x, int y, TColor color) {
    if (x >= 0 && y >= 0 && x < m_bitmap.Width() && y < m_bitmap.Height())
        m_bitmap.SetPixel(x, y, color);
}

void BitmapCanvas::paintRect(const TRect& rect, TColor color) {
    const int left = std::max(rect.Left, 0);
    const int top = std::max(rect.Top, 0);
    const int right = std::min(rect.Right, m_bitmap.Width());
    const int bottom = std::min(rect.Bottom, m_bitmap.Height());
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) m_bitmap.SetPixel(x, y, color);
}

void BitmapCanvas::fillRect(const TRect& rect) {
    if (brush().Style == BrushStyle::Clear) return;
    paintRect(rect, ColorToRGB(brush().Color));
}

void BitmapCanvas::rectangle(const TRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    fillRect({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
    const TPoint saved = penPos();
    moveTo(rect.Left, rect.Top);
    lineTo(rect.Right - 1, rect.Top);
    lineTo(rect.Right - 1, rect.Bottom - 1);
    lineTo(rect.Left, rect.Bottom - 1);
    lineTo(rect.Left, rect.Top);
    moveTo(saved.X, saved.Y);
}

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
        const TColor color = ColorToRGB(brush().Color);
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(), [](TPoint a, TPoint b) { return a.Y < b.Y; });
        std::vector<double> crossings;
        for (int y = std::max(low->Y, 0); y <= std::min(high->Y, m_bitmap.Height() - 1); ++y) {
            const double centre = y + 0.5;
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const TPoint a = points[i];
                const TPoint b = points[(i + 1) % points.size()];
                if ((a.Y <= centre) == (b.Y <= centre)) continue;
                crossings.push_back(a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                for (int x = static_cast<int>(crossings[i] + 0.5);
                     x + 0.5 < crossings[i + 1]; ++x)
                    plot(x, y, color);
            }
        }
    }
    const TPoint saved = penPos();
    moveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].X, points[i].Y);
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

void BitmapCanvas::draw(int x, int y, const Bitmap& picture) {
    for (int row = 0; row < picture.Height(); ++row)
        for (int column = 0; column < picture.Width(); ++column)
            plot(x + column, y + row, picture.Pixel(column, row));
}

void BitmapCanvas::drawLine(TPoint from, TPoint to) {
    if (pen().Style == PenStyle::Clear) return;
    const TColor color = ColorToRGB(pen().Color);
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i)
        plot(from.X + roundedStep(dx, i, steps), from.Y + roundedStep(dy, i, steps), color);
}

void BitmapCanvas::floodFill(int x, int y, TColor color, FloodFillStyle style) {
    const int width = m_bitmap.Width();
    const int height = m_bitmap.Height();
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const TColor key = ColorToRGB(color);
    const TColor fill = ColorToRGB(brush().Color);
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
    std::vector<TPoint> pending{{x, y}};
    reached[index(x, y)] = true;
    while (!pending.empty()) {
        const TPoint p = pending.back();
        pending.pop_back();
        m_bitmap.SetPixel(p.X, p.Y, fill);
        for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
            const int nx = p.X + step.X;
            const int ny = p.Y + step.Y;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (reached[index(nx, ny)] || !inArea(nx, ny)) continue;
            reached[index(nx, ny)] = true;
            pending.push_back({nx, ny});
        }
    }
}

}  // namespace verdane
