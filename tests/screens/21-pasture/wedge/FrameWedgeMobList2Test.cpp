/*
 * Checks the mob list of the wedge, a grid with one column per third of a month and rows for
 * sub-mobs and farm values. The column list is tested alone first, then the whole grid through a
 * fixture that asks for cells by row type and sends edits through AfterEdit. Changes made directly
 * on the farm are followed by Touch where mob numbers change and by Refresh, since rows and
 * columns are rebuilt there. Accepted edits are recognised by the last caption in the undo log,
 * refused ones by that caption staying as it was.
 */
#include "screens/21-pasture/wedge/FrameWedgeMobList2.h"

#include "../../../farm/FarmTestSupport.h"
#include "../WedgeFixture.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/FWSubMobList.h"
#include "land/WedgeMob.h"
#include "pasture/FarmDayList.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Starts at 1 because column 0 carries Code 0 and stands for no third of a month.
std::vector<std::string> mobListHeaders(const TMobListColList& cols) {
    std::vector<std::string> headers;
    for (int i = 1; i < cols.Count(); ++i) headers.push_back(cols.GetCol(i).Header());
    return headers;
}

TEST(MobListColumns, OneColumnPerThirdOfTheWindow) {
    struct Case {
        const char* name;
        std::int32_t day1;
        std::int32_t day2;
        std::vector<std::string> headers;
    };
    // A window that touches part of a third still gets the whole third: 8 to 25 January yields
    // 1-10, 11-20 and 21-31. The last third runs to the end of its month, so it is 21-29 in
    // February 2020. With the days reversed, column 0 alone remains.
    const Case cases[] = {
        {"8 to 25 January",
         dayOf(2020, 1, 8),
         dayOf(2020, 1, 25),
         {"1-10 Jan", "11-20 Jan", "21-31 Jan"}},
        {"inside one third", dayOf(2020, 1, 12), dayOf(2020, 1, 18), {"11-20 Jan"}},
        {"one day", dayOf(2020, 1, 21), dayOf(2020, 1, 21), {"21-31 Jan"}},
        {"into a leap February",
         dayOf(2020, 1, 30),
         dayOf(2020, 2, 22),
         {"21-31 Jan", "1-10 Feb", "11-20 Feb", "21-29 Feb"}},
        {"day 2 before day 1", dayOf(2020, 1, 20), dayOf(2020, 1, 10), {}},
    };
    WedgeFixture wedge;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wedge.setViewDays(c.day1, c.day2);
        TMobListColList cols;
        cols.Fill(wedge.plan());
        ASSERT_GE(cols.Count(), 1);
        EXPECT_EQ(cols.GetCol(0).Code, 0);
        EXPECT_EQ(mobListHeaders(cols), c.headers);
    }
    TMobListCol february;
    // Code holds year times 100 plus month, and SubCode the third from 1 to 3. So 202102 with 3 is
    // the last third of February 2021, which ends on the 28th as 2021 is no leap year.
    february.Code = 202102;
    february.SubCode = 3;
    EXPECT_EQ(february.Header(), "21-28 Feb");
    EXPECT_EQ(february.StartDay(), dayOf(2021, 2, 21));
    EXPECT_EQ(february.EndDay(), dayOf(2021, 2, 28));
}

