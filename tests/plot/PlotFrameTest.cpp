/*
 * Checks the plot frame, which lays out four axes around a plot area, passes settings on to them
 * and draws bars, bands, markers and grid lines in axis values. Paint works out the plot rectangle
 * from the paint rectangle, margin and axis space, and gives the axes their pixel positions, so
 * the drawing tests call it first. Tests that look at geometry or call order use a recording
 * canvas, while those about inked pixels paint on an image. The last part covers painting into a
 * canvas lent for one call, where the frame's state and the canvas's clip must be restored even
 * when a callback throws.
 */
#include "plot/PlotFrame.h"

#include "PlotTestSupport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane {
namespace {

using plottest::countColor;
using plottest::paint;
using plottest::pixel;
using Kind = RecordingCanvas::Kind;

// Pure colours that the frame does not use by default, so a pen or pixel of this colour can be
// traced back to the call that asked for it.
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

TEST(TPlotFrame, StartsWithItsDefaultsAndAxes) {
    TPlotFrame frame;
    EXPECT_EQ(frame.Margin(), 10);
    EXPECT_EQ(frame.ColorPlot(), clBtnFace);
    EXPECT_EQ(frame.ColorBackground(), clBlack);
    EXPECT_EQ(frame.ColorGrid(), clWhite);
    EXPECT_TRUE(frame.BoundRect());
    EXPECT_EQ(frame.AxisBottom().AxisOrientation(), TAxisOrient::aoBottom);
    EXPECT_EQ(frame.AxisTop().AxisOrientation(), TAxisOrient::aoTop);
    EXPECT_EQ(frame.AxisRight().AxisOrientation(), TAxisOrient::aoRight);
    // Grid lines are off on all four axes, unlike on an axis built by itself, so tests that need a
    // grid switch it on.
    for (TPlotAxis* axis :
         {&frame.AxisLeft(), &frame.AxisRight(), &frame.AxisTop(), &frame.AxisBottom()})
        EXPECT_FALSE(axis->ShowGrid());
    EXPECT_FALSE(frame.AxisTop().ShowLabels());
    EXPECT_FALSE(frame.AxisTop().ShowTickMarks());
    EXPECT_TRUE(frame.AxisTop().ShowCaptions());
    EXPECT_FALSE(frame.AxisRight().ShowCaptions());
    EXPECT_TRUE(frame.AxisLeft().ShowLabels());
}

TEST(TPlotFrame, SettersPassColoursAndFlagsToTheAxes) {
    TPlotFrame frame;
    int changes = 0;
    frame.OnChange = [&] { ++changes; };
    // The margin is already 10, so this reports no change.
    frame.SetMargin(10);
    EXPECT_EQ(changes, 0);
    frame.SetMargin(12);
    EXPECT_EQ(changes, 1);
    // A change on an axis is reported through the frame's own handler, so one handler covers the
    // frame and its axes.
    frame.AxisLeft().SetCaption1("kg");
    EXPECT_EQ(changes, 2);

    frame.SetFaded(true);
    frame.SetColorFrame(Red);
    frame.SetColorBackground(clBlack);
    // The axes receive the colour after fading, not the one that was set.
    EXPECT_EQ(frame.AxisBottom().AxisColor(), RGB(255, 204, 204));
    EXPECT_EQ(frame.AxisRight().BackgroundColor(), RGB(204, 204, 204));
    frame.SetTrialRun(true);
    frame.SetPrinting(true);
    EXPECT_TRUE(frame.AxisTop().TrialRun());
    EXPECT_TRUE(frame.AxisLeft().Printing());

    RecordingCanvas canvas;
    frame.SetCanvas(&canvas);
    EXPECT_EQ(frame.AxisLeft().Canvas(), &canvas);

    TPlotAxis model;
    model.SetMaxValue(40);
    frame.SetAxisBottom(model);
    EXPECT_FLOAT_EQ(frame.AxisBottom().MaxValue(), 40);
    // Taking over an axis copies its values but not its side. The model is a left axis, and the
    // frame's axis stays at the bottom.
    EXPECT_EQ(frame.AxisBottom().AxisOrientation(), TAxisOrient::aoBottom);
}

TEST(TPlotFrame, ProcessColorFadesEightyPercentToWhite) {
    TPlotFrame frame;
    EXPECT_EQ(frame.ProcessColor(Red), Red);
    frame.SetFaded(true);
    // Each channel moves 80 percent of the way to 255: red stays at 255, and the zero channels
    // become 0.8 * 255 = 204.
    EXPECT_EQ(frame.ProcessColor(Red), RGB(255, 204, 204));
    EXPECT_EQ(frame.ProcessColor(clBlack), RGB(204, 204, 204));
    EXPECT_EQ(frame.ProcessColor(clWhite), clWhite);
    // A system colour stands for a theme entry and has no channels of its own, so it has to be
    // resolved to RGB before it can be mixed.
    EXPECT_EQ(frame.ProcessColor(clBtnFace), frame.ProcessColor(ColorToRGB(clBtnFace)));

    frame.SetColorPlot(Red);
    frame.SetColorFrame(clBlack);
    const QImage image = paint(200, 150, [&](Canvas& canvas) {
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 0, 199, 149});
        frame.SetSourceRect({0, 0, 199, 149});
        frame.Paint();
    });
    const TRect plot = frame.PlotRect();
    EXPECT_EQ(pixel(image, plot.Left + 5, plot.Top + 5), RGB(255, 204, 204));
    EXPECT_EQ(pixel(image, plot.Left, plot.Top + 5), RGB(204, 204, 204));  // the left axis line
}

