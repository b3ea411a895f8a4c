// The main window's farm, scenario, tools, export and Local menu commands through the window's
// own menu items, buttons and tree: Close and Close All, the Scenario menu, the year commands,
// the exports, the standard farms and the Local menu.
#include "CloudStandIn.h"
#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "DumpScreensSupport.h"
#include "FVerdaneMainTestSupport.h"
#include "StandInPageClass.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "console/UGenerator.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "farm/Selection.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FNewScenario.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainCommandHost.h"
#include "shell/MainCommands.h"
#include "shell/MainDialogs.h"
#include "shell/ShellSwitches.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// Answers the input box from a queue and the new-scenario dialog by a script.
class ScriptedCommandDialogs : public MainCommandDialogs {
public:
    // Both arguments are kept by reference to the fixture's members, so a test can queue answers
    // or set the script after the form has taken these dialogs.
    explicit ScriptedCommandDialogs(std::deque<std::optional<std::string>>& inputs,
                                    std::function<void(TfrmNewScenario&)>& onNewScenario)
        : m_inputs(inputs), m_onNewScenario(onNewScenario) {}

    std::optional<std::string> InputBox(const std::string& title, const std::string&,
                                        const std::string&) override {
        // Calling front() on an empty deque is undefined, so an unplanned input box is reported as
        // a test failure and answered with nullopt. Each queued answer serves one box, in order.
        if (m_inputs.empty()) {
            ADD_FAILURE() << "an input box nobody expected: " << title;
            return std::nullopt;
        }
        std::optional<std::string> answer = m_inputs.front();
        m_inputs.pop_front();
        return answer;
    }
    void ShowNewScenario(TfrmNewScenario& dialog) override {
        // With no script set, the dialog comes back untouched, without OK having been called on
        // it.
        if (m_onNewScenario) m_onNewScenario(dialog);
    }

private:
    std::deque<std::optional<std::string>>& m_inputs;
    std::function<void(TfrmNewScenario&)>& m_onNewScenario;
};

class MainFormFarmTest : public MainFormTest {
protected:
    // The question handler looks at answerOK each time a question is asked, so a test can switch
    // between accepting and refusing halfway through. The command dialogs are set after makeForm()
    // because they are handed to the finished form.
    MainFormFarmTest()
        : m_questions([this](const std::string& text) {
              questions.push_back(text);
              return answerOK;
          }) {
        makeForm();
        form().SetCommandDialogs(std::make_unique<ScriptedCommandDialogs>(inputs, onNewScenario));
        // The cast relies on the tree passing farms here. Names are stored instead of pointers,
        // because the farm may be destroyed right after its views are closed.
        form().Tree().SetOnCloseViewsFor([this](const TUndoObject& object) {
            viewsClosedFor.push_back(static_cast<const TFarm&>(object).Name());
        });
    }

    // A saved farm whose run (of `months`) and 12-month display start in June 2020.
    TFarm& addFarm(const std::string& name, int months = 12) {
        // This overload hides the base class's addFarm, so the base call has to be qualified;
        // without that it would call itself without end. Month codes are year times 100 plus
        // month, so 202006 is June 2020.
        TFarm& farm = MainFormTest::addFarm(name);
        TCalendar& cal = *farm.FarmCal();
        cal.Run()->SetStart1Code(202006);
        cal.Run()->SetCount(months);
        cal.Display()->SetStart1Code(202006);
        cal.Display()->SetCount(12);
        // Saved is set last, so that the calendar edits above do not leave the farm counted as
        // changed.
        farm.SetSaved(true);
        return farm;
    }
    // The enterprise goes at the end of the plan's list, and its species has to be set before
    // addMob is used, since addMob makes a mob of the enterprise's species.
    static TEnterprise& addEnterprise(TFarm& farm, TSpecies species, const std::string& name) {
        auto& enterprise = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise.SetSpecies(species);
        enterprise.SetName(name);
        return enterprise;
    }
    static TMob& addMob(TEnterprise& enterprise, const std::string& name, bool mixedAge) {
        TMob& mob = *enterprise.Mobs().AddSpeciesItem(enterprise.Species());
        // The name is entered at the first month of the run, so the mob has it from the start of
        // the calendar.
        mob.Names().SetByCode(mob.Cal()->Run()->Start1Code(), name);
        mob.SetMixedAge(mixedAge);
        return mob;
    }
    // The names come in list order, so comparing them checks the order of the open farms as well
    // as which ones are open.
    Names farmNames() {
        Names names;
        for (int i = 0; i < root().Farms().Count(); ++i)
            names.push_back(root().Farms().GetFarm(i)->Name());
        return names;
    }
    TSelection& selection() { return form().Tree().Sel(); }
    // Chooses the entry as the window does: its top menu opens first; a disabled, hidden or
    // unbound entry is a failure.
    void click(const std::string& name) {
        form().MenuPopup(form().MainMenu1.TopMenuOf(name)->Name);
        // The entry is looked up after the popup, because opening a menu can rebuild its items, as
        // the Scenario menu does; a reference taken earlier could point at an entry that is gone.
        TMainMenuItem& entry = item(name);
        // A failed ASSERT leaves this helper and not the test that called it. The test goes on
        // without the click, so its later checks may fail as well.
        ASSERT_TRUE(entry.CanChoose()) << name;
        entry.OnClick(entry);
    }
    // Runs the command bound to a hidden or disabled entry.
    void run(const std::string& name) {
        TMainMenuItem& entry = item(name);
        ASSERT_TRUE(entry.OnClick) << name;
        entry.OnClick(entry);
    }
    // Farms changed by setting up the test (selecting, loading the tree) count as saved.
    void markAllSaved() {
        // Call this after the selection is made and before any farm is marked as changed,
        // otherwise it wipes out the changes the test wants to be asked about.
        for (int i = 0; i < root().Farms().Count(); ++i) root().Farms().GetFarm(i)->SetSaved(true);
    }
    // The Scenario menu's farm items, as captions with "*" marking the checked one.
    Names scenarioItems() {
        Names captions;
        // Farm items are told from the fixed ones by their empty Name. With South current, the
        // result for two farms is "North - Wet" and "South*".
        for (const TMainMenuItem& entry : item("mnuScenarios").Items)
            if (entry.Name.empty()) captions.push_back(entry.Caption + (entry.Checked ? "*" : ""));
        return captions;
    }

