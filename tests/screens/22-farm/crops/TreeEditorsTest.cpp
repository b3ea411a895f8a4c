// The crop and nitrogen tree editors of the monitoring land page, on the wedge fixture's farm.
#include "CropScreensTestSupport.h"
#include "farm/Plan.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/FrameCrops2.h"
#include "screens/22-farm/crops/FrameNitrogen2.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Drives the crop and nitrogen tree screens without widgets, calling their buttons, menus and tree
// directly and then checking the plan, the selection, the hosted editor and the undo log. A test
// binds a screen to a plan, which fills the sorted list, selects its first row and gives that item
// an editor frame. Actions change the plan's blocks and add log entries, so tests take UndoNow()
// before acting and pass it to Undo() to reverse the whole action. Undo works on the plan, so a
// test refreshes the screen before using its list again. Painting is checked through a recording
// canvas whose calls are matched to rows by position.
std::vector<std::string> menuCaptions(const PopupMenuModel& menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu.Count(); ++i) captions.push_back(menu.Item(i).Caption);
    return captions;
}

// Matches the whole caption, case included, and returns the first hit. Callers pass the result
// straight to Item() or Click(), so a caption that changes in a screen has to change in these
// tests too, or they work with index -1.
int menuEntryIndex(const PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return i;
    return -1;
}

std::vector<std::string> rowTexts(TEventTreeView& tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree.Count(); ++i) texts.push_back(tree.GetNode(i).Text);
    return texts;
}

// The screens as the monitoring land page holds them: miniatures without a pop-out button,
// bound to the working plan, the month set before the plan.
class TreeEditorTest : public ::testing::Test {
protected:
    // A template, so that both tree screens can be hosted by the same steps. The plan is bound
    // last because binding fills the list and picks the first row, and both depend on the month
    // already being in place.
    template <class Screen>
    void host(Screen& screen, std::int32_t month, bool isLocked = false) {
        screen.SetMiniature(true);
        screen.SetShowPopout(false);
        screen.SetLocked(isLocked);
        screen.SetMonthCode(month);
        screen.SetSelObject(&fixture.plan());
    }
    // The log is reached through a free function and not through the fixture, so tests compare the
    // count before and after an action and do not expect an absolute number.
    int entries() const { return UndoLog().Count(); }
    // Needs at least one entry, since an empty log would give index -1. Tests call it right after
    // an action that is expected to log something.
    const TUndoLogItem& lastEntry() const { return UndoLog().GetItem(UndoLog().Count() - 1); }

    // Declared before the screens so that it is destroyed after them: members go in reverse order,
    // and both screens are bound to this fixture's plan while a test runs.
    CropScreensFixture fixture;
    TFrameCrops2 crops;
    TFrameNitrogen2 nitrogen;
};

TEST_F(TreeEditorTest, AHostShowsTheMonthsCropsWithTheEditorOfTheFirst) {
    int selChanges = 0;
    // Attached before hosting, because binding the plan is itself what selects the first crop. A
    // handler attached afterwards would not see that change.
    crops.OnSelChange = [&](TFrameDisplay& sender) {
        EXPECT_EQ(&sender, &crops);
        ++selChanges;
    };
    host(crops, 201909);
    EXPECT_EQ(crops.Title().PageName(), "Crops Sep 19");
    EXPECT_EQ(crops.HelpPage(), "crops");
    EXPECT_TRUE(crops.ImageOutputsEnabled());
    EXPECT_TRUE(crops.TextOutputsEnabled());
    EXPECT_EQ(crops.Plan(), &fixture.plan());
    ASSERT_EQ(crops.SortedCrops().size(), 1u);
    EXPECT_EQ(crops.SortedCrops()[0], &fixture.turnipCrop());
    EXPECT_EQ(rowTexts(crops.TreeView1()), (std::vector<std::string>{"Turnips"}));
    EXPECT_EQ(crops.TreeView1().Selected(), 0);
    EXPECT_EQ(crops.SelCrop(), &fixture.turnipCrop());
    // Only asks that the host was told; how many notifications binding sends is left open. The
    // arrow key test counts exactly, from a settled selection.
    EXPECT_GT(selChanges, 0);
    EXPECT_TRUE(crops.PlotVisible());
    ASSERT_NE(crops.Frame(), nullptr);
    EXPECT_EQ(crops.Frame()->Crop(), &fixture.turnipCrop());
    EXPECT_FALSE(crops.Frame()->Locked());
    EXPECT_FALSE(crops.Frame()->PaddockMode());
    EXPECT_TRUE(crops.btnNew().Enabled());
    EXPECT_EQ(crops.btnNew().Caption(), "New Crop");
    EXPECT_TRUE(crops.btnNew().Arrow());

    // The editor follows the plan's lock.
    fixture.plan().SetLocked(true);
    // The lock was set on the plan and not through the screen, so the screen is refreshed before
    // the editor and its name field are checked.
    crops.Refresh();
    EXPECT_TRUE(crops.Frame()->Locked());
    EXPECT_TRUE(crops.Frame()->edtName().ReadOnly);
}

