/*
 * Checks how a chart legend is sized, placed and drawn, mostly by printing it to a canvas that
 * records its calls and then reading those calls back in order. Fixed text widths and 72 pixels
 * per inch make the expected boxes exact numbers. Where colour and shape matter, the legend is
 * painted into a real image and its pixels are read instead. The remaining tests cover change
 * notices, state restored after an error, and the plain caption list.
 */
#include "plot/PlotLegend.h"

#include "PlotTestSupport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Error.h"
#include "plot/Legend.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;
using plottest::countColor;
using plottest::pixel;
constexpr TColor Red = RGB(255, 0, 0);

// Font heights equal their points; "wide" measures 54 pixels.
struct LegendCanvas : RecordingCanvas {
    LegendCanvas() { setPixelsPerInch(72); }
    // The box is as wide as its widest caption needs, so the 80 pixels hold only while "ab"
    // measures no more than 54 here.
    int textWidth(std::string_view text) const override {
        return text == "wide" ? 54 : RecordingCanvas::textWidth(text);
    }
};

// Two rows at 14 points: rows 14 high, margins 4, a box of 80 x 40.
void fillTwoRows(TPlotLegend& legend) {
    // Width 80 is 4 + 14 + 4 + 54 + 4: margin, symbol as wide as the row is high, margin, caption,
    // margin. Height 40 is two rows of 14 and three margins of 4.
    legend.SetMaxFontSize(14);
    legend.Add("wide", Red);
    legend.Add("ab", clBlack);
}

// The copies keep the order of drawing, so index 0 is the first call of that kind.
std::vector<RecordingCanvas::Call> callsOf(const RecordingCanvas& canvas, Kind kind) {
    std::vector<RecordingCanvas::Call> result;
    for (const auto& call : canvas.calls())
        if (call.kind == kind) result.push_back(call);
    return result;
}

TEST(TPlotLegend, FontFittingFindsTheBox) {
    TPlotLegend legend;
    fillTwoRows(legend);
    LegendCanvas canvas;
    legend.CalculateSizes(&canvas, {0, 0, 200, 100});
    EXPECT_EQ(legend.DrawFontSize, 14);
    EXPECT_EQ(legend.DrawHeight, 14);
    EXPECT_EQ(legend.DrawMargin, 4);
    EXPECT_EQ(legend.DrawFrameX(), 80);
    EXPECT_EQ(legend.DrawFrameY(), 40);

    // At 14 points the box needs 40 pixels, one more than the area has, so the size drops by one
    // step.
    legend.CalculateSizes(&canvas, {0, 0, 200, 39});
    EXPECT_EQ(legend.DrawFontSize, 13);

    // Nothing fits here: the size ends at 1 and the box may still be larger than its area.
    legend.CalculateSizes(&canvas, {0, 0, 5, 5});
    EXPECT_EQ(legend.DrawFontSize, 1);
    EXPECT_EQ(legend.DrawHeight, 2);  // measured at 2 points
    EXPECT_GT(legend.DrawFrameX(), 5);

    TPlotLegend empty;
    empty.CalculateSizes(&canvas, {0, 0, 5, 5});
    EXPECT_EQ(empty.DrawFontSize, 10);
}

TEST(TPlotLegend, AlignmentPlacesTheBox) {
    struct Row {
        TLegendAlign align;
        TPoint corner;
    };
    // The free space is 200 - 80 = 120 across and 100 - 40 = 60 down; right and bottom take all of
    // it, the centre half, giving (60, 30).
    for (const Row& row :
         {Row{TLegendAlign::laTopLeft, {0, 0}}, Row{TLegendAlign::laTopRight, {120, 0}},
          Row{TLegendAlign::laBottomLeft, {0, 60}}, Row{TLegendAlign::laBottomRight, {120, 60}},
          Row{TLegendAlign::laCenter, {60, 30}}}) {
        SCOPED_TRACE(static_cast<int>(row.align));
        TPlotLegend legend;
        fillTwoRows(legend);
        legend.SetAlignment(row.align);
        legend.SetColorBackground(clWhite);
        LegendCanvas canvas;
        legend.PrintToCanvas(canvas, {0, 0, 200, 100});
        const auto fills = callsOf(canvas, Kind::FillRect);
        ASSERT_FALSE(fills.empty());
        EXPECT_EQ(fills[0].rect,
                  (TRect{row.corner.X, row.corner.Y, row.corner.X + 80, row.corner.Y + 40}));
        const auto texts = callsOf(canvas, Kind::Text);
        ASSERT_EQ(texts.size(), 2u);
        // Captions after the symbol space, rows a margin apart.
        EXPECT_EQ(texts[0].points[0], (TPoint{row.corner.X + 14 + 8, row.corner.Y + 4}));
        // The second row starts 4 + 14 + 4 = 22 below the top of the box.
        EXPECT_EQ(texts[1].points[0], (TPoint{row.corner.X + 14 + 8, row.corner.Y + 22}));
        EXPECT_EQ(texts[1].font.Height, 14);
        EXPECT_EQ(texts[1].brush.Color, clWhite);
    }
}

