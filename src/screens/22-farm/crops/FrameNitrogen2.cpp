/*
 * Shows a plan's nitrogen applications as one sorted list with a hosted property editor for the
 * selected one. Refresh takes the plan and its calendar from the selected object, then
 * FillSortedFerts collects the applications, FillTree turns them into rows and ShowItemProperties
 * puts the selected row into the editor. The commands change the block's own list and then call
 * rebuild, which runs the same chain again. Row i of the tree stands for element i of
 * FSortedFerts, so the two are filled one right after the other. The view holds plain pointers to
 * applications it does not own.
 */
#include "screens/22-farm/crops/FrameNitrogen2.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "controls/model/ButtonGlyphs.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/NitrogenList.h"
#include "screens/22-farm/crops/EventEditorParts.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace verdane {

const TFrameDisplayClass& TFrameNitrogen2::Class() {
    return DeclareFrameDisplayClass<TFrameNitrogen2>("TFrameNitrogen2", TFrameDisplay::Class(),
                                                     {"Nitrogen", "nitrogen"});
}

// The "New Nitrogen" button gets no click handler here, because SetUpNewNitrogen chooses one by
// the number of blocks. The order of the popup entries matters: enableCommands addresses them by
// index.
TFrameNitrogen2::TFrameNitrogen2() {
    m_btnNew.SetArrowDir(TArrowDir::adDown);
    m_btnNew.SetCaption("New Nitrogen");
    m_btnDelete.SetGlyph(DeleteGlyph());
    m_btnDelete.SetHint("Delete Nitrogen");
    m_btnDelete.OnClick = [this](TPanelButton&) { DeleteNitrogen(); };

    m_tree.OnCustomDrawItem = [this](Canvas& canvas, int index, const TRect& textRect) {
        TreeView1AdvancedCustomDrawItem(canvas, index, textRect);
    };
    m_tree.OnClick = [this] { TreeView1Click(); };
    m_tree.OnKeyUp = [this](std::uint16_t key) { TreeView1KeyUp(key); };
    m_tree.OnMouseDown = [this](const MouseEvent& event) { TreeView1MouseDown(event); };

    // The popup entry has no block menu, so it adds to the first block even when the plan has
    // several.
    m_mnuNitrogen.Add("New Nitrogen").OnClick = [this](const PopupMenuEntry&) {
        if (TPastoralBlock* block = firstBlock()) NewNitrogen(*block);
    };
    m_mnuNitrogen.Add("-");
    m_mnuNitrogen.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateFert(); };
    m_mnuNitrogen.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteNitrogen(); };
}

TFrameNitrogen2::~TFrameNitrogen2() = default;

bool TFrameNitrogen2::isLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// Null without a plan or without pastoral blocks; enableCommands uses that to decide whether "New
// Nitrogen" is available.
TPastoralBlock* TFrameNitrogen2::firstBlock() const {
    if (!FPlan) return nullptr;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    return blocks.Count() > 0 ? blocks.GetBlock(0) : nullptr;
}

void TFrameNitrogen2::contentChanged() {
    if (onContentChanged) onContentChanged();
}

void TFrameNitrogen2::SelChanged() {
    if (OnSelChange) OnSelChange(*this);
}

void TFrameNitrogen2::Refresh() {
    TFrameDisplay::Refresh();
    Title().SetPageName("Nitrogen" + MonthAsString());
    EnableOutputs(true, true);
    FPlan = dynamic_cast<TPlan*>(SelObject());
    FCal = FPlan ? FPlan->Cal() : nullptr;
    // A plan without a calendar counts as no plan. From here on a set FPlan implies a set FCal,
    // which NewNitrogen relies on when it looks up the month.
    if (!FCal) FPlan = nullptr;
    SetUpNewNitrogen();
    SelChanged();
    FillSortedFerts();
    FillTree();
    if (FFrame) FFrame->Refresh();
    enableCommands();
    contentChanged();
}

void TFrameNitrogen2::TidyUp() {
    TFrameDisplay::TidyUp();
    if (FFrame) FFrame->TidyUp();
}

// The part of Refresh that is needed after an application was added or removed. The plan and the
// block menu stay as they are, since the commands do not change the blocks.
void TFrameNitrogen2::rebuild() {
    FillSortedFerts();
    FillTree();
    enableCommands();
    contentChanged();
}

