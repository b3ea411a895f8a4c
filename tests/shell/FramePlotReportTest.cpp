/*
 * Checks a plotted report view: the colours and grid lines its plot starts with, and how a refresh
 * carries the stored screen text size into the axis fonts and the grid's row height.
 */
#include "shell/FramePlotReport.h"

#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"
#include "grid/cFairReport.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

using FramePlotReportTest = ShellTest;

TEST_F(FramePlotReportTest, ThePlotIsSetUpForReports) {
    TFramePlotReport view;
    const TPlotFrame& plot = view.Plot();
    EXPECT_EQ(plot.ColorBackground(), static_cast<TColor>(0x00E8E8E8));
    EXPECT_EQ(plot.ColorPlot(), clWhite);
    EXPECT_EQ(plot.ColorGrid(), static_cast<TColor>(0x00808080));
    EXPECT_FLOAT_EQ(plot.AspectRatio(), 1.618f);
    TFramePlotReport& mutableView = view;
    EXPECT_TRUE(mutableView.Plot().AxisLeft().RotateCaptions());
    EXPECT_TRUE(mutableView.Plot().AxisLeft().ShowGrid());
    EXPECT_TRUE(mutableView.Plot().AxisBottom().ShowGrid());
    EXPECT_FALSE(mutableView.Plot().AxisTop().ShowGrid());
    EXPECT_FALSE(mutableView.Plot().AxisRight().ShowGrid());
    EXPECT_EQ(mutableView.Plot().AxisRight().LabelFont().Size, 8);
    EXPECT_EQ(&view.ClassType(), &TFramePlotReport::Class());
    EXPECT_TRUE(TFramePlotReport::Class().InheritsFrom(TFrameReport::Class()));
}

TEST_F(FramePlotReportTest, ThePlotsFontsGrowWithTheTextSizeOnceAndTheRowsFollow) {
    TFramePlotReport view;
    VerdanePersist().SetScreenText(10);
    view.Refresh();
    EXPECT_EQ(view.Plot().AxisLeft().LabelFont().Size, 10);
    EXPECT_EQ(view.Plot().AxisBottom().Caption1Font().Size, 10);
    EXPECT_EQ(view.FairReport().Data().RowHeight(), 18);
    // Refreshing again at the same size must leave the fonts at 10; a change applied on top of the
    // last one would show here as a larger font.
    view.Refresh();
    EXPECT_EQ(view.Plot().AxisLeft().LabelFont().Size, 10);
    // The size must also be followed downwards, so that a font once enlarged does not stay at 10.
    VerdanePersist().SetScreenText(9);
    view.Refresh();
    EXPECT_EQ(view.Plot().AxisTop().Caption2Font().Size, 9);
}

}  // namespace
}  // namespace verdane::test
