/*
 * Keeps one plan's crops in a tree, with a hosted property editor for the selected crop and
 * commands to add, duplicate and delete. Refresh resolves the plan, farm and calendar from the
 * selected object, and every later step works from these. A change to the crops ends in rebuild,
 * which refills the crop list, then the tree, which in turn settles the selection and the editor.
 * The crop list and the tree rows hold plain pointers to crops owned elsewhere, so both must be
 * refilled whenever a crop comes or goes.
 */
#include "screens/22-farm/crops/FrameCrops2.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "controls/model/ButtonGlyphs.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CropList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "screens/22-farm/crops/EventEditorParts.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameCrops2::Class() {
    return DeclareFrameDisplayClass<TFrameCrops2>("TFrameCrops2", TFrameDisplay::Class(),
                                                  {"Crops", "crops"});
}

TFrameCrops2::TFrameCrops2() {
    m_btnNew.SetArrowDir(TArrowDir::adDown);
    m_btnNew.SetCaption("New Crop");
    m_btnNew.SetArrow(true);
    // The button keeps this same menu object; FillNewCropMenu only replaces its entries, so it
    // need not be attached again.
    m_btnNew.SetPopupMenu(&m_mnuBlocks);
    m_btnDelete.SetGlyph(DeleteGlyph());
    m_btnDelete.SetHint("Delete Crop");
    m_btnDelete.OnClick = [this](TPanelButton&) { btnDelete1Click(); };

    m_tree.OnCustomDrawItem = [this](Canvas& canvas, int index, const TRect& textRect) {
        TreeView1AdvancedCustomDrawItem(canvas, index, textRect);
    };
    m_tree.OnClick = [this] { TreeView1Click(); };
    m_tree.OnKeyUp = [this](std::uint16_t key) { TreeView1KeyUp(key); };
    m_tree.OnMouseDown = [this](const MouseEvent& event) { TreeView1MouseDown(event); };

    // The crop list has no nitrogen to add: the menu's first entry stays hidden.
    m_mnuNitrogen.Add("New Nitrogen").Visible = false;
    m_mnuNitrogen.Add("-");
    m_mnuNitrogen.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateFert(); };
    m_mnuNitrogen.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteFert(); };
}

// Defined here, where TFrameCropProperties is a complete type, because destroying the owned editor
// needs its destructor.
TFrameCrops2::~TFrameCrops2() = default;

// With no plan only the view's own lock counts, so a false result does not mean that FPlan may be
// used.
bool TFrameCrops2::isLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

void TFrameCrops2::contentChanged() {
    if (onContentChanged) onContentChanged();
}

void TFrameCrops2::SelChanged() {
    if (OnSelChange) OnSelChange(*this);
}

void TFrameCrops2::Refresh() {
    TFrameDisplay::Refresh();
    Title().SetPageName("Crops" + MonthAsString());
    EnableOutputs(true, true);
    FPlan = dynamic_cast<TPlan*>(SelObject());
    FFarm = FPlan ? FPlan->GetAncestor<TFarm>() : nullptr;
    FCal = FFarm ? FFarm->FarmCal() : nullptr;
    // A plan outside a farm is treated as no plan, so a non-null FPlan implies a non-null FFarm.
    if (!FFarm) FPlan = nullptr;
    FillNewCropMenu();
    SelChanged();
    FillSortedCrops();
    FillTree();
    // Comes after FillTree, which may have created the editor, given it another crop or released
    // it.
    if (FFrame) FFrame->Refresh();
    enableCommands();
    contentChanged();
}

void TFrameCrops2::TidyUp() {
    TFrameDisplay::TidyUp();
    if (FFrame) FFrame->TidyUp();
}

// A crop that the month filter leaves out cannot stay selected: the rebuild falls back to the
// first row.
void TFrameCrops2::SetSelCrop(TCrop* crop) {
    if (crop == FSelCrop) return;
    FSelCrop = crop;
    rebuild();
}

void TFrameCrops2::rebuild() {
    FillSortedCrops();
    FillTree();
    enableCommands();
    contentChanged();
}

// Nothing is sorted here: crops follow the order of the blocks, then that of each block's visible
// list. Month code 0 switches the month filter off.
void TFrameCrops2::FillSortedCrops() {
    FSortedCrops.clear();
    if (!FPlan) return;
    const std::int32_t month = MonthCode();
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TAuxList<TCrop>& visible = blocks.GetBlock(b)->Crops().Visible();
        for (int i = 0; i < visible.Count(); ++i) {
            TCrop* crop = visible.GetItem(i);
            if (month == 0 || crop->GetIncludesMonth(month)) FSortedCrops.push_back(crop);
        }
    }
}