// The grid on the wedge fixture: one mob of 150 milkers and no dries.
class WedgeMobGrid : public ::testing::Test {
protected:
    WedgeMobGrid() {
        grid.SetSelObject(&wedge.plan());
        grid.Refresh();
    }
    // Returns the report's single shared cell, so the next call overwrites it. Read what you need
    // from one result before asking for another.
    TReportCellDraw& cell(int row, int col) {
        TReportCellDraw& drawn = grid.FairReport().GetGroups(0).Data().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        grid.GetCell(drawn);
        return drawn;
    }
    std::vector<TRowType> rowTypes() {
        std::vector<TRowType> types;
        for (int i = 0; i < grid.Rows().Count(); ++i)
            types.push_back(grid.Rows().GetRow(i).RowType);
        return types;
    }
    // Gives the first row of that type, or -1 when the grid has none. Tests look rows up this way
    // because the sub-mob rows above the farm rows come and go with the animal numbers.
    int rowOf(TRowType type) {
        for (int i = 0; i < grid.Rows().Count(); ++i)
            if (grid.Rows().GetRow(i).RowType == type) return i;
        return -1;
    }
    // Plays the end of an in-place edit: it fills a separate cell with the text and hands it to
    // AfterEdit, leaving the shared drawing cell alone.
    void type(TRowType rowType, int col, const std::string& text) {
        TReportCellDraw edit(&grid.FairReport());
        edit.Row = rowOf(rowType);
        edit.Col = col;
        edit.SetText(text);
        grid.AfterEdit(edit);
    }
    std::string lastUndo() { return UndoLog().GetItem(UndoLog().Count() - 1).Caption(); }

    WedgeFixture wedge;
    TFrameWedgeMobList2 grid;
};

// These eight rows close the list in the fixture's grid, and they are all that is left when no
// sub-mob has animals.
const std::vector<TRowType> FarmRows = {
    TRowType::rtFarmHdr1, TRowType::rtFarmHdr2, TRowType::rtRotation1,  TRowType::rtRotation2,
    TRowType::rtGrowth1,  TRowType::rtGrowth2,  TRowType::rtPostGraze1, TRowType::rtPostGraze2};

TEST_F(WedgeMobGrid, RowsHoldTheSubMobsWithAnimalsThenTheFarm) {
    std::vector<TRowType> expected = {
        TRowType::rtNumberHdr1, TRowType::rtNumberHdr2, TRowType::rtNumber, TRowType::rtGap,
        TRowType::rtIntakeHdr1, TRowType::rtIntakeHdr2, TRowType::rtIntake, TRowType::rtGap};
    expected.insert(expected.end(), FarmRows.begin(), FarmRows.end());
    EXPECT_EQ(rowTypes(), expected);
    EXPECT_EQ(grid.Rows().GetRow(2).MobName, grid.Rows().GetRow(2).SubMob->Name());
    EXPECT_TRUE(grid.Rows().GetRow(2).Milkers);
    EXPECT_EQ(cell(0, 0).Text(), "Number");
    // The caption spans rows 0 and 1, the two header rows, so the numbers themselves start in row
    // 2.
    EXPECT_EQ(cell(0, 0).RowSpan, 2);
    EXPECT_EQ(cell(0, 1).Text(), grid.Cols().GetCol(1).Header());
    EXPECT_EQ(cell(2, 1).Text(), "150");
    EXPECT_EQ(cell(2, 1).State(), TCellState::csDisplay);

    TMobListRowList all;
    all.Fill(wedge.plan(), true);
    // Passing true also lists sub-mobs without animals. The dries then add one number row and one
    // intake row: 16 expected rows become 18.
    EXPECT_EQ(all.Count(), static_cast<int>(expected.size()) + 2) << "the empty dries too";

    // Zero from the farm's start day empties the milkers for the whole window, so the number and
    // intake blocks go with their headers and gaps. The value is written behind the grid's back,
    // hence Touch before Refresh.
    wedge.mob->Wedge().Milkers().Number().SetByDate(wedge.farm.start(), 0.0f);
    wedge.wedge().Touch();
    grid.Refresh();
    EXPECT_EQ(rowTypes(), FarmRows);
}

