// The feeds list headless, on the feeds database of the standard farm System 2: the menu grouped
// by class, new feeds by class, the two duplicates and what enables them, the output table, and
// the pages that reach the screen.
#include "screens/22-farm/feeds/FrameFeeds.h"

#include "Common/CurrencyExchange.h"
#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "FeedScreenTestSupport.h"
#include "controls/model/PanelButton.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/22-farm/feeds/FrameFeed.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/PageName.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Compares whole captions, so "Duplicate" does not find "Duplicate as Bought Feed". The pointer
// leads into the menu and is null when no entry matches.
const PopupMenuEntry* entryOf(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return &menu.Item(i);
    return nullptr;
}

// A missing entry fails the test and then counts as disabled, so a caller that expects a disabled
// entry cannot pass just because the entry is absent.
bool entryEnabled(PopupMenuModel& menu, const std::string& caption) {
    const PopupMenuEntry* entry = entryOf(menu, caption);
    EXPECT_NE(entry, nullptr) << caption;
    return entry && entry->Enabled;
}

// Clicks the first match and leaves at once, so the loop does not go on over a menu after its
// action has run. It does not look at Enabled, which the lock test relies on.
void click(PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return menu.Click(i);
    ADD_FAILURE() << "no entry " << caption;
}

// Asks a band for one cell the way the grid does when drawing: a fresh cell gets its band and
// position, and the band's handler fills in the rest. The reset comes first, so that it cannot
// wipe the position.
std::unique_ptr<TReportCellDraw> askCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    cell->Preview = false;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

class FeedsList : public StandardFeedsFarmTest {
protected:
    FeedsList() {
        view.SetSelObject(&m_farm);
        // Loading comes first and the log is emptied after it, so the entries a test finds were
        // made by the test's own actions.
        UndoLog().Clear();
    }
    ~FeedsList() override { view.TidyUp(); }

    // Picks the feed through its menu entry, as a user would. Feeds are matched by address and not
    // by name, and a divider has no item, so it cannot match.
    void select(TFeed& selected) {
        for (const TListMenuEntry& entry : view.Menu())
            if (entry.Item == &selected) return view.SelectItem(entry);
        ADD_FAILURE() << "not listed: " << selected.Name();
    }
    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (int i = 0; i < feeds().Count(); ++i) all.push_back(feeds().GetFeed(i)->Name());
        return all;
    }
    RAdudIvaruvGroup& table() { return view.FairReport().GetGroups(0); }

    TFrameFeeds view;
};

TEST_F(FeedsList, IsTheFarmsFeedsDatabaseWithTheFeedScreenBesideIt) {
    EXPECT_EQ(view.Title().UID, 272u);
    EXPECT_EQ(view.Title().DisplayCaption(), "Feeds for System 2");
    EXPECT_EQ(view.List(), &feeds());
    EXPECT_EQ(view.btnNew11().Caption(), "New Feed");
    // The New button works through its drop-down alone: it has a menu and no click handler,
    // because a new feed needs a class first.
    EXPECT_EQ(view.btnNew11().PopupMenu(), &view.mnuNew());
    EXPECT_FALSE(view.btnNew11().OnClick);
    EXPECT_EQ(view.btnDuplicate11().Hint(), "Duplicate Feed");
    ASSERT_NE(view.SubFrame(), nullptr);
    EXPECT_EQ(&view.SubFrame()->ClassType(), &TFrameFeed::Class());
    // List and feed screen must point at the same feed, and the one chosen at the start is a feed
    // in use.
    EXPECT_EQ(view.SubFrame()->SelObject(), view.SubObject());
    ASSERT_NE(view.SubObject(), nullptr);
    EXPECT_TRUE(view.SubObject()->IsInUse());
    EXPECT_TRUE(view.ImageOutputsEnabled());
    EXPECT_TRUE(view.TextOutputsEnabled());

    std::vector<std::string> dropDown;
    // The drop-down and the item menu offer the same six classes in different orders: Cash Crop is
    // second here and fourth there. The exact lists keep both orders fixed.
    for (int i = 0; i < view.mnuNew().Count(); ++i)
        dropDown.push_back(view.mnuNew().Item(i).Caption);
    EXPECT_EQ(dropDown,
              (std::vector<std::string>{"Pasture Conserved", "Cash Crop", "Harvested Crop",
                                        "Grazed Crop", "Bought Feed", "Calf Feed"}));
    std::vector<std::string> itemMenu;
    // Hidden entries are left out, so the comparison is with what a user would see, the dividing
    // line included.
    for (int i = 0; i < view.mnuList().Count(); ++i)
        if (view.mnuList().Item(i).Visible) itemMenu.push_back(view.mnuList().Item(i).Caption);
    EXPECT_EQ(itemMenu, (std::vector<std::string>{
                            "New Pasture Conserved", "New Harvested Crop", "New Grazed Crop",
                            "New Cash Crop", "New Bought Feed", "New Calf Feed", "-", "Duplicate",
                            "Duplicate as Bought Feed", "Delete"}));
}