    // Members are built in the order they are declared, so questions and answerOK stand before the
    // handler that uses them.
    std::vector<std::string> questions;
    bool answerOK = true;
    QuestionHandler m_questions;
    std::deque<std::optional<std::string>> inputs;
    std::function<void(TfrmNewScenario&)> onNewScenario;
    Names viewsClosedFor;
};

// Close -------------------------------------------------------------------------------------

TEST_F(MainFormFarmTest, CloseWithTheSecondFarmsMobSelectedClosesOnlyThatFarm) {
    addFarm("A");
    TFarm& b = addFarm("B");
    addFarm("C");
    // The selected object is a mob, two levels below its farm, so the command has to work out that
    // B is the farm to close.
    TMob& cows = addMob(addEnterprise(b, TSpecies::spDairy, "Dairy"), "Cows", true);
    selection().SetSelObject(&cows);
    form().RefreshControls();
    // Selecting and refreshing can mark a farm as changed. Resetting that here keeps the save
    // prompt from having a farm to ask about.
    markAllSaved();
    ASSERT_TRUE(form().btnClose1.Visible());

    form().btnClose1.OnClick(form().btnClose1);

    EXPECT_EQ(farmNames(), (Names{"A", "C"}));
    // The command clears the selection; the tree's reload then selects a farm left open.
    EXPECT_NE(selection().Farm(), nullptr);
    // The mob went with farm B, so its address is compared and the mob itself is not read.
    EXPECT_NE(selection().SelObject(), &cows);
    EXPECT_EQ(viewsClosedFor, Names{"B"});
    // The prompt is run once even when nothing has changed; prompts counts the runs and asked
    // lists the farms it asked about, which here is none.
    EXPECT_EQ(dialogs.prompts, 1);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainFormFarmTest, CloseAllAsksOncePerChangedFarmAndLeavesTreeMenuAndUndoEmpty) {
    TFarm& a = addFarm("A");
    addFarm("B");
    TFarm& c = addFarm("C");
    // Selecting the root and loading the tree gives the close something to empty. The ASSERT on
    // the item count makes sure that the zero found later comes from the command.
    selection().SetSelObject(&root());
    form().LoadTreeView();
    ASSERT_GT(form().Tree().Items().Count(), 0);
    markAllSaved();
    a.SetSaved(false);
    c.SetSaved(false);
    // A ratified entry is put in the log beforehand, so that the zero count at the end shows the
    // log was cleared.
    UndoLog().Add("Edit", "Name", "A");
    UndoLog().Ratify();
    // One answer is queued for each changed farm, A and C. B is saved, so it is not asked about,
    // though its views are closed with the rest.
    dialogs.answers = {TSaveChangesPrompt::DiscardChanges, TSaveChangesPrompt::DiscardChanges};

    form().btnCloseAll.OnClick(form().btnCloseAll);

    EXPECT_EQ(dialogs.prompts, 1);
    EXPECT_EQ(dialogs.asked, (Names{"A", "C"}));
    EXPECT_TRUE(root().None());
    EXPECT_TRUE(selection().None());
    EXPECT_EQ(form().Tree().Items().Count(), 0);
    EXPECT_EQ(form().Menu().MenuPanel1().Count(), 0);
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(viewsClosedFor, (Names{"A", "B", "C"}));
}

TEST_F(MainFormFarmTest, TheMenuItemAndTheTreesCloseRunTheSameCommand) {
    addFarm("A");
    TFarm& b = addFarm("B");
    selection().SetSelObject(&b);
    // With both farms saved, no answer has to be queued for the prompt. The same is done again
    // below, after the second selection.
    markAllSaved();
    click("itmClose1");
    EXPECT_EQ(farmNames(), Names{"A"});

    selection().SetSelObject(root().Farms().GetFarm(0));
    markAllSaved();
    // The tree's close is called directly and not through a menu entry. It closes A, the one farm
    // left, so the root ends up empty.
    form().Tree().itmCloseClick();
    EXPECT_TRUE(root().None());
}

TEST_F(MainFormFarmTest, ACancelledCloseLeavesTheFarmsOpen) {
    TFarm& a = addFarm("A");
    addFarm("B");
    // With the root selected the close covers both farms, though only A has changes. Cancelling on
    // A keeps B open too, and no views have been closed by then, so the prompt must come before
    // any closing.
    selection().SetSelObject(&root());
    markAllSaved();
    a.SetSaved(false);
    dialogs.answers = {TSaveChangesPrompt::Cancel};

    click("itmClose1");

    EXPECT_EQ(farmNames(), (Names{"A", "B"}));
    EXPECT_TRUE(viewsClosedFor.empty());
    EXPECT_EQ(selection().SelObject(), &root());
}

// Scenarios ---------------------------------------------------------------------------------

