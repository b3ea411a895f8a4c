/*
 * Drives the dairy monitoring page by choosing captions in its three menus and checks which mob,
 * sub-page and captions result. The first menu holds the kinds, the second the mobs of the chosen
 * kind and the third the sub-pages for a mob, so a choice in one is expected to refill or hide
 * those after it. The fixture puts the farm in monitoring mode before the page is given a farm,
 * because the menus and open months depend on the calendar. Further tests cover panel height,
 * locking, help, the undo entry of an opened sub-page and creation through the frame controller.
 */
#include "screens/26-monitoring/FrameMonitorDairy.h"

#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "farm/Enterprise.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "screens/26-monitoring/FrameMonitorFrequency.h"
#include "screens/26-monitoring/FrameMonitorLocation.h"
#include "screens/26-monitoring/FrameMonitorTransactions.h"
#include "screens/26-monitoring/MonitorFeeding.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Keeps menu order, so comparing the result with a vector checks order and count as well as names.
std::vector<std::string> captionsOf(const TMenuPanel& panel) {
    std::vector<std::string> captions;
    for (int i = 0; i < panel.Count(); ++i) captions.push_back(panel.GetItem(i).Caption());
    return captions;
}

// No selection gives an empty string, so a comparison with an expected caption fails instead of
// reading through null.
std::string selectedCaption(const TMenuPanel& panel) {
    const TMenuPanelItem* item = panel.FirstSelected();
    return item ? item->Caption() : std::string();
}

// No sub-page gives an empty string, which lets an expected value of "" mean that nothing is
// shown.
std::string shownClass(const TFrameMonitorDairy& page) {
    return page.FrameDisplay() ? page.FrameDisplay()->ClassType().ClassName : std::string();
}

// The standard farm System 2 from June 2020, monitored with December 2020 the present month.
class MonitorPageTest : public HerdReportTest {
protected:
    // The page member is already built when this body runs but has no farm yet, so the calendar is
    // in place before a test fills the menus. The log is cleared last to drop entries the setup
    // may have made.
    MonitorPageTest() {
        TCalendar& cal = *m_farm.FarmCal();
        cal.SetMonitoring(true);
        cal.SetCurrent1Code(202012);
        UndoLog().Clear();
    }
    ~MonitorPageTest() override { UndoLog().Clear(); }

    // Deselects everything first, so that choosing the caption already selected still counts as a
    // new choice. The renamed mob test depends on this when it chooses "Other Mobs" several times
    // running.
    void choose(TMenuPanel& panel, const std::string& caption) {
        panel.Master().DeselectAllBut(nullptr);
        panel.SelectByName(caption);
    }

    TFrameMonitorDairy page;
};

TEST_F(MonitorPageTest, AFreshPageSelectsLandWithTheMobMenusHidden) {
    page.SetSelObject(&m_farm);
    EXPECT_EQ(captionsOf(page.MenuPanel1()),
              (std::vector<std::string>{"Land", "Calving Numbers", "Calf Tally", "Milkers",
                                        "Other Mobs", "Off Farm Mobs", "Farm Production"}));
    for (int i = 0; i < page.MenuPanel1().Count(); ++i) {
        const TMenuPanelItem& item = page.MenuPanel1().GetItem(i);
        EXPECT_EQ(item.Margin(), 5) << item.Caption();
        // Items 3 to 5 are the three mob kinds, the ones that open the second and third menus;
        // only they carry an arrow.
        EXPECT_EQ(item.Arrow, i >= 3 && i <= 5) << item.Caption();
    }
    EXPECT_EQ(page.LastView(), "Land");
    EXPECT_EQ(selectedCaption(page.MenuPanel1()), "Land");
    EXPECT_FALSE(page.MenuPanel2().Visible());
    EXPECT_FALSE(page.MenuPanel3().Visible());
    // The land sub-page shows once its screen is registered, and nothing before.
    const TFrameDisplayClass* land = FindFrameDisplayClass("TFrameMonitorLand");
    EXPECT_EQ(shownClass(page), land ? "TFrameMonitorLand" : "");
    EXPECT_FALSE(page.ImageOutputsEnabled());
    EXPECT_FALSE(page.TextOutputsEnabled());
}

