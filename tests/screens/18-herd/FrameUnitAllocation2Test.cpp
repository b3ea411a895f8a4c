/*
 * Checks the page that draws each mob as a horizontal band over the months, its thickness
 * following the number of animals and its colour the farm unit. The tests give a mob made-up
 * monthly numbers, let the page build its rows, and call the grid's draw handler with a recording
 * canvas. The recorded fills and lines are then compared with coordinates worked out by hand.
 * Further tests read the rows, the headings and the legend. Units, ownership and periods have to
 * be in place before the view is given its object, or a Refresh must follow.
 */
#include "screens/18-herd/FrameUnitAllocation2.h"

#include "../../herd/MobPeriodTestSupport.h"
#include "Common/DailyCache.h"
#include "Common/UndoDaily.h"
#include "farm/Allocation.h"
#include "farm/FarmletData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/Legend.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Kind = RecordingCanvas::Kind;

// The fixture's mob "Cows" in a plan whose run and display are the twelve months from June
// 2020, its periods made by hand one per month; the band is drawn into a cell 365 pixels wide
// (a pixel a day) and 20 high.
class MobSizesTest : public MobPeriodFixture {
protected:
    // The names are what the page shows later: the enterprise's in its header row, the mob's under
    // the code of the first month, June 2020.
    MobSizesTest() {
        m_enterprise->SetName("Dairy");
        m_mob->Names().SetByCode(202006, "Cows");
    }
    // One period per month with the numbers given, the rest of the year empty.
    void monthsOf(const std::vector<std::int32_t>& numbers) {
        // Every displayed month gets a period, and months beyond the list get 0 animals. So {20,
        // 10} means 20 in June, 10 in July and an empty mob from August on.
        const TMonthList& months = m_farm.FarmCal()->Display()->Months();
        for (int m = 0; m < months.Count(); ++m)
            addPeriod(
                months.GetMonth(m)->StartDateInt(), months.GetMonth(m)->EndDateInt(),
                m < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(m)] : 0);
    }
    // The left edge of a month in days since June 1, which is also its pixel at one pixel a day:
    // x(1) = 30, x(2) = 61, x(3) = 92.
    int x(int month) const {
        const TMonthList& months = m_farm.FarmCal()->Display()->Months();
        return months.GetMonth(month)->StartDateInt() - months.GetMonth(0)->StartDateInt();
    }
    // The band's drawing, as the grid asks it of the mob's row.
    void drawBand(TFrameUnitAllocation2& view, RecordingCanvas& canvas) {
        RAdudIvaruv& grid = view.FairReport();
        // Reset comes first and the fields after it, so that the cell carries the values set here.
        // Row 1 is the mob, because row 0 is the enterprise's header.
        TReportCellDraw cell(&grid);
        cell.Reset();
        cell.Col = 0;
        cell.Row = 1;
        cell.Canvas = &canvas;
        cell.Left = 0;
        cell.Top = 0;
        cell.Right = 365;
        cell.Bottom = 20;
        // Cleared before each drawing, so the record holds the calls of this one alone.
        canvas.clear();
        grid.GetGroups(0).Data().OnDrawCell(grid, cell);
    }
    static std::vector<RecordingCanvas::Call> solidFills(const RecordingCanvas& canvas) {
        std::vector<RecordingCanvas::Call> fills;
        // Solid fills that start at the top edge of the cell are left out. The bands drawn here
        // start at 4 or 7 pixels and so pass the filter.
        for (const auto& call : canvas.calls())
            if (call.kind == Kind::FillRect && call.brush.Style == BrushStyle::Solid &&
                call.rect.Top > 0)
                fills.push_back(call);
        return fills;
    }
    static bool hasLine(const RecordingCanvas& canvas, TPoint from, TPoint to) {
        // The direction counts: a line drawn from the other end is not a match. The kind is tested
        // first, so points are read from line calls alone.
        for (const auto& call : canvas.calls())
            if (call.kind == Kind::Line && call.points[0] == from && call.points[1] == to)
                return true;
        return false;
    }
    TColor unitColor(int unit) { return m_farm.Plan()->Farmlets().GetUnit(unit)->TreeColor(); }
};

