#include "Common/CurrencyExchange.h"
#include "Common/PersistList.h"
#include "Common/ValueLists.h"
#include "FVerdaneMainTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/Blocks.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "shell/FrameTreeView.h"

#include <filesystem>

namespace verdane::test {

// Adds the start-up sequence and access to a single open farm to the shared form fixture. Tests
// that look at the state between the two start-up steps, or expect the second one to throw, call
// the steps themselves instead of start().
class MainFormStartTest : public MainFormTest {
protected:
    // Shows the window and runs its start-up timer, then lets the root report its change.
    void start() {
        // The order matters: FormShow starts the timer, and FormShowTimer is the tick that stops
        // it and opens the files.
        form().FormShow();
        form().FormShowTimer();
        m_clock.advance(2000);
    }
    // Needs at least one open farm. The count check records a failure without leaving the method,
    // so the first farm is dereferenced whatever the count is.
    TFarm& onlyFarm() {
        EXPECT_EQ(root().Farms().Count(), 1);
        return *root().Farms().GetFarm(0);
    }
};

TEST_F(MainFormStartTest, FirstShowingShowsTheMenusRestoresLayoutsAndStartsTheTimer) {
    // Starting from another currency shows that FormShow itself sets NZD, rather than finding it
    // there already.
    SetDisplayCurrency(TCurrency::cUSD);
    // The named file is not written. That does no harm here, because the file is opened by the
    // timer step and this test stops before it.
    makeForm({path("farms/none.vdnd")});
    form().FormShow();
    EXPECT_TRUE(item("mnuScenarios").Visible);
    EXPECT_TRUE(item("mnuLocal").Visible);
    // The right-hand panels stay hidden until the timer step has opened something; after a full
    // start with a farm, pnlPlot is visible.
    EXPECT_FALSE(form().pnlRight.Visible());
    EXPECT_FALSE(form().pnlPlot.Visible());
    EXPECT_EQ(DisplayCurrency(), TCurrency::cNZD);
    EXPECT_EQ(host.layouts, std::vector<std::string>{"Main"});
    // The three widths come from the restored layout, not from the design, where pnlLeft is 185
    // wide, pnlRight1 453 and pnlMenu 129.
    EXPECT_EQ(form().pnlLeft.Width(), 240);
    EXPECT_EQ(form().pnlRight1.Width(), 330);
    EXPECT_EQ(form().pnlMenu.Width(), 150);
    EXPECT_FALSE(item("itmNewMob").Items.empty());
    EXPECT_EQ(host.timerStarts, std::vector<int>{100});
    EXPECT_TRUE(form().TimerEnabled());
    // The display currency is kept outside the form, so it is put back for the tests that follow.
    ResetDisplayCurrency();
}

// A text size kept from an earlier session goes back to the size the pages are laid out for.
TEST_F(MainFormStartTest, FirstShowingLaysTheWindowOutAtTextSizeEight) {
    // A value other than 8 is needed here, or the check could not tell a reset from a setting left
    // alone.
    VerdanePersist().SetScreenText(11);
    makeForm({path("farms/none.vdnd")});
    form().FormShow();
    EXPECT_EQ(VerdanePersist().ScreenText(), 8);
    // Read by its key as well, so the reset is known to have reached the stored setting and not
    // just the accessor.
    EXPECT_EQ(VerdanePersist().GetAsInt("ScreenText"), 8);
}

TEST_F(MainFormStartTest, SystemTwoOnTheCommandLineOpensReadOnlyAndSelected) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    makeForm({file});
    start();
    TFarm& farm = onlyFarm();
    EXPECT_TRUE(farm.ReadOnly());
    // Compares addresses: the selection must be the very farm the root holds.
    EXPECT_EQ(form().Tree().Sel().SelObject(), &farm);
    EXPECT_NE(form().Tree().Selected(), nullptr);
    // No cloud credentials are stored: the run is in training mode.
    EXPECT_EQ(form().Caption(), "Verdane Dairy - System 2.vdnd (read-only) (Training)");
    // A read-only farm has nothing that can be saved, so the button and the menu entry are both
    // off.
    EXPECT_FALSE(form().btnSave1.Enabled());
    EXPECT_FALSE(item("itmSave").Enabled);
    EXPECT_TRUE(form().pnlStatusBox.Visible());
    EXPECT_TRUE(form().StatusBox().Farm().Active());
    EXPECT_TRUE(form().pnlPlot.Visible());
    EXPECT_EQ(farm.LastUsedFileName(), file);
    EXPECT_FALSE(form().TimerEnabled());
    // The timer works as a one-shot: one start in FormShow, one stop in its first tick.
    EXPECT_EQ(host.timerStops, 1);
    ASSERT_EQ(host.splashes.size(), 1u);
    EXPECT_NE(host.splashes[0].find(" sync"), std::string::npos);
    // A file named on the command line is opened without going through the Open dialog.
    EXPECT_TRUE(dialogs.openOptions.empty());
}

