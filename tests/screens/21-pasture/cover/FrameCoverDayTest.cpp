/*
 * Covers the table of one day's paddock readings, from typed masses and heights to sorting, block
 * changes, deletion, menus and imports. The fixture gives the view a block's cover point, and
 * tests change paddocks either directly, followed by a refresh, or through the view's handlers.
 * Imports and printing go through dialogs registered for the length of a scope, so the tests put
 * recording ones in their place and check what they were given. The view is also tried inside the
 * cover calculator.
 */
#include "screens/21-pasture/cover/FrameCoverDay.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "screens/17-dialogs/CoverDayTable.h"
#include "screens/17-dialogs/FCoverCalc2.h"
#include "screens/21-pasture/cover/CoverDayCDax.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A block East of eight paddocks E1..E8 beside the fixture's blocks, the table on East's point of
// a day with no readings yet.
class CoverDay : public ::testing::Test {
protected:
    CoverDay() {
        east = &wedge.farm.block("East", 30.0f);
        for (int i = 0; i < 8; ++i)
            paddocks.push_back(&wedge.farm.paddock(*east, "E" + std::to_string(i + 1),
                                                   2.0f + static_cast<float>(i), 2000.0f));
        // The point is created along with the paddocks but no reading is, so the view opens on
        // eight unmeasured rows.
        point = static_cast<TCoverPointB*>(east->Covers().FindOrCreateOn(day));
        view.SetSelObject(point);
        view.Refresh();
    }
    // Gives the first n paddocks 2000, 2100, 2200 and so on. Earlier readings are not removed, so
    // within a test n can only usefully grow.
    void measure(int n) {
        for (int i = 0; i < n; ++i)
            paddocks[static_cast<std::size_t>(i)]->Covers().SetMassOn(day, 2000.0f + 100.0f * i);
        view.Refresh();
    }
    // Looks for the warning by its caption, so other warnings in the panel do not matter.
    bool warned() {
        for (int i = 0; i < view.PanelWarning().Count(); ++i)
            if (view.PanelWarning().GetWarning(i).Caption == TFrameCoverDay::FewCoversWarning)
                return true;
        return false;
    }
    TReportCellDraw& data(int row, int col) { return fetch(TBandType::btData, row, col); }
    TReportCellDraw& total(int col) { return fetch(TBandType::btTotal, 0, col); }
    TReportCellDraw& header(int row, int col) { return fetch(TBandType::btColHeader, row, col); }
    // Replaces m_cell on every call, which destroys the cell returned before. A reference from an
    // earlier fetch must not be used after the next one.
    TReportCellDraw& fetch(TBandType band, int row, int col) {
        m_cell = std::make_unique<TReportCellDraw>(&view.FairReport());
        m_cell->Row = row;
        m_cell->Col = col;
        if (band == TBandType::btData) view.GetData(*m_cell);
        if (band == TBandType::btTotal) view.GetTotal(*m_cell);
        if (band == TBandType::btColHeader) view.GetColHeader(*m_cell);
        return *m_cell;
    }
    // Uses a cell of its own, so a reference obtained from fetch stays valid across an edit.
    void type(int row, int col, const std::string& text) {
        TReportCellDraw cell(&view.FairReport());
        cell.Row = row;
        cell.Col = col;
        cell.SetText(text);
        view.DataAfterEdit(cell);
    }
    // Names in the order of the view's list, which is the order of the rows.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (int i = 0; i < view.Paddocks().Count(); ++i)
            names.push_back(view.Paddocks().GetLog(i)->Name());
        return names;
    }

    WedgeFixture wedge;
    TPastoralBlock* east = nullptr;
    std::vector<TPaddock*> paddocks;
    // Initialised from wedge, which therefore has to be declared above it.
    std::int32_t day = wedge.day(40);
    TCoverPointB* point = nullptr;
    TFrameCoverDay view;
    std::unique_ptr<TReportCellDraw> m_cell;
};