void TFrameNitrogen2::FillSortedFerts() {
    FSortedFerts.clear();
    if (!FPlan) return;
    const std::int32_t month = MonthCode();
    // The block's place is the sort's second key; it is known here without a search.
    struct Entry {
        TNitrogen* Nitrogen;
        int BlockIndex;
    };
    std::vector<Entry> entries;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TAuxList<TNitrogen>& visible = blocks.GetBlock(b)->Nitrogen().Visible();
        for (int i = 0; i < visible.Count(); ++i) {
            TNitrogen* nitrogen = visible.GetItem(i);
            // Month code 0 means that the view has no month, and every visible application is
            // taken.
            if (month == 0 || nitrogen->MonthCode() == month) entries.push_back({nitrogen, b});
        }
    }
    // Order is first day, block, duration, name. Of two applications starting on the same day in
    // blocks 0 and 1, the one in block 0 comes first even if it lasts longer; duration and name
    // only decide within one block.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const TNitrogen& x = *a.Nitrogen;
        const TNitrogen& y = *b.Nitrogen;
        return std::make_tuple(x.Date1(), a.BlockIndex, x.Days(), x.Name()) <
               std::make_tuple(y.Date1(), b.BlockIndex, y.Days(), y.Name());
    });
    for (const Entry& entry : entries) FSortedFerts.push_back(entry.Nitrogen);
}

// Keeps the selection by pointer across the refill. If that application is not in the new list,
// for instance after a change of month, the first row is selected instead; an empty list leaves
// nothing selected.
void TFrameNitrogen2::FillTree() {
    m_tree.Clear();
    for (TNitrogen* nitrogen : FSortedFerts)
        m_tree.Add(nitrogen->DatedCaption(), nitrogen, nitrogen->Area() == 0 ? 1 : 0);
    int selected = m_tree.IndexOf(FSelNitrogen);
    if (selected < 0 && m_tree.Count() > 0) selected = 0;
    m_tree.SetSelected(selected);
    if (selected >= 0) {
        FSelNitrogen = FSortedFerts[static_cast<std::size_t>(selected)];
        SelChanged();
    } else {
        FSelNitrogen = nullptr;
    }
    ShowItemProperties();
}

// The tree's selected row decides what is shown, and FSelNitrogen follows it. The editor is made
// for the first selection, reused for later ones and released when no row is selected.
void TFrameNitrogen2::ShowItemProperties() {
    const int selected = m_tree.Selected();
    if (selected < 0 || !FPlan) {
        m_isPlotVisible = false;
        releaseFrame();
        contentChanged();
        return;
    }
    m_isPlotVisible = true;
    FSelNitrogen = static_cast<TNitrogen*>(m_tree.GetNode(selected).Data);
    if (!FFrame) {
        FFrame = std::make_unique<TFrameNitrogenProperties>();
        FFrame->Hosted = true;
    }
    FFrame->SetLocked(FPlan->Locked());
    FFrame->SetSelObject(FSelNitrogen);
    contentChanged();
}

void TFrameNitrogen2::releaseFrame() {
    if (!FFrame) return;
    FFrame->TidyUp();
    // Listeners are told while the editor still exists, so that they can let go of it before it is
    // destroyed.
    if (onFrameReleasing) onFrameReleasing();
    FFrame.reset();
}

// Starts from a button without action, which is how it stays when there are no blocks. With one
// block a click adds to it at once; with three blocks the button gets an arrow and a menu of three
// entries.
void TFrameNitrogen2::SetUpNewNitrogen() {
    m_mnuBlocks.Clear();
    m_btnNew.OnClick = nullptr;
    m_btnNew.SetArrow(false);
    m_btnNew.SetPopupMenu(nullptr);
    const int count = FPlan ? FPlan->Blocks().PastoralList().Count() : 0;
    if (count == 1) {
        m_btnNew.OnClick = [this](TPanelButton&) {
            if (TPastoralBlock* block = firstBlock()) NewNitrogen(*block);
        };
    } else if (count > 1) {
        TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
        for (int b = 0; b < count; ++b) {
            TPastoralBlock* block = blocks.GetBlock(b);
            // Each entry keeps a pointer to its block, so the menu has to be set up again whenever
            // the plan's blocks may have changed; Refresh does so.
            m_mnuBlocks.Add(block->Name()).OnClick = [this, block](const PopupMenuEntry&) {
                NewNitrogen(*block);
            };
        }
        m_btnNew.SetArrow(true);
        m_btnNew.SetPopupMenu(&m_mnuBlocks);
    }
}

void TFrameNitrogen2::enableCommands() {
    const bool isUnlocked = !isLocked();
    m_btnNew.SetEnabled(isUnlocked && firstBlock() != nullptr);
    m_btnDelete.SetEnabled(isUnlocked);
    m_mnuNitrogen.Item(0).Enabled = isUnlocked && firstBlock() != nullptr;
    // Entry 0 is "New Nitrogen", which also needs a block. The others depend on the lock alone, as
    // their handlers return by themselves when nothing is selected.
    for (int i = 1; i < m_mnuNitrogen.Count(); ++i) m_mnuNitrogen.Item(i).Enabled = isUnlocked;
}

