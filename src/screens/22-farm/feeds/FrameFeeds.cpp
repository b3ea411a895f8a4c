/*
 * Presents the farm's feeds as a list grouped by class, makes and copies feeds, and fills an
 * output table from the same list. The constructor wires the two menus and the table's cell
 * callbacks once. After that FillMenu sorts the feeds and turns them into list entries, Refresh
 * sizes the table, and the callbacks look feeds up by row when the grid asks for a cell. The feed
 * list is fetched from the farm at each use and is null without a farm, so the methods test it
 * first. New and copied feeds become the selection, from which EnableButtons decides what may be
 * duplicated.
 */
#include "screens/22-farm/feeds/FrameFeeds.h"

#include "Common/CurrencyExchange.h"
#include "Common/UndoLog.h"
#include "controls/model/PanelButton.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/BitmapCanvas.h"
#include "screens/22-farm/feeds/FrameFeed.h"
#include "shell/FrameClassRegistry.h"

#include <array>
#include <utility>

namespace verdane {

const TFrameDisplayClass& TFrameFeeds::Class() {
    return DeclareFrameDisplayClass<TFrameFeeds>("TFrameFeeds", TFrameList::Class(),
                                                 {"Feeds", {}, 272});
}

namespace {

constexpr int FeedTableColumns = 10;
constexpr int NewFeedImage = 12;

// What the screen needs to show one class. The image numbers do not follow the row order: the
// fourth row has image 16 and the fifth has image 15, so an image must be read from the row and
// not worked out from the class.
struct FeedClassRow {
    TFeedClass feedClass;
    int image;
    // The class in the output table.
    const char* tableCaption;
    // Blue-green-red, for the class's picture.
    TColor pictureColor;
};

// In class order.
constexpr std::array<FeedClassRow, 6> FeedClassRows = {{
    {TFeedClass::fcConserved, 12, "Conserved", 0x6085DD},
    {TFeedClass::fcCashCrop, 13, "Cash Crop", 0x2FA84F},
    {TFeedClass::fcFeed, 14, "Harvested Crop", 0x40C0E0},
    {TFeedClass::fcBought, 16, "Bought", 0xC08040},
    {TFeedClass::fcForage, 15, "Grazed Crop", 0x60E090},
    {TFeedClass::fcCalfFeed, 17, "Calf Feed", 0xF0F0F0},
}};

// Indexes the table by the class's number instead of searching it, so a row out of class order
// would give a feed the wrong caption and picture. A number of 6 or more returns null, and callers
// must have a fallback for it.
const FeedClassRow* feedClassRow(TFeedClass feedClass) {
    const auto code = static_cast<std::size_t>(feedClass);
    return code < FeedClassRows.size() ? &FeedClassRows[code] : nullptr;
}

// The drop-down's order, and the item menu's.
constexpr std::array<TFeedClass, 6> DropDownOrder = {
    TFeedClass::fcConserved, TFeedClass::fcCashCrop, TFeedClass::fcFeed,
    TFeedClass::fcForage,    TFeedClass::fcBought,   TFeedClass::fcCalfFeed};
// EnableButtons walks this same array to find the entries again, so a class left out here would
// lose its menu entry without upsetting the others.
constexpr std::array<TFeedClass, 6> ItemMenuOrder = {
    TFeedClass::fcConserved, TFeedClass::fcFeed,   TFeedClass::fcForage,
    TFeedClass::fcCashCrop,  TFeedClass::fcBought, TFeedClass::fcCalfFeed};

// These captions are also the keys by which enableListEntry finds the entries, so the constructor
// and EnableButtons must share them.
constexpr const char* DuplicateCaption = "Duplicate";
constexpr const char* DuplicateAsBoughtCaption = "Duplicate as Bought Feed";

// A square of the class's colour in a black frame, on a fuchsia key (the bottom-left pixel).
class FeedClassImages : public TImageList {
public:
    // Draws the picture afresh at each call. An index that no row has leaves the plain key colour,
    // which is a blank picture.
    Bitmap GetBitmap(int index) const override {
        Bitmap picture(16, 16);
        BitmapCanvas canvas(picture);
        canvas.brush().Color = 0xFF00FF;
        canvas.fillRect({0, 0, 16, 16});
        for (const FeedClassRow& row : FeedClassRows) {
            if (row.image != index) continue;
            canvas.brush().Color = row.pictureColor;
            canvas.pen().Color = clBlack;
            // The frame starts two pixels in and three down, which leaves the bottom-left pixel in
            // the key colour. Drawn to the edge, it would turn that pixel black and change the
            // key.
            canvas.rectangle({2, 3, 14, 13});
        }
        return picture;
    }
};

}  // namespace

TFrameFeeds::TFrameFeeds() {
    FSubFrameClass = &TFrameFeed::Class();
    FSubCaption = "Feed";
    FImageIndex = NewFeedImage;
    FHasTable = false;
    // No plot, and the table is not shown: no Plot and Table buttons.
    HideTabs = true;

    // "New Feed" has no action of its own: it opens the classes.
    TPanelButton& add = btnNew11();
    add.OnClick = nullptr;
    // Image 12 is also the conserved class's picture, so the button and that class look the same.
    add.SetGlyph(ImageListDairy().GetBitmap(NewFeedImage));
    add.SetArrow(true);
    add.SetArrowStyle(TArrowStyle::asMini);
    add.SetArrowDir(TArrowDir::adDown);
    add.SetArrowPos(TArrowPos::apRight);
    add.SetPopupMenu(&m_mnuNew);
    // The class is captured by value because the handler runs long after the loop variable has
    // gone.
    for (const TFeedClass feedClass : DropDownOrder)
        m_mnuNew.Add(FeedClassAsString(feedClass)).OnClick =
            [this, feedClass](const PopupMenuEntry&) { NewFeed(feedClass); };

    // The item menu. Its first entry stays the base's "New", hidden: the base captions it.
    PopupMenuModel& menu = mnuList();
    // Entries already in the menu are dropped first, so the order of the calls below is the whole
    // order of the menu.
    menu.Clear();
    menu.Add("New").Visible = false;
    // The caption is built from "New " and the class's name, exactly as EnableButtons builds it to
    // find the entry again.
    for (const TFeedClass feedClass : ItemMenuOrder)
        menu.Add("New " + FeedClassAsString(feedClass)).OnClick =
            [this, feedClass](const PopupMenuEntry&) { NewFeed(feedClass); };
    menu.Add("-");
    menu.Add(DuplicateCaption).OnClick = [this](const PopupMenuEntry&) { DuplicateItem(); };
    menu.Add(DuplicateAsBoughtCaption).OnClick = [this](const PopupMenuEntry&) {
        DuplicateAsBought();
    };
    menu.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteItem(); };