TEST_F(MainFormFarmTest, TheScenarioMenuListsEveryOpenFarmOnceAfterItsFirstThreeItems) {
    form().MenuPopup("mnuScenarios");
    EXPECT_FALSE(item("itmNewScenario").Enabled);
    EXPECT_FALSE(item("itmScenarioSaveGroup").Enabled);
    EXPECT_TRUE(scenarioItems().empty());

    addFarm("North").SetScenarioName("Wet");
    TFarm& south = addFarm("South");
    root().SetCurrent(&south);
    form().MenuPopup("mnuScenarios");
    // The second popup checks that the farm items are replaced and not added again; otherwise
    // North and South would each be listed twice.
    form().MenuPopup("mnuScenarios");

    EXPECT_TRUE(item("itmNewScenario").Enabled);
    EXPECT_TRUE(item("itmAddExisting").Enabled);
    EXPECT_TRUE(item("itmScenarioSaveGroup").Enabled);
    EXPECT_EQ(scenarioItems(), (Names{"North - Wet", "South*"}));
    const std::vector<TMainMenuItem>& items = item("mnuScenarios").Items;
    // Six items are the three fixed ones at indexes 0 to 2, the two farms at 3 and 4, and the save
    // entry at 5. The farm items therefore go in between the divider and the last entry.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[2].Name, "Divider18");
    EXPECT_EQ(items[5].Name, "itmScenarioSaveGroup");

    // Choosing North's item.
    TMainMenuItem north = items[3];
    // The item was copied out of the menu, so its handler stays alive while it runs even if the
    // choice leads to the menu's items being rebuilt.
    north.OnClick(north);
    EXPECT_EQ(root().Current(), root().Farms().GetFarm(0));
    EXPECT_EQ(selection().SelObject(), root().Farms().GetFarm(0));
}

TEST_F(MainFormFarmTest, ANewScenarioDryOfNorthCopiesItAndLocksTheBase) {
    TFarm& north = addFarm("North");
    north.SetFileName("North.vdnd");
    addEnterprise(north, TSpecies::spDairy, "Dairy");
    addFarm("South");
    // The script plays the user: it picks base index 0, which is North, names the scenario and
    // presses OK. It has to be set before the click, since the dialog is shown during the command.
    onNewScenario = [](TfrmNewScenario& dialog) {
        dialog.SetBaseIndex(0);
        dialog.SetName("Dry");
        dialog.OK();
    };

    click("itmNewScenario");

    ASSERT_EQ(root().Farms().Count(), 3);
    // The new farm is added at the end, behind North at 0 and South at 1, and not next to its
    // base.
    TFarm& dry = *root().Farms().GetFarm(2);
    EXPECT_EQ(dry.Name(), "North");
    EXPECT_EQ(dry.ScenarioName(), "Dry");
    // The copy keeps the farm's name but not "North.vdnd", so it is not tied to the file of its
    // base.
    EXPECT_EQ(dry.FileName(), "");
    EXPECT_FALSE(dry.Plan()->Locked());
    EXPECT_TRUE(north.Plan()->Locked());
    // North had no scenario name before. Being used as a base gives it the name "Base" and locks
    // its plan, while the copy stays unlocked.
    EXPECT_EQ(north.ScenarioName(), "Base");
    EXPECT_EQ(root().Current(), &dry);
    EXPECT_EQ(selection().SelObject(), &dry);

    form().MenuPopup("mnuScenarios");
    EXPECT_EQ(scenarioItems(), (Names{"North - Base", "South", "North - Dry*"}));
}

// A read-only farm is neither offered nor preset as the base: the scenario is made of a farm that
// can be changed, and the read-only one keeps its plans' lock and its scenario name. With only
// read-only farms open the command is off and says why.
TEST_F(MainFormFarmTest, ANewScenarioIsNeverBasedOnAReadOnlyFarm) {
    TFarm& system2 = addFarm("System 2");
    system2.SetReadOnly(true);
    // The snapshot is taken after the farm is made read-only, so that the flag itself cannot show
    // up as a difference in the later comparison.
    const std::string readOnlyFarm = system2.ToJSON();
    TFarm& system5 = addFarm("System 5");
    root().SetCurrent(&system5);
    selection().SetSelObject(&system5);
    Names offered;
    TFarm* preset = nullptr;
    // The script leaves the base as the dialog preset it, so both the list offered and the preset
    // choice are tested. The farm made is then "System 5 - Alt".
    onNewScenario = [&offered, &preset](TfrmNewScenario& dialog) {
        offered = dialog.Captions();
        preset = dialog.Base();
        dialog.SetName("Alt");
        dialog.OK();
    };
    click("itmNewScenario");
    EXPECT_EQ(offered, Names{"System 5"});
    EXPECT_EQ(preset, &system5);
    ASSERT_EQ(root().Farms().Count(), 3);
    EXPECT_EQ(root().Farms().GetFarm(2)->NamePlusScenario(), "System 5 - Alt");
    // The two documents are compared inside EXPECT_TRUE, so a failure prints the short message and
    // not two whole farms.
    EXPECT_TRUE(system2.ToJSON() == readOnlyFarm) << "the read-only farm was changed";

    // This ends the life of the farms behind system2, system5 and preset; none of them may be used
    // below.
    root().CloseAll();
    TFarm& onlyOne = addFarm("System 2");
    onlyOne.SetReadOnly(true);
    bool shown = false;
    onNewScenario = [&shown](TfrmNewScenario&) { shown = true; };
    form().MenuPopup("mnuScenarios");
    EXPECT_FALSE(item("itmNewScenario").Enabled);
    EXPECT_EQ(item("itmNewScenario").Hint, NewScenarioReadOnlyHint);
    // run() skips the check for a disabled entry, so the command itself has to refuse. The dialog
    // is not shown, and the farm keeps its empty scenario name.
    run("itmNewScenario");
    EXPECT_FALSE(shown);
    EXPECT_EQ(farmNames(), Names{"System 2"});
    EXPECT_EQ(onlyOne.ScenarioName(), "");
}

TEST_F(MainFormFarmTest, WithoutItsDialogANewScenarioIsCancelled) {
    addFarm("North");
    form().SetCommandDialogs(nullptr);
    // The click requires an entry that can be chosen, so the entry stays enabled without its
    // dialogs and the command ends with no farm added.
    click("itmNewScenario");
    EXPECT_EQ(farmNames(), Names{"North"});
}

// Years -------------------------------------------------------------------------------------

