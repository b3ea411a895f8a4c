// The main window's view switching, running, backups and shut-down through the real form,
// headless, with stand-ins for the screens of the pages used.

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "FVerdaneMainTestSupport.h"
#include "StandInPageClass.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "controls/model/MenuPanel.h"
#include "farm/ActionLog.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/FeedWedge.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTitle.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/MainViewsHost.h"
#include "shell/MainWindowServices.h"
#include "shell/URecovery.h"
#include "shell/ViewPlacement.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A view standing for the screen class of its name; editable for the mob's properties page.
class ViewsStandInPage : public TFrameDisplay {
public:
    // Builds the page class through the shared helper, so the form creates a ViewsStandInPage
    // wherever it looks up a registered name.
    static const TFrameDisplayClass& Class(const std::string& name) {
        return StandInPageClass<ViewsStandInPage>(name);
    }
    // The view keeps a reference to its class, not a copy, so the class object has to outlive the
    // view. Editable is set for a single name, "TFrameMobProperties", and that name also becomes
    // the page name in the title.
    explicit ViewsStandInPage(const TFrameDisplayClass& viewClass) : m_class(viewClass) {
        Editable = viewClass.ClassName == "TFrameMobProperties";
        Title().SetPageName(viewClass.ClassName);
    }
    const TFrameDisplayClass& ClassType() const override { return m_class; }
    // Counts instead of drawing. Other changes can refresh the view too, so tests note the count
    // first and compare against it afterwards.
    void Refresh() override { ++refreshes; }

    int refreshes = 0;

private:
    const TFrameDisplayClass& m_class;
};

// A side panel of the test: it holds its view and remembers being shown.
class ViewsStandInPanel : public PlacedView {
public:
    // The panel creates and owns a view of its own, so opening a page at the side can't disturb
    // the one in the main area.
    explicit ViewsStandInPanel(const TFrameDisplayClass& viewClass) : m_view(viewClass.Create()) {}
    TFrameDisplay& View() override { return *m_view; }
    void SetCaption(const std::string&) override {}
    void Show() override { shown = true; }
    bool shown = false;

private:
    std::unique_ptr<TFrameDisplay> m_view;
};

// The window half as the form's view area, backups and shut-down see it.
class RecordingViewsHost : public TMainViewsHost {
public:
    // Keeps bare pointers without owning the views. Entries stay after a view has been freed, so
    // compare addresses and don't follow an old entry.
    void placeView(TFrameDisplay& view) override { placed.push_back(&view); }
    void removeView(TFrameDisplay&) override { ++removed; }
    void showMissingPage(const std::string& text) override { missing.push_back(text); }
    int sidePanelCount() override { return static_cast<int>(panels.size()); }
    // The panel stays owned here while the form gets a plain pointer. Growing the vector moves the
    // unique_ptrs and not the panels, so pointers handed out earlier remain valid.
    PlacedView* addSidePanel(const TFrameDisplayClass& viewClass) override {
        panels.push_back(std::make_unique<ViewsStandInPanel>(viewClass));
        return panels.back().get();
    }
    void refreshViewForms() override { ++viewFormRefreshes; }
    // Answers from a flag the test sets, which lets the backup test hold back a tick by making the
    // program look inactive.
    bool applicationActive() override { return active; }
    void takeFocus() override { ++focusTaken; }
    void runClipboard(TClipboardCommand command) override { clipboard.push_back(command); }

    std::vector<TFrameDisplay*> placed;
    int removed = 0;
    std::vector<std::string> missing;
    std::vector<std::unique_ptr<ViewsStandInPanel>> panels;
    int viewFormRefreshes = 0;
    bool active = true;
    int focusTaken = 0;
    std::vector<TClipboardCommand> clipboard;
};

// A window half whose focused control is an edit box.
class ViewsEditBoxFocus : public TMainWindowServices {
public:
    void OpenURL(const std::string&) override {}
    void OpenDocument(const std::string&) override {}
    void ShowAboutBox() override {}
    void ShowPrintPreview() override {}
    void ProcessMessages() override {}
    // Reports an edit box and denies the grid the clipboard, so a Cut that goes through must have
    // been allowed because of the edit box.
    TFocusedControl FocusedControl(bool& gridCanUseClipboard) const override {
        gridCanUseClipboard = false;
        return TFocusedControl::TextEdit;
    }
};