TEST_F(TreeEditorTest, WithAMonthOnlyOverlappingCropsAreListed) {
    // Both added crops stand on North, while the fixture's turnips stand on South. The July kale
    // ends on 31 August, so it must be gone from the September list, and the maize ends on 31
    // December, so it must still be in the December one.
    TCrop& july = fixture.crop(*fixture.north, *fixture.kale, fixture.date(2019, 7, 1),
                               fixture.date(2019, 8, 31), 3.0f, "July kale");
    TCrop& october = fixture.crop(*fixture.north, *fixture.maize, fixture.date(2019, 10, 1),
                                  fixture.date(2019, 12, 31), 3.0f, "October maize");
    TCrop& turnips = fixture.turnipCrop();
    struct Case {
        std::int32_t month;
        std::vector<TCrop*> listed;
    };
    // Month 0 means no filter. There the October maize comes before the turnips, although the
    // turnips already overlap July, so the order is not by start date alone. Since whole vectors
    // are compared, a wrong order fails just as a wrong crop does.
    const Case cases[] = {
        {0, {&july, &october, &turnips}},
        {201907, {&july, &turnips}},
        {201909, {&turnips}},
        {201912, {&october}},
        {202003, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.month);
        // A new screen for each month keeps the selection and editor of the previous case from
        // carrying over.
        TFrameCrops2 screen;
        host(screen, row.month);
        EXPECT_EQ(screen.SortedCrops(), row.listed);
        // Editor and plot area go together with the list: an empty month such as March 2020 must
        // leave no frame at all, not an editor with no crop.
        EXPECT_EQ(screen.Frame() != nullptr, !row.listed.empty());
        EXPECT_EQ(screen.PlotVisible(), !row.listed.empty());
    }
}

TEST_F(TreeEditorTest, AddingACropTakesItsFeedsLength) {
    struct Case {
        const char* feed;
        double last;
        bool regrassing;
    };
    // Used only to turn calendar dates into day numbers for the table; the crops themselves are
    // added to a separate farm for each case.
    CropScreensFixture names;
    // From the view's month, September 2019.
    const double first = names.date(2019, 9, 1);
    // Last days are inclusive, so first + 160 is a crop of 161 days. From 1 September two calendar
    // months reach 1 November, which is also first + 61, so baleage ends on the same day as cut
    // grass here although its case is written as a day count. The maize runs four calendar months,
    // to 1 January 2020.
    const Case cases[] = {
        {"Turnips", first + 160, true},
        {"Kale", first + 181, false},
        {"Baleage", first + 61, false},
        // Conserved, or named for silage: two calendar months.
        {"Cut grass", names.date(2019, 11, 1), false},
        {"Pasture silage", names.date(2019, 11, 1), false},
        {"maize", names.date(2020, 1, 1), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.feed);
        // Each feed gets its own farm, so the new crop finds North as the fixture left it and its
        // place and index do not depend on the cases before.
        CropScreensFixture farm;
        TFrameCrops2 screen;
        screen.SetMonthCode(201909);
        screen.SetSelObject(&farm.plan());
        TFeed* feed = farm.home().Feeds().FindByName(row.feed);
        ASSERT_NE(feed, nullptr);
        const int count = farm.north->Crops().Count();
        const double before = UndoNow();
        // Calls the method behind the feed menu directly, so the lengths are tested apart from how
        // the menu is built.
        screen.AddCropOfFeed(*farm.north, *feed);
        ASSERT_EQ(farm.north->Crops().Count(), count + 1);
        // The new crop is appended, so the count from before the call is its index.
        TCrop& crop = *farm.north->Crops().GetCrop(count);
        EXPECT_EQ(crop.Feed(), feed);
        EXPECT_EQ(crop.Date1(), first);
        EXPECT_EQ(crop.Date2(), row.last);
        EXPECT_EQ(crop.Regrassing(), row.regrassing);
        // A new crop takes a quarter of the block and is centred in it: on North's 30 that is an
        // area of 7.5 starting at 15 - 3.75 = 11.25, which leaves 11.25 on either side.
        EXPECT_FLOAT_EQ(crop.MapPos1(), 30.0f / 2 - 30.0f / 8);
        EXPECT_FLOAT_EQ(crop.Area(), 30.0f / 4);
        EXPECT_EQ(lastEntry().Action(), "Add");
        EXPECT_EQ(lastEntry().Element(), std::string(row.feed) + " Crop");
        EXPECT_EQ(lastEntry().Operand(), "North");
        EXPECT_EQ(screen.SelCrop(), &crop);
        ASSERT_NE(screen.Frame(), nullptr);
        EXPECT_EQ(screen.Frame()->Crop(), &crop);
        // Adding sets the feed, dates, area and place as well as creating the crop, yet one Undo
        // back to the earlier point has to take all of it away.
        farm.plan().Undo(before);
        EXPECT_EQ(farm.north->Crops().Count(), count);
    }
    // The lengths the rules give.
    EXPECT_EQ(161, static_cast<int>(cases[0].last - first) + 1);
    EXPECT_EQ(182, static_cast<int>(cases[1].last - first) + 1);
    EXPECT_EQ(62, static_cast<int>(cases[2].last - first) + 1);
}