TEST(TPlotLegend, EmptyDrawsNothingAndFadedOnlyTheBox) {
    TPlotLegend empty;
    LegendCanvas canvas;
    // The empty legend must leave the shared canvas untouched, or the counts below would include
    // its calls.
    empty.PrintToCanvas(canvas, {0, 0, 200, 100});
    EXPECT_TRUE(canvas.calls().empty());

    TPlotLegend faded;
    fillTwoRows(faded);
    faded.SetFaded(true);
    faded.PrintToCanvas(canvas, {0, 0, 200, 100});
    EXPECT_EQ(callsOf(canvas, Kind::FillRect).size(), 1u);
    EXPECT_TRUE(callsOf(canvas, Kind::Text).empty());
    EXPECT_TRUE(callsOf(canvas, Kind::Line).empty());
}

// Paints a legend with one captionless row and returns the image. rowHeight and margin may be
// null; they receive the sizes that printing chose, which is why they are read after
// PrintToCanvas.
QImage legendImage(TLegendShape shape, BrushStyle style, int* rowHeight = nullptr,
                   int* margin = nullptr) {
    const int height = 40;
    TPlotLegend legend;
    legend.SetColorBackground(clWhite);
    legend.SetColorFrame(clWhite);  // so that only the row's own drawing shows
    legend.SetMaxFontSize(20);
    TPlotLegendItem* item = legend.Add("", Red);
    item->Shape = shape;
    item->Style = style;
    return plottest::paint(200, height, [&](Canvas& canvas) {
        canvas.setPixelsPerInch(72);
        legend.PrintToCanvas(canvas, {0, 0, 200, height});
        // A hatched row must not leave its brush style behind for whoever draws next.
        EXPECT_EQ(canvas.brush().Style, BrushStyle::Solid);
        if (rowHeight) *rowHeight = legend.DrawHeight;
        if (margin) *margin = legend.DrawMargin;
    });
}

TEST(TPlotLegend, HatchedSquareShowsGreyLinesInABlackFrame) {
    const QImage image = legendImage(TLegendShape::lsSquare, BrushStyle::FDiagonal);
    // Each scanned pixel must be one of four exact colours, so a blended edge would count as other
    // and fail.
    int black = 0, grey = 0, red = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor c = pixel(image, x, y);
            if (c == clBlack)
                ++black;
            else if (c == clGray)
                ++grey;
            else if (c == Red)
                ++red;
            else if (c != clWhite)
                ++other;
        }
    EXPECT_GT(grey, 0);
    EXPECT_GT(red, grey);
    EXPECT_GT(black, 0);
    EXPECT_EQ(other, 0);
    // The frame surrounds the colour: the first red pixel in a row comes after a black one.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 40; ++x) {
            const TColor c = pixel(image, x, y);
            if (c == clWhite) continue;
            EXPECT_EQ(c, clBlack) << x << "," << y;
            break;
        }
}

TEST(TPlotLegend, CircleStaysInsideItsRow) {
    int H = 0;
    int M = 0;
    const QImage image = legendImage(TLegendShape::lsCircle, BrushStyle::Solid, &H, &M);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 60; ++x) {
            if (pixel(image, x, y) == clWhite) continue;
            ++inked;
            // The symbol's place is a square of side H that begins one margin in from the left and
            // top.
            EXPECT_GE(x, M) << x << "," << y;
            EXPECT_LT(x, M + H) << x << "," << y;
            EXPECT_GE(y, M) << x << "," << y;
            EXPECT_LT(y, M + H) << x << "," << y;
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(pixel(image, M + H / 2, M + H / 2), Red);
}