TEST_F(MainFormFarmTest, DropFinalYearFollowsTheRunLengthAndOKDropsOneUndoableYear) {
    // Each row gives the run length and the texts that follow from it. From June 2020, 24 months
    // end with the year June 2021 - May 2022, which is the second year; 36 months end with June
    // 2022 - May 2023, called the final year.
    struct Row {
        const char* name;
        int months;
        const char* caption;
        const char* question;
    };
    const Row rows[] = {
        {"24 months", 24, "Drop Second Year",
         "Drop the second (June 2021 - May 2022) year from this farm?"},
        {"36 months", 36, "Drop Final Year",
         "Drop the final (June 2022 - May 2023) year from this farm?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with no farm, an empty undo log and no recorded questions, so the counts
        // below belong to that row alone.
        root().CloseAll();
        UndoLog().Clear();
        questions.clear();
        TFarm& farm = addFarm("North", row.months);
        selection().SetSelObject(&farm);
        form().MenuPopup("mnuTools");
        EXPECT_EQ(item("itmDropLastYear").Caption, row.caption);

        // Refusing comes first, while the run still has its full length: the question is asked,
        // but neither the run nor the undo log changes.
        answerOK = false;
        click("itmDropLastYear");
        EXPECT_EQ(questions, Names{row.question});
        EXPECT_EQ(farm.FarmCal()->Run()->Count(), row.months);
        EXPECT_EQ(UndoLog().Count(), 0);

        answerOK = true;
        click("itmDropLastYear");
        EXPECT_EQ(farm.FarmCal()->Run()->Count(), row.months - 12);
        ASSERT_EQ(UndoLog().Count(), 1);
        EXPECT_EQ(UndoLog().GetItem(0).Element(), row.caption);
        // Undoing on the farm with the entry's Began() value brings the dropped year back, for
        // example from 12 months to 24 again.
        farm.Undo(UndoLog().GetItem(0).Began());
        EXPECT_EQ(farm.FarmCal()->Run()->Count(), row.months);
    }
}

TEST_F(MainFormFarmTest, DropFirstYearAsksAboutTheFirstTwelveMonths) {
    TFarm& farm = addFarm("North", 24);
    click("itmDropFirstYear");
    // The first year is dropped from the front: of the 24 months from June 2020, the twelve up to
    // May 2021 go and the run then starts at 202106. The question is accepted because answerOK
    // starts as true.
    EXPECT_EQ(questions, Names{"Drop the first (June 2020 - May 2021) year from this farm?"});
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Code(), 202106);
    EXPECT_EQ(UndoLog().Count(), 1);
}

TEST_F(MainFormFarmTest, TheFormsOfALaterIssueShowDisabledWithTheirReason) {
    addFarm("North");
    // Entries get their state and hint when their top menu opens, so both menus are opened before
    // the rows are checked.
    form().MenuPopup("mnuTools");
    form().MenuPopup("mnuLocal");
    const std::pair<const char*, std::string> rows[] = {
        {"itmExtend", MissingFormHint("the extend wizard")},
        {"itmStripActuals", MissingFormHint("the strip-actuals dialog")},
        {"itmOverseerBulkExport", MissingFormHint(OverseerBulkExportFormName)},
    };
    for (const auto& [name, hint] : rows) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(item(name).CanChoose());
        EXPECT_EQ(item(name).Hint, hint);
    }
    // Without its dialog the import stays disabled too.
    EXPECT_FALSE(item("itmImport").CanChoose());
    EXPECT_EQ(item("itmImport").Hint, "The import dialog is not available in this version.");
}

TEST_F(MainFormFarmTest, TheDataLinkerResetsZeroTheCurrentFarmsDatesOnlyWithAFarmOpen) {
    // The member pointers name the date that the entry must reset and the other date, which must
    // be left alone. The two rows swap them, so an entry that cleared both dates would fail.
    struct Row {
        const char* item;
        double (TCloudInfo::*reset)() const;
        double (TCloudInfo::*kept)() const;
    };
    const Row rows[] = {
        {"ResetPaddocks1", &TCloudInfo::PaddocksUpdated, &TCloudInfo::CoversUpdated},
        {"ResetCovers1", &TCloudInfo::CoversUpdated, &TCloudInfo::PaddocksUpdated}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        form().MenuPopup("mnuTools");
        EXPECT_FALSE(item(row.item).CanChoose());
        run(row.item);  // nothing open: nothing to change, nothing raised

        TFarm& farm = addFarm("North");
        // Both dates get a value other than zero first, so that the checks after the click can
        // tell a reset date from one that was never set.
        farm.Cloud().SetPaddocksUpdated(46005.5);
        farm.Cloud().SetCoversUpdated(46006.5);
        form().MenuPopup("mnuTools");
        EXPECT_EQ(item(row.item).Hint, "");
        click(row.item);
        EXPECT_EQ((farm.Cloud().*row.reset)(), 0.0);
        EXPECT_NE((farm.Cloud().*row.kept)(), 0.0);
        // Closing the farm lets the next row start with none open, as its first checks need.
        root().CloseAll();
    }
}

// An import dialog whose Execute adds a block in a farm unit the plan does not have.
class FakeImportDialog : public TImportDialog {
public:
    // The callback is kept by reference, so the test can assign it after the maker has been
    // registered; it is read when Execute runs.
    explicit FakeImportDialog(std::function<void()>& onExecute) : m_onExecute(onExecute) {}
    void Execute() override { m_onExecute(); }

private:
    std::function<void()>& m_onExecute;
};