TEST_F(TreeEditorTest, WithoutAMonthOfTheRunANewCropStartsWithTheDisplayRange) {
    // Covers the two ways to have no usable month: 0 for none chosen, and June 2021, which lies
    // outside the run. Both must fall back to 1 June 2019, and the kale's 182 days then end at
    // that day + 181.
    for (const std::int32_t month : {0, 202106}) {
        SCOPED_TRACE(month);
        CropScreensFixture farm;
        TFrameCrops2 screen;
        screen.SetMonthCode(month);
        screen.SetSelObject(&farm.plan());
        screen.AddCropOfFeed(*farm.south, *farm.kale);
        ASSERT_EQ(farm.south->Crops().Count(), 2);
        const TCrop& added = *farm.south->Crops().GetCrop(1);
        EXPECT_EQ(added.Date1(), farm.date(2019, 6, 1));
        // The crop is added in both cases, but with June 2021 the screen's own filter hides it.
        // The selection is therefore null there, and code that adds a crop cannot count on it
        // being selected afterwards.
        EXPECT_EQ(added.Date2(), farm.date(2019, 6, 1) + 181);
        // A month outside the run lists none of the run's crops.
        EXPECT_EQ(screen.SelCrop(), month == 0 ? &added : nullptr);
    }
}

TEST_F(TreeEditorTest, TheNewCropMenuListsTheCropFeedsUnderEachBlock) {
    host(crops, 0);
    // The order ignores case: "maize" stands between "Kale" and "Pasture silage", whereas a plain
    // string comparison would put it after "Turnips".
    const std::vector<std::string> feeds{"Baleage",        "Cut grass", "Kale",   "maize",
                                         "Pasture silage", "Squash",    "Turnips"};
    ASSERT_EQ(menuCaptions(crops.mnuBlocks()), (std::vector<std::string>{"North", "South"}));
    for (int b = 0; b < 2; ++b) {
        ASSERT_NE(crops.mnuBlocks().Item(b).SubMenu, nullptr);
        EXPECT_EQ(menuCaptions(*crops.mnuBlocks().Item(b).SubMenu), feeds);
    }
    PopupMenuModel& south = *crops.mnuBlocks().Item(1).SubMenu;
    // The same feed is offered under both blocks, so the block comes from the submenu that was
    // clicked. Clicking in the second one must add the squash to South.
    south.Click(menuEntryIndex(south, "Squash"));
    ASSERT_EQ(fixture.south->Crops().Count(), 2);
    EXPECT_EQ(fixture.south->Crops().GetCrop(1)->Feed(), fixture.squash);
    EXPECT_EQ(crops.SelCrop(), fixture.south->Crops().GetCrop(1));

    // One block: the feeds straight in the button's menu.
    WedgeFarm single;
    // With a single block there is nothing to choose, so the submenu level falls away and item 0
    // of the button's menu is a feed and not a block.
    single.block("Home", 40.0f);
    TFeed* rape = single.land.farm.Feeds().AddFeed("Rape", TFeedClass::fcFeed, "tonnes", 1000.0f,
                                                   30.0f, 10.5f, 80.0f, 70.0f, 45.0f, 5.0f, 200.0f,
                                                   0.0f, 0.0f, 0.0f, 0);
    TFrameCrops2 screen;
    screen.SetSelObject(&single.plan());
    EXPECT_EQ(menuCaptions(screen.mnuBlocks()), (std::vector<std::string>{"Rape"}));
    screen.mnuBlocks().Click(0);
    TCropList& homeCrops = single.plan().Blocks().PastoralList().GetBlock(0)->Crops();
    ASSERT_EQ(homeCrops.Count(), 1);
    EXPECT_EQ(homeCrops.GetCrop(0)->Feed(), rape);
}