TEST_F(CoverDay, WarnsBelowAQuarterAndCountsMeasuredPaddocksInTheTotal) {
    struct Case {
        int measured;
        bool warning;
        const char* label;
    };
    // A quarter of eight paddocks is two. One reading is 12.5 % and warns; two are exactly 25 %
    // and do not, so the limit itself counts as enough. The label also changes between none, one
    // and several.
    const Case cases[] = {
        {0, true, "Total"},
        {1, true, "Total (1 Paddock measured)"},
        {2, false, "Total (2 Paddocks measured)"},
        {3, false, "Total (3 Paddocks measured)"},
    };
    // The cases run upwards because measure only adds readings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measured);
        measure(c.measured);
        EXPECT_EQ(view.Paddocks().Count(), 8);
        EXPECT_EQ(warned(), c.warning);
        EXPECT_EQ(total(0).Text(), c.label);
    }
    // Three paddocks hold 2000, 2100 and 2200 here; the total is compared with the block's own
    // mean for the day, to within rounding.
    EXPECT_NEAR(total(4).AsFloat(), east->Covers().Paddocks().GetMeanOn(day), 0.5);
    EXPECT_EQ(data(0, 4).TextColor, clBlack);
}

TEST_F(CoverDay, HeightModeStoresMillimetresAndShowsCentimetres) {
    view.SetShowHeight(true);
    EXPECT_EQ(view.UnitsCaption(), "Height");
    EXPECT_EQ(header(0, 4).Text(), "Height");
    EXPECT_EQ(header(1, 4).Text(), "cm");
    // Kept so that the check after the edit can tell whether row 0 is still the same paddock.
    const std::string name = view.Paddocks().GetLog(0)->Name();
    type(0, 4, "8.5");
    TCoverLog* log = view.Paddocks().GetLog(0);
    EXPECT_EQ(log->Name(), name);
    // Typed as 8.5 cm and stored as 85 mm; the cell divides by ten again for display.
    EXPECT_FLOAT_EQ(log->GetHeightOn(day), 85.0f);
    EXPECT_EQ(data(0, 4).Text(), "8.5");
    // The total is the mean over measured paddocks only. Counting the seven empty ones as zero
    // would bring it down to about 1.1.
    EXPECT_EQ(total(4).Text(), "8.5");
    view.SetShowHeight(false);
    EXPECT_EQ(header(0, 4).Text(), "Mass");
}

