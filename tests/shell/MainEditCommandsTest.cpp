/*
 * Follows the undo log and the farm data together through the edit commands. An entry is added
 * unratified and counts for undo only once it is ratified, either by `Ratify` or by a farm edit
 * made after its snapshot. The undo command takes the last ratified entry, moves the root back,
 * tells the view and the site, and opens a new entry for the page. `UndoLog()` is shared by the
 * tests' own calls and by the commands, so the order of `Add`, snapshot and edit decides what each
 * test sees.
 */
#include "shell/MainEditCommands.h"

#include "Common/UndoClock.h"
#include "MainCommandTestSupport.h"
#include "ShellTestSupport.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "platform/rtl/Error.h"
#include "shell/FrameList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A view that records the hooks Undo runs on it.
class UndoHookView : public TFrameDisplay {
public:
    // The class record sits in a function-local static, so it is built on the first call and each
    // later call returns the same one.
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass viewClass =
            MakeFrameDisplayClass<UndoHookView>("TUndoHookView", TFrameDisplay::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    void TidyUp() override { hooks.push_back("TidyUp"); }
    void AfterUndo() override { hooks.push_back("AfterUndo"); }

    std::vector<std::string> hooks;
};

// The farm's milk contracts as a list view.
class UndoContractListView : public TFrameList {
public:
    // This word ends up in the undo message: adding an item is expected to log "Add Contract".
    UndoContractListView() { FSubCaption = "Contract"; }
    TStoreList* GetList() override { return Farm() ? &Farm()->MilkContracts() : nullptr; }
};

// A root whose undo fails.
class FailingUndoRoot : public TFarmData {
public:
    FailingUndoRoot() : TFarmData(nullptr) {}
    void Undo(double) override { throw Error("undo failed"); }
};

class MainEditCommandsTest : public MainCommandTest {
protected:
    MainEditCommandsTest() {
        // `FormActivate` opens an undo entry only when the view is editable, and the page name
        // gives that entry its caption, "Edit Farm Settings".
        view.Editable = true;
        view.Title().SetPageName("Farm Settings");
    }

    UndoHookView view;
    TMainEditCommands commands{site};
};

// Cut and copy need an edit box, or a grid that can use the clipboard; paste needs text on the
// clipboard as well. Any other control gets none of the three, even with both flags true. The undo
// caption does not depend on the focus.
TEST_F(MainEditCommandsTest, TheEditMenuFollowsTheLastRatifiedEntryAndTheFocusedControl) {
    struct Case {
        const char* name;
        TFocusedControl focus;
        bool gridCanUseClipboard;
        bool clipboardHasText;
        bool cutCopy;
        bool paste;
    };
    const Case cases[] = {
        {"edit box with text on the clipboard", TFocusedControl::TextEdit, false, true, true, true},
        {"edit box, empty clipboard", TFocusedControl::TextEdit, false, false, true, false},
        {"grid that can use the clipboard", TFocusedControl::ReportGrid, true, true, true, true},
        {"grid that cannot", TFocusedControl::ReportGrid, false, true, false, false},
        {"another control", TFocusedControl::Other, true, true, false, false},
    };
    // Taken while the log is still empty, which gives the general caption and a disabled item.
    TEditMenuState none = EditMenuState(UndoLog(), TFocusedControl::Other, false, false);
    EXPECT_EQ(none.UndoCaption, "Undo Last Action");
    EXPECT_FALSE(none.UndoEnabled);

    UndoLog().Add("Rename", "Block", "North");
    UndoLog().Ratify();
    // Added last and left unratified, so a caption built from the newest entry instead of the last
    // ratified one would fail the rows below.
    UndoLog().Add("Edit", "Not yet ratified", "");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const TEditMenuState state =
            EditMenuState(UndoLog(), row.focus, row.gridCanUseClipboard, row.clipboardHasText);
        EXPECT_EQ(state.UndoCaption, "Undo Rename Block for North");
        EXPECT_TRUE(state.UndoEnabled);
        EXPECT_EQ(state.CutEnabled, row.cutCopy);
        EXPECT_EQ(state.CopyEnabled, row.cutCopy);
        EXPECT_EQ(state.PasteEnabled, row.paste);
        EXPECT_TRUE(state.ClearUndoBufferVisible);
        EXPECT_TRUE(state.TrimMemorySizeVisible);
    }
}

