/*
 * Draws small figures on a BitmapCanvas and compares the pixels left in its Bitmap with a picture
 * typed as rows of characters. WhiteBitmap supplies a white bitmap joined to a canvas that paints
 * into it, and PixelRows turns the result into strings, so a failing comparison prints both
 * pictures. Comparing whole pictures also catches stray pixels outside the figure. The tests share
 * no state: each builds its own bitmap and canvas.
 */
#include "platform/canvas/BitmapCanvas.h"

#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verdane;

namespace {

// One character a pixel: '.' white, '#' black, 'r' red, 'g' gray, '?' anything else.
std::vector<std::string> PixelRows(const Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.Pixel(x, y);
            // Colours must match exactly. An unexpected one shows up as '?' and fails the
            // comparison instead of passing for a similar colour.
            row += c == clWhite          ? '.'
                   : c == clBlack        ? '#'
                   : c == RGB(255, 0, 0) ? 'r'
                   : c == clGray         ? 'g'
                                         : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The bitmap is declared before the canvas because members are built in that order and the canvas
// is constructed on the finished bitmap. A new Bitmap is black, so black lines would not show
// without the white fill. The brush stays white afterwards, so a test that wants a visible fill
// sets its own.
struct WhiteBitmap {
    explicit WhiteBitmap(int width, int height) : bitmap(width, height), canvas(bitmap) {
        canvas.brush().Color = clWhite;
        canvas.fillRect({0, 0, width, height});
        canvas.pen().Color = clBlack;
    }
    Bitmap bitmap;
    BitmapCanvas canvas;
};

}  // namespace

// The sloping line from (0, 1) to (3, 3) paints (0, 1), (1, 2) and (2, 2); (3, 3) stays white
// although the pen position ends there.
TEST(BitmapCanvas, LinesLeaveOutTheirEndPoint) {
    WhiteBitmap w(5, 4);
    w.canvas.moveTo(0, 0);
    w.canvas.lineTo(4, 0);
    w.canvas.lineTo(4, 3);  // starts on the point the first line left out
    w.canvas.moveTo(0, 1);
    w.canvas.lineTo(3, 3);
    EXPECT_EQ(PixelRows(w.bitmap), (std::vector<std::string>{"#####", "#...#", ".##.#", "....."}));
    EXPECT_EQ(w.canvas.penPos(), (TPoint{3, 3}));
}

TEST(BitmapCanvas, RectanglesLeaveOutTheirRightAndBottomEdges) {
    WhiteBitmap w(5, 5);
    w.canvas.brush().Color = RGB(255, 0, 0);
    // Covers columns and rows 0 to 3: a black pen outline around a 2 x 2 brush fill.
    w.canvas.rectangle({0, 0, 4, 4});
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{"####.", "#rr#.", "#rr#.", "####.", "....."}));

    WhiteBitmap frame(4, 4);
    frame.canvas.brush().Color = RGB(255, 0, 0);
    // The border is one pixel wide and takes the brush colour, not the black pen. The inside, here
    // just (2, 2), keeps its colour.
    frame.canvas.frameRect({1, 1, 4, 4});
    EXPECT_EQ(PixelRows(frame.bitmap), (std::vector<std::string>{"....", ".rrr", ".r.r", ".rrr"}));
}

TEST(BitmapCanvas, PolygonsFillByPixelCentresThenOutline) {
    WhiteBitmap w(5, 5);
    w.canvas.brush().Color = RGB(255, 0, 0);
    // The outline runs through the points themselves, so column 4 and row 4 are black here, while
    // rectangle() with the same numbers stops at 3. The last point is joined back to the first,
    // which gives column 0.
    w.canvas.polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{"#####", "#rrr#", "#rrr#", "#rrr#", "#####"}));
}

TEST(BitmapCanvas, BorderFloodFillStopsAtTheBorderColour) {
    WhiteBitmap w(6, 4);
    w.canvas.moveTo(3, 0);
    // Ends at y = 4, one below the last row, so that row 3 is painted too and the wall has no gap
    // for the fill to leak through.
    w.canvas.lineTo(3, 4);
    w.canvas.brush().Color = RGB(255, 0, 0);
    w.canvas.floodFill(1, 1, clBlack, FloodFillStyle::Border);
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{"rrr#..", "rrr#..", "rrr#..", "rrr#.."}));
    // A seed on the border, or outside, paints nothing.
    const Bitmap before = w.bitmap;
    w.canvas.floodFill(3, 1, clBlack, FloodFillStyle::Border);
    w.canvas.floodFill(-1, 9, clBlack, FloodFillStyle::Border);
    EXPECT_EQ(w.bitmap, before);
}

