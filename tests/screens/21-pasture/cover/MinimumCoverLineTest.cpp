/*
 * Checks the minimum cover line from its numbers to its drawing. InterpolateMinCover is tested on
 * a table of neighbouring values, MinimumCoverLine on a plan filled with known monthly covers, and
 * DrawMinimumCoverLine on hand-made segments whose calls a recording canvas keeps. The segments
 * are the link between the last two: each has a start point, a finish point, a colour and a flag
 * that says whether it is drawn. A last test covers the column widths that place the plot beside
 * its captions.
 */
#include "screens/21-pasture/cover/MinimumCoverLine.h"

#include "../../../land/WedgeTestSupport.h"
#include "model/CoverField.h"
#include "platform/canvas/RecordingCanvas.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/CoverPlotColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace verdane::test {
namespace {

// Each set is a value and the middle day it belongs to, and the result lies on the straight line
// between the two sets around the day. Day 115 is halfway from 100 to 130, so 2000 and 2600 give
// 2300; day 145 is halfway from 130 to 160, so 2600 and 2300 give 2450.
TEST(InterpolateMinCover, TableOfNeighbourRules) {
    const TMinCoverSet previous{2000.0f, 100.0};
    const TMinCoverSet current{2600.0f, 130.0};
    const TMinCoverSet next{2300.0f, 160.0};
    const TMinCoverSet zero{0.0f, 160.0};
    struct Row {
        const char* name;
        double day;
        std::optional<TMinCoverSet> previous, current, next;
        std::optional<float> expected;
    };
    // A zero value and an absent set are different cases. Zero borrows the other set's value,
    // which makes the line flat: 2600 and 0 give 2600 at day 145. An absent set on the side that
    // is needed gives no result, while one on the other side does not matter.
    const Row rows[] = {
        {"before the middle day uses the previous set", 115.0, previous, current, next, 2300.0f},
        {"at the middle day the current value", 130.0, previous, current, next, 2600.0f},
        {"after the middle day uses the next set", 145.0, previous, current, next, 2450.0f},
        {"a zero neighbour takes the current value", 145.0, previous, current, zero, 2600.0f},
        {"a zero current value takes the neighbour's", 115.0, previous, TMinCoverSet{0.0f, 130.0},
         next, 2000.0f},
        {"no previous set before the middle day", 115.0, std::nullopt, current, next, std::nullopt},
        {"no next set after the middle day", 145.0, previous, current, std::nullopt, std::nullopt},
        {"no previous set needed after the middle day", 145.0, std::nullopt, current, next,
         2450.0f},
        {"no current set", 115.0, previous, std::nullopt, next, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<float> value =
            InterpolateMinCover(row.day, row.previous, row.current, row.next);
        // Stops the test on a mismatch, because the comparison below dereferences both optionals
        // after testing just one of them.
        ASSERT_EQ(value.has_value(), row.expected.has_value());
        if (value) {
            EXPECT_FLOAT_EQ(*value, *row.expected);
        }
    }
}

// A plan whose model periods are its run's months, each with a minimum cover per grazing hectare
// given by the test: 1500 in the first month, then 2000, 2400, 2200, ...
class MinimumCoverLineTest : public ::testing::Test {
protected:
    MinimumCoverLineTest() {
        // The callback fills the list from the run's months each time the periods are rebuilt. It
        // captures the fixture, so it relies on the farm member and on minCoverOf while it runs.
        plan().ModelPeriods().SetOnFill([this](TPeriodList& sender) {
            auto& list = static_cast<TModelPeriodList&>(sender);
            const TMonthRange& run = *farm.land.farm.FarmCal()->Run();
            for (int m = 0; m < run.Months().Count(); ++m) {
                const TMonth& month = *run.Months().GetMonth(m);
                const auto days = static_cast<float>(month.Days());
                TModelPeriod& period = list.Add();
                period.SetStartDate(month.StartDateInt());
                period.SetEndDate(month.EndDateInt());
                const float area = 100.0f;
                const float value = minCoverOf(m);
                period.Data().Feed().GrazeArea().SetAllTotals(area * days);
                TCoverField& minCover = period.Data().Pasture().MinCover();
                // Area and cover are both summed over the days, so the day count cancels in a
                // daily mean per hectare: for a 30-day June, 1500 * 100 * 30 over 100 * 30 is
                // 1500. Start and finish are values of a single day and leave the days out.
                minCover.SetTotal(value * area * days);
                minCover.Start().SetTotal(value * area);
                minCover.Finish().SetTotal(value * area);
            }
            // Comes after the loop, when the dates and totals of the periods are in place.
            sender.RefreshSets();
        });
        // Touch follows SetOnFill, so that the periods are filled by this callback.
        plan().ModelPeriods().Touch();
    }
    static float minCoverOf(int month) {
        // One value for each of twelve months; the index is not checked, so the run must not be
        // longer than that.
        static const float values[] = {1500, 2000, 2400, 2200, 2600, 2600,
                                       2500, 2400, 2300, 2200, 2100, 2000};
        return values[month];
    }
    TPlan& plan() { return farm.plan(); }
    TModelPeriodList& list() { return plan().ModelPeriods().AllUnits(); }
    // Builds the line with x as days since the farm's start, which lets the tests read positions
    // as day counts.
    std::vector<TMinCoverSegment> line(TSmoothInterval smooth) {
        TModelPeriodList& periods = list();
        return MinimumCoverLine(
            periods, periods.Display(), smooth, *farm.land.farm.FarmCal()->Run(),
            [this](std::int32_t day) { return static_cast<float>(day - farm.start()); });
    }

    WedgeViewGuard view;
    WedgeFarm farm;
};

TEST_F(MinimumCoverLineTest, DailyValuesAsTheyAreButNeverBelowTheFloor) {
    const std::vector<TMinCoverSegment> segments = line(TSmoothInterval::siDaily);
    ASSERT_EQ(segments.size(), 12u);
    const float first =
        list().Display().GetPeriod(0)->Data().Pasture().MinCover().Start().PerGrazeHa();
    // Guards the test's own premise: without a first month under the floor, the raised start below
    // would prove nothing.
    ASSERT_LT(first, MinCoverFloor);
    EXPECT_TRUE(segments[0].Drawn);
    EXPECT_FLOAT_EQ(segments[0].Start, MinCoverFloor);
    const float second =
        list().Display().GetPeriod(1)->Data().Pasture().MinCover().Finish().PerGrazeHa();
    EXPECT_FLOAT_EQ(segments[1].Finish, std::max(second, MinCoverFloor));
    // The first month is June with its 30 days, so the second segment starts at day 30.
    EXPECT_FLOAT_EQ(segments[1].X0, 30.0f);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const bool feasible = list().Display().GetPeriod(i)->Feasible();
        EXPECT_EQ(segments[static_cast<std::size_t>(i)].Color,
                  feasible ? MinCoverFeasibleColor : MinCoverInfeasibleColor);
    }
}

TEST_F(MinimumCoverLineTest, MonthlySmoothingBreaksAtTheRunsEndsAndHideDrawsNothing) {
    const std::vector<TMinCoverSegment> segments = line(TSmoothInterval::siMonthly);
    ASSERT_EQ(segments.size(), 12u);
    // The first month starts before its middle day and has no month before it in the run, and the
    // last one ends after its middle day with no month after it. Each lacks a neighbour to
    // interpolate from, so it stays in the list undrawn.
    EXPECT_FALSE(segments[0].Drawn);
    EXPECT_FALSE(segments[11].Drawn);
    ASSERT_TRUE(segments[2].Drawn);
    // August starts before its middle day: between July's and August's means.
    TModelPeriodSet* july = list().GetMonthByCode(201907, 0);
    TModelPeriodSet* august = list().GetMonthByCode(201908, 0);
    const double day = list().Display().GetPeriod(2)->StartDateInt();
    const float v1 = july->Data().Pasture().MinCover().DailyPerGrazeHa();
    const float v2 = august->Data().Pasture().MinCover().DailyPerGrazeHa();
    const double m1 = july->MidDate();
    const double m2 = august->MidDate();
    // Weights each mean by the day's distance from the other month's middle, so the nearer month
    // counts more. With 2000 for July and 2400 for August, 1 August lies about halfway and gives
    // roughly 2200.
    const double expected = (v2 * (day - m1) + v1 * (m2 - day)) / (m2 - m1);
    EXPECT_NEAR(segments[2].Start, std::max(expected, static_cast<double>(MinCoverFloor)), 0.01);
    // Hiding returns no segments at all, unlike a gap, which keeps its place with Drawn false.
    EXPECT_TRUE(line(TSmoothInterval::siHide).empty());
}

// Three drawn segments and one join make five lines. The first two segments meet at x 10 with
// covers 2000 and 2200, which map to y 200 and 180. The join is split at 190: the upper half of
// the step takes the second segment's colour, the lower half the first's. The undrawn third
// segment gets no join on either side.
TEST(DrawMinimumCoverLine, JoinedPiecesChangeColourHalfWayAndGapsBreakTheLine) {
    const std::vector<TMinCoverSegment> segments = {
        {true, 0.0f, 2000.0f, 10.0f, 2000.0f, MinCoverFeasibleColor},
        {true, 10.0f, 2200.0f, 20.0f, 2200.0f, MinCoverInfeasibleColor},
        {false, 20.0f, 0.0f, 30.0f, 0.0f, MinCoverFeasibleColor},
        {true, 30.0f, 1800.0f, 40.0f, 1800.0f, MinCoverFeasibleColor},
    };
    RecordingCanvas canvas;
    DrawMinimumCoverLine(
        canvas, segments, [](float x) { return static_cast<int>(x * 10); },
        [](float y) { return static_cast<int>(4000 - y) / 10; });
    std::vector<std::pair<TColor, std::vector<TPoint>>> lines;
    // Keeps the line calls alone, so other calls on the canvas do not shift the indexes used
    // below.
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line)
            lines.push_back({call.pen.Color, call.points});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], (std::pair<TColor, std::vector<TPoint>>{MinCoverFeasibleColor,
                                                                {{100, 200}, {100, 190}}}));
    EXPECT_EQ(lines[2], (std::pair<TColor, std::vector<TPoint>>{MinCoverInfeasibleColor,
                                                                {{100, 190}, {100, 180}}}));
    // Cover 1800 maps to (4000 - 1800) / 10 = 220, so the last line starts afresh at its own
    // segment after the gap.
    EXPECT_EQ(lines[4].second.front(), (TPoint{300, 220}));
}