// A panel width as the settings store reads it back.
class ViewsReadWidth : public PersistedPanel {
public:
    PanelAlign align() const override { return PanelAlign::Left; }
    int width() const override { return m_width; }
    int height() const override { return 100; }
    void setWidth(int width) override { m_width = width; }
    void setHeight(int) override {}

private:
    // Starts at a width no panel can have. If loading found nothing and left the value alone, the
    // test would see -1 and not a plausible number.
    int m_width = -1;
};

// The window over one farm "Hill" with an enterprise of two dairy mobs, its backups in a
// scratch folder, a fixed clock, and stand-ins for the screens of the pages used here.
class MainViewsTest : public MainFormTest {
protected:
    MainViewsTest() {
        for (const char* name :
             {"TFrameMobProperties", "TFrameDairy", "TFrameCoverReport", "TFrameMonthlyReports",
              "TFrameMonthlyReports1", "TFrameFarmProperties"})
            registrations.push_back(
                std::make_unique<FrameDisplayClassRegistration>(ViewsStandInPage::Class(name)));
        makeForm();
        form().setViewsHost(&views);
        form().useBackupFolder(backupDir);
        hill = &addFarm("Hill");
        auto* enterprise = static_cast<TEnterprise*>(hill->Plan()->Enterprises().AddItem());
        // Mob names are a series by month code, so each name is set at the farm calendar's first
        // displayed month. The undo test later reads "Heifers" back as the operand of its entry.
        const std::int32_t start = hill->FarmCal()->Display()->Start1Code();
        heifers = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        heifers->Names().SetByCode(start, "Heifers");
        cows = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        cows->Names().SetByCode(start, "Cows");
        // The root reports the new farm once its change timer has run.
        settle();
    }
    // The form goes before the host, page classes and clock it uses.
    ~MainViewsTest() override { m_form.reset(); }

    // Lets the root's change timer report what changed.
    void settle() { m_clock.advance(200); }
    // Goes through the tree's selection and leaves the rest to the form. No test places a view
    // itself; what appears is the form's own reaction to the selection.
    void select(TStoreObject* object) { form().Tree().Sel().SetSelObject(object); }
    // Gives the class name of the current view, or "none" for an empty view area, so that a failed
    // comparison prints a readable name and a null view isn't followed.
    std::string shown() {
        TFrameDisplay* view = form().frameDisplay();
        return view ? view->ClassType().ClassName : "none";
    }
    // The page menu's item of that caption, as a click finds it.
    TMenuPanelItem& page(const std::string& caption) {
        // Searches the menu as it stands now, so select an object first: its pages must already be
        // listed. Captions have to match exactly.
        TMenuPanel& panel = form().Menu().MenuPanel1();
        for (int i = 0; i < panel.Count(); ++i)
            if (panel.GetItem(i).Caption() == caption) return panel.GetItem(i);
        // There is no item to return a reference to, so the search throws. GoogleTest reports the
        // exception as a failure of the running test, with the missing caption in its text.
        throw std::logic_error("no page " + caption);
    }
    // Takes the item from a panel of the test's own, so a caption the current menu may not offer,
    // such as "No Such Page", can still be chosen.
    void chooseLoose(const std::string& caption) { form().MenuPanelSelect(&loose.Add(caption)); }
    // As the tests below use it, index 0 is Wedge, 1 is Harrowby and 2 is Pro.
    void clickMode(int index) { form().barMode.GetItem(index).Click(); }
    // Looks up the remembered page by the letter of the kind of object: the tests read 'M' after
    // choosing a page for a mob and 'F' after choosing one for a farm.
    const std::string& remembered(char code) {
        return form().Tree().LastView().GetByCode(static_cast<char16_t>(code)).Value();
    }
    // Recent log items are counted back from 1, so this is the newest line.
    std::string lastLog() { return root().ActionLog().GetRecentLogItem(1); }
    int backupsOnDisk() const {
        // The folder may not exist before the first backup, and iterating over a missing path
        // would throw. Don't call this while backupDir is a plain file: it exists, yet the
        // iterator can't open it.
        if (!fs::exists(backupDir)) return 0;
        int n = 0;
        for (const auto& entry : fs::directory_iterator(backupDir))
            n += entry.path().extension() == ".bak" ? 1 : 0;
        return n;
    }