TEST_F(MainFormFarmTest, ImportRunsItsDialogThenMovesBlocksAndMobsIntoUnitsThatExist) {
    int made = 0;
    std::function<void()> onExecute;
    TMainDialogMakers makers;
    makers.ImportBrak = [&]() -> std::unique_ptr<TImportDialog> {
        ++made;
        return std::make_unique<FakeImportDialog>(onExecute);
    };
    // The scope is declared after made and onExecute, which its maker uses by reference, so it is
    // destroyed before them.
    const MainDialogsScope scope(std::move(makers));
    TFarm& farm = addFarm("North");
    TPastoralBlock* imported = nullptr;
    onExecute = [&] {
        imported = static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        imported->SetInitialUnit(3);
    };
    form().MenuPopup("mnuTools");
    EXPECT_EQ(item("itmImport").Hint, "");
    click("itmImport");
    // The menu was opened twice before this, once by the test and once by click(), yet one dialog
    // was made. Opening the menu must therefore not build the dialog just to see whether it is
    // available.
    EXPECT_EQ(made, 1);
    ASSERT_NE(imported, nullptr);
    // The dialog put the block in unit 3, and the command moved it to unit 0 once Execute had
    // returned. The change is made by the command, not by the dialog.
    EXPECT_EQ(imported->InitialUnit(), 0);
    EXPECT_NE(root().ActionLog().GetRecentLogItem(1).find("Import from VDN"), std::string::npos);

    root().CloseAll();
    form().MenuPopup("mnuTools");
    EXPECT_FALSE(item("itmImport").Enabled) << "no farm is open";
}

// Mobs and standard farms --------------------------------------------------------------------

TEST_F(MainFormFarmTest, WrapShowsOnlyForAMixedAgeMobWithDiagnosticsOn) {
    TFarm& farm = addFarm("North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows", true);
    TMob& heifers = addMob(dairy, "Heifers", false);
    // Both conditions are needed: the first row meets them, the second lacks diagnostics and the
    // third lacks the mixed-age mob.
    struct Row {
        const char* name;
        TStoreObject* object;
        bool diagnostics;
        bool visible;
    };
    const Row rows[] = {{"mixed age, diagnostics", &cows, true, true},
                        {"mixed age, no diagnostics", &cows, false, false},
                        {"single age, diagnostics", &heifers, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The guard lives for one pass of the loop, so each row runs with its own setting of the
        // switch.
        const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, row.diagnostics);
        selection().SetSelObject(row.object);
        form().MenuPopup("mnuTools");
        EXPECT_EQ(item("itmWrap").Visible, row.visible);
    }
    // The last row selected Heifers, so the caption follows the selected mob even while the entry
    // is hidden.
    EXPECT_EQ(item("itmWrap").Caption, "Wrap (copy end to start) Heifers");

    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    selection().SetSelObject(&cows);
    // The log is cleared so that the single entry counted below can come from Wrap alone.
    UndoLog().Clear();
    click("itmWrap");
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Action(), "Wrap");
    EXPECT_EQ(UndoLog().GetItem(0).Operand(), "Cows");
}

TEST_F(MainFormFarmTest, JumpWithADryStockEnterpriseAndNoMixedAgeMobDoesNothingAfterLogging) {
    TFarm& farm = addFarm("North");
    addMob(addEnterprise(farm, TSpecies::spBeef, "Beef"), "Steers", false);
    selection().SetSelObject(&farm);

    // The shortcut counts as handled even though there is no mob to jump to. The command writes
    // its log line before it looks for one, and then leaves the selection and the remembered page
    // as they were.
    ASSERT_TRUE(form().ShortCut("Ctrl+Alt+J"));

    EXPECT_NE(root().ActionLog().GetRecentLogItem(1).find("Jump to Performance Screen"),
              std::string::npos);
    EXPECT_EQ(selection().SelObject(), &farm);
    EXPECT_EQ(form().Tree().LastView().GetByCode(u'M').Value(), "");
}