    // The table exists for the outputs only.
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(FeedTableColumns);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FeedTableColumns);
    // The table starts without data rows. Refresh sets the count from the feed list, so it has to
    // run before the outputs show anything.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
}

TFrameFeeds::~TFrameFeeds() = default;

// The images are built at the first call and shared by all screens of this kind. They last until
// the program ends, so the returned reference stays good.
const TImageList& TFrameFeeds::ImageListDairy() {
    static const FeedClassImages images;
    return images;
}

// A class without a row gets the New button's image, so a list entry still has a picture.
int TFrameFeeds::ClassImageIndex(TFeedClass feedClass) {
    const FeedClassRow* row = feedClassRow(feedClass);
    return row ? row->image : NewFeedImage;
}

TFeedList* TFrameFeeds::feeds() const {
    return Farm() ? &Farm()->Feeds() : nullptr;
}

TStoreList* TFrameFeeds::GetList() {
    return feeds();
}

// Rows outside the list give null instead of failing. GetDataCell relies on this when it asks for
// the row before the first and the row after the last.
TFeed* TFrameFeeds::feedOfRow(int row) const {
    TFeedList* list = feeds();
    if (!list || row < 0 || row >= list->Count()) return nullptr;
    return list->GetFeed(row);
}

// The row count follows the list as it is now, so this must run again after feeds are added or
// deleted. Spans are reset after the resize and before the repaint, so that merged cells are
// worked out for the new size.
void TFrameFeeds::Refresh() {
    TFrameList::Refresh();
    EnableOutputs(true, true);
    TFeedList* list = feeds();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(list ? list->Count() : 0);
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    if (Farm()) {
        const std::string warning = Farm()->Exchange().Warning();
        // A pending currency warning is given again at each refresh for as long as the farm's
        // exchange reports one.
        if (!warning.empty()) Warn(warning);
    }
    FairReport().Invalidate();
}

