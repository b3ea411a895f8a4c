/*
 * Runs the settings commands of the main window against fake dialogs. The fixture registers makers
 * for the settings dialog, the model settings form and the stock class editor, so a click on a
 * command creates a fake that answers from the fixture's fields. What the fakes receive goes into
 * lists, and the window side is recorded by the site of the base fixture. Tests set the script
 * first, click, then compare the lists with the farm's values and with whether its model periods
 * are still intact.
 */
#include "shell/MainSettingsCommands.h"

#include "MainCommandTestSupport.h"
#include "ShellTestSupport.h"
#include "farm/Plan.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// How the fake settings dialog answers, and what it was given.
struct SettingsScript {
    // False stands for Cancel. The dialog may hold edited values even then, which lets a test
    // check that they are discarded.
    bool confirm = false;
    // An empty optional means the user leaves that field alone, so the dialog returns the value it
    // was given.
    std::optional<bool> hideMinCover;
    std::optional<float> maxConc;
    std::optional<std::int32_t> dairyK;
    // Given by the command.
    std::vector<std::string> given;
};

// Keeps the values like a real form and writes each one it is given to the script. The dialog is
// created anew for each run, so the record has to live outside it.
class FakeSettingsDialog : public TSettingsDialog {
public:
    explicit FakeSettingsDialog(SettingsScript& script) : m_script(script) {}
    bool HideMinCover() const override { return m_hideMinCover; }
    void SetHideMinCover(bool on) override {
        m_hideMinCover = on;
        m_script.given.push_back(std::string("HideMinCover ") + (on ? "on" : "off"));
    }
    float MaxConc() const override { return m_maxConc; }
    void SetMaxConc(float value) override {
        m_maxConc = value;
        // The value is cut to a whole number to give a stable text: 30.0f is recorded as "MaxConc
        // 30".
        m_script.given.push_back("MaxConc " + std::to_string(static_cast<int>(value)));
    }
    std::int32_t DairyK() const override { return m_dairyK; }
    void SetDairyK(std::int32_t value) override {
        m_dairyK = value;
        m_script.given.push_back("DairyK " + std::to_string(value));
    }
    // Scripted edits go straight to the members and not through the setters, so that the given
    // list holds just what the command passed in.
    bool Execute() override {
        if (m_script.hideMinCover) m_hideMinCover = *m_script.hideMinCover;
        if (m_script.maxConc) m_maxConc = *m_script.maxConc;
        if (m_script.dairyK) m_dairyK = *m_script.dairyK;
        return m_script.confirm;
    }

private:
    SettingsScript& m_script;
    bool m_hideMinCover = false;
    float m_maxConc = 0.0f;
    std::int32_t m_dairyK = 0;
};

class FakeModelSettings : public TModelSettingsForm {
public:
    explicit FakeModelSettings(std::vector<std::string>& events) : m_events(events) {}
    // A null farm is recorded as its own event and not dereferenced.
    void SetFarm(TFarm* farm) override {
        m_events.push_back(farm ? "farm " + farm->Name() : "no farm");
    }
    void Show() override { m_events.push_back("shown"); }
    void Close() override { m_events.push_back("closed"); }

private:
    std::vector<std::string>& m_events;
};

class FakeStockClasses : public TStockClassesDialog {
public:
    FakeStockClasses(std::vector<std::string>& events, bool changes, int helpPresses)
        : m_events(events), m_changes(changes), m_helpPresses(helpPresses) {}
    void SetHelpHandler(HelpHandler handler) override { m_help = std::move(handler); }
    // Presses Help as the editor does: the first press always shows the pane.
    void ShowModal() override {
        m_events.push_back("stock classes shown");
        // With two presses the handler gets true and then false: show the pane, then toggle it.
        for (int i = 0; i < m_helpPresses; ++i) m_help("stockclass", i == 0);
    }
    bool AnyChanges() const override { return m_changes; }

private:
    std::vector<std::string>& m_events;
    bool m_changes;
    int m_helpPresses;
    HelpHandler m_help;
};

class MainSettingsCommandsTest : public MainCommandTest {
protected:
    // The makers capture this and read the fields when a dialog is created. A test can therefore
    // change script, stockChanges or helpPresses after the fixture is built and still affect the
    // next click.
    MainSettingsCommandsTest() : m_forms(makers()) {}

