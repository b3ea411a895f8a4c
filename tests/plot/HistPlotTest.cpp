// The histogram plot over the herd model's distributions: ranges, bars, mean arrows and the link
// to the distributions it shows.

#include "plot/HistPlot.h"

#include "PlotTestSupport.h"
#include "herd/Hist.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane {
namespace {

using plottest::pixel;

// Heights from bin `first` on.
void fillBins(THist& hist, float width, int first, const std::vector<float>& heights) {
    // Bin k covers k * width to (k + 1) * width in these tests: width 20 and first bin 3 with five
    // heights span 60 to 160.
    hist.SetUnitsPerBin(width);
    for (std::size_t k = 0; k < heights.size(); ++k)
        hist.SetData(first + static_cast<int>(k), heights[k]);
}

std::pair<float, float> xRange(THistPlot& plot) {
    return {plot.AxisBottom().MinValue(), plot.AxisBottom().MaxValue()};
}

std::pair<float, float> yRange(THistPlot& plot) {
    return {plot.AxisLeft().MinValue(), plot.AxisLeft().MaxValue()};
}

// Fills of the plot in that colour, on a recording canvas over (0, 0, 400, 300).
int barFills(THistPlot& plot, TColor color) {
    RecordingCanvas canvas;
    plot.SetCanvas(&canvas);
    plot.SetPaintRect({0, 0, 400, 300});
    plot.SetSourceRect({0, 0, 400, 300});
    plot.Paint();
    // The canvas is local, so the plot must let go of it before this function returns.
    plot.SetCanvas(nullptr);
    int fills = 0;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::FillRect && call.brush.Color == color) ++fills;
    return fills;
}

// With nothing to show, the ranges fall back to 0 to 1 rather than collapse to an empty span.
// Distributions that are set but hold no data count as nothing too, and no bar is filled for them.
TEST(THistPlot, WithoutDistributionsOrWithEmptyOnesBothAxesRunFromZeroToOne) {
    THistPlot plot;
    EXPECT_EQ(xRange(plot), (std::pair{0.0f, 1.0f}));
    EXPECT_EQ(yRange(plot), (std::pair{0.0f, 1.0f}));
    EXPECT_TRUE(plot.FrameBars());
    EXPECT_EQ(plot.Pattern1(), BrushStyle::Clear);
    THist first;
    THist second;
    plot.SetColor1(RGB(1, 2, 3));
    plot.SetHist1(&first);
    plot.SetHist2(&second);
    EXPECT_EQ(xRange(plot), (std::pair{0.0f, 1.0f}));
    EXPECT_EQ(yRange(plot), (std::pair{0.0f, 1.0f}));
    EXPECT_EQ(barFills(plot, RGB(1, 2, 3)), 0);
}

TEST(THistPlot, RangesFitTheBinsAndGenerousRangeWidensByTheLargerWidth) {
    THistPlot plot;
    THist weights;
    // Bins 3 to 7 of width 20 give x 60 to 160. The highest bar takes nine tenths of the height,
    // so y ends at 45 / 0.9 = 50.
    fillBins(weights, 20, 3, {10, 45, 30, 0, 5});
    plot.SetHist1(&weights);
    EXPECT_EQ(xRange(plot), (std::pair{60.0f, 160.0f}));
    EXPECT_FLOAT_EQ(plot.AxisLeft().MinValue(), 0);
    EXPECT_FLOAT_EQ(plot.AxisLeft().MaxValue(), 50);
    plot.SetGenerousRange(true);
    // The setter alone leaves the ranges as they are; CalcRanges then adds one bin width of 20 on
    // either side.
    EXPECT_EQ(xRange(plot), (std::pair{60.0f, 160.0f}));
    plot.CalcRanges();
    EXPECT_EQ(xRange(plot), (std::pair{40.0f, 180.0f}));

    THist wide;
    fillBins(wide, 50, 0, {2, 60});
    plot.SetHist2(&wide);
    // Together the two cover 0 to 160. The larger width of 50 is added on both sides, which gives
    // -50 to 210, and the higher bar of 60 now sets the y range.
    EXPECT_EQ(xRange(plot), (std::pair{-50.0f, 210.0f}));
    EXPECT_FLOAT_EQ(plot.AxisLeft().MaxValue(), 60 / 0.9f);

    // Manual axes keep their values.
    plot.SetAutoXRange(false);
    plot.AxisBottom().SetMinValue(5);
    // A new bin would change an automatic range; the manual minimum of 5 has to stay.
    weights.SetData(9, 1);
    EXPECT_FLOAT_EQ(plot.AxisBottom().MinValue(), 5);
}

