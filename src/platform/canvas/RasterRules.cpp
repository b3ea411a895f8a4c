/*
 * Turns lines, polygons, discs, hatches, dash patterns and focus frames into whole pixels. The
 * functions keep no state; those that return spans or pixels clear and refill the caller's vector,
 * so one vector can serve many calls. For a line, LineSteps gives the count and LinePixel the
 * place of each step, and PenStyleInks tells from the same step number whether that pixel is
 * inked.
 */
#include "platform/canvas/RasterRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace verdane {

namespace {

// The minor coordinate of step i of a line: the pixel nearest the ideal line, a half rounding
// away from the start.
int roundedStep(int delta, int i, int steps) {
    // Adds a half before the truncating division, with everything doubled to stay in integers:
    // delta 3, step 1 of 6 gives (6 + 6) / 12 = 1. Working on the magnitude and restoring the sign
    // afterwards makes lines to the left or up mirror those to the right or down.
    const long long twice = 2LL * std::abs(delta) * i + steps;
    const int magnitude = static_cast<int>(twice / (2LL * steps));
    return delta < 0 ? -magnitude : magnitude;
}

int floorMod8(int value) {
    // The % operator keeps the sign of the dividend, so -3 % 8 is -3; adding 8 and reducing again
    // gives 5, and hatches run on unbroken across the origin.
    return ((value % 8) + 8) % 8;
}

}  // namespace

int LineSteps(TPoint from, TPoint to) {
    return std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
}

// Ask only for steps below LineSteps. When both points are equal that count is 0, and any call
// would divide by zero.
TPoint LinePixel(TPoint from, TPoint to, int step) {
    const int steps = LineSteps(from, to);
    return {from.X + roundedStep(to.X - from.X, step, steps),
            from.Y + roundedStep(to.Y - from.Y, step, steps)};
}

void PolygonSpans(const std::vector<TPoint>& points, int top, int bottom,
                  std::vector<PixelSpan>& spans) {
    spans.clear();
    if (points.size() < 3) return;
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](TPoint a, TPoint b) { return a.Y < b.Y; });
    std::vector<double> crossings;
    for (int y = std::max(low->Y, top); y <= std::min(high->Y, bottom - 1); ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint a = points[i];
            const TPoint b = points[(i + 1) % points.size()];
            // An edge counts when its ends lie on opposite sides of the row's centre. Corners are
            // whole numbers and centres end in a half, so no corner falls on a centre, horizontal
            // edges drop out, the division below never meets a zero height, and the closed outline
            // gives an even number of crossings.
            if ((a.Y <= centre) == (b.Y <= centre)) continue;
            crossings.push_back(a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit, which is the even-odd rule; the gap between
        // two pairs stays outside.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // From the pixel nearest the first crossing, a half going right, up to the last
            // pixel whose centre lies before the second.
            const int left = static_cast<int>(std::floor(crossings[i] + 0.5));
            // Crossings at 1.25 and 5.5 give left 1 and right 5, so pixels 1 to 4 are filled.
            const int right = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            if (right > left) spans.push_back({y, left, right});
        }
    }
}

void DiscSpans(TPoint centre, int diameter, std::vector<PixelSpan>& spans) {
    spans.clear();
    if (diameter <= 0) return;
    // In half pixels, so that all the arithmetic is exact: pixel x's centre is 2x + 1.
    const int left = centre.X - diameter / 2;
    const int top = centre.Y - diameter / 2;
    // With centre.X 10, diameter 5 gives left 8 and centreX 21, the middle of pixel 10; diameter 4
    // gives left 8 and centreX 20, the left edge of that pixel.
    const long long centreX = 2LL * left + diameter;
    const long long centreY = 2LL * top + diameter;
    // In half pixels the radius has the same number as the diameter in pixels.
    const long long radiusSquared = 1LL * diameter * diameter;
    for (int y = top; y < top + diameter; ++y) {
        const long long dy = 2LL * y + 1 - centreY;
        // The disc is symmetric about its centre: find the first pixel inside from the left.
        int first = left;
        while (first < left + diameter) {
            const long long dx = 2LL * first + 1 - centreX;
            if (dx * dx + dy * dy <= radiusSquared) break;
            ++first;
        }
        // With left 8, diameter 5 and first 9 this is 12, so pixels 9 to 11 are filled. Had the
        // search found nothing, right would equal left and the row would be skipped.
        const int right = 2 * left + diameter - first;  // mirror of first, exclusive
        if (right > first) spans.push_back({y, first, right});
    }
}

