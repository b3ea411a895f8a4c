/*
 * Keeps a farm's list, the item selected in it and that item's detail view in step. Refresh finds
 * farm and list from the view's selected object, settles which item is selected, then fills the
 * menu, sets the buttons and hands the item to the detail view. FSubObject is the state they
 * share: the menu marks it, the buttons depend on it, and ShowSubFrame makes or frees the detail
 * view by it. The New, Duplicate and Delete commands change the list and move FSubObject to the
 * item to show next.
 */
#include "shell/FrameList.h"

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ViewHost.h"

namespace verdane {

namespace {

constexpr int ListButtonWidth = 100;
constexpr int ListButtonHeight = 28;

std::unique_ptr<TPanelButton> makeListButton(int left, const std::string& caption) {
    auto button = std::make_unique<TPanelButton>();
    button->SetAlign(PanelAlign::Left);
    button->SetBounds(left, 1, ListButtonWidth, ListButtonHeight);
    button->SetCaption(caption);
    button->SetHint(caption);
    return button;
}

}  // namespace

// The buttons start at 1, 101 and 201, so the left-aligned row reads New, Duplicate, Delete.
TFrameList::TFrameList()
    : FNew(makeListButton(1, "New")),
      FDuplicate(makeListButton(1 + ListButtonWidth, "Duplicate")),
      FDelete(makeListButton(1 + 2 * ListButtonWidth, "Delete")) {
    // Bound through the view, so a descendant's versions are the ones run.
    FNew->OnClick = [this](TPanelButton&) { AddItem(); };
    FDuplicate->OnClick = [this](TPanelButton&) { DuplicateItem(); };
    FDelete->OnClick = [this](TPanelButton&) { DeleteItem(); };
    FMenuList.Add("New").OnClick = [this](const PopupMenuEntry&) { AddItem(); };
    FMenuList.Add("-");
    FMenuList.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateItem(); };
    FMenuList.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteItem(); };
    FMenuList.Add("Rename");
    Editable = true;
    FairReport().SetPaging(TReportPaging::rpNone);
}

// The list host is told of the detail view's going here too, so a host that is set must still be
// alive when the view is destroyed.
TFrameList::~TFrameList() {
    freeSubFrame();
}

const TFrameDisplayClass& TFrameList::Class() {
    return DeclareFrameDisplayClass<TFrameList>("TFrameList", TFrameReport::Class());
}

void TFrameList::controlsChanged() {
    if (m_listHost) m_listHost->controlsChanged();
}

// Captions are compared whole. The first entry is out of reach this way once Refresh has put the
// list's caption after "New", so Refresh sets that one by its index.
void TFrameList::enableMenuItem(const std::string& caption, bool enabled) {
    for (int i = 0; i < FMenuList.Count(); ++i)
        if (FMenuList.Item(i).Caption == caption) FMenuList.Item(i).Enabled = enabled;
}

void TFrameList::NilSubObject() {
    FSubObject = nullptr;
    ShowSubFrame();
}

void TFrameList::Splitter2Moved(int menuWidth) {
    m_menuWidth = menuWidth;
    PersistedLeftWidth panel(m_menuWidth);
    VerdanePersist().SavePanel(panel, Title().PageName());
}

void TFrameList::Refresh() {
    TFrameReport::Refresh();

    // Without a selected object, or when its farm is not a TFarm, the cast gives null and the
    // context becomes null with it. Both are set before GetList, so a descendant's GetList can
    // rely on them.
    FFarm = dynamic_cast<TFarm*>(SelObject() ? FindFarm(SelObject()) : nullptr);
    FContext = FFarm ? &FFarm->Context() : nullptr;
    FList = GetList();

    // Without a list there is nothing to select from.
    if (!FList || (FSubObject && FList->IndexOf(FSubObject) < 0)) FSubObject = nullptr;
    // Stays null for an empty or missing list; ShowSubFrame then removes the detail view.
    if (!FSubObject) FSubObject = GetDefaultItem();

    EnableOutputs(false, false);

    const bool canAdd = FList && !Locked();
    FNew->SetCaption("New " + FSubCaption);
    FNew->SetHint("New " + FSubCaption);
    FNew->SetEnabled(canAdd);
    FMenuList.Item(0).Caption = "New " + FSubCaption;
    FMenuList.Item(0).Enabled = canAdd;
    FDelete->SetHint("Delete " + FSubCaption);
    FDuplicate->SetHint("Duplicate " + FSubCaption);

    PersistedLeftWidth panel(m_menuWidth);
    VerdanePersist().LoadPanel(panel, Title().PageName());

    m_areSheetTabsVisible = FHasTable;
    if (!FHasTable) m_activeSheet = 0;
    controlsChanged();
    if (ViewHost* viewHost = host()) viewHost->repaint();

    // FillMenu needs the settled selection for its marks. The detail view is refreshed last, when
    // it exists and has its lock state and item.
    FillMenu();
    EnableButtons();
    ShowSubFrame();
    if (FFrame) FFrame->Refresh();
}

// The entry only points at the item and does not own it, so a menu filled before the item was
// deleted must not be selected from.
TListMenuEntry TFrameList::MenuEntryFor(TStoreObject& item) const {
    TListMenuEntry entry;
    entry.Caption = item.Name();
    entry.Item = &item;
    entry.ImageIndex = FImageIndex;
    entry.Selected = &item == FSubObject;
    entry.Bold = item.IsInUse();
    return entry;
}