TEST_F(MainFormStartTest, AFileUnderTheTemporaryFolderIsRememberedInTheFileFolder) {
    const std::string file = writeSystemTwo("tmp/mail/System 2.vdnd");
    makeForm({file});
    start();
    const std::string folder = VerdanePersist().GetAsString("FileDir");
    // The remembered name joins the file's base name to the FileDir setting: tmp/mail/System
    // 2.vdnd becomes FileDir plus /System 2.vdnd.
    EXPECT_EQ(onlyFarm().LastUsedFileName(), folder + "/System 2.vdnd");
    // The remembered name points into this folder, so it has to exist on disk once the start-up is
    // over.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(MainFormStartTest, ACorruptFileLeavesNoFarmOpenAndEndsTheStartUp) {
    const std::string file = m_folder.write("farms/bad.vdnd", "not a farm at all");
    makeForm({file});
    form().FormShow();
    // The steps are called one by one because the error leaves FormShowTimer; start() would pass
    // it on and end the test.
    EXPECT_ANY_THROW(form().FormShowTimer());
    EXPECT_EQ(root().Farms().Count(), 0);
    EXPECT_TRUE(host.splashes.empty());
    // The timer must be off even though its handler ended in an exception, or the next tick would
    // try the same file again.
    EXPECT_FALSE(form().TimerEnabled());
}

TEST_F(MainFormStartTest, AGroupIndexOpensItsFarmsAndReportsAMissingOne) {
    writeFarm("farms/a.vdnd", "Alpha");
    writeFarm("farms/b.vdnd", "Beta");
    // The older index, the older form's index and the current one, any case of extension.
    for (const char* name : {"old.bkg", "older.BKDG", "Both.vdndi"}) {
        SCOPED_TRACE(name);
        // Entries are file names relative to the index's own folder. Farm1 names a file that is
        // not written, which is why the message below carries the path farms/gone.vdnd.
        const std::string index = m_folder.write(std::string("farms/") + name,
                                                 "[Farms]\nFarm0=a.vdnd\nFarm1=gone.vdnd\n"
                                                 "Farm2=b.vdnd\n");
        // Messages pile up across the rounds, so they are cleared to let the check below expect
        // exactly one.
        messages.clear();
        makeForm({index});
        start();
        // Three entries give two farms. The missing one leaves no gap: Beta is Farm2 in the index
        // but sits at position 1 in the list.
        ASSERT_EQ(root().Farms().Count(), 2);
        EXPECT_EQ(root().Farms().GetFarm(0)->Name(), "Alpha");
        EXPECT_EQ(root().Farms().GetFarm(1)->Name(), "Beta");
        EXPECT_FALSE(root().Farms().GetFarm(0)->ReadOnly());
        EXPECT_FALSE(root().Farms().GetFarm(1)->ReadOnly());
        EXPECT_EQ(messages,
                  std::vector<std::string>{"File " + path("farms/gone.vdnd") + " not found."});
        EXPECT_EQ(form().Tree().Sel().Code(), 'A');
        // Form and farms are both cleared, or the next index would add its farms to the two still
        // open.
        m_form.reset();
        root().CloseAll();
    }
}

