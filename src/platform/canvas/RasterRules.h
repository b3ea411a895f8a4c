#pragma once

#include "platform/canvas/Canvas.h"

#include <vector>

namespace verdane {

// The pixel rules every raster canvas shares, so that a picture drawn on a bitmap and one drawn
// through a painter light the same pixels.

// Pixels of the one-pixel line from `from` towards `to`: steps 0 .. LineSteps-1, the end point
// left out; each step lies on the pixel nearest the ideal line, a half rounding away from the
// start.
int LineSteps(TPoint from, TPoint to);
TPoint LinePixel(TPoint from, TPoint to, int step);

// A run of pixels Left .. Right-1 on row Y.
struct PixelSpan {
    int Y = 0;
    int Left = 0;
    int Right = 0;
    bool operator==(const PixelSpan&) const = default;
};

// The inside of a polygon by pixel centres (even-odd), as spans of the rows top .. bottom-1 in
// row order; spans are not clipped in x. Replaces the content of `spans`.
void PolygonSpans(const std::vector<TPoint>& points, int top, int bottom,
                  std::vector<PixelSpan>& spans);

// A disc `diameter` pixels across as spans in row order: the pixels whose centres lie within
// half the diameter of the disc's centre, which is the centre of pixel `centre` for odd diameters
// and its top-left corner for even ones.
void DiscSpans(TPoint centre, int diameter, std::vector<PixelSpan>& spans);

// Whether the brush inks pixel (x, y) of the device: always for Solid, never for Clear; hatches
// repeat every 8 pixels from the device origin, BDiagonal as "/" and FDiagonal as "\".
bool HatchInks(BrushStyle style, int x, int y);

// Whether a one-pixel line drawn with `style` inks its pixel at `step` (LinePixel's steps): the
// platform's cosmetic patterns, restarted at each line: Dash 18 on and 6 off, Dot 3 and 3,
// DashDot 9, 6, 3, 6, DashDotDot 9, 3, 3, 3, 3, 3. Always for Solid, never for Clear.
bool PenStyleInks(PenStyle style, int step);

// The pixels of the rectangle's one-pixel outline that a focus rectangle inverts: every other one,
// by the parity of x + y counted from the top-left corner, each pixel once.
void FocusRectPixels(const TRect& rect, std::vector<TPoint>& pixels);

// The overlap of two rectangles; empty (zero width or height) when they do not overlap.
TRect IntersectRect(const TRect& a, const TRect& b);

}  // namespace verdane