TEST_F(TreeEditorTest, APlanWithoutPastoralBlocksDisablesBothNewButtons) {
    WedgeFarm bare;
    // A farm with no block has nowhere to put a crop or an application, so both buttons are
    // disabled and their menus stay empty.
    crops.SetSelObject(&bare.plan());
    nitrogen.SetSelObject(&bare.plan());
    EXPECT_FALSE(crops.btnNew().Enabled());
    EXPECT_FALSE(nitrogen.btnNew().Enabled());
    EXPECT_EQ(crops.mnuBlocks().Count(), 0);
    EXPECT_EQ(nitrogen.mnuBlocks().Count(), 0);
    EXPECT_FALSE(crops.PlotVisible());
    EXPECT_EQ(nitrogen.Frame(), nullptr);
}

TEST_F(TreeEditorTest, DeletingTheLastCropHidesTheEditor) {
    host(crops, 201909);
    ASSERT_NE(crops.Frame(), nullptr);
    const double before = UndoNow();
    const int count = entries();
    crops.btnDelete1Click();
    EXPECT_EQ(fixture.south->Crops().Count(), 0);
    EXPECT_TRUE(crops.SortedCrops().empty());
    EXPECT_EQ(crops.TreeView1().Count(), 0);
    EXPECT_EQ(crops.Frame(), nullptr);
    EXPECT_FALSE(crops.PlotVisible());
    EXPECT_EQ(crops.SelCrop(), nullptr);
    // Deleting writes exactly one entry, under the crop's own name and with no operand, unlike
    // adding, which names the feed and gives the block as operand.
    ASSERT_EQ(entries(), count + 1);
    EXPECT_EQ(lastEntry().Action(), "Delete");
    EXPECT_EQ(lastEntry().Element(), "Turnips");
    EXPECT_EQ(lastEntry().Operand(), "");
    fixture.plan().Undo(before);
    // Undo puts the crop back in the plan, and the refreshed screen must then list it and create
    // an editor again from the empty state.
    crops.Refresh();
    EXPECT_EQ(crops.SortedCrops().size(), 1u);
    EXPECT_NE(crops.Frame(), nullptr);
}