TEST_F(MobSizesTest, HalvedNumbersHalveTheBandWithAStep) {
    monthsOf({20, 10});
    TFrameUnitAllocation2 view;
    view.SetSelObject(&m_farm);
    // One header row and one mob row. The check is fatal because both rows are read next.
    ASSERT_EQ(view.Mobs().Count(), 2);
    EXPECT_TRUE(view.Mobs().GetRow(0)->IsHeader);
    EXPECT_EQ(view.Mobs().GetRow(1)->Mob, m_mob);
    EXPECT_EQ(view.Title().PageName(), "Mob Sizes");
    RecordingCanvas canvas;
    drawBand(view, canvas);
    // half = Round(0.3 * 20) = 6: full thickness 6 each side of the middle, then 3.
    const auto fills = solidFills(canvas);
    ASSERT_EQ(fills.size(), 2u);
    // The cell is 20 high, so its middle is at 10. June reaches from 10 - 6 = 4 to 10 + 6 = 16,
    // and July, with half the animals, from 7 to 13.
    EXPECT_EQ(fills[0].rect, (TRect{0, 4, x(1), 16}));
    EXPECT_EQ(fills[1].rect, (TRect{x(1), 7, x(2), 13}));
    EXPECT_EQ(fills[0].brush.Color, unitColor(0));
    // Where the thickness changes, two short lines join the old edges to the new ones, 16 to 13
    // below and 4 to 7 above.
    EXPECT_TRUE(hasLine(canvas, {x(1), 16}, {x(1), 13}));
    EXPECT_TRUE(hasLine(canvas, {x(1), 4}, {x(1), 7}));
    // The band ends at the empty months: a closing line at August.
    EXPECT_TRUE(hasLine(canvas, {x(2), 13}, {x(2), 6}));
}

TEST_F(MobSizesTest, AMobThatLeavesAndReturnsShowsTwoBandsAndAGap) {
    monthsOf({20, 0, 20});
    TFrameUnitAllocation2 view;
    view.SetSelObject(&m_farm);
    RecordingCanvas canvas;
    drawBand(view, canvas);
    const auto fills = solidFills(canvas);
    // July, with 0 animals, gets no fill at all, so the second band starts at x(2) and not at
    // x(1).
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect, (TRect{0, 4, x(1), 16}));
    EXPECT_EQ(fills[1].rect, (TRect{x(2), 4, x(3), 16}));
    // Closed at July, opened again from the middle at August.
    EXPECT_TRUE(hasLine(canvas, {x(1), 16}, {x(1), 3}));
    // A band opens with two lines from the middle outwards, while it closes with a single line
    // from edge to edge.
    EXPECT_TRUE(hasLine(canvas, {x(2), 10}, {x(2), 16}));
    EXPECT_TRUE(hasLine(canvas, {x(2), 10}, {x(2), 4}));
}

TEST_F(MobSizesTest, AChangeOfFarmUnitChangesTheFill) {
    TFarmletList& units = m_farm.Plan()->Farmlets().List();
    units.AddItem();
    TDailyByte& days = m_mob->Allocation().Units();
    // The value is set for the day 30 days after the start, July 1, so the change of unit falls on
    // a month's edge.
    days.SetValueAt(m_farm.FarmCal()->Display()->StartDateInt() + x(1), 1);
    // The number stays at 20, so the band keeps its thickness and only the change of unit can
    // split it into two fills.
    monthsOf({20, 20});
    TFrameUnitAllocation2 view;
    view.SetSelObject(&m_farm);
    ASSERT_EQ(m_mob->Allocation().GetByDate(m_farm.FarmCal()->Display()->StartDateInt() + x(1)), 1);
    // With more than one farm unit the page goes by another name than with a single one.
    EXPECT_EQ(view.Title().PageName(), "Mobs/Farmlets");
    RecordingCanvas canvas;
    drawBand(view, canvas);
    const auto fills = solidFills(canvas);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brush.Color, unitColor(0));
    EXPECT_EQ(fills[1].brush.Color, unitColor(1));
    // If both units had the same colour, the two checks above could not tell them apart.
    EXPECT_NE(unitColor(0), unitColor(1));
    ASSERT_EQ(view.Legend().Count(), 2);
    EXPECT_EQ(view.MaxCol(), view.Months() + 1);
}

