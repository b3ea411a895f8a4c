// The main window's edit, display, settings, modify, object, help and support commands through
// the real form: its menu items, shortcuts and buttons.
#include "CloudAccount.h"
#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "FVerdaneMainTestSupport.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "farm/ActionLog.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A help pane that keeps its page and visibility.
class EditFormHelpPane : public THelpPane {
public:
    std::string HelpPage() const override { return page; }
    void SetHelpPage(const std::string& value) override { page = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool on) override { visible = on; }

    std::string page;
    bool visible = false;
};

// A settings dialog that the user cancels after looking.
class CancelledSettingsDialog : public TSettingsDialog {
public:
    // Keeps a reference to the test's counter, so the count can still be read after the window has
    // destroyed the dialog. The counter must outlive the dialog.
    explicit CancelledSettingsDialog(int& runs) : m_runs(runs) {}
    bool HideMinCover() const override { return m_hideMinCover; }
    void SetHideMinCover(bool on) override { m_hideMinCover = on; }
    float MaxConc() const override { return m_maxConc; }
    void SetMaxConc(float value) override { m_maxConc = value; }
    std::int32_t DairyK() const override { return m_dairyK; }
    void SetDairyK(std::int32_t value) override { m_dairyK = value; }
    // Returning false is the cancel: values the window has put into the dialog stay as they were
    // set, as nothing here edits them.
    bool Execute() override {
        ++m_runs;
        return false;
    }

private:
    int& m_runs;
    bool m_hideMinCover = false;
    float m_maxConc = 0;
    std::int32_t m_dairyK = 0;
};

// A modify tool that counts its runs.
class CountedModifyTool : public TModifyDialog {
public:
    explicit CountedModifyTool(int& runs) : m_runs(runs) {}
    // The plan is ignored, because the tests ask only whether a tool was run, not what it would
    // change.
    void SetPlan(TPlan*) override {}
    void Execute() override { ++m_runs; }

private:
    int& m_runs;
};

// The plan's model periods: one period over the run, feasible or not, in place of a model run.
void editFormFillModel(TPlan& plan, bool feasible) {
    // The handler holds the plan by reference and the feasibility by value. It runs later, when
    // the list is filled, so the plan must still exist then, while the local argument need not.
    plan.ModelPeriods().SetOnFill([&plan, feasible](TPeriodList& sender) {
        auto& list = static_cast<TModelPeriodList&>(sender);
        // A refill starts from an empty list; otherwise a second run would add another period over
        // the same dates.
        list.Clear();
        TModelPeriod& period = list.Add();
        const std::int32_t start = plan.Cal()->Run()->StartDateInt();
        const std::int32_t end = plan.Cal()->Run()->EndDateInt();
        period.SetStartDate(start);
        period.SetEndDate(end);
        // Both end dates count, hence the added one: a run from day 100 to day 129 has 129 - 100 +
        // 1 = 30 days.
        period.SetDays(end - start + 1);
        const auto days = static_cast<float>(period.Days());
        period.Data().Feed().DMNet().SetTotal(100 * days);
        // The deficit alone tells the two cases apart. Over 30 days an infeasible plan gets 10 *
        // 30 = 300 against a feed total of 100 * 30 = 3000, and a feasible one gets 0.
        period.Data().Feed().Deficit().SetTotal(feasible ? 0.0f : 10 * days);
        period.Data().Feed().GrazeArea().SetAllTotals(10 * days);
        // The cover totals carry the factor 10 that the grazed area has per day, so start and
        // finish stand for 1800 and 1900 per unit of area.
        period.Data().Pasture().GreenCover().Start().SetTotal(1800 * 10);
        period.Data().Pasture().GreenCover().Finish().SetTotal(1900 * 10);
        // Comes last, after the period has its dates and totals, so that the sets are refreshed
        // from complete data.
        list.RefreshSets();
    });
}