TEST_F(CoverDay, TheMassHeaderSortsAscendingThenDescending) {
    measure(8);
    view.ColumnHeaderClick(4);
    EXPECT_EQ(order(), (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
    // The marker's sign gives the direction: negative for ascending, positive for descending, and
    // zero on a column that is not the sort key.
    EXPECT_LT(header(0, 4).SortMarker, 0);
    // A second click on the same column reverses the order.
    view.ColumnHeaderClick(4);
    EXPECT_EQ(order(), (std::vector<std::string>{"E8", "E7", "E6", "E5", "E4", "E3", "E2", "E1"}));
    EXPECT_GT(header(0, 4).SortMarker, 0);
    EXPECT_EQ(header(0, 1).SortMarker, 0);
}

TEST_F(CoverDay, TheGridsHeaderClickAndCellEntryReachTheView) {
    measure(8);
    RAdudIvaruv& grid = view.FairReport();
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    // Goes through the grid's own callbacks and not the view's methods, so it fails if the view
    // has not connected itself to them.
    grid.OnColumnHeaderClick(grid, group.ColHeader(), 4, TShiftState{});
    EXPECT_EQ(view.Paddocks().SortByKey(), TCoverSort::csCover);
    EXPECT_FALSE(view.Paddocks().Reverse);
    TReportCellID entered(&grid);
    entered.Row = 3;
    // Entering a cell selects its row, and a selected row is what enables deletion.
    group.Data().OnEnterCell(grid, entered);
    EXPECT_EQ(view.SelectedRow(), 3);
    EXPECT_TRUE(view.DeleteEnabled());
}

TEST_F(CoverDay, AWalkOrderEditKeepsTheRowInPlace) {
    const std::vector<std::string> before = order();
    // Were the rows sorted again by walk order at once, 99 would move this one away from the
    // user's hand.
    type(2, 3, "99");
    EXPECT_EQ(order(), before);
    EXPECT_EQ(view.Paddocks().GetLog(2)->WalkOrder(), 99);
    EXPECT_EQ(data(2, 3).Text(), "99");
}

TEST_F(CoverDay, TheBlockColumnIsAListOnlyAtFarmLevel) {
    // On a block's point the column only names the block.
    EXPECT_NE(data(0, 0).State(), TCellState::csEditable);
    EXPECT_EQ(data(0, 0).Text(), "East");
    TCoverPointB* farmPoint = static_cast<TCoverPointB*>(wedge.plan().Covers().FindOrCreateOn(day));
    // The level is switched before the farm's point is selected, and the refresh then builds the
    // rows for both.
    view.SetFarmLevel(true);
    view.SetSelObject(farmPoint);
    view.Refresh();
    // The farm's list holds other blocks' paddocks too, so E3 is looked up by name.
    int row = -1;
    for (int i = 0; i < view.Paddocks().Count(); ++i)
        if (view.Paddocks().GetLog(i)->Name() == "E3") row = i;
    ASSERT_GE(row, 0);
    TReportCellDraw& cell = data(row, 0);
    EXPECT_EQ(cell.State(), TCellState::csEditable);
    EXPECT_EQ(cell.Style, TCellStyle::csList);
    // A blank entry plus the blocks North, South and East make at least four.
    ASSERT_GE(cell.Items.size(), 4u);
    EXPECT_EQ(cell.Items[0], "");
    EXPECT_EQ(cell.Items[1], "North");
    type(row, 0, "");
    ASSERT_EQ(wedge.plan().Paddocks().Count(), 1);
    EXPECT_EQ(wedge.plan().Paddocks().GetPaddock(0)->Name(), "E3");
    EXPECT_EQ(wedge.plan().Paddocks().GetPaddock(0)->Covers().BlockName(), "<none>");
    EXPECT_EQ(east->Paddocks().Count(), 7);
}

TEST_F(CoverDay, ClearAsksAndRemovesTheDaysCoversOnYes) {
    measure(3);
    std::string asked;
    bool answer = false;
    // The handler captures answer by reference, so setting it to true later changes the reply
    // without registering a new handler.
    QuestionHandler questions([&](const std::string& text) {
        asked = text;
        return answer;
    });
    view.itmClearClick();
    EXPECT_EQ(asked,
              "Delete covers for all paddocks on " + point->DateAsString() + ". Are you sure?");
    // Answering no must leave all three readings in place.
    EXPECT_EQ(east->Covers().Paddocks().GetNonEmptyCountOn(day), 3);
    answer = true;
    view.itmClearClick();
    EXPECT_EQ(east->Covers().Paddocks().GetNonEmptyCountOn(day), 0);
}

TEST_F(CoverDay, NewAndDeletePaddock) {
    view.btnNewClick();
    EXPECT_EQ(east->Paddocks().Count(), 9);
    EXPECT_EQ(view.Paddocks().Count(), 9);
    // Adding a paddock selects no row, so there is nothing yet for the delete button to act on.
    EXPECT_FALSE(view.DeleteEnabled());
    view.SelectRow(0);
    EXPECT_TRUE(view.DeleteEnabled());
    // The name is noted first, because the log behind row 0 may not be used once its paddock is
    // deleted.
    const std::string gone = view.Paddocks().GetLog(0)->Name();
    view.btnDeleteClick();
    EXPECT_EQ(east->Paddocks().Count(), 8);
    for (const std::string& name : order()) EXPECT_NE(name, gone);
}

// The imports and the recording list wait for their dialogs; the unit commands work.
TEST_F(CoverDay, TheMenusGreyWhatIsMissing) {
    const PopupMenuModel& covers = view.CoversMenu();
    EXPECT_EQ(covers.Item(0).Caption, "Clear...");
    for (int i : {1, 2}) {
        // Without registered dialogs both imports stay in the menu but are disabled, with the
        // reason as their hint.
        EXPECT_FALSE(covers.Item(i).Enabled);
        EXPECT_NE(covers.Item(i).Hint.find("is not available in this version."), std::string::npos);
    }
    // Item 1 switches to height and item 0 back to mass, and the caption follows.
    view.UnitsMenu().Click(1);
    EXPECT_TRUE(view.ShowHeight());
    EXPECT_TRUE(view.UnitsMenu().Item(1).Checked);
    view.UnitsMenu().Click(0);
    EXPECT_FALSE(view.ShowHeight());
    EXPECT_EQ(view.UnitsCaption(), "Mass");
}

// What the window's cover-day dialogs were asked.
class RecordingCoverDayDialogs : public CoverDayDialogs {
public:
    // Plays both the import and its window, which is why Layout can return the object itself. The
    // window's bounds and state are ignored.
    class Import : public CoverDayCSVImport, public PersistedWindow {
    public:
        explicit Import(RecordingCoverDayDialogs& owner) : m_owner(owner) {}
        PersistedWindow& Layout() override { return *this; }
        bool LoadFile() override {
            m_owner.log.push_back("load");
            // Read from the owner at the time of the call, so a test can change the answer between
            // two imports.
            return m_owner.isFileChosen;
        }
        void ShowModal() override { m_owner.log.push_back("show"); }
        WindowBounds bounds() const override { return {}; }
        bool isMaximised() const override { return false; }
        void SetBounds(const WindowBounds&) override {}
        void setMaximised(bool) override {}

    private:
        // The log belongs to the owner, which has to outlive the import.
        RecordingCoverDayDialogs& m_owner;
    };
    std::unique_ptr<CoverDayCSVImport> CoverCSV(TPlan& plan, TCoverPointB& event) override {
        log.push_back("csv");
        plans.push_back(&plan);
        events.push_back(&event);
        return std::make_unique<Import>(*this);
    }
    // Writes the names into one log entry, each followed by a space, so that a single comparison
    // covers both the content and the order.
    bool PrintRecordingList(TSortableCoverLogList& paddocks) override {
        std::string names;
        for (int i = 0; i < paddocks.Count(); ++i) names += paddocks.GetLog(i)->Name() + " ";
        log.push_back("print " + names);
        return true;
    }
    std::vector<std::string> log;
    std::vector<TPlan*> plans;
    std::vector<TCoverPointB*> events;
    bool isFileChosen = true;
};

TEST_F(CoverDay, TheRegisteredDialogsImportACSVFileAndPrintTheListInItsOrder) {
    RecordingCoverDayDialogs dialogs;
    const CoverDayDialogsScope scope(dialogs);
    // The menu takes note of registered dialogs on a refresh; before it the import items would
    // still be disabled.
    view.Refresh();
    PopupMenuModel& covers = view.CoversMenu();
    EXPECT_EQ(covers.Item(1).Caption, "Import (CSV File) ...");
    EXPECT_TRUE(covers.Item(1).Enabled);
    EXPECT_EQ(covers.Item(1).Hint, "");

    // The count before the command is also the index of the entry the command adds.
    const int entries = UndoLog().Count();
    covers.Click(1);
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"csv", "load", "show"}));
    EXPECT_EQ(dialogs.plans, (std::vector<TPlan*>{&wedge.plan()}));
    EXPECT_EQ(dialogs.events, (std::vector<TCoverPointB*>{point}));
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add Cover CSV Import");

    // Without a file the form is not shown.
    dialogs.log.clear();
    // Answers the next load as if the user had picked no file.
    dialogs.isFileChosen = false;
    covers.Click(1);
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"csv", "load"}));

    dialogs.log.clear();
    // Two clicks on column 1 leave it sorted in reverse, so printing has to follow the view's
    // order and not the one the paddocks were created in.
    view.ColumnHeaderClick(1);
    view.ColumnHeaderClick(1);
    PopupMenuModel& print = view.PrintMenu();
    // The item is found by its caption, so its place in the print menu may change.
    int recording = -1;
    for (int i = 0; i < print.Count(); ++i)
        if (print.Item(i).Caption == "Print Recording List...") recording = i;
    ASSERT_GE(recording, 0);
    EXPECT_TRUE(print.Item(recording).Enabled);
    print.Click(recording);
    // The expected text is built from order() in the same form as the recording dialog writes it.
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"print " + [this] {
                  std::string names;
                  for (const std::string& name : order()) names += name + " ";
                  return names;
              }()}));
}

