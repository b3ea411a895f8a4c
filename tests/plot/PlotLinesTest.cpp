/*
 * Checks the value range and drawing of plot lines and of the segment series beside them. Most
 * drawing tests first paint a frame with known axes, so values turn into exact pixels, and then
 * read the recorded calls or the pixels of an image. The order of calls matters: clipping comes
 * first and is lifted last, even when drawing fails.
 */
#include "plot/PlotLines.h"

#include "PlotTestSupport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Error.h"
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;
constexpr TColor Red = RGB(255, 0, 0);

// Points sit at x 0, 1, 2 and so on, because x is read before it is raised.
void addLine(TPlotLines& lines, std::initializer_list<float> values) {
    TPlotLine* line = lines.Add();
    float x = 0;
    for (float value : values) {
        TPlotPoint* point = line->Add();
        point->SetX(x++);
        point->SetY(value);
    }
}

TEST(TPlotLines, AxisRangeLeavesTenPercentHeadRoom) {
    struct Row {
        const char* name;
        bool isZeroBased;
        std::vector<std::vector<float>> lines;
        float min, max, axisMin, axisMax;
    };
    // The head room is a tenth of the span on each side: -10 to 50 spans 60 and becomes -16 to 56.
    // A zero baseline pulls 0 into the range, so -5 and -20 span -20 to 0. With that baseline a
    // minimum of 0 stays put: 0 to 50 gives 0 to 55.
    const std::vector<Row> rows{
        {"from zero", true, {{0, 20, 50}, {10, 30}}, 0, 50, 0, 55},
        {"below zero", true, {{0, 20, 50}, {-10, 30}}, -10, 50, -16, 56},
        {"floating", false, {{20, 50}, {30}}, 20, 50, 17, 53},
        {"no points", true, {{}, {}}, 0, 0, 0, 0},
        {"all negative", true, {{-5, -20}}, -20, 0, -22, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPlotLines lines;
        lines.SetZeroBaseline(row.isZeroBased);
        for (const auto& values : row.lines) {
            TPlotLine* line = lines.Add();
            for (float value : values) line->Add()->SetY(value);
        }
        EXPECT_FLOAT_EQ(lines.Min(), row.min);
        EXPECT_FLOAT_EQ(lines.Max(), row.max);
        EXPECT_FLOAT_EQ(lines.AxisMin(), row.axisMin);
        EXPECT_FLOAT_EQ(lines.AxisMax(), row.axisMax);
    }
}

TEST(TPlotLines, PointsCarryAnIntervalAndLinesCopyWhole) {
    TPlotPoint point;
    point.X1 = 2;
    point.X2 = 4;
    point.SetY(7);
    // X is the middle of the interval, (2 + 4) / 2, and SetY also writes Y2.
    EXPECT_FLOAT_EQ(point.X(), 3);
    EXPECT_FLOAT_EQ(point.Y2, 7);

    TPlotLine source;
    *source.Add() = point;
    source.SetColor(Red);
    source.SetStyle(TPlotLineStyle::plsBlob);
    TPlotLine copy;
    // Two points that Assign has to drop, not append to.
    copy.Add();
    copy.Add();
    copy.Assign(source);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_FLOAT_EQ(copy.Points(0).X1, 2);
    EXPECT_EQ(copy.Color(), Red);
    EXPECT_EQ(copy.Style(), TPlotLineStyle::plsBlob);
}

// A frame whose plot area is (0, 0, 100, 100) with both axes 0..10.
struct Plot {
    // Declared before the frame that points to it, so it is destroyed later.
    RecordingCanvas canvas;
    TPlotFrame frame;
    Plot() {
        frame.SetBoundRect(false);
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 0, 100, 100});
        frame.AxisBottom().SetMaxValue(10);
        frame.AxisLeft().SetMaxValue(10);
        frame.Paint();
        // Drops the calls the frame made, so a test sees only its own.
        canvas.clear();
    }
};

TEST(TPlotLines, DrawIsClippedToThePlotAreaAndUnclippedAfter) {
    Plot plot;
    TPlotLines lines;
    // Ten pixels per unit, with y counted from the bottom: the points land on (0, 90), (10, 50)
    // and (20, 80).
    addLine(lines, {1, 5, 2});
    lines.Lines(0).SetColor(Red);
    plot.frame.SetFaded(true);
    lines.Draw(plot.canvas, plot.frame);
    std::vector<TPoint> drawn;
    for (const auto& call : plot.canvas.calls())
        if (call.kind == Kind::Line) {
            EXPECT_EQ(call.pen.Color, Red);  // lines are not faded
            EXPECT_EQ(call.rect, TRect{});
            drawn.push_back(call.points[1]);
        }
    EXPECT_EQ(drawn, (std::vector<TPoint>{{10, 50}, {20, 80}}));
    // The first and last calls show that the lines fall between setting and lifting the clip.
    EXPECT_EQ(plot.canvas.calls().front().kind, Kind::Clip);
    EXPECT_EQ(plot.canvas.calls().front().rect, (TRect{1, 1, 100, 100}));
    EXPECT_EQ(plot.canvas.calls().back().kind, Kind::ClearClip);
}