    // These members are destroyed before the base class destructor runs. Its own reset of the form
    // would come too late for them, which is why this fixture's destructor frees the form first.
    std::vector<std::unique_ptr<FrameDisplayClassRegistration>> registrations;
    RecordingViewsHost views;
    // Uses path() in an initialiser, which works because the base class and its scratch folder are
    // fully built before the members here.
    std::string backupDir = path("backups");
    // Fixes the date and time that backup names and captions are made from. Timers are driven
    // separately, by advancing m_clock.
    ClockOverride now{EncodeDateTime(2020, 3, 5, 14, 7, 0, 0)};
    TMenuPanel loose;
    TFarm* hill = nullptr;
    TMob* heifers = nullptr;
    TMob* cows = nullptr;
};

// View switching ----------------------------------------------------------------------------

TEST_F(MainViewsTest, SelectingAMobShowsItsPageAndTheSamePageForAnotherMobKeepsTheView) {
    EXPECT_TRUE(form().pnlRight.Visible());
    select(heifers);
    ASSERT_EQ(shown(), "TFrameMobProperties");
    TFrameDisplay* view = form().frameDisplay();
    ASSERT_FALSE(views.placed.empty());
    EXPECT_EQ(views.placed.back(), view);
    EXPECT_EQ(view->SelObject(), heifers);
    EXPECT_GT(form().Menu().MenuPanel1().Count(), 0);

    // Both mobs use the same page class, so the form should keep the view and change its object.
    // Unchanged place and remove counts prove that it wasn't taken out and put back.
    const std::size_t placed = views.placed.size();
    const int removed = views.removed;
    select(cows);
    EXPECT_EQ(form().frameDisplay(), view);
    EXPECT_EQ(view->SelObject(), cows);
    EXPECT_EQ(views.placed.size(), placed);
    EXPECT_EQ(views.removed, removed);

    form().Menu().OnSelect(page("Performance"));
    EXPECT_EQ(shown(), "TFrameDairy");
    EXPECT_EQ(views.removed, removed + 1);
    // Performance was chosen while the cows were selected, yet it opens for the heifers: the page
    // is remembered for mobs as a kind, not for the single mob.
    select(heifers);
    EXPECT_EQ(shown(), "TFrameDairy") << "the remembered page opens again";

    form().FreeFrameDisplay();
    EXPECT_EQ(shown(), "none");
    EXPECT_EQ(views.removed, removed + 2);
}

TEST_F(MainViewsTest, AFloatingViewSendsTheWindowToAnObjectsPage) {
    select(heifers);
    ASSERT_EQ(shown(), "TFrameMobProperties");
    // The form has registered itself as the navigator, so a floating view can reach it without
    // knowing the window.
    ASSERT_EQ(RegisteredMainPageNavigator(), &form());
    RegisteredMainPageNavigator()->ShowObjectPage(*cows, "Performance");
    EXPECT_EQ(form().Tree().Sel().SelObject(), cows);
    EXPECT_EQ(shown(), "TFrameDairy");
    EXPECT_EQ(form().frameDisplay()->SelObject(), cows);
    EXPECT_EQ(remembered('M'), "Performance");
    // Already selected, the object still changes to the page.
    RegisteredMainPageNavigator()->ShowObjectPage(*cows, "Properties");
    EXPECT_EQ(shown(), "TFrameMobProperties");
}

TEST_F(MainViewsTest, APageIsRememberedByItsCleanedCaption) {
    select(heifers);
    // The part in brackets is cut before the caption is stored: "Cover (kg DM/ha)" is remembered
    // as "Cover". A page can then be found again whatever unit its caption shows.
    chooseLoose("Cover (kg DM/ha)");
    EXPECT_EQ(remembered('M'), "Cover");
    chooseLoose("No Such Page");
    EXPECT_EQ(shown(), "none") << "an unknown page leaves the view area empty";
}

// Until every screen exists, a page without one says so in the view area rather than leaving
// it blank; the line goes when a page with a screen, or nothing, is shown.
TEST_F(MainViewsTest, APageWithoutAScreenSaysSoInTheViewArea) {
    select(heifers);
    ASSERT_EQ(shown(), "TFrameMobProperties");
    EXPECT_EQ(form().MissingPage(), "");
    // No screen is registered for this page. The message names it by the cleaned caption, so
    // "(mm)" doesn't appear in it.
    chooseLoose("Weather (mm)");
    EXPECT_EQ(shown(), "none");
    const std::string said = "The page \"Weather\" is not available yet.";
    EXPECT_EQ(form().MissingPage(), said);
    // Compares the whole list, so the host must have been told once and must not have received an
    // empty text earlier, when the first page opened.
    EXPECT_EQ(views.missing, std::vector<std::string>{said});
    form().Menu().OnSelect(page("Performance"));
    EXPECT_EQ(shown(), "TFrameDairy");
    EXPECT_EQ(form().MissingPage(), "");
    EXPECT_EQ(views.missing, (std::vector<std::string>{said, ""}));
    chooseLoose("Weather");
    // Freeing the view has to clear the line even though no view was placed, since the page being
    // left has no screen.
    form().FreeFrameDisplay();
    EXPECT_EQ(form().MissingPage(), "");
    EXPECT_EQ(views.missing.back(), "");
}

