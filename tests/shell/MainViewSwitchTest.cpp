#include "shell/MainViewSwitch.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "PageMenuTestSupport.h"
#include "StandInPageClass.h"
#include "controls/model/MenuPanel.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTreeView.h"
#include "shell/UpdateLock.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A view standing for the screen class of its name, not built yet.
class StandInPage : public TFrameDisplay {
public:
    static const TFrameDisplayClass& Class(const std::string& name) {
        return StandInPageClass<StandInPage>(name);
    }
    explicit StandInPage(const TFrameDisplayClass& viewClass) : m_class(viewClass) {
        // One page alone counts as editable, which lets the tests compare a page that adds an undo
        // entry with pages that do not.
        Editable = viewClass.ClassName == "TFrameMobProperties";
        Title().SetPageName(viewClass.ClassName);
    }
    const TFrameDisplayClass& ClassType() const override { return m_class; }
    void SetSelObject(TUndoObject* value) override {
        // Throws before the base class takes the object, so the page fails halfway through being
        // shown.
        if (failOnSelect) throw std::runtime_error("the page failed");
        TFrameDisplay::SetSelObject(value);
    }
    void TidyUp() override { ++tidyUps; }
    std::string HelpPage() const override { return "help of " + m_class.ClassName; }

    // Static because the pages are created through the class registry, out of the test's reach.
    // The values outlive a test, so the fixture constructor resets both.
    static inline bool failOnSelect = false;
    static inline int tidyUps = 0;

private:
    // The view refers to its class and does not copy it, so the class has to live longer than the
    // view.
    const TFrameDisplayClass& m_class;
};

// A side panel of the test: it holds its view and remembers being shown.
class StandInPanel : public PlacedView {
public:
    // The panel creates and owns a view of its own, separate from the one in the main area.
    explicit StandInPanel(const TFrameDisplayClass& viewClass) : m_view(viewClass.Create()) {}
    TFrameDisplay& View() override { return *m_view; }
    void SetCaption(const std::string&) override {}
    void Show() override { shown = true; }
    bool shown = false;

private:
    std::unique_ptr<TFrameDisplay> m_view;
};

// The window as the view switching sees it, recording what it was asked.
class RecordingWindow : public ViewSwitchHost, public UpdateLockTarget {
public:
    void setRightPanelVisible(bool visible) override { rightVisible = visible; }
    void setSideColumnVisible(bool visible) override { sideColumnVisible = visible; }
    int sidePanelCount() const override { return static_cast<int>(panels.size()); }
    void menuFormChanged(bool tools) override { toolsForms.push_back(tools); }
    PlacedView* addSidePanel(const TFrameDisplayClass& viewClass) override {
        // Held by pointer, so the address returned below stays valid when the vector grows with
        // further panels.
        panels.push_back(std::make_unique<StandInPanel>(viewClass));
        return panels.back().get();
    }
    void placeView(TFrameDisplay& view) override { placed.push_back(&view); }
    void removeView(TFrameDisplay&) override { ++removed; }
    void viewHelp(TFrameDisplay&, const std::string& helpPage) override {
        helpRequests.push_back(helpPage);
    }
    bool helpShown() const override { return helpDown; }
    void showHelpPage(const std::string& helpPage) override { helpPages.push_back(helpPage); }
    // The window is its own lock target, so painting locks land in the same record as the other
    // requests.
    UpdateLockTarget* updateLockTarget() override { return this; }
    bool updatesLocked() const override { return locked; }
    void setUpdatesLocked(bool on) override {
        locked = on;
        // Keeps the history as well as the present state: a lock that was taken and released
        // leaves two entries here.
        lockChanges.push_back(on);
    }

    bool rightVisible = false;
    bool sideColumnVisible = false;
    std::vector<bool> toolsForms;
    std::vector<std::unique_ptr<StandInPanel>> panels;
    std::vector<TFrameDisplay*> placed;
    int removed = 0;
    std::vector<std::string> helpRequests;
    bool helpDown = false;
    std::vector<std::string> helpPages;
    bool locked = false;
    std::vector<bool> lockChanges;
};