TEST_F(CoverDay, TheCoverCalculatorHostsTheTable) {
    TfrmCoverCalc2 calculator;
    ASSERT_NE(calculator.CoverTable(), nullptr);
    // The calculator exposes its table through a general type; the cast confirms that the very
    // view tested here is behind it.
    auto* hosted = dynamic_cast<TFrameCoverDay*>(&calculator.CoverTable()->View());
    ASSERT_NE(hosted, nullptr);
    // The calculator needs its event before the refresh, as the rows come from that point's block.
    calculator.SetEvent(point);
    calculator.RefreshContent();
    EXPECT_EQ(hosted->Host(), &calculator);
    EXPECT_EQ(hosted->Paddocks().Count(), 8);
    EXPECT_EQ(hosted->Title().UID, 399u);
}

// "Import (C-Dax Pasture Meter) ..." opens the registered import on the plan and this day after
// an undo entry and a snapshot; what a cancelled import wrote is undone with the entry.
TEST_F(CoverDay, TheCDaxImportRunsOnTheDayAndACancelledOneIsUndone) {
    const int item = 2;
    EXPECT_EQ(view.CoversMenu().Item(item).Caption, "Import (C-Dax Pasture Meter) ...");
    // The cancelled run comes first, while the paddock still has no reading, so anything found
    // afterwards was left behind by that run.
    for (const bool isWritten : {false, true}) {
        SCOPED_TRACE(isWritten ? "written" : "cancelled");
        TPlan* opened = nullptr;
        TCoverPoint* openedDay = nullptr;
        const CoverDayCDaxImportScope scope([&](TPlan& plan, TCoverPoint& cover) {
            opened = &plan;
            openedDay = &cover;
            // The height is written even when the import then reports a cancel, so that there is
            // something to undo.
            paddocks[0]->Covers().SetHeightOn(day, 70.0f);
            return isWritten;
        });
        view.Refresh();
        ASSERT_TRUE(view.CoversMenu().Item(item).Enabled);
        const int entries = UndoLog().Count();
        view.CoversMenu().Click(item);
        EXPECT_EQ(opened, &wedge.plan());
        EXPECT_EQ(openedDay, point);
        if (isWritten) {
            ASSERT_EQ(UndoLog().Count(), entries + 1);
            EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add CDAX Cover Event");
            ASSERT_NE(paddocks[0]->Covers().GetByDate(day), nullptr);
            EXPECT_EQ(paddocks[0]->Covers().GetByDate(day)->Supplied(), 70.0f);
        } else {
            // A cancelled import takes its undo entry away with it, and the log is as long as
            // before.
            EXPECT_EQ(UndoLog().Count(), entries);
            const TCoverPoint* left = paddocks[0]->Covers().GetByDate(day);
            // Undo may remove the point or leave an empty one with 0; both mean that the 70 is
            // gone.
            EXPECT_TRUE(left == nullptr || left->Supplied() == 0.0f);
        }
    }
    // Without a registration the item greys again.
    view.Refresh();
    EXPECT_FALSE(view.CoversMenu().Item(item).Enabled);
    EXPECT_EQ(view.CoversMenu().Item(item).Hint,
              "The C-Dax import dialog (TfrmCoverCDax) is not available in this version.");
}

}  // namespace
}  // namespace verdane::test