TEST_F(MainFormFarmTest, JumpSelectsTheFirstMixedAgeMobOnItsPerformancePage) {
    TFarm& farm = addFarm("North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    // Heifers come first in the list but are of a single age, so the search has to pass over them
    // and stop at Cows.
    addMob(dairy, "Heifers", false);
    TMob& cows = addMob(dairy, "Cows", true);
    selection().SetSelObject(&farm);

    ASSERT_TRUE(form().ShortCut("Ctrl+Alt+J"));

    EXPECT_EQ(selection().SelObject(), &cows);
    // The page is reached through the remembered view for code M, which must name "Performance"
    // after the jump.
    EXPECT_EQ(form().Tree().LastView().GetByCode(u'M').Value(), "Performance");
}

TEST_F(MainFormFarmTest, SystemThreeDryBuildsTheDryVariant) {
    click("itmSystem3dry");
    ASSERT_EQ(root().Farms().Count(), 1);
    TFarm& built = *root().Current();
    EXPECT_EQ(built.Name(), "System 3 dry");

    // This farm stands outside the open farms and is filled by the generator directly. Its year is
    // taken from the built farm, for example 202006 / 100 = 2020, so the comparison holds
    // whichever year the command chose.
    TFarm expected(nullptr);
    TFarmGenerator().FillStandardFarm(expected, 3, true,
                                      built.FarmCal()->Run()->Start1Code() / 100);
    EXPECT_EQ(built.Plan()->Enterprises().Count(), expected.Plan()->Enterprises().Count());
    EXPECT_EQ(built.FarmCal()->Run()->Start1Code(), expected.FarmCal()->Run()->Start1Code());
}

TEST_F(MainFormFarmTest, FlattenCoverSetsEveryPaddocksInitialCoverFromTheInputBox) {
    TFarm& farm = *root().AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // One answer is queued as text, and the command has to turn it into a number. A second input
    // box would find the queue empty and fail the test.
    inputs = {std::string("1800")};

    run("itmFlattenCover");

    TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
    int paddocks = 0;
    // The paddock count is raised in the inner loop's step and runs on across blocks. Without the
    // check that it is above zero, a farm with no paddocks would pass with nothing compared.
    for (int b = 0; b < blocks.Count(); ++b)
        for (int p = 0; p < blocks.GetBlock(b)->Paddocks().Count(); ++p, ++paddocks)
            EXPECT_FLOAT_EQ(blocks.GetBlock(b)->Paddocks().GetPaddock(p)->InitialCover(), 1800.0f);
    EXPECT_GT(paddocks, 0);
    EXPECT_TRUE(inputs.empty());
}

// Exports -----------------------------------------------------------------------------------

TEST_F(MainFormFarmTest, DataDumpAndOverseerExportRefuseATwentyFourMonthDisplay) {
    TFarm& farm = addFarm("North", 24);
    // addFarm() always sets a 12-month display, so the longer view that both exports refuse has to
    // be set here.
    farm.FarmCal()->Display()->SetCount(24);
    selection().SetSelObject(farm.Plan());

    click("itmDataDump");
    // Disabled while its form is not registered; the check before the form runs all the same.
    EXPECT_FALSE(item("itmOverseerExport").CanChoose());
    EXPECT_EQ(item("itmOverseerExport").Hint, MissingFormHint(OverseerExportFormName));
    run("itmOverseerExport");

    EXPECT_EQ(messages, (Names{"Select a 12-month view before running the Data Dump.",
                               "Select a 12-month view before exporting to Overseer."}));
    // The refusal comes before a file name is asked for, so no save dialog was opened by either
    // command.
    EXPECT_TRUE(dialogs.saveOptions.empty());
}

// An export form that records the plans it was shown for and counts the forms alive.
class RecordingOverseerExport : public TOverseerExportForm {
public:
    // The counter goes up here and down in the destructor, so it tells how many forms exist at any
    // moment, whoever owns them.
    RecordingOverseerExport(std::vector<TPlan*>& shown, int& alive)
        : m_shown(shown), m_alive(alive) {
        ++m_alive;
    }
    ~RecordingOverseerExport() override { --m_alive; }
    void SetPlan(TPlan* plan) override { m_plan = plan; }
    // The plan is recorded when the form is shown and not when it is set, so a form shown without
    // SetPlan would leave a null in the list.
    void ShowModal() override { m_shown.push_back(m_plan); }

private:
    std::vector<TPlan*>& m_shown;
    int& m_alive;
    TPlan* m_plan = nullptr;
};

TEST_F(MainFormFarmTest, ATwelveMonthOverseerExportShowsItsFormForTheWorkingPlan) {
    std::vector<TPlan*> shown;
    int alive = 0;
    TMainDialogMakers makers;
    makers.OverseerExport = [&]() -> std::unique_ptr<TOverseerExportForm> {
        return std::make_unique<RecordingOverseerExport>(shown, alive);
    };
    const MainDialogsScope registered(std::move(makers));
    TFarm& farm = addFarm("North");
    // The farm is selected and not its plan, so the command itself has to find the plan to hand to
    // the form.
    selection().SetSelObject(&farm);
    form().MenuPopup("mnuTools");
    EXPECT_TRUE(item("itmOverseerExport").Visible);
    EXPECT_TRUE(item("itmOverseerExport").Enabled);
    EXPECT_EQ(item("itmOverseerExport").Hint, "");

    click("itmOverseerExport");
    EXPECT_EQ(shown, std::vector<TPlan*>{farm.Plan()});
    EXPECT_NE(root().ActionLog().GetRecentLogItem(1).find("Export to Overseer"), std::string::npos);
    EXPECT_EQ(alive, 1) << "the form is kept after it closed";
    // The next export frees the previous form first.
    click("itmOverseerExport");
    // Two showings with one form alive mean that the second export replaced the first form and did
    // not add to it.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(messages.empty());

    // Otherwise the refusal, and no form.
    farm.FarmCal()->Display()->SetCount(24);
    // The run is made 24 months long as well, to match the longer display.
    farm.FarmCal()->Run()->SetCount(24);
    // The entry is run directly, so the check on the display length inside the command is what
    // stops it. The count of showings stays at 2.
    run("itmOverseerExport");
    EXPECT_EQ(messages, Names{"Select a 12-month view before exporting to Overseer."});
    EXPECT_EQ(shown.size(), 2u);
}

// A bulk export form that counts its showings and the forms alive.
class CountingBulkExport : public TOverseerBulkExportForm {
public:
    CountingBulkExport(int& shown, int& alive) : m_shown(shown), m_alive(alive) { ++m_alive; }
    ~CountingBulkExport() override { --m_alive; }
    void ShowModal() override { ++m_shown; }

private:
    int& m_shown;
    int& m_alive;
};

TEST_F(MainFormFarmTest, TheBulkOverseerExportShowsItsFormModallyAndFreesIt) {
    int shown = 0;
    int alive = 0;
    TMainDialogMakers makers;
    makers.OverseerBulkExport = [&]() -> std::unique_ptr<TOverseerBulkExportForm> {
        return std::make_unique<CountingBulkExport>(shown, alive);
    };
    const MainDialogsScope registered(std::move(makers));
    // Enabled with no farm open too.
    form().MenuPopup("mnuTools");
    EXPECT_TRUE(item("itmOverseerBulkExport").Visible);
    EXPECT_TRUE(item("itmOverseerBulkExport").Enabled);
    EXPECT_EQ(item("itmOverseerBulkExport").Hint, "");
    click("itmOverseerBulkExport");
    EXPECT_EQ(shown, 1);
    // This form is gone as soon as the command returns, unlike the single export's form, which is
    // kept until the next export.
    EXPECT_EQ(alive, 0);
    EXPECT_NE(root().ActionLog().GetRecentLogItem(1).find("Overseer bulk export"),
              std::string::npos);
}

TEST_F(MainFormFarmTest, ATwelveMonthDataDumpWritesTheFileUnderTheProposedSafeName) {
    const DumpScreens screens;
    // The colon and the slash cannot stand in a file name on Windows. They are removed and not
    // replaced, so "North: A/B" is proposed as "North AB".
    TFarm& farm = addFarm("North: A/B");
    selection().SetSelObject(farm.Plan());
    form().MenuPopup("mnuTools");
    ASSERT_TRUE(item("itmDataDump").Enabled);
    const std::string file = path("North AB Data Dump.csv");
    // The path given back by the dialog is where the file goes; the name the command proposed is
    // checked separately through saveOptions.
    dialogs.saves = {file};

    click("itmDataDump");

    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    EXPECT_EQ(dialogs.saveOptions[0].FileName, "North AB Data Dump.csv");
    EXPECT_EQ(dialogs.saveOptions[0].Title, "Export to File");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

TEST_F(MainFormFarmTest, TestJSONOfSystemTwoWritesOneBlockAndOneDairyEnterprise) {
    TFarm& farm = *root().AddFarm();
    // The year is fixed at 2020, so the dates in the exported text can be compared as whole
    // strings.
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    const std::string file = path("System 2 JSON.txt");
    dialogs.saves = {file};

    click("itmTestJSON");

    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    EXPECT_EQ(dialogs.saveOptions[0].Title, "Export JSON To...");
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_DOUBLE_EQ(json["totalArea"].get<double>(), 100.0);
    ASSERT_EQ(json["blocks"].size(), 1u);
    EXPECT_EQ(json["blocks"][0]["id"], "B1");
    EXPECT_EQ(json["blocks"][0]["dtStart"], "2020-06-01T00:00:00.000Z");
    // The end is the day after the last day covered: a year from 1 June 2020 ends on 31 May 2021
    // and is written as 1 June 2021.
    EXPECT_EQ(json["blocks"][0]["dtEnd"], "2021-06-01T00:00:00.000Z");
    ASSERT_EQ(json["enterprises"].size(), 1u);
    EXPECT_EQ(json["enterprises"][0]["id"], "E1");
    // A dairy enterprise is written as two fields, the species "Cattle" and the use "Dairy".
    EXPECT_EQ(json["enterprises"][0]["speciesName"], "Cattle");
    EXPECT_EQ(json["enterprises"][0]["use"], "Dairy");
}

// Local menu --------------------------------------------------------------------------------

// A page standing for the screens a farm shows.
class IntakeStandInPage : public TFrameDisplay {
public:
    explicit IntakeStandInPage(const TFrameDisplayClass& viewClass) : m_class(viewClass) {}
    const TFrameDisplayClass& ClassType() const override { return m_class; }

private:
    // Held by reference, so the page class must outlive the views made from it.
    const TFrameDisplayClass& m_class;
};

TEST_F(MainFormFarmTest, SaveVoruzuraJSONWritesTheIntakeDocumentUnderTheProposedName) {
    // The page classes are registered before the farm is selected, so that the selection finds a
    // screen to show; the ASSERT on frameDisplay() below depends on it.
    std::vector<std::unique_ptr<FrameDisplayClassRegistration>> pages;
    for (const char* name : {"TFrameFarmProperties", "TFrameDairySumm", "TFrameProfitability"})
        pages.push_back(std::make_unique<FrameDisplayClassRegistration>(
            StandInPageClass<IntakeStandInPage>(name)));
    TFarm& farm = *root().AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // The colon in the name tests the clean-up of the proposed file name, which becomes "System 2
    // Wet.json".
    farm.SetName("System 2: Wet");
    selection().SetSelObject(&farm);
    form().RefreshControls();
    ASSERT_NE(form().frameDisplay(), nullptr);
    form().MenuPopup("mnuLocal");
    EXPECT_TRUE(item("itmSaveVoruzuraJSON").CanChoose());
    EXPECT_TRUE(item("itmUploadVoruzuraJSON").CanChoose());
    EXPECT_EQ(item("itmUploadVoruzuraJSON").Hint, "");
    const std::string file = path("System 2 Wet.json");
    dialogs.saves = {file};

    click("itmSaveVoruzuraJSON");

    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    const TFileDialogOptions& options = dialogs.saveOptions[0];
    EXPECT_EQ(options.FileName, "System 2 Wet.json");
    EXPECT_EQ(options.Filter, "JSON files|*.json;*.txt");
    EXPECT_EQ(options.Title, "Export As...");
    EXPECT_EQ(options.DefaultExt, "json");
    EXPECT_NE(root().ActionLog().GetRecentLogItem(1).find("Export Voruzura JSON"),
              std::string::npos);
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["file_id"], "0");
    // Both sections hold one entry for each day of the run. A run from June 2020 to May 2021, for
    // example, needs 365 entries in each.
    const int days = farm.FarmCal()->Run()->Days();
    EXPECT_EQ(static_cast<int>(json["animal_intake"]["days"].size()), days);
    EXPECT_EQ(static_cast<int>(json["feed_offered"]["days"].size()), days);
}

TEST_F(MainFormFarmTest, UploadVoruzuraJSONPostsOneDocumentToTheGatewayAndNothingOffline) {
    testing::CloudStandIn server(testing::StandInTls::Trusted);
    server.Route({"POST", "/classic/voruzura-data/31", 200, {}, ""});
    // The setting ends in a slash and the command appends the farm's cloud ID, so ID 31 gives the
    // routed path "/classic/voruzura-data/31".
    VerdanePersist().SetAsString("AggProdURL", server.BaseURL() + "classic/voruzura-data/");
    TCloudConnect& connect = root().Cloud().Connect();
    connect.HTTP().CAFile = server.CAFile();
    TFarm& farm = *root().AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // The entry can be chosen for a farm with no cloud ID, but the command then ends without
    // sending a request.
    click("itmUploadVoruzuraJSON");  // not in the cloud
    EXPECT_TRUE(server.Requests().empty());

    farm.Cloud().SetFarmID(31);
    click("itmUploadVoruzuraJSON");
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.Target, "/classic/voruzura-data/31");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_FALSE(request.Header("Ocp-Apim-Subscription-Key").empty());
    EXPECT_FALSE(request.HasHeader("Authorization"));
    const nlohmann::json json = nlohmann::json::parse(request.Body);
    // The document keeps "0" as its file_id even with the cloud ID set to 31; the ID travels in
    // the address alone.
    EXPECT_EQ(json["file_id"], "0");
    // The shared connection's URLExt has to be empty once the upload is over, so that nothing from
    // it carries into a later request.
    EXPECT_TRUE(connect.URLExt.empty());

    connect.SetOffline(true);
    click("itmUploadVoruzuraJSON");
    // The count covers the whole test, so a value still at 1 means that the offline click sent
    // nothing.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(MainFormFarmTest, ImportPaddocksAndCoversFetchesBothOnceForAFarmLinkedToItsCloudModel) {
    testing::CloudStandIn server(testing::StandInTls::Trusted);
    VerdanePersist().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(server.Port()));
    TCloudData& cloud = root().Cloud();
    cloud.Connect().HTTP().CAFile = server.CAFile();
    cloud.Connect().Token = "abc";
    TFarm& farm = *root().AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // These two times go into the request paths as fourteen digits: 4 March 2021 05:06:07 becomes
    // 20210304050607. They differ, so using one date for the other request would miss its route.
    farm.Cloud().PaddocksUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 3, 4, 5, 6, 7, 0));
    farm.Cloud().CoversUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 1, 2, 3, 4, 5, 0));
    const std::string api = "/cloud/production/api/";
    const std::string paddocks = api + "paddocks/paddocks/31/20210304050607";
    const TMonthRange& run = *farm.FarmCal()->Run();
    // The covers are asked for from midnight at the start of the run to midnight after its last
    // day. The + 1 on the end date is what brings the last day in.
    const std::string covers = api + "paddocks/observations/31/20210102030405/" +
                               FormatDateTime("yyyymmdd", run.StartDateInt()) + "000000/" +
                               FormatDateTime("yyyymmdd", run.EndDateInt() + 1) + "000000";
    // Both answers are empty lists, so the test is about which requests are sent and in what
    // order, and no paddock or cover data has to be merged.
    server.Route({"GET", paddocks, 200, {}, "<ArrayOfPaddock/>"});
    server.Route({"GET", covers, 200, {}, "<ArrayOfObservation/>"});
    EXPECT_TRUE(item("itmImportPaddocksAndCovers").CanChoose());
    EXPECT_EQ(item("itmImportPaddocksAndCovers").Hint, "");
    click("itmImportPaddocksAndCovers");  // not linked to a cloud model
    EXPECT_TRUE(server.Requests().empty());

    TCloudFarm& cloudFarm = *cloud.Farms().Add();
    // The 31 in both paths comes from this cloud farm, reached through the linked model; the
    // model's own ID, 57, is not part of either path.
    cloudFarm.SetID(31);
    TCloudModel& model = *cloudFarm.Folders().FindOrCreateByDBName("Monitoring")->Models().Add();
    model.SetID(57);
    model.SetIsMonitoring(true);
    model.SetLocked(true);
    model.SetLockID(-1);
    farm.Cloud().SetModel(&model);
    click("itmImportPaddocksAndCovers");
    const auto requests = server.Requests();
    // Exactly two requests, with the paddocks before the covers. The earlier click on the unlinked
    // farm added none.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Target, paddocks);
    EXPECT_EQ(requests[1].Target, covers);
    // After both fetches the model must no longer be marked as needing an update.
    EXPECT_EQ(model.NeedsUpdate, 0);
}