// One farm with an enterprise of two dairy mobs in the process root, the farm tree's selection
// and remembered pages, the page menu and the page registry with stand-ins for the views of
// the pages used here.
class MainViewSwitchTest : public ShellTest {
protected:
    MainViewSwitchTest() {
        StandInPage::failOnSelect = false;
        StandInPage::tidyUps = 0;
        // The undo log is shared by the process, and some tests below count its entries from zero.
        UndoLog().Clear();
        farm.SetName("Hill");
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        heifers = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        const std::int32_t start = farm.FarmCal()->Display()->Start1Code();
        // A name is stored against a date code. Setting it at the start of the displayed calendar
        // gives the mob a name from there on.
        heifers->Names().SetByCode(start, "Heifers");
        cows = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        cows->Names().SetByCode(start, "Cows");
    }

    // The page chosen through an item of that caption, as the page menu reports it.
    void choose(const std::string& caption) {
        // The item is added to a menu of the test's own, so a caption can be chosen even if the
        // real page menu does not offer it.
        TMenuPanelItem& item = loose.Add(caption);
        views.MenuPanelSelect(&item);
    }
    // Setting the selection alone switches nothing. The view follows when the menu panel is
    // loaded, which is also where the two mode flags enter.
    void select(TStoreObject* object, bool harrowby = false, bool wedge = false) {
        tree.Sel().SetSelObject(object);
        views.LoadMenuPanel(harrowby, wedge);
    }
    // Pages are remembered by the type code of the object, M for a mob and F for the farm, and not
    // for single objects.
    const std::string& remembered(char code) {
        return tree.LastView().GetByCode(static_cast<char16_t>(code)).Value();
    }
    std::string shownClass() const {
        return views.FrameDisplay() ? views.FrameDisplay()->ClassType().ClassName : "none";
    }

    FarmDataScope roots;
    TFarmData& root = roots.root();
    TFarm& farm = *root.AddFarm();
    TMob* heifers = nullptr;
    TMob* cows = nullptr;
    std::vector<std::unique_ptr<FrameDisplayClassRegistration>> registrations = [] {
        std::vector<std::unique_ptr<FrameDisplayClassRegistration>> list;
        for (const char* name :
             {"TFrameMobProperties", "TFrameDairy", "TFrameCoverReport", "TFrameMonthlyReports",
              "TFrameMonthlyReports1", "TFrameFarmProperties"})
            list.push_back(
                std::make_unique<FrameDisplayClassRegistration>(StandInPage::Class(name)));
        return list;
    }();
    TFrameTreeView tree;
    TFrameMenuPanel menu;
    TDisplayFrameController controller;
    RecordingWindow window;
    // Built from the members above and therefore declared after them, since members are
    // initialised in order of declaration.
    MainViewSwitch views{root, tree, menu, controller, window};
    TMenuPanel loose;
};

TEST_F(MainViewSwitchTest, TheSamePageForAnotherMobKeepsTheViewAndChangesItsObject) {
    select(heifers);
    EXPECT_TRUE(window.rightVisible);
    EXPECT_EQ(shownClass(), "TFrameMobProperties");
    TFrameDisplay* shown = views.FrameDisplay();
    EXPECT_EQ(shown->SelObject(), heifers);
    EXPECT_EQ(remembered('M'), "Properties");
    select(cows);
    // The same pointer as before: the page was kept and given the other mob. The window
    // accordingly placed one view and removed none.
    EXPECT_EQ(views.FrameDisplay(), shown);
    EXPECT_EQ(shown->SelObject(), cows);
    EXPECT_EQ(window.placed.size(), 1u);
    EXPECT_EQ(window.removed, 0);

    // Reset so that the count below covers the change of page alone.
    StandInPage::tidyUps = 0;
    choose("Performance");
    EXPECT_EQ(shownClass(), "TFrameDairy");
    EXPECT_EQ(window.removed, 1);
    EXPECT_EQ(StandInPage::tidyUps, 1);
    // Performance was chosen while the cows were selected, yet it opens for the heifers, because
    // the choice is remembered for mobs in general.
    select(heifers);
    EXPECT_EQ(shownClass(), "TFrameDairy") << "the remembered page opens again";
    // Each lock must be matched by a release, so the number of changes is even whatever the number
    // of steps.
    EXPECT_EQ(window.lockChanges.size() % 2, 0u);
    EXPECT_FALSE(window.locked);
}