bool HatchInks(BrushStyle style, int x, int y) {
    switch (style) {
        case BrushStyle::Solid:
            return true;
        case BrushStyle::Clear:
            return false;
        case BrushStyle::Horizontal:
            return floorMod8(y) == 0;
        case BrushStyle::Vertical:
            return floorMod8(x) == 0;
        case BrushStyle::FDiagonal:
            return floorMod8(x - y) == 0;
        case BrushStyle::BDiagonal:
            // Remainder 7 runs the line from (0, 7) to (7, 0), corner to corner of the 8 by 8
            // tile, as the mirror image of FDiagonal.
            return floorMod8(x + y) == 7;
        case BrushStyle::Cross:
            return floorMod8(x) == 0 || floorMod8(y) == 0;
        case BrushStyle::DiagCross:
            return floorMod8(x - y) == 0 || floorMod8(x + y) == 7;
    }
    return false;
}

bool PenStyleInks(PenStyle style, int step) {
    // Runs of pixels, on and off in turn, starting with a dash.
    static constexpr int Dash[] = {18, 6};
    static constexpr int Dot[] = {3, 3};
    static constexpr int DashDot[] = {9, 6, 3, 6};
    static constexpr int DashDotDot[] = {9, 3, 3, 3, 3, 3};
    // Walks the runs, taking each length off the position; runs with an even index are the inked
    // ones. DashDot at step 16 of its period of 24: 16 - 9 - 6 leaves 1, which falls in the third
    // run and is inked.
    const auto inks = [step](const auto& runs) {
        int period = 0;
        for (const int run : runs) period += run;
        int position = step % period;
        if (position < 0) position += period;
        for (std::size_t i = 0; i < std::size(runs); ++i) {
            if (position < runs[i]) return i % 2 == 0;
            position -= runs[i];
        }
        return false;
    };
    switch (style) {
        case PenStyle::Solid:
            return true;
        case PenStyle::Clear:
            return false;
        case PenStyle::Dash:
            return inks(Dash);
        case PenStyle::Dot:
            return inks(Dot);
        case PenStyle::DashDot:
            return inks(DashDot);
        case PenStyle::DashDotDot:
            return inks(DashDotDot);
    }
    return false;
}

void FocusRectPixels(const TRect& rect, std::vector<TPoint>& pixels) {
    pixels.clear();
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const auto add = [&](int x, int y) {
        if ((x - rect.Left + y - rect.Top) % 2 == 0) pixels.push_back({x, y});
    };
    const int right = rect.Right - 1;
    const int bottom = rect.Bottom - 1;
    for (int x = rect.Left; x <= right; ++x) add(x, rect.Top);
    // The guards here and on the right side keep a rectangle one pixel high or wide from listing a
    // pixel twice; inverting it twice would make it vanish.
    if (bottom > rect.Top)
        for (int x = rect.Left; x <= right; ++x) add(x, bottom);
    for (int y = rect.Top + 1; y < bottom; ++y) {
        add(rect.Left, y);
        if (right > rect.Left) add(right, y);
    }
}

TRect IntersectRect(const TRect& a, const TRect& b) {
    TRect overlap{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    // Ranges 0 to 10 and 20 to 30 give Left 20 and Right 10; raising Right to 20 makes the width
    // zero instead of negative.
    if (overlap.Right < overlap.Left) overlap.Right = overlap.Left;
    if (overlap.Bottom < overlap.Top) overlap.Bottom = overlap.Top;
    return overlap;
}

}  // namespace verdane