TEST(TPlotFrame, ScreenLayoutInsetsByMarginAxisSpaceAndOne) {
    TPlotFrame frame;
    int left = 0, top = 0, right = 0, bottom = 0;
    const QImage image = paint(400, 300, [&](Canvas& canvas) {
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 0, 400, 300});
        frame.SetSourceRect({0, 0, 400, 300});
        frame.Paint();
        // The axis space depends on measured text, so it is read while the canvas is still
        // attached.
        left = frame.AxisLeft().AxisSpace();
        top = frame.AxisTop().AxisSpace();
        right = frame.AxisRight().AxisSpace();
        bottom = frame.AxisBottom().AxisSpace();
        // The frame keeps a bare pointer, so the canvas is detached before the callback that lent
        // it ends. The plot rectangle and axis positions read below are stored results of Paint
        // and need no canvas.
        frame.SetCanvas(nullptr);
    });
    // The scale comes from the height of real text, which varies a little with the installed
    // fonts, hence the tolerance.
    EXPECT_NEAR(frame.PixelScale(), 1.0f, 0.1f);
    const TRect plot = frame.PlotRect();
    EXPECT_EQ(plot.Left, 10 + left + 1);
    EXPECT_EQ(plot.Top, 10 + top + 1);
    EXPECT_EQ(plot.Right, 400 - 10 - right - 1);
    EXPECT_EQ(plot.Bottom, 300 - 10 - bottom - 1);
    // More than the 4 pixels of the ticks shows that label text was measured too. The right axis
    // shows nothing that takes space, so its side is inset by just the margin and one pixel.
    EXPECT_GT(left, 4);
    EXPECT_GT(bottom, 4);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(frame.AxisBottom().MinPosition(), plot.Left);
    EXPECT_EQ(frame.AxisLeft().MaxPosition(), plot.Bottom);
    EXPECT_EQ(frame.AxisRight().Location(), plot.Right);
    EXPECT_EQ(pixel(image, plot.Left + 1, plot.Top + 1), ColorToRGB(clBtnFace));
}

TEST(TPlotFrame, PrintingScalesMarginsByTheRectanglesAndTicksByThePrinter) {
    TPlotFrame frame;
    frame.SetPrinting(true);
    RecordingCanvas printer;
    printer.setPixelsPerInch(600);
    frame.SetCanvas(&printer);
    // The paint rectangle is twice the source, so the margin of 10 becomes 20. Ticks and gaps do
    // not use this ratio but the text scale of 5: 4 * 5 = 20 and 3 * 5 = 15.
    frame.SetSourceRect({0, 0, 400, 300});
    frame.SetPaintRect({0, 0, 800, 600});
    frame.Paint();
    // 9 points at 600 pixels per inch are 75 pixels high: a scale of 5.
    EXPECT_FLOAT_EQ(frame.PixelScale(), 5.0f);
    EXPECT_EQ(frame.AxisLeft().MajorTickSize1(), 20);
    EXPECT_EQ(frame.AxisBottom().GapSize1(), 15);
    EXPECT_EQ(frame.PlotRect().Left, 20 + frame.AxisLeft().AxisSpace() + 1);
    EXPECT_EQ(frame.PlotRect().Bottom, 600 - 20 - frame.AxisBottom().AxisSpace() - 1);
    int labelTexts = 0;
    for (const auto& call : printer.calls())
        if (call.kind == Kind::Text) {
            ++labelTexts;
            EXPECT_EQ(call.font.Height, 58);  // 7 points
        }
    EXPECT_GT(labelTexts, 0);
}

