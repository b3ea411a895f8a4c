/*
 * Checks drawing helpers for dashed lines, hatched rectangles, combo drop-down widths and picture
 * resizing, mostly by replaying the calls kept by a recording canvas. Dashed lines share a phase
 * that outlives each call, so those tests open a DashPhaseGuard first to start from a known point.
 * The bitmap tests compare whole pictures pixel by pixel, and the stretched drawing is checked
 * against the same resampling.
 */
#include "Common/DrawingHelpers.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;

struct Segment {
    TPoint from;
    TPoint to;
    bool operator==(const Segment&) const = default;
};

// Lets a failed comparison print coordinates; GoogleTest would otherwise show the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.from.X << "," << s.from.Y << ")-(" << s.to.X << "," << s.to.Y << ")";
}

// Keeps only the line calls, in drawing order, so a gap in the pattern shows as a jump between one
// segment's end and the next one's start.
std::vector<Segment> linesOf(const RecordingCanvas& canvas) {
    std::vector<Segment> lines;
    for (const auto& call : canvas.calls()) {
        if (call.kind == Kind::Line) lines.push_back({call.points[0], call.points[1]});
    }
    return lines;
}

TEST(DashedLineTo, DrawsThreeOnTwoOffAndEndsAtThePatternStart) {
    const DashPhaseGuard phase;
    RecordingCanvas canvas;
    DashedLineTo(canvas, 10, 0, true);
    // The pattern is 5 long, so a length of 10 is exactly two patterns and the phase returns to 0.
    // The pen still moves to the end of the line although the last stretch is a gap.
    EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{{0, 0}, {3, 0}}, {{5, 0}, {8, 0}}}));
    EXPECT_EQ(canvas.penPos(), (TPoint{10, 0}));
    EXPECT_EQ(DashPhase(), 0.0f);
    // The next line starts with a full dash.
    canvas.clear();
    // Clearing drops the recorded calls but not the pen position, so this line starts at (10, 0).
    // Its second dash would run to 8 and is cut at the line's end, 7.
    DashedLineTo(canvas, 10, 7, true);
    EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{{10, 0}, {10, 3}}, {{10, 5}, {10, 7}}}));
}

TEST(DashedLineTo, PatternRunsOnAcrossJoints) {
    const DashPhaseGuard phase;
    RecordingCanvas canvas;
    DashedLineTo(canvas, 2, 0, true);  // ends in the middle of a dash
    EXPECT_EQ(DashPhase(), 2.0f);
    DashedLineTo(canvas, 10, 0, true);
    // The first line used 2 of the dash's 3 units, so the second draws the missing 1, then leaves
    // the gap from 3 to 5.
    EXPECT_EQ(linesOf(canvas),
              (std::vector<Segment>{{{0, 0}, {2, 0}}, {{2, 0}, {3, 0}}, {{5, 0}, {8, 0}}}));
}

TEST(DashedLineTo, ScalesWithThePenAndRoundsHalvesToEven) {
    {
        const DashPhaseGuard phase;
        RecordingCanvas canvas;
        canvas.pen().Width = 2;
        // The direction is (0.6, 0.8), so the first dash ends at (3.6, 4.8), drawn as (4, 5), and
        // the next starts 10 along the line at (6, 8).
        DashedLineTo(canvas, 30, 40, true);  // length 50: dashes of 6, gaps of 4
        EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{{0, 0}, {4, 5}},
                                                         {{6, 8}, {10, 13}},
                                                         {{12, 16}, {16, 21}},
                                                         {{18, 24}, {22, 29}},
                                                         {{24, 32}, {28, 37}}}));
        EXPECT_EQ(canvas.calls().front().pen.Width, 2);
        EXPECT_EQ(canvas.penPos(), (TPoint{30, 40}));
    }
    {
        // Segment ends at 2.5, 4.5, 7.5 and 9.5 round to 2, 4, 8 and 10.
        const DashPhaseGuard phase(0.5f);
        RecordingCanvas canvas;
        DashedLineTo(canvas, 10, 0, true);
        // The third dash would run from 9.5 to 10, which rounds to no length and is not drawn. The
        // phase ends at 0.5 + 10 - 2 * 5 = 0.5.
        EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{{0, 0}, {2, 0}}, {{4, 0}, {8, 0}}}));
        EXPECT_EQ(DashPhase(), 0.5f);
    }
}

TEST(DashedLineTo, ZeroLengthDrawsNothingAndLeavesThePen) {
    const DashPhaseGuard phase(1.5f);
    RecordingCanvas canvas;
    canvas.moveTo(4, 4);
    // A line without length has no direction to divide out, so the call has to leave everything
    // alone, the phase included.
    DashedLineTo(canvas, 4, 4, true);
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(canvas.penPos(), (TPoint{4, 4}));
    EXPECT_EQ(DashPhase(), 1.5f);
}

TEST(DashedLineTo, SolidLineIgnoresThePattern) {
    const DashPhaseGuard phase(1.5f);
    RecordingCanvas canvas;
    DashedLineTo(canvas, 10, 0, false);
    EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{{0, 0}, {10, 0}}}));
    EXPECT_EQ(DashPhase(), 1.5f);
}

