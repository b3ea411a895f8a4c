// The Tools menu's opening and its year, wrap, standard-farm, flatten-cover, show-stand, jump,
// data-dump and Overseer commands.
#include "Common/ProgramSwitches.h"
#include "DumpScreensSupport.h"
#include "MainCommandsTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/General.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "platform/clock/Clock.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "shell/FieldaysForm.h"
#include "shell/MainDialogs.h"
#include "shell/ShellSwitches.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// A two-year run calls its last year "second" and a longer one "final". With 36 months from June
// 2020, the last twelve begin 24 months on, in June 2022, and end in May 2023.
TEST_F(MainCommandsTest, TheDropQuestionsNameTheYearAndTheSecondOrFinal) {
    struct Row {
        int months;
        const char* caption;
        const char* lastQuestion;
    };
    const Row rows[] = {
        {24, "Drop Second Year", "Drop the second (June 2021 - May 2022) year from this farm?"},
        {36, "Drop Final Year", "Drop the final (June 2022 - May 2023) year from this farm?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.months);
        // Closing the previous row's farm leaves this row's farm as the only one for the commands
        // to find.
        root().CloseAll();
        TFarm& farm = addFarm("North", row.months);
        EXPECT_EQ(commands.mnuToolsClick().itmDropLastYear.Caption, row.caption);
        EXPECT_EQ(DropFirstYearQuestion(*farm.FarmCal()->Run()),
                  "Drop the first (June 2020 - May 2021) year from this farm?");
        EXPECT_EQ(DropLastYearQuestion(*farm.FarmCal()->Run()), row.lastQuestion);
    }
}

// Both questions are refused, so the run, the undo log and the window must stay as they were.
TEST_F(MainCommandsTest, ACancelledDropChangesNothing) {
    TFarm& farm = addFarm("North", 24);
    answerOK = false;
    commands.itmDropFirstClick();
    commands.itmDropLastClick();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(farm.FarmCal()->Run()->Count(), 24);
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_TRUE(host.calls.empty());
    // A refused command still leaves its line in the action log. Index 1 is the newest, so the
    // first click stands at 2.
    EXPECT_EQ(logged(2), "Drop First Year");
    EXPECT_EQ(logged(1), "Drop Second Year");
}

// Member pointers let one body test both commands. Dropping the first year moves the start from
// 202006 to 202106; dropping the last keeps the start. Either way 24 months become 12.
TEST_F(MainCommandsTest, DroppingAYearTakesTwelveMonthsInOneUndoEntryThatUndoes) {
    struct Row {
        const char* name;
        void (TMainCommands::*command)();
        int startAfter;
        const char* action;
        const char* element;
    };
    const Row rows[] = {
        {"first", &TMainCommands::itmDropFirstClick, 202106, "Drop", "First Year"},
        {"last", &TMainCommands::itmDropLastClick, 202006, "Edit", "Drop Second Year"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        root().CloseAll();
        UndoLog().Clear();
        host.calls.clear();
        TFarm& farm = addFarm("North", 24);
        // Set beforehand so that the later check shows the drop itself clearing the flag.
        farm.Plan()->SetJustOptimised(true);
        std::vector<bool> cursor;
        {
            // The handler lives only for the command's block and must see exactly one change to
            // busy and one back, which shows the cursor is released when the command ends.
            const WaitCursorHandler shown([&cursor](bool busy) { cursor.push_back(busy); });
            (commands.*row.command)();
        }
        EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

        // Held by reference and read again after the undo, so the restored values must appear in
        // this same range object.
        TMonthRange& run = *farm.FarmCal()->Run();
        EXPECT_EQ(run.Count(), 12);
        EXPECT_EQ(run.Start1Code(), row.startAfter);
        EXPECT_FALSE(farm.Plan()->JustOptimised());
        // The test selects nothing itself; the command has to make the farm the selection.
        EXPECT_EQ(host.selection.SelObject(), &farm);
        EXPECT_EQ(host.calls, Names{"RefreshShownView"});
        ASSERT_EQ(UndoLog().Count(), 1);
        EXPECT_EQ(UndoLog().GetItem(0).Action(), row.action);
        EXPECT_EQ(UndoLog().GetItem(0).Element(), row.element);

        // The entry is found by its Began value. One undo must restore both the length and the
        // start, or the drop would have been split over several entries.
        farm.Undo(UndoLog().GetItem(0).Began());
        EXPECT_EQ(run.Count(), 24);
        EXPECT_EQ(run.Start1Code(), 202006);
    }
}

// With a single year the commands stop before asking, so neither a question nor an undo entry
// appears.
TEST_F(MainCommandsTest, ARunOfOneYearHasNoYearToDrop) {
    TFarm& farm = addFarm("North", 12);
    commands.itmDropFirstClick();
    commands.itmDropLastClick();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(farm.FarmCal()->Run()->Count(), 12);
    EXPECT_EQ(UndoLog().Count(), 0);
}

// The long-term row also has 12 months, yet expects the long-term hint: the farm's mode takes
// precedence over the length of its run.
TEST_F(MainCommandsTest, TheDropCommandsAreOffWithAHintWhenThereIsNoYearToDrop) {
    struct Row {
        const char* name;
        bool longTerm;
        int months;
        bool enabled;
        const char* hint;
    };
    const Row rows[] = {
        {"short term, 12 months", false, 12, false, DropOneYearHint},
        {"short term, 24 months", false, 24, true, ""},
        {"short term, 36 months", false, 36, true, ""},
        {"long term", true, 12, false, DropLongTermHint},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        root().CloseAll();
        TFarm& farm = addFarm("North", row.months);
        farm.General().SetLongTerm(row.longTerm);
        // The count is set again after the mode, so the row's months hold whatever the mode change
        // does to the run.
        farm.FarmCal()->Run()->SetCount(row.months);
        const ToolsMenuState state = commands.mnuToolsClick();
        for (const CommandItemState* drop : {&state.itmDropFirstYear, &state.itmDropLastYear}) {
            EXPECT_EQ(drop->Enabled, std::optional<bool>(row.enabled));
            // An enabled item carries an empty hint rather than none, so a hint shown earlier is
            // replaced.
            EXPECT_EQ(drop->Hint, std::optional<std::string>(row.hint));
        }
    }
}

// Strip Actuals is hidden as well as disabled here. Resetting the cache goes the other way: it is
// on with no farm and off once one is open.
TEST_F(MainCommandsTest, WithNoFarmTheToolsMenuDisablesTheFarmCommands) {
    const ToolsMenuState state = commands.mnuToolsClick();
    for (const CommandItemState* item :
         {&state.itmConvert, &state.itmExtend, &state.itmDropFirstYear, &state.itmDropLastYear,
          &state.itmImport, &state.itmStripActuals, &state.itmTestJSON, &state.itmDataDump})
        EXPECT_EQ(item->Enabled, false);
    EXPECT_EQ(state.itmStripActuals.Visible, false);
    EXPECT_EQ(state.itmResetCache.Enabled, true);
    EXPECT_EQ(state.itmAusTest.Visible, false);
    EXPECT_EQ(state.itmPGFUpload.Visible, false);
    EXPECT_EQ(state.itmPGFDownload.Visible, false);
    EXPECT_EQ(state.itmDadoRadeza.Visible, true);
    EXPECT_EQ(state.itmOverseerBulkExport.Visible, true);
    // With no farm there is no mode to convert from, so the caption is left unset rather than set
    // to an empty text.
    EXPECT_FALSE(state.itmConvert.Caption.has_value());
}

// An extend wizard that records the farm it was given and answers as told.
class ScriptedExtendDialog : public TExtendDialog {
public:
    ScriptedExtendDialog(std::vector<TFarm*>& farms, bool answer)
        : m_farms(farms), m_answer(answer) {}
    // Records the farm when it is handed over, before Execute gives the answer, so a declined
    // wizard is recorded too.
    void SetFarm(TFarm* farm) override { m_farms.push_back(farm); }
    bool Execute() override { return m_answer; }

private:
    // The list belongs to the test, because the dialog itself is gone by the time the list is
    // checked.
    std::vector<TFarm*>& m_farms;
    bool m_answer;
};

// Fills in only the Extend maker. The lambda keeps a reference to `farms` and a copy of `answer`,
// so the list must outlive the registration.
TMainDialogMakers extendMakers(std::vector<TFarm*>& farms, bool answer) {
    TMainDialogMakers makers;
    makers.Extend = [&farms, answer]() -> std::unique_ptr<TExtendDialog> {
        return std::make_unique<ScriptedExtendDialog>(farms, answer);
    };
    return makers;
}

// The caption counts the years after extending: 24 months are two years, so it says "to 3 years",
// while a 12-month run gets no count. Five years is the limit, so 60 months turns the item off.
TEST_F(MainCommandsTest, ExtendFollowsTheSelectedFarmOnceTheWizardIsRegistered) {
    struct Row {
        const char* name;
        bool longTerm;
        int months;
        bool selectAll;
        bool enabled;
        const char* caption;
    };
    const Row rows[] = {
        {"12 months", false, 12, false, true, "Extend One Year"},
        {"24 months", false, 24, false, true, "Extend One Year (to 3 years)"},
        {"36 months", false, 36, false, true, "Extend One Year (to 4 years)"},
        {"48 months", false, 48, false, true, "Extend One Year (to 5 years)"},
        {"60 months", false, 60, false, false, nullptr},
        {"long term", true, 12, false, false, nullptr},
        {"all farms selected", false, 12, true, false, nullptr},
    };
    // Declared before the registration so that it is destroyed after it, since the registered
    // maker refers to it.
    std::vector<TFarm*> given;
    const MainDialogsScope registered(extendMakers(given, true));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        root().CloseAll();
        TFarm& farm = addFarm("North", row.months);
        farm.General().SetLongTerm(row.longTerm);
        farm.FarmCal()->Run()->SetCount(row.months);
        // The root stands for all farms. An open farm is there in this row as well, so the item
        // being off shows that it follows the selection.
        if (row.selectAll)
            host.selection.SetSelObject(&root());
        else
            host.selection.SetSelObject(&farm);
        const ToolsMenuState state = commands.mnuToolsClick();
        EXPECT_EQ(state.itmExtend.Enabled, std::optional<bool>(row.enabled));
        EXPECT_EQ(state.itmExtend.Hint, std::optional<std::string>(""));
        // A row without a caption expects the optional to be unset, which differs from an empty
        // caption.
        const std::optional<std::string> caption =
            row.caption ? std::optional<std::string>(row.caption) : std::nullopt;
        EXPECT_EQ(state.itmExtend.Caption, caption);
    }
}

// A selected 12-month farm would have Extend enabled if the wizard were registered, so the missing
// wizard is the one reason left for it being off.
TEST_F(MainCommandsTest, WithoutTheWizardExtendStaysOffWithAHintAndDoesNothing) {
    TFarm& farm = addFarm("North");
    host.selection.SetSelObject(&farm);
    const ToolsMenuState state = commands.mnuToolsClick();
    EXPECT_EQ(state.itmExtend.Enabled, std::optional<bool>(false));
    EXPECT_EQ(state.itmExtend.Hint,
              std::optional<std::string>("The extend wizard is not available in this version."));
    commands.itmExtendClick();
    EXPECT_TRUE(host.calls.empty());
    // The click returns before logging; in the tests with a wizard this line does appear.
    EXPECT_NE(logged(), "Extend one year");
}

// The click works on the current farm, unlike the menu state, which follows the selection. The
// selection is cleared and a second farm added so that the two cannot be confused.
TEST_F(MainCommandsTest, ExtendShowsTheWizardForTheCurrentFarmAndRefreshesTheYearsEitherWay) {
    for (const bool extended : {true, false}) {
        SCOPED_TRACE(extended);
        root().CloseAll();
        host.calls.clear();
        host.selection.Clear();
        addFarm("South");
        TFarm& north = addFarm("North");
        root().SetCurrent(&north);
        north.Plan()->SetJustOptimised(true);
        std::vector<TFarm*> given;
        const MainDialogsScope registered(extendMakers(given, extended));

        commands.itmExtendClick();

        EXPECT_EQ(given, std::vector<TFarm*>{&north});
        EXPECT_EQ(logged(), "Extend one year");
        // Only an accepted wizard selects the farm. The refresh and the clearing of the
        // just-optimised flag happen after a declined one as well.
        EXPECT_EQ(host.selection.SelObject(), extended ? &north : nullptr);
        EXPECT_FALSE(north.Plan()->JustOptimised());
        EXPECT_EQ(host.calls, Names{"RefreshShownView"});
    }
}

// The caption names the mode the farm would change to. A short-term farm can be converted only
// while its run is one year, so 24 months turns the item off.
TEST_F(MainCommandsTest, TheConvertCommandFollowsTheFarmsModeAndRun) {
    struct Row {
        const char* name;
        bool longTerm;
        int months;
        const char* caption;
        bool enabled;
    };
    const Row rows[] = {
        {"long term", true, 12, "Convert to Short Term", true},
        {"short term, 12 months", false, 12, "Convert to Long Term", true},
        {"short term, 24 months", false, 24, "Convert to Long Term", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        root().CloseAll();
        TFarm& farm = addFarm("North", row.months);
        if (row.longTerm) farm.General().SetLongTerm(true);
        farm.FarmCal()->Run()->SetCount(row.months);
        const ToolsMenuState state = commands.mnuToolsClick();
        EXPECT_EQ(state.itmConvert.Caption, row.caption);
        EXPECT_EQ(state.itmConvert.Enabled, std::optional<bool>(row.enabled));
        EXPECT_EQ(state.itmImport.Enabled, true);
        EXPECT_EQ(state.itmTestJSON.Enabled, true);
        EXPECT_EQ(state.itmResetCache.Enabled, false);
        EXPECT_EQ(state.itmStripActuals.Visible, true);
    }
}

// A strip-actuals dialog that records the plan it was shown for.
class RecordingStripActuals : public TStripActualsDialog {
public:
    explicit RecordingStripActuals(std::vector<TPlan*>& shown) : m_shown(shown) {}
    void SetPlan(TPlan* plan) override { m_plan = plan; }
    // The plan is recorded on showing, not in SetPlan, so a dialog that is prepared but never
    // shown leaves the list empty.
    void ShowModal() override { m_shown.push_back(m_plan); }

private:
    std::vector<TPlan*>& m_shown;
    TPlan* m_plan = nullptr;
};

// Goes through three stages: no dialog registered, a dialog and a farm, then a dialog without a
// farm.
TEST_F(MainCommandsTest, StripActualsNeedsItsDialogAndShowsItForTheCurrentWorkingPlan) {
    TFarm& farm = addFarm("North");
    {
        const ToolsMenuState state = commands.mnuToolsClick();
        EXPECT_EQ(state.itmStripActuals.Visible, true);
        EXPECT_EQ(state.itmStripActuals.Enabled, false);
        EXPECT_EQ(state.itmStripActuals.Hint,
                  "The strip-actuals dialog is not available in this version.");
        // With no dialog registered, the click must simply return.
        commands.itmStripActualsClick();
    }
    std::vector<TPlan*> shown;
    TMainDialogMakers makers;
    makers.StripActuals = [&shown]() -> std::unique_ptr<TStripActualsDialog> {
        return std::make_unique<RecordingStripActuals>(shown);
    };
    const MainDialogsScope registered(std::move(makers));
    const ToolsMenuState state = commands.mnuToolsClick();
    EXPECT_EQ(state.itmStripActuals.Enabled, true);
    EXPECT_FALSE(state.itmStripActuals.Hint.has_value());
    commands.itmStripActualsClick();
    EXPECT_EQ(shown, std::vector<TPlan*>{farm.Plan()});

    // The maker is still registered, so the missing farm alone keeps the count at 1.
    root().CloseAll();
    commands.itmStripActualsClick();
    EXPECT_EQ(shown.size(), 1u) << "no farm, no dialog";
}

// Nothing reaches a locked plan or a read-only farm: the command is off and says why.
TEST_F(MainCommandsTest, StripActualsIsOffSayingWhyForALockedPlanOrAReadOnlyFarm) {
    TFarm& farm = addFarm("North");
    std::vector<TPlan*> shown;
    TMainDialogMakers makers;
    makers.StripActuals = [&shown]() -> std::unique_ptr<TStripActualsDialog> {
        return std::make_unique<RecordingStripActuals>(shown);
    };
    const MainDialogsScope registered(std::move(makers));
    const struct {
        const char* name;
        bool readOnly;
        bool locked;
        const char* hint;
    } cases[] = {
        {"read-only", true, false, "North is open read-only: its actuals cannot be stripped."},
        {"locked", false, true, "The plan of North is locked: its actuals cannot be stripped."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set in each round, so the locked case also takes the read-only mark of
        // the round before it away.
        farm.SetReadOnly(c.readOnly);
        farm.Plan()->SetLocked(c.locked);
        const ToolsMenuState state = commands.mnuToolsClick();
        EXPECT_EQ(state.itmStripActuals.Visible, true);
        EXPECT_EQ(state.itmStripActuals.Enabled, false);
        EXPECT_EQ(state.itmStripActuals.Hint, c.hint);
        commands.itmStripActualsClick();
        EXPECT_TRUE(shown.empty());
        // The plan refuses by itself too, so code that calls it without going through the menu is
        // stopped as well.
        EXPECT_THROW(farm.Plan()->StripActuals(true, true, true), Error);
    }
}

// The objects are built once and only the selection changes, because the rows hold pointers that
// closing the farm would leave dangling.
TEST_F(MainCommandsTest, TheDataDumpIsEnabledForTheSelectionsThatHaveAPlan) {
    TFarm& farm = addFarm("North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows", true);
    auto& block = *static_cast<TBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
    struct Row {
        const char* name;
        TStoreObject* object;
        bool enabled;
    };
    const Row rows[] = {{"all farms", &root(), false}, {"farm", &farm, true},
                        {"plan", farm.Plan(), true},   {"enterprise", &dairy, true},
                        {"mob", &cows, true},          {"block", &block, true},
                        {"nothing", nullptr, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.selection.SetSelObject(row.object);
        EXPECT_EQ(commands.mnuToolsClick().itmDataDump.Enabled, std::optional<bool>(row.enabled));
    }
}

// Both conditions must hold. The second row takes away diagnostics, the third the mixed age, and
// the last selects something other than a mob.
TEST_F(MainCommandsTest, WrapShowsOnlyForAMixedAgeMobWithDiagnosticsOn) {
    TFarm& farm = addFarm("North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows", true);
    TMob& heifers = addMob(dairy, "Heifers", false);
    struct Row {
        const char* name;
        TStoreObject* object;
        bool diagnostics;
        bool visible;
    };
    const Row rows[] = {{"mixed age, diagnostics", &cows, true, true},
                        {"mixed age, no diagnostics", &cows, false, false},
                        {"single age, diagnostics", &heifers, true, false},
                        {"farm, diagnostics", &farm, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The guard lasts for one round, so a row's switch does not carry over into the next.
        const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, row.diagnostics);
        host.selection.SetSelObject(row.object);
        EXPECT_EQ(commands.mnuToolsClick().itmWrap.Visible, std::optional<bool>(row.visible));
    }
    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    host.selection.SetSelObject(&cows);
    const ToolsMenuState state = commands.mnuToolsClick();
    EXPECT_EQ(state.itmWrap.Caption, "Wrap (copy end to start) Cows");
    EXPECT_EQ(state.itmWrap.Hint,
              "Copy final state of this mob (weights, numbers etc.) back to the start");
}

// With the farm selected the click does nothing, although the farm has a mixed-age mob: the
// command does not go looking for one.
TEST_F(MainCommandsTest, WrapEntersItsUndoEntryForTheSelectedMobOnly) {
    TFarm& farm = addFarm("North");
    TMob& cows = addMob(addEnterprise(farm, TSpecies::spDairy, "Dairy"), "Cows", true);
    host.selection.SetSelObject(&farm);
    commands.itmWrapClick();
    EXPECT_EQ(UndoLog().Count(), 0);

    host.selection.SetSelObject(&cows);
    commands.itmWrapClick();
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Action(), "Wrap");
    // The mob's name goes into the operand and the element stays empty.
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "");
    EXPECT_EQ(UndoLog().GetItem(0).Operand(), "Cows");
}

// Logging and tidying up come before the search for a mob, so both happen even though none is
// found; selection and remembered pages stay as they were.
TEST_F(MainCommandsTest, JumpWithADryStockEnterpriseAndNoMixedAgeMobDoesNothingAfterLogging) {
    TFarm& farm = addFarm("North");
    TEnterprise& beef = addEnterprise(farm, TSpecies::spBeef, "Beef");
    addMob(beef, "Steers", false);
    host.selection.SetSelObject(&farm);
    host.calls.clear();

    commands.itmJumpClick();

    EXPECT_EQ(logged(), "Jump to Performance Screen");
    EXPECT_EQ(host.calls, Names{"TidyUpShownView"});
    EXPECT_EQ(host.selection.SelObject(), &farm);
    EXPECT_EQ(host.lastViews.Count(), 0);
}

// The single-age mob is added first, so the test can tell the first mixed-age mob from the first
// mob of all.
TEST_F(MainCommandsTest, JumpSelectsTheFirstMixedAgeMobOnItsPerformancePage) {
    TFarm& farm = addFarm("North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    addMob(dairy, "Heifers", false);
    TMob& cows = addMob(dairy, "Cows", true);
    // Collapsed beforehand, so the later check shows that the command opens the branch leading to
    // the mob.
    dairy.SetExpanded(false);
    host.selection.SetSelObject(farm.Plan());
    host.calls.clear();

    commands.itmJumpClick();

    EXPECT_EQ(host.selection.SelObject(), &cows);
    // The page is chosen through the remembered views, by storing its name under the code M, and
    // not by a call to the host.
    EXPECT_EQ(host.lastViews.GetByCode(u'M').Value(), "Performance");
    EXPECT_TRUE(dairy.Expanded());
    EXPECT_TRUE(farm.Plan()->Expanded());
    // The order counts: the old view is tidied up first, then the tree is loaded, then the menu
    // panel.
    EXPECT_EQ(host.calls, (Names{"TidyUpShownView", "LoadTreeView", "LoadMenuPanel"}));
}

// The year comes from the clock, so the expected start is worked out: in 2024 it would be 2024 *
// 100 + 6 = 202406, June of that year.
TEST_F(MainCommandsTest, TheStandardFarmItemsBuildTheirSystemForThisYear) {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Now(), year, month, day);
    const std::vector<StandardFarmItem>& items = StandardFarmItems();
    // ASSERT guards the indexing below. The click takes the same index as the list, and the farm's
    // name drops the brackets of the caption.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_STREQ(items[3].Caption, "System 3 (dry)");

    commands.itmStandardFarmClick(3);

    ASSERT_EQ(root().Farms().Count(), 1);
    TFarm& farm = *root().Current();
    EXPECT_EQ(farm.Name(), "System 3 dry");
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Code(), year * 100 + 6);
    EXPECT_EQ(logged(), "Generate Standard Farm");
}

// Uses a generated farm because these tests need blocks with paddocks whose covers can be set and
// read back.
class FlattenCoverTest : public MainCommandsTest {
protected:
    FlattenCoverTest() {
        TFarm& farm = *root().AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        m_farm = &farm;
    }
    // Walks block by block and paddock by paddock, so two lists taken before and after a command
    // can be compared entry for entry.
    std::vector<float> covers() const {
        std::vector<float> result;
        TPastoralBlockList& blocks = m_farm->Plan()->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b)
            for (int p = 0; p < blocks.GetBlock(b)->Paddocks().Count(); ++p)
                result.push_back(blocks.GetBlock(b)->Paddocks().GetPaddock(p)->InitialCover());
        return result;
    }
    TFarm* m_farm = nullptr;
};