TEST_F(MainViewsTest, AnEditablePageAddsOneUndoEntryAndASnapshotAndCtrlClickAddsNone) {
    select(heifers);
    // Exactly one entry, although the fixture has already added a farm and mobs: it is opening the
    // editable page that writes it.
    ASSERT_EQ(UndoLog().Count(), 1);
    const TUndoLogItem& entry = UndoLog().GetItem(0);
    EXPECT_EQ(entry.Element(), "TFrameMobProperties");
    EXPECT_EQ(entry.Operand(), "Heifers");

    TFrameDisplay* view = form().frameDisplay();
    // Ctrl-click opens the page in a side panel for the same mob. The main view must stay the same
    // object, and the undo count must stay at one.
    form().Menu().OnCtrlClick(page("Performance"));
    ASSERT_EQ(views.panels.size(), 1u);
    EXPECT_TRUE(views.panels[0]->shown);
    EXPECT_EQ(views.panels[0]->View().ClassType().ClassName, "TFrameDairy");
    EXPECT_EQ(views.panels[0]->View().SelObject(), heifers);
    EXPECT_EQ(form().frameDisplay(), view);
    EXPECT_EQ(UndoLog().Count(), 1);

    hill->SetName("Dale");
    // Began ties the log entry to the snapshot made when the page opened. Undoing to it turns
    // "Dale" back into "Hill", although the renaming itself wrote no entry here.
    root().Undo(entry.Began());
    EXPECT_EQ(hill->Name(), "Hill") << "the snapshot taken when the page opened";
}

TEST_F(MainViewsTest, TheMonitoringModeServesTheMonthlyReportByItsOtherPageAndHidesCommands) {
    select(hill);
    clickMode(1);
    EXPECT_EQ(ViewMode(), TViewMode::Harrowby);
    EXPECT_EQ(form().Tree().Sel().SelObject(), hill);
    EXPECT_TRUE(form().Menu().Tools);
    for (const char* name :
         {"itmExtend", "itmDropFirstYear", "itmDropLastYear", "itmImport", "itmConvert"})
        EXPECT_FALSE(item(name).Visible) << name;
    EXPECT_FALSE(item("itmNew").Visible);
    EXPECT_TRUE(form().pnlBar.Visible());

    // The same caption leads to a different class in each mode: TFrameMonthlyReports1 here and
    // TFrameMonthlyReports after the switch back to Pro. What is remembered is the caption, so it
    // holds for both.
    chooseLoose("Monthly Management Report");
    EXPECT_EQ(shown(), "TFrameMonthlyReports1");
    EXPECT_EQ(remembered('F'), "Monthly Management Report");

    clickMode(2);
    EXPECT_EQ(ViewMode(), TViewMode::Pro);
    EXPECT_FALSE(form().Menu().Tools);
    for (const char* name : {"itmExtend", "itmDropFirstYear", "itmDropLastYear", "itmConvert"})
        EXPECT_TRUE(item(name).Visible) << name;
    chooseLoose("Monthly Management Report");
    EXPECT_EQ(shown(), "TFrameMonthlyReports");
}

TEST_F(MainViewsTest, TheSameModeAgainOnlyLogs) {
    // Starts from a mob and not the farm, because a real change of mode selects the farm again. If
    // the cows stay selected, the form did not go through the switch.
    select(cows);
    const int placed = static_cast<int>(views.placed.size());
    clickMode(2);
    EXPECT_THAT(lastLog(), HasSubstr("Change Tools Mode"));
    EXPECT_EQ(ViewMode(), TViewMode::Pro);
    EXPECT_EQ(form().Tree().Sel().SelObject(), cows) << "the farm is not selected again";
    EXPECT_EQ(static_cast<int>(views.placed.size()), placed);

    // The contrast to the click above: a different mode moves the selection from the cows to their
    // farm.
    clickMode(0);
    EXPECT_EQ(ViewMode(), TViewMode::Wedge);
    EXPECT_TRUE(form().Menu().Lite);
    EXPECT_EQ(form().Tree().Sel().SelObject(), hill);
}