// Shared helpers for the command tests: choose() runs an item through its menu, select() sets the
// tree's selection that many commands act on, and lastLogged() tells which command was recorded.
class MainFormEditTest : public MainFormTest {
protected:
    // The newest action-log line without its stamp.
    std::string lastLogged() {
        // Items are counted back from the newest, so 1 is the last line and 2 the one before it.
        const std::string line = m_scope.root().ActionLog().GetRecentLogItem(1);
        const std::string stamp = m_scope.root().ActionLog().SessionID() + " ";
        // Cuts after the session ID and its space, so a line ending in "<session> Purge Undo"
        // gives "Purge Undo". A line without the session ID comes back whole, which makes a
        // comparison fail with readable text.
        const std::size_t at = line.find(stamp);
        return at == std::string::npos ? line : line.substr(at + stamp.size());
    }
    // Chooses the item as the menu bar does: its menu opens first.
    void choose(const std::string& name) {
        // Opening the menu first brings the item's enabled state and caption up to date, and
        // CanChoose() below depends on that. An item without a top menu skips this step.
        if (TMainMenuItem* top = form().MainMenu1.TopMenuOf(name)) form().MenuPopup(top->Name);
        TMainMenuItem& entry = item(name);
        // A failed assertion leaves only this helper, before the click; the calling test carries
        // on with its next line.
        ASSERT_TRUE(entry.CanChoose()) << name << " cannot be chosen";
        entry.OnClick(entry);
    }
    // Passing nullptr clears the selection.
    void select(TStoreObject* object) { form().Tree().Sel().SetSelObject(object); }
};

TEST_F(MainFormEditTest, UndoIsOffWithoutARatifiedEntryAndAfterAnEditRestoresTheValue) {
    makeForm();
    TFarm& farm = addFarm("Home");
    farm.SetMaxConc(10.0f);
    form().RefreshControls();
    form().MenuPopup("mnuEdit");
    EXPECT_EQ(item("itmUndo").Caption, "Undo Last Action");
    EXPECT_FALSE(item("itmUndo").Enabled);
    EXPECT_FALSE(form().btnUndo1.Enabled());
    EXPECT_FALSE(form().ShortCut("Ctrl+Z"));

    UndoLog().Add("Edit", "Farm Settings", "");
    // The snapshot has to be taken between adding the entry and changing the farm: it holds the
    // value 10 that the undo brings back after the edit to 25. Only with an entry, a snapshot and
    // an edit does the test expect one ratified entry.
    root().SaveSnapshot();
    farm.SetMaxConc(25.0f);
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);
    form().RefreshControls();
    EXPECT_TRUE(form().btnUndo1.Enabled());
    form().MenuPopup("mnuEdit");
    EXPECT_EQ(item("itmUndo").Caption, "Undo Edit Farm Settings");
    EXPECT_TRUE(item("itmUndo").Enabled);

    EXPECT_TRUE(form().ShortCut("Ctrl+Z"));
    EXPECT_EQ(farm.MaxConc(), 10.0f);
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(lastLogged(), "Undo Edit Farm Settings");
    // The undo must leave no suppression behind; a count above zero here would mean that a begin
    // was not matched by its end.
    EXPECT_EQ(root().SuppressCount(), 0);
    EXPECT_FALSE(form().btnUndo1.Enabled()) << "the window refreshed after the undo";

    // The Undo button runs the same command.
    UndoLog().Add("Edit", "Farm Settings", "");
    // The first undo used up its entry, so the button needs a new entry and snapshot. The farm is
    // back at 10 by now, so undoing the change to 30 must give 10 again.
    root().SaveSnapshot();
    farm.SetMaxConc(30.0f);
    form().btnUndo1.OnClick(form().btnUndo1);
    EXPECT_EQ(farm.MaxConc(), 10.0f);
}

TEST_F(MainFormEditTest, ClearUndoBufferInBothMenusPurgesTheHistory) {
    makeForm();
    TFarm& farm = addFarm("Home");
    form().RefreshControls();
    // Two menu items lead to the same command. Each pass builds its own history, since the pass
    // before has purged it.
    for (const char* name : {"itmClearUndoBuffer", "itmClearUndo"}) {
        SCOPED_TRACE(name);
        UndoLog().Add("Edit", "Farm Settings", "");
        root().SaveSnapshot();
        farm.SetMaxConc(25.0f);
        choose(name);
        EXPECT_EQ(lastLogged(), "Purge Undo");
        EXPECT_EQ(UndoLog().RatifiedCount(), 0);
    }
}