TEST(BitmapCanvas, FillsThatKeepTheAreaColourStillEnd) {
    // A gray outline filled with gray, as icons do.
    WhiteBitmap w(5, 5);
    w.canvas.pen().Color = clGray;
    w.canvas.brush().Color = clGray;
    w.canvas.rectangle({0, 0, 4, 4});
    w.canvas.brush().Color = clGray;
    // The rectangle covers columns and rows 0 to 3, so the seed at (4, 4) is still white and the
    // fill takes what is left of column 4 and row 4.
    w.canvas.floodFill(4, 4, clGray, FloodFillStyle::Border);
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{"ggggg", "ggggg", "ggggg", "ggggg", "ggggg"}));
    // Painting gray over gray changes no pixel, so a fill that knew its visited pixels only by a
    // changed colour would go round for ever here.
    w.canvas.floodFill(0, 0, clGray, FloodFillStyle::Surface);
    EXPECT_EQ(w.bitmap.Pixel(2, 2), clGray);
}

TEST(BitmapCanvas, SurfaceFloodFillPaintsOnlyTheConnectedColour) {
    WhiteBitmap w(5, 3);
    w.canvas.moveTo(2, 0);
    w.canvas.lineTo(2, 3);
    w.canvas.pen().Color = clGray;
    w.canvas.moveTo(0, 2);
    w.canvas.lineTo(2, 2);
    w.canvas.brush().Color = RGB(255, 0, 0);
    // The black column 2 and the gray pixels (0, 2) and (1, 2) enclose a 2 x 2 white area. Columns
    // 3 and 4 are white as well but cut off from the seed, so they stay white.
    w.canvas.floodFill(0, 0, clWhite, FloodFillStyle::Surface);
    EXPECT_EQ(PixelRows(w.bitmap), (std::vector<std::string>{"rr#..", "rr#..", "gg#.."}));
    // A seed that has another colour paints nothing.
    w.canvas.floodFill(2, 1, clWhite, FloodFillStyle::Surface);
    EXPECT_EQ(w.bitmap.Pixel(2, 1), clBlack);
}

TEST(BitmapCanvas, HasNoFonts) {
    Bitmap bitmap(2, 2);
    BitmapCanvas canvas(bitmap);
    EXPECT_THROW(canvas.textOut(0, 0, "x"), Error);
    EXPECT_THROW((void)canvas.textWidth("x"), Error);
    EXPECT_THROW(canvas.textRect({0, 0, 2, 2}, 0, 0, "x"), Error);
    EXPECT_THROW(canvas.drawFocusRect({0, 0, 2, 2}), Error);
    EXPECT_THROW(canvas.drawCheckBox({0, 0, 2, 2}, true, true), Error);
}

TEST(BitmapCanvas, WithoutAnOutlineARectangleIsFilledOnePixelSmaller) {
    WhiteBitmap w(5, 5);
    w.canvas.brush().Color = RGB(255, 0, 0);
    w.canvas.pen().Style = PenStyle::Clear;
    // With an outline this would cover columns 0 to 3 and rows 1 to 4; with the clear pen it
    // covers columns 0 to 2 and rows 1 to 3.
    w.canvas.rectangle({0, 1, 4, 5});
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{".....", "rrr..", "rrr..", "rrr..", "....."}));
}

TEST(BitmapCanvas, DrawingStaysInsideTheClip) {
    WhiteBitmap w(6, 5);
    // Leaves columns 1 to 3 of rows 1 and 2 open. Of the sloping line below, (3, 1), (2, 2) and
    // (1, 2) fall inside; the polygon falls wholly outside.
    w.canvas.setClipRect({1, 1, 4, 3});
    w.canvas.brush().Color = RGB(255, 0, 0);
    w.canvas.fillRect({0, 0, 6, 5});
    w.canvas.moveTo(0, 3);
    w.canvas.lineTo(6, 0);
    w.canvas.polygon({{0, 4}, {6, 4}, {6, 5}, {0, 5}});
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{"......", ".rr#..", ".##r..", "......", "......"}));

    w.canvas.clearClip();
    w.canvas.fillRect({0, 4, 6, 5});
    EXPECT_EQ(PixelRows(w.bitmap)[4], "rrrrrr");
}

