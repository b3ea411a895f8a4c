/*
 * Checks the main form as it is built and the control states it works out from shared state. The
 * first tests read captions, shortcuts, the mode bar, the Mob menu and the layout straight after
 * construction. The later ones open farms, set the tree's selection, the current farm, the undo
 * log or the session flags, and then call RefreshControls, which has to follow such a change
 * before the controls are read. Menu entries and controls are looked up by name, so the names in
 * the tables are part of what is checked.
 */
#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "FVerdaneMainTestSupport.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "shell/FrameTreeView.h"
#include "shell/UFiler.h"
#include "stock/StockClass.h"

#include <algorithm>

namespace verdane::test {

namespace {

// Every entry of the menu at any depth, in menu order.
void mainMenuEntries(std::vector<TMainMenuItem>& items, std::vector<TMainMenuItem*>& into) {
    // Goes depth first, with a parent placed before its children. The pointers lead into the
    // menu's own vectors, so they hold only while no entry is added or removed.
    for (TMainMenuItem& item : items) {
        into.push_back(&item);
        mainMenuEntries(item.Items, into);
    }
}

}  // namespace

// The menu bar as designed -----------------------------------------------------------------

TEST_F(MainFormTest, ConstructorSetsCaptionsAndStatesOfTheDesign) {
    makeForm();
    EXPECT_EQ(form().Caption(), "Verdane Dairy");
    EXPECT_EQ(item("itmHelp").Caption, "Verdane Dairy Help");
    EXPECT_EQ(item("itmAbout").Caption, "About Verdane Dairy");
    EXPECT_FALSE(item("itmSmallerText").Enabled);
    EXPECT_FALSE(item("itmLargerText").Enabled);
    EXPECT_FALSE(item("itmCalculateNow").Visible);
    EXPECT_FALSE(item("itmTerms").Visible);
    EXPECT_FALSE(item("DividerAbout").Visible);
    EXPECT_FALSE(item("mnuScenarios").Visible);
    EXPECT_FALSE(item("mnuLocal").Visible);
    for (TPanelButton* button :
         {&form().btnSave1, &form().btnSaveAll, &form().btnClose1, &form().btnCloseAll}) {
        // This is the state before the first refresh; with several farms open, RefreshControls
        // puts the farm's name in the Save and Close hints.
        EXPECT_EQ(button->Hint(), button->Caption());
        EXPECT_TRUE(button->ShowHint());
    }
    EXPECT_FALSE(AutoTest());
    EXPECT_TRUE(form().ShowsForm());
}

TEST_F(MainFormTest, ModeBarOffersWedgeToolsProWithProDown) {
    makeForm();
    TButtonBar& bar = form().barMode;
    ASSERT_EQ(bar.Count(), 3);
    EXPECT_EQ(bar.GetItem(0).Caption(), "Wedge");
    EXPECT_EQ(bar.GetItem(1).Caption(), "Tools");
    EXPECT_EQ(bar.GetItem(2).Caption(), "Pro");
    // Compares addresses: ModeP has to be the bar's own third button, not a copy of it.
    EXPECT_EQ(&form().ModeP(), &bar.GetItem(2));
    EXPECT_EQ(bar.ItemIndex(), 2);
    // The view mode is held apart from the bar, so both are checked to agree on Pro.
    EXPECT_EQ(ViewMode(), TViewMode::Pro);
}

TEST_F(MainFormTest, ReopenIsEnabledExactlyWhenTheRecentListHasEntries) {
    makeForm();
    EXPECT_FALSE(item("itmFileReopen").Enabled);
    VerdanePersist().Recent().UpdateWith(path("farms/a.vdnd"));
    // Builds a second form, because the entry's state is taken from the recent list during
    // construction.
    makeForm();
    EXPECT_TRUE(item("itmFileReopen").Enabled);
}

TEST_F(MainFormTest, DesignedEntriesKeepTheirCaptionsKeysAndStates) {
    makeForm();
    // Holds the design values of one entry, in the order in which the table gives them.
    struct Row {
        const char* name;
        const char* caption;
        const char* shortCut;
        bool visible;
        bool enabled;
    };
    // In a caption a single ampersand marks the access key and a double one prints as one, so both
    // forms are compared unprocessed. Visible and enabled are separate: New is hidden but enabled,
    // Save is shown but disabled.
    const Row rows[] = {
        {"itmNew", "New", "", false, true},
        {"itmSave", "Save", "Ctrl+S", true, false},
        {"itmSaveAs", "Save &As...", "", true, false},
        {"itmShowExclusions", "Show Exclusions", "Ctrl+Alt+E", false, true},
        {"ShowDiagnostics1", "Show Diagnostics", "Ctrl+Alt+D", false, true},
        {"itmUndo", "Undo", "Ctrl+Z", true, true},
        {"itmDelete", "Delete", "Ctrl+Del", true, false},
        {"itmTouch", "Touch", "Ctrl+T", false, true},
        {"itm40WeekMating", "40 Week Mating", "Ctrl+Alt+M", false, true},
        {"itmShowHarrowby", "Show Harrowby Dairy", "Ctrl+Alt+Y", false, true},
        {"itmJump", "Jump to Performance Screen", "Ctrl+Alt+J", false, true},
        {"itmRandomColor", "Random Colour Theme", "Ctrl+Alt+C", false, true},
        {"itmSaveLocal2", "Save As Local File...", "Ctrl+Alt+L", false, false},
        {"itmSaveLocalGroupFile", "... into a single file (vdng)", "", true, true},
        {"itmSystem3dry", "System 3 (dry)", "", true, true},
        {"itmTerms", "Terms && Conditions...", "", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TMainMenuItem& entry = item(row.name);
        EXPECT_EQ(entry.Caption, row.caption);
        EXPECT_EQ(entry.ShortCut, row.shortCut);
        EXPECT_EQ(entry.Visible, row.visible);
        EXPECT_EQ(entry.Enabled, row.enabled);
    }
    std::vector<std::string> tops;
    // Collects the top menus whether or not they are visible, so the ones hidden at construction
    // are in the list too.
    for (const TMainMenuItem& top : form().MainMenu1.Items) tops.push_back(top.Caption);
    EXPECT_EQ(tops, (std::vector<std::string>{"File", "Edit", "Object", "Tools", "Scenario",
                                              "Modify", "Local", "Support"}));
}

TEST_F(MainFormTest, NamesOfTheMenuAreUnique) {
    makeForm();
    std::vector<TMainMenuItem*> entries;
    mainMenuEntries(form().MainMenu1.Items, entries);
    std::vector<std::string> names;
    // Entries are found by name in these tests and in the form's own calls, so two entries sharing
    // a name would make a lookup ambiguous.
    for (const TMainMenuItem* entry : entries) names.push_back(entry->Name);
    // Sorting puts equal names next to each other, which lets adjacent_find detect a duplicate in
    // one pass.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// Every hidden entry with a key runs its command by the key, once enabled and bound; a key whose
// entries are all disabled runs nothing.
TEST_F(MainFormTest, EveryHiddenEntrysShortcutIsLive) {
    makeForm();
    std::vector<TMainMenuItem*> entries;
    mainMenuEntries(form().MainMenu1.Items, entries);
    // Counted so that a loop that skipped everything could not pass. Eight of the ten entries
    // stand in the table of designed entries, from Show Exclusions to Save As Local File, and
    // Calculate Now is a ninth.
    int hiddenWithKeys = 0;
    for (TMainMenuItem* entry : entries) {
        if (entry->Visible || entry->ShortCut.empty()) continue;
        ++hiddenWithKeys;
        SCOPED_TRACE(entry->Name);
        std::vector<std::string> ran;
        // Entries stay enabled after their round. If two hidden entries shared a key, the earlier
        // one would take it in the later one's round and the check would fail.
        entry->Enabled = true;
        // Replaces the real command with a recorder. It refers to this round's vector, so it must
        // not run after the round ends.
        entry->OnClick = [&ran](TMainMenuItem& sender) { ran.push_back(sender.Name); };
        EXPECT_TRUE(form().ShortCut(entry->ShortCut));
        EXPECT_EQ(ran, std::vector<std::string>{entry->Name});
    }
    // Calculate Now (F9) is hidden by the constructor.
    EXPECT_EQ(hiddenWithKeys, 10);
    // Larger (Ctrl+Alt+L) is disabled and the hidden Save As Local File is now the key's.
    item("itmSaveLocal2").Enabled = false;
    // Both entries with this key are now disabled, so the key is reported as not handled.
    EXPECT_FALSE(form().ShortCut("Ctrl+Alt+L"));
}

TEST_F(MainFormTest, AShortcutRunsTheFirstEnabledEntryAfterTheMenusOpeningHandlers) {
    makeForm();
    std::vector<std::string> ran;
    // Larger is enabled from inside the opening handler, so it can run only if that handler comes
    // before the search for an entry.
    item("mnuTools").OnPopup = [&](TMainMenuItem&) {
        ran.push_back("mnuTools");
        item("itmLargerText").Enabled = true;
    };
    item("itmLargerText").OnClick = [&](TMainMenuItem& sender) { ran.push_back(sender.Name); };
    item("itmSaveLocal2").Enabled = true;
    item("itmSaveLocal2").OnClick = [&](TMainMenuItem& sender) { ran.push_back(sender.Name); };
    // Two enabled entries share the key at this point, and Larger wins because it comes first in
    // the menu.
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+L"));
    EXPECT_EQ(ran, (std::vector<std::string>{"mnuTools", "itmLargerText"}));
    // An entry under a disabled submenu does not take its key.
    item("itmTextSize").Enabled = false;
    ran.clear();
    // The opening handler enables Larger again, but its parent submenu is disabled, so the search
    // passes it by and goes on to the next entry with the key.
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+L"));
    EXPECT_EQ(ran, (std::vector<std::string>{"mnuTools", "itmSaveLocal2"}));
}

TEST_F(MainFormTest, EntriesWithoutTheirCommandCannotBeChosen) {
    makeForm();
    // An entry can be enabled and still not be choosable, as long as no command is bound to it.
    EXPECT_FALSE(item("itmSettings").CanChoose());
    // The design leaves Undo enabled, so the Edit menu's opening handler is run first to bring the
    // entry in line with the undo log.
    form().MenuPopup("mnuEdit");
    EXPECT_FALSE(item("itmUndo").CanChoose()) << "no ratified entry";
    EXPECT_TRUE(item("itmOpen").CanChoose());
    EXPECT_TRUE(item("itmExit").CanChoose());
    EXPECT_TRUE(item("itmNewBlock").CanChoose());
    EXPECT_TRUE(item("itmDadoRadeza").CanChoose());
}

TEST_F(MainFormTest, ThreeArgumentsSetAutoTestAndKeepTheFormHidden) {
    // Three arguments are the smallest number tried here that turns the automatic run on; two are
    // treated as ordinary files.
    makeForm({"a", "b", "c"});
    EXPECT_TRUE(AutoTest());
    EXPECT_FALSE(form().ShowsForm());
    makeForm({"a", "b"});
    // The flag lives outside the form, so building a form with fewer arguments must switch it off
    // again.
    EXPECT_FALSE(AutoTest());
    EXPECT_TRUE(form().ShowsForm());
}

// The Mob submenu of Object/New ---------------------------------------------------------------

TEST_F(MainFormTest, MobMenuListsTheCatalogueWithSeparatorsWhereTheSexChanges) {
    makeForm();
    form().BuildMobMenu();
    const std::vector<TMainMenuItem>& items = item("itmNewMob").Items;
    std::vector<int> tags;
    // The first class has to be of the sex numbered 0, because no separator comes before it and
    // the check for an unchanged sex applies to it too.
    int previousSex = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TMainMenuItem& entry = items[i];
        if (entry.IsSeparator()) {
            // A separator may not end the menu or stand next to another one; both checks are fatal
            // because the code below reads the following entry.
            ASSERT_LT(i + 1, items.size());
            ASSERT_FALSE(items[i + 1].IsSeparator());
            // One direction of the rule: a separator may stand only where the sex differs from
            // that of the last class.
            EXPECT_NE(static_cast<int>(TStockClass(items[i + 1].Tag).Sex()), previousSex) << i;
            continue;
        }
        SCOPED_TRACE(entry.Caption);
        const int sex = static_cast<int>(TStockClass(entry.Tag).Sex());
        // The other direction: a class with no separator in front must have the same sex as the
        // one before it, so a missing separator is caught.
        if (i == 0 || !items[i - 1].IsSeparator()) {
            EXPECT_EQ(sex, previousSex);
        }
        previousSex = sex;
        EXPECT_EQ(entry.Caption, TStockClass(entry.Tag).PluralName());
        EXPECT_TRUE(entry.CanChoose());
        // The tag carries the class number, which is how the command can tell which mob to create.
        tags.push_back(entry.Tag);
    }
    std::vector<int> expected;
    // Class numbers run from 0 to 45, and 34, 35 and 36 are left out, which gives 46 - 3 = 43
    // entries.
    for (int i = 0; i < 46; ++i)
        if (i < 34 || i > 36) expected.push_back(i);
    EXPECT_EQ(tags, expected);
    // Thirteen changes of sex among the 43 classes listed: none before the first ewe class.
    EXPECT_EQ(items.size(), 43u + 13u);
    EXPECT_EQ(items.front().Caption, TStockClass(0).PluralName());
    EXPECT_EQ(items.back().Tag, 45);
    // Rebuilt, it holds the same entries once.
    const std::size_t count = items.size();
    // A build that added to the old entries instead of replacing them would give 112 here, twice
    // 56.
    form().BuildMobMenu();
    EXPECT_EQ(item("itmNewMob").Items.size(), count);
}

// The design's layout ---------------------------------------------------------------------

TEST_F(MainFormTest, DesignLaysOutTheToolBarTreeAndPageMenu) {
    makeForm();
    // Lays the controls out for a client area of 1053 by 554; the rectangles below hold for this
    // size alone.
    form().AlignAll(1053, 554);
    struct Row {
        const char* name;
        TRect bounds;
    };
    // Each rectangle is left, top, right, bottom within the parent. Below the 30 high tool bar 554
    // - 30 = 524 remain. pnlRight runs from 189 to 1053 and is 864 wide; in it pnlMenu takes 129,
    // a gap of 4 follows, and pnlPlot1 goes from 133 to 864, so pnlPlot inside it is 731 wide.
    const Row rows[] = {
        {"pnlToolBar11", {0, 0, 1053, 30}},
        {"pnlButtonsLeft", {0, 0, 561, 30}},
        {"pnlBar", {0, 0, 140, 30}},
        {"barMode", {0, 0, 140, 30}},
        {"pnlToolsBack", {140, 0, 542, 30}},
        {"pnlToolsFront1", {1, 1, 161, 29}},
        {"btnUndo1", {0, 0, 80, 28}},
        {"btnOpen1", {80, 0, 160, 28}},
        {"pnlToolsFront2", {161, 1, 321, 29}},
        {"btnHelp1", {321, 1, 401, 29}},
        {"pnlButtonsRight", {670, 0, 1053, 30}},
        {"pnlCalendarBox", {100, 0, 230, 30}},
        {"pnlStatusBox", {230, 0, 323, 30}},
        {"pnlLeft", {0, 30, 185, 554}},
        {"pnlRight", {189, 30, 1053, 554}},
        {"pnlMenu", {0, 0, 129, 524}},
        {"pnlPlot1", {133, 0, 864, 524}},
        {"pnlPlot", {0, 0, 731, 524}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TControl* control = form().FindControl(row.name);
        // Fatal, because a misspelt or removed control would otherwise be dereferenced on the next
        // step.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->BoundsRect(), row.bounds);
    }
    EXPECT_FALSE(form().pnlOffline.Visible());
    EXPECT_EQ(form().pnlOffline.Color(), RGB(255, 172, 89));
    EXPECT_EQ(form().pnlOffline.Caption(), "Offline");
    EXPECT_FALSE(form().pnlRight1.Visible());
    // The panel keeps its design width while hidden, so the width can be checked without showing
    // it.
    EXPECT_EQ(form().pnlRight1.Width(), 453);
    EXPECT_FALSE(form().spHelp.Visible());
    for (const char* name : {"btnSave1", "btnSaveAll", "btnClose1", "btnCloseAll"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(form().FindControl(name)->Enabled());
    }
}

TEST_F(MainFormTest, SlotsPlaceTheTreeAndThePageMenu) {
    makeForm();
    std::vector<std::string> slots;
    for (const TFormSlot& slot : form().Slots()) slots.push_back(slot.Name + " in " + slot.Panel);
    EXPECT_NE(std::find(slots.begin(), slots.end(), "FTree in pnlLeft"), slots.end());
    EXPECT_NE(std::find(slots.begin(), slots.end(), "FMenu in pnlMenu"), slots.end());
    EXPECT_NE(std::find(slots.begin(), slots.end(), "FStatusBox in pnlStatusBox"), slots.end());
    // Goes over the whole list, not just the three slots named above: a slot whose panel does not
    // exist would have nowhere to go.
    for (const TFormSlot& slot : form().Slots()) EXPECT_NE(form().FindControl(slot.Panel), nullptr);
}

// Control states --------------------------------------------------------------------------

struct RefreshCase {
    // Shown with a failure, to tell which case it came from.
    const char* name;
    std::vector<bool> changed;  // one farm each, true when unsaved
    // Selects the root in place of the first farm, which is how the tests select all farms
    // together.
    bool selectAll = false;
    // Expected.
    bool buttonsRight;
    // Applies to the Save button and the Save menu entry, which have to agree.
    bool saveEnabled;
    std::string saveHint;
    // Also decides btnSave1, which is shown exactly when Save All is not.
    bool saveAllVisible;
    bool closeAllVisible;
    bool closeEnabled;
    std::string caption;
};

TEST_F(MainFormTest, RefreshControlsFollowsTheOpenFarmsAndTheSelection) {
    // Covers no farm, one farm without and with changes, and several farms with the root selected.
    // In the last case Save turns into Save All and the caption drops the file name.
    const RefreshCase cases[] = {
        {"no farm", {}, false, false, false, "Save", false, false, false, "Verdane Dairy"},
        {"one saved farm",
         {false},
         false,
         true,
         false,
         "Save",
         false,
         false,
         true,
         "Verdane Dairy - Farm0.vdnd"},
        {"one changed farm",
         {true},
         false,
         true,
         true,
         "Save",
         false,
         false,
         true,
         "Verdane Dairy - Farm0.vdnd"},
        {"two changed of three, all selected",
         {true, false, true},
         true,
         true,
         true,
         "Save All",
         true,
         true,
         true,
         "Verdane Dairy"},
    };
    for (const RefreshCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The root keeps its farms from one case to the next, so they are closed before the new
        // form is built.
        root().CloseAll();
        makeForm();
        for (std::size_t i = 0; i < row.changed.size(); ++i) {
            TFarm& farm = addFarm("Farm" + std::to_string(i));
            farm.SetFileName("Farm" + std::to_string(i) + ".vdnd");
        }
        if (row.selectAll) {
            form().Tree().Sel().SetSelObject(&root());
            // A current farm is set as well, yet the expected caption names no file while the root
            // is selected.
            root().SetCurrent(root().Farms().GetFarm(0));
        } else if (!row.changed.empty()) {
            form().Tree().Sel().SetSelObject(root().Farms().GetFarm(0));
        }
        // The saved flags are set last, after naming and selecting, so that neither step can
        // change them before the refresh.
        for (std::size_t i = 0; i < row.changed.size(); ++i)
            root().Farms().GetFarm(static_cast<int>(i))->SetSaved(!row.changed[i]);
        form().RefreshControls();
        EXPECT_EQ(form().pnlButtonsRight.Visible(), row.buttonsRight);
        EXPECT_EQ(form().btnSave1.Enabled(), row.saveEnabled);
        EXPECT_EQ(item("itmSave").Enabled, row.saveEnabled);
        EXPECT_EQ(form().btnSave1.Hint(), row.saveHint);
        EXPECT_EQ(form().btnSaveAll.Visible(), row.saveAllVisible);
        EXPECT_EQ(form().btnCloseAll.Visible(), row.closeAllVisible);
        EXPECT_EQ(form().btnSave1.Visible(), !row.saveAllVisible);
        EXPECT_EQ(item("itmClose1").Enabled, row.closeEnabled);
        // Shows that the entry changes its picture with its meaning: 19 while it closes all farms,
        // 18 while it closes one.
        EXPECT_EQ(item("itmClose1").ImageIndex, row.closeAllVisible ? 19 : 18);
        EXPECT_EQ(form().Caption(), row.caption);
        // The caption is handed on to the host too, so the window title cannot fall behind the
        // form's own text.
        EXPECT_EQ(host.captions.back(), row.caption);
        EXPECT_FALSE(form().pnlOffline.Visible()) << "the session is online";
        // The constructor hides this menu; the refresh shows it even with no farm open.
        EXPECT_TRUE(item("mnuScenarios").Visible);
    }
}

// A read-only farm says so in the caption, as the current farm and as the only one, and in the
// status bar, which is hidden for a farm that can be saved.
TEST_F(MainFormTest, TheCaptionAndTheStatusBarSayWhenTheCurrentFarmIsReadOnly) {
    makeForm();
    TFarm& north = addFarm("North");
    north.SetFileName("North.vdnd");
    form().Tree().Sel().SetSelObject(&north);
    north.SetReadOnly(true);
    form().RefreshControls();
    EXPECT_EQ(form().Caption(), "Verdane Dairy - North.vdnd (read-only)");
    EXPECT_EQ(host.captions.back(), form().Caption());
    EXPECT_TRUE(form().StatusBar1.Visible());
    EXPECT_EQ(form().StatusBar1.Caption(), "Read-only");
    // Clearing the farm's own flag shows that the mark goes away again, and leaves the session as
    // the sole cause for the checks that follow.
    north.SetReadOnly(false);
    form().RefreshControls();
    EXPECT_EQ(form().Caption(), "Verdane Dairy - North.vdnd");
    EXPECT_FALSE(form().StatusBar1.Visible());
    // A second session makes every farm read-only.
    SetReadOnlySession(true);
    form().RefreshControls();
    // The farm itself can be saved by now, so the bar can be showing only because of the session.
    EXPECT_TRUE(form().StatusBar1.Visible());
    EXPECT_EQ(form().StatusBar1.Caption(), "Read-only");
}

TEST_F(MainFormTest, RefreshControlsNamesTheFarmWhenSeveralAreOpen) {
    makeForm();
    TFarm& north = addFarm("North");
    addFarm("South").SetSaved(true);
    // North is changed and South is saved, so that Save is available for the farm that is named.
    north.SetSaved(false);
    // The current farm and the selection are set together, since the names and states below follow
    // from both.
    root().SetCurrent(&north);
    form().Tree().Sel().SetSelObject(&north);
    form().RefreshControls();
    EXPECT_EQ(form().btnClose1.Hint(), "Close North");
    EXPECT_EQ(form().btnSave1.Hint(), "Save North");
    EXPECT_EQ(item("itmSaveAs").Caption, "Save North As...");
    EXPECT_TRUE(item("itmSaveAs").Enabled);
    EXPECT_EQ(item("itmClose1").Caption, "Close North");
    EXPECT_FALSE(item("itmSaveGroup").Visible);
    // Hidden but enabled: the two states are worked out separately, so a check of one says nothing
    // about the other.
    EXPECT_TRUE(item("itmSaveGroup").Enabled);
    // North still has unsaved changes, so it is the session alone that switches the save commands
    // off.
    SetReadOnlySession(true);
    form().RefreshControls();
    EXPECT_FALSE(item("itmSaveAs").Enabled);
    EXPECT_FALSE(form().btnSave1.Enabled());
    EXPECT_FALSE(item("itmSave").Enabled);
}

TEST_F(MainFormTest, ExtendAndDropFollowTheRunRange) {
    struct Row {
        // The length of the run. The expected captions count it in whole years, 12 months to a
        // year.
        int months;
        bool longTerm;
        bool extendEnabled;
        std::string extendCaption;
        bool dropEnabled;
    };
    // Extending offers one year more than the run has: 24 months are 2 years, so the caption says
    // 3. At 60 months, 5 years, the limit is reached. Dropping needs more than one year, so 12
    // months do not allow it, and a long-term farm allows neither.
    const Row rows[] = {
        {12, false, true, "Extend One Year", false},
        {24, false, true, "Extend One Year (to 3 years)", true},
        {36, false, true, "Extend One Year (to 4 years)", true},
        {48, false, true, "Extend One Year (to 5 years)", true},
        {60, false, false, "", true},
        {24, true, false, "", false},
    };
    makeForm();
    TFarm& farm = addFarm("Farm");
    form().Tree().Sel().SetSelObject(&farm);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.months) + (row.longTerm ? " long-term" : ""));
        farm.General().SetLongTerm(row.longTerm);
        farm.FarmCal()->Run()->SetCount(row.months);
        // Put back to the design text before each refresh, or a row could pass on the caption left
        // by the row before it.
        item("itmExtend").Caption = "Extend One Year";
        form().RefreshControls();
        EXPECT_EQ(item("itmExtend").Enabled, row.extendEnabled);
        // When extending is off, the caption is left unchecked.
        if (row.extendEnabled) {
            EXPECT_EQ(item("itmExtend").Caption, row.extendCaption);
        }
        EXPECT_EQ(item("itmDropFirstYear").Enabled, row.dropEnabled);
        EXPECT_EQ(item("itmDropLastYear").Enabled, row.dropEnabled);
    }
    // All farms selected: neither.
    form().Tree().Sel().SetSelObject(&root());
    // A short-term run of 24 months allowed both commands in the table above, so their being off
    // now comes from the selection.
    farm.General().SetLongTerm(false);
    farm.FarmCal()->Run()->SetCount(24);
    form().RefreshControls();
    EXPECT_FALSE(item("itmExtend").Enabled);
    EXPECT_FALSE(item("itmDropFirstYear").Enabled);
}

TEST_F(MainFormTest, UndoButtonNamesTheLastRatifiedEntry) {
    makeForm();
    form().RefreshControls();
    EXPECT_FALSE(form().btnUndo1.Enabled());
    EXPECT_EQ(form().btnUndo1.Hint(), "Undo");
    UndoLog().Add("Rename", "Mob", "Heifers");
    // Adding an entry is not enough: the button follows the last ratified one.
    UndoLog().Ratify();
    form().RefreshControls();
    EXPECT_TRUE(form().btnUndo1.Enabled());
    EXPECT_EQ(form().btnUndo1.Hint(), "Undo " + UndoLog().LastRatifiedMessage());
    // Guards the check above, which would also hold if the message were empty and the hint had no
    // entry to name.
    EXPECT_NE(UndoLog().LastRatifiedMessage(), "");
}

TEST_F(MainFormTest, ObjectCommandsFollowTheSelectedObject) {
    makeForm();
    TFarm& farm = addFarm("Farm");
    // The root stands for all farms together and can be neither deleted nor renamed.
    form().Tree().Sel().SetSelObject(&root());
    form().RefreshControls();
    EXPECT_FALSE(item("itmDelete").Enabled);
    EXPECT_FALSE(item("itmRename").Enabled);
    form().Tree().Sel().SetSelObject(&farm);
    form().RefreshControls();
    // Expected values are taken from the farm itself, so the test fixes that the menu follows the
    // object, not what the object answers.
    EXPECT_EQ(item("itmDelete").Enabled, farm.CanDelete());
    EXPECT_EQ(item("itmDuplicate").Enabled, farm.CanDuplicate());
    EXPECT_EQ(item("itmScale").Enabled, farm.CanScale());
    EXPECT_FALSE(item("itmTouch").Visible);
}

TEST_F(MainFormTest, TextSizeStaysOffAndDiagnosticsFollowTheirSetting) {
    makeForm();
    addFarm("Farm");
    // The size is neither the smallest nor the largest imaginable, so the entries are off as a
    // rule and not because a limit was reached.
    VerdanePersist().SetScreenText(10);
    form().RefreshControls();
    EXPECT_FALSE(item("itmSmallerText").Enabled);
    EXPECT_FALSE(item("itmLargerText").Enabled);
    EXPECT_FALSE(item("itmBuildStandardFarm").Visible);
    // A named object, so that the switch stays on until the test ends; a temporary would be gone
    // before the refresh.
    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    form().RefreshControls();
    for (const char* name :
         {"itmBuildStandardFarm", "itmFlattenCover", "itmFieldays", "Divider12", "Divider17"})
        EXPECT_TRUE(item(name).Visible) << name;
}

TEST_F(MainFormTest, StatusPanelsFollowTheSelection) {
    makeForm();
    form().RefreshControls();
    EXPECT_FALSE(form().pnlStatusBox.Visible());
    EXPECT_FALSE(form().pnlTermLabel1.Visible());
    // With no farm open there is no calendar to show, so code using this pointer has to expect
    // null.
    EXPECT_EQ(form().CalendarBoxCal(), nullptr);
    TFarm& north = addFarm("North");
    addFarm("South");
    root().SetCurrent(&north);
    // The root is selected while North is current, which shows that the panels go by the
    // selection.
    form().Tree().Sel().SetSelObject(&root());
    form().RefreshControls();
    EXPECT_TRUE(form().pnlAlignYears.Visible());
    EXPECT_FALSE(form().pnlStatusBox.Visible());
    // Several farms together use the root's calendar; with one farm selected, the farm's own takes
    // its place below.
    EXPECT_EQ(form().CalendarBoxCal(), &root().Cal());
    form().Tree().Sel().SetSelObject(&north);
    form().RefreshControls();
    EXPECT_TRUE(form().pnlStatusBox.Visible());
    EXPECT_TRUE(form().pnlTermLabel1.Visible());
    EXPECT_EQ(form().pnlTermLabel1.Caption(), north.General().LongTermAsString1());
    EXPECT_TRUE(form().StatusBox().Farm().Active());
    EXPECT_FALSE(form().StatusBox().TheUnit().Active());
    EXPECT_EQ(form().CalendarBoxCal(), north.FarmCal());
    EXPECT_FALSE(form().pnlUnstableMob.Visible());
    // The root's status change refreshes the panels alone.
    form().StatusBox().Farm().SetActive(false);
    // Remembered so that the check at the end can show the menu was left alone.
    const int changes = host.menuChanges;
    root().StatusChanged();
    // The part was switched off by hand just before, so finding it on again proves that the status
    // change reached the panels.
    EXPECT_TRUE(form().StatusBox().Farm().Active());
    EXPECT_EQ(host.menuChanges, changes);
}

TEST_F(MainFormTest, LoadTreeViewShowsOnlyFarmsInTheToolModes) {
    makeForm();
    addFarm("Farm");
    form().LoadTreeView();
    // In the Pro mode the tree is not limited to farms.
    EXPECT_FALSE(form().Tree().FarmsOnly());
    // The mode is set outside the form and does not reload the tree by itself here; LoadTreeView
    // reads it when called.
    SetViewMode(TViewMode::Wedge);
    form().LoadTreeView();
    EXPECT_TRUE(form().Tree().FarmsOnly());
    // The farm's own contents are left out, so one open farm gives exactly one item.
    ASSERT_EQ(form().Tree().Items().Count(), 1);
    SetViewMode(TViewMode::Harrowby);
    form().LoadTreeView();
    EXPECT_TRUE(form().Tree().FarmsOnly());
}

}  // namespace verdane::test
