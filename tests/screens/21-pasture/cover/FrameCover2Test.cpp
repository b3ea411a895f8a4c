/*
 * Exercises the cover view on a small fixture farm, at farm, plan and block level. Edits go in
 * through the view's own table handlers and are checked in the paddocks, the plan's covers and the
 * undo log; display checks read back cells, legend captions, columns and recorded drawing calls. A
 * view is given its object and refreshed before its cells are read. Calendar, stored settings and
 * undo log lie outside the view, so several tests open a second view or undo an entry to see what
 * was really kept.
 */
#include "screens/21-pasture/cover/FrameCover2.h"

#include "../WedgeFixture.h"
#include "Common/MonthCode.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/General.h"
#include "farm/PastoralBlockList.h"
#include "farm/Target.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"
#include "screens/21-pasture/cover/FrameTargetCover2.h"
#include "shell/ShowHide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class CoverScreen : public ::testing::Test {
protected:
    // Selecting the object comes first, since the refresh is what builds the table and legend from
    // it.
    void show(TFrameCover2& view, TUndoObject& selected) {
        view.SetSelObject(&selected);
        view.Refresh();
    }
    // The result refers to the report's own cell, which the next call resets and fills again. Take
    // the value out before asking for another cell.
    TReportCellDraw& cell(TFrameCover2& view, int row, int col) {
        TReportCellDraw& drawn = view.FairReport().GetGroups(0).Total().Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        view.GetTableCell(drawn);
        return drawn;
    }
    // Hands the edit straight to the handler that follows cell entry. The cell's editable state is
    // not consulted on the way, so the view itself has to refuse input it does not want.
    void type(TFrameCover2& view, int row, int col, const std::string& text) {
        TReportCellDraw edit(&view.FairReport());
        edit.Row = row;
        edit.Col = col;
        edit.SetText(text);
        view.TableAfterEdit(edit);
    }
    std::vector<std::string> legend(TFrameCover2& view) {
        std::vector<std::string> out;
        for (int i = 0; i < view.Legend().Count(); ++i)
            out.push_back(view.Legend().GetItem(i)->Caption);
        return out;
    }
    // The column of the display's first sub-month of that code.
    int columnOf(TFrameCover2& view, std::int32_t code, std::int32_t sub) {
        // Starts at 2 because columns 0 and 1 hold the captions and the start cover.
        for (int col = 2; col <= view.MaxCol(); ++col)
            if (TMonth* month = view.SubMonthOfColumn(col);
                month && month->Code() == code && month->SubCode() == sub)
                return col;
        // No column is -1, so callers that go on to type into the result check it first.
        return -1;
    }

    WedgeFixture fixture;
};