    TMainDialogMakers makers() {
        TMainDialogMakers made;
        made.Settings = [this] { return std::make_unique<FakeSettingsDialog>(script); };
        made.ModelSettings = [this] {
            // Counts creations, which tells a form that is kept from one that is made again for
            // each click.
            ++modelSettingsMade;
            return std::make_unique<FakeModelSettings>(events);
        };
        made.StockClasses = [this] {
            return std::make_unique<FakeStockClasses>(events, stockChanges, helpPresses);
        };
        return made;
    }
    // A plan whose stock periods read intact until the farm is touched.
    static TPeriodList& intactPeriods(TFarm& farm) {
        // The empty fill lets ForceRun finish without calculating a model. The list then counts as
        // intact, and a later touch is visible as a loss of that state.
        farm.Plan()->ModelPeriods().SetOnFill([](TPeriodList&) {});
        TPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
        periods.ForceRun(false);
        return periods;
    }

    SettingsScript script;
    std::vector<std::string> events;
    int modelSettingsMade = 0;
    bool stockChanges = false;
    int helpPresses = 0;
    // Declared after the fields its makers use, so it is destroyed before them and no registered
    // maker outlives its data.
    MainDialogsScope m_forms;
    TMainSettingsCommands commands{site};
};

TEST_F(MainSettingsCommandsTest, CancelledWithNothingChangedTouchesNoFarmAndStillRebuildsTheView) {
    TFarm& farm = addFarm("Home");
    farm.SetHideMinCover(true);
    farm.SetMaxConc(30.0f);
    TPeriodList& periods = intactPeriods(farm);
    site.ownedView = std::make_unique<CountingView>();
    // The edit to 99 is made in the dialog but not confirmed, so the farm has to keep 30.
    script.maxConc = 99.0f;

    commands.itmSettingsClick();
    EXPECT_EQ(lastLogged(), "Settings");
    EXPECT_EQ(script.given,
              (std::vector<std::string>{"HideMinCover on", "MaxConc 30", "DairyK 0"}));
    EXPECT_EQ(farm.MaxConc(), 30.0f);
    EXPECT_TRUE(periods.Intact());
    // The last two calls belong to the view set above. The confirmed run in the next test has no
    // view and expects the first two alone.
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshControls", "ApplyPalette",
                                                    "FreeShownView", "LoadMenuPanel"}));
    EXPECT_EQ(site.multiHighlight, (std::vector<bool>{true}));
}

TEST_F(MainSettingsCommandsTest, ConfirmedValuesGoBackAndANewDairyKTouchesEveryFarm) {
    TFarm& farm = addFarm("Home");
    TPeriodList& periods = intactPeriods(farm);
    script.confirm = true;
    script.hideMinCover = true;
    script.maxConc = 12.0f;
    commands.itmSettingsClick();
    EXPECT_TRUE(farm.HideMinCover());
    EXPECT_EQ(farm.MaxConc(), 12.0f);
    EXPECT_TRUE(periods.Intact()) << "the farm's own values alone do not run the model again";
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshControls", "ApplyPalette"}));

    // The hideMinCover and maxConc edits are still in the script but equal the farm's values by
    // now, so DairyK is the one thing that changes in this second run.
    script.dairyK = 7;
    commands.itmSettingsClick();
    EXPECT_EQ(DairyK(), 7);
    EXPECT_FALSE(periods.Intact());
}

TEST_F(MainSettingsCommandsTest, WithoutAFarmOnlyDairyKIsGivenAndTaken) {
    script.confirm = true;
    script.dairyK = 3;
    commands.itmSettingsClick();
    // HideMinCover and MaxConc belong to a farm and are skipped without one. DairyK is read
    // through a free function and needs no farm.
    EXPECT_EQ(script.given, (std::vector<std::string>{"DairyK 0"}));
    EXPECT_EQ(DairyK(), 3);
}

TEST_F(MainSettingsCommandsTest, ModelSettingsNeedAFarmAndKeepOnePermanentForm) {
    // Without a farm the command stops before it creates the form or writes to the action log.
    commands.itmModelSettingsClick();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logged().empty());
    addFarm("Home");
    commands.itmModelSettingsClick();
    commands.itmModelSettingsClick();
    // The farm is handed over again at each click, though the form itself is made once.
    EXPECT_EQ(events, (std::vector<std::string>{"farm Home", "shown", "farm Home", "shown"}));
    EXPECT_EQ(modelSettingsMade, 1);
    EXPECT_EQ(lastLogged(), "Model Settings");
}