TEST_F(FeedsList, TheMenuGroupsTheFeedsByClassWithTheirPicturesAndTheFeedsInUseBold) {
    // Conserved silage, bought maize and three calf feeds: three groups.
    int separators = 0;
    const TFeed* previous = nullptr;
    bool lastWasSeparator = false;
    for (const TListMenuEntry& entry : view.Menu()) {
        if (entry.Style == TMenuItemStyle::isDivider) {
            ++separators;
            EXPECT_EQ(entry.Item, nullptr);
            EXPECT_NE(previous, nullptr) << "a separator first";
            lastWasSeparator = true;
            continue;
        }
        const auto* listed = dynamic_cast<const TFeed*>(entry.Item);
        ASSERT_NE(listed, nullptr);
        SCOPED_TRACE(listed->Name());
        if (previous) {
            // Checked both ways: a separator must stand where the class changes and must not stand
            // between two feeds of one class. The first feed has nothing before it and is skipped.
            EXPECT_EQ(lastWasSeparator, previous->FeedClass() != listed->FeedClass());
        }
        EXPECT_EQ(entry.Caption, listed->Name());
        EXPECT_EQ(entry.ImageIndex, TFrameFeeds::ClassImageIndex(listed->FeedClass()));
        EXPECT_EQ(entry.Bold, listed->IsInUse());
        EXPECT_EQ(entry.Selected, listed == view.SubObject());
        previous = listed;
        lastWasSeparator = false;
    }
    // Three groups need two separators, and five feeds with two separators make seven entries. A
    // stray separator at the end would show up in these counts.
    EXPECT_EQ(separators, 2);
    EXPECT_EQ(view.Menu().size(), 7u);
    EXPECT_EQ(TFrameFeeds::ClassImageIndex(TFeedClass::fcConserved), 12);
    EXPECT_EQ(TFrameFeeds::ClassImageIndex(TFeedClass::fcCashCrop), 13);
    EXPECT_EQ(TFrameFeeds::ClassImageIndex(TFeedClass::fcFeed), 14);
    EXPECT_EQ(TFrameFeeds::ClassImageIndex(TFeedClass::fcForage), 15);
    EXPECT_EQ(TFrameFeeds::ClassImageIndex(TFeedClass::fcBought), 16);
    EXPECT_EQ(TFrameFeeds::ClassImageIndex(TFeedClass::fcCalfFeed), 17);
}