TEST_F(MainViewsTest, ClosingTheLastFarmLeavesNoViewAnEmptyMenuAndTheRightPanelHidden) {
    select(cows);
    ASSERT_NE(form().frameDisplay(), nullptr);
    const int removed = views.removed;
    // Closing the farms is not enough by itself. The form hears of it when the root's change timer
    // has run, so the checks come after settle().
    root().CloseAll();
    settle();
    EXPECT_EQ(form().frameDisplay(), nullptr);
    EXPECT_EQ(views.removed, removed + 1);
    EXPECT_EQ(form().Menu().MenuPanel1().Count(), 0);
    EXPECT_FALSE(form().pnlRight.Visible());
    EXPECT_FALSE(form().Tree().Sel().Exists());
}

TEST_F(MainViewsTest, TheSplittersKeepTheirColumnsTwentyPixelsWide) {
    // A width of 5 is below the limit and becomes 20, and the splitter moves to the panel's left
    // edge plus 20. The 150 used for the second column is above the limit and stays.
    form().pnlLeft.SetWidth(5);
    form().Splitter1.OnMoved(form().Splitter1);
    EXPECT_EQ(form().pnlLeft.Width(), 20);
    EXPECT_EQ(form().Splitter1.Left(), form().pnlLeft.Left() + 20);
    form().pnlMenu.SetWidth(150);
    form().Splitter2.OnMoved(form().Splitter2);
    EXPECT_EQ(form().pnlMenu.Width(), 150);
    EXPECT_EQ(form().Splitter2.Left(), form().pnlMenu.Left() + 150);
}

// Running ------------------------------------------------------------------------------------

TEST_F(MainViewsTest, AChangeRefreshesTheViewAndBindsTheWedgeDateOfEveryFarm) {
    select(cows);
    form().Menu().OnSelect(page("Performance"));
    // The cast is unchecked. It holds because the fixture registered ViewsStandInPage as the class
    // behind the Performance page.
    auto& view = static_cast<ViewsStandInPage&>(*form().frameDisplay());
    const int refreshes = view.refreshes;
    const int focus = views.focusTaken;
    TFarm& dale = addFarm("Dale");
    settle();
    ASSERT_EQ(form().frameDisplay(), &view);
    EXPECT_GT(view.refreshes, refreshes);
    EXPECT_GT(views.focusTaken, focus);
    // This farm was added after the window was made, so its handler can't come from start-up: the
    // form binds it when the root reports the change.
    ASSERT_TRUE(dale.Plan()->FeedWedge().OnDateChange);

    // Puts an unratified entry at the end of the log, so that the wedge's date change has
    // something to ratify. The date handler must then refresh the view and the floating forms once
    // each.
    UndoLog().Add("Edit", "Mob", "Cows");
    ASSERT_FALSE(UndoLog().GetItem(UndoLog().Count() - 1).Ratified());
    const int viewForms = views.viewFormRefreshes;
    const int beforeDate = view.refreshes;
    dale.Plan()->FeedWedge().OnDateChange(dale.Plan()->FeedWedge());
    EXPECT_TRUE(UndoLog().GetItem(UndoLog().Count() - 1).Ratified());
    EXPECT_EQ(view.refreshes, beforeDate + 1);
    EXPECT_EQ(views.viewFormRefreshes, viewForms + 1);
}

TEST_F(MainViewsTest, TheCalendarChangeWithNothingOpenDoesNothingAndForAllFarmsRebuildsTheirSets) {
    TFarm& dale = addFarm("Dale");
    settle();
    select(&root());
    root().SetCurrent(hill);
    // Builds the plans' own financial periods first. With all farms selected the calendar change
    // should rebuild the aggregate sets alone, so hill's periods must still be intact afterwards.
    for (TFarm* farm : {hill, &dale}) farm->Plan()->RefreshFinancial();
    const int viewForms = views.viewFormRefreshes;
    form().CalendarChanged();
    EXPECT_TRUE(hill->Plan()->FinancialPeriods().Intact()) << "only the aggregate sets";
    EXPECT_EQ(views.viewFormRefreshes, viewForms + 1);

    root().CloseAll();
    settle();
    const int closed = views.viewFormRefreshes;
    form().CalendarChanged();
    EXPECT_EQ(views.viewFormRefreshes, closed);
}