TEST_F(MainFormStartTest, AGroupFileOpensEveryFarmItHolds) {
    addFarm("Alpha");
    addFarm("Beta");
    const std::string group = path("farms/Both.vdndg");
    // Nothing has been written under farms in this test, so the folder is created before the group
    // is saved into it.
    std::filesystem::create_directories(path("farms"));
    root().Farms().SaveToFile(group);
    // Closing the farms empties the root, so the two found later can only have come from the group
    // file.
    root().CloseAll();
    makeForm({group});
    start();
    ASSERT_EQ(root().Farms().Count(), 2);
    EXPECT_EQ(root().Farms().GetFarm(0)->Name(), "Alpha");
    EXPECT_EQ(root().Farms().GetFarm(1)->Name(), "Beta");
    EXPECT_FALSE(root().Farms().GetFarm(0)->ReadOnly());
    // Loading a group must not count as a change to its farms.
    EXPECT_TRUE(root().Farms().GetFarm(1)->Saved());
    EXPECT_EQ(form().Tree().Sel().Code(), 'A');
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormStartTest, ANameHoldingBkgBeforeItsExtensionIsAFarmFile) {
    const std::string file = writeSystemTwo("farms/copy.bkg.vdnd");
    makeForm({file});
    start();
    // The last extension decides. Being read-only shows the file was loaded as the System 2 farm
    // and not parsed as an index because of the .bkg in its name.
    EXPECT_TRUE(onlyFarm().ReadOnly());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormStartTest, WithoutAFileTheCloudWelcomeFormShows) {
    makeForm();
    start();
    EXPECT_EQ(dialogs.cloudDialogs, std::vector<TCloudDialogType>{TCloudDialogType::dtWelcome});
    EXPECT_TRUE(dialogs.openOptions.empty());
    EXPECT_EQ(root().Farms().Count(), 0);
}

// The opening resolves the transfers of the farm the welcome form opened, which makes the transfer
// ins its file did not hold yet; they follow from the file, so the farm reads as saved after
// start-up and closing asks nothing.
TEST_F(MainFormStartTest, AFarmOpenedByTheWelcomeFormReadsAsSavedAfterStartUp) {
    const std::string file = writeSystemTwo("farms/System 2.vdnd");
    // Plays the part of the welcome form by adding a farm to the list it is given. It returns
    // false for the other dialog types, which it does not carry out.
    dialogs.cloudStep = [&file](TCloudDialogType type, TFarmData& farms) {
        if (type != TCloudDialogType::dtWelcome) return false;
        // As the dialog opens a model: loaded and marked saved.
        TFarm* farm = farms.AddFarm();
        farm->LoadFromFile(file);
        farm->SetSaved(true);
        return true;
    };
    makeForm();
    start();
    EXPECT_TRUE(onlyFarm().Saved());
    EXPECT_TRUE(form().FormCloseQuery());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainFormStartTest, ShiftWithAnEmptyRecentListShowsTheCloudWelcomeForm) {
    // Shift asks for the newest recent file. With an empty list there is none, and the start-up
    // falls back to the welcome form.
    host.shift = true;
    makeForm();
    start();
    EXPECT_EQ(dialogs.cloudDialogs, std::vector<TCloudDialogType>{TCloudDialogType::dtWelcome});
    EXPECT_TRUE(dialogs.openOptions.empty());
}

TEST_F(MainFormStartTest, ShiftReopensTheNewestRecentFile) {
    // The order of the two updates decides the result: the file added last counts as the newest.
    VerdanePersist().Recent().UpdateWith(writeFarm("farms/old.vdnd", "Old"));
    VerdanePersist().Recent().UpdateWith(writeFarm("farms/new.vdnd", "New"));
    host.shift = true;
    makeForm();
    start();
    EXPECT_TRUE(dialogs.openOptions.empty());
    EXPECT_EQ(onlyFarm().Name(), "New");
    EXPECT_EQ(form().Tree().Sel().SelObject(), &onlyFarm());
}

// File commands -----------------------------------------------------------------------------