TEST_F(WedgeMobGrid, IntakeOfAThirdWithoutAnimalsIsBlankAndClosed) {
    // The window crosses 1-10, 11-20 and 21-30 June and 1-10 July, four thirds plus column 0. The
    // milkers go to zero on 1 July, so column 4 is the one without animals.
    wedge.setViewDays(dayOf(2019, 6, 10), dayOf(2019, 7, 10));
    wedge.mob->Wedge().Milkers().Number().SetByDate(dayOf(2019, 7, 1), 0.0f);
    wedge.wedge().Touch();
    grid.Refresh();
    ASSERT_EQ(grid.Cols().Count(), 5);
    const int intake = rowOf(TRowType::rtIntake);
    ASSERT_GE(intake, 0);
    EXPECT_EQ(cell(intake, 1).Text(), "12.0");
    EXPECT_EQ(cell(intake, 1).State(), TCellState::csEditable);
    EXPECT_EQ(cell(intake, 1).Color, clWhite);
    EXPECT_EQ(cell(intake, 4).Text(), "");
    EXPECT_EQ(cell(intake, 4).State(), TCellState::csDisplay);
    // The marker becomes the newest undo entry. If it is still the newest after the edit, the edit
    // was refused without leaving a step behind.
    UndoLog().Add("Marker", "", "");
    type(TRowType::rtIntake, 4, "10");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Marker");
}

TEST_F(WedgeMobGrid, EditsSetTheirThirdWithOneUndoEntry) {
    const TMobListCol& col = grid.Cols().GetCol(1);
    // The days are copied out before the first edit, so the later checks do not lean on the
    // reference into the grid's column list.
    const std::int32_t first = col.StartDay();
    const std::int32_t last = col.EndDay();
    type(TRowType::rtRotation1, 1, "45");
    EXPECT_EQ(lastUndo(), "Edit Rotation Length");
    EXPECT_FLOAT_EQ(wedge.wedge().GetRotation(first), 45.0f);
    // The first and the last day are both checked because an edit has to fill its whole third, not
    // just the day it starts on.
    EXPECT_FLOAT_EQ(wedge.wedge().GetRotation(last), 45.0f);
    // Undo is given the Began value of the newest entry and brings the rotation back to 30. The
    // edit is then repeated, so the rotation is 45 again when the unreadable text is tried at the
    // end.
    wedge.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_FLOAT_EQ(wedge.wedge().GetRotation(first), 30.0f);
    type(TRowType::rtRotation1, 1, "45");
    type(TRowType::rtPostGraze1, 1, "1600");
    EXPECT_EQ(lastUndo(), "Edit Post Graze Mass");
    EXPECT_FLOAT_EQ(wedge.wedge().GetPostGraze(first), 1600.0f);
    type(TRowType::rtIntake, 1, "14");
    EXPECT_EQ(lastUndo(), "Edit Intake");

    // Text that is no number changes neither the value nor the log: the newest entry is still the
    // intake edit.
    type(TRowType::rtRotation1, 1, "forty");
    EXPECT_EQ(lastUndo(), "Edit Intake");
    EXPECT_FLOAT_EQ(wedge.wedge().GetRotation(first), 45.0f);
}

TEST_F(WedgeMobGrid, GrowthGoesToEveryPastoralBlockAndShowsTheModelMean) {
    // A copy: the refresh below rebuilds the grid's columns.
    const TMobListCol col = grid.Cols().GetCol(1);
    type(TRowType::rtGrowth1, 1, "42");
    EXPECT_EQ(lastUndo(), "Edit Pasture Growth");
    for (TPastoralBlock* block : {wedge.north, wedge.south}) {
        EXPECT_FLOAT_EQ(block->PGRDaily().GetDailyByMonth(col.Code, col.SubCode), 42.0f);
        // Picks a neighbouring third of the same month: 1 gives 2, 2 gives 3, and 3 steps back to
        // 2 so that SubCode never leaves its range. That neighbour must not have taken the 42.
        const std::int32_t next = col.SubCode == 3 ? col.SubCode - 1 : col.SubCode + 1;
        EXPECT_NE(block->PGRDaily().GetDailyByMonth(col.Code, next), 42.0f);
    }
    grid.Refresh();
    TPlan& plan = wedge.plan();
    // The expected figure is the model's mean over the days of the third, not the typed 42, so the
    // model is run before the mean is read.
    plan.ModelPeriods().AllUnits().ForceRun(false);
    const float mean =
        plan.Model().Days().GetByRange(TFarmDayCode::fdcPotGrowth1, col.StartDay(), col.EndDay());
    EXPECT_NEAR(cell(rowOf(TRowType::rtGrowth1), 1).AsFloat(), mean, 0.5);
    EXPECT_EQ(cell(rowOf(TRowType::rtGrowth1), 1).RowSpan, 2);
}