TEST_F(TreeEditorTest, TheCropPopupDuplicatesAndDeletesAndEachUndoesInOneStep) {
    host(crops, 0);
    PopupMenuModel& popup = crops.mnuNitrogen();
    // The crop screen's popup carries the nitrogen entry too but hides it, so the entry can be
    // looked up by caption and still has to be invisible.
    EXPECT_FALSE(popup.Item(menuEntryIndex(popup, "New Nitrogen")).Visible);
    TCrop& source = fixture.turnipCrop();

    double before = UndoNow();
    popup.Click(menuEntryIndex(popup, "Duplicate"));
    ASSERT_EQ(fixture.south->Crops().Count(), 2);
    TCrop& copy = *fixture.south->Crops().GetCrop(1);
    // The copy keeps feed and paddocks but gets a numbered name and its own lifetime ID, so that
    // the two crops can be told apart.
    EXPECT_EQ(copy.Name(), "Turnips 1");
    EXPECT_EQ(copy.Feed(), source.Feed());
    EXPECT_EQ(copy.Paddocks().Count(), source.Paddocks().Count());
    EXPECT_NE(copy.LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    // Moved off the crop it copies.
    EXPECT_FALSE(copy.Overlays(source));
    EXPECT_EQ(crops.SelCrop(), &copy);
    EXPECT_EQ(crops.SortedCrops().size(), 2u);
    EXPECT_EQ(lastEntry().Action(), "Duplicate");
    EXPECT_EQ(lastEntry().Element(), "Turnips");
    // Duplicating both creates the copy and moves it off its source, and one Undo must reverse the
    // two together. The copy has left the block after this, so the reference to it is not used
    // again.
    fixture.plan().Undo(before);
    EXPECT_EQ(fixture.south->Crops().Count(), 1);

    // The screen last selected the copy, which Undo has just removed. Refreshing first lets Delete
    // act on the turnips that remain.
    crops.Refresh();
    before = UndoNow();
    popup.Click(menuEntryIndex(popup, "Delete"));
    EXPECT_EQ(fixture.south->Crops().Count(), 0);
    EXPECT_EQ(lastEntry().Action(), "Delete");
    fixture.plan().Undo(before);
    EXPECT_EQ(fixture.south->Crops().Count(), 1);

    // The Delete key deletes the selected crop too; the arrows select as a click does.
    crops.Refresh();
    // The release of the key is what deletes; no key press is sent before it.
    crops.TreeView1().KeyUp(VK_DELETE);
    EXPECT_EQ(fixture.south->Crops().Count(), 0);
}

TEST_F(TreeEditorTest, ArrowsAndClicksSelectAndShowTheEditor) {
    TCrop& july = fixture.crop(*fixture.north, *fixture.kale, fixture.date(2019, 7, 1),
                               fixture.date(2019, 8, 31), 3.0f, "July kale");
    host(crops, 0);
    ASSERT_EQ(crops.SelCrop(), &july);
    int selChanges = 0;
    crops.OnSelChange = [&](TFrameDisplay&) { ++selChanges; };
    // Press and release are sent as a pair, as a real keystroke would be, and together they must
    // report one selection change, not two.
    crops.TreeView1().KeyDown(VK_DOWN);
    crops.TreeView1().KeyUp(VK_DOWN);
    EXPECT_EQ(crops.SelCrop(), &fixture.turnipCrop());
    EXPECT_EQ(crops.Frame()->Crop(), &fixture.turnipCrop());
    EXPECT_EQ(selChanges, 1);
    // The turnips are the last of two rows, so another press of the down key stays on them and
    // does not wrap round to the July kale.
    crops.TreeView1().KeyDown(VK_DOWN);
    crops.TreeView1().KeyUp(VK_DOWN);
    EXPECT_EQ(crops.SelCrop(), &fixture.turnipCrop());
    // Half a row height down is the middle of the first row, so the click goes back to the July
    // kale.
    crops.TreeView1().MouseDown({TMouseButton::mbLeft, {}, 30, TEventTreeView::RowHeight / 2});
    EXPECT_EQ(crops.SelCrop(), &july);
    EXPECT_EQ(crops.Frame()->Crop(), &july);
    // The host's own choice of crop is shown.
    crops.SetSelCrop(&fixture.turnipCrop());
    EXPECT_EQ(crops.TreeView1().Selected(), 1);
    EXPECT_EQ(crops.Frame()->Crop(), &fixture.turnipCrop());

    int popupX = -1;
    crops.onPopupMenu = [&](int x, int) { popupX = x; };
    // A right press opens the popup at the pointer's x and leaves the selection alone: it lands
    // near the top of the list, yet the turnips in the second row stay selected. The popup's
    // actions therefore apply to the selected crop, not to the row under the pointer.
    crops.TreeView1().MouseDown({TMouseButton::mbRight, {}, 44, 3});
    EXPECT_EQ(popupX, 44);
    EXPECT_EQ(crops.SelCrop(), &fixture.turnipCrop());
}

TEST_F(TreeEditorTest, ALockedPlanDisablesNewDeleteAndDuplicate) {
    fixture.plan().SetLocked(true);
    host(crops, 0);
    host(nitrogen, 0);
    const int count = entries();
    // The loop goes through the common base class, which has no access to the buttons, so each
    // pass compares addresses to pick the controls of the right screen.
    for (TFrameDisplay* screen :
         {static_cast<TFrameDisplay*>(&crops), static_cast<TFrameDisplay*>(&nitrogen)}) {
        SCOPED_TRACE(screen->Title().PageName());
        TPanelButton& add = screen == &crops ? crops.btnNew() : nitrogen.btnNew();
        TPanelButton& remove = screen == &crops ? crops.btnDelete1() : nitrogen.btnDelete1();
        PopupMenuModel& popup = screen == &crops ? crops.mnuNitrogen() : nitrogen.mnuNitrogen();
        EXPECT_FALSE(add.Enabled());
        EXPECT_FALSE(remove.Enabled());
        for (const char* caption : {"New Nitrogen", "Duplicate", "Delete"})
            EXPECT_FALSE(popup.Item(menuEntryIndex(popup, caption)).Enabled) << caption;
    }
    // Calls the methods directly, past the disabled controls, to show that each one refuses a
    // locked plan by itself. The block counts must not move and the log must not grow, so a
    // refused action leaves nothing to undo.
    crops.DuplicateFert();
    crops.DeleteFert();
    crops.AddCropOfFeed(*fixture.north, *fixture.kale);
    nitrogen.DuplicateFert();
    nitrogen.DeleteNitrogen();
    nitrogen.NewNitrogen(*fixture.north);
    EXPECT_EQ(fixture.south->Crops().Count(), 1);
    EXPECT_EQ(fixture.north->Crops().Count(), 0);
    EXPECT_EQ(fixture.north->Nitrogen().Count(), 1);
    EXPECT_EQ(entries(), count);

    fixture.plan().SetLocked(false);
    crops.Refresh();
    EXPECT_TRUE(crops.btnNew().Enabled());
    EXPECT_TRUE(crops.btnDelete1().Enabled());
}

// Nitrogen applications of September and October 2019 besides the fixture's on N2 (June).
class NitrogenTreeTest : public TreeEditorTest {
protected:
    // Added in an order that differs from the sorted one, so an unsorted list cannot pass. Four
    // share 1 September, which leaves block, length and name to decide between them; only Cee and
    // Bee get an explicit length.
    NitrogenTreeTest() {
        const double september = fixture.date(2019, 9, 1);
        fixture.nitrogen(*fixture.north, september, 3.0f, "Zed");
        fixture.nitrogen(*fixture.south, september, 3.0f, "Able");
        fixture.nitrogen(*fixture.north, september, 3.0f, "Cee").SetDays(30);
        fixture.nitrogen(*fixture.north, september, 3.0f, "Bee").SetDays(30);
        fixture.nitrogen(*fixture.north, fixture.date(2019, 10, 1), 3.0f, "October");
    }
    std::vector<std::string> names() const {
        std::vector<std::string> listed;
        for (const TNitrogen* item : nitrogen.SortedFerts()) listed.push_back(item->Name());
        return listed;
    }
};

TEST_F(NitrogenTreeTest, TheMonthsApplicationsSortByDayBlockLengthAndName) {
    host(nitrogen, 201909);
    EXPECT_EQ(nitrogen.Title().PageName(), "Nitrogen Sep 19");
    EXPECT_EQ(nitrogen.HelpPage(), "nitrogen");
    // All four start on the same day, so North comes before South and puts Able last despite its
    // name. Within North the two 30-day applications come before Zed, and Bee comes before Cee by
    // name although it was added later.
    EXPECT_EQ(names(), (std::vector<std::string>{"Bee", "Cee", "Zed", "Able"}));
    EXPECT_EQ(rowTexts(nitrogen.TreeView1()),
              (std::vector<std::string>{"[Sep 19]   Bee", "[Sep 19]   Cee", "[Sep 19]   Zed",
                                        "[Sep 19]   Able"}));
    ASSERT_NE(nitrogen.Frame(), nullptr);
    EXPECT_EQ(nitrogen.Frame()->Nitrogen()->Name(), "Bee");

    TFrameNitrogen2 all;
    host(all, 0);
    std::vector<std::string> listed;
    for (const TNitrogen* item : all.SortedFerts()) listed.push_back(item->Name());
    // The five added here and the fixture's own one in June. Only the first and last are checked,
    // since the June and October dates fix those two places.
    EXPECT_EQ(listed.size(), 6u);
    EXPECT_EQ(listed.front(), fixture.nitrogenN2().Name());
    EXPECT_EQ(listed.back(), "October");

    TFrameNitrogen2 june;
    host(june, 201906);
    ASSERT_EQ(june.SortedFerts().size(), 1u);
    EXPECT_EQ(june.SortedFerts()[0], &fixture.nitrogenN2());
}

TEST_F(NitrogenTreeTest, NewNitrogenStartsTheMonthAndMovesOnlyItsPlace) {
    host(nitrogen, 201911);
    // An application already where the new one goes.
    TNitrogen& there = fixture.nitrogen(*fixture.north, fixture.date(2019, 11, 1), 7.5f, "There");
    // Puts it at 11.25, exactly where a new application of 7.5 on a block of 30 would be centred,
    // with the same first day. The new one must keep 1 November and give way by taking a higher
    // map position.
    there.SetMapPos1(30.0f / 2 - 30.0f / 8);
    const int count = fixture.north->Nitrogen().Count();
    const double before = UndoNow();
    nitrogen.NewNitrogen(*fixture.north);
    ASSERT_EQ(fixture.north->Nitrogen().Count(), count + 1);
    TNitrogen& added = *fixture.north->Nitrogen().GetNitrogen(count);
    EXPECT_EQ(added.Date1(), fixture.date(2019, 11, 1));
    EXPECT_FLOAT_EQ(added.Area(), 7.5f);
    EXPECT_GT(added.MapPos1(), there.MapPos1());
    EXPECT_EQ(lastEntry().Action(), "Add");
    EXPECT_EQ(lastEntry().Element(), "Nitrogen");
    EXPECT_EQ(lastEntry().Operand(), "North");
    EXPECT_EQ(nitrogen.SelNitrogen(), &added);
    ASSERT_NE(nitrogen.Frame(), nullptr);
    EXPECT_EQ(nitrogen.Frame()->Nitrogen(), &added);
    fixture.plan().Undo(before);
    EXPECT_EQ(fixture.north->Nitrogen().Count(), count);

    // Without a month the model's first day stays.
    TFrameNitrogen2 any;
    host(any, 0);
    any.NewNitrogen(*fixture.south);
    ASSERT_NE(any.SelNitrogen(), nullptr);
    // Without a month a new application starts on 1 September 2019, whereas a new crop falls back
    // to 1 June, the start of the display range. The two screens do not share this default.
    EXPECT_EQ(any.SelNitrogen()->Date1(), fixture.date(2019, 9, 1));
}

TEST_F(NitrogenTreeTest, TheNewButtonFollowsTheBlocks) {
    host(nitrogen, 0);
    // Two blocks: a menu of them, no action of its own.
    EXPECT_TRUE(nitrogen.btnNew().Arrow());
    EXPECT_EQ(nitrogen.btnNew().PopupMenu(), &nitrogen.mnuBlocks());
    // The handler must be empty when there is a menu, so that a press opens the choice of block
    // without also adding an application to one of them.
    EXPECT_FALSE(nitrogen.btnNew().OnClick);
    EXPECT_EQ(menuCaptions(nitrogen.mnuBlocks()), (std::vector<std::string>{"North", "South"}));
    const int count = fixture.south->Nitrogen().Count();
    nitrogen.mnuBlocks().Click(1);
    EXPECT_EQ(fixture.south->Nitrogen().Count(), count + 1);

    // One block: the button adds to it.
    WedgeFarm single;
    TPastoralBlock& home = single.block("Home", 40.0f);
    TFrameNitrogen2 screen;
    screen.SetSelObject(&single.plan());
    EXPECT_FALSE(screen.btnNew().Arrow());
    EXPECT_EQ(screen.btnNew().PopupMenu(), nullptr);
    ASSERT_TRUE(screen.btnNew().OnClick);
    // The handler takes the button as its sender, so the test passes the button itself, as a real
    // press would.
    screen.btnNew().OnClick(screen.btnNew());
    EXPECT_EQ(home.Nitrogen().Count(), 1);
    // The list's "New Nitrogen" adds to the first block.
    PopupMenuModel& popup = screen.mnuNitrogen();
    popup.Click(menuEntryIndex(popup, "New Nitrogen"));
    EXPECT_EQ(home.Nitrogen().Count(), 2);
}

TEST_F(NitrogenTreeTest, ThePopupDuplicatesAndDeletesAndEachUndoesInOneStep) {
    host(nitrogen, 201909);
    PopupMenuModel& popup = nitrogen.mnuNitrogen();
    TNitrogen& bee = *nitrogen.SelNitrogen();
    ASSERT_EQ(bee.Name(), "Bee");
    const int count = fixture.north->Nitrogen().Count();

    double before = UndoNow();
    popup.Click(menuEntryIndex(popup, "Duplicate"));
    ASSERT_EQ(fixture.north->Nitrogen().Count(), count + 1);
    TNitrogen& copy = *fixture.north->Nitrogen().GetNitrogen(count);
    EXPECT_EQ(copy.Name(), "Bee 1");
    // Ten days after Bee is 11 September, still in the hosted month, so the copy is listed and can
    // be selected. A copy pushed into October would drop out of this list.
    EXPECT_EQ(copy.Date1(), bee.Date1() + 10);
    EXPECT_FALSE(copy.Overlays(bee));
    EXPECT_NE(copy.LifetimeID().GUID().AsString(), bee.LifetimeID().GUID().AsString());
    EXPECT_EQ(nitrogen.SelNitrogen(), &copy);
    EXPECT_EQ(lastEntry().Action(), "Duplicate");
    EXPECT_EQ(lastEntry().Element(), "Bee");
    fixture.plan().Undo(before);
    EXPECT_EQ(fixture.north->Nitrogen().Count(), count);

    // The selection still points at the copy that Undo removed, so Bee is chosen again before
    // Delete is clicked.
    nitrogen.SetSelNitrogen(&bee);
    nitrogen.Refresh();
    before = UndoNow();
    popup.Click(menuEntryIndex(popup, "Delete"));
    EXPECT_EQ(fixture.north->Nitrogen().Count(), count - 1);
    EXPECT_EQ(lastEntry().Action(), "Delete");
    EXPECT_EQ(lastEntry().Element(), "Bee");
    EXPECT_EQ(names(), (std::vector<std::string>{"Cee", "Zed", "Able"}));
    fixture.plan().Undo(before);
    EXPECT_EQ(fixture.north->Nitrogen().Count(), count);
}

TEST_F(NitrogenTreeTest, DeletingTheLastApplicationHidesTheEditor) {
    host(nitrogen, 201906);
    ASSERT_NE(nitrogen.Frame(), nullptr);
    // June holds only the fixture's application, so this one deletion empties the list and must
    // take the editor, the plot area and the selection with it.
    nitrogen.TreeView1().KeyUp(VK_DELETE);
    EXPECT_TRUE(nitrogen.SortedFerts().empty());
    EXPECT_EQ(nitrogen.Frame(), nullptr);
    EXPECT_FALSE(nitrogen.PlotVisible());
    EXPECT_EQ(nitrogen.SelNitrogen(), nullptr);
}

// What a row's painting wrote, and in which colours.
struct PaintedRow {
    std::vector<RecordingCanvas::Call> texts;
    // Stays black when no fill matches the row. The tests expect other colours, so a row whose
    // background was not painted fails and does not pass by chance.
    TColor fill = clBlack;
};

// Finds a row's calls by position alone: text starts one pixel below the row's top, and the
// background is the fill whose left edge is at TextLeft. If several fills match, the last one
// counts, since it covers the others. A change to that one-pixel offset in the tree's painting has
// to be made here too.
PaintedRow paintedRow(const RecordingCanvas& canvas, int row) {
    PaintedRow painted;
    const int top = row * TEventTreeView::RowHeight;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::Text && call.points.at(0).Y == top + 1)
            painted.texts.push_back(call);
        if (call.kind == RecordingCanvas::Kind::FillRect && call.rect.Top == top &&
            call.rect.Left == TEventTreeView::TextLeft)
            painted.fill = call.brush.Color;
    }
    return painted;
}