TEST(TPlotFrame, AspectRatioCentresASquareOrRaisesTheBottom) {
    struct Row {
        const char* name;
        TRect area;
        TRect plot;
    };
    // With a ratio of 1 the shorter side sets the size. Spare width is split evenly, 100 on either
    // side, while spare height is all left at the bottom and the top stays put.
    for (const Row& row : {Row{"wide", {0, 0, 400, 200}, {100, 0, 300, 200}},
                           Row{"tall", {0, 0, 200, 400}, {0, 0, 200, 200}}}) {
        SCOPED_TRACE(row.name);
        TPlotFrame frame;
        // Without the bounding rectangle neither margin nor axis space is taken off, so the plot
        // area starts out as the whole paint rectangle.
        frame.SetBoundRect(false);
        frame.SetAspectRatio(1);
        RecordingCanvas canvas;
        frame.SetCanvas(&canvas);
        frame.SetPaintRect(row.area);
        frame.Paint();
        EXPECT_EQ(frame.PlotRect(), row.plot);
    }
}

TEST(TPlotFrame, DottedGridLightsOddPixelsBothEndsIncluded) {
    TPlotFrame frame;
    frame.SetBoundRect(false);
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(clBlack);
    const QImage image = paint(60, 40, [&](Canvas& canvas) {
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 10, 50, 20});
        // Frame lines, ticks and labels are off so that the grid is the only black in the image.
        frame.AxisLeft().SetShowFrame(false);
        frame.AxisBottom().SetShowFrame(false);
        frame.AxisTop().SetShowFrame(false);
        frame.AxisRight().SetShowFrame(false);
        frame.AxisBottom().SetShowTickMarks(false);
        frame.AxisBottom().SetShowLabels(false);
        frame.AxisLeft().SetShowTickMarks(false);
        frame.AxisLeft().SetShowLabels(false);
        frame.Paint();
        // Grid lines are drawn straight through the axis here, and the argument is a pixel, not a
        // value.
        frame.AxisBottom().DrawGridLine(20);
        frame.SetSolidGrids(true);
        frame.AxisBottom().DrawGridLine(30);
    });
    for (int y = 10; y <= 20; ++y) {
        SCOPED_TRACE(y);
        // Dots depend on the coordinate itself and not on the distance from the line's start. A
        // line from row 10 thus begins unlit and has its dots at 11, 13, 15, 17 and 19.
        EXPECT_EQ(pixel(image, 20, y), y % 2 == 1 ? clBlack : clWhite);
    }
    EXPECT_EQ(pixel(image, 20, 9), clWhite);
    for (int y = 10; y < 20; ++y) EXPECT_EQ(pixel(image, 30, y), clBlack) << y;
    // A solid line leaves out its end pixel, as canvas lines do.
    EXPECT_EQ(pixel(image, 30, 20), clWhite);
}

TEST(TPlotFrame, AxisGridLinesComeThroughTheDrawer) {
    TPlotFrame frame;
    RecordingCanvas canvas;
    frame.SetCanvas(&canvas);
    frame.SetBoundRect(false);
    // A height of 51 makes the positions fractional: 20 falls at 51 - 10.2 = 40.8 and is rounded
    // to 41, and 40 falls at 30.6 and is rounded to 31.
    frame.SetPaintRect({0, 0, 100, 51});
    frame.SetColorGrid(Blue);
    frame.SetSolidGrids(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisLeft().SetMaxValue(100);
    frame.Paint();
    std::vector<int> rows;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Line && call.pen.Color == Blue) {
            EXPECT_EQ(call.points[0].X, 0);
            EXPECT_EQ(call.points[1].X, 100);
            rows.push_back(call.points[0].Y);
        }
    EXPECT_EQ(rows, (std::vector<int>{41, 31, 20, 10}));
}