// Bin -1 of width 10 is drawn from -20 to -10, and from -10 to 0 with Verdane set.
TEST(THistPlot, ABinBelowZeroLiesOneWidthFurtherLeftUnlessVerdane) {
    for (const bool isVerdane : {false, true}) {
        SCOPED_TRACE(isVerdane);
        THistPlot plot;
        plot.SetBoundRect(false);
        plot.SetFrameBars(false);
        plot.SetColor1(RGB(9, 9, 9));
        plot.SetVerdane(isVerdane);
        THist hist;
        fillBins(hist, 10, -1, {4});
        plot.SetHist1(&hist);
        // A fixed range of -30 to 10 holds both places of the bar, so the two runs use the same
        // scale.
        plot.SetAutoXRange(false);
        plot.AxisBottom().SetMinValue(-30);
        plot.AxisBottom().SetMaxValue(10);
        RecordingCanvas canvas;
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({0, 0, 400, 300});
        plot.Paint();
        std::vector<TRect> bars;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::FillRect && call.brush.Color == RGB(9, 9, 9))
                bars.push_back(call.rect);
        ASSERT_EQ(bars.size(), 1u);
        TPlotAxis& bottom = plot.AxisBottom();
        EXPECT_EQ(bars[0].Left, bottom.Position(isVerdane ? -10 : -20));
        EXPECT_EQ(bars[0].Right, bottom.Position(isVerdane ? 0 : -10));
        plot.SetCanvas(nullptr);
    }
}

TEST(THistPlot, AnEmptyBinBetweenFilledOnesTakesTheOutlineDownToTheAxis) {
    THistPlot plot;
    plot.SetBoundRect(false);
    plot.SetFrameBars(false);
    THist hist;
    // Bins 3 and 5 are filled and bin 4 is empty. Bin 3 ends at x = 80, where the outline has to
    // fall from 10 to 0 instead of running straight on to bin 5.
    fillBins(hist, 20, 3, {10, 0, 8});
    plot.SetHist1(&hist);
    RecordingCanvas canvas;
    plot.SetCanvas(&canvas);
    plot.SetPaintRect({0, 0, 400, 300});
    plot.Paint();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    // Positions are asked for after Paint, because painting lays out the axes within the
    // rectangle.
    const TPoint from{bottom.Position(80), left.Position(10)};
    const TPoint down{bottom.Position(80), left.Position(0)};
    bool isDropped = false;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.points[0] == from &&
            call.points[1] == down)
            isDropped = true;
    EXPECT_TRUE(isDropped);
    plot.SetCanvas(nullptr);
}

TEST(THistPlot, TheSecondDistributionLiesOverTheFirst) {
    THistPlot plot;
    plot.SetBoundRect(false);
    plot.SetFrameBars(false);
    plot.SetColor1(RGB(255, 0, 0));
    plot.SetColor2(RGB(0, 0, 255));
    THist before;
    THist after;
    fillBins(before, 10, 0, {50, 50, 50, 50});
    fillBins(after, 10, 2, {50, 50, 50, 50});
    plot.SetHist1(&before);
    plot.SetHist2(&after);
    // Painted to real pixels, since what covers what cannot be read from a single recorded fill.
    const QImage image = plottest::paint(400, 300, [&](Canvas& canvas) {
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({0, 0, 400, 300});
        plot.Paint();
        plot.SetCanvas(nullptr);
    });
    // x 0..60 over 400 pixels: bin 0 near 33, bin 2 (both) near 167, bin 5 (second) near 367.
    EXPECT_EQ(pixel(image, 33, 250), RGB(255, 0, 0));
    // Bins 2 and 3 belong to both distributions with equal heights, so only the order of drawing
    // decides the colour here.
    EXPECT_EQ(pixel(image, 167, 250), RGB(0, 0, 255));
    EXPECT_EQ(pixel(image, 367, 250), RGB(0, 0, 255));
}