TEST_F(CoverScreen, RowsAndTheirCaptions) {
    TFrameCover2 cover;
    show(cover, fixture.home());
    // The ids jump from 2 to 4, yet the table has four rows; the last is reached as row 3 below.
    EXPECT_EQ(cover.Rows(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(cell(cover, 1, 0).Text(), "Forecast/Actual");
    EXPECT_EQ(cell(cover, 2, 0).Text(), "Minimum");
    EXPECT_EQ(cell(cover, 0, 1).Text(), "Start");
    EXPECT_EQ(cell(cover, 3, 0).ColSpan, 2);
    EXPECT_TRUE(cover.TargetRangeVisible());
    TFrameCover2b covers;
    show(covers, fixture.home());
    EXPECT_EQ(covers.Rows(), (std::vector<int>{0, 1, 2}));
    TFrameCover2 block;
    show(block, *fixture.north);
    // The target belongs to the farm, so a single block gets no target button.
    EXPECT_FALSE(block.TargetRangeVisible());
}

TEST_F(CoverScreen, ForecastCellsAreTheDisplayEndCoversOfThePlan) {
    TFrameCover2 cover;
    show(cover, fixture.plan());
    TPastoralBlockList& blocks = fixture.plan().Blocks().PastoralList();
    for (int col = 2; col <= cover.MaxCol(); ++col) {
        TMonth* month = cover.SubMonthOfColumn(col);
        ASSERT_NE(month, nullptr);
        SCOPED_TRACE(month->Code());
        // Exact equality works here because both sides come from the same float, only widened to
        // double.
        EXPECT_DOUBLE_EQ(
            cell(cover, 1, col).AsFloat(),
            static_cast<double>(blocks.GetDisplayEndCover(month->Code(), month->SubCode())));
    }
}

TEST_F(CoverScreen, TheLegendFollowsTheEraOfTheDisplay) {
    TCalendar& calendar = *fixture.home().FarmCal();
    // Months have eras only while the farm is monitored.
    calendar.SetMonitoring(true);
    struct Row {
        const char* name;
        std::int32_t current, displayStart;
        bool forecast, actual;
    };
    // Run June 2019 to May 2020; the display is eleven of its months.
    const Row rows[] = {
        {"wholly in the future", 201906, 201907, true, false},
        {"wholly in the past", 202005, 201906, false, true},
        {"both", 201912, 201906, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Display and current month are set before the view exists, so its first refresh already
        // sees them. Eleven months from 201907 end at 202005, all after the current 201906. From
        // 201906 they end at 202004, all before 202005, while 201912 falls in the middle and calls
        // for both keys.
        calendar.Display()->SetStart1Code(row.displayStart);
        calendar.Display()->SetCount(11);
        calendar.UpdateCurrentMonth(row.current);
        TFrameCover2 cover;
        show(cover, fixture.home());
        const std::vector<std::string> keys = legend(cover);
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "Forecast Cover") != keys.end(),
                  row.forecast);
        EXPECT_EQ(std::find(keys.begin(), keys.end(), "Actual Cover") != keys.end(), row.actual);
    }
}

TEST_F(CoverScreen, HideDropsTheMinimumFromTheLegendButKeepsTheRow) {
    TFrameCover2 cover;
    show(cover, fixture.home());
    cover.itmSmoothClick(TSmoothInterval::siHide);
    // The stored number and the menu position are separate numberings: hiding is stored as 3 but
    // is item 4 in the menu.
    EXPECT_EQ(VerdanePersist().GetAsInt("smoothmincov"), 3);
    const std::vector<std::string> keys = legend(cover);
    for (const char* minimum : {"Minimum Cover", "Min.(Feasible)", "Min.(Not Feasible)"})
        EXPECT_EQ(std::find(keys.begin(), keys.end(), minimum), keys.end()) << minimum;
    // Only the legend loses the minimum; the table still lists row 2.
    EXPECT_EQ(cover.Rows(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_TRUE(cover.mnuSmooth().Item(4).Checked);
    EXPECT_FALSE(cover.mnuSmooth().Item(0).Checked);
    TFrameCover2 next;
    // This view was never clicked or shown, so its setting can only have come from the stored
    // value.
    EXPECT_EQ(next.Smooth(), TSmoothInterval::siHide);
}

TEST_F(CoverScreen, ExpandingAMonthAddsTwoColumnsAndOtherViewsFollow) {
    TFrameCover2 cover;
    TFrameCover2b other;
    show(cover, fixture.home());
    show(other, fixture.home());
    const int columns = cover.Columns().Count();
    // Taken before the click, so the checks below measure the change and do not depend on how many
    // months the fixture displays.
    const float width = cover.Columns().TotWidth;
    const std::int32_t code = fixture.home().FarmCal()->Display()->Start1Code();
    int expanded = 0;
    cover.OnMonthExpanded = [&] { ++expanded; };
    TReportCellDraw click(&cover.FairReport());
    // Row 0 is the heading row and column 2 the first month, so this is a click on the first
    // month's heading.
    click.Row = 0;
    click.Col = 2;
    cover.TableClick(click);
    EXPECT_EQ(expanded, 1);
    // One month column gives way to three part columns, a net gain of two.
    EXPECT_EQ(cover.Columns().Count(), columns + 2);
    // The two extra columns together add 1.1 * 1.25 = 1.375 to the width.
    EXPECT_NEAR(cover.Columns().TotWidth - width, 1.1f * 1.25f, 1e-4);
    // The other view was not clicked. It picks the expansion up on its refresh, since both views
    // read the state from the farm.
    other.Refresh();
    EXPECT_EQ(other.Columns().Count(), columns + 2);
    // The first month's parts take columns 2, 3 and 4, so part 3 is at 4.
    EXPECT_EQ(columnOf(cover, code, 3), 4);
}

TEST_F(CoverScreen, ActualCoversLandOnTheEndDaysOfTheirPartsAndUndo) {
    TFrameCover2 cover;
    const std::int32_t code = fixture.home().FarmCal()->Display()->Start1Code() + 1;
    // Expanded before the view is shown, so that the three parts have columns of their own to type
    // into.
    fixture.home().FarmCal()->SetExpanded(code, true);
    show(cover, fixture.home());
    const std::int32_t days[] = {SubMonthEndDateInt(code, 1), SubMonthEndDateInt(code, 2),
                                 SubMonthEndDateInt(code, 3)};
    for (int part = 1; part <= 3; ++part) {
        SCOPED_TRACE(part);
        const int col = columnOf(cover, code, part);
        ASSERT_GT(col, 0);
        // The parts receive 2100, 2200 and 2300. Three different values reveal a cover that lands
        // on a neighbour's day.
        type(cover, 1, col, std::to_string(2000 + part * 100));
        EXPECT_FLOAT_EQ(fixture.plan().Covers().GetMassOn(days[part - 1]), 2000.0f + part * 100.0f);
        // The newest entry sits at Count() - 1, and each typed cover must leave its own.
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Actual Cover");
    }
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(days[0], year, month, day);
    EXPECT_EQ(day, 10);
    DecodeDate(days[1], year, month, day);
    EXPECT_EQ(day, 20);
    // Undoes the newest entry alone: the third part falls back to 0, the value read where no cover
    // is recorded, while the second keeps its 2200.
    fixture.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_FLOAT_EQ(fixture.plan().Covers().GetMassOn(days[2]), 0.0f);
    EXPECT_FLOAT_EQ(fixture.plan().Covers().GetMassOn(days[1]), 2200.0f);
}

TEST_F(CoverScreen, StartSetsEveryPaddocksInitialCoverInOneStep) {
    TFrameCover2 cover;
    show(cover, fixture.home());
    // Column 1 of the cover row is the start cover, which at farm level is written to the paddocks
    // of both blocks.
    type(cover, 1, 1, "2345");
    for (TPaddock* paddock : fixture.northPaddocks)
        EXPECT_FLOAT_EQ(paddock->InitialCover(), 2345.0f);
    for (TPaddock* paddock : fixture.southPaddocks)
        EXPECT_FLOAT_EQ(paddock->InitialCover(), 2345.0f);
    // One undo has to be enough, because the edit was logged as a single entry however many
    // paddocks it changed.
    fixture.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_FLOAT_EQ(fixture.northPaddocks[0]->InitialCover(), 2600.0f);

    TFrameCover2 block;
    show(block, *fixture.south);
    // On a block the same cell reaches only that block's paddocks. The north paddock reads 2400,
    // its value from before the farm-wide edit, which also shows that the undo above restored it.
    type(block, 1, 1, "1999");
    EXPECT_FLOAT_EQ(fixture.southPaddocks[2]->InitialCover(), 1999.0f);
    EXPECT_FLOAT_EQ(fixture.northPaddocks[2]->InitialCover(), 2400.0f);
}

TEST_F(CoverScreen, ABlocksMonthCellsTakeNoInput) {
    TFrameCover2 block;
    show(block, *fixture.north);
    // A block offers its start cover for editing but not its months, as those covers are recorded
    // on the plan.
    EXPECT_EQ(cell(block, 1, 1).State(), TCellState::csEditable);
    EXPECT_NE(cell(block, 1, 3).State(), TCellState::csEditable);
    const int points = fixture.plan().Covers().Count();
    // The edit is forced past the cell's state; an unchanged number of cover points shows that the
    // handler dropped it.
    type(block, 1, 3, "2500");
    EXPECT_EQ(fixture.plan().Covers().Count(), points);
}

TEST_F(CoverScreen, ALockedOrLongTermFarmTakesNothingInTheCoverRow) {
    struct Row {
        const char* name;
        std::function<void()> apply;
    };
    const Row rows[] = {
        {"locked", [this] { fixture.plan().SetLocked(true); }},
        {"long term", [this] { fixture.home().General().SetLongTerm(true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.apply();
        TFrameCover2 cover;
        show(cover, fixture.home());
        // Both the start column and the first month must refuse, as they are written to different
        // places: the paddocks and the plan.
        EXPECT_NE(cell(cover, 1, 1).State(), TCellState::csEditable);
        EXPECT_NE(cell(cover, 1, 2).State(), TCellState::csEditable);
        const int entries = UndoLog().Count();
        type(cover, 1, 1, "2100");
        type(cover, 1, 2, "2100");
        // A refused edit may not leave an empty entry in the log either.
        EXPECT_EQ(UndoLog().Count(), entries);
        EXPECT_FLOAT_EQ(fixture.northPaddocks[0]->InitialCover(), 2600.0f);
        // Both switches are cleared whichever was set, so that the long-term case is not refused
        // merely because the farm is still locked.
        fixture.plan().SetLocked(false);
        fixture.home().General().SetLongTerm(false);
    }
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

// Types a target into the editor, then closes as the test says.
class ScriptedTargetsDialog : public CoverTargetsDialog {
public:
    // Stands in for the modal window: it notes what it was shown with, makes one edit in the first
    // month's target cell and returns at once.
    void ShowModal(TFrameTargetCover2& editor, const TVerdanePalette&, int width, int height,
                   const std::string& caption) override {
        shownSize = {width, height};
        shownCaption = caption;
        // The window's change timer ratifies the command's entry while the form is open.
        UndoLog().Ratify();
        TReportCellDraw edit(&editor.FairReport());
        edit.Row = 1;
        edit.Col = 2;
        edit.SetText("2400");
        editor.TableAfterEdit(edit);
        // Thrown only after the edit, so the caller must clean up from the middle of a session
        // that has already changed something.
        if (fails) throw std::runtime_error("closed");
    }
    TPoint shownSize;
    std::string shownCaption;
    bool fails = false;
};

TEST_F(CoverScreen, TargetRangeEditsTheFarmsTargetUndoablyAndUnfadesTheHost) {
    ScriptedTargetsDialog dialog;
    // The dialog is declared before the scope that registers it, so it outlives the registration.
    CoverTargetsDialogScope scope(dialog);
    TFrameCover2 cover;
    show(cover, fixture.home());
    std::vector<bool> fades;
    cover.OnFadeHost = [&](bool faded) { fades.push_back(faded); };
    const std::int32_t first = fixture.home().FarmCal()->Display()->Start1Code();
    const float before = fixture.home().Target().GetTargetCover(first);
    cover.btnTargetsClick();
    EXPECT_EQ(dialog.shownSize, (TPoint{965, 520}));
    EXPECT_EQ(dialog.shownCaption, "Target Cover");
    EXPECT_FLOAT_EQ(fixture.home().Target().GetTargetCover(first), 2400.0f);
    // The host is faded exactly once before the dialog and unfaded exactly once after it.
    EXPECT_EQ(fades, (std::vector<bool>{true, false}));
    // The editor's own entry follows the command's; undoing the command's restores the target.
    int index = UndoLog().Count() - 1;
    while (index >= 0 && UndoLog().GetItem(index).Action() != "Edit Target Covers") --index;
    // The search runs backwards from the newest entry and ends at -1 when the command logged
    // nothing, which has to be caught before the index is used.
    ASSERT_GE(index, 0);
    EXPECT_EQ(UndoLog().GetItem(index).Element(), "Riverside");
    // Undoing from the moment the command began also takes back the editor's later entry, so the
    // target returns to its first value and not to 2400.
    fixture.home().Undo(UndoLog().GetItem(index).Began());
    EXPECT_FLOAT_EQ(fixture.home().Target().GetTargetCover(first), before);

    dialog.fails = true;
    fades.clear();
    EXPECT_THROW(cover.btnTargetsClick(), std::runtime_error);
    // The exception reaches the caller, yet the host is unfaded all the same. Without that it
    // would stay faded after a failed dialog.
    EXPECT_EQ(fades, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

TEST_F(CoverScreen, MinimumCellsAreTheSetsFinishAndRedWhereNotFeasible) {
    // Two settings are enough to tell the colour rule apart: one shows the minimum, the other
    // hides it.
    for (TSmoothInterval smooth : {TSmoothInterval::siDaily, TSmoothInterval::siHide}) {
        SCOPED_TRACE(static_cast<int>(smooth));
        TFrameCover2 cover;
        show(cover, fixture.plan());
        cover.itmSmoothClick(smooth);
        TModelPeriodList& periods = fixture.plan().ModelPeriods().AllUnits();
        for (int col = 2; col <= cover.MaxCol(); ++col) {
            TMonth* month = cover.SubMonthOfColumn(col);
            TModelPeriodSet* set = periods.GetMonthByCode(month->Code(), month->SubCode());
            ASSERT_NE(set, nullptr);
            const TReportCellDraw& drawn = cell(cover, 2, col);
            EXPECT_DOUBLE_EQ(
                drawn.AsFloat(),
                static_cast<double>(set->Data().Pasture().MinCover().Finish().PerGrazeHa()));
            // The value is shown under both settings, but red marks an infeasible set only while
            // the minimum is on view.
            const bool red = !set->Feasible() && smooth != TSmoothInterval::siHide;
            EXPECT_EQ(drawn.TextColor, red ? MinCoverInfeasibleColor : clBlack);
        }
    }
}

TEST_F(CoverScreen, TheLeftAxisNeverEndsBelowTwoThousand) {
    TFrameCover2 cover;
    show(cover, fixture.plan());
    TPlotFrame plot;
    cover.SetUpPlot(plot);
    RecordingCanvas canvas;
    const TRect rect{0, 0, 900, 400};
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) { cover.pltCoverPaint(plot, target); }, nullptr, false);
    // The higher of the largest cover and 2000 wins: a maximum of 1800 gives an axis to 2000, one
    // of 2600 gives 2600.
    const float expected =
        std::max(fixture.plan().ModelPeriods().AllUnits().Display().MaxCover1(), 2000.0f);
    EXPECT_FLOAT_EQ(plot.AxisLeft().MaxValue(), expected);
    bool coverLine = false;
    for (const auto& call : canvas.calls())
        coverLine = coverLine ||
                    (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == CoverLineColor);
    // One line call with the cover colour is enough; its position is not checked.
    EXPECT_TRUE(coverLine);
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

TEST_F(CoverScreen, TheShowSwitchesDecideThePlotAndTableRows) {
    TFrameCover2 cover;
    cover.Show().SetActive(true);
    show(cover, fixture.home());
    RAdudIvaruvGroup& group = cover.FairReport().GetGroups(0);
    // The plot is the single row of the Data band and the table makes up the four rows of the
    // Total band, so row counts tell which of the two is shown.
    ASSERT_EQ(group.Data().RowCount(), 1);
    ASSERT_EQ(group.Total().RowCount(), 4);
    int layouts = 0;
    // Attached after the first refresh, so that only the three menu commands below are counted.
    cover.OnLayout = [&] { ++layouts; };
    cover.itmShowPlotClick();
    EXPECT_EQ(group.Data().RowCount(), 0);
    // Switching the plot off must leave the table's rows alone.
    EXPECT_EQ(group.Total().RowCount(), 4);
    EXPECT_FALSE(cover.mnuShow().Item(0).Checked);
    cover.itmHideAllClick();
    EXPECT_EQ(group.Total().RowCount(), 0);
    // With everything hidden, item 3 is offered and item 4 is not.
    EXPECT_TRUE(cover.mnuShow().Item(3).Visible);
    EXPECT_FALSE(cover.mnuShow().Item(4).Visible);
    cover.itmShowAllClick();
    EXPECT_EQ(group.Data().RowCount(), 1);
    // One layout request for each of the three commands.
    EXPECT_EQ(layouts, 3);
    EXPECT_TRUE(cover.ShowFrameVisible());
}

}  // namespace
}  // namespace verdane::test