// A frame whose plot area is the paint rectangle, with axes 0..10 on both sides.
struct BarFrame {
    // One unit is 10 pixels, so a value pair (x, y) lands at (10 * x, 100 - 10 * y). The expected
    // points in the tests below follow from that.
    TPlotFrame frame;
    explicit BarFrame(Canvas& canvas) {
        frame.SetBoundRect(false);
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 0, 100, 100});
        frame.SetColorPlot(clWhite);
        for (TPlotAxis* axis : {&frame.AxisLeft(), &frame.AxisBottom()}) {
            axis->SetMaxValue(10);
            axis->SetShowLabels(false);
            axis->SetShowTickMarks(false);
            axis->SetShowFrame(false);
        }
        // Painting sets the plot rectangle and the axis positions, which the drawing calls need to
        // turn values into pixels.
        frame.Paint();
    }
};

TEST(TPlotFrame, SteppedBarsMakeOneOutline) {
    RecordingCanvas canvas;
    BarFrame bars(canvas);
    // Drops what the constructor painted, so that just the bars are recorded.
    canvas.clear();
    // Carries the pixel height of the last top from one bar to the next, so that the next bar can
    // draw the step between them.
    int previous = 0;
    // The two flags mark the first and last bar of a row. The first draws its left side up from
    // the base line, the last its right side down to it, and the ones between draw just the step
    // and the top.
    bars.frame.DrawBar(1, 3, 5, Red, BrushStyle::Clear, true, false, previous);
    bars.frame.DrawBar(3, 5, 8, Red, BrushStyle::Clear, false, false, previous);
    bars.frame.DrawBar(5, 7, 3, Red, BrushStyle::Clear, false, true, previous);
    EXPECT_EQ(previous, 70);
    std::vector<TPoint> path;
    for (const auto& call : canvas.calls()) {
        if (call.kind != Kind::Line) continue;
        if (!path.empty()) {
            // Each line has to start where the one before ended, which proves there is no gap and
            // no side drawn twice.
            EXPECT_EQ(call.points[0], path.back());
        }
        if (path.empty()) path.push_back(call.points[0]);
        path.push_back(call.points[1]);
    }
    EXPECT_EQ(
        path,
        (std::vector<TPoint>{
            {10, 100}, {10, 50}, {30, 50}, {30, 20}, {50, 20}, {50, 70}, {70, 70}, {70, 100}}));
}

TEST(TPlotFrame, BarsFillPlainSolidOrHatched) {
    const QImage image = paint(100, 100, [&](Canvas& canvas) {
        BarFrame bars(canvas);
        int previous = 0;
        // With both flags set each bar stands alone and has both its sides.
        bars.frame.DrawBar(1, 3, 5, Red, BrushStyle::Clear, true, true, previous);
        bars.frame.DrawBar(4, 6, 5, Red, BrushStyle::Solid, true, true, previous);
        bars.frame.DrawBar1(7, 9, 5, Red, Blue, BrushStyle::BDiagonal, true, true, previous);
    });
    EXPECT_EQ(pixel(image, 20, 75), Red);
    // The bar from 1 to 3 with height 5 has its outline on columns 10 and 30 and row 50. Inside
    // lie columns 11..29 and rows 51..99, 19 * 49 pixels, and the counted rectangle leaves out its
    // right and bottom edge.
    EXPECT_EQ(countColor(image, {11, 51, 30, 100}, Red), 19 * 49);
    // The solid style fills with black, whatever colour is passed, while the clear style above
    // fills with the bar's colour.
    EXPECT_EQ(countColor(image, {41, 51, 60, 100}, clBlack), 19 * 49);
    const int blue = countColor(image, {71, 51, 90, 100}, Blue);
    const int red = countColor(image, {71, 51, 90, 100}, Red);
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, blue);
    // Hatch and ground together cover the whole inside, so nothing behind the bar shows through.
    // Red, the larger share, is the ground.
    EXPECT_EQ(blue + red, 19 * 49);
}

