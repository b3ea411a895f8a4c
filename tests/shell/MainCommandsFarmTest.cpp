// Close and Close All, the Scenario menu and new scenarios, the Local menu, open from cache and
// the save variants.
#include "MainCommandsTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/CloudInfo.h"

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// The selection is a mob inside an enterprise of B, not the farm itself, so the command has to
// find the owning farm.
TEST_F(MainCommandsTest, CloseWithTheSecondFarmsMobSelectedClosesOnlyThatFarm) {
    root().Cloud().Connect().SetOffline(true);  // the synchronisation sends nothing
    addFarm("A");
    TFarm& b = addFarm("B");
    addFarm("C");
    TMob& cows = addMob(addEnterprise(b, TSpecies::spDairy, "Dairy"), "Cows", true);
    // Marked saved only after the enterprise and mob are added, so the close has no changes to ask
    // about and dialogs.asked stays empty.
    b.SetSaved(true);
    host.selection.SetSelObject(&cows);
    // C was added after B, so this confirms that B is the current farm before the command runs.
    ASSERT_EQ(root().Current(), &b);

    commands.itmCloseClick();

    EXPECT_EQ(farmNames(), (Names{"A", "C"}));
    EXPECT_TRUE(host.selection.None());
    // logged(1) is the newest line and logged(2) the one before it, so the command logs itself
    // before the farm it closes.
    EXPECT_EQ(logged(2), "Close");
    EXPECT_EQ(logged(1), "Close B");
    // The order matters: the shown view is freed before the views of B are closed, and the tree
    // and menu are loaded last, when B is gone.
    EXPECT_EQ(host.calls, (Names{"EndTreeLoadingSuppression", "FreeShownView", "CloseViewsFor B",
                                 "LoadTreeView", "LoadMenuPanel"}));
    EXPECT_EQ(dialogs.prompts, 1);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainCommandsTest, CloseAllAsksOncePerChangedFarmAndLeavesNothing) {
    root().Cloud().Connect().SetOffline(true);  // the synchronisation sends nothing
    TFarm& a = addFarm("A");
    addFarm("B");
    TFarm& c = addFarm("C");
    a.SetSaved(false);
    c.SetSaved(false);
    // Selecting the root instead of a farm makes the same Close command close every farm.
    host.selection.SetSelObject(&root());
    // Puts an edit in the undo log, so that the count of 0 below shows that closing all the farms
    // emptied it.
    UndoLog().Add("Edit", "Name", "A");
    UndoLog().Ratify();
    // One answer for each changed farm, A and then C; B is not marked changed and uses none.
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges, TSaveChangesPrompt::DiscardChanges};

    commands.itmCloseClick();

    EXPECT_EQ(dialogs.asked, (Names{"A", "C"}));
    EXPECT_TRUE(root().None());
    EXPECT_TRUE(host.selection.None());
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(logged(3), "Close A");
    EXPECT_EQ(logged(2), "Close B");
    EXPECT_EQ(logged(1), "Close C");
    EXPECT_TRUE(host.called("FreeShownView"));
    EXPECT_EQ(host.calls.back(), "LoadMenuPanel");
}

TEST_F(MainCommandsTest, ACancelledCloseKeepsTheFarmsAndTakesTheirLocksBack) {
    TFarm& a = addFarm("A");
    TFarm& b = addFarm("B");
    // The two farms start with different values, so the checks below show that each gets its own
    // setting back rather than one value for both.
    a.Cloud().SetRetainLock(true);
    b.Cloud().SetRetainLock(false);
    a.SetSaved(false);
    host.selection.SetSelObject(&root());
    // The cancel comes at A, the first farm, and stops the whole command: B stays open as well,
    // although it had nothing to ask.
    dialogs.answers = {TSaveChangesPrompt::Cancel};

    commands.itmCloseClick();

    EXPECT_EQ(farmNames(), (Names{"A", "B"}));
    EXPECT_TRUE(a.Cloud().RetainLock());
    EXPECT_FALSE(b.Cloud().RetainLock());
    // The list ends after the view is freed. No farm's views are closed and neither tree nor menu
    // is reloaded, because the set of farms has not changed.
    EXPECT_EQ(host.calls, (Names{"EndTreeLoadingSuppression", "FreeShownView"}));
}

// The counterpart of the cancelled close: once B has really closed, the lock setting of A is not
// put back, although A stays open.
TEST_F(MainCommandsTest, AGoneThroughCloseGivesUpTheLocksOfTheFarmsLeftOpen) {
    TFarm& a = addFarm("A");
    TFarm& b = addFarm("B");
    a.Cloud().SetRetainLock(true);
    host.selection.SetSelObject(&b);

    commands.itmCloseClick();

    EXPECT_EQ(farmNames(), Names{"A"});
    EXPECT_FALSE(a.Cloud().RetainLock());
}