TEST_F(FlattenCoverTest, SetsEveryPaddocksInitialCover) {
    // Without any paddocks the comparison below would hold between two empty lists and prove
    // nothing.
    ASSERT_FALSE(covers().empty());
    host.inputs = {std::string("1800")};
    commands.itmFlattenCoverClick();
    // The last part of the entry is the text the box offers, 2250, which the scripted answer
    // replaces with 1800.
    EXPECT_EQ(host.calls.at(0), "InputBox Flatten Cover|Target year-round cover:|2250");
    EXPECT_EQ(covers(), std::vector<float>(covers().size(), 1800.0f));
    EXPECT_EQ(logged(), "Flatten Cover");
}

TEST_F(FlattenCoverTest, ACancelChangesNothingAndATextThatIsNoNumberRaises) {
    const std::vector<float> before = covers();
    // One answer per click: the first cancels, the second is text that cannot be converted. The
    // conversion comes before any paddock is written, so the covers survive the exception.
    host.inputs = {std::nullopt, std::string("lots")};
    commands.itmFlattenCoverClick();
    EXPECT_EQ(covers(), before);
    EXPECT_THROW(commands.itmFlattenCoverClick(), ConvertError);
    EXPECT_EQ(covers(), before);
}

// The farm is marked unsaved because the save question has to come up. A cancel there ends the
// command with the farm still open and no form shown.
TEST_F(MainCommandsTest, TheShowStandModelClosesEveryFarmUnlessTheSaveIsCancelled) {
    addFarm("North").SetSaved(false);
    dialogs.answers = {TSaveChangesPrompt::Cancel};
    commands.itmFieldaysClick();
    EXPECT_EQ(farmNames(), Names{"North"});
    EXPECT_FALSE(host.called("ShowFieldays"));

    dialogs.answers = {TSaveChangesPrompt::DiscardChanges};
    commands.itmFieldaysClick();
    EXPECT_TRUE(root().None());
    EXPECT_EQ(logged(), "Fieldays");
    // Checked as the last call: the form is asked for after the other requests to the window.
    EXPECT_EQ(host.calls.back(), "ShowFieldays");
}

