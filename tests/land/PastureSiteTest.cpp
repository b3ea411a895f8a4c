/*
 * Checks one pasture site at a time: its values by month and third, how it draws them, and how it
 * is copied, totalled and scaled. The drawing tests paint a plot frame onto a recording canvas and
 * then compare the recorded lines and polygons with positions worked out from the same axes. Draw1
 * and DrawSpread1 lay out a plain year of equal months, while Draw2 and DrawSpread2 follow the
 * calendar's display range and so need a whole farm. Absent data matters throughout, because a
 * month without a value breaks a line and leaves the total empty.
 */
#include "land/PastureSite.h"

#include "Common/VerdanePalette.h"
#include "LandTestSupport.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "land/PastureSiteList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Error.h"
#include "plot/PlotFrame.h"
#include "plot/SmoothInterval.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;
using Segment = std::pair<TPoint, TPoint>;

// A plot area of 365 x 200 pixels: one pixel a day, one a unit of growth, 200 at the bottom.
struct SitePlot {
    // Declared before the frame, which keeps a pointer to it.
    RecordingCanvas canvas;
    TPlotFrame frame;
    // Takes the width of the bottom axis: 365 for the plain year, 366 for a display range holding
    // 29 February, and 12 where the axis counts months.
    explicit SitePlot(float days = 365) {
        frame.SetBoundRect(false);
        frame.SetCanvas(&canvas);
        frame.SetPaintRect({0, 0, 365, 200});
        frame.AxisBottom().SetMaxValue(days);
        frame.AxisLeft().SetMaxValue(200);
        frame.Paint();
        // Painting the frame draws on the same canvas. Clearing it here leaves only what the site
        // draws for the tests to count.
        canvas.clear();
    }
    // Gives the recorded lines in drawing order, each from its first point to its second, and
    // leaves out every other kind of call.
    std::vector<Segment> lines() const {
        std::vector<Segment> result;
        for (const auto& call : canvas.calls())
            if (call.kind == Kind::Line) result.push_back({call.points[0], call.points[1]});
        return result;
    }
};

class PastureSiteTest : public ::testing::Test {
protected:
};

TEST_F(PastureSiteTest, MonthValuesAndTheirExistence) {
    TPastureSite site(nullptr);
    EXPECT_FALSE(site.HasData(7, 0));
    // Third 0 sets the whole month, so each of its thirds then has the value.
    site.SetByMonth(7, 0, 30);
    EXPECT_TRUE(site.HasData(7, 0));
    EXPECT_TRUE(site.HasData(7, 2));
    EXPECT_FLOAT_EQ(site.GetByMonth(7, 3), 30);
    site.SetByMonth(8, 1, 12);
    EXPECT_TRUE(site.HasData(8, 1));
    // A month has data as a whole only when all its thirds do; here just the first was set.
    EXPECT_FALSE(site.HasData(8, 0));
    site.SetColor(RGB(200, 0, 0));
    EXPECT_EQ(site.DrawColor(), RGB(200, 0, 0));
    site.SetStatus(2);
    // Status 2 changes only the colour drawn with, which becomes a lighter form of the site's own.
    EXPECT_EQ(site.DrawColor(), LightenColor(RGB(200, 0, 0), 70));
}

TEST_F(PastureSiteTest, Draw1StartsInJulyAndBreaksAtAMonthWithoutData) {
    TPastureSite site(nullptr);
    // July, August, October, November at 10, 20, 40, 50; September has no data.
    site.SetByMonth(7, 0, 10);
    site.SetByMonth(8, 0, 20);
    site.SetByMonth(10, 0, 40);
    site.SetByMonth(11, 0, 50);
    SitePlot plot;
    site.Draw1(plot.frame);
    // Draw1 places each month at its middle, with every month 30.4 days long. July is month 0, at
    // 15.2 days; September would be month 2, at 76 days, and has no point here.
    const int x1 = plot.frame.AxisBottom().Position(0.5f * 30.4f);
    const int x2 = plot.frame.AxisBottom().Position(1.5f * 30.4f);
    const int x4 = plot.frame.AxisBottom().Position(3.5f * 30.4f);
    const int x5 = plot.frame.AxisBottom().Position(4.5f * 30.4f);
    // A value v lies at 200 - v, so 10 gives 190. August is not joined to October across the gap,
    // which leaves two separate segments.
    EXPECT_EQ(plot.lines(), (std::vector<Segment>{{{x1, 190}, {x2, 180}}, {{x4, 160}, {x5, 150}}}));
}