TEST(THistPlot, TheMeanArrowOfA300By200PlotIsTenPixelsHighWithItsTipFourteenBelowTheTop) {
    THistPlot plot;
    plot.SetBoundRect(false);
    plot.SetFrameBars(false);
    plot.SetColor1(RGB(200, 200, 200));
    plot.SetMeanArrow1(true);
    THist hist;
    // The heights are symmetric, so the mean lies in the middle of the plot, well away from its
    // edges.
    fillBins(hist, 10, 0, {20, 40, 20});
    plot.SetHist1(&hist);
    const QImage image = plottest::paint(320, 220, [&](Canvas& canvas) {
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({10, 10, 310, 210});
        plot.Paint();
        plot.SetCanvas(nullptr);
    });
    // Read after painting, when the axis has its position in the image.
    const int x = plot.AxisBottom().Position(hist.Mean());
    // Counts across the plot but leaves out the edge columns 10 and 310 of the paint rectangle.
    const auto blackIn = [&](int y) {
        int count = 0;
        for (int column = 11; column < 310; ++column)
            if (pixel(image, column, y) == clBlack) ++count;
        return count;
    };
    // The plot starts at y = 10, so a tip 14 below the top is row 24, one pixel wide.
    EXPECT_EQ(pixel(image, x, 24), clBlack);
    EXPECT_EQ(blackIn(24), 1);
    // Going up, each row is one pixel wider on both sides: 3 in row 23 and 21 in row 14. Rows 13
    // and 25 must be free of black, which fixes the height.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(blackIn(24 - i), 2 * i + 1) << i;
    EXPECT_EQ(blackIn(13), 0);
    EXPECT_EQ(blackIn(25), 0);
    EXPECT_EQ(pixel(image, x - 10, 14), clBlack);
    EXPECT_EQ(pixel(image, x + 10, 14), clBlack);
}

TEST(THistPlot, SettersFireOnChangeOnlyWhenTheValueChanges) {
    THistPlot plot;
    int changes = 0;
    plot.OnChange = [&] { ++changes; };
    plot.SetColor1(RGB(255, 0, 0));
    plot.SetColor1(RGB(255, 0, 0));
    plot.SetFrameBars(false);
    plot.SetMeanArrow2(true);
    plot.SetPattern2(BrushStyle::Cross);
    plot.SetGenerousRange(true);
    // Six calls but five changes, as the second SetColor1 repeats the colour.
    EXPECT_EQ(changes, 5);
}

// The plot's link must not take the place of the model's own OnChange handler: both hear of new
// data, and replacing the distribution ends only the plot's part.
TEST(THistPlot, APlotListensBesideTheModelsOwnHandlerUntilTheDistributionIsReplaced) {
    THistPlot plot;
    int plotChanges = 0;
    plot.OnChange = [&] { ++plotChanges; };
    THist first;
    first.SetUnitsPerBin(10);
    int modelChanges = 0;
    first.SetOnChange([&](THist&) { ++modelChanges; });
    plot.SetHist1(&first);
    EXPECT_EQ(plotChanges, 1);
    // The new ranges and the plot itself tell of the change.
    first.SetData(4, 7);
    EXPECT_EQ(modelChanges, 1);
    // More than one, without a fixed number, because the axes' new ranges report changes of their
    // own.
    EXPECT_GT(plotChanges, 1);
    EXPECT_EQ(xRange(plot), (std::pair{40.0f, 50.0f}));

    THist second;
    second.SetUnitsPerBin(10);
    plot.SetHist1(&second);
    plotChanges = 0;
    first.SetData(5, 3);
    // The first distribution is no longer shown, so its new bin reaches the model's handler only.
    EXPECT_EQ(plotChanges, 0);
    EXPECT_EQ(modelChanges, 2);
    // None ends the link and keeps the ranges.
    second.SetData(1, 2);
    plot.SetHist1(nullptr);
    plotChanges = 0;
    second.SetData(2, 2);
    EXPECT_EQ(plotChanges, 0);
    // Bin 1 of width 10 gave 10 to 20. Bin 2 came after the link had ended and would otherwise
    // have stretched the range to 30.
    EXPECT_EQ(xRange(plot), (std::pair{10.0f, 20.0f}));
}

TEST(THistPlot, ADestroyedPlotHearsNothingAndADestroyedDistributionIsDrawnAsNone) {
    THist kept;
    int modelChanges = 0;
    kept.SetOnChange([&](THist&) { ++modelChanges; });
    {
        auto plot = std::make_unique<THistPlot>();
        plot->SetHist1(&kept);
    }
    // The plot is gone by now, so its link must have been removed on destruction; the model's
    // handler still runs once.
    kept.SetData(3, 5);
    EXPECT_EQ(modelChanges, 1);

    THistPlot plot;
    plot.SetColor1(RGB(4, 5, 6));
    {
        THist gone;
        fillBins(gone, 10, 0, {3, 4});
        plot.SetHist1(&gone);
        EXPECT_EQ(barFills(plot, RGB(4, 5, 6)), 2);
    }
    // The plot does not own the distribution. It has to learn of its end and drop the pointer, or
    // the next Paint would read a dead object.
    EXPECT_EQ(plot.Hist1(), nullptr);
    EXPECT_EQ(barFills(plot, RGB(4, 5, 6)), 0);
    plot.CalcRanges();
    EXPECT_EQ(xRange(plot), (std::pair{0.0f, 1.0f}));
}

}  // namespace
}  // namespace verdane
