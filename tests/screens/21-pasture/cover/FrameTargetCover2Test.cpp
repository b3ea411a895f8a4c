/*
 * Drives the target cover editor over a farm and checks what its table writes to and reads from
 * the farm's target. Typed text goes in through TableAfterEdit as a finished cell edit, and
 * displayed text comes back through GetTableCell. The farm's calendar, its target and the undo log
 * are shared state: the constructor sets the calendar before the editor selects the farm, and
 * tests that change the farm later call Refresh before they read the editor again.
 */
#include "screens/21-pasture/cover/FrameTargetCover2.h"

#include "../../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// A farm whose display range is the calendar year 2020.
class TargetCoverEditor : public ::testing::Test {
protected:
    TargetCoverEditor() {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202001);
            range->SetCount(12);
        }
        editor.SetSelObject(&farm);
        editor.Refresh();
    }
    void type(int row, int col, const std::string& text) {
        TReportCellDraw cell(&editor.FairReport());
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        editor.TableAfterEdit(cell);
    }
    // Fills and returns the report's own cell, so the reference holds one answer at a time: the
    // next call resets it and writes over it. Read the text or state before asking for another
    // cell.
    TReportCellDraw& cell(int row, int col) {
        TReportCellDraw& drawn = editor.FairReport().GetGroups(0).Total().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        editor.GetTableCell(drawn);
        return drawn;
    }
    TTarget& target() { return farm.Target(); }

    ScratchSettings settings;
    TFarm farm{nullptr};
    TFrameTargetCover2 editor;
};

TEST_F(TargetCoverEditor, IsThePageTargetCoverOfAnyObject) {
    const TFrameDisplayClass* found =
        TDisplayFrameController().FrameByName(&farm, -1, "target cover");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &TFrameTargetCover2::Class());
    EXPECT_EQ(editor.Title().UID, 367u);
    EXPECT_EQ(editor.Plan(), farm.Plan());
}

TEST_F(TargetCoverEditor, StartEditsTheMonthBeforeTheFirstDisplayMonth) {
    // Column 0 holds the captions and column 1 the month before the range, so column n from 2 on
    // is display month n - 1: column 4 is 202003.
    EXPECT_EQ(editor.MonthCodeOfColumn(1), 201912);
    EXPECT_EQ(editor.MonthCodeOfColumn(2), 202001);
    type(1, 1, "2200");
    EXPECT_FLOAT_EQ(target().GetTargetCover(201912), 2200.0f);
    EXPECT_FLOAT_EQ(target().GetTargetCover(202001), 0.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Target Cover");
    // The last log entry is the edit just made, and its Began value tells Undo how far back to go.
    farm.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_FLOAT_EQ(target().GetTargetCover(201912), 0.0f);
}

TEST_F(TargetCoverEditor, RangesDecideBetweenLineAndBand) {
    type(1, 4, "2300");
    EXPECT_EQ(target().Status(), TTargetStatus::tsLine);
    type(2, 4, "200");
    EXPECT_FLOAT_EQ(target().GetRangeAbove(202003), 200.0f);
    EXPECT_EQ(target().Status(), TTargetStatus::tsRange);
    type(3, 5, "150");
    EXPECT_FLOAT_EQ(target().GetRangeBelow(202004), 150.0f);
    EXPECT_EQ(cell(2, 4).Text(), "200");
    EXPECT_EQ(cell(2, 5).Text(), "0");
    EXPECT_EQ(cell(0, 1).Text(), "Start");
    EXPECT_EQ(cell(3, 0).Text(), "Range Below");
    EXPECT_EQ(cell(1, 4).State(), TCellState::csEditable);
}

TEST_F(TargetCoverEditor, TenDayPartsDoNotChangeItsColumns) {
    const int before = editor.MaxCol();
    // Thirteen is the last column index: the start month plus twelve display months. The caption
    // column makes it 14 columns below.
    EXPECT_EQ(before, 13);
    farm.FarmCal()->SetExpanded(202003, true);
    editor.Refresh();
    EXPECT_EQ(editor.MaxCol(), before);
    EXPECT_EQ(editor.MonthCodeOfColumn(4), 202003);
    EXPECT_EQ(editor.MonthCodeOfColumn(5), 202004);
    EXPECT_EQ(editor.Columns().Count(), 14);
    EXPECT_EQ(editor.TableHeight(), 80);
}

TEST_F(TargetCoverEditor, ALockedViewTakesNoInput) {
    farm.Plan()->SetLocked(true);
    editor.Refresh();
    // Counted after the lock and the refresh, so the comparison below covers the typing alone.
    const int entries = UndoLog().Count();
    type(1, 3, "2500");
    EXPECT_FLOAT_EQ(target().GetTargetCover(202002), 0.0f);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_NE(cell(1, 3).State(), TCellState::csEditable);
}

}  // namespace
}  // namespace verdane::test