TEST(BitmapCanvas, HatchesFillTheirGapsOnlyOverAnOpaqueBackground) {
    WhiteBitmap w(8, 8);
    w.canvas.fillRect({0, 0, 8, 8});
    w.canvas.brush() = {clBlack, BrushStyle::BDiagonal};
    w.canvas.setBackgroundColor(RGB(255, 0, 0));
    w.canvas.setBackgroundMode(BackgroundMode::Opaque);
    w.canvas.fillRect({0, 0, 8, 4});
    w.canvas.setBackgroundMode(BackgroundMode::Transparent);
    // The hatch is counted from the bitmap's corner, not the rectangle's: black lies where x + y
    // is 7. This fill starts at y = 4 with its black pixel at x = 3, carrying on the diagonal of
    // the fill above.
    w.canvas.fillRect({0, 4, 8, 8});
    EXPECT_EQ(PixelRows(w.bitmap),
              (std::vector<std::string>{"rrrrrrr#", "rrrrrr#r", "rrrrr#rr", "rrrr#rrr", "...#....",
                                        "..#.....", ".#......", "#......."}));
}

TEST(BitmapCanvas, DashedLinesFillTheirGapsOnlyOverAnOpaqueBackground) {
    WhiteBitmap w(12, 4);
    w.canvas.pen().Style = PenStyle::Dot;
    w.canvas.setBackgroundColor(RGB(255, 0, 0));
    w.canvas.moveTo(0, 0);
    // Three pixels on, three off: x 0 to 2 and 6 to 8 are black, 3 to 5 and 9 to 10 are red. The
    // background mode has not been set yet, so this also shows that a new canvas starts opaque.
    w.canvas.lineTo(11, 0);
    w.canvas.setBackgroundMode(BackgroundMode::Transparent);
    w.canvas.moveTo(0, 1);
    w.canvas.lineTo(11, 1);
    // Each line starts the pattern again: the vertical one begins with a dot.
    w.canvas.moveTo(11, 0);
    // Rows 0 to 2 are the dot; row 3 falls in the gap and stays white in the transparent mode.
    w.canvas.lineTo(11, 4);
    // A wider pen draws solid, one pixel wide here.
    w.canvas.pen().Width = 3;
    w.canvas.moveTo(0, 3);
    w.canvas.lineTo(10, 3);
    EXPECT_EQ(PixelRows(w.bitmap), (std::vector<std::string>{"###rrr###rr#", "###...###..#",
                                                             "...........#", "##########.."}));
}

namespace {

// A 4 x 3 picture on a red ground (its bottom-left pixel), with a black and a gray pixel.
Bitmap RedGroundPicture() {
    Bitmap picture(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, RGB(255, 0, 0));
    picture.SetPixel(1, 0, clBlack);
    picture.SetPixel(2, 1, clGray);
    return picture;
}

// Exposes the base class's drawTransparent, which paints through fillRect.
class BaseTransparentCanvas : public BitmapCanvas {
public:
    using BitmapCanvas::BitmapCanvas;
    // The qualified call bypasses virtual dispatch; an unqualified one would enter this override
    // again without end.
    void drawTransparent(int x, int y, const Bitmap& picture) override {
        Canvas::drawTransparent(x, y, picture);
    }
};

}  // namespace

// Placed at (1, 1), the picture's black pixel (1, 0) lands on (2, 1) and its gray pixel (2, 1) on
// (3, 2).
TEST(BitmapCanvas, DrawTransparentLeavesOutTheColourOfTheBottomLeftPixel) {
    const std::vector<std::string> expected = {"......", "..#...", "...g..", "......"};
    {
        WhiteBitmap white(6, 4);
        white.canvas.drawTransparent(1, 1, RedGroundPicture());
        EXPECT_EQ(PixelRows(white.bitmap), expected);
    }
    {
        // The canvas's own default gives the same pixels and keeps the brush.
        Bitmap bitmap(6, 4);
        BaseTransparentCanvas canvas(bitmap);
        canvas.brush().Color = clWhite;
        canvas.fillRect({0, 0, 6, 4});
        // A clear brush paints nothing, so the base method has to use a brush of its own for the
        // pixels and put this one back afterwards.
        canvas.brush() = {clBlack, BrushStyle::Clear};
        canvas.drawTransparent(1, 1, RedGroundPicture());
        EXPECT_EQ(PixelRows(bitmap), expected);
        EXPECT_EQ(canvas.brush(), (Brush{clBlack, BrushStyle::Clear}));
    }
    {
        // Inside the clip only; an empty picture draws nothing.
        WhiteBitmap white(6, 4);
        // Keeps columns 0 to 2, so the black pixel at x = 2 is drawn and the gray one at x = 3 is
        // cut off.
        white.canvas.setClipRect({0, 0, 3, 4});
        white.canvas.drawTransparent(1, 1, RedGroundPicture());
        white.canvas.drawTransparent(0, 0, Bitmap());
        EXPECT_EQ(PixelRows(white.bitmap),
                  (std::vector<std::string>{"......", "..#...", "......", "......"}));
    }
}