TEST_F(FeedsList, NewFeedsAreNumberedByClassAndFeedFromCropStartOrFinishByClass) {
    // The classes without a rule keep a new feed's default.
    const bool byDefault = static_cast<TFeed*>(TFeedList(nullptr).AddItem())->PostHarvest();
    struct Row {
        const char* entry;
        TFeedClass feedClass;
        const char* name;
        bool postHarvest;
    };
    // Cash Crop appears twice to show the number going up from 1 to 2. The number does not count
    // the feeds of a class: the farm already has three calf feeds, and the first new one is still
    // Calf Feed 1.
    const Row rows[] = {
        {"Cash Crop", TFeedClass::fcCashCrop, "Cash Crop 1", byDefault},
        {"Cash Crop", TFeedClass::fcCashCrop, "Cash Crop 2", byDefault},
        {"Pasture Conserved", TFeedClass::fcConserved, "Pasture Conserved 1", true},
        {"Harvested Crop", TFeedClass::fcFeed, "Harvested Crop 1", true},
        {"Grazed Crop", TFeedClass::fcForage, "Grazed Crop 1", false},
        {"Calf Feed", TFeedClass::fcCalfFeed, "Calf Feed 1", byDefault},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click(view.mnuNew(), row.entry);
        // A new feed becomes the selection at once, so the list's current object is the feed just
        // made.
        auto* made = dynamic_cast<TFeed*>(view.SubObject());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Name(), row.name);
        EXPECT_EQ(made->FeedClass(), row.feedClass);
        EXPECT_EQ(made->PostHarvest(), row.postHarvest);
        // The newest entry of the undo log is the last one, and it is named after the class that
        // was clicked.
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(),
                  "Add " + std::string(row.entry));
        EXPECT_EQ(view.btnDelete11().Enabled(), true);
        EXPECT_EQ(view.btnDuplicate11().Enabled(), row.feedClass != TFeedClass::fcCalfFeed);
        // Rebuilding the list must not move the selection away from the new feed.
        view.Refresh();
        EXPECT_EQ(view.SubObject(), made);
    }
    // The database stays in class order.
    for (int i = 1; i < feeds().Count(); ++i)
        EXPECT_LE(feeds().GetFeed(i - 1)->FeedClassSortInt(),
                  feeds().GetFeed(i)->FeedClassSortInt());
    // The item menu's entries make the same feeds.
    click(view.mnuList(), "New Cash Crop");
    // Two cash crops were made from the drop-down, so this one is the third: both menus share the
    // same numbering.
    EXPECT_EQ(view.SubObject()->Name(), "Cash Crop 3");
}

TEST_F(FeedsList, DuplicatingAsBoughtNamesTheCopiesAfterTheFeedWithBought) {
    TFeed& silage = feed("Pasture Silage");
    // The first copy takes the plain name with "Bought" and the second gets a 2; there is no
    // "Bought 1".
    for (const char* expected : {"Pasture Silage Bought", "Pasture Silage Bought 2"}) {
        SCOPED_TRACE(expected);
        // The copy became the selection in the first round, and a bought feed cannot be duplicated
        // as bought, so the silage has to be picked again.
        select(silage);
        ASSERT_TRUE(entryEnabled(view.mnuList(), "Duplicate as Bought Feed"));
        const int count = feeds().Count();
        click(view.mnuList(), "Duplicate as Bought Feed");
        ASSERT_EQ(feeds().Count(), count + 1);
        auto* copy = dynamic_cast<TFeed*>(view.SubObject());
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, &silage);
        EXPECT_EQ(copy->Name(), expected);
        EXPECT_EQ(copy->FeedClass(), TFeedClass::fcBought);
        EXPECT_EQ(copy->UnitName(), silage.UnitName());
        EXPECT_FLOAT_EQ(copy->ME2().Mean(), silage.ME2().Mean());
        // The copy needs an identity of its own; with the same GUID the two feeds could not be
        // told apart by it.
        EXPECT_NE(copy->LifetimeID().GUID().AsString(), silage.LifetimeID().GUID().AsString());
        EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(),
                  "Duplicate Pasture Silage as Bought Feed");
        // The change of class belongs to the copy; the silage itself stays conserved.
        EXPECT_EQ(silage.FeedClass(), TFeedClass::fcConserved);
        view.Refresh();
    }
}

TEST_F(FeedsList, ACopyIsNotABuiltInFeed) {
    TFeed& silage = feed("Pasture Silage");
    // The silage is marked as built in first, so a copy that took over every setting would carry
    // the mark too and fail below.
    silage.SetSystem(true);
    select(silage);
    view.DuplicateItem();
    auto* copy = dynamic_cast<TFeed*>(view.SubObject());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &silage);
    EXPECT_FALSE(copy->System());
    EXPECT_TRUE(silage.System());
    // The plain duplicate keeps the class, unlike the one made as a bought feed.
    EXPECT_EQ(copy->FeedClass(), TFeedClass::fcConserved);
}