TEST_F(MainCommandsTest, TheShowStandCommandIsEnabledOnceItsFormIsRegistered) {
    {
        // An empty function counts as no form. The registration covers this block only, so the
        // counting one below starts from a clean state.
        const FieldaysFormRegistration none({});
        EXPECT_EQ(commands.mnuToolsClick().itmFieldays.Enabled, false);
        EXPECT_EQ(commands.mnuToolsClick().itmFieldays.Hint, FieldaysUnavailable);
        EXPECT_FALSE(ShowFieldaysForm());
    }
    int shown = 0;
    const FieldaysFormRegistration counting([&shown] { ++shown; });
    EXPECT_EQ(commands.mnuToolsClick().itmFieldays.Enabled, true);
    // The result tells whether a form was there to show; the count confirms that it ran once.
    EXPECT_TRUE(ShowFieldaysForm());
    EXPECT_EQ(shown, 1);
}

TEST_F(MainCommandsTest, DataDumpAndOverseerExportRefuseAViewOtherThanTwelveMonths) {
    TFarm& farm = addFarm("North", 24);
    // The display length is what counts. addFarm leaves it at 12 even for a 24-month run, so
    // without this line the commands would not refuse.
    farm.FarmCal()->Display()->SetCount(24);
    host.selection.SetSelObject(&farm);
    commands.itmDataDumpClick();
    commands.itmOverseerExportClick();
    EXPECT_EQ(messages, (Names{"Select a 12-month view before running the Data Dump.",
                               "Select a 12-month view before exporting to Overseer."}));
    // Both commands give their message and stop before asking for a file.
    EXPECT_TRUE(dialogs.saveOptions.empty());
}

