/*
 * Checks the feed wedge's cover and growth rate reports against figures read straight from the
 * plan, so that a report and the model behind it must agree. The tests on the small fixture farm
 * compare plot pieces and table cells with the paddock days, the wedge's paddock list and the
 * all-units periods. The tests on System 2 compare the growth peak with the model's days, or paint
 * a view on a recording canvas and search the recorded calls. A view gets its plan through
 * SetSelObject, so that call comes before anything is read from it.
 */
#include "../WedgeFixture.h"
#include "../growth/GrowthScreenTestSupport.h"
#include "Common/Calendar.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "model/SimpleField1.h"
#include "pasture/FarmDayList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/reports/FrameWedgeCoverReport.h"
#include "screens/21-pasture/reports/FrameWedgeGrowthRateReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace verdane::test {
namespace {

// Zero becomes an empty text, which is how the table shows a period without cover; 2300 becomes
// "2,300".
std::string wedgeWhole(float value) {
    return value == 0.0f ? "" : FormatFloat("#,##0", value);
}

// The axis is the highest rate times 1.1, with 88 as its floor: 120 gives 132, 50 would give 55
// and is raised to 88, and 80 lands exactly on the floor.
TEST(WedgeGrowthRateAxis, ATenthAboveTheHighestRateAndAtLeast88) {
    const struct {
        float highest;
        float axis;
    } cases[] = {{50.0f, 88.0f}, {120.0f, 132.0f}, {0.0f, 88.0f}, {80.0f, 88.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        EXPECT_FLOAT_EQ(TFrameWedgeGrowthRateReport::AxisMax(c.highest), c.axis);
    }
}

class WedgeReports : public ::testing::Test, public WedgeFixture {};

TEST_F(WedgeReports, APaddockInCropLeavesAGapInItsLine) {
    TFrameWedgeCoverReport view;
    view.SetSelObject(&home());
    ASSERT_EQ(view.Plan(), &plan());
    const auto whole = view.PaddockLine(*northPaddocks[0]);
    ASSERT_EQ(whole.size(), 1u);
    // A paddock in pasture throughout gives one unbroken piece with a point for each of its days.
    EXPECT_EQ(static_cast<int>(whole[0].size()), northPaddocks[0]->Days().Count());
    TPaddock& cropped = *southPaddocks[5];
    const auto pieces = view.PaddockLine(cropped);
    ASSERT_FALSE(pieces.empty());
    TPaddockDayList& days = cropped.Days();
    TCalendar& cal = *plan().Cal();
    // A point's x counts from the first displayed day, while GetDay counts from the first day of
    // the run. Adding this offset turns the one into the other.
    const int offset = cal.Display()->StartDateInt() - cal.Run()->StartDateInt();
    int points = 0;
    for (const auto& piece : pieces)
        for (const auto& [x, cover] : piece) {
            const TPaddockDay& day = *days.GetDay(static_cast<int>(x) + offset);
            EXPECT_TRUE(day.Pasture()) << x;
            EXPECT_FLOAT_EQ(cover, day.PostGrowth);
            ++points;
        }
    // The loop above checks just the points that were drawn. This count shows that some days were
    // left out.
    EXPECT_LT(points, days.Count());
    // The crop begins on the run's tenth day: the first piece ends the day before.
    EXPECT_EQ(pieces[0].back().first, static_cast<float>(8 - offset));
}

TEST_F(WedgeReports, TheCoverTableIsTheWedgeListsMeanMinimumAndMaximumPerPeriod) {
    for (bool isTenDaily : {false, true}) {
        SCOPED_TRACE(isTenDaily);
        TFrameWedgeCoverReport view;
        // Set before the object, so the test doesn't depend on the view rebuilding its rows when
        // the flag changes later.
        view.TenDaily = isTenDaily;
        view.SetSelObject(&home());
        const int months = plan().Cal()->Display()->Months().Count();
        RAdudIvaruvBand& data =
            view.FairReport().GetGroups(TFrameWedgeCoverReport::TableGroup).Data();
        // Twelve months give 12 monthly rows or 36 ten-daily ones.
        ASSERT_EQ(data.RowCount(), isTenDaily ? months * 3 : months);
        TFWPaddockList& paddocks = wedge().Paddocks();
        for (int row = 0; row < data.RowCount(); ++row) {
            SCOPED_TRACE(row);
            std::int32_t day1 = 0;
            std::int32_t day2 = 0;
            // RowDays returns the row's first and last day through its two reference arguments.
            // The wedge list is then asked for the same span, so both sides cover the same days.
            view.RowDays(row, day1, day2);
            ASSERT_LE(day1, day2);
            EXPECT_EQ(growthCellText(data, 1, row), wedgeWhole(paddocks.GetPostCover(day1, day2)));
            EXPECT_EQ(growthCellText(data, 2, row), wedgeWhole(paddocks.GetCoverMin(day1, day2)));
            EXPECT_EQ(growthCellText(data, 3, row), wedgeWhole(paddocks.GetCoverMax(day1, day2)));
        }
        if (isTenDaily) {
            std::int32_t day1 = 0;
            std::int32_t day2 = 0;
            view.RowDays(1, day1, day2);
            // Both ends belong to the period, so a difference of 9 means ten days.
            EXPECT_EQ(day2 - day1, 9);
            // The month's cell stands beside its three ten-day rows.
            EXPECT_EQ(askGrowthCell(data, 0, 0)->RowSpan, 3);
        }
    }
}

TEST_F(WedgeReports, TheGrowthTableIsTheAllUnitsPeriodsGrowthByMonth) {
    TFrameWedgeGrowthRateReport view;
    view.SetSelObject(&home());
    TModelPeriodList& model = plan().ModelPeriods().AllUnits();
    const TMonthList& months = plan().Cal()->Display()->Months();
    RAdudIvaruvBand& data =
        view.FairReport().GetGroups(TFrameWedgeGrowthRateReport::TableGroup).Data();
    ASSERT_EQ(data.RowCount(), months.Count());
    for (int row = 0; row < months.Count(); ++row) {
        const TMonth& month = *months.GetMonth(row);
        SCOPED_TRACE(month.Code());
        const TGrowthData& growth =
            model.GetMonthByCode(month.Code(), 0)->Data().Pasture().Growth();
        EXPECT_EQ(growthCellText(data, 0, row), month.ShortCaption());
        // The margin leaves room for a cell rounded to one decimal, which can be off by 0.05. The
        // two columns rest on different areas, farm hectares here and grazed hectares in the next,
        // so their figures are not directly comparable.
        EXPECT_NEAR(askGrowthCell(data, 1, row)->AsFloat(), growth.Pot2().DailyPerFarmHa(), 0.051);
        EXPECT_NEAR(askGrowthCell(data, 2, row)->AsFloat(), growth.Net2().DailyPerGrazeHa(), 0.051);
    }
}

using WedgeGrowthOnSystem2 = GrowthSystem2;

TEST_F(WedgeGrowthOnSystem2, TheHighestRateIsTheDisplayRangesHighestModelDay) {
    TFrameWedgeGrowthRateReport view;
    view.SetSelObject(&m_farm);
    TFarmDayList& days = plan().Model().Days();
    ASSERT_GT(days.Count(), 0);
    float highest = 0.0f;
    for (int i = 0; i < days.Count(); ++i)
        highest = std::max(highest, days.GetDay(i).GrowthRate2());
    // Two zeros would also compare equal, so the peak must be a real rate first.
    EXPECT_GT(highest, 0.0f);
    EXPECT_FLOAT_EQ(view.HighestGrowthRate(), highest);
}

// Every paddock's cover line stays under the top of the axis, which rises above its 3500 for
// System 2's highest covers.
TEST_F(WedgeGrowthOnSystem2, TheCoverPlotsAxisHoldsEveryPaddocksCover) {
    TFrameWedgeCoverReport view;
    view.SetSelObject(&m_farm);
    RecordingCanvas canvas;
    view.DrawChart(canvas, {0, 0, 900, 500}, false);
    const TRect& area = view.Plot().PlotRect();
    int lines = 0;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // The pen width picks out the cover lines; thinner strokes such as grid lines are skipped.
        if (call.kind != RecordingCanvas::Kind::Line || call.pen.Width < 2) continue;
        ++lines;
        // Canvas y grows downwards, so a cover above the axis maximum would have a y smaller than
        // the area's top.
        for (const TPoint& point : call.points) EXPECT_GE(point.Y, area.Top);
    }
    // Without this the loop could pass by finding no lines to check.
    EXPECT_GT(lines, 1000);
    EXPECT_GT(view.Plot().AxisLeft().MaxValue(), 3500.0f);
    // The maximum is a whole step of 500: 4000 leaves no remainder, 3750 would leave 250.
    EXPECT_EQ(std::fmod(view.Plot().AxisLeft().MaxValue(), 500.0f), 0.0f);
}

// The growth line is drawn in its legend key's colour.
TEST_F(WedgeGrowthOnSystem2, TheGrowthLineIsInItsLegendsColour) {
    TFrameWedgeGrowthRateReport view;
    view.SetSelObject(&m_farm);
    RAdudIvaruv& grid = view.FairReport();
    grid.SetSelGroup(0);
    grid.SetPanelSize(1200, 800);
    RecordingCanvas layout;
    grid.Paint(layout);  // the first paint lays the grid out
    RecordingCanvas canvas;
    grid.Paint(canvas);
    std::set<TColor> keys;
    std::set<TColor> lines;
    std::optional<TRect> area;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::Mark && call.mark == CanvasMark::LegendKey)
            keys.insert(call.markColor);
        // The plot area has to be recorded before the series, because the test below rejects
        // points until the area is known.
        if (call.kind == RecordingCanvas::Kind::Mark && call.mark == CanvasMark::PlotArea)
            area = call.rect;
        // The series: wide lines inside the plot area (the grid's shadows are wide too).
        const auto inside = [&](const TPoint& p) {
            // The comparisons are strict, so a line that lies on the frame itself doesn't count as
            // part of the series.
            return area && p.X > area->Left && p.X < area->Right && p.Y > area->Top &&
                   p.Y < area->Bottom;
        };
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Width >= 2 &&
            inside(call.points[0]) && inside(call.points[1]))
            lines.insert(call.pen.Color);
    }
    // Sets fold the many segments of one line into a single colour. Two empty sets would be equal
    // as well, which the size check after this rules out.
    EXPECT_EQ(lines, keys);
    EXPECT_EQ(keys.size(), 1u);
}

}  // namespace
}  // namespace verdane::test