TEST_F(MainViewsTest, ConvertingALongTermFarmAddsOneUndoableEntryAndSaysSo) {
    hill->General().SetLongTerm(true);
    root().SetCurrent(hill);
    // Clears what the set-up may have logged, so the single entry counted below is the
    // conversion's.
    UndoLog().Clear();
    item("itmConvert").OnClick(item("itmConvert"));
    EXPECT_EQ(messages, std::vector<std::string>{"Farm is now Short Term."});
    EXPECT_FALSE(hill->General().LongTerm());
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Caption(), "Convert to Short Term");
    hill->Undo(UndoLog().GetItem(0).Began());
    EXPECT_TRUE(hill->General().LongTerm());
}

TEST_F(MainViewsTest, CurrentPlanFollowsTheSelectionAndAnswersNoneRatherThanAGuess) {
    TPlan* only = hill->Plan();
    root().SetCurrent(hill);
    EXPECT_EQ(form().CurrentPlan(), only) << "nothing selected, one plan";
    select(cows);
    EXPECT_EQ(form().CurrentPlan(), only);
    select(&root());
    EXPECT_EQ(form().CurrentPlan(), nullptr) << "all farms";
    // With a second plan the farm no longer has one obvious answer. From here the result depends
    // on the selection, and without one it must be null.
    TPlan& second = *static_cast<TPlan*>(hill->Plans().AddItem());
    select(hill);
    EXPECT_EQ(form().CurrentPlan(), &second) << "a farm of several plans: the selection's";
    form().Tree().Sel().Clear();
    EXPECT_EQ(form().CurrentPlan(), nullptr) << "nothing selected, several plans";
    root().CloseAll();
    EXPECT_EQ(form().CurrentPlan(), nullptr) << "no farm open";
    settle();
}

TEST_F(MainViewsTest, TheClipboardItemsLogTheirWordAndActOnTheFocusedControl) {
    // Runs the three items in order, so the recorded commands and the last log line, "Paste", can
    // be checked against that order.
    for (const char* name : {"itmCut", "itmCopy", "itmPaste"}) item(name).OnClick(item(name));
    EXPECT_EQ(views.clipboard,
              (std::vector<TClipboardCommand>{TClipboardCommand::Cut, TClipboardCommand::Copy,
                                              TClipboardCommand::Paste}));
    EXPECT_THAT(lastLog(), HasSubstr("Paste"));
    // The Edit menu offers Cut while an edit box has the focus.
    ViewsEditBoxFocus focus;
    // The form holds a plain pointer to this local object and lives longer than the test body, so
    // the pointer is taken back to null before the object goes.
    form().SetWindowServices(&focus);
    EXPECT_TRUE(form().ShortCut("Ctrl+X"));
    form().SetWindowServices(nullptr);
    EXPECT_EQ(views.clipboard.size(), 4u);
}

TEST_F(MainViewsTest, TheImportIsDisabledWithAHintAndThePGFItemsHidden) {
    EXPECT_FALSE(item("itmImport").CanChoose());
    EXPECT_FALSE(item("itmImport").Hint.empty());
    EXPECT_FALSE(item("itmPGFUpload").Visible);
    EXPECT_FALSE(item("itmPGFDownload").Visible);
}

// Backups ------------------------------------------------------------------------------------

TEST_F(MainViewsTest, TheBackupTimerWritesOnceAfterAChangeAndOnlyWhileTheProgramIsActive) {
    // The interval is 300000 ms, or five minutes, so each advance by that amount below lets the
    // timer fire once.
    EXPECT_EQ(form().tmrBackup().Interval(), 300000);
    EXPECT_TRUE(form().tmrBackup().Enabled());
    // The farm added by the fixture counts as a change not yet backed up.
    EXPECT_FALSE(form().backedUp());

    views.active = false;
    m_clock.advance(300000);
    EXPECT_EQ(backupsOnDisk(), 0) << "an inactive application writes none";
    // The tick missed while inactive didn't use up the change, so the next one writes it.
    views.active = true;
    m_clock.advance(300000);
    EXPECT_EQ(backupsOnDisk(), 1);
    EXPECT_TRUE(form().backedUp());
    ASSERT_EQ(form().recovery().Count(), 1);
    // After the leading 0 the digits follow the fixed clock: 05 03 20 for 5 March 2020 and 1407
    // for 14:07.
    EXPECT_EQ(form().recovery().GetFile(0).FileName(), "00503201407.bak");
    m_clock.advance(300000);
    EXPECT_EQ(backupsOnDisk(), 1) << "no change, no second backup";

    hill->SetName("Hill 2");
    settle();
    // The flag falls when the root has reported the new name, so settle() has to come before this
    // check.
    EXPECT_FALSE(form().backedUp());
    m_clock.advance(300000);
    EXPECT_EQ(backupsOnDisk(), 2);
    EXPECT_TRUE(form().tmrBackup().Enabled());
}