TEST_F(MonitorPageTest, EachKindListsItsMobsInOrderAndAGrazedOffMilkerIsAMilker) {
    // Done before the page gets the farm, so the mob lists are built from the new ownership. The
    // cows must still come under Milkers, and the last row below must not list them among the
    // off-farm mobs.
    cows().SetOwnership(TOwnership::osGrazedOff);
    page.SetSelObject(&m_farm);
    struct Row {
        const char* kind;
        std::vector<std::string> mobs;
        std::vector<std::string> pages;
        const char* shown;
    };
    // Milkers have two pages that other mobs lack. In each row the first mob and the first page
    // are what the page should select unasked, so "shown" is the class behind the first caption in
    // "pages".
    const Row rows[] = {
        {"Milkers",
         {"Cows"},
         {"Milking Frequency", "Condition Score", "Transactions", "Feeding", "Location"},
         "TFrameMonitorFrequency"},
        {"Other Mobs",
         {"Bobby Calves", "Heifer Calves"},
         {"Transactions", "Feeding", "Location"},
         "TFrameMonitorTransactions"},
        {"Off Farm Mobs",
         {"Heifer Calves off farm", "1-Year Heifers"},
         {"Transactions", "Feeding", "Location"},
         "TFrameMonitorTransactions"},
    };
    // The rows run on one page object, so each one also checks that the menus of the kind before
    // it are replaced.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        choose(page.MenuPanel1(), row.kind);
        EXPECT_EQ(page.LastView(), row.kind);
        EXPECT_TRUE(page.MenuPanel2().Visible());
        EXPECT_TRUE(page.MenuPanel3().Visible());
        EXPECT_EQ(captionsOf(page.MenuPanel2()), row.mobs);
        EXPECT_EQ(captionsOf(page.MenuPanel3()), row.pages);
        EXPECT_EQ(selectedCaption(page.MenuPanel2()), row.mobs.front());
        ASSERT_NE(page.SelMob(), nullptr);
        EXPECT_EQ(page.SelMob()->Name(), row.mobs.front());
        EXPECT_EQ(shownClass(page), row.shown);
        // A mob sub-page is given the mob itself, not the farm or the plan.
        EXPECT_EQ(page.FrameDisplay()->SelObject(), page.SelMob());
    }
}

TEST_F(MonitorPageTest, FromConditionScoreOfAMilkerOtherMobsRebuildThreePagesOnTransactions) {
    page.SetSelObject(&m_farm);
    choose(page.MenuPanel1(), "Milkers");
    choose(page.MenuPanel3(), "Condition Score");
    EXPECT_EQ(page.LastMilkersPage(), "Condition Score");
    // Condition Score is not among the pages of other mobs, so the selection cannot carry over and
    // falls to the first page, Transactions.
    choose(page.MenuPanel1(), "Other Mobs");
    EXPECT_EQ(captionsOf(page.MenuPanel3()),
              (std::vector<std::string>{"Transactions", "Feeding", "Location"}));
    EXPECT_EQ(selectedCaption(page.MenuPanel3()), "Transactions");
    EXPECT_EQ(shownClass(page), "TFrameMonitorTransactions");
    // The milkers remember their own page.
    choose(page.MenuPanel3(), "Location");
    choose(page.MenuPanel1(), "Milkers");
    EXPECT_EQ(selectedCaption(page.MenuPanel3()), "Condition Score");
    // Location was chosen for the other mobs before leaving them, so it comes back now in place of
    // the Transactions default.
    choose(page.MenuPanel1(), "Other Mobs");
    EXPECT_EQ(shownClass(page), "TFrameMonitorLocation");
}