// What the selected feed's class and the lock leave enabled.
TEST_F(FeedsList, CalfFeedsAreNotDuplicatedAndBoughtFeedsNotDuplicatedAsBought) {
    struct Row {
        const char* feed;
        bool locked;
        bool duplicate;
        bool asBought;
        bool add;
    };
    // Maize separates the two commands: it can be duplicated, but not as bought, which it already
    // is. The last row repeats the silage under the lock, so the lock is the one thing that
    // differs from the first row.
    const Row rows[] = {
        {"Pasture Silage", false, true, true, true},
        {"Maize bought", false, true, false, true},
        {"Calf Meal", false, false, false, true},
        {"Colostrum/Milk", false, false, false, true},
        {"Pasture Silage", true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.feed) + (row.locked ? " locked" : ""));
        // Set on each row, so one row's lock does not carry over to the next. The last row leaves
        // the view locked for the clicks after the loop.
        view.SetLocked(row.locked);
        select(feed(row.feed));
        EXPECT_EQ(view.btnDuplicate11().Enabled(), row.duplicate);
        EXPECT_EQ(entryEnabled(view.mnuList(), "Duplicate"), row.duplicate);
        EXPECT_EQ(entryEnabled(view.mnuList(), "Duplicate as Bought Feed"), row.asBought);
        EXPECT_EQ(view.btnNew11().Enabled(), row.add);
        for (const char* entry : {"New Pasture Conserved", "New Harvested Crop", "New Grazed Crop",
                                  "New Cash Crop", "New Bought Feed", "New Calf Feed"})
            EXPECT_EQ(entryEnabled(view.mnuList(), entry), row.add) << entry;
        for (int i = 0; i < view.mnuNew().Count(); ++i)
            EXPECT_EQ(view.mnuNew().Item(i).Enabled, row.add) << view.mnuNew().Item(i).Caption;
    }
    // A locked view makes nothing from its menus.
    const int count = feeds().Count();
    // click goes ahead even on a disabled entry, so an unchanged count shows that the lock stops
    // the action itself. The silage is still selected, which unlocked would allow the duplicate as
    // bought.
    click(view.mnuNew(), "Cash Crop");
    click(view.mnuList(), "New Bought Feed");
    click(view.mnuList(), "Duplicate as Bought Feed");
    EXPECT_EQ(feeds().Count(), count);
}

TEST_F(FeedsList, TheTableHasALineOnlyWhereTheClassChanges) {
    RAdudIvaruvBand& header = table().ColHeader();
    RAdudIvaruvBand& data = table().Data();
    ASSERT_EQ(header.RowCount(), 2);
    ASSERT_EQ(header.ColCount(), 10);
    ASSERT_EQ(data.RowCount(), feeds().Count());
    const std::vector<std::string> firstHeader = {"Name",          "Class",      "Units",
                                                  "Unit Size",     "Dry Matter", "Energy",
                                                  "Default Yield", "Cash Price", "Production Cost"};
    // Nine captions cover ten columns, because "Production Cost" in column 8 spans columns 8 and
    // 9.
    for (int col = 0; col < 9; ++col)
        EXPECT_EQ(askCell(header, col, 0)->Text(), firstHeader[static_cast<std::size_t>(col)]);
    EXPECT_EQ(askCell(header, 0, 0)->RowSpan, 2);
    EXPECT_EQ(askCell(header, 0, 0)->ColWidth, 2.0);
    EXPECT_EQ(askCell(header, 8, 0)->ColSpan, 2);
    const std::vector<std::string> secondHeader = {"kg/unit", "%",    "MJME/kgDM", "units/ha",
                                                   "$",       "$/ha", "$/unit"};
    // The second row starts at column 3, so the text index is the column less 3: column 3 reads
    // "kg/unit" and column 9 "$/unit".
    for (int col = 3; col < 10; ++col)
        EXPECT_EQ(askCell(header, col, 1)->Text(), secondHeader[static_cast<std::size_t>(col - 3)]);

    for (int row = 0; row < data.RowCount(); ++row) {
        const TFeed& listed = *feeds().GetFeed(row);
        SCOPED_TRACE(listed.Name());
        // The first row starts a class and the last row ends one without looking at a neighbour,
        // which keeps the index inside the list. A class with a single feed, like the silage, has
        // a line above and below.
        const bool classStarts =
            row == 0 || feeds().GetFeed(row - 1)->FeedClass() != listed.FeedClass();
        const bool classEnds = row == data.RowCount() - 1 ||
                               feeds().GetFeed(row + 1)->FeedClass() != listed.FeedClass();
        // The line has to run across the whole table, so the frame is checked in all ten columns.
        for (int col = 0; col < 10; ++col) {
            const auto cell = askCell(data, col, row);
            EXPECT_EQ(cell->Frame.Top.Visible, classStarts);
            EXPECT_EQ(cell->Frame.Bottom.Visible, classEnds);
        }
        EXPECT_EQ(askCell(data, 0, row)->Text(), listed.Name());
        EXPECT_EQ(askCell(data, 2, row)->Text(), listed.UnitName());
        EXPECT_EQ(askCell(data, 5, row)->Decimals, 1);
        EXPECT_EQ(askCell(data, 7, row)->Decimals, 2);
    }
    // Class captions of the table, zeros blank.
    const TFeed& silage = feed("Pasture Silage");
    // Table rows follow the database order, so a feed's index in the list is also its row.
    const int silageRow = feeds().IndexOf(&silage);
    EXPECT_EQ(askCell(data, 1, silageRow)->Text(), "Conserved");
    EXPECT_EQ(askCell(data, 1, feeds().IndexOf(&feed("Maize bought")))->Text(), "Bought");
    EXPECT_EQ(askCell(data, 1, feeds().IndexOf(&feed("Calf Meal")))->Text(), "Calf Feed");
    // The silage has no production cost, and the cell stays empty instead of showing a zero. The
    // unit size next checked shows the thousands separator.
    EXPECT_EQ(askCell(data, 8, silageRow)->Text(), "");
    EXPECT_EQ(askCell(data, 3, silageRow)->Text(), "1,000");

    std::ostringstream exported;
    view.ExportToFile(exported, true);
    // Looks for the start of the silage's line only: quoted texts, separated by commas, in the
    // column order of the table.
    EXPECT_NE(exported.str().find("\"Pasture Silage\",\"Conserved\",\"tonnes DM\""),
              std::string::npos)
        << exported.str();
}