TEST_F(MainViewSwitchTest, ACaptionIsRememberedByItsPageName) {
    select(heifers);
    // The remembered name is cleaned of parts that serve display only. "Cover (kg DM/ha)" loses
    // its bracketed unit, and "Feed/Supply: Summary" loses the slash and the colon but keeps the
    // space.
    const std::pair<const char*, const char*> cases[] = {
        {"Cover (kg DM/ha)", "Cover"}, {"Feed/Supply: Summary", "FeedSupply Summary"}};
    for (const auto& [caption, page] : cases) {
        SCOPED_TRACE(caption);
        choose(caption);
        EXPECT_EQ(remembered('M'), page);
    }
    choose("No Such Page");
    EXPECT_EQ(shownClass(), "none") << "an unknown page leaves the view area empty";
}

TEST_F(MainViewSwitchTest, TheMonitoringModeServesTheMonthlyReportByItsOtherPage) {
    select(&farm, true);
    choose("Monthly Management Report");
    EXPECT_EQ(shownClass(), "TFrameMonthlyReports1");
    // The mode changes the class that is opened, not the name that is kept. The remembered page is
    // thus valid in both modes.
    EXPECT_EQ(remembered('F'), "Monthly Management Report");
    // Moving to another page first means the report has to be opened afresh when the mode has
    // changed.
    choose("Cover");
    EXPECT_EQ(shownClass(), "TFrameCoverReport");
    select(&farm);
    choose("Monthly Management Report");
    EXPECT_EQ(shownClass(), "TFrameMonthlyReports");
}

