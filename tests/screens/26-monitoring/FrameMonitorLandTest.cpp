/*
 * Checks the land monitoring grid of a plan: its row layout, cell values, crop bars, editable
 * cells, sub-frames and export. Expected values are read from the plan's land periods, model
 * periods and pastoral blocks, so the grid is compared with the data behind it. Data is usually
 * set up before the page gets the plan; a change made later needs a Refresh before the cells are
 * read again. The growth test goes furthest, following a typed monthly rate down to the daily
 * values of each block and back through undo.
 */
#include "screens/26-monitoring/FrameMonitorLand.h"

#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "screens/22-farm/crops/FrameCrops2.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Columns 0 to 2 hold row labels and the months follow: June 2020 is column 3, November five
// further on is 8, and May 2021 is 14, which makes 15 columns.
constexpr int LandFirstMonth = 3;
// November 2020, a month of 30 days.
constexpr int LandNovember = 8;

// The standard farm System 2 from June 2020, monitored with December 2020 the present month.
class MonitorLandTest : public HerdReportTest {
protected:
    MonitorLandTest() {
        TCalendar& cal = *m_farm.FarmCal();
        cal.SetMonitoring(true);
        cal.SetCurrent1Code(202012);
        UndoLog().Clear();
    }
    ~MonitorLandTest() override { UndoLog().Clear(); }

    TPlan& plan() { return *m_farm.Plan(); }
    TPastoralBlockList& blocks() { return plan().Blocks().Pastoral().List(); }
    // The result is dereferenced unchecked, so col must be a month column, LandFirstMonth or
    // later.
    TMonth& month(int col) { return *page.ColumnMonth(col); }
    // Reads potential growth from the model periods by a year-and-month code such as 202011,
    // giving row 1 of the grid a figure to match that does not come from the page.
    float potential(std::int32_t code) {
        return plan()
            .ModelPeriods()
            .AllUnits()
            .GetMonthByCode(code, 0)
            ->Data()
            .Pasture()
            .Growth()
            .Pot2()
            .DailyPerFarmHa();
    }
    // Stands in for the user moving into a cell by calling the page's enter handler directly; that
    // handler picks the sub-frame.
    void enter(int col, int row) {
        TReportCellID cell(&page.FairReport());
        cell.Col = col;
        cell.Row = row;
        page.DataEnterCell(page.FairReport(), cell);
    }

    TFrameMonitorLand page;
};

TEST_F(MonitorLandTest, APlanWithoutCropsShowsOnlyTheCropTotalUnderCrops) {
    // Every block is emptied, since the page gathers crops across blocks and one left over would
    // add a row.
    for (int b = 0; b < blocks().Count(); ++b) blocks().GetBlock(b)->Crops().ClearWithoutUndo();
    page.SetSelObject(&plan());
    ASSERT_EQ(page.CropCount(), 0);
    EXPECT_EQ(page.ColCount(), 15);
    // Rows 0 to 6 are fixed and the crop total follows at row 7. Each crop would push the total
    // one row down.
    EXPECT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), 8);
    EXPECT_EQ(headerCell(page, 0, 0)->ColSpan, 3);
    EXPECT_EQ(headerCell(page, LandFirstMonth, 0)->Text(), "Jun 20");
    EXPECT_EQ(dataCell(page, 0, 7)->Text(), "Crops");
    EXPECT_EQ(dataCell(page, 0, 7)->RowSpan, 1);
    EXPECT_EQ(dataCell(page, 1, 7)->Text(), "Total Area (ha)");
    EXPECT_EQ(dataCell(page, 1, 1)->Text(), "Growth Rate");
    EXPECT_EQ(dataCell(page, 2, 1)->Text(), "Potential");
    EXPECT_EQ(dataCell(page, 1, 0)->Text(), "Graze Area (ha)");
    EXPECT_EQ(dataCell(page, 1, 0)->ColSpan, 2);
    TLandData& land = plan().LandPeriods().AllUnits().GetMonthByCode(202011, 0)->Data();
    // The tolerances allow for rounding in the cells: 0.05 for a figure shown to one decimal and
    // 0.5 for a whole number.
    EXPECT_NEAR(dataCell(page, LandNovember, 0)->AsFloat(), land.Area().Pasture(), 0.05);
    EXPECT_NEAR(dataCell(page, LandNovember, 1)->AsFloat(), potential(202011), 0.05);
    EXPECT_NEAR(dataCell(page, LandNovember, 3)->AsFloat(), blocks().GetDisplayEndCover(202011, 0),
                0.5);
}