TEST_F(MonitorPageTest, ARememberedMobThatWasRenamedFallsBackToTheFirstMob) {
    page.SetSelObject(&m_farm);
    choose(page.MenuPanel1(), "Other Mobs");
    choose(page.MenuPanel2(), "Heifer Calves");
    EXPECT_EQ(page.LastMob(), "Heifer Calves");
    // Choosing the kind again finds the remembered mob by its name.
    choose(page.MenuPanel1(), "Other Mobs");
    EXPECT_EQ(selectedCaption(page.MenuPanel2()), "Heifer Calves");
    // The new name holds from June 2020, the farm's first month, so the remembered "Heifer Calves"
    // matches no mob any more. The page looks up the name and does not follow the object, hence
    // the fall back to Bobby Calves, first in the list.
    mobNamed("Heifer Calves").Names().SetByCode(202006, "Young Heifers");
    choose(page.MenuPanel1(), "Other Mobs");
    EXPECT_EQ(selectedCaption(page.MenuPanel2()), "Bobby Calves");
    EXPECT_EQ(page.SelMob(), &mobNamed("Bobby Calves"));
}

TEST_F(MonitorPageTest, SwitchingBetweenTwoMilkersOnFeedingKeepsTheSubPage) {
    const TFrameDisplayClass& feeding = TFrameMonitorFeeding::Class();
    // The second mob takes the cows' data through Assign and gets its own name afterwards, since
    // the menu picks mobs by caption and two alike could not be told apart.
    TMob& second = *cows().Enterprise()->Mobs().AddSpeciesItem(TSpecies::spDairy);
    second.Assign(cows());
    second.Names().SetByCode(202006, "Second Cows");
    page.SetSelObject(&m_farm);
    choose(page.MenuPanel1(), "Milkers");
    ASSERT_EQ(captionsOf(page.MenuPanel2()), (std::vector<std::string>{"Cows", "Second Cows"}));
    choose(page.MenuPanel3(), "Feeding");
    TFrameDisplay* shown = page.FrameDisplay();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(&shown->ClassType(), &feeding);
    EXPECT_EQ(shown->SelObject(), &cows());
    choose(page.MenuPanel2(), "Second Cows");
    // Compares the pointer and not just the class: the same frame must stay up while its selected
    // object moves from the first mob to the second.
    EXPECT_EQ(page.FrameDisplay(), shown);
    EXPECT_EQ(shown->SelObject(), &second);
    EXPECT_EQ(page.LastMilkersPage(), "Feeding");
}

TEST_F(MonitorPageTest, AFarmWithNoMobOfAKindHidesTheMobMenusAndShowsNothing) {
    // These two are the standard farm's only off-farm mobs, so normal ownership leaves that kind
    // empty.
    for (const char* name : {"Heifer Calves off farm", "1-Year Heifers"})
        mobNamed(name).SetOwnership(TOwnership::osNormal);
    page.SetSelObject(&m_farm);
    choose(page.MenuPanel1(), "Other Mobs");
    // A sub-page must be up first; the null after the next choice then shows that it was taken
    // down.
    ASSERT_NE(page.FrameDisplay(), nullptr);
    choose(page.MenuPanel1(), "Off Farm Mobs");
    EXPECT_EQ(page.MenuPanel2().Count(), 0);
    EXPECT_FALSE(page.MenuPanel2().Visible());
    EXPECT_FALSE(page.MenuPanel3().Visible());
    EXPECT_EQ(page.FrameDisplay(), nullptr);
    EXPECT_EQ(page.SelMob(), nullptr);
}