void TFrameNitrogen2::NewNitrogen(TPastoralBlock& block) {
    if (!FPlan || isLocked()) return;
    UndoLog().Add("Add", "Nitrogen", block.Name());
    // Logged and saved before the list is touched, so the snapshot holds the plan without the new
    // application.
    FPlan->SaveSnapshot();
    TNitrogenList& list = block.Nitrogen();
    auto& nitrogen = *static_cast<TNitrogen*>(list.AddItem());
    // Without a month, or when the calendar does not show that month, the application keeps the
    // first day it was created with.
    if (MonthCode() != 0)
        if (const TMonth* month = FCal->Display()->GetMonthByCode(MonthCode()))
            nitrogen.SetDate1(month->StartDate());
    const float area = block.Area();
    // In a block of 40 ha the start is 20 - 5 = 15 and the area 10, so the application covers 15
    // to 25, centred on 20.
    nitrogen.SetMapPos1(area / 2 - area / 8);
    nitrogen.SetArea(area / 4);
    // Only the place on the map moves off the other applications.
    const double first = nitrogen.Date1();
    list.OffsetIfNecessary(nitrogen);
    nitrogen.SetDate1(first);
    // Selected before the rebuild, so that FillTree finds the new application and selects its row.
    FSelNitrogen = &nitrogen;
    SelChanged();
    rebuild();
}

void TFrameNitrogen2::DeleteNitrogen() {
    if (!FSelNitrogen || isLocked()) return;
    TNitrogen& nitrogen = *FSelNitrogen;
    auto* list = dynamic_cast<TNitrogenList*>(nitrogen.Parent());
    if (!list) return;
    // The caption is read while the application is still in its list; after DeleteItem the
    // reference is not used again.
    UndoLog().Add("Delete", nitrogen.Caption(), "");
    list->SaveSnapshot();
    const int index = list->IndexOf(&nitrogen);
    if (index >= 0) list->DeleteItem(index);
    // Cleared before the rebuild so that FillTree does not look for the removed application; it
    // selects the first remaining row.
    FSelNitrogen = nullptr;
    rebuild();
}

void TFrameNitrogen2::DuplicateFert() {
    if (!FSelNitrogen || isLocked() || !FSelNitrogen->CanDuplicate()) return;
    TNitrogen& source = *FSelNitrogen;
    auto* list = dynamic_cast<TNitrogenList*>(source.Parent());
    if (!list) return;
    UndoLog().Add("Duplicate", source.Name(), "");
    FPlan->SaveSnapshot();
    auto& copy = *static_cast<TNitrogen*>(list->AddItem());
    // Assign comes first, so that the new ID, the unique name and the move are applied on top of
    // the copied values. Unlike in NewNitrogen the first day is not put back, so whatever
    // OffsetIfNecessary does to it stands.
    copy.Assign(source);
    copy.LifetimeID().Initialise();
    copy.SetName(list->UniqueName(copy.Name(), false));
    list->OffsetIfNecessary(copy);
    FSelNitrogen = &copy;
    SelChanged();
    rebuild();
}

void TFrameNitrogen2::TreeView1Click() {
    const int selected = m_tree.Selected();
    FSelNitrogen = selected >= 0 ? static_cast<TNitrogen*>(m_tree.GetNode(selected).Data) : nullptr;
    SelChanged();
    ShowItemProperties();
}

// An arrow key is handled on release like a click on the row that is selected by then.
void TFrameNitrogen2::TreeView1KeyUp(std::uint16_t key) {
    if (key == VK_UP || key == VK_DOWN)
        TreeView1Click();
    else if (key == VK_DELETE)
        DeleteNitrogen();
}

void TFrameNitrogen2::TreeView1MouseDown(const MouseEvent& event) {
    if (event.Button == TMouseButton::mbRight && onPopupMenu) onPopupMenu(event.X, event.Y);
}

void TFrameNitrogen2::TreeView1AdvancedCustomDrawItem(Canvas& canvas, int index,
                                                      const TRect& textRect) {
    const auto* nitrogen = static_cast<const TNitrogen*>(m_tree.GetNode(index).Data);
    // The last argument marks an application that spreads nothing, because its area or its rate is
    // zero.
    m_tree.FillRow(canvas, index, textRect, nitrogen->Area() == 0 || nitrogen->Rate() == 0);
    canvas.textOut(textRect.Left + 2, textRect.Top + 1, nitrogen->Date1AsString());
    // The column is measured with the canvas's own font. If the text is 60 wide and the row starts
    // at 10, the date is drawn at 12 and the name at 70.
    canvas.textOut(textRect.Left + canvas.textWidth(DateColumnText), textRect.Top + 1,
                   nitrogen->Name());
}

}  // namespace verdane