TEST(CoverPlotColumns, CaptionColumnsTakeAQuarterOfTheMonthsWidth) {
    ScratchSettings settings;
    TFarm farm(nullptr);
    TMonthRange& display = *farm.FarmCal()->Display();
    display.SetStart1Code(202006);
    display.SetCount(12);
    TCoverPlotColumns columns = TCoverPlotColumns::Of(display.SubMonths());
    // Widths are in units of one month. Twelve months plus a quarter of twelve is 15, and the 3
    // extra units are split 2 and 1 over the two caption columns, which gives 14 columns.
    EXPECT_FLOAT_EQ(columns.TotWidth, 15.0f);
    EXPECT_FLOAT_EQ(columns.LeftMarginWidth, 3.0f);
    ASSERT_EQ(columns.Count(), 14);
    EXPECT_DOUBLE_EQ(columns.Widths[0], 2.0);
    EXPECT_DOUBLE_EQ(columns.Widths[1], 1.0);
    // 750 pixels over 15 units make 50 a unit, so the captions take 150; the plot starts 40 to the
    // left of where they end, at 120.
    EXPECT_EQ(columns.PlotLeft(10, 750, 40), 10 + 150 - 40);

    farm.FarmCal()->SetExpanded(202008, true);
    // The earlier result does not follow the calendar, so the columns are computed again after
    // August is expanded.
    columns = TCoverPlotColumns::Of(display.SubMonths());
    ASSERT_EQ(columns.Count(), 16);
    // August's three parts replace one column, hence 16 instead of 14. At 0.7 each they take 2.1
    // units in place of 1, which is the extra 1.1; with the caption quarter the total is 16.375.
    // Index 4 is the first part, after two captions, June and July.
    EXPECT_NEAR(columns.TotWidth, (12.0f + 1.1f) * 1.25f, 1e-4);
    EXPECT_NEAR(columns.Widths[4], 0.7, 1e-6);
}

}  // namespace
}  // namespace verdane::test