TEST_F(MonitorPageTest, TheSubPageFillsThePageUnlessItAsksForLess) {
    page.SetBackHeight(500);
    struct Row {
        int asked;
        bool fills;
        int height;
    };
    // pnlTop takes its height off the room.
    const int room = 500 - TFrameMonitorDairy::TopHeight;
    // The limit is the room itself: asking for room - 1 keeps that height, while asking for
    // exactly room, or more, makes the panel fill the page.
    const Row rows[] = {{200, false, 200},
                        {999999, true, 200},
                        {room - 1, false, room - 1},
                        {room, true, room - 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        page.SetPanelHeight(row.asked);
        EXPECT_EQ(page.PlotFills(), row.fills);
        // The height is compared only where the panel keeps what was asked; its value while
        // filling is left open.
        if (!row.fills) {
            EXPECT_EQ(page.PlotHeight(), row.height);
        }
    }
}

// The plan's calving pages and a milker's feeding page are the page's own sub-pages: each asks
// the page for the height it fills at its refresh.
TEST_F(MonitorPageTest, TheCalvingTallyAndFeedingPagesSizeThePagesPanel) {
    // Leaves more room than the calving pages ask for. With too little room their request would
    // count as filling and the checks below would fail.
    page.SetBackHeight(2000);
    page.SetSelObject(&m_farm);
    for (const char* caption : {"Calving Numbers", "Calf Tally"}) {
        SCOPED_TRACE(caption);
        choose(page.MenuPanel1(), caption);
        ASSERT_NE(page.FrameDisplay(), nullptr);
        // The cast checks that the frame is of the kind that knows its owning page, through which
        // it asks for its height.
        const auto* shown = dynamic_cast<const TMonitorSubPage*>(page.FrameDisplay());
        ASSERT_NE(shown, nullptr) << shownClass(page);
        EXPECT_EQ(shown->MonitorOwner(), &page);
        // These pages work on the whole plan, so they get the plan where a mob page gets a mob.
        EXPECT_EQ(page.FrameDisplay()->SelObject(), m_farm.Plan());
        EXPECT_FALSE(page.PlotFills());
        EXPECT_LT(page.PlotHeight(), 2000 - TFrameMonitorDairy::TopHeight);
    }
    choose(page.MenuPanel1(), "Milkers");
    choose(page.MenuPanel3(), "Feeding");
    EXPECT_EQ(shownClass(page), "TFrameMonitorFeeding");
    EXPECT_TRUE(page.PlotFills());
}

TEST_F(MonitorPageTest, AnotherFarmRebuildsTheMobListAndMovesAPlanSubPage) {
    TFarm& other = *m_root.AddFarm();
    // Both farms are standard farms, so the other one also has a mob named "Heifer Calves" for the
    // remembered name to find.
    TFarmGenerator().FillStandardFarm(other, 2, false, 2020);
    page.SetSelObject(&m_farm);
    choose(page.MenuPanel1(), "Other Mobs");
    choose(page.MenuPanel2(), "Heifer Calves");
    TFrameDisplay* shown = page.FrameDisplay();
    ASSERT_NE(shown, nullptr);
    page.SetSelObject(&other);
    EXPECT_EQ(page.Plan(), other.Plan());
    ASSERT_NE(page.SelMob(), nullptr);
    EXPECT_EQ(page.SelMob(), other.Plan()->Enterprises().FindMobByName("Heifer Calves"));
    // The frame is reused and only its mob changes to the other farm's.
    EXPECT_EQ(page.FrameDisplay(), shown);
    EXPECT_EQ(shown->SelObject(), page.SelMob());
    choose(page.MenuPanel1(), "Farm Production");
    ASSERT_NE(page.FrameDisplay(), nullptr);
    // Farm Production shows the plan, so going back must hand it the first farm's plan even though
    // no mob is involved.
    page.SetSelObject(&m_farm);
    EXPECT_EQ(page.FrameDisplay()->SelObject(), m_farm.Plan());
}

TEST_F(MonitorPageTest, ALockedPlanMakesEverySubPageReadOnly) {
    m_farm.Plan()->SetLocked(true);
    page.SetSelObject(&m_farm);
    struct Row {
        const char* kind;
        const char* page;
        int col;
        int row;
    };
    // An editable cell of each page in an open month (July 2020).
    const Row rows[] = {{"Milkers", "Milking Frequency", 3, 0},
                        {"Other Mobs", "Transactions", 3, 4},
                        {"Other Mobs", "Location", 3, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        choose(page.MenuPanel1(), row.kind);
        choose(page.MenuPanel3(), row.page);
        auto* grid = dynamic_cast<TFrameReport*>(page.FrameDisplay());
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->Locked());
        // The cell would be editable in an unlocked plan, so a false here comes from the lock.
        EXPECT_FALSE(dataCell(*grid, row.col, row.row).editable());
    }
    m_farm.Plan()->SetLocked(false);
    page.Refresh();
    // The last row left the first menu on Other Mobs, so Transactions can be chosen directly. Cell
    // 3, 4 was read-only above and must be editable after unlocking and a refresh.
    choose(page.MenuPanel3(), "Transactions");
    auto* grid = dynamic_cast<TFrameReport*>(page.FrameDisplay());
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->Locked());
    EXPECT_TRUE(dataCell(*grid, 3, 4).editable());
}

