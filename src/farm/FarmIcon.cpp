/*
 * Paints a 16 by 16 farm icon into the caller's bitmap, replacing what it held. Outlines are drawn
 * first and flood fills then colour the areas they enclose, so the order of the steps matters. The
 * state flags choose the colours, the roof height and the lettering.
 */
#include "farm/FarmIcon.h"

#include "Common/VerdanePalette.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

#include <initializer_list>

namespace verdane {

namespace {

constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clFrameUK = RGB(210, 96, 96);

// Needs at least one point, since the first is read unchecked.
void polyline(Canvas& canvas, std::initializer_list<TPoint> points) {
    canvas.moveTo(points.begin()->X, points.begin()->Y);
    for (auto p = points.begin() + 1; p != points.end(); ++p) canvas.lineTo(p->X, p->Y);
}

}  // namespace

void DrawFarmIcon(Bitmap& bitmap, const FarmIconState& state) {
    bitmap = Bitmap(16, 16);
    BitmapCanvas canvas(bitmap);
    const TColor background = ColorToRGB(VerdanePalette().TreeView.Face());
    canvas.brush().Color = background;
    canvas.fillRect({0, 0, 16, 16});
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = 1;

    // An inactive copy is drawn white and a read-only farm silver, whatever the shape's colour.
    auto shade = [&state](TColor color) {
        // ReadOnly is tested first, so a farm both read-only and inactive is silver.
        return state.ReadOnly ? clSilver : !state.Active ? clWhite : color;
    };
    const int o = state.LongTerm ? 0 : 2;

    canvas.pen().Color = clGray;
    polyline(canvas, {{1, 6 + o}, {5, 2 + o}, {8, 5 + o}, {6, 7 + o}, {1, 7 + o}});
    canvas.brush().Color = shade(clSilver);
    canvas.floodFill(5, 5 + o, clGray, FloodFillStyle::Border);

    polyline(canvas, {{6, 7 + o}, {9, 4 + o}, {11, 4 + o}, {14, 7 + o}, {6, 7 + o}});
    canvas.brush().Color = clGray;
    canvas.floodFill(10, 6 + o, clGray, FloodFillStyle::Border);

    // The frame must precede the fills below, which would otherwise spill into the margin, still
    // in the background colour.
    canvas.brush().Color = state.UK ? clFrameUK : clBlack;
    canvas.frameRect({1, 2, 15, 14});

    canvas.brush().Color = shade(clLime);
    canvas.floodFill(8, 11, background, FloodFillStyle::Surface);
    canvas.brush().Color = shade(clAqua);
    canvas.floodFill(2, 3, background, FloodFillStyle::Surface);
    // With LongTerm the roof peak at row 2 touches the frame and cuts the sky in two, hence a
    // second seed.
    canvas.floodFill(8, 3, background, FloodFillStyle::Surface);

    if (state.LongTerm) {
        canvas.pen().Color = state.ReadOnly ? clGray : clGrayText;
        polyline(canvas, {{4, 9}, {4, 11}, {7, 11}});
        polyline(canvas, {{9, 9}, {12, 9}});
        polyline(canvas, {{10, 9}, {10, 12}});
    }
}

}  // namespace verdane