TEST_F(MainCommandsTest, ATwelveMonthDumpIsWrittenUnderTheProposedSafeName) {
    const DumpScreens screens;
    filer.New(false, false, 6, 2020);
    TFarm& farm = *root().Current();
    // The colon, quotes and slash are dropped from the proposed file name and the spaces kept,
    // which gives "North HomeRun".
    farm.SetName("North: \"Home\"/Run");
    host.selection.SetSelObject(farm.Plan());
    const std::string file = path("dump.csv");
    dialogs.saves = {file};

    commands.itmDataDumpClick();

    ASSERT_EQ(dialogs.saveOptions.size(), 1u);
    const TFileDialogOptions& options = dialogs.saveOptions[0];
    EXPECT_EQ(options.FileName, "North HomeRun Data Dump.csv");
    EXPECT_EQ(options.Title, "Export to File");
    EXPECT_EQ(options.Filter, "CSV file|*.csv");
    EXPECT_EQ(options.DefaultExt, "csv");
    EXPECT_TRUE(options.OverwritePrompt);
    EXPECT_EQ(logged(), "Data Dump");
    // Binary mode keeps the \r\n line ends as written, since the checks below look for them.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The screens' sections lose their first field; the builders' sections run by month.
    EXPECT_EQ(text.rfind("*** PROFITABILITY ***\r\n1\r\n", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find("*** PASTURE COVER ***\r\nMonth (end),"), std::string::npos);
    // The leading line end makes this match a row's start: "Jun 20" is June 2020, the first month
    // of the farm.
    EXPECT_NE(text.find("\r\nJun 20,"), std::string::npos);
}

// The plan comes from the selection and not from the open farm, so selecting the root leaves
// nothing to dump. The command is logged all the same.
TEST_F(MainCommandsTest, ADataDumpWithoutAPlanSelectedAsksForNoFile) {
    addFarm("North");
    host.selection.SetSelObject(&root());
    commands.itmDataDumpClick();
    EXPECT_EQ(logged(), "Data Dump");
    EXPECT_TRUE(dialogs.saveOptions.empty());
}

}  // namespace
}  // namespace verdane::test