// The pages are laid out for the text size 8: "Smaller" and "Larger" stay disabled, with a farm
// open or not, and their shortcuts change nothing.
TEST_F(MainFormEditTest, TextSizeItemsStayDisabledAndTheirShortcutsChangeNothing) {
    makeForm();
    for (const bool withFarm : {false, true}) {
        SCOPED_TRACE(withFarm ? "a farm open" : "no farm");
        if (withFarm) addFarm("Home");
        // Stored sizes above 8 are tried as well, to show that the items do not come on when there
        // would be something to make smaller.
        for (const int size : {8, 10, 12}) {
            SCOPED_TRACE(size);
            VerdanePersist().SetScreenText(size);
            form().RefreshControls();
            EXPECT_FALSE(item("itmSmallerText").Enabled);
            EXPECT_FALSE(item("itmLargerText").Enabled);
            EXPECT_FALSE(form().ShortCut("Ctrl+Alt+S"));
            EXPECT_FALSE(form().ShortCut("Ctrl+Alt+L"));
            // Compares with the size just stored, so a shortcut that returned false but still
            // changed the setting would be caught.
            EXPECT_EQ(VerdanePersist().ScreenText(), size);
        }
    }
}

TEST_F(MainFormEditTest, ResetCacheOfflineOnlyShowsItsMessage) {
    makeForm();
    root().Cloud().GoOffline();
    // Read after going offline, so that anything logged by that step is already part of the
    // baseline and only the reset command could add a line.
    const std::string before = lastLogged();
    choose("itmResetCache");
    EXPECT_EQ(messages,
              (std::vector<std::string>{"You can only reset the cloud cache while on-line."}));
    EXPECT_EQ(lastLogged(), before);
}

TEST_F(MainFormEditTest, SettingsWithoutTheirDialogAreOffWithAHint) {
    // Installs an empty set of dialog makers. It must be in place before makeForm(), because the
    // window asks for its help pane while it is being made.
    MainDialogsScope none{TMainDialogMakers{}};
    makeForm();
    struct Case {
        const char* item;
        const char* hint;
    };
    const Case cases[] = {
        {"itmSettings", "The settings dialog is not available in this version."},
        {"itmStockClasses", "The stock-class editor is not available in this version."},
        {"itmUpdates", "The updates dialog is not available in this version."},
        {"itmNetPromoterScore", "The feedback survey is not available in this version."},
        {"itmHelp", "The help pane is not available in this version."},
    };
    // A farm is open, so a disabled item cannot be put down to there being nothing to work on.
    addFarm("Home");
    form().RefreshControls();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.item);
        EXPECT_FALSE(item(row.item).Enabled);
        EXPECT_FALSE(item(row.item).CanChoose());
        EXPECT_EQ(item(row.item).Hint, row.hint);
    }
    EXPECT_FALSE(form().btnHelp1.Enabled());
    EXPECT_EQ(form().btnHelp1.Hint(), "The help pane is not available in this version.");
    // The shortcut has to respect the missing pane too, not just the menu item and the button.
    EXPECT_FALSE(form().ShortCut("F1"));
}

TEST_F(MainFormEditTest, SettingsCancelledWithNothingChangedTouchesNoFarm) {
    int runs = 0;
    TMainDialogMakers makers;
    makers.Settings = [&runs] { return std::make_unique<CancelledSettingsDialog>(runs); };
    MainDialogsScope scope{std::move(makers)};
    makeForm();
    TFarm& farm = addFarm("Home");
    editFormFillModel(*farm.Plan(), true);
    TModelPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
    // Runs the model now so that the periods are intact before the command. A settings change
    // applied to the farm would invalidate them, which makes Intact() the sign that the farm was
    // left alone.
    periods.ForceRun(false);
    ASSERT_TRUE(periods.Intact());
    form().RefreshControls();
    EXPECT_TRUE(item("itmSettings").Enabled);

    choose("itmSettings");
    EXPECT_EQ(runs, 1);
    // The command is logged even though the dialog was cancelled.
    EXPECT_EQ(lastLogged(), "Settings");
    EXPECT_TRUE(periods.Intact());
}