TEST_F(MainViewsTest, AFailedBackupLeavesNoRecordAndTheNextTickTriesAgain) {
    // A file where the backup folder should be makes every write fail, also for root.
    std::ofstream(backupDir) << "not a folder";
    form().useBackupFolder(backupDir);
    // The error reaches the caller when the handler is called directly. The timer must still be
    // enabled afterwards, or one bad write would end the backups for the session.
    EXPECT_ANY_THROW(form().tmrBackupTimer());
    EXPECT_EQ(form().recovery().Count(), 0);
    EXPECT_FALSE(form().backedUp());
    EXPECT_TRUE(form().tmrBackup().Enabled());
    fs::remove(backupDir);
    m_clock.advance(300000);
    EXPECT_EQ(form().recovery().Count(), 1) << "the next tick tries again";
    EXPECT_TRUE(form().backedUp());
}

TEST_F(MainViewsTest, TheFileMenuOffersTheBackupsNewestFirstAndRestoresOneIntoAnEmptyRoot) {
    TFarm& dale = addFarm("Dale");
    settle();
    form().tmrBackupTimer();
    {
        // Moves the time on by five minutes for the second backup and puts the earlier clock back
        // at the end of the block. The two captions therefore differ: 02:07 pm and 02:12 pm.
        const ClockOverride later(EncodeDateTime(2020, 3, 5, 14, 12, 0, 0));
        dale.SetName("Dale 2");
        settle();
        form().tmrBackupTimer();
    }
    // The restore list and its enabled state are worked out when the File menu opens, so the test
    // opens it again after each change that should affect them.
    form().MenuPopup("mnuFile");
    const TMainMenuItem& restore = item("itmRecover");
    EXPECT_TRUE(restore.Enabled);
    ASSERT_EQ(restore.Items.size(), 2u);
    EXPECT_EQ(restore.Items[0].Caption, "Thu 05 Mar 20 02:12 pm");
    EXPECT_EQ(restore.Items[1].Caption, "Thu 05 Mar 20 02:07 pm");
    EXPECT_TRUE(item("itmShowPrintPreview").Visible);

    // With farms open the restore is refused and nothing changes.
    TMainMenuItem older = restore.Items[1];
    // A copy, so the handler stays usable through the closing and restoring below even if the
    // menu's own list is refilled.
    older.OnClick(older);
    EXPECT_EQ(messages, std::vector<std::string>{"Close all farms before restoring a backup."});
    EXPECT_EQ(root().Farms().Count(), 2);

    root().CloseAll();
    settle();
    older.OnClick(older);
    ASSERT_EQ(root().Farms().Count(), 2);
    EXPECT_EQ(root().Farms().GetFarm(0)->Name(), "Hill");
    EXPECT_EQ(root().Farms().GetFarm(1)->Name(), "Dale") << "the older backup";
    EXPECT_FALSE(form().backedUp()) << "the restored farms count as changed";
    EXPECT_THAT(lastLog(), HasSubstr("File Recover"));

    // Read-only alone must now disable the item, since the backups are still there. The base
    // fixture's destructor switches the session back.
    SetReadOnlySession(true);
    form().MenuPopup("mnuFile");
    EXPECT_FALSE(item("itmRecover").Enabled);
}

TEST_F(MainViewsTest, RestoringWithOneFarmOpenShowsTheOneFarmMessageAndChangesNothing) {
    form().tmrBackupTimer();
    ASSERT_EQ(form().recovery().Count(), 1);
    // Keeps the farm's full JSON, so the refused restore is checked against its whole content and
    // not just its name.
    const std::string json = hill->ToJSON();
    form().FileRecover(form().recovery().GetFile(0).FileName());
    EXPECT_EQ(messages,
              std::vector<std::string>{"Close the current farm before restoring a backup."});
    ASSERT_EQ(root().Farms().Count(), 1);
    EXPECT_EQ(root().Farms().GetFarm(0), hill);
    EXPECT_EQ(hill->ToJSON(), json);
}

// Shut-down ----------------------------------------------------------------------------------