TEST_F(NitrogenTreeTest, RowsShowTheMonthAndNameGreyedWithoutAreaOrRate) {
    host(nitrogen, 201909);
    // The sorted order is Bee, Cee, Zed, Able, so Cee loses its rate and Zed its area. Both rows
    // turn grey, but only the one without area gets image 1; a zero rate keeps image 0.
    nitrogen.SortedFerts()[1]->SetRate(0.0f);
    nitrogen.SortedFerts()[2]->SetArea(0.0f);
    nitrogen.Refresh();
    EXPECT_EQ(nitrogen.TreeView1().GetNode(2).ImageIndex, 1);
    EXPECT_EQ(nitrogen.TreeView1().GetNode(1).ImageIndex, 0);
    RecordingCanvas canvas;
    nitrogen.TreeView1().Paint(canvas, 185);
    // The name column is set by the width of a fixed sample date, not of the row's own date, so
    // names line up whatever month a row shows.
    const int nameLeft = TEventTreeView::TextLeft + canvas.textWidth("[28 May]   ");
    struct Case {
        int row;
        const char* name;
        TColor text;
        TColor fill;
    };
    // The first row is selected while the list has no focus.
    const Case cases[] = {{0, "Bee", clBlack, clBtnFace},
                          {1, "Cee", clGrayText, clWindow},
                          {2, "Zed", clGrayText, clWindow},
                          {3, "Able", clBlack, clWindow}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PaintedRow painted = paintedRow(canvas, row.row);
        ASSERT_EQ(painted.texts.size(), 2u);
        EXPECT_EQ(painted.texts[0].text, "[Sep 19]");
        EXPECT_EQ(painted.texts[0].points[0].X, TEventTreeView::TextLeft + 2);
        EXPECT_EQ(painted.texts[1].text, row.name);
        EXPECT_EQ(painted.texts[1].points[0].X, nameLeft);
        EXPECT_EQ(painted.texts[1].font.Color, row.text);
        EXPECT_EQ(painted.fill, row.fill);
    }

    // With the focus the selected row takes the highlight.
    nitrogen.TreeView1().SetFocused(true);
    canvas.clear();
    nitrogen.TreeView1().Paint(canvas, 185);
    const PaintedRow selected = paintedRow(canvas, 0);
    EXPECT_EQ(selected.fill, clHighlight);
    EXPECT_EQ(selected.texts.at(1).font.Color, clHighlightText);
}