TEST(TPlotFrame, MarkersAreRoundPenDiscs) {
    int diameter = 0;
    const QImage image = paint(100, 100, [&](Canvas& canvas) {
        BarFrame bars(canvas);
        // The marker size follows the text height of the current font, so the font is set before
        // measuring and drawing.
        ApplyArial(canvas, 9);
        diameter = canvas.textHeight("A") / 2;
        // Markers are drawn with a wide pen, so an unusual width is set here to show that the
        // caller's pen comes back.
        canvas.pen().Width = 3;
        bars.frame.DrawMarker(5, 5, TMarkerStyle::msDot, Red);
        EXPECT_EQ(canvas.pen().Width, 3);
        bars.frame.DrawMarker(2, 2, TMarkerStyle::msBlob, Blue);
    });
    EXPECT_EQ(pixel(image, 50, 50), Red);
    // The dot has a black edge, and the blob checked further down has none.
    EXPECT_GT(countColor(image, {40, 40, 61, 61}, clBlack), 0);
    EXPECT_EQ(pixel(image, 50 + diameter, 50), clWhite);
    EXPECT_EQ(pixel(image, 20, 80), Blue);
    EXPECT_EQ(countColor(image, {10, 70, 31, 91}, clBlack), 0);
}

TEST(TPlotFrame, SlopedBarsAndBandsFillUnderTheirEdges) {
    RecordingCanvas canvas;
    BarFrame bars(canvas);
    canvas.clear();
    int previous = 0;
    // The values are two corners, (0, 2) and (5, 6). The shape goes from the base line up to 80,
    // along the slope to 40 and back down, and 40 is handed on for the next piece.
    bars.frame.DrawPolyBar(0, 2, 5, 6, Red, BrushStyle::Clear, true, true, previous);
    EXPECT_EQ(previous, 40);
    int previousHigh = 0;
    int previousLow = 0;
    // The band runs from 4..8 at the left to 3..9 at the right, and both edges are handed on: the
    // high one at 100 - 90 = 10 and the low one at 100 - 30 = 70.
    bars.frame.DrawPolyShape1(0, 8, 4, 5, 9, 3, Blue, Red, BrushStyle::Cross, true, false, true,
                              previousHigh, previousLow);
    EXPECT_EQ(previousHigh, 10);
    EXPECT_EQ(previousLow, 70);
    std::vector<RecordingCanvas::Call> polygons;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Polygon) polygons.push_back(call);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points, (std::vector<TPoint>{{0, 100}, {0, 80}, {50, 40}, {50, 100}}));
    EXPECT_EQ(polygons[0].brush, (Brush{Red, BrushStyle::Solid}));
    // The polygon has no pen, so the fill adds no outline of its own.
    EXPECT_EQ(polygons[0].pen.Style, PenStyle::Clear);
    EXPECT_EQ(polygons[1].points, (std::vector<TPoint>{{0, 60}, {0, 20}, {50, 10}, {50, 70}}));
    EXPECT_EQ(polygons[1].brush, (Brush{Blue, BrushStyle::Cross}));
    EXPECT_EQ(polygons[1].backgroundColor, clWhite);
}

TEST(TPlotFrame, FrameBitmapLeavesOnPaintUnclippedAndRestoresTheFrame) {
    TPlotFrame frame;
    RecordingCanvas original;
    frame.SetCanvas(&original);
    frame.SetPaintRect({1, 2, 3, 4});
    frame.OnPaint = [](TPlotFrame&, Canvas& canvas, const TRect&) {
        canvas.brush() = Brush{Red, BrushStyle::Solid};
        canvas.fillRect({0, 0, 200, 150});
    };
    const QImage image =
        paint(200, 150, [&](Canvas& canvas) { frame.FillBitmap(canvas, 200, 150); });
    // This pixel lies in the margin outside the plot area, so the handler's fill was not clipped.
    EXPECT_EQ(pixel(image, 1, 1), Red);
    EXPECT_EQ(frame.Canvas(), &original);
    EXPECT_EQ(frame.PaintRect(), (TRect{1, 2, 3, 4}));

    frame.OnPaint = [](TPlotFrame&, Canvas&, const TRect&) { throw Error("paint failed"); };
    RecordingCanvas other;
    EXPECT_THROW(frame.FillBitmap(other, 50, 50), Error);
    // The canvas and rectangles are swapped for the length of the call and put back even when the
    // handler throws. Otherwise the frame would keep pointing at a canvas that may be gone.
    EXPECT_EQ(frame.Canvas(), &original);
    EXPECT_EQ(frame.SourceRect(), TRect{});
}