TEST(DashedLineTo, PenOfWidthZeroDashesAsWidthOne) {
    const DashPhaseGuard phase;
    RecordingCanvas canvas;
    canvas.pen().Width = 0;
    // Scaling the pattern by a width of 0 would give dashes and gaps of no length, so the width
    // counts as 1.
    DashedLineTo(canvas, 10, 0, true);
    EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{{0, 0}, {3, 0}}, {{5, 0}, {8, 0}}}));
}

TEST(HatchRect, HatchesTheCornersOverWhatIsThereAndRestoresTheCanvas) {
    RecordingCanvas canvas;
    canvas.brush() = {0x0000FF, BrushStyle::Solid};
    canvas.setBackgroundColor(clWhite);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    HatchRect(canvas, {10, 20, 30, 40}, 0xFF0000, 0x00FFFF);
    ASSERT_EQ(canvas.calls().size(), 1u);
    const auto& fill = canvas.calls()[0];
    EXPECT_EQ(fill.kind, Kind::Polygon);
    // The rectangle is left, top, right, bottom, and all four corners belong to the polygon.
    EXPECT_EQ(fill.points, (std::vector<TPoint>{{10, 20}, {10, 40}, {30, 40}, {30, 20}}));
    EXPECT_EQ(fill.brush, (Brush{0xFF0000, BrushStyle::BDiagonal}));
    EXPECT_EQ(fill.pen.Style, PenStyle::Clear);
    EXPECT_EQ(fill.backgroundColor, 0x00FFFFu);
    EXPECT_EQ(fill.backgroundMode, BackgroundMode::Transparent);
    // Only part of the state is put back: the brush is solid again but keeps the hatch colour, and
    // the pen stays clear. Code that draws an outline next has to set its pen first.
    EXPECT_EQ(canvas.brush(), (Brush{0xFF0000, BrushStyle::Solid}));
    EXPECT_EQ(canvas.backgroundColor(), clWhite);
    EXPECT_EQ(canvas.backgroundMode(), BackgroundMode::Opaque);
    EXPECT_EQ(canvas.pen().Style, PenStyle::Clear);
}

// A combo with fixed measurements. The scroll bar's 17 and the thumb's 15 differ from each other,
// so the total shows that both are added.
class FakeCombo : public DropDownCombo {
public:
    int width() const override { return 100; }
    Font font() const override { return {"Arial", 14, true, clBlack}; }
    int itemCount() const override { return static_cast<int>(items.size()); }
    std::string item(int index) const override { return items[static_cast<std::size_t>(index)]; }
    void setDropDownWidth(int width) override { dropDownWidth = width; }
    Canvas* measuringCanvas() override { return hasCanvas ? &canvas : nullptr; }
    int verticalScrollBarWidth() const override { return 17; }
    int verticalScrollThumbHeight() const override { return 15; }

    std::vector<std::string> items = {"Heifers", "Rising two-year-olds", "Bulls"};
    RecordingCanvas canvas;
    // Set to false to act as a combo that has no canvas for measuring.
    bool hasCanvas = true;
    // Starts at -1, which no test expects, so a missing call to setDropDownWidth shows up.
    int dropDownWidth = -1;
};

TEST(FitComboDropDown, WidensToTheWidestItemInTheComboFont) {
    FakeCombo combo;
    combo.canvas.font() = {"Tahoma", 10, false, 0x123456};
    FitComboDropDown(combo, 50);
    // 20 characters of a bold 14-pixel font (8 pixels each), then the scroll bar.
    EXPECT_EQ(combo.dropDownWidth, 160 + 15 + 17);
    EXPECT_EQ(combo.canvas.calls().size(), 3u);
    // Name, size and weight come from the combo, while the colour stays the canvas's own. The
    // canvas gets its whole font back afterwards.
    EXPECT_EQ(combo.canvas.calls()[0].font, (Font{"Arial", 14, true, 0x123456}));
    EXPECT_EQ(combo.canvas.font(), (Font{"Tahoma", 10, false, 0x123456}));

    combo.items = {"A"};
    FitComboDropDown(combo, 30);
    // One letter is narrower than the minimum, so the 30 is used, and the thumb and scroll bar
    // widths are added to it as well. The result, 62, may be less than the combo's width.
    EXPECT_EQ(combo.dropDownWidth, 30 + 15 + 17);
}

TEST(FitComboDropDown, MinWidthAtLeastTheComboIsTakenWithoutMeasuring) {
    // 100 equals the combo's width and 180 exceeds it; both are taken as given, without the scroll
    // bar allowance. The same holds below when there is no canvas, even though 50 is less than the
    // width.
    for (const int minWidth : {100, 180}) {
        SCOPED_TRACE(minWidth);
        FakeCombo combo;
        FitComboDropDown(combo, minWidth);
        EXPECT_EQ(combo.dropDownWidth, minWidth);
        EXPECT_TRUE(combo.canvas.calls().empty());
    }
    FakeCombo noCanvas;
    noCanvas.hasCanvas = false;
    FitComboDropDown(noCanvas, 50);
    EXPECT_EQ(noCanvas.dropDownWidth, 50);
}