TEST_F(MainSettingsCommandsTest, ThePermanentModelSettingsFormClosesOnlyOnceMade) {
    // Closing before the first use must neither create the form nor fail.
    commands.CloseModelSettings();
    EXPECT_TRUE(events.empty());
    addFarm("Home");
    commands.itmModelSettingsClick();
    commands.CloseModelSettings();
    EXPECT_EQ(events, (std::vector<std::string>{"farm Home", "shown", "closed"}));
}

// The editor's Help reaches the window's help pane: the first press shows the pane at the page,
// a later one toggles it.
TEST_F(MainSettingsCommandsTest, StockClassesHelpShowsItsPageInTheHelpPane) {
    FakeHelpPane pane;
    site.pane = &pane;
    helpPresses = 1;
    commands.itmStockClassesClick();
    EXPECT_TRUE(pane.visible);
    EXPECT_EQ(pane.page, "stockclass");
    EXPECT_TRUE(site.helpButtonDown);
    // The first press of this run shows the pane, which is visible already, and the second turns
    // it off. A plain toggle on both presses would leave it visible.
    helpPresses = 2;
    commands.itmStockClassesClick();
    EXPECT_FALSE(pane.visible) << "the second press of that run toggled the pane off";
}

TEST_F(MainSettingsCommandsTest, StockClassChangesTouchEveryFarmAndRefreshTheViews) {
    TFarm& farm = addFarm("Home");
    TPeriodList& periods = intactPeriods(farm);
    auto view = std::make_unique<CountingView>();
    // The view is about to be moved into the site, so a reference is kept for reading its calls
    // afterwards.
    CountingView& shown = *view;
    site.ownedView = std::move(view);

    commands.itmStockClassesClick();
    EXPECT_EQ(lastLogged(), "Stock Classes");
    // The editor ran but reported no changes, so neither the model nor the view may be disturbed.
    EXPECT_TRUE(periods.Intact());
    EXPECT_TRUE(shown.calls.empty());

    stockChanges = true;
    commands.itmStockClassesClick();
    EXPECT_FALSE(periods.Intact());
    EXPECT_EQ(shown.calls, (std::vector<std::string>{"Refresh", "RefreshColor"}));
    // The single call comes from the second run. The list was not cleared in between, so this also
    // shows that the first run made none.
    EXPECT_EQ(site.calls, (std::vector<std::string>{"RefreshFormsAndPanels"}));
    EXPECT_EQ(events, (std::vector<std::string>{"stock classes shown", "stock classes shown"}));
}

TEST_F(MainSettingsCommandsTest, ItemsOfMissingFormsAreDisabledWithHints) {
    // An empty set of makers replaces the fixture's own for the length of this test.
    MainDialogsScope none{TMainDialogMakers{}};
    const TMainFormItemStates missing = MainFormItemStates(true, false);
    EXPECT_EQ(missing.Settings.Enabled, false);
    EXPECT_EQ(missing.Settings.Hint, "The settings dialog is not available in this version.");
    EXPECT_EQ(missing.Help.Enabled, false);
    EXPECT_EQ(missing.Help.Hint, "The help pane is not available in this version.");
    EXPECT_EQ(missing.Updates.Enabled, false);
    EXPECT_EQ(missing.NetPromoterScore.Enabled, false);
    EXPECT_EQ(missing.RunTeamViewer.Enabled, false);
    EXPECT_EQ(missing.GoOffline.Enabled, false);
}

TEST_F(MainSettingsCommandsTest, RegisteredFormsEnableTheirItems) {
    // Both flags are the reverse of those in the test before, and the fixture's makers are in
    // force.
    const TMainFormItemStates registered = MainFormItemStates(false, true);
    EXPECT_EQ(registered.Settings.Enabled, true);
    // An enabled item carries no hint at all, not an empty one.
    EXPECT_FALSE(registered.Settings.Hint.has_value());
    EXPECT_EQ(registered.StockClasses.Enabled, true);
    EXPECT_EQ(registered.RunTeamViewer.Enabled, true);
    EXPECT_EQ(registered.GoOffline.Enabled, true);
    // Registered dialogs do not bring Help with them: it stays disabled here as well.
    EXPECT_EQ(registered.Help.Enabled, false);
}

}  // namespace
}  // namespace verdane::test