TEST_F(MainFormStartTest, ReopenSubmenuListsRecentFilesNewestFirstAndReopensTheChosenOne) {
    const std::string first = writeFarm("farms/first.vdnd", "First");
    const std::string second = writeFarm("farms/second.vdnd", "Second");
    VerdanePersist().Recent().UpdateWith(first);
    VerdanePersist().Recent().UpdateWith(second);
    makeForm();
    // Runs the File menu's opening handler, as a user would by opening the menu, before the
    // submenu is read.
    form().MenuPopup("mnuFile");
    const std::vector<TMainMenuItem>& items = item("itmFileReopen").Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Caption, "&1 " + second);
    EXPECT_EQ(items[1].Caption, "&2 " + first);
    EXPECT_TRUE(items[1].CanChoose());
    // Copied before its handler runs: items refers to the live menu, and opening a file changes
    // the recent list behind it, so a rebuild could destroy the entry while it is in use.
    const TMainMenuItem chosen = items[1];
    chosen.OnClick(const_cast<TMainMenuItem&>(chosen));
    EXPECT_EQ(onlyFarm().Name(), "First");
    EXPECT_EQ(form().Tree().Sel().SelObject(), &onlyFarm());
    EXPECT_EQ(host.viewFormClears, 1);
}

TEST_F(MainFormStartTest, OpeningAFarmWithImportedCoversSwitchesToTheWedgeMode) {
    makeForm();
    TFarm& farm = addFarm("Imported");
    // The flags are set by hand on a farm that is already open, so FileOpen meets the state an
    // import would leave.
    farm.Plan()->ImportFlags().Paddocks = true;
    farm.Plan()->ImportFlags().Covers = true;
    form().FileOpen("itmOpen");
    EXPECT_EQ(ViewMode(), TViewMode::Wedge);
    EXPECT_EQ(form().barMode.ItemIndex(), 0);
    EXPECT_EQ(form().Tree().LastView().GetByCode(u'F').Value(), "Covers");
    // The flags are used up by the switch. Left set, they would force the Wedge mode again at the
    // next opening.
    EXPECT_FALSE(farm.Plan()->ImportFlags().Covers);
    EXPECT_FALSE(farm.Plan()->ImportFlags().Paddocks);
}

// Ctrl+O is "Open..." wherever the focus is: the window's shortcuts are the menu's.
TEST_F(MainFormStartTest, CtrlOOpensAsOpenDoes) {
    makeForm();
    TFarm& farm = addFarm("Imported");
    farm.Plan()->ImportFlags().Paddocks = true;
    farm.Plan()->ImportFlags().Covers = true;
    EXPECT_EQ(item("itmOpen").ShortCut, "Ctrl+O");
    // A true result means an entry took the key; the checks below show it was the opening command
    // that ran.
    EXPECT_TRUE(form().ShortCut("Ctrl+O"));
    EXPECT_EQ(ViewMode(), TViewMode::Wedge);
    EXPECT_FALSE(farm.Plan()->ImportFlags().Covers);
}

TEST_F(MainFormStartTest, OpeningWithoutImportsKeepsTheProMode) {
    makeForm();
    addFarm("Plain");
    // The toolbar button passes its own name to the same method the menu entry uses.
    form().FileOpen("btnOpen1");
    EXPECT_EQ(ViewMode(), TViewMode::Pro);
    EXPECT_EQ(form().barMode.ItemIndex(), 2);
}

TEST_F(MainFormStartTest, CloseQueryAsksForEveryChangedFarmAndCancelKeepsTheWindow) {
    makeForm();
    TFarm& north = addFarm("North");
    TFarm& south = addFarm("South");
    north.SetFileNameWithPath(path("farms/north.vdnd"));
    south.SetFileNameWithPath(path("farms/south.vdnd"));
    std::filesystem::create_directories(path("farms"));
    north.SetSaved(false);
    south.SetSaved(false);
    // Answers are taken in farm order: North is kept and saved, then South cancels the closing.
    dialogs.answers = {TSaveChangesPrompt::KeepChanges, TSaveChangesPrompt::Cancel};
    // Lets the cloud dialog succeed, so that keeping North's changes ends in a completed save.
    dialogs.cloudStep = [](TCloudDialogType, TFarmData&) { return true; };
    EXPECT_FALSE(form().FormCloseQuery());
    EXPECT_EQ(dialogs.asked.size(), 2u);
    // Cancelling at South does not undo the save already made for North.
    EXPECT_TRUE(north.Saved());
    EXPECT_FALSE(south.Saved());
    // One answer is enough this time, because South is the one farm still changed.
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges};
    EXPECT_TRUE(form().FormCloseQuery());
}