TEST_F(MainFormEditTest, ModifyMenuFollowsTheStatusAndAFeasibleFarmStopsTheThreeTools) {
    int toolRuns = 0;
    TMainDialogMakers makers;
    const auto tool = [&toolRuns] { return std::make_unique<CountedModifyTool>(toolRuns); };
    // One maker serves all five tools and they share one counter, so a count of zero later shows
    // that none of them was run, whichever command was called.
    makers.ModifyPGR = makers.ModifyNitrogen = makers.ModifyLwt = makers.ModifyNumbers =
        makers.ModifySell = tool;
    MainDialogsScope scope{std::move(makers)};
    makeForm();

    form().MenuPopup("mnuModify");
    // No farm is open yet, so there is no plan for the tools to change and the whole group must be
    // off.
    for (const char* name : {"itmCalibratePasture", "itmModifyPasture", "itmModifyNitrogen",
                             "itmModifyWeights", "itmModifyNumbers", "itmModifySales"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(item(name).Enabled) << "no plan";
    }

    struct Case {
        const char* name;
        int status;
        const char* pasture;
        const char* numbers;
        bool feasibilityToolsOn;
    };
    // The number is the model's status as an integer: 0 not run, 1 infeasible, 2 feasible. It
    // selects the captions, so an infeasible farm is offered more growth or fewer animals and a
    // feasible one the opposite. The last column covers nitrogen, weights and sales, which are off
    // only for a feasible farm.
    const Case cases[] = {
        {"not run", 0, "Adjust Pasture Growth...", "Adjust Numbers...", true},
        {"infeasible", 1, "Increase Pasture Growth...", "Reduce Numbers...", true},
        {"feasible", 2, "Reduce Pasture Growth...", "Increase Numbers...", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TFarm& farm = addFarm(row.name);
        farm.Plan()->SetLocked(false);
        if (row.status > 0) {
            editFormFillModel(*farm.Plan(), row.status == 2);
            farm.Plan()->Model().Days();
        }
        ASSERT_EQ(static_cast<int>(farm.Plan()->Model().Status()), row.status);
        select(&farm);
        form().MenuPopup("mnuModify");
        EXPECT_EQ(item("itmModifyPasture").Caption, row.pasture);
        EXPECT_EQ(item("itmModifyNumbers").Caption, row.numbers);
        EXPECT_EQ(item("itmModifyWeights").Caption, "Reduce Pasture Offered/Live Weights...");
        // Pasture growth can be moved either way, so this tool stays on in all three cases, unlike
        // the ones checked next.
        EXPECT_TRUE(item("itmModifyPasture").Enabled);
        for (const char* name : {"itmModifyNitrogen", "itmModifyWeights", "itmModifySales"})
            EXPECT_EQ(item(name).Enabled, row.feasibilityToolsOn) << name;
        EXPECT_FALSE(item("itmCalibratePasture").Enabled) << "its form is not built";
        EXPECT_EQ(item("itmCalibratePasture").Hint,
                  "The pasture calibration form is not available in this version.");
        if (row.status == 2) {
            // The three tools, run anyway (a shortcut-free call), stop before their forms.
            for (void (TfrmVerdaneDMain::*command)() :
                 {&TfrmVerdaneDMain::ShowAutoNitr, &TfrmVerdaneDMain::ShowAutoLwt,
                  &TfrmVerdaneDMain::ShowAutoSale}) {
                // Cleared for each command, so that the comparison sees only the message of the
                // command just run.
                messages.clear();
                (form().*command)();
                EXPECT_EQ(messages, (std::vector<std::string>{"Farm is already feasible."}));
            }
            EXPECT_EQ(toolRuns, 0);
            // The pasture tool is the contrast: on the same feasible farm it does reach its form,
            // and the counter goes from 0 to 1.
            choose("itmModifyPasture");
            EXPECT_EQ(toolRuns, 1);
            EXPECT_EQ(lastLogged(), "Modify PGR");
        }
        // The selection is dropped before its farm is closed, so the tree is not left pointing at
        // an object that no longer exists.
        select(nullptr);
        root().CloseAll();
    }
}

TEST_F(MainFormEditTest, NewMobOnASheepEnterpriseShowsOnlyTheSheepClassesAndTheirSeparators) {
    makeForm();
    // Fills the New Mob menu with the stock classes; the later MenuPopup() call decides which of
    // them are visible.
    form().BuildMobMenu();
    TFarm& farm = addFarm("Home");
    TEnterprise* sheep = farm.Plan()->Enterprises().FindOrCreateEnterprise(TSpecies::spSheep);
    select(sheep);
    form().MenuPopup("mnuObject");
    EXPECT_TRUE(item("itmNewObject").Enabled);
    EXPECT_TRUE(item("itmNewMob").Enabled);
    form().MenuPopup("itmNewMob");

    const std::vector<TMainMenuItem>& items = item("itmNewMob").Items;
    int sheepShown = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TMainMenuItem& entry = items[i];
        SCOPED_TRACE(entry.Name);
        // A separator belongs to the group that follows it, so it is judged by the species of the
        // next entry. This is also why a separator may not be the last item: there would be no
        // entry after it to read.
        if (entry.IsSeparator()) {
            ASSERT_LT(i + 1, items.size());
            const bool sheepFollows =
                StockClasses().GetItem(items[i + 1].Tag)->Species() == TSpecies::spSheep;
            EXPECT_EQ(entry.Visible, sheepFollows);
            continue;
        }
        // An entry's Tag is the index of its class in StockClasses(), which gives the species to
        // compare with.
        const bool isSheep = StockClasses().GetItem(entry.Tag)->Species() == TSpecies::spSheep;
        EXPECT_EQ(entry.Visible, isSheep);
        sheepShown += entry.Visible ? 1 : 0;
    }
    // Without this the loop would also pass on a menu that showed nothing at all.
    EXPECT_GT(sheepShown, 0);

    // With nothing selected there is no object to add to, so the parent item goes off.
    select(nullptr);
    form().MenuPopup("mnuObject");
    EXPECT_FALSE(item("itmNewObject").Enabled);
}

class MainFormHelpTest : public MainFormEditTest {
protected:
    // Installs the makers while the fixture is built, ahead of any makeForm(). The maker holds
    // this and writes to pane, which is declared before m_panes and therefore initialised first
    // and destroyed last.
    MainFormHelpTest() : m_panes(helpMakers()) {}
    TMainDialogMakers helpMakers() {
        TMainDialogMakers makers;
        makers.HelpPane = [this] {
            auto made = std::make_unique<EditFormHelpPane>();
            // Ownership passes to the caller with the returned pointer; the test keeps a plain
            // pointer only to look at the pane, valid as long as the window keeps it.
            pane = made.get();
            return made;
        };
        return makers;
    }
    EditFormHelpPane* pane = nullptr;
    MainDialogsScope m_panes;
};

TEST_F(MainFormHelpTest, F1WithNoViewShowsTheIndexAndAgainHidesThePane) {
    makeForm();
    ASSERT_EQ(form().HelpPane(), pane);
    EXPECT_TRUE(form().btnHelp1.Enabled());
    // ShortCut() returns true when a command took the key. With no view open there is no page of
    // its own to show, so the index is used.
    EXPECT_TRUE(form().ShortCut("F1"));
    EXPECT_TRUE(pane->visible);
    EXPECT_EQ(pane->page, "index");
    EXPECT_TRUE(form().btnHelp1.Down());
    EXPECT_TRUE(form().spHelp.Visible());

    // The second press hides the pane, and the button and the splitter must follow it in both
    // directions.
    EXPECT_TRUE(form().ShortCut("F1"));
    EXPECT_FALSE(pane->visible);
    EXPECT_FALSE(form().btnHelp1.Down());
    EXPECT_FALSE(form().spHelp.Visible());

    // The button does the same.
    form().btnHelp1.OnClick(form().btnHelp1);
    EXPECT_TRUE(pane->visible);
}

TEST_F(MainFormHelpTest, AViewAskingTwiceForOnePageShowsThenHidesThePane) {
    makeForm();
    form().ToggleHelpPanel("cover");
    EXPECT_TRUE(pane->visible);
    EXPECT_EQ(pane->page, "cover");
    EXPECT_EQ(lastLogged(), "Show Help");
    // The same page asked for while it is showing acts as a toggle, so the button comes up again
    // as well.
    form().ToggleHelpPanel("cover");
    EXPECT_FALSE(pane->visible);
    EXPECT_FALSE(form().btnHelp1.Down());

    form().LearnMoreClick();
    EXPECT_TRUE(pane->visible);
    EXPECT_EQ(pane->page, "unstable");
}

TEST_F(MainFormHelpTest, ShowHelpPageWithAlwaysShowOnAShownPaneOnlyChangesThePage) {
    makeForm();
    form().ShowHelpPage("milk", true);
    EXPECT_TRUE(pane->visible);
    EXPECT_EQ(pane->page, "milk");
    // The second argument keeps a visible pane open, so this call swaps "milk" for "cover" where a
    // toggle would have closed it.
    form().ShowHelpPage("cover", true);
    EXPECT_TRUE(pane->visible);
    EXPECT_EQ(pane->page, "cover");
    // Without that argument the call closes the visible pane, even though "feed" is not the page
    // it was showing.
    form().ShowHelpPage("feed", false);
    EXPECT_FALSE(pane->visible);
    EXPECT_FALSE(form().btnHelp1.Down());

    // The pane is hidden at this point, so the call opens it and gives the close button something
    // to hide.
    form().ShowHelpPage("feed", false);
    form().btnHelpCloseClick();
    EXPECT_EQ(lastLogged(), "Hide Help");
    EXPECT_FALSE(pane->visible);
}

TEST_F(MainFormEditTest, TheStatusBoxClickRunsTheStandardFarmsModelAndTheBoxReadsItsResult) {
    makeForm();
    TFarm& farm = addFarm("System 2");
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    select(&farm);
    TModelPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
    // Marks the result as out of date, so that the Intact() check after the click can be true only
    // if the click ran the model.
    periods.Touch();
    ASSERT_FALSE(periods.Intact());

    form().pnlStatusClick();
    ASSERT_TRUE(periods.Intact());
    const TStatusItem& status = form().StatusBox().Farm();
    EXPECT_TRUE(status.Active());
    EXPECT_TRUE(status.Intact());
    // Compared with the model's own result and not with a fixed answer, so the test checks that
    // the box agrees with the model, whichever way the farm turns out.
    EXPECT_EQ(status.Feasible(), periods.Display().Feasible());
    RecordingCanvas canvas;
    form().StatusBox().Draw(canvas, {0, 0, 93, 41});
    std::vector<std::string> texts;
    // Keeps the text calls alone; lines and fills in the drawing do not matter. The comparison
    // then requires exactly one text.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text) texts.push_back(call.text);
    EXPECT_EQ(texts, (std::vector<std::string>{periods.Display().Feasible() ? "Feasible"
                                                                            : "Not Feasible"}));
}

TEST_F(MainFormEditTest, ForceErrorRaisesAnErrorForTheHookAndLogsNothingItself) {
    makeForm();
    const std::string before = lastLogged();
    TMainMenuItem& force = item("itmForceError");
    ASSERT_TRUE(force.CanChoose());
    try {
        force.OnClick(force);
        // Reached only if the handler returns normally. The command has to throw, because the
        // error is meant to travel out to whoever catches it.
        FAIL() << "Force Error returned";
    } catch (const Error& error) {
        EXPECT_EQ(lastLogged(), before);
        // The test takes the place of the program's error hook. The line checked below comes from
        // this call, as the log was still unchanged just before it.
        root().ActionLog().LogException(error);
    }
    EXPECT_EQ(lastLogged(), "Force Error: an object that does not exist was accessed.");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MainFormEditTest, GoOfflineIsOnWhileOnlineAndAfterOKTheSessionIsOffline) {
    makeForm();
    form().RefreshControls();
    ASSERT_FALSE(root().Cloud().Offline());
    EXPECT_TRUE(item("itmGoOffline").Enabled);
    EXPECT_FALSE(form().pnlOffline.Visible());
    EXPECT_FALSE(item("itmRunTeamViewer").Enabled) << "no download page is set";
    EXPECT_EQ(
        item("itmRunTeamViewer").Hint,
        "No remote-support installer is in the program's folder and no download page is set.");

    std::vector<std::string> asked;
    // Answers the confirmation with OK and keeps its text. The handler stays in force until the
    // end of the test, so the command finds it when it asks.
    const QuestionHandler ok([&asked](const std::string& text) {
        asked.push_back(text);
        return true;
    });
    choose("itmGoOffline");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(root().Cloud().Offline());
    // The command's line, then the connection's reason.
    EXPECT_NE(root().ActionLog().GetRecentLogItem(2).find(" Go Offline"), std::string::npos);
    EXPECT_NE(lastLogged().find("User selected go offline"), std::string::npos);
    form().RefreshControls();
    EXPECT_TRUE(form().pnlOffline.Visible());
    EXPECT_FALSE(item("itmGoOffline").Enabled);
}

TEST_F(MainFormEditTest, ResetCacheOnlineSetsTheCacheFolderAside) {
    // The account the new cache is filled from.
    testing::CloudStandIn server(testing::StandInTls::Trusted);
    // The account knows a single farm, "Hill", so the mirror's contents after the reset show
    // whether they came from the service.
    testing::CloudAccount account(server);
    testing::AccountFarm hill;
    hill.ID = 31;
    hill.Name = "Hill";
    account.AddFarm(hill);
    VerdanePersist().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(server.Port()));
    makeForm();
    TCloudData& cloud = root().Cloud();
    // The user, the token and the certificate file are set on the connection directly, after the
    // window is made; only the host is taken from the settings.
    cloud.Connect().SetUserID(123);
    cloud.Connect().Token = "abc";
    cloud.Connect().HTTP().CAFile = server.CAFile();
    const std::string folder = cloud.Cache().Dir();
    // The folder has to exist for the reset to have something to rename.
    std::filesystem::create_directories(folder);
    // Exists only in the mirror and not in the account. One farm named "Hill" afterwards therefore
    // proves that the old contents were dropped, not merged.
    cloud.Farms().Add()->SetName("Old");
    choose("itmResetCache");
    EXPECT_TRUE(messages.empty());
    // Then a full synchronisation fills the new one.
    EXPECT_EQ(account.RequestCount("GET", "farms/for-user/is-dairy/1?IncludeInActive=true"), 1);
    ASSERT_EQ(cloud.Farms().Count(), 1);
    EXPECT_EQ(cloud.Farms().GetFarm(0)->Name(), "Hill");
    // The old folder now carries the time of the reset, "-ddmmmyy-hhnn"; an empty one is made.
    std::vector<std::string> aside;
    // Looks through the folders beside the cache folder and skips the cache folder itself, leaving
    // whatever was set aside.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(folder).parent_path()))
        if (entry.path().string() != folder) aside.push_back(entry.path().filename().string());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].rfind(std::filesystem::path(folder).filename().string() + "-", 0), 0u);
    // The suffix is a hyphen, seven characters for ddmmmyy, another hyphen and four for hhnn: 1 +
    // 7 + 1 + 4 = 13.
    EXPECT_EQ(aside[0].size(), std::filesystem::path(folder).filename().string().size() + 13);
}