TEST_F(MainViewSwitchTest, EachModeGivesTheMenuItsFormAndTheWindowItsItems) {
    struct Row {
        const char* name;
        bool harrowby;
        bool wedge;
        bool tools;
        bool lite;
    };
    const Row rows[] = {{"Pro", false, false, false, false},
                        {"Harrowby", true, false, true, false},
                        {"Wedge", false, true, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.toolsForms.clear();
        // The rows all select the same farm, so the selection is emptied to give each row the same
        // start.
        tree.Sel().Clear();
        select(&farm, row.harrowby, row.wedge);
        EXPECT_EQ(menu.Tools, row.tools);
        EXPECT_EQ(menu.Lite, row.lite);
        // One report to the window for each load, carrying the form that the menu took.
        EXPECT_EQ(window.toolsForms, std::vector<bool>{row.tools});
    }
}

TEST_F(MainViewSwitchTest, AnEditablePageAddsOneUndoEntryAndASnapshot) {
    select(heifers);
    ASSERT_EQ(UndoLog().Count(), 1);
    // The entry is made by opening the page, before anything is edited, and names the page's class
    // and the mob.
    const TUndoLogItem& entry = UndoLog().GetItem(0);
    EXPECT_EQ(entry.Element(), "TFrameMobProperties");
    EXPECT_EQ(entry.Operand(), "Heifers");
    farm.SetName("Dale");
    EXPECT_TRUE(entry.Ratified());
    // Going back to the moment the entry began restores the name, so a snapshot of the farm was
    // taken when the page opened.
    root.Undo(entry.Began());
    EXPECT_EQ(farm.Name(), "Hill");

    choose("Performance");
    // Still the entry of the Properties page: the count neither grows nor falls when the page
    // changes.
    EXPECT_EQ(UndoLog().Count(), 1) << "a page that is not editable adds none";
}

TEST_F(MainViewSwitchTest, CtrlClickAddsASidePanelAndLeavesTheViewAndTheUndoLogAlone) {
    select(cows);
    TFrameDisplay* shown = views.FrameDisplay();
    const int entries = UndoLog().Count();
    TMenuPanelItem& item = loose.Add("Performance");
    views.MenuPanelCtrlClick(&item);
    ASSERT_EQ(window.panels.size(), 1u);
    EXPECT_TRUE(window.panels[0]->shown);
    EXPECT_EQ(window.panels[0]->View().ClassType().ClassName, "TFrameDairy");
    EXPECT_EQ(window.panels[0]->View().SelObject(), cows);
    // The main view keeps both its page and its object while the panel shows another page for the
    // same mob.
    EXPECT_EQ(views.FrameDisplay(), shown);
    EXPECT_EQ(shown->SelObject(), cows);
    EXPECT_EQ(UndoLog().Count(), entries);
    // The page counts as the remembered one for mobs although it was opened at the side.
    EXPECT_EQ(remembered('M'), "Performance");

    // An unknown page adds no panel, and a null item is accepted without effect on the steps that
    // follow.
    TMenuPanelItem& unknown = loose.Add("No Such Page");
    views.MenuPanelCtrlClick(&unknown);
    EXPECT_EQ(window.panels.size(), 1u);
    views.MenuPanelCtrlClick(nullptr);
    choose("Properties");
    EXPECT_TRUE(window.sideColumnVisible);
}

TEST_F(MainViewSwitchTest, TheViewIsLockedForAReadOnlyFarmAndShowsItsHelpWhileThePaneIs) {
    window.helpDown = true;
    select(cows);
    EXPECT_FALSE(views.FrameDisplay()->Locked());
    // Loading the view asks for its help page at once, because the pane is already showing.
    EXPECT_EQ(window.helpPages, std::vector<std::string>{"help of TFrameMobProperties"});
    farm.SetReadOnly(true);
    // Read-only is set between two loads. The page stays the same for the other mob, so the lock
    // has to be brought up to date on a view that is kept as well as on a new one.
    select(heifers);
    EXPECT_TRUE(views.FrameDisplay()->Locked());
    // A help request raised by the view reaches the window with its page name unchanged.
    views.FrameDisplay()->OnHelp(*views.FrameDisplay(), "cows");
    EXPECT_EQ(window.helpRequests, std::vector<std::string>{"cows"});
    // A side panel opened from the page menu is as read-only as the farm.
    views.MenuPanelCtrlClick(&loose.Add("Performance"));
    ASSERT_EQ(window.panels.size(), 1u);
    EXPECT_TRUE(window.panels[0]->View().Locked());
}

TEST_F(MainViewSwitchTest, AFailingPageLetsTheWindowPaintAgain) {
    StandInPage::failOnSelect = true;
    tree.Sel().SetSelObject(cows);
    EXPECT_THROW(views.LoadMenuPanel(false, false), std::runtime_error);
    // The exception passes through to the caller, and the lock is still released on the way: one
    // true, then one false.
    EXPECT_FALSE(window.locked);
    EXPECT_EQ(window.lockChanges, (std::vector<bool>{true, false}));
}

TEST_F(MainViewSwitchTest, ClosingTheLastFarmLeavesNoViewAnEmptyMenuAndTheRightPanelHidden) {
    select(cows);
    ASSERT_NE(views.FrameDisplay(), nullptr);
    // The menu has items before the farm closes, so the empty menu below is a real change.
    ASSERT_GT(menu.MenuPanel1().Count(), 0);
    root.CloseAll();
    // The selected mob belongs to the closed farm, so the selection is emptied before the menu
    // panel is loaded again.
    tree.Sel().Clear();
    views.LoadMenuPanel(false, false);
    EXPECT_EQ(views.FrameDisplay(), nullptr);
    EXPECT_EQ(menu.MenuPanel1().Count(), 0);
    EXPECT_FALSE(window.rightVisible);
}

// The name with the added 1 is the one that leads to the second report class. Other names pass
// through unchanged even when the flag is set.
TEST(PageNameForMode, AddsOneOnlyToTheMonthlyReportInTheMonitoringMode) {
    EXPECT_EQ(PageNameForMode("Monthly Management Report", true), "Monthly Management Report1");
    EXPECT_EQ(PageNameForMode("Monthly Management Report", false), "Monthly Management Report");
    EXPECT_EQ(PageNameForMode("Cover", true), "Cover");
}

}  // namespace
}  // namespace verdane::test