TEST_F(MonitorLandTest, ACropOfTheMiddleTenDaysBarsTheMiddleThirdOfItsMonthOnly) {
    TPastoralBlock& block = *blocks().GetBlock(0);
    TCrop& crop = block.Crops().AddCrop(*m_farm.Feeds().GetFeed(0));
    // Both dates count. In a cell 300 wide each of November's 30 days takes 10, so the bar starts
    // after ten days at 100 and ends with day 20 at 200.
    crop.SetDate1(EncodeDate(2020, 11, 11));
    crop.SetDate2(EncodeDate(2020, 11, 20));
    crop.SetArea(2);
    crop.SetName("Turnips");
    page.SetSelObject(&plan());
    // The crop's place among the visible crops is not fixed, so its row is found by comparing
    // pointers; -1 remains if it is not listed.
    int row = -1;
    for (int i = 0; i < page.CropCount(); ++i)
        if (blocks().GetVisibleCrop(i) == &crop) row = TFrameMonitorLand::RowFirstCrop + i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), 8 + page.CropCount());
    EXPECT_EQ(dataCell(page, 1, row)->Text(), "Turnips");
    EXPECT_EQ(dataCell(page, 0, 7)->RowSpan, page.CropCount() + 1);
    EXPECT_EQ(dataCell(page, 1, page.TotalRow())->Text(), "Total Area (ha)");
    for (int col = LandFirstMonth; col < page.ColCount(); ++col) {
        SCOPED_TRACE(col);
        // The cell is 300 by 20 from the origin. The bar takes the middle half of the height, from
        // 5 to 15.
        const std::optional<TMonitorCropBar> bar = page.CropBar(month(col), row, 0, 0, 300, 20);
        if (col != LandNovember) {
            EXPECT_FALSE(bar.has_value());
            continue;
        }
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->Left, 100);
        EXPECT_EQ(bar->Right, 200);
        EXPECT_EQ(bar->Top, 5);
        EXPECT_EQ(bar->Bottom, 15);
    }
    // The bar is painted and not text, so the cell must be marked for owner drawing.
    EXPECT_TRUE(dataCell(page, LandNovember, row)->OwnerDraw);
    // Entering the crop row shows the crops tree with that crop; the tree choosing another
    // crop selects its row, and none the total row.
    enter(LandNovember, row);
    auto* tree = dynamic_cast<TFrameCrops2*>(page.SubFrame());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->MonthCode(), 202011);
    EXPECT_EQ(tree->SelCrop(), &crop);
    // Called directly, as the tree would on a change of selection; null means that no crop is
    // chosen.
    page.CropSelected(nullptr);
    EXPECT_EQ(page.FairReport().SelRow(), page.TotalRow());
    page.CropSelected(&crop);
    EXPECT_EQ(page.FairReport().SelRow(), row);
}

TEST_F(MonitorLandTest, ACoverMeasurementMakesItsMonthAndTheOneBeforeReadOnly) {
    page.SetSelObject(&plan());
    // With no measurement added yet, each month must follow the plan's own rule for editing
    // growth.
    for (int col = LandFirstMonth; col < page.ColCount(); ++col)
        EXPECT_EQ(dataCell(page, col, 1).editable(),
                  plan().Covers().GetCanEditGrowth(month(col).Code(), 0))
            << col;
    // The cover log is keyed by whole day numbers, hence the cast from the date value.
    plan().Covers().FindOrCreateOn(static_cast<std::int32_t>(EncodeDate(2020, 11, 15)));
    page.Refresh();
    EXPECT_FALSE(dataCell(page, LandNovember, 1).editable());
    EXPECT_FALSE(dataCell(page, LandNovember - 1, 1).editable());
    EXPECT_FALSE(dataCell(page, LandNovember, 0).editable());
    // The page's lock overrides the rule for single months and is checked without a Refresh in
    // between.
    page.SetLocked(true);
    for (int col = LandFirstMonth; col < page.ColCount(); ++col)
        EXPECT_FALSE(dataCell(page, col, 1).editable()) << col;
}