TEST_F(MobSizesTest, OneFarmUnitShowsNoLegendUnlessAMobIsGrazedOff) {
    monthsOf({20});
    TFrameUnitAllocation2 view;
    view.SetSelObject(&m_farm);
    EXPECT_FALSE(view.Legend().Any());
    // Without a legend the columns are just the months, so the last index is one less than their
    // number. With a legend two more columns follow, and the last index becomes Months() + 1.
    EXPECT_EQ(view.MaxCol(), view.Months() - 1);
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().ColCount(), view.Months());

    m_mob->SetOwnership(TOwnership::osGrazedOff);
    // The ownership changed after the page was filled, so the legend and the columns follow only
    // with a refresh.
    view.Refresh();
    ASSERT_EQ(view.Legend().Count(), 1);
    EXPECT_EQ(view.Legend().GetItem(0)->Caption, "Off-Farm");
    EXPECT_EQ(view.Legend().GetItem(0)->Color, clWhite);
    EXPECT_EQ(view.Legend().GetItem(0)->Tag, 1);
    EXPECT_EQ(view.MaxCol(), view.Months() + 1);
}

TEST_F(MobSizesTest, HeaderRowsNameTheEnterpriseAndMonthsTheirInitials) {
    monthsOf({20});
    TFrameUnitAllocation2 view;
    view.SetSelObject(&m_farm);
    RAdudIvaruv& grid = view.FairReport();
    // The grid's handlers are called directly, as the grid would when it needs a cell. The cell is
    // reset between the questions, so no answer is left over from the one before.
    TReportCell cell(&grid);
    cell.Reset();
    cell.Col = 0;
    cell.Row = 0;
    grid.GetGroups(0).Data().OnGetCell(grid, cell);
    EXPECT_EQ(cell.Text(), "Dairy");
    // The enterprise's name runs across all months, since its row has no band to draw.
    EXPECT_EQ(cell.ColSpan, view.Months());
    EXPECT_TRUE(cell.Bold);
    cell.Reset();
    cell.Row = 1;
    grid.GetGroups(0).Data().OnGetCell(grid, cell);
    // A mob's row is painted by the page itself, in the draw handler that drawBand calls.
    EXPECT_TRUE(cell.OwnerDraw);
    cell.Reset();
    cell.Row = 0;
    cell.Col = 1;
    grid.GetGroups(0).ColHeader().OnGetCell(grid, cell);
    EXPECT_EQ(cell.Text(), "J");
}

TEST_F(MobSizesTest, AFarmUnitsPageListsOnlyItsMobsWithoutALegend) {
    m_farm.Plan()->Farmlets().List().AddItem();
    monthsOf({20});
    TMob& heifers = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    heifers.Names().SetByCode(202006, "Heifers");
    heifers.SetInitialUnit(1);
    TMobPeriodList& periods = heifers.MobPeriods().AllUnits();
    // The periods are added between MarkAsRunning and MarkAsIntact, and RefreshSets follows once
    // the list is complete. They are built by hand here because monthsOf serves the fixture's own
    // mob.
    periods.MarkAsRunning();
    TMobPeriod& june = periods.Add();
    june.SetStartDate(m_farm.FarmCal()->Display()->StartDateInt());
    // Day 29 after June 1 is June 30, so the period covers exactly one month.
    june.SetEndDate(m_farm.FarmCal()->Display()->StartDateInt() + 29);
    june.Dry().SetNumberTot(5);
    periods.MarkAsIntact();
    periods.RefreshSets();

    TFrameUnitAllocation2 whole;
    // The whole farm comes first for comparison: a header and two mobs, with a legend entry for
    // each of the two units.
    whole.SetSelObject(&m_farm);
    ASSERT_EQ(whole.Mobs().Count(), 3);
    ASSERT_EQ(whole.Legend().Count(), 2);

    TFrameUnitAllocation2 view;
    // The unit is chosen before the farm is handed over, because SetSelObject fills the rows. Only
    // the header and the heifers, whose initial unit is 1, remain.
    view.SetSelUnit(1);
    view.SetSelObject(&m_farm);
    ASSERT_EQ(view.Mobs().Count(), 2);
    EXPECT_EQ(view.Mobs().GetRow(1)->Mob, &heifers);
    EXPECT_FALSE(view.Legend().Any());
}

TEST_F(MobSizesTest, ASelectedEnterpriseWithoutMobsInRangeKeepsItsHeader) {
    // No periods are made in this test, so the mob has no animals in the displayed months and gets
    // no row. The header must stay all the same, so that the selected enterprise does not show as
    // a blank page.
    TFrameUnitAllocation2 view;
    view.SetSelObject(m_enterprise);
    ASSERT_EQ(view.Mobs().Count(), 1);
    EXPECT_TRUE(view.Mobs().GetRow(0)->IsHeader);
    EXPECT_EQ(view.Mobs().GetRow(0)->EntName, "Dairy");
}

}  // namespace
}  // namespace verdane::test