// Row i of the tree is entry i of FSortedCrops, so FillSortedCrops must have run first. The old
// selection is looked up again by its pointer; if it is gone, row 0 takes over, and an empty tree
// leaves FSelCrop null.
void TFrameCrops2::FillTree() {
    m_tree.Clear();
    for (TCrop* crop : FSortedCrops) m_tree.Add(crop->Caption(), crop, crop->Area() == 0 ? 1 : 0);
    int selected = m_tree.IndexOf(FSelCrop);
    if (selected < 0 && m_tree.Count() > 0) selected = 0;
    m_tree.SetSelected(selected);
    if (selected >= 0) {
        FSelCrop = FSortedCrops[static_cast<std::size_t>(selected)];
        SelChanged();
    } else {
        FSelCrop = nullptr;
    }
    ShowItemProperties();
}

void TFrameCrops2::ShowItemProperties() {
    const int selected = m_tree.Selected();
    if (selected < 0 || !FPlan) {
        m_isPlotVisible = false;
        releaseFrame();
        contentChanged();
        return;
    }
    m_isPlotVisible = true;
    FSelCrop = static_cast<TCrop*>(m_tree.GetNode(selected).Data);
    // The editor is made on the first selection and then reused for other crops, until an empty
    // tree releases it.
    if (!FFrame) {
        FFrame = std::make_unique<TFrameCropProperties>();
        FFrame->Hosted = true;
    }
    FFrame->SetLocked(FPlan->Locked());
    FFrame->SetSelObject(FSelCrop);
    contentChanged();
}

void TFrameCrops2::releaseFrame() {
    if (!FFrame) return;
    FFrame->TidyUp();
    // The callback runs while the editor still exists, so that a host can let go of it before it
    // is destroyed.
    if (onFrameReleasing) onFrameReleasing();
    FFrame.reset();
}

void TFrameCrops2::FillSortedFeeds() {
    FSortedFeeds.clear();
    if (!FFarm) return;
    TFeedList& feeds = FFarm->Feeds();
    for (int i = 0; i < feeds.Count(); ++i) {
        TFeed* feed = feeds.GetFeed(i);
        const TFeedClass feedClass = feed->FeedClass();
        if (feedClass != TFeedClass::fcBought && feedClass != TFeedClass::fcCalfFeed)
            FSortedFeeds.push_back(feed);
    }
    // Names compare without regard to case, and the stable sort leaves feeds with equal names in
    // the farm's order.
    std::stable_sort(FSortedFeeds.begin(), FSortedFeeds.end(), [](TFeed* a, TFeed* b) {
        return LowerCase(a->Name()) < LowerCase(b->Name());
    });
}

void TFrameCrops2::FillNewCropMenu() {
    FillSortedFeeds();
    // The entries go before the submenus they point to. Each entry's handler also captures its
    // block and feed by pointer, so the menu has to be refilled when either list changes.
    m_mnuBlocks.Clear();
    m_blockMenus.clear();
    if (!FPlan) return;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    const auto addFeeds = [this](PopupMenuModel& menu, TPastoralBlock* block) {
        for (TFeed* feed : FSortedFeeds)
            menu.Add(feed->Name()).OnClick = [this, block, feed](const PopupMenuEntry&) {
                AddCropOfFeed(*block, *feed);
            };
    };
    // A single block needs no choice, so its feeds stand directly in the menu; with several blocks
    // each gets a submenu of feeds.
    if (blocks.Count() == 1) {
        addFeeds(m_mnuBlocks, blocks.GetBlock(0));
        return;
    }
    for (int b = 0; b < blocks.Count(); ++b) {
        TPastoralBlock* block = blocks.GetBlock(b);
        auto feedMenu = std::make_unique<PopupMenuModel>();
        addFeeds(*feedMenu, block);
        m_mnuBlocks.Add(block->Name()).SubMenu = feedMenu.get();
        // The menu entry keeps a raw pointer to the submenu; moving the unique_ptr into the
        // vector, or growing the vector, does not change that address.
        m_blockMenus.push_back(std::move(feedMenu));
    }
}

void TFrameCrops2::enableCommands() {
    const bool isUnlocked = !isLocked();
    const bool anyBlock = FPlan && FPlan->Blocks().PastoralList().Count() > 0;
    m_btnNew.SetEnabled(isUnlocked && anyBlock);
    // Follows the lock alone; btnDelete1Click itself ignores a click with no crop selected.
    m_btnDelete.SetEnabled(isUnlocked);
    for (int i = 0; i < m_mnuNitrogen.Count(); ++i) m_mnuNitrogen.Item(i).Enabled = isUnlocked;
}