TEST_F(MonitorLandTest, TypingTwiceTheRateDoublesTheMonthsDailyGrowthAndUndoRestoresIt) {
    page.SetSelObject(&plan());
    const int col = LandNovember;
    ASSERT_TRUE(dataCell(page, col, 1).editable());
    TLandData& land = plan().LandPeriods().AllUnits().GetMonthByCode(202011, 0)->Data();
    const float current = land.PGRSimple().DailyPerFarmHa();
    // Twice zero would still be zero, and the daily checks below would then pass without any edit.
    ASSERT_GT(current, 0);
    // The typed figure is set against the land's current rate while the cell displays the
    // potential. The edit works as a factor, so doubling the one must double the other.
    const float shown = potential(202011);
    std::vector<std::vector<float>> before;
    const std::int32_t first = static_cast<std::int32_t>(EncodeDate(2020, 11, 1));
    for (int b = 0; b < blocks().Count(); ++b) {
        std::vector<float> days;
        // Takes 31 values: indexes 0 to 29 are November, and index 30 is 1 December, kept to show
        // that the next month is left alone.
        for (std::int32_t day = first; day <= first + 30; ++day)
            days.push_back(blocks().GetBlock(b)->PGRDaily().GetValueAt(day));
        before.push_back(days);
    }
    typeInto(page, col, 1, std::to_string(2 * current));
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Pasture Growth");
    // Began marks the edit's place in time; undo takes it to know how far to go back.
    const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    for (int b = 0; b < blocks().Count(); ++b) {
        SCOPED_TRACE(b);
        for (std::int32_t day = first; day < first + 30; ++day)
            EXPECT_NEAR(blocks().GetBlock(b)->PGRDaily().GetValueAt(day),
                        2 * before[b][day - first], 1e-3)
                << day;
        EXPECT_FLOAT_EQ(blocks().GetBlock(b)->PGRDaily().GetValueAt(first + 30), before[b][30]);
    }
    page.Refresh();
    EXPECT_NEAR(dataCell(page, col, 1)->AsFloat(), 2 * shown, 0.15);
    // The root is asked to restore the data and the log to step back, both with the same time.
    m_root.Undo(began);
    UndoLog().Undo(began);
    for (int b = 0; b < blocks().Count(); ++b)
        EXPECT_FLOAT_EQ(blocks().GetBlock(b)->PGRDaily().GetValueAt(first + 5), before[b][5]);
    page.Refresh();
    EXPECT_NEAR(dataCell(page, col, 1)->AsFloat(), shown, 0.05);
}

TEST_F(MonitorLandTest, TheSubFrameFollowsTheRow) {
    page.SetSelObject(&plan());
    struct Row {
        int row;
        const char* className;
    };
    // The order mixes rows with and without a sub-frame and returns to row 3, so frames are
    // opened, swapped, removed and opened again.
    const Row rows[] = {{3, "TFrameCoverEvents"}, {0, ""}, {4, "TFrameNitrogen2"},
                        {6, "TFrameNitrogen2"},   {1, ""}, {7, "TFrameCrops2"},
                        {3, "TFrameCoverEvents"}, {2, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        enter(LandNovember, row.row);
        EXPECT_EQ(TFrameMonitorLand::SubFrameClassName(row.row, 0), row.className);
        // An empty class name marks a row with no sub-frame, where the pane must be empty as well.
        if (*row.className == '\0') {
            EXPECT_EQ(page.SubFrame(), nullptr);
            EXPECT_EQ(page.PaneView(), nullptr);
            continue;
        }
        ASSERT_NE(page.SubFrame(), nullptr);
        EXPECT_EQ(page.SubFrame()->ClassType().ClassName, row.className);
        EXPECT_EQ(page.SubFrame()->SelObject(), &plan());
        EXPECT_EQ(page.SubFrame()->MonthCode(), 202011);
        EXPECT_TRUE(page.SubFrame()->Miniature());
        EXPECT_EQ(page.PaneView(), page.SubFrame());
    }
    // Column 1 is a label with no month, so the cover frame still opens but gets month code 0.
    enter(1, 3);
    ASSERT_NE(page.SubFrame(), nullptr);
    EXPECT_EQ(page.SubFrame()->MonthCode(), 0);
}

TEST_F(MonitorLandTest, TheExportWritesTheRowsByDisplayMonth) {
    page.SetSelObject(&plan());
    std::ostringstream all;
    // With false the month captions are written above the rows; with true only the rows are, so
    // "Jun 20" must be missing from the second text while the row labels appear in both.
    page.ExportToFile(all, false);
    std::ostringstream data;
    page.ExportToFile(data, true);
    const std::string whole = all.str();
    const std::string rows = data.str();
    for (const std::string& text : {whole, rows}) {
        EXPECT_NE(text.find("Graze Area (ha)"), std::string::npos);
        EXPECT_NE(text.find("Cover (kgDM/ha)"), std::string::npos);
        EXPECT_NE(text.find("Total Area (ha)"), std::string::npos);
    }
    EXPECT_NE(whole.find("Jun 20"), std::string::npos);
    EXPECT_NE(whole.find("May 21"), std::string::npos);
    EXPECT_EQ(rows.find("Jun 20"), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