TEST_F(WedgeMobGrid, WidthFillsBelowSixColumns) {
    EXPECT_EQ(grid.Cols().Count(), 3);
    EXPECT_TRUE(grid.FillsPanel());
    // With three columns the grid takes the full panel width.
    EXPECT_EQ(grid.GridWidth(300), 300);
    wedge.setViewDays(wedge.day(1), wedge.day(60));
    grid.Refresh();
    ASSERT_EQ(grid.Cols().Count(), 7);
    EXPECT_FALSE(grid.FillsPanel());
    // With seven columns each one gets a fifth of the panel, so a panel of 300 gives columns of 60
    // and a grid of 420, wider than the panel.
    EXPECT_EQ(grid.GridWidth(300), 7 * 300 / 5);
    EXPECT_GT(grid.TableHeight(), 0);
}

TEST_F(WedgeMobGrid, ALockedGridOpensNoCellAndTakesNoEdit) {
    wedge.plan().SetLocked(true);
    grid.Refresh();
    // The loop variable hides the fixture's type() helper inside the loop. The call after the loop
    // is the helper again.
    for (TRowType type :
         {TRowType::rtIntake, TRowType::rtRotation1, TRowType::rtGrowth1, TRowType::rtPostGraze1})
        EXPECT_EQ(cell(rowOf(type), 1).State(), TCellState::csDisplay);
    UndoLog().Add("Marker", "", "");
    type(TRowType::rtRotation1, 1, "45");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Marker");
    EXPECT_FLOAT_EQ(wedge.wedge().GetRotation(grid.Cols().GetCol(1).StartDay()), 30.0f);
}

// The standard farm System 2 with its wedge allowed.
TEST(WedgeMobGridStandardFarm, FillsOnSystem2) {
    // The settings object and the two guards are declared before the farm, so they are destroyed
    // after it and after the grid.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    WedgeViewGuard view;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    farm.SetAllowWedge(true);
    TPlan& plan = *farm.Plan();
    plan.FeedWedge().InitialiseDates();
    TFrameWedgeMobList2 grid;
    // The farm is selected here instead of its plan, and the grid has to find the plan by itself.
    grid.SetSelObject(&farm);
    grid.Refresh();
    ASSERT_EQ(grid.Plan(), &plan);
    EXPECT_GE(grid.Cols().Count(), 2);
    // The farm rows account for eight, so more than eight means that at least one sub-mob with
    // animals is listed.
    ASSERT_GT(grid.Rows().Count(), 8);
    EXPECT_EQ(grid.Rows().GetRow(0).RowType, TRowType::rtNumberHdr1);
    TReportCellDraw& drawn = grid.FairReport().GetGroups(0).Data().Cell();
    drawn.Reset();
    // Row 2 follows the two number headers and is the first row with animal numbers.
    drawn.Row = 2;
    drawn.Col = 1;
    grid.GetCell(drawn);
    EXPECT_GT(drawn.AsFloat(), 0.0);
    int rotation = -1;
    for (int i = 0; i < grid.Rows().Count(); ++i)
        if (grid.Rows().GetRow(i).RowType == TRowType::rtRotation1) rotation = i;
    drawn.Reset();
    drawn.Row = rotation;
    drawn.Col = 1;
    grid.GetCell(drawn);
    EXPECT_GT(drawn.AsFloat(), 0.0);
}

}  // namespace
}  // namespace verdane::test