TEST(TPlotFrame, PanelPictureClipsOnPaintButNotTheLabels) {
    TPlotFrame frame;
    frame.SetColorPlot(clWhite);
    std::vector<std::string> order;
    const QImage image = paint(200, 150, [&](Canvas& canvas) {
        PaintPlotPicture(
            frame, canvas, {0, 0, 200, 150}, {0, 0, 200, 150},
            [&](Canvas& target, const TRect& plot) {
                order.push_back("paint");
                EXPECT_EQ(plot, frame.PlotRect());
                target.brush() = Brush{Red, BrushStyle::Solid};
                // The fill covers the whole picture on purpose: what stays red afterwards shows
                // the clip, which ends before the plot's right edge.
                target.fillRect({0, 0, 200, 150});
            },
            [&](Canvas& target, const TRect&) {
                order.push_back("labels");
                // The clip is lifted before the labels are drawn, so they may reach into the
                // margin, as the blue corner shows.
                EXPECT_FALSE(target.clipRect().has_value());
                target.brush() = Brush{Blue, BrushStyle::Solid};
                target.fillRect({0, 0, 3, 3});
            },
            true);
    });
    const TRect plot = frame.PlotRect();
    EXPECT_EQ(order, (std::vector<std::string>{"paint", "labels"}));
    EXPECT_EQ(pixel(image, plot.Left + 1, plot.Top + 1), Red);
    EXPECT_EQ(pixel(image, plot.Right - 1, plot.Bottom - 1), Red);
    EXPECT_NE(pixel(image, plot.Right, plot.Top + 5), Red);
    EXPECT_NE(pixel(image, 5, 5), Red);
    EXPECT_EQ(pixel(image, 1, 1), Blue);
    EXPECT_EQ(pixel(image, plot.Left, plot.Top + 5), clBlack);  // the axis line on top

    RecordingCanvas failing;
    EXPECT_THROW(PaintPlotPicture(
                     frame, failing, {0, 0, 200, 150}, {0, 0, 200, 150},
                     [](Canvas&, const TRect&) { throw Error("no data"); }, nullptr, true),
                 Error);
    // The clip is removed on the way out of a failing callback too, so later drawing on that
    // canvas is not cut off.
    EXPECT_FALSE(failing.clipRect().has_value());
}

TEST(TPlotFrame, RedrawGridAndFrameGoThroughTheShownAxes) {
    TPlotFrame frame;
    RecordingCanvas canvas;
    frame.SetCanvas(&canvas);
    frame.SetBoundRect(false);
    frame.SetPaintRect({0, 0, 100, 100});
    frame.SetColorGrid(Blue);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetMaxValue(100);
    frame.Paint();
    canvas.clear();
    frame.RedrawGrid();
    int gridDots = 0;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Line && call.pen.Color == Blue) ++gridDots;
    // A dotted line is recorded as one call per dot. Rows 0..100 hold 50 odd ones, and the lines
    // stand at 20, 40, 60 and 80.
    EXPECT_EQ(gridDots, 4 * 50);  // four dotted lines over rows 0..100
    canvas.clear();
    frame.AxisTop().SetShowFrame(false);
    frame.RedrawFrame();
    int axisLines = 0;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Line) ++axisLines;
    // One line for each axis that shows its frame, which is all but the top.
    EXPECT_EQ(axisLines, 3);

    frame.ScaleFonts(2);
    // As on a single axis, the 2 is added to the size of 8, and it reaches the fonts of the axes.
    EXPECT_EQ(frame.AxisRight().LabelFont().Size, 10);
    EXPECT_EQ(frame.AxisBottom().Caption2Font().Size, 10);
}

TEST(TPlotFrame, PixelsPerMmComesFromHundredPointText) {
    TPlotFrame frame;
    // Without a canvas no text can be measured, and the answer is 0.
    EXPECT_EQ(frame.PixelsPerMm(), 0);
    RecordingCanvas canvas;
    frame.SetCanvas(&canvas);
    // Text of 100 points is 100 * 96 / 72 = 133 pixels high at 96 pixels per inch.
    EXPECT_FLOAT_EQ(frame.PixelsPerMm(), 133.0f / 37.0f);
}

}  // namespace
}  // namespace verdane