TEST_F(MainFormStartTest, SaveWithAllFarmsSelectedSavesEveryFarm) {
    makeForm();
    // Offline, saving goes to local files and needs no cloud dialog.
    root().Cloud().Connect().SetOffline(true);
    for (const char* name : {"North", "South"}) {
        const std::string file = writeFarm(std::string("farms/") + name + ".vdnd", name);
        TFarm& farm = addFarm(name);
        farm.General().SetLastUsedFileName(file);
        // Marks the farm in memory. The file written above lacks this change, so finding 33 in it
        // later proves that it was saved again.
        farm.SetMaxConc(33.0f);
        farm.SetSaved(false);
    }
    form().Tree().Sel().SetSelObject(&root());
    form().btnSaveAll.OnClick(form().btnSaveAll);
    EXPECT_TRUE(root().AllSaved());
    // Offline each farm goes to its own file.
    EXPECT_TRUE(dialogs.cloudDialogs.empty());
    for (const char* name : {"North", "South"}) {
        // A separate farm list reads the file back from disk, so the farms still open cannot
        // supply the answer.
        TFarmData other(nullptr);
        EXPECT_EQ(OpenFarmFile(other, path(std::string("farms/") + name + ".vdnd")).MaxConc(),
                  33.0f);
    }
}

TEST_F(MainFormStartTest, NewFarmIsShortTermSelectedAndStartsAt2000) {
    makeForm();
    root().Cloud().Connect().SetOffline(true);
    form().MainMenu1.Item("itmNew").OnClick(item("itmNew"));
    TFarm& farm = onlyFarm();
    EXPECT_FALSE(farm.General().LongTerm());
    EXPECT_EQ(form().Tree().Sel().SelObject(), &farm);
    TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
    // Fatal, unlike the EXPECT checks, because the next step takes block 0.
    ASSERT_GT(blocks.PastoralCount(), 0);
    TPastoralBlock& block = *blocks.GetPastoralBlock(0);
    block.SetArea(40.0f);
    ASSERT_GT(block.Paddocks().Count(), 0);
    EXPECT_FLOAT_EQ(block.Paddocks().List().InitialCover(), 2000.0f);
    // A new farm has no file yet, so the caption shows no file name, just the offline mark.
    EXPECT_EQ(form().Caption(), "Verdane Dairy (Offline)");
}

TEST_F(MainFormStartTest, SaveAsLocalFileAsksForTheFileAndWritesIt) {
    makeForm();
    TFarm& farm = addFarm("North");
    form().Tree().Sel().SetSelObject(&farm);
    const std::string chosen = path("farms/NorthCopy.vdnd");
    std::filesystem::create_directories(path("farms"));
    dialogs.saves.push_back(chosen);
    form().FileSaveAs("itmSaveLocal");
    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    EXPECT_EQ(dialogs.saveOptions[0].Title, "Save As...");
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(farm.LastUsedFileName(), chosen);
    // With no farm open the command does nothing.
    root().CloseAll();
    form().FileSaveAs("itmSaveLocal");
    // The count still being one shows that the second call did not even open the Save dialog.
    EXPECT_EQ(dialogs.saveOptions.size(), 1u);
}

// A changed farm saved as a local file has nothing left to save: closing right after asks nothing.
TEST_F(MainFormStartTest, ClosingRightAfterSaveAsLocalFileAsksNothing) {
    makeForm();
    TFarm& farm = addFarm("North");
    form().Tree().Sel().SetSelObject(&farm);
    // Without this the farm might already read as saved and closing would prove nothing.
    farm.SetSaved(false);
    std::filesystem::create_directories(path("farms"));
    dialogs.saves.push_back(path("farms/North.vdnd"));
    form().FileSaveAs("itmSaveLocal");
    EXPECT_TRUE(form().FormCloseQuery());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainFormStartTest, ExitAsksTheWindowToClose) {
    makeForm();
    item("itmExit").OnClick(item("itmExit"));
    // The command passes the request to the host, which counts it here instead of closing a
    // window.
    EXPECT_EQ(host.closes, 1);
}

}  // namespace verdane::test