TEST_F(PastureSiteTest, AUKContextStartsInJanuary) {
    InitialiseFarmData();
    // Draw1 takes its starting month from the global farm's context, which is why this test sets
    // one up and takes it down again at the end.
    FarmData()->Context().SetRegion(11);
    TPastureSite site(nullptr);
    site.SetByMonth(1, 0, 70);
    site.SetByMonth(2, 0, 60);
    site.SetByMonth(7, 0, 10);
    SitePlot plot;
    site.Draw1(plot.frame);
    const auto lines = plot.lines();
    // January and February make the one line. July has no neighbour with data, and a lone month
    // draws no line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, (TPoint{plot.frame.AxisBottom().Position(15.2f), 130}));
    EXPECT_EQ(lines[0].second.Y, 140);
    FinaliseFarmData();
}

TEST_F(PastureSiteTest, DrawSpread1StepsInTheSpreadColours) {
    TPastureSite site(nullptr);
    for (int month : {7, 8, 9, 10}) {
        site.SetByMonth(month, 0, 30);
        // The band moves up by one each month: 27 to 47 in July, 28 to 48 in August.
        site.SetRangeByMonth(month, 0, 20.0f + month, 40.0f + month);
    }
    SitePlot plot;
    site.DrawSpread1(plot.frame);
    // No colour was given to the site, so this is the one it has by itself; the steps are filled
    // with it darkened by 30.
    EXPECT_EQ(site.Color(), RGB(84, 176, 79));
    std::vector<RecordingCanvas::Call> steps;
    for (const auto& call : plot.canvas.calls())
        if (call.kind == Kind::Polygon) steps.push_back(call);
    ASSERT_EQ(steps.size(), 3u);  // August, September and October, each from the month before
    for (const auto& step : steps)
        EXPECT_EQ(step.brush, (Brush{DarkenColor(RGB(84, 176, 79), 30), BrushStyle::Solid}));
    const auto& first = steps[0].points;
    // The corners run from the low to the high of the month before, then from the high to the low
    // of the month itself, so the outline does not cross itself.
    EXPECT_EQ(first[0], (TPoint{plot.frame.AxisBottom().Position(0.5f * 30.4f), 200 - 27}));
    EXPECT_EQ(first[1], (TPoint{plot.frame.AxisBottom().Position(0.5f * 30.4f), 200 - 47}));
    EXPECT_EQ(first[2], (TPoint{plot.frame.AxisBottom().Position(1.5f * 30.4f), 200 - 48}));
    EXPECT_EQ(first[3], (TPoint{plot.frame.AxisBottom().Position(1.5f * 30.4f), 200 - 28}));
}