TEST_F(MainEditCommandsTest, UndoRestoresTheEditDropsItsEntriesAndOpensAFreshEntryForThePage) {
    TFarm& farm = addFarm("Home");
    farm.SetMaxConc(10.0f);
    // An earlier ratified edit that Undo must keep.
    UndoLog().Add("Rename", "Farm", "");
    // The snapshot comes after `Add` and before the rename; the rename then ratifies the entry,
    // which gives the count of 1 checked next.
    root.SaveSnapshot();
    farm.SetName("Home Farm");
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);

    site.view = &view;
    // `site.view` must be set by now, because activation opens the entry for the shown page. The
    // change to 25 then ratifies it, as the second ratified entry.
    commands.FormActivate();
    farm.SetMaxConc(25.0f);
    ASSERT_EQ(UndoLog().RatifiedCount(), 2);
    ASSERT_EQ(UndoLog().LastRatifiedMessage(), "Edit Farm Settings");

    commands.itmUndoClick();
    // Undo goes back one entry only: the concentration returns from 25 to 10, while the name set
    // under the earlier entry stays. `farm` was taken before the undo and is read again here, so
    // the farm object has to survive it.
    EXPECT_EQ(farm.MaxConc(), 10.0f);
    EXPECT_EQ(farm.Name(), "Home Farm");
    EXPECT_EQ(view.hooks, (std::vector<std::string>{"TidyUp", "AfterUndo"}));
    EXPECT_EQ(site.calls, (std::vector<std::string>{"FarmDataChanged"}));
    EXPECT_EQ(lastLogged(), "Undo Edit Farm Settings");
    EXPECT_EQ(root.SuppressCount(), 0);

    // Two entries remain: "Rename Farm" at index 0, still ratified, and the new unratified page
    // entry at index 1. The entry that was undone is gone.
    ASSERT_EQ(UndoLog().Count(), 2);
    EXPECT_EQ(UndoLog().RatifiedCount(), 1);
    EXPECT_EQ(UndoLog().LastRatifiedMessage(), "Rename Farm");
    const TUndoLogItem& fresh = UndoLog().GetItem(1);
    EXPECT_FALSE(fresh.Ratified());
    EXPECT_EQ(fresh.Caption(), "Edit Farm Settings");

    // The fresh entry's snapshot makes the next edit on the page undoable back to here.
    farm.SetMaxConc(40.0f);
    commands.itmUndoClick();
    EXPECT_EQ(farm.MaxConc(), 10.0f);
    EXPECT_EQ(UndoLog().LastRatifiedMessage(), "Rename Farm");
}

TEST_F(MainEditCommandsTest, WithoutARatifiedEntryUndoDoesNothing) {
    TFarm& farm = addFarm("Home");
    farm.SetMaxConc(10.0f);
    // Added after the edit, so nothing ratifies it. The command then returns without logging,
    // notifying the site or touching the entry.
    UndoLog().Add("Edit", "Unratified", "");
    commands.itmUndoClick();
    EXPECT_TRUE(site.calls.empty());
    EXPECT_TRUE(logged().empty());
    EXPECT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(farm.MaxConc(), 10.0f);
}

TEST_F(MainEditCommandsTest, AnErrorInsideTheUndoStillEndsTheSuppression) {
    // A root and site of its own are needed, since the fixture's root would carry the undo out.
    FailingUndoRoot failing;
    RecordingCommandSite failingSite(failing);
    TMainEditCommands failingCommands(failingSite);
    UndoLog().Add("Rename", "Farm", "");
    // Without a ratified entry the command would do nothing, and the throwing `Undo` would never
    // be reached.
    UndoLog().Ratify();
    EXPECT_THROW(failingCommands.itmUndoClick(), Error);
    // The error passes through to the caller, yet the count is back at 0. A suppression left open
    // would stay on the root after the failed undo.
    EXPECT_EQ(failing.SuppressCount(), 0);
    EXPECT_FALSE(failing.Suppressed());
}

TEST_F(MainEditCommandsTest, UndoingANewItemMakesTheShownListForgetItsSelection) {
    TFarm& farm = addFarm("Home");
    TMilkContractList& contracts = farm.MilkContracts();
    const int before = contracts.Count();
    UndoContractListView list;
    list.SetSelObject(&farm);
    site.view = &list;
    list.AddItem();
    contracts.GetContract(contracts.Count() - 1)->SetName("Contract X");
    ASSERT_NE(list.SubObject(), nullptr);
    ASSERT_EQ(UndoLog().LastRatifiedMessage(), "Add Contract");

    commands.itmUndoClick();
    // The selected item was the contract that the undo removes, so the list must drop its pointer
    // to it.
    EXPECT_EQ(list.SubObject(), nullptr);
    EXPECT_EQ(contracts.Count(), before);
    list.TidyUp();
}

// Three activations in turn: no view, a view that is not editable, and an editable one. Only the
// last adds an entry, and it waits unratified until an edit is made.
TEST_F(MainEditCommandsTest, ReturningToTheWindowStartsAnEntryOnlyForAnEditablePage) {
    addFarm("Home");
    commands.FormActivate();
    EXPECT_EQ(UndoLog().Count(), 0);
    view.Editable = false;
    site.view = &view;
    commands.FormActivate();
    EXPECT_EQ(UndoLog().Count(), 0);
    view.Editable = true;
    commands.FormActivate();
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Caption(), "Edit Farm Settings");
    EXPECT_FALSE(UndoLog().GetItem(0).Ratified());
}

TEST_F(MainEditCommandsTest, ClearingTheUndoHistoryCannotBeUndone) {
    TFarm& farm = addFarm("Home");
    farm.SetMaxConc(10.0f);
    UndoLog().Add("Edit", "Max Conc", "");
    root.SaveSnapshot();
    farm.SetMaxConc(20.0f);
    // Read before the clearing, because the log is empty afterwards.
    const double editedAt = UndoLog().LastRatifiedDate();

    commands.itmClearUndoClick();
    EXPECT_EQ(lastLogged(), "Purge Undo");
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshControls"}));
    // Calls the root directly with the saved date, since the command would stop at the empty log.
    // The value stays at 20, so the data to go back to is gone along with the log entries.
    root.Undo(editedAt);
    EXPECT_EQ(farm.MaxConc(), 20.0f);
}

TEST_F(MainEditCommandsTest, TrimmingMemoryHandlesTheWaitingEvents) {
    commands.itmTrimMemorySizeClick();
    EXPECT_EQ(site.calls, (std::vector<std::string>{"ProcessMessages"}));
}

}  // namespace
}  // namespace verdane::test