TEST_F(MainViewsTest, ClosingWritesThePendingBackupLogsAndSavesTheLayout) {
    root().Cloud().Connect().SetOffline(true);  // the synchronisation sends nothing
    form().pnlLeft.SetWidth(260);
    // Closing must not wait for the timer: no time has passed since the set-up, yet the pending
    // change is written.
    form().FormClose();
    EXPECT_EQ(backupsOnDisk(), 1) << "the change since the last backup";
    EXPECT_FALSE(form().tmrBackup().Enabled());
    EXPECT_EQ(host.savedLayouts, std::vector<std::string>{"Main"});
    // Reads the width back through the settings store into a separate panel, which shows that 260
    // was stored and not merely left on the form.
    ViewsReadWidth left;
    VerdanePersist().LoadPanel(left, "Main");
    EXPECT_EQ(left.width(), 260);
    bool logged = false;
    // Closing may log further lines after its own, so "Close Form" is looked for among the three
    // newest.
    for (int i = 1; i <= 3; ++i)
        logged = logged ||
                 root().ActionLog().GetRecentLogItem(i).find("Close Form") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(MainViewsTest, ClosingOfflineWithAChangedCloudFileWarnsThatItWaitsForUpload) {
    TCloudData& cloud = root().Cloud();
    TCloudModel* model = cloud.Farms().Add()->Folders().FindOrCreateByName("Plans")->Models().Add();
    model->Files().Current()->FileDate().Source().SetValue(44000.0);
    ASSERT_EQ(cloud.UpdatedFileCount(), 1);
    // Online the next synchronisation uploads it: no warning.
    form().FormClose();
    EXPECT_TRUE(warnings.empty());
    cloud.Connect().SetOffline(true);
    form().FormClose();
    ASSERT_EQ(warnings.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // warning begins and leaves the rest of its text open.
    EXPECT_EQ(warnings[0].rfind("One file has been modified, but not yet uploaded because this "
                                "session is offline.",
                                0),
              0u);
    // A training run's files are never uploaded: nothing waits for one.
    cloud.Connect().SetTraining(true);
    // The session is still offline and the file still changed. The count stays at 1 because of the
    // training flag alone.
    form().FormClose();
    EXPECT_EQ(warnings.size(), 1u);
}

// The permanent model-settings form, recording what the window asks of it.
class ViewsModelSettingsForm : public TModelSettingsForm {
public:
    // The events go to a list owned by the test, which is read after the window has closed this
    // form.
    explicit ViewsModelSettingsForm(std::vector<std::string>& events) : m_events(events) {}
    void SetFarm(TFarm*) override {}
    void Show() override { m_events.push_back("shown"); }
    void Close() override { m_events.push_back("closed"); }

private:
    std::vector<std::string>& m_events;
};

TEST_F(MainViewsTest, ClosingClosesTheModelSettingsFormOnceItWasMade) {
    std::vector<std::string> events;
    TMainDialogMakers makers;
    makers.ModelSettings = [&events] { return std::make_unique<ViewsModelSettingsForm>(events); };
    // Puts the makers in place for the length of the test, so the form must be asked for its
    // settings dialog inside this scope.
    const MainDialogsScope forms(std::move(makers));
    form().itmModelSettingsClick();
    form().FormClose();
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "closed"}));
}

TEST_F(MainViewsTest, ClosingRunsTheSurveyHookOnceOverTheSessionsConnection) {
    std::vector<TCloudConnect*> runs;
    TMainDialogMakers makers;
    makers.NetPromoterScoreAtClose = [&runs](TCloudConnect& connect) { runs.push_back(&connect); };
    const MainDialogsScope forms(std::move(makers));
    form().FormClose();
    // Compares addresses: the hook must run once and receive the session's own connection, not
    // another object like it.
    EXPECT_EQ(runs, std::vector<TCloudConnect*>{&root().Cloud().Connect()});
}

TEST_F(MainViewsTest, TheFreedFormLeavesNoHandlerOnTheRootOrTheFarms) {
    ASSERT_TRUE(hill->Plan()->FeedWedge().OnDateChange);
    // Frees the window while the root and farm live on. Changing the name, letting the timer run
    // and calling StatusChanged() then set off the notifications a leftover handler would answer
    // through a destroyed form.
    m_form.reset();
    EXPECT_FALSE(hill->Plan()->FeedWedge().OnDateChange);
    hill->SetName("Dale");
    settle();
    root().StatusChanged();
    EXPECT_EQ(root().Farms().GetFarm(0)->Name(), "Dale");
}

}  // namespace
}  // namespace verdane::test