TEST_F(PastureSiteTest, TheChildTableHoldsTheElevenMembersInOrder) {
    const char* names[] = {"Caption",  "Name",   "Data",     "Marked",   "Color", "Status",
                           "TimeStep", "Exists", "RangeMin", "RangeMax", "Note"};
    TPastureSite site(nullptr);
    ASSERT_EQ(site.ChildCount(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(site.GetChildName(i), names[i]);
        // Here the ID equals the position, so a member put in the middle would shift the IDs
        // behind it.
        EXPECT_EQ(site.GetChildID(i), i);
        EXPECT_NE(site.GetChild(i), nullptr);
    }
    EXPECT_FALSE(site.Marked());
    EXPECT_EQ(site.Status(), 0);
    EXPECT_EQ(site.TimeStep(), 0);
}

// Every stored member, the series included, comes through a copy by the tagged form.
TEST_F(PastureSiteTest, AssignCopiesEveryMember) {
    TPastureSite site(nullptr);
    site.SetCaption("Waikato Ohaupo");
    site.SetName("Ohaupo");
    site.SetNote("(+170 kg N)");
    site.SetColor(RGB(1, 2, 3));
    site.SetStatus(2);
    site.SetTimeStep(2);
    site.SetMarked(true);
    // Only the second third is set, so the copy must carry over which thirds exist and not just
    // their values.
    site.SetByMonth(3, 2, 41.0f);
    site.SetRangeByMonth(3, 2, 30.0f, 52.0f);
    TPastureSite copy(nullptr);
    copy.Assign(site);
    EXPECT_EQ(copy.Caption(), "Waikato Ohaupo");
    EXPECT_EQ(copy.Name(), "Ohaupo");
    EXPECT_EQ(copy.Note(), "(+170 kg N)");
    EXPECT_EQ(copy.Color(), RGB(1, 2, 3));
    EXPECT_EQ(copy.Status(), 2);
    EXPECT_EQ(copy.TimeStep(), 2);
    EXPECT_TRUE(copy.Marked());
    EXPECT_TRUE(copy.HasData(3, 2));
    EXPECT_FALSE(copy.HasData(3, 1));
    EXPECT_FLOAT_EQ(copy.GetByMonth(3, 2), 41.0f);
    EXPECT_EQ(copy.GetRange(3, 2), "30.0 - 52.0");
    // Comparing the whole text also covers members that have no check of their own above.
    EXPECT_EQ(copy.ToJSON(), site.ToJSON());
    // The colour is written with red first, two hex digits to a part, so 1, 2, 3 becomes 010203.
    EXPECT_NE(site.ToXML("PastureSite").find("<color>#010203</color>"), std::string::npos);
}

TEST_F(PastureSiteTest, NamesMonthsAndTotals) {
    TPastureSite site(nullptr);
    const struct {
        const char* name;
        // The longer form belongs to the exact names Mean and Range. Any other name comes back
        // unchanged, "mean" in lower case included.
        const char* name1;
    } names[] = {{"Mean", "Mean (all available years)"},
                 {"Range", "Range (all available years)"},
                 {"2019-20", "2019-20"},
                 {"mean", "mean"}};
    for (const auto& row : names) {
        site.SetName(row.name);
        EXPECT_EQ(site.Name1(), row.name1);
    }

    // July to June: 10 to 120 in steps of 10, so January holds 70.
    std::array<float, 12> fromJuly{};
    for (std::size_t i = 0; i < 12; ++i) fromJuly[i] = 10.0f * static_cast<float>(i + 1);
    // InitByMonth1 takes its values from July on, so index 6 lands in January. InitByMonth, used
    // further down, takes them from January on.
    site.InitByMonth1(fromJuly, "hill");
    EXPECT_FLOAT_EQ(site.GetByMonth(7, 0), 10.0f);
    EXPECT_FLOAT_EQ(site.GetByMonth(12, 0), 60.0f);
    EXPECT_FLOAT_EQ(site.GetByMonth(1, 0), 70.0f);
    EXPECT_FLOAT_EQ(site.GetByMonth(6, 0), 120.0f);
    EXPECT_EQ(site.Note(), "hill");

    TPastureSite flat(nullptr);
    std::array<float, 12> ten{};
    ten.fill(10.0f);
    flat.InitByMonth(ten, "");
    // 10 a day over 365 days is 3650, and a thousandth of that is 3.65 t.
    EXPECT_NEAR(flat.TotDM(), 3.65, 1e-9);
    EXPECT_EQ(flat.TotDMAsString(), "3.65 t/ha/yr ");
    flat.AddByCode(2020, 2, 1, 40.0f);  // the year plays no part
    EXPECT_FLOAT_EQ(flat.GetByMonth(2, 1), 40.0f);
    // AddByCode replaces the value and does not add to it. The first third of February has 10
    // days, each going from 10 to 40, which makes 300 more, or 0.3 t.
    EXPECT_NEAR(flat.TotDM(), 3.65 + 0.3, 1e-6);

    TPastureSite partial(nullptr);
    for (int m = 1; m <= 12; ++m)
        if (m != 9) partial.SetByMonth(m, 0, 30.0f);
    // One month without data is enough to leave no total at all, rather than a sum of the other
    // eleven.
    EXPECT_EQ(partial.TotDM(), 0.0);
    EXPECT_EQ(partial.TotDMAsString(), "");
}

TEST_F(PastureSiteTest, YAxisRangeIsTheHighestMonthTruncatedToTensAndTenMore) {
    const struct {
        const char* name;
        float highest;
        int range;
    } rows[] = {{"47", 47.0f, 50}, {"50", 50.0f, 60}, {"9.9", 9.9f, 10}, {"117", 117.0f, 120}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TPastureSite site(nullptr);
        // A lower value in an earlier month, so that the highest has to be searched for. 47
        // truncates to 40 and gives 50; an exact 50 still gets its ten more and gives 60.
        site.SetByMonth(1, 0, 5.0f);
        site.SetByMonth(10, 0, row.highest);
        EXPECT_EQ(site.YAxisRange(), row.range);
    }
    // A range site goes by its band's top.
    TPastureSite band(nullptr);
    band.SetByMonth(4, 0, 30.0f);
    band.SetRangeByMonth(4, 0, 20.0f, 71.0f);
    // Until the status is 2 the band is ignored and the 30 decides. Afterwards its top of 71 does,
    // truncated to 70 and raised to 80.
    EXPECT_EQ(band.YAxisRange(), 40);
    band.SetStatus(2);
    EXPECT_EQ(band.YAxisRange(), 80);
}

TEST_F(PastureSiteTest, NextColorIsTheFirstComparisonColourNoSiteUses) {
    TPastureSiteList list(nullptr);
    EXPECT_EQ(list.NextColor(), ComparisonColor(0));
    // Added out of order, so that the site at index 1 holds colour 2.
    for (int i : {0, 2, 1})
        static_cast<TPastureSite*>(list.AddItem())->SetColor(ComparisonColor(i));
    EXPECT_EQ(list.NextColor(), ComparisonColor(3));
    list.GetSite(1)->SetColor(clBlack);  // frees colour 2
    // The lowest free colour is taken, so the gap at 2 is filled before colour 3.
    EXPECT_EQ(list.NextColor(), ComparisonColor(2));
    list.Clear();
    for (int i = 0; i < 14; ++i)
        static_cast<TPastureSite*>(list.AddItem())->SetColor(ComparisonColor(i));
    // With all fourteen colours in use the answer is black and not a repeated colour.
    EXPECT_EQ(list.NextColor(), clBlack);
    EXPECT_THROW(list.GetSite(14), Error);
}

// Display months June 2019 to May 2020, every month at 10 times its number.
class PastureSiteDisplayTest : public PastureSiteTest {
protected:
    PastureSiteDisplayTest() {
        TMonthRange& display = *farm.farm.FarmCal()->Display();
        // Twelve months from June 2019 take in 29 February 2020, which is why the plots measured
        // in days below are 366 wide.
        display.SetStart1Code(201906);
        display.SetCount(12);
        for (int month = 1; month <= 12; ++month) {
            site.SetByMonth(month, 0, 10.0f * month);
            // A band of 5 either way around each month's value.
            site.SetRangeByMonth(month, 0, 10.0f * month - 5, 10.0f * month + 5);
        }
    }
    TCalendar& cal() { return *farm.farm.FarmCal(); }
    test::LandFarm farm;
    TPastureSite site{nullptr};
};

TEST_F(PastureSiteDisplayTest, Draw2ByMonthJoinsTheMonthMiddles) {
    SitePlot plot(366);
    site.Draw2(cal(), plot.frame, TSmoothInterval::siMonthly, true);
    const auto lines = plot.lines();
    ASSERT_EQ(lines.size(), 11u);
    // June has 30 days, so its middle is day 15. July begins at day 30 and is 31 days long, so its
    // middle is 30 + 15.5.
    EXPECT_EQ(lines[0], (Segment{{plot.frame.AxisBottom().Position(15), 200 - 60},
                                 {plot.frame.AxisBottom().Position(45.5f), 200 - 70}}));
}

TEST_F(PastureSiteDisplayTest, Draw2ByThirdsAndByDayBreakWithoutData) {
    TPastureSite partial(nullptr);
    partial.SetByMonth(6, 0, 60);
    partial.SetByMonth(8, 0, 80);
    SitePlot thirds(366);
    partial.Draw2(cal(), thirds.frame, TSmoothInterval::siTenDaily, true);
    const auto lines = thirds.lines();
    // June's three thirds, then August's: July breaks the line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].first.X, thirds.frame.AxisBottom().Position(5));
    EXPECT_EQ(lines[1].second.X, thirds.frame.AxisBottom().Position(25));
    // August begins on day 61, after June's 30 and July's 31, and the middle of its first ten days
    // is 5 further on.
    EXPECT_EQ(lines[2].first.X, thirds.frame.AxisBottom().Position(61 + 5));

    SitePlot daily(366);
    partial.Draw2(cal(), daily.frame, TSmoothInterval::siDaily, true);
    // Each day with data: across to its middle (not for the first day of a run), then to its end.
    EXPECT_EQ(daily.lines().size(), static_cast<std::size_t>(2 * 30 - 1 + 2 * 31 - 1));

    SitePlot hidden(366);
    partial.Draw2(cal(), hidden.frame, TSmoothInterval::siHide, true);
    EXPECT_TRUE(hidden.canvas.calls().empty());
}

TEST_F(PastureSiteDisplayTest, Draw2FollowsTheSubMonthWidths) {
    SitePlot plot(12);  // the display's width: twelve whole months
    // With false as the last argument the positions come from the widths of the display's
    // sub-months and no longer from a count of days.
    site.Draw2(cal(), plot.frame, TSmoothInterval::siMonthly, false);
    const auto lines = plot.lines();
    ASSERT_EQ(lines.size(), 11u);
    TMonthRange& display = *cal().Display();
    const double start = display.StartDate();
    // The middles are the same dates as before, but each is turned into a width first. A month is
    // 1 wide here, so the last middle, in May, falls at 11.5.
    EXPECT_EQ(lines[0].first.X,
              plot.frame.AxisBottom().Position(display.SubMonths().GetWidthByDate(start + 15)));
    EXPECT_EQ(lines[0].second.X,
              plot.frame.AxisBottom().Position(display.SubMonths().GetWidthByDate(start + 45.5)));
    EXPECT_NEAR(lines[10].second.X, plot.frame.AxisBottom().Position(11.5f), 1);
}

TEST_F(PastureSiteDisplayTest, DrawSpread2StepsBetweenSpanMiddles) {
    SitePlot plot(366);
    site.DrawSpread2(cal(), plot.frame, TSmoothInterval::siTenDaily, true);
    int steps = 0;
    for (const auto& call : plot.canvas.calls())
        if (call.kind == Kind::Polygon) ++steps;
    // Twelve months of three thirds give 36 middles, and a step joins each pair of neighbours.
    EXPECT_EQ(steps, 12 * 3 - 1);

    SitePlot daily(366);
    site.DrawSpread2(cal(), daily.frame, TSmoothInterval::siDaily, true);
    // By day no spread is drawn at all, although every month has a band.
    EXPECT_TRUE(daily.canvas.calls().empty());
}

}  // namespace
}  // namespace verdane