TEST_F(FeedsList, ShowsTheCurrencyWarningWhenPricesAreEditedInAnotherCurrency) {
    // Without this starting count of none, a warning that was there from the beginning would
    // satisfy the check below.
    EXPECT_EQ(view.PanelWarning().Count(), 0);
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    // The exchange is changed on the farm and not through the view, so the panel is compared after
    // a refresh.
    view.Refresh();
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption, m_farm.Exchange().Warning());
}

// "Crops & Feeds" of the farm's page menus opens the list, and the list the feed's screen.
TEST_F(FeedsList, TheFarmsPageMenusReachTheListAndTheListTheFeed) {
    const TDisplayFrameController controller;
    for (const PageMenuKind kind :
         {PageMenuKind::Farm, PageMenuKind::FarmTools, PageMenuKind::FarmLite}) {
        SCOPED_TRACE(static_cast<int>(kind));
        bool found = false;
        for (const PageMenuRow& row : PageMenuRows(kind)) {
            if (std::string(row.Caption) != "Crops & Feeds") continue;
            found = true;
            // The menu caption itself is the page name, so a caption changed in the menu alone
            // would no longer lead to the list.
            const TFrameDisplayClass* viewClass = controller.FrameByName(&m_farm, -1, row.Caption);
            ASSERT_NE(viewClass, nullptr);
            EXPECT_EQ(viewClass, &TFrameFeeds::Class());
            const std::unique_ptr<TFrameDisplay> page = viewClass->Create();
            // Opening the page on the farm is what gives it the feed screen beside the list. The
            // page is tidied up before its owner destroys it, as the fixture does with its own
            // view.
            page->SetSelObject(&m_farm);
            auto& list = dynamic_cast<TFrameFeeds&>(*page);
            ASSERT_NE(list.SubFrame(), nullptr);
            EXPECT_EQ(&list.SubFrame()->ClassType(), &TFrameFeed::Class());
            page->TidyUp();
        }
        // Without this flag a menu that had lost the entry would skip every row and pass.
        EXPECT_TRUE(found);
    }
    // The object decides along with the name: the farm's "report" is the list, and a feed's
    // "properties" is the single feed screen.
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "report"), &TFrameFeeds::Class());
    EXPECT_EQ(controller.FrameByName(&feed("Calf Meal"), -1, "properties"), &TFrameFeed::Class());
}

}  // namespace
}  // namespace verdane::test
