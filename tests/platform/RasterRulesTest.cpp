/*
 * Checks the rules that decide which pixels a shape covers, without a canvas to draw on. Lines and
 * focus rectangles come back as points, polygons and discs as row spans with an exclusive right
 * end, and hatches and pens as a yes or no for each pixel or step. Small helpers turn several of
 * these results into text pictures, so an expected shape can be read directly from the test.
 */
#include "platform/canvas/RasterRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane {
namespace {

std::vector<TPoint> linePixels(TPoint from, TPoint to) {
    std::vector<TPoint> pixels;
    // LineSteps gives the number of pixels and LinePixel computes each from its index, so no state
    // is carried from one pixel to the next.
    for (int i = 0; i < LineSteps(from, to); ++i) pixels.push_back(LinePixel(from, to, i));
    return pixels;
}

TEST(RasterRules, LinesLeaveOutTheirEndPointAndRoundHalvesAwayFromTheStart) {
    struct Row {
        const char* name;
        TPoint from;
        TPoint to;
        std::vector<TPoint> expected;
    };
    // Direction matters on a tie. From {0, 0} to {4, 2} the first step reaches y = 0.5 and goes to
    // 1; coming back from {4, 2} it reaches 1.5 and goes to 1, not 2. The two directions therefore
    // take different pixels.
    const Row rows[] = {
        {"horizontal", {2, 2}, {6, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {"leftwards", {3, 1}, {0, 1}, {{3, 1}, {2, 1}, {1, 1}}},
        {"vertical upwards", {0, 2}, {0, 0}, {{0, 2}, {0, 1}}},
        {"shallow slope", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"shallow slope backwards", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"diagonal", {1, 1}, {4, -2}, {{1, 1}, {2, 0}, {3, -1}}},
        {"zero length", {5, 5}, {5, 5}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(linePixels(row.from, row.to), row.expected);
    }
}

TEST(RasterRules, PolygonSpansCoverPixelCentresInside) {
    std::vector<PixelSpan> spans;
    // A right triangle with legs of 4: row y holds the y centres left of the slope.
    PolygonSpans({{0, 0}, {4, 4}, {0, 4}}, 0, 100, spans);
    // The centre of row 1 is at y = 1.5, where the slope is at x = 1.5. Pixel 0 (centre 0.5) is
    // inside and pixel 1 has its centre on the slope, so it is left out. In row 0 that leaves
    // nothing, hence no span.
    EXPECT_EQ(spans, (std::vector<PixelSpan>{{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}));

    // A rectangle as a polygon fills exactly its right/bottom-exclusive area, clipped in rows.
    PolygonSpans({{-2, 1}, {3, 1}, {3, 5}, {-2, 5}}, 2, 4, spans);
    // The row limits 2 and 4 are half-open: row 4 lies inside the figure but is not returned.
    // Columns are not clipped, so the left end stays at -2.
    EXPECT_EQ(spans, (std::vector<PixelSpan>{{2, -2, 3}, {3, -2, 3}}));

    // Even-odd: where a figure crosses itself twice, the inner part is outside.
    PolygonSpans({{0, 0}, {6, 0}, {6, 3}, {2, 3}, {2, 1}, {4, 1}, {4, 3}, {0, 3}}, 1, 2, spans);
    // Row 1 meets edges at x = 0, 2, 4 and 6; pairing them gives 0 to 2 and 4 to 6.
    EXPECT_EQ(spans, (std::vector<PixelSpan>{{1, 0, 2}, {1, 4, 6}}));
    // Two points enclose nothing. The empty result also shows that the call replaces the spans
    // left by the one before.
    PolygonSpans({{0, 0}, {2, 0}}, 0, 10, spans);
    EXPECT_TRUE(spans.empty());
}

std::vector<std::string> disc(int diameter) {
    std::vector<PixelSpan> spans;
    DiscSpans({10, 10}, diameter, spans);
    std::vector<std::string> rows;
    for (const PixelSpan& span : spans) {
        std::string row(12, '.');
        // The text holds columns 4 to 15 only; a disc reaching beyond them would need a longer row
        // and another offset.
        for (int x = span.Left; x < span.Right; ++x) row[x - 4] = '#';
        rows.push_back(row);
    }
    return rows;
}

TEST(RasterRules, DiscsAreAsWideAsTheirDiameterAndRound) {
    // Columns 4..15; odd discs centre on pixel 10, even ones on its top-left corner.
    EXPECT_EQ(disc(9), (std::vector<std::string>{"....#####...", "...#######..", "..#########.",
                                                 "..#########.", "..#########.", "..#########.",
                                                 "..#########.", "...#######..", "....#####..."}));
    // The even disc spans columns 8 to 11, two on each side of the corner. Its top row has centres
    // 1.5 above the middle, where a radius of 2 reaches about 1.32 sideways: room for the centres
    // at 0.5 but not those at 1.5.
    EXPECT_EQ(disc(4), (std::vector<std::string>{".....##.....", "....####....", "....####....",
                                                 ".....##....."}));
    EXPECT_EQ(disc(1), (std::vector<std::string>{"......#....."}));
    EXPECT_TRUE(disc(0).empty());
}

std::vector<std::string> hatch(BrushStyle style) {
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) row += HatchInks(style, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(RasterRules, HatchesRepeatEveryEightPixelsFromTheDeviceOrigin) {
    EXPECT_EQ(hatch(BrushStyle::BDiagonal),
              (std::vector<std::string>{".......#", "......#.", ".....#..", "....#...", "...#....",
                                        "..#.....", ".#......", "#......."}));
    // The forward diagonal inks pixels with equal x and y within the tile, so row 1 has column 1.
    EXPECT_EQ(hatch(BrushStyle::FDiagonal)[1], ".#......");
    EXPECT_EQ(hatch(BrushStyle::Horizontal)[0], "########");
    EXPECT_EQ(hatch(BrushStyle::Horizontal)[1], "........");
    EXPECT_EQ(hatch(BrushStyle::Vertical)[5], "#.......");
    // Away from row 0 a cross shows only its vertical line in column 0.
    EXPECT_EQ(hatch(BrushStyle::Cross)[3], "#.......");
    EXPECT_EQ(hatch(BrushStyle::DiagCross)[0], "#......#");
    EXPECT_EQ(hatch(BrushStyle::Solid)[4], "########");
    EXPECT_EQ(hatch(BrushStyle::Clear)[4], "........");
    for (const BrushStyle style :
         {BrushStyle::BDiagonal, BrushStyle::FDiagonal, BrushStyle::Cross, BrushStyle::DiagCross}) {
        // Negative coordinates are included because % keeps the sign in C++: -3 % 8 is -3, not the
        // 5 that the pattern needs.
        for (const TPoint p : {TPoint{3, 5}, TPoint{-3, 2}, TPoint{6, -7}})
            EXPECT_EQ(HatchInks(style, p.X + 8, p.Y - 16), HatchInks(style, p.X, p.Y));
    }
}

TEST(RasterRules, DashedPensRepeatTheirPatternFromEachLinesStart) {
    struct Row {
        PenStyle style;
        // One period, '#' inked, '.' a gap.
        std::string period;
    };
    const std::string dash = std::string(18, '#') + std::string(6, '.');
    const Row rows[] = {
        {PenStyle::Solid, "#"},
        {PenStyle::Clear, "."},
        {PenStyle::Dash, dash},
        {PenStyle::Dot, "###..."},
        {PenStyle::DashDot, "#########......###......"},
        {PenStyle::DashDotDot, "#########...###...###..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.style));
        std::string drawn;
        const int length = static_cast<int>(row.period.size());
        // Two periods are drawn to show the repeat: for Dash, step 24 must ink like step 0.
        for (int step = 0; step < 2 * length; ++step)
            drawn += PenStyleInks(row.style, step) ? '#' : '.';
        EXPECT_EQ(drawn, row.period + row.period);
    }
}

TEST(RasterRules, FocusRectangleTakesEveryOtherOutlinePixelOnce) {
    std::vector<TPoint> pixels;
    FocusRectPixels({10, 20, 15, 24}, pixels);
    std::vector<std::string> picture(4, std::string(5, '.'));
    for (const TPoint p : pixels) {
        // Moves the pixel into the 5 by 4 picture. A corner lies on two edges, so taking the edges
        // separately could reach its cell twice.
        char& cell = picture[p.Y - 20][p.X - 10];
        EXPECT_EQ(cell, '.') << "pixel taken twice";
        cell = '#';
    }
    // The inked cells are outline cells whose column plus row is even, such as columns 1 and 3 in
    // row 3.
    EXPECT_EQ(picture, (std::vector<std::string>{"#.#.#", ".....", "#...#", ".#.#."}));

    FocusRectPixels({0, 0, 1, 3}, pixels);  // one pixel wide: left and right edges are one
    EXPECT_EQ(pixels, (std::vector<TPoint>{{0, 0}, {0, 2}}));
    // A rectangle without width has no outline, and the pixels of the previous call must be gone.
    FocusRectPixels({0, 0, 0, 3}, pixels);
    EXPECT_TRUE(pixels.empty());
}

TEST(RasterRules, IntersectRect) {
    EXPECT_EQ(IntersectRect({0, 0, 10, 10}, {5, -5, 20, 7}), (TRect{5, 0, 10, 7}));
    // Plain maximum and minimum would give left 6 and right 4, a width of -2; the result must have
    // size 0 instead.
    const TRect apart = IntersectRect({0, 0, 4, 4}, {6, 6, 8, 8});
    EXPECT_EQ(apart.Width(), 0);
    EXPECT_EQ(apart.Height(), 0);
}

}  // namespace
}  // namespace verdane