TEST_F(TreeEditorTest, CropRowsWriteTheNameAndGreyACropWithoutArea) {
    TCrop& bare = fixture.crop(*fixture.north, *fixture.kale, fixture.date(2019, 7, 1),
                               fixture.date(2019, 8, 31), 0.0f, "Bare kale");
    host(crops, 0);
    ASSERT_EQ(crops.SortedCrops()[0], &bare);
    EXPECT_EQ(crops.TreeView1().GetNode(0).ImageIndex, 1);
    EXPECT_EQ(crops.TreeView1().GetNode(1).ImageIndex, 0);
    // Selects the turnips so that the row without area keeps its own colours. The highlight text
    // colour replaces the normal one on a selected row, which would make grey impossible to check
    // there.
    crops.TreeView1().SetSelected(1);
    crops.TreeView1().SetFocused(true);
    RecordingCanvas canvas;
    crops.TreeView1().Paint(canvas, 185);
    const PaintedRow first = paintedRow(canvas, 0);
    // A crop row writes one text where a nitrogen row writes two, so the name starts at the left
    // edge with no date before it.
    ASSERT_EQ(first.texts.size(), 1u);
    EXPECT_EQ(first.texts[0].text, "Bare kale");
    EXPECT_EQ(first.texts[0].points[0].X, TEventTreeView::TextLeft + 2);
    EXPECT_EQ(first.texts[0].font.Color, clGrayText);
    EXPECT_EQ(first.fill, clWindow);
    const PaintedRow second = paintedRow(canvas, 1);
    EXPECT_EQ(second.texts.at(0).text, "Turnips");
    EXPECT_EQ(second.texts.at(0).font.Color, clHighlightText);
    EXPECT_EQ(second.fill, clHighlight);
}

}  // namespace
}  // namespace verdane::test