TEST(TPlotLegend, BitmapIsWhiteAndTheLegendIsRestored) {
    TPlotLegend legend;
    fillTwoRows(legend);
    LegendCanvas original;
    legend.SetCanvas(&original);
    legend.SetPaintRect({1, 1, 2, 2});
    LegendCanvas bitmap;
    // FillBitmap draws on another canvas and area; the values set above must come back afterwards.
    legend.FillBitmap(bitmap, 200, 100);
    const auto fills = callsOf(bitmap, Kind::FillRect);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect, (TRect{0, 0, 200, 100}));
    EXPECT_EQ(fills[0].brush.Color, clWhite);
    EXPECT_EQ(legend.Canvas(), &original);
    EXPECT_EQ(legend.PaintRect(), (TRect{1, 1, 2, 2}));

    // Fails in the middle of drawing, so the old canvas has to be put back while the exception
    // passes through as well.
    struct Failing : LegendCanvas {
        void textOut(int, int, std::string_view) override { throw Error("no fonts"); }
    } failing;
    EXPECT_THROW(legend.FillBitmap(failing, 200, 100), Error);
    EXPECT_EQ(legend.Canvas(), &original);
}

TEST(TPlotLegend, SettersNotifyOnChange) {
    TPlotLegend legend;
    int changes = 0;
    legend.OnChange = [&] { ++changes; };
    // Both values equal the defaults, so writing them is no change.
    legend.SetMargin(10);
    legend.SetColorFrame(clBlack);
    EXPECT_EQ(changes, 0);
    legend.SetMargin(4);
    legend.SetColorFrame(Red);
    legend.SetColorBackground(clWhite);
    EXPECT_EQ(changes, 3);
    TPlotLegendItem* item = legend.Add("a", Red);
    EXPECT_EQ(item->Shape, TLegendShape::lsSquare);
    EXPECT_EQ(item->Style, BrushStyle::Solid);
    EXPECT_EQ(item->Parent(), &legend);
    legend.Clear();
    EXPECT_FALSE(legend.Any());
}

TEST(TLegend, HoldsCaptionsColoursAndTags) {
    TLegend legend;
    TLegendItem* item = legend.Add("Milk", Red);
    EXPECT_EQ(item->Tag, 0);
    item->Tag = 3;
    EXPECT_EQ(legend.Count(), 1);
    EXPECT_EQ(legend.GetItem(0)->Caption, "Milk");
    EXPECT_EQ(TLegendItem{}.Color, clWhite);
    legend.Clear();
    EXPECT_FALSE(legend.Any());
}

}  // namespace
}  // namespace verdane

namespace verdane {
namespace {

// One row at 12 points on the 72-pixel canvas: row 12 high, margin 4, symbol space from x 4.
TEST(TPlotLegendItem, BarsAndDotsFillTheirPlaces) {
    struct Row {
        const char* name;
        TLegendShape shape;
        std::vector<TRect> fills;
        std::vector<int> discs;
    };
    // The symbol spans 4 to 16 both ways and a bar is its middle third, 8 to 12. The dashes are 2,
    // 4 and 2 wide with gaps of 2: 4 to 6, 8 to 12, 14 to 16.
    const std::vector<Row> rows{
        {"dashed", TLegendShape::lsDashed, {{4, 8, 6, 12}, {8, 8, 12, 12}, {14, 8, 16, 12}}, {}},
        {"line", TLegendShape::lsLine, {{4, 8, 16, 12}}, {}},
        {"dot", TLegendShape::lsDot, {}, {8, 6}},
        {"circle", TLegendShape::lsCircle, {}, {10, 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPlotLegend legend;
        legend.SetMaxFontSize(12);
        legend.Add("", Red)->Shape = row.shape;
        LegendCanvas canvas;
        legend.PrintToCanvas(canvas, {0, 0, 100, 100});
        std::vector<TRect> fills;
        for (const auto& call : callsOf(canvas, Kind::FillRect))
            if (call.brush.Color == Red) fills.push_back(call.rect);
        EXPECT_EQ(fills, row.fills);
        std::vector<int> discs;
        // A disc is recorded as a line whose ends coincide, so its pen width gives its size. A dot
        // or circle draws two, the larger first, as the smaller would otherwise vanish under it.
        for (const auto& call : callsOf(canvas, Kind::Line))
            if (call.points[0] == call.points[1]) discs.push_back(call.pen.Width);
        EXPECT_EQ(discs, row.discs);
    }
}

}  // namespace
}  // namespace verdane