TEST_F(MainFormEditTest, TheDisplaySwitchesRunFromTheirHiddenShortcuts) {
    makeForm();
    // The starting state is read and not assumed, and the second press below returns the switch to
    // it.
    const bool diagnostics = DiagnosticReports();
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+D"));
    EXPECT_EQ(DiagnosticReports(), !diagnostics);
    EXPECT_EQ(item("itmFlattenCover").Visible, !diagnostics) << "the controls followed";
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+D"));
    EXPECT_EQ(DiagnosticReports(), diagnostics);

    const bool exclusions = VerdanePersist().GetAsBool("ShowExclusions");
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+E"));
    EXPECT_EQ(VerdanePersist().GetAsBool("ShowExclusions"), !exclusions);
    EXPECT_EQ(lastLogged(), "Show/Hide Exclusions");
    // Open country is pressed twice, which puts that switch back; the log line shows that the
    // shortcut reached its own command and not the one for exclusions.
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+O"));
    EXPECT_EQ(lastLogged(), "Show/Hide OpenCountry");
    EXPECT_TRUE(form().ShortCut("Ctrl+Alt+O"));
}

TEST_F(MainFormEditTest, TheWindowGivesATwoDigitYearShortDateFourDigits) {
    struct Case {
        const char* locale;
        const char* shown;
    };
    // The last row already has a four-digit year and must stay as it is; a plain replacement of
    // "yy" by "yyyy" would lengthen it.
    const Case cases[] = {
        {"dd/mm/yy", "dd/mm/yyyy"}, {"m/d/yy", "m/d/yyyy"}, {"d/mm/yyyy", "d/mm/yyyy"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.locale);
        FormatSettings locale = CurrentFormat();
        locale.ShortDateFormat = row.locale;
        // The row's format must be current before makeForm(), since making the window is what
        // widens the year. Each pass makes a new window for that reason.
        FormatSettingsGuard scope(locale);
        makeForm();
        EXPECT_EQ(CurrentFormat().ShortDateFormat, row.shown);
    }
}

}  // namespace
}  // namespace verdane::test