// Sorts the farm's own list, not a copy, so the output table, which reads the same list by index,
// follows the same order.
void TFrameFeeds::FillMenu() {
    FMenu.clear();
    if (TFeedList* list = feeds()) {
        list->SortByFeedClass();
        for (int i = 0; i < list->Count(); ++i) {
            TFeed& feed = *list->GetFeed(i);
            // Compares neighbours only, which is why the sort must come first. Classes Conserved,
            // Conserved, Bought give two entries, a divider and one entry. The test on i keeps the
            // first feed from looking at index -1.
            if (i > 0 && feed.FeedClass() != list->GetFeed(i - 1)->FeedClass()) {
                TListMenuEntry separator;
                separator.Style = TMenuItemStyle::isDivider;
                FMenu.push_back(std::move(separator));
            }
            TListMenuEntry entry = MenuEntryFor(feed);
            entry.ImageIndex = ClassImageIndex(feed.FeedClass());
            FMenu.push_back(std::move(entry));
        }
    }
    // Runs without a farm too, so that an emptied menu is also passed on.
    MenuFilled();
}

// Matches the whole caption and sets each entry that has it. A caption that matches nothing is
// passed over silently, so a renamed entry would just stop being updated.
void TFrameFeeds::enableListEntry(const std::string& caption, bool enabled) {
    PopupMenuModel& menu = mnuList();
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) menu.Item(i).Enabled = enabled;
}

// The base must go first: its setting of the Duplicate button is read below, and for calf feeds it
// is then overridden.
void TFrameFeeds::EnableButtons() {
    TFrameList::EnableButtons();
    // Nothing is made while the view is locked.
    const bool canAdd = feeds() != nullptr && !Locked();
    for (int i = 0; i < m_mnuNew.Count(); ++i) m_mnuNew.Item(i).Enabled = canAdd;
    for (const TFeedClass feedClass : ItemMenuOrder)
        enableListEntry("New " + FeedClassAsString(feedClass), canAdd);

    // The cast gives null when nothing is selected or the selection is not a feed, and then
    // "Duplicate as Bought Feed" is off.
    const auto* feed = dynamic_cast<const TFeed*>(SubObject());
    bool asBought = btnDuplicate11().Enabled() && feed != nullptr;
    if (feed && feed->FeedClass() == TFeedClass::fcBought) asBought = false;
    // A calf feed allows neither kind of copy and a bought feed only the plain one. Feeds of the
    // other classes allow both, provided the base left the Duplicate button on.
    if (feed && feed->FeedClass() == TFeedClass::fcCalfFeed) {
        btnDuplicate11().SetEnabled(false);
        enableListEntry(DuplicateCaption, false);
        asBought = false;
    }
    enableListEntry(DuplicateAsBoughtCaption, asBought);
}

// Checks the list and the lock again, so a call that does not come through the menus also does
// nothing while the view is locked.
void TFrameFeeds::NewFeed(TFeedClass feedClass) {
    TFeedList* list = feeds();
    if (!list || Locked()) return;
    const std::string caption = FeedClassAsString(feedClass);
    UndoLog().Add("Add", caption, "");
    // The snapshot is taken before the item is added, so it holds the list without the new feed.
    list->SaveSnapshot();
    auto& feed = static_cast<TFeed&>(*list->AddItem());
    feed.SetFeedClass(feedClass);
    feed.SetName(list->UniqueName(caption));
    // Conserved and harvested feeds are post-harvest and grazed forage is not. The other three
    // classes keep the value the new item came with.
    if (feedClass == TFeedClass::fcConserved || feedClass == TFeedClass::fcFeed)
        feed.SetPostHarvest(true);
    else if (feedClass == TFeedClass::fcForage)
        feed.SetPostHarvest(false);
    // Selected before EnableButtons runs, since that method judges the duplicate commands by the
    // selected feed.
    FSubObject = &feed;
    list->SortByFeedClass();
    EnableButtons();
}

// Tells whether the base made a copy by whether the selection moved. Without this test a refused
// duplicate would clear the system flag of the original feed.
void TFrameFeeds::DuplicateItem() {
    TStoreObject* const original = SubObject();
    TFrameList::DuplicateItem();
    if (SubObject() == original) return;
    if (auto* copy = dynamic_cast<TFeed*>(SubObject())) copy->SetSystem(false);
}