void TFrameCrops2::AddCropOfFeed(TPastoralBlock& block, TFeed& feed) {
    if (!FPlan || isLocked()) return;
    UndoLog().Add("Add", feed.Name() + " Crop", block.Name());
    // The snapshot is taken before the crop is added, so it holds the plan without it.
    FPlan->SaveSnapshot();
    TCrop& crop = block.Crops().AddCrop(feed);

    // Without a month of the run the crop starts with the display range.
    double first = FCal->Display()->StartDate();
    if (const TMonth* month = MonthCode() != 0 ? FCal->Run()->GetMonthByCode(MonthCode()) : nullptr)
        first = month->StartDate();
    crop.SetDate1(first);
    const std::string lowerName = LowerCase(feed.Name());
    const bool isShort = feed.FeedClass() == TFeedClass::fcConserved ||
                         lowerName.find("silage") != std::string::npos ||
                         lowerName.find("hay") != std::string::npos;
    // Gives a provisional end that the exact, case-sensitive names below may replace. From 1
    // March, two months end on 1 May, and so do the 61 days for "Baleage".
    crop.SetDate2(IncMonth(first, isShort ? 2 : 4));
    const std::string& name = feed.Name();
    if (name == "Baleage" || name == "Pasture Silage") {
        crop.SetDate2(first + 61);
    } else if (name == "Kale") {
        crop.SetDate2(first + 181);
    } else if (name == "Turnips") {
        crop.SetDate2(first + 160);
        crop.SetRegrassing(true);
    }
    const float area = block.Area();
    // The new crop takes a quarter of the block, around its middle: a block of 40 gives position
    // 15 and area 10, so 15 to 25.
    crop.SetMapPos1(area / 2 - area / 8);
    crop.SetArea(area / 4);
    SetSelCrop(&crop);
}

void TFrameCrops2::btnDelete1Click() {
    if (!FSelCrop || isLocked()) return;
    TCrop& crop = *FSelCrop;
    TCropList* list = crop.List();
    if (!list) return;
    UndoLog().Add("Delete", crop.Name(), "");
    FPlan->SaveSnapshot();
    const int index = list->IndexOf(&crop);
    // Cleared before the deletion so that the rebuild does not look for a crop that is gone; the
    // first remaining row is selected instead.
    FSelCrop = nullptr;
    if (index >= 0) list->DeleteItem(index);
    rebuild();
}

// Despite its name it deletes the selected crop, for both the menu entry and the Delete key.
void TFrameCrops2::DeleteFert() {
    btnDelete1Click();
}

void TFrameCrops2::DuplicateFert() {
    if (!FSelCrop || isLocked() || !FSelCrop->CanDuplicate()) return;
    TCrop& source = *FSelCrop;
    TCropList* list = source.List();
    if (!list) return;
    UndoLog().Add("Duplicate", source.Name(), "");
    FPlan->SaveSnapshot();
    auto& copy = *static_cast<TCrop*>(list->AddItem());
    // Assign must come first, since the lines below adjust what it copied: a fresh lifetime ID, a
    // shifted place, then a check of that place, and a name unique in the list.
    copy.Assign(source);
    copy.LifetimeID().Initialise();
    list->OffsetIfNecessary(copy);
    copy.EnsureValidMapPos();
    copy.SetName(list->UniqueName(copy.Name(), false));
    FSelCrop = &copy;
    SelChanged();
    rebuild();
}

void TFrameCrops2::TreeView1Click() {
    const int selected = m_tree.Selected();
    FSelCrop = selected >= 0 ? static_cast<TCrop*>(m_tree.GetNode(selected).Data) : nullptr;
    SelChanged();
    ShowItemProperties();
}

// The arrow keys take the same path as a click, which reads the crop from the tree's current row.
void TFrameCrops2::TreeView1KeyUp(std::uint16_t key) {
    if (key == VK_UP || key == VK_DOWN)
        TreeView1Click();
    else if (key == VK_DELETE)
        DeleteFert();
}

void TFrameCrops2::TreeView1MouseDown(const MouseEvent& event) {
    if (event.Button == TMouseButton::mbRight && onPopupMenu) onPopupMenu(event.X, event.Y);
}

void TFrameCrops2::TreeView1AdvancedCustomDrawItem(Canvas& canvas, int index,
                                                   const TRect& textRect) {
    const auto* crop = static_cast<const TCrop*>(m_tree.GetNode(index).Data);
    // The row is filled before the text is drawn, or the fill would cover the name. Crops with
    // zero area are flagged to the fill, matching the separate value FillTree gives them.
    m_tree.FillRow(canvas, index, textRect, crop->Area() == 0);
    canvas.textOut(textRect.Left + 2, textRect.Top + 1, crop->Name());
}

}  // namespace verdane