TEST(TPlotLines, DrawUnclipsWhenDrawingFails) {
    Plot plot;
    TPlotLines lines;
    addLine(lines, {1, 2});
    lines.Lines(0).SetStyle(TPlotLineStyle::plsBlob);
    plot.frame.SetCanvas(nullptr);  // the markers draw through the frame's canvas
    struct Throwing : RecordingCanvas {
        void drawLine(TPoint, TPoint) override { throw Error("device lost"); }
    } failing;
    plot.frame.SetCanvas(&failing);
    EXPECT_THROW(lines.Draw(failing, plot.frame), Error);
    EXPECT_FALSE(failing.clipRect().has_value());
}

TEST(TPlotLines, BlobsAreMarkersInTheLineColour) {
    TPlotLines lines;
    addLine(lines, {5});
    lines.Lines(0).SetStyle(TPlotLineStyle::plsBlob);
    lines.Lines(0).SetColor(Red);
    const QImage image = plottest::paint(100, 100, [&](Canvas& canvas) {
        TPlotFrame frame;
        frame.SetBoundRect(false);
        frame.SetColorPlot(clWhite);
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 0, 100, 100});
        // From -5 to 5, x 0 lies in the middle, so the marker for (0, 5) belongs on pixel (50,
        // 50).
        frame.AxisBottom().SetMinValue(-5);
        frame.AxisBottom().SetMaxValue(5);
        frame.AxisLeft().SetMaxValue(10);
        frame.Paint();
        lines.Draw(canvas, frame);
    });
    EXPECT_EQ(plottest::pixel(image, 50, 50), Red);
    EXPECT_EQ(plottest::pixel(image, 45, 45), clWhite);
}

TEST(TPlotData, DrawsSegmentsAsOneLine) {
    Plot plot;
    TPlotData data;
    EXPECT_FALSE(data.Any());
    for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{1, 1, 2, 3}, {3, 4, 5, 5}}) {
        TPlotDataItem* item = data.Add();
        item->X1 = x1;
        item->Y1 = y1;
        item->X2 = x2;
        item->Y2 = y2;
    }
    // The width already on the canvas carries over to the drawn lines; the colour comes from
    // DrawLine.
    plot.canvas.pen().Width = 2;
    data.DrawLine(plot.frame, Red);
    std::vector<std::pair<TPoint, TPoint>> lines;
    for (const auto& call : plot.canvas.calls())
        if (call.kind == Kind::Line) {
            EXPECT_EQ(call.pen, (Pen{Red, 2, PenStyle::Solid}));
            lines.push_back({call.points[0], call.points[1]});
        }
    // The middle pair joins the end of the first segment to the start of the second, so two items
    // give three lines.
    EXPECT_EQ(lines, (std::vector<std::pair<TPoint, TPoint>>{
                         {{10, 90}, {20, 70}}, {{20, 70}, {30, 60}}, {{30, 60}, {50, 50}}}));
}

TEST(TPlotData, HighestAndLowestValues) {
    auto data = [](std::initializer_list<float> values) {
        auto result = std::make_unique<TPlotData>();
        for (float value : values) {
            TPlotDataItem* item = result->Add();
            // Both ends hold the value, so it does not matter which end is read.
            item->Y1 = item->Y2 = value;
        }
        return result;
    };
    struct Row {
        const char* name;
        std::initializer_list<float> values;
        float lowest, lowestAboveZero, highest;
    };
    // In these rows a zero is the lowest value only where it comes last: 5, 0 gives 0, or 5 with
    // the flag, while 5, 0, 3 gives 3 either way. The flag leaves negatives alone, so -2, 6 gives
    // -2.
    for (const Row& row : {Row{"zero inside", {5, 0, 3}, 3, 3, 5}, Row{"falling", {4, 2}, 2, 2, 4},
                           Row{"empty", {}, 0, 0, 0}, Row{"negative first", {-2, 6}, -2, -2, 6},
                           Row{"zero last", {5, 0}, 0, 5, 5}}) {
        SCOPED_TRACE(row.name);
        const auto series = data(row.values);
        EXPECT_FLOAT_EQ(series->LowestValue(false), row.lowest);
        EXPECT_FLOAT_EQ(series->LowestValue(true), row.lowestAboveZero);
        EXPECT_FLOAT_EQ(series->HighestValue(), row.highest);
    }
}

}  // namespace
}  // namespace verdane