void TFrameFeeds::DuplicateAsBought() {
    auto* feed = dynamic_cast<TFeed*>(SubObject());
    TFeedList* list = feeds();
    if (!feed || !list || !Farm()) return;
    Farm()->SaveSnapshot();
    UndoLog().Add("Duplicate", feed->Name() + " as Bought Feed", "");
    auto& copy = static_cast<TFeed&>(*list->AddItem());
    // Assign comes before the setters below. In the other order it would put the original's class
    // and name back over the new ones.
    copy.Assign(*feed);
    // The copy's identity is initialised anew, so that it does not go on with the one belonging to
    // the original.
    copy.LifetimeID().Initialise();
    copy.SetFeedClass(TFeedClass::fcBought);
    copy.SetName(list->UniqueName(feed->Name() + " Bought", true));
    FSubObject = &copy;
}

// ---- The output table ----

void TFrameFeeds::GetHeaderCell(RAdudIvaruv&, TReportCell& cell) {
    // Without a context the column units still need a currency sign, so a plain dollar is used.
    const std::string dollar = Context() ? Context()->DollarSign() : "$";
    // The first row holds titles and the second holds units. Columns 0 to 2 span both rows and so
    // have no case in the second switch.
    if (cell.Row == 0) {
        InitHeader1Cell(cell, TReportFormat::rfParchment);
        switch (cell.Col) {
            case 0:
                cell.SetText("Name");
                cell.RowSpan = 2;
                cell.ColWidth = 2.0;
                return;
            case 1:
            case 2:
                cell.SetText(cell.Col == 1 ? "Class" : "Units");
                cell.RowSpan = 2;
                cell.ColWidth = 1.2;
                return;
            case 3:
                return cell.SetText("Unit Size");
            case 4:
                return cell.SetText("Dry Matter");
            case 5:
                return cell.SetText("Energy");
            case 6:
                return cell.SetText("Default Yield");
            case 7:
                return cell.SetText("Cash Price");
            case 8:
                cell.SetText("Production Cost");
                // One title covers columns 8 and 9, which the second row tells apart as cost per
                // hectare and per unit.
                cell.ColSpan = 2;
                return;
            default:
                return;
        }
    }
    InitHeader2Cell(cell, TReportFormat::rfParchment);
    switch (cell.Col) {
        case 3:
            return cell.SetText("kg/unit");
        case 4:
            return cell.SetText("%");
        case 5:
            return cell.SetText("MJME/kgDM");
        case 6:
            return cell.SetText("units/ha");
        case 7:
            return cell.SetText(dollar);
        case 8:
            return cell.SetText(dollar + "/ha");
        case 9:
            return cell.SetText(dollar + "/unit");
        default:
            return;
    }
}

void TFrameFeeds::GetDataCell(RAdudIvaruv&, TReportCell& cell) {
    TFeed* feed = feedOfRow(cell.Row);
    if (!feed) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // A line only where the class changes, and around the table.
    const TFeed* before = feedOfRow(cell.Row - 1);
    // With classes Conserved, Conserved, Bought, row 0 shows its top line, row 1 its bottom line
    // and row 2 both. A missing neighbour counts as a change, which closes the table at its ends.
    const TFeed* after = feedOfRow(cell.Row + 1);
    if (before && before->FeedClass() == feed->FeedClass())
        cell.Frame.Top.Hide();
    else
        cell.Frame.Top.Show();
    if (after && after->FeedClass() == feed->FeedClass())
        cell.Frame.Bottom.Hide();
    else
        cell.Frame.Bottom.Show();
    cell.BlankZero = true;
    // Sets the decimals and the value together, so that no column keeps the default by oversight:
    // none for sizes and dry matter, one for energy and yield, two for money.
    const auto number = [&cell](double value, int decimals) {
        cell.Decimals = decimals;
        cell.SetAsFloat(value);
    };
    switch (cell.Col) {
        case 0:
            cell.Alignment = TCellAlignment::caLeft;
            return cell.SetText(feed->Name());
        case 1: {
            const FeedClassRow* row = feedClassRow(feed->FeedClass());
            return cell.SetText(row ? row->tableCaption : "");
        }
        case 2:
            return cell.SetText(feed->UnitName());
        case 3:
            return number(feed->UnitSize(), 0);
        case 4:
            return number(feed->DM(), 0);
        case 5:
            return number(feed->ME2().Mean(), 1);
        case 6:
            return number(feed->DefYield(), 1);
        case 7:
            return number(feed->CashPriceAvg(), 2);
        case 8:
            return number(feed->CostHa(), 2);
        case 9:
            return number(feed->CostUnit(), 2);
        default:
            return;
    }
}

}  // namespace verdane