// Takes the pixels row by row from the top left, so the list must hold at least width * height
// colours.
Bitmap pictureOf(int width, int height, const std::vector<TColor>& pixels) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, pixels[static_cast<std::size_t>(y * width + x)]);
    }
    return picture;
}

TEST(ResampleBitmap, BilinearResizeOfEveryChannel) {
    Bitmap picture =
        pictureOf(2, 2, {RGB(0, 10, 255), RGB(100, 20, 0), RGB(200, 30, 128), RGB(50, 40, 64)});
    ResampleBitmap(picture, 4, 4);
    // Each step in the result moves 0.25 in the source, so red runs 0, 25, 50, 75 along the top.
    // The pixel at (2, 2) lies midway between all four: red 350 / 4 = 87.5 gives 88, green 25,
    // blue 111.75 gives 112. Halves round to even, as green 12.5 becomes 12 and 17.5 becomes 18.
    const Bitmap expected = pictureOf(4, 4,
                                      {
                                          RGB(0, 10, 255),
                                          RGB(25, 12, 191),
                                          RGB(50, 15, 128),
                                          RGB(75, 18, 64),
                                          RGB(50, 15, 223),
                                          RGB(59, 18, 171),
                                          RGB(69, 20, 120),
                                          RGB(78, 22, 68),
                                          RGB(100, 20, 192),
                                          RGB(94, 22, 152),
                                          RGB(88, 25, 112),
                                          RGB(81, 28, 72),
                                          RGB(150, 25, 160),
                                          RGB(128, 28, 132),
                                          RGB(106, 30, 104),
                                          RGB(84, 32, 76),
                                      });
    EXPECT_EQ(picture, expected);
}

TEST(ResampleBitmap, UniformPictureStaysUniformAtAnySize) {
    struct Row {
        int width, height, newWidth, newHeight;
    };
    // Covers growing, shrinking and pictures with a single row or column, where there is no
    // neighbour to blend with. Blending equal colours has to give the same colour exactly, so a
    // wrong weight or a read outside the picture would show.
    const Row rows[] = {{3, 2, 7, 5}, {5, 5, 2, 3}, {2, 2, 1, 1}, {1, 1, 4, 3}, {4, 1, 9, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.width << "x" << row.height << " to "
                                          << row.newWidth << "x" << row.newHeight);
        Bitmap picture(row.width, row.height);
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < row.width; ++x) picture.SetPixel(x, y, 0x3C7AB1);
        }
        ResampleBitmap(picture, row.newWidth, row.newHeight);
        // Asserted, not just expected, because the loops below read pixels up to the new size.
        ASSERT_EQ(picture.Width(), row.newWidth);
        ASSERT_EQ(picture.Height(), row.newHeight);
        for (int y = 0; y < row.newHeight; ++y) {
            for (int x = 0; x < row.newWidth; ++x) EXPECT_EQ(picture.Pixel(x, y), 0x3C7AB1u);
        }
    }
}

TEST(ResampleBitmap, KeepsTheFirstPixelAndHandlesEmptyPictures) {
    Bitmap gradient(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) gradient.SetPixel(x, y, RGB(x * 90, y * 90, 7));
    }
    ResampleBitmap(gradient, 5, 8);
    EXPECT_EQ(gradient.Pixel(0, 0), RGB(0, 0, 7));

    Bitmap empty;
    ResampleBitmap(empty, 2, 2);
    // An empty source has no colours to blend, so the result equals a newly made picture of that
    // size.
    EXPECT_EQ(empty, Bitmap(2, 2));
    Bitmap toNothing(2, 2);
    // One side of 0 empties the picture altogether: the height becomes 0 too, and not 5.
    ResampleBitmap(toNothing, 0, 5);
    EXPECT_EQ(toNothing.Width(), 0);
    EXPECT_EQ(toNothing.Height(), 0);
}

TEST(DrawImageStretched, DrawsTheResizedPictureAtTheCorner) {
    class Images : public TImageList {
    public:
        Bitmap GetBitmap(int index) const override {
            return pictureOf(
                2, 2,
                {RGB(0, 10, 255), RGB(100, 20, 0), RGB(200, 30, 128), RGB(50, 40, 64 + index)});
        }
    } images;
    RecordingCanvas canvas;
    // The target size comes from the rectangle, 9 - 5 by 10 - 6, so the 2 by 2 image is drawn as 4
    // by 4 with its corner at (5, 6).
    DrawImageStretched(images, 0, canvas, {5, 6, 9, 10});
    ASSERT_EQ(canvas.calls().size(), 1u);
    const auto& draw = canvas.calls()[0];
    EXPECT_EQ(draw.kind, Kind::Draw);
    EXPECT_EQ(draw.points, (std::vector<TPoint>{{5, 6}}));
    Bitmap expected = images.GetBitmap(0);
    ResampleBitmap(expected, 4, 4);
    EXPECT_EQ(draw.picture, expected);
    EXPECT_EQ(draw.picture.Pixel(2, 2), RGB(88, 25, 112));
}

}  // namespace
}  // namespace verdane