TEST_F(MainFormFarmTest, TheLocalMenuShowsSaveLocalOnlyWithAFarmOpen) {
    form().MenuPopup("mnuLocal");
    EXPECT_FALSE(item("itmSaveLocal").Visible);
    EXPECT_TRUE(item("itmOpenFromCache").Visible);
    addFarm("North");
    // The menu is opened again because the entry's visibility is worked out on opening; adding the
    // farm does not by itself bring this check up to date.
    form().MenuPopup("mnuLocal");
    EXPECT_TRUE(item("itmSaveLocal").Visible);
    EXPECT_TRUE(item("itmSaveLocal").Enabled);
}

TEST_F(MainFormFarmTest, OpenFromCacheLeavesTheFarmSavedAndSelected) {
    // This farm is not one of the open farms and serves just to write the file, so the farm found
    // later must have come from that file.
    TFarm cached(nullptr);
    cached.SetName("Cached");
    const std::string file = path("home/cache/D123.dat");
    cached.SaveToFileWithPadding(file, 1);
    dialogs.opens = {{file}};
    // A remembered page is planted for code F, so the test can tell a view that was reset from one
    // that never had a page.
    form().Tree().LastView().GetByCode(u'F').SetValue("Cover");

    click("itmOpenFromCache");

    ASSERT_EQ(farmNames(), Names{"Cached"});
    // Loading, selecting and showing the farm must not leave it counted as changed, or closing it
    // would ask about saving.
    EXPECT_TRUE(root().Current()->Saved());
    EXPECT_EQ(selection().SelObject(), root().Current());
    // The remembered "Cover" was forgotten: the farm's first page shows, and is remembered.
    const TMenuPanelItem* first = form().Menu().MenuPanel1().FirstSelectable();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Selected());
    EXPECT_NE(first->Caption(), "Cover");
    EXPECT_EQ(form().Tree().LastView().GetByCode(u'F').Value(), first->Caption());
    EXPECT_EQ(host.viewFormClears, 1);
}

TEST_F(MainFormFarmTest, TheSaveVariantsDoNothingInAReadOnlySession) {
    addFarm("North");
    // The switch applies to the whole session and not to one farm, so it is put back before the
    // last part. A failing click() returns to this loop, so the reset below is still reached.
    SetReadOnlySession(true);
    for (const char* name : {"itmSaveOldFormat", "itmSaveAsJSON", "itmSaveAsZippedJSON"})
        click(name);
    SetReadOnlySession(false);
    EXPECT_TRUE(dialogs.saveOptions.empty());

    dialogs.saves = {""};
    // The same entry opens one save dialog outside the read-only session, which shows that the
    // zero above was due to the session and not to the entry itself.
    click("itmSaveAsJSON");
    EXPECT_EQ(dialogs.saveOptions.size(), 1u);
}

}  // namespace
}  // namespace verdane::test