void TFrameList::FillMenu() {
    FMenu.clear();
    if (FList) {
        const int count = FList->Count();
        if (FColCount <= 1) {
            for (int i = 0; i < count; ++i) FMenu.push_back(MenuEntryFor(*FList->GetStoreItem(i)));
        } else {
            // Columns fill from top to bottom, left to right.
            const int rows = (count - 1) / FColCount + 1;
            // Seven items in three columns give (7 - 1) / 3 + 1 = 3 rows: item 4 goes to row 1,
            // column 1, item 6 to row 0, column 2, and the last two cells of column 2 stay empty.
            // An empty list gives one row of empty cells, as -1 / 3 is 0.
            FMenu.resize(static_cast<std::size_t>(rows));
            for (TListMenuEntry& row : FMenu)
                row.Children.resize(static_cast<std::size_t>(FColCount));
            for (int i = 0; i < count; ++i)
                FMenu[static_cast<std::size_t>(i % rows)]
                    .Children[static_cast<std::size_t>(i / rows)] =
                    MenuEntryFor(*FList->GetStoreItem(i));
        }
    }
    MenuFilled();
}

void TFrameList::MenuFilled() {
    if (m_listHost) m_listHost->menuFilled();
}

TStoreObject* TFrameList::GetDefaultItem() {
    if (!FList || FList->Count() == 0) return nullptr;
    for (int i = 0; i < FList->Count(); ++i)
        if (FList->GetStoreItem(i)->IsInUse()) return FList->GetStoreItem(i);
    return FList->GetStoreItem(0);
}

// An empty cell or a row has no item, so choosing one clears the selection and frees the detail
// view.
void TFrameList::SelectItem(const TListMenuEntry& Item) {
    FSubObject = Item.Item;
    ShowSubFrame();
    EnableButtons();
}

// The order matters: the view tidies up while its widget still exists, the host then drops the
// widget, and only then does the view go.
void TFrameList::freeSubFrame() {
    if (!FFrame) return;
    FFrame->TidyUp();
    if (m_listHost) m_listHost->subFrameFreeing();
    FFrame.reset();
}

void TFrameList::ShowSubFrame() {
    if (FSubObject) {
        m_isClientVisible = true;
        // A detail view already made is reused for the next item, even if FSubFrameClass has
        // changed since; NilSubObject frees it first. With no class named, the area shows without
        // a detail view.
        if (!FFrame && FSubFrameClass) {
            FFrame = FSubFrameClass->Create();
            if (m_listHost) m_listHost->subFrameCreated();
        }
        if (FFrame) {
            FFrame->SetLocked(Locked());
            FFrame->SetSelObject(FSubObject);
        }
    } else {
        m_isClientVisible = false;
        freeSubFrame();
    }
    controlsChanged();
}

void TFrameList::EnableButtons() {
    // Also guards the CanDelete call below, which needs an item.
    const bool canChange = FSubObject && !Locked();
    FDelete->SetEnabled(canChange && FSubObject->CanDelete());
    FDuplicate->SetEnabled(canChange);
    enableMenuItem("Delete", FDelete->Enabled());
    enableMenuItem("Duplicate", FDuplicate->Enabled());
    controlsChanged();
}

void TFrameList::AddItem() {
    if (!FList || !FFarm) return;
    UndoLog().Add("Add", FSubCaption, "");
    FFarm->SaveSnapshot();
    // The name is chosen while the new item is not yet in the list, so its initial name cannot
    // affect the choice.
    const std::string name = FList->UniqueName(FSubCaption + " ");
    auto* item = dynamic_cast<TStoreObject*>(FList->AddItem());
    if (!item) return;
    item->SetName(name);
    FSubObject = item;
}

void TFrameList::DeleteItem() {
    if (!FSubObject || !FList || !FFarm) return;
    FFarm->SaveSnapshot();
    // The name and index are taken before the deletion, while the item still exists.
    UndoLog().Add("Delete", FSubObject->Name(), "");
    const int index = FList->IndexOf(FSubObject);
    if (index < 0) {
        FSubObject = nullptr;
        return;
    }
    FList->DeleteItem(index);
    // The item that moved into the gap is selected, else the new last one. Of three items,
    // deleting index 1 selects the former third; deleting index 2 leaves two and selects index 1.
    const int count = FList->Count();
    if (count == 0)
        FSubObject = nullptr;
    else
        FSubObject = FList->GetStoreItem(index < count ? index : count - 1);
}

void TFrameList::DuplicateItem() {
    if (!FSubObject || !FList || !FFarm) return;
    FFarm->SaveSnapshot();
    UndoLog().Add("Duplicate", FSubObject->Name(), "");
    auto* copy = dynamic_cast<TStoreObject*>(FList->AddItem());
    if (!copy) return;
    copy->Assign(*FSubObject);
    // Follows Assign, so that nothing copied from the original can overwrite the copy's own
    // lifetime IDs. The name comes last for the same reason.
    TLifetimeID::InitialiseAll(*copy);
    copy->SetName(FList->UniqueName(copy->Name()));
    FSubObject = copy;
}

void TFrameList::RefreshScale() {
    TFrameReport::RefreshScale();
    int width = 0;
    // Hidden buttons take no room: three of width 100 give 302, two give 202.
    for (const TPanelButton* button : {FNew.get(), FDuplicate.get(), FDelete.get()})
        if (button->Visible()) width += button->Width();
    m_buttonPanelWidth = width + 2;
    controlsChanged();
}

void TFrameList::RefreshColor() {
    TFrameReport::RefreshColor();
    controlsChanged();
    if (FFrame) FFrame->RefreshColor();
}

void TFrameList::TidyUp() {
    TFrameReport::TidyUp();
    if (FFrame) FFrame->TidyUp();
}

}  // namespace verdane