TEST_F(MainCommandsTest, TheScenarioMenuListsEveryOpenFarmOnceWithTheCurrentOneChecked) {
    EXPECT_FALSE(commands.mnuScenariosClick().FarmItemsEnabled);
    EXPECT_TRUE(commands.mnuScenariosClick().Farms.empty());

    // A scenario name is joined to the farm name, giving "North - Wet"; a farm without one shows
    // its name alone, as "South" does.
    addFarm("North").SetScenarioName("Wet");
    TFarm& south = addFarm("South");
    addFarm("East");
    // South is neither the first nor the last farm, so the check mark must follow the current farm
    // and not a position.
    root().SetCurrent(&south);

    const ScenarioMenuState state = commands.mnuScenariosClick();
    EXPECT_TRUE(state.FarmItemsEnabled);
    Names captions;
    std::vector<bool> checked;
    for (const ScenarioMenuItem& item : state.Farms) {
        captions.push_back(item.Caption);
        checked.push_back(item.Checked);
    }
    EXPECT_EQ(captions, (Names{"North - Wet", "South", "East"}));
    EXPECT_EQ(checked, (std::vector<bool>{false, true, false}));
    // The item carries the farm itself, which is what itmScenarioClick takes, so farms with equal
    // captions can still be told apart.
    EXPECT_EQ(state.Farms[1].Farm, &south);
}

TEST_F(MainCommandsTest, ChoosingAScenarioMakesItCurrentSelectedAndTheOnlyExpandedFarm) {
    TFarm& north = addFarm("North");
    TFarm& south = addFarm("South");
    // Both flags start opposite to the expected result, so the command has to change each of them.
    north.SetExpanded(true);
    south.SetExpanded(false);

    commands.itmScenarioClick(south);

    EXPECT_EQ(root().Current(), &south);
    EXPECT_EQ(host.selection.SelObject(), &south);
    EXPECT_FALSE(north.Expanded());
    EXPECT_TRUE(south.Expanded());
    EXPECT_EQ(host.calls, Names{"LoadTreeView"});
}

TEST_F(MainCommandsTest, ANewScenarioCopiesTheBaseUnderTheNameAndLocksTheBase) {
    addFarm("South");
    TFarm& north = addFarm("North");
    north.SetFileName("North.vdnd");
    north.SetFileNameWithPath("/farms/North.vdnd");
    addEnterprise(north, TSpecies::spDairy, "Dairy");
    // Plays the user: it runs during NewScenario, so the choices are made before the command reads
    // the dialog.
    host.onNewScenario = [](TfrmNewScenario& dialog) {
        EXPECT_EQ(dialog.Captions(), (Names{"South", "North"}));
        // Index 1 is North, following the order of the captions just checked.
        dialog.SetBaseIndex(1);
        dialog.SetName("Dry");
        dialog.OK();
    };

    commands.NewScenario();

    ASSERT_EQ(root().Farms().Count(), 3);
    TFarm& dry = *root().Farms().GetFarm(2);
    EXPECT_EQ(dry.Name(), "North");
    EXPECT_EQ(dry.ScenarioName(), "Dry");
    // The copy starts without a file. With the base's path still in place, saving the scenario
    // could overwrite North.vdnd.
    EXPECT_EQ(dry.FileName(), "");
    EXPECT_EQ(dry.FileNameWithPath(), "");
    EXPECT_EQ(dry.Plan()->Enterprises().Count(), 1);
    // Only the base is locked; the copy stays open to editing.
    EXPECT_FALSE(dry.Plan()->Locked());
    EXPECT_TRUE(north.Plan()->Locked());
    // A base without a scenario name receives "Base". The next test shows that one already named
    // "Wet" keeps its name.
    EXPECT_EQ(north.ScenarioName(), "Base");
    EXPECT_EQ(north.FileName(), "North.vdnd");
    EXPECT_EQ(root().Current(), &dry);
    EXPECT_EQ(host.selection.SelObject(), &dry);
    EXPECT_TRUE(dry.Expanded());
    EXPECT_FALSE(north.Expanded());
    EXPECT_EQ(logged(), "New Scenario");
}

TEST_F(MainCommandsTest, ANamedBaseKeepsItsScenarioAndACancelledDialogAddsNothing) {
    TFarm& north = addFarm("North");
    north.SetScenarioName("Wet");
    host.onNewScenario = [](TfrmNewScenario& dialog) {
        dialog.SetName("Dry");
        dialog.OK();
    };
    commands.NewScenario();
    ASSERT_EQ(root().Farms().Count(), 2);
    EXPECT_EQ(north.ScenarioName(), "Wet");

    host.onNewScenario = [](TfrmNewScenario& dialog) {
        // A name is given before cancelling, so the cancel alone, not a missing name, keeps the
        // count at 2.
        dialog.SetName("Other");
        dialog.Cancel();
    };
    commands.NewScenario();
    EXPECT_EQ(root().Farms().Count(), 2);
}