TEST_F(MonitorPageTest, TheShownSubPageGivesThePageItsHelp) {
    std::vector<std::string> asked;
    page.OnHelp = [&asked](TFrameDisplay&, const std::string& help) { asked.push_back(help); };
    page.SetSelObject(&m_farm);
    choose(page.MenuPanel1(), "Milkers");
    EXPECT_EQ(page.HelpPage(), "milkfreq");
    choose(page.MenuPanel3(), "Transactions");
    EXPECT_EQ(page.HelpPage(), "transactions");
    // The button belongs to the sub-page, yet the request must arrive once at the page's own
    // handler, with the sub-page's topic.
    page.FrameDisplay()->btnHelpClick();
    EXPECT_EQ(asked, (std::vector<std::string>{"transactions"}));
    choose(page.MenuPanel1(), "Calf Tally");
    // The page's own topic is expected only while no sub-page is shown to supply one.
    if (!page.FrameDisplay()) {
        EXPECT_EQ(page.HelpPage(), "dairyharrowby");
    }
}

TEST_F(MonitorPageTest, OpeningAnEditableSubPageAddsOnePendingUndoEntry) {
    page.SetSelObject(&m_farm);
    // Giving the page its farm may log entries too; clearing here makes the count below that of
    // the next choice alone.
    UndoLog().Clear();
    choose(page.MenuPanel1(), "Other Mobs");
    ASSERT_NE(page.FrameDisplay(), nullptr);
    ASSERT_EQ(UndoLog().Count(), 1);
    const TUndoLogItem& entry = UndoLog().GetItem(0);
    EXPECT_EQ(entry.Action(), "Edit");
    EXPECT_EQ(entry.Element(), page.FrameDisplay()->Title().PageCaption());
    EXPECT_EQ(entry.Operand(), "");
    // The entry is made on opening, before any edit, so it has no operand and stays unratified.
    EXPECT_FALSE(entry.Ratified());
}

TEST_F(MonitorPageTest, TheFarmsPageMenuItemOpensThePageWithItsOutputsDisabled) {
    const TDisplayFrameController controller;
    const TFrameDisplayClass* viewClass = controller.FrameByName(&m_farm, -1, "Harrowby");
    ASSERT_NE(viewClass, nullptr);
    EXPECT_EQ(viewClass, &TFrameMonitorDairy::Class());
    // Create is a callable that could be empty, so it is tested before the call.
    ASSERT_TRUE(viewClass->Create);
    std::unique_ptr<TFrameDisplay> view = viewClass->Create();
    view->SetSelObject(&m_farm);
    EXPECT_FALSE(view->ImageOutputsEnabled());
    EXPECT_FALSE(view->TextOutputsEnabled());
    EXPECT_EQ(view->Title().HelpPage(), "dairyharrowby");
    // The page has no table of its own: the console's dump says so.
    std::ostringstream dump;
    try {
        // The name is in lower case here and capitalised above; both must find this page.
        controller.DataDumpPage(&m_farm, -1, "", "harrowby", false, false, dump);
        // Reached only if nothing was thrown. It records the failure without ending the test, so
        // the check on the dump still runs.
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "This page has no table to export.");
    }
    // The error must come before anything is written to the stream.
    EXPECT_EQ(dump.str(), "");
}

}  // namespace
}  // namespace verdane::test