TEST_F(MainCommandsTest, TheLocalMenuShowsSaveLocalOnlyWithAFarmOpen) {
    LocalMenuState state = commands.mnuLocalClick();
    EXPECT_EQ(state.itmSaveLocal.Visible, false);
    EXPECT_EQ(state.itmSaveLocal.Enabled, false);
    EXPECT_EQ(state.itmOpenFromCache.Visible, true);
    EXPECT_EQ(state.itmSaveAsJSON.Visible, true);
    EXPECT_EQ(state.itmSaveVoruzuraJSON.Visible, true);
    EXPECT_EQ(state.itmSaveVoruzuraJSON.Enabled, true);
    EXPECT_EQ(state.itmUploadVoruzuraJSON.Enabled, true);
    EXPECT_FALSE(state.itmUploadVoruzuraJSON.Hint.has_value());

    addFarm("North");
    // The state is a value worked out at each click, so it has to be fetched again after a farm is
    // added.
    state = commands.mnuLocalClick();
    EXPECT_EQ(state.itmSaveLocal.Visible, true);
    EXPECT_EQ(state.itmSaveLocal.Enabled, true);
}

TEST_F(MainCommandsTest, OpenFromCacheLeavesTheFarmSavedAndSelectsIt) {
    root().Cloud().Connect().SetOffline(true);  // the synchronisation sends nothing
    // Built without a root and used only to write the file, so the farm opened later is a separate
    // object and the only one in the root.
    TFarm cached(nullptr);
    cached.SetName("Cached");
    const std::string file = path("home/cache/D123.dat");
    cached.SaveToFileWithPadding(file, 1);
    dialogs.opens = {{file}};
    // Gives the farm code a remembered view, so the empty value below shows that opening a farm
    // resets it.
    host.lastViews.GetByCode(u'F').SetValue("Cover");
    // Selecting the farm and refreshing the window may mark it changed; the command puts the
    // mark back as the open left it.
    host.calls.clear();

    commands.itmOpenFromCacheClick();

    ASSERT_EQ(farmNames(), Names{"Cached"});
    TFarm& farm = *root().Current();
    EXPECT_TRUE(farm.Saved());
    EXPECT_EQ(host.selection.SelObject(), &farm);
    EXPECT_EQ(host.lastViews.GetByCode(u'F').Value(), "");
    EXPECT_EQ(host.calls, (Names{"ClearViews", "SelectFirstMenuItem", "RefreshControls"}));
    // The command's own line is the second newest, so one more line is logged after it.
    EXPECT_EQ(logged(2), "Open from cache");
}

// With a farm already open the selection goes to the root; in the test above, the only farm is
// selected itself.
TEST_F(MainCommandsTest, OpenFromCacheWithTwoFarmsSelectsTheRoot) {
    addFarm("North");
    TFarm cached(nullptr);
    cached.SetName("Cached");
    const std::string file = path("home/cache/D124.dat");
    cached.SaveToFileWithPadding(file, 1);
    dialogs.opens = {{file}};

    commands.itmOpenFromCacheClick();

    EXPECT_EQ(farmNames(), (Names{"North", "Cached"}));
    EXPECT_EQ(host.selection.SelObject(), &root());
}

TEST_F(MainCommandsTest, TheSaveVariantsDoNothingInAReadOnlySessionOrWithNoFarm) {
    using Command = void (TMainCommands::*)();
    // Pointers to member functions let one loop run the same checks on all three commands.
    const Command variants[] = {&TMainCommands::itmSaveOldFormatClick,
                                &TMainCommands::itmSaveAsJSONClick,
                                &TMainCommands::itmSaveAsZippedJSONClick};
    // First round: no farm is open. The second round adds a farm but makes the session read-only,
    // so each condition is tested by itself.
    for (Command variant : variants) (commands.*variant)();
    EXPECT_TRUE(dialogs.saveOptions.empty());

    addFarm("North");
    SetReadOnlySession(true);
    for (Command variant : variants) (commands.*variant)();
    SetReadOnlySession(false);
    EXPECT_TRUE(dialogs.saveOptions.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MainCommandsTest, TheSaveVariantsLogTidyUpAndAskTheFilesCommands) {
    struct Row {
        const char* name;
        void (TMainCommands::*command)();
        const char* logLine;
        const char* title;
    };
    // Both JSON commands log the same line, so only the dialog title tells them apart.
    const Row rows[] = {
        {"old format", &TMainCommands::itmSaveOldFormatClick, "Save old format", "Save As..."},
        {"JSON", &TMainCommands::itmSaveAsJSONClick, "Save As JSON", "Save JSON As..."},
        {"zipped JSON", &TMainCommands::itmSaveAsZippedJSONClick, "Save As JSON",
         "Save Zipped JSON As..."},
    };
    addFarm("North");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The dialog returns an empty file name, yet the log line and the tidying are still
        // expected: neither depends on a file being chosen.
        dialogs.saves = {""};
        // Cleared for each row, so that the size of 1 and index 0 refer to this row's command
        // alone.
        dialogs.saveOptions.clear();
        host.calls.clear();
        (commands.*row.command)();
        EXPECT_EQ(logged(), row.logLine);
        EXPECT_EQ(host.calls, Names{"TidyUpShownView"});
        ASSERT_EQ(dialogs.saveOptions.size(), 1u);
        EXPECT_EQ(dialogs.saveOptions[0].Title, row.title);
    }
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

TEST_F(MainCommandsTest, TheNewScenarioDialogPreselectsTheBaseScenario) {
    struct Row {
        const char* name;
        std::vector<const char*> scenarios;
        int preselected;
    };
    // The rules apply in this order. In the first row "BASE" at index 2 wins although index 0 has
    // no scenario. In the second, index 1 is the first of two farms without one. In the third
    // neither rule fits, leaving index 0.
    const Row rows[] = {
        {"a base scenario in any case", {"", "Wet", "BASE"}, 2},
        {"else the first without a scenario", {"Wet", "", ""}, 1},
        {"else the first farm", {"Wet", "Dry"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the farms of the previous row, which the dialog would otherwise list as well.
        root().CloseAll();
        std::vector<TFarm*> farms;
        for (const char* scenario : row.scenarios) {
            // All farms share one name, so the choice can depend only on the scenario.
            farms.push_back(&addFarm("North"));
            farms.back()->SetScenarioName(scenario);
        }
        // The first farm is current in each row, so the results 2 and 1 cannot come from simply
        // taking the current farm.
        root().SetCurrent(farms.front());
        TfrmNewScenario dialog;
        // Leaves an old name behind, to show that Prepare empties it.
        dialog.SetName("Old");
        dialog.Prepare(root());
        EXPECT_EQ(dialog.Farms(), farms);
        EXPECT_EQ(dialog.Base(), farms[static_cast<std::size_t>(row.preselected)]);
        EXPECT_EQ(dialog.NameText(), "");
    }
}

TEST_F(MainCommandsTest, TheNewScenarioDialogNeedsANameAndABaseAndCapitalisesTheName) {
    TFarm& north = addFarm("North");
    TfrmNewScenario dialog;
    dialog.Prepare(root());
    EXPECT_FALSE(dialog.OKEnabled());
    dialog.OK();
    EXPECT_FALSE(dialog.Confirmed()) << "no name";
    // Only the first character is raised, so "dry season" becomes "Dry season". A digit or a space
    // has no capital, which leaves "2nd try" and " late" as typed. NameText() keeps the typed text
    // in each case.
    const std::pair<const char*, const char*> names[] = {
        {"dry season", "Dry season"}, {"2nd try", "2nd try"}, {"Wet", "Wet"}, {" late", " late"}};
    for (const auto& [typed, name] : names) {
        dialog.SetName(typed);
        EXPECT_EQ(dialog.Name(), name);
        EXPECT_EQ(dialog.NameText(), typed);
    }
    EXPECT_TRUE(dialog.OKEnabled());
    // With one farm the only valid index is 0. An index past the end gives a null base instead of
    // an error, and OK then refuses, although a name is set.
    dialog.SetBaseIndex(1);
    EXPECT_EQ(dialog.Base(), nullptr);
    dialog.OK();
    EXPECT_FALSE(dialog.Confirmed()) << "no base";
    dialog.SetBaseIndex(0);
    EXPECT_EQ(dialog.Base(), &north);
    // The earlier refusals leave the dialog usable: with the base valid again, the same call now
    // confirms.
    dialog.OK();
    EXPECT_TRUE(dialog.Confirmed());
    // A cancel withdraws a confirmation already given.
    dialog.Cancel();
    EXPECT_FALSE(dialog.Confirmed());
}

// Checks the command rather than the dialog: it must use the capitalised Name() and not the typed
// NameText().
TEST_F(MainCommandsTest, ANewScenarioTakesTheCapitalisedName) {
    addFarm("North");
    host.onNewScenario = [](TfrmNewScenario& dialog) {
        dialog.SetName("dry season");
        dialog.OK();
    };
    commands.NewScenario();
    ASSERT_EQ(root().Farms().Count(), 2);
    // The new scenario is added behind its base, so North is at 0 and the copy at 1.
    EXPECT_EQ(root().Farms().GetFarm(1)->ScenarioName(), "Dry season");
}

}  // namespace
}  // namespace verdane::test
