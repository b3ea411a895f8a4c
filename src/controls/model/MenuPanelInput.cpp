/*
 * Turns mouse, wheel and key events on the drawing surface into selection, check, expansion and
 * drag changes on a tree of menu items. A press rebuilds the layout, hit-tests from the master
 * item down, then runs click, expand, selection and drag preparation in that order. Moves and the
 * release carry on from what the press left in MenuPanelDrag() and the panel's FJustExpanded. Item
 * events climb from the item through its parents to the panel until a handler is found. Handlers
 * may free items, so SetSelected and MouseDown compare panel.freedItems() with an earlier reading
 * before they use an item again.
 */
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"

namespace verdane {

bool TMenuPanelItem::CanSelect() const {
    return FSelectable && FEnabled && (FVisible || FPanel->CanSelectInvisible());
}

// The panel reference and the freed count are taken first because a handler may destroy this item,
// after which FPanel can't be read. A change in the count ends the call even if some other item
// was freed. FLastSel is therefore set only when OnSelect freed nothing. Deselecting returns
// before DoOnSelect, so it runs no item handler.
void TMenuPanelItem::SetSelected(bool value) {
    TMenuPanel& panel = *FPanel;
    const std::uint64_t freed = panel.freedItems();
    // Comes before the comparison with FSelected, so selecting an already selected item still
    // toggles its box, although it doesn't fire OnSelect again.
    if (value && FCheckBox) {
        SetChecked(!FChecked);
        DoOnCheck(*this);
        // The handler rebuilt the rows: this item may be gone.
        if (panel.freedItems() != freed) return;
    }
    if (value == FSelected || (value && !CanSelect())) return;
    SetHighlighted(value);
    FSelected = value;
    panel.Invalidate();
    panel.Inner().Invalidate();
    if (!FSelected) return;
    DoOnSelect(*this);
    if (panel.freedItems() != freed) return;
    panel.FLastSel = this;
    panel.ScrollIntoView(*this);
}

// The first handler on the way up wins and the rest are not called. AItem stays the item where the
// event began, while `this` moves up to each parent in turn. DoOnExpand, DoOnCtrlClick and
// DoOnCheck route their events the same way.
void TMenuPanelItem::DoOnSelect(TMenuPanelItem& AItem) {
    // A copy: the handler may free the item that holds it.
    if (OnSelect) {
        const ItemEvent handler = OnSelect;
        handler(AItem);
    } else if (FParent != nullptr) {
        FParent->DoOnSelect(AItem);
    } else if (FPanel->OnSelect) {
        FPanel->OnSelect(AItem);
    }
}

void TMenuPanelItem::DoOnExpand(TMenuPanelItem& AItem) {
    if (OnExpand) {
        const ItemEvent handler = OnExpand;
        handler(AItem);
    } else if (FParent != nullptr) {
        FParent->DoOnExpand(AItem);
    } else if (FPanel->OnExpand) {
        FPanel->OnExpand(AItem);
    }
}

void TMenuPanelItem::DoOnCtrlClick(TMenuPanelItem& AItem) {
    if (OnCtrlClick) {
        const ItemEvent handler = OnCtrlClick;
        handler(AItem);
    } else if (FParent != nullptr) {
        FParent->DoOnCtrlClick(AItem);
    } else if (FPanel->OnCtrlClick) {
        FPanel->OnCtrlClick(AItem);
    }
}

void TMenuPanelItem::DoOnCheck(TMenuPanelItem& AItem) {
    if (OnCheck) {
        const ItemEvent handler = OnCheck;
        handler(AItem);
    } else if (FParent != nullptr) {
        FParent->DoOnCheck(AItem);
    } else if (FPanel->OnCheck) {
        FPanel->OnCheck(AItem);
    }
}

// Follows the same path as DoOnCtrlClick, so true means that some handler would run. MouseDown
// relies on this to choose between that event and a plain selection.
bool TMenuPanelItem::HasCtrlClickHandler() const {
    for (const TMenuPanelItem* item = this; item != nullptr; item = item->FParent)
        if (item->OnCtrlClick) return true;
    return static_cast<bool>(FPanel->OnCtrlClick);
}

// Children are searched only when the point is inside this item's own frame. A child's hit
// replaces this item, and a later child's hit replaces an earlier one. An item that can't be
// selected is still searched, so its cells can be found.
TMenuPanelItem* TMenuPanelItem::SelectableItemAt(int X, int Y) {
    if (!XInRange(X) || !YInRange(Y)) return nullptr;
    TMenuPanelItem* found = CanSelect() ? this : nullptr;
    for (const auto& item : FItems)
        if (TMenuPanelItem* child = item->SelectableItemAt(X, Y)) found = child;
    return found;
}

TMenuPanelItem* TMenuPanelItem::ClickableItemAt(int X, int Y) {
    if (!XInRange(X) || !YInRange(Y)) return nullptr;
    TMenuPanelItem* found = OnClick ? this : nullptr;
    for (const auto& item : FItems)
        if (TMenuPanelItem* child = item->ClickableItemAt(X, Y)) found = child;
    return found;
}

// Without ExpandOnClick only the left end reacts: with FFrame.Left at 40, X from 40 to 60 counts
// and 61 does not. Disabled items are returned too; MouseDown checks Enabled() itself.
TMenuPanelItem* TMenuPanelItem::ExpandableItemAt(int X, int Y) {
    if (!XInRange(X) || !YInRange(Y)) return nullptr;
    TMenuPanelItem* found =
        FExpandable && (ExpandOnClick || X - FFrame.Left <= 20) ? this : nullptr;
    for (const auto& item : FItems)
        if (TMenuPanelItem* child = item->ExpandableItemAt(X, Y)) found = child;
    return found;
}

// Safe to walk FItems here because SetSelected(false) calls no handler that could change the
// children.
void TMenuPanelItem::DeselectAllBut(const TMenuPanelItem* keep) {
    if (this != keep) SetSelected(false);
    for (const auto& item : FItems) item->DeselectAllBut(keep);
}

TMenuPanelDraw::TMenuPanelDraw(TMenuPanel& AParent) : FParent(&AParent) {
    SetBevelOuter(TPanelBevel::bvNone);
    SetBevelInner(TPanelBevel::bvNone);
    SetAlign(PanelAlign::Client);
    SetHeight(20);
}

bool TMenuPanelDraw::Focused() const {
    return host() != nullptr && host()->hasFocus();
}

// Rebuild must precede Draw, which paints the items at the frames the layout gave them.
void TMenuPanelDraw::Paint(Canvas& canvas) {
    TCustomPanel::Paint(canvas);
    FParent->Rebuild();
    FParent->Master().Draw(canvas);
}

void TMenuPanelDraw::MouseDown(const MouseEvent& event) {
    TMenuPanel& panel = *FParent;
    // The hit tests need the rows where a paint would put them.
    panel.Rebuild();
    TMenuPanelItem& master = panel.Master();
    TMenuPanelDrag& drag = MenuPanelDrag();
    const int X = event.X;
    const int Y = event.Y;
    const bool isShift = event.Shift.contains(ShiftKey::ssShift);
    const bool isCtrl = event.Shift.contains(ShiftKey::ssCtrl);
    const bool isRight = event.Button == TMouseButton::mbRight;
    // 1
    drag.FStatus = TDragStatus::dsNone;
    drag.FCurrent = nullptr;
    drag.FDest = nullptr;
    // 2: S, found again among the rows now there whenever a handler freed items.
    std::uint64_t freed = panel.freedItems();
    TMenuPanelItem* S = master.SelectableItemAt(X, Y);
    // Returns true when items were freed since the last check, in which case S was looked up again
    // and may now be null or a different item. Other item pointers, such as C, must be refreshed
    // by the caller.
    const auto findAgain = [&] {
        if (panel.freedItems() == freed) return false;
        freed = panel.freedItems();
        panel.Rebuild();
        S = master.SelectableItemAt(X, Y);
        return true;
    };
    // 3
    if (TMenuPanelItem* C = master.ClickableItemAt(X, Y)) {
        const TMenuPanelItem::ItemEvent handler = C->OnClick;
        handler(*C);
        if (findAgain()) C = master.ClickableItemAt(X, Y);
        if (C != nullptr && panel.OnClick) {
            panel.OnClick(*C);
            findAgain();
        }
    }
    // 4
    TMenuPanelItem* E = master.ExpandableItemAt(X, Y);
    if (E != nullptr && event.Shift.contains(ShiftKey::ssLeft) && E->Enabled()) {
        E->SetExpanded(!E->Expanded());
        panel.FJustExpanded = true;
        E->DoOnExpand(*E);
        findAgain();
    }
    // 5, 6
    if (S == nullptr) return;
    if (!Focused()) {
        if (host() != nullptr) host()->setFocus();
        Invalidate();
    }
    // 7
    int e = -1;
    int d = -1;
    if (isShift && S->Parent() != nullptr) {
        const TMenuPanelItem& parent = *S->Parent();
        for (int index = 0; index < parent.Count(); ++index) {
            if (!parent.GetItem(index).Selected()) continue;
            if (e < 0) e = index;
            d = index;
        }
    }
    // 8, 9
    const bool isMulti = panel.MultiSelect();
    // A plain press on a multiple selection leaves it whole, so a drag can start with all of it;
    // MouseUp reduces it to one item if no drag took place. SelCount() counts the master's direct
    // children only.
    const bool keep = isMulti && (isShift || isCtrl || master.SelCount() > 1);
    if (!keep && !isRight) master.DeselectAllBut(S);
    // 10 to 12
    if (isMulti && isShift) {
        const int f = S->Parent() != nullptr ? S->Parent()->IndexOf(S) : 0;
        // The range joins the old selection and the pressed item. With 2 and 5 selected, pressing
        // 8 gives 2 to 8 and pressing 3 gives 2 to 5. With nothing selected it is the pressed item
        // alone.
        const int from = e < 0 || f < e ? f : e;
        const int to = d < 0 || f > d ? f : d;
        // The indices are among S's siblings; those past the panel's rows select nothing.
        for (int index = from; index <= to; ++index)
            if (index >= 0 && index < panel.Count()) panel.GetItem(index).SetSelected(true);
        findAgain();
    } else if (isMulti && isCtrl) {
        S->SetSelected(!S->Selected());
        findAgain();
    } else if (isCtrl && S->HasCtrlClickHandler() && !isMulti) {
        S->DoOnCtrlClick(*S);
        findAgain();
    } else {
        // Stored before SetSelected because OnSelect runs inside that call.
        panel.FShiftState = event.Shift;
        S->SetSelected(true);
        findAgain();
    }
    // 13
    if (panel.OnSelChanged) {
        panel.OnSelChanged(*this);
        findAgain();
    }
    // 14
    if (S != nullptr && S->CanDrag) {
        drag.FStatus = TDragStatus::dsPreDrag;
        drag.FCurrent = S;
        drag.FMouseDownX = X;
        drag.FMouseDownY = Y;
        drag.FMousePosX = X;
        drag.FMousePosY = Y;
    }
}

// The first move that MouseHasMoved accepts only starts the drag. FDest and the current position
// are updated from the next move on, and moves without an armed drag do nothing.
void TMenuPanelDraw::MouseMove(const MouseEvent& event) {
    TMenuPanel& panel = *FParent;
    TMenuPanelDrag& drag = MenuPanelDrag();
    if (drag.FStatus == TDragStatus::dsPreDrag) {
        if (!drag.MouseHasMoved(event.X, event.Y)) return;
        drag.FStatus = TDragStatus::dsDragging;
        if (host() != nullptr) host()->setCursor(TCursor::crDrag);
        if (panel.OnDragStart) panel.OnDragStart(panel);
    } else if (drag.FStatus == TDragStatus::dsDragging) {
        drag.FMousePosX = event.X;
        drag.FMousePosY = event.Y;
        drag.FDest = panel.ItemAtOrAbove(event.X, event.Y);
        if (panel.OnDragMove) panel.OnDragMove(panel);
    }
}

void TMenuPanelDraw::MouseUp(const MouseEvent& event) {
    TMenuPanel& panel = *FParent;
    TMenuPanelDrag& drag = MenuPanelDrag();
    // 1
    if (panel.FJustExpanded) {
        panel.FJustExpanded = false;
        return;
    }
    // 2
    const bool isShiftOrCtrl =
        event.Shift.contains(ShiftKey::ssShift) || event.Shift.contains(ShiftKey::ssCtrl);
    if (drag.FStatus != TDragStatus::dsDragging && (!panel.MultiSelect() || !isShiftOrCtrl) &&
        event.Button != TMouseButton::mbRight) {
        TMenuPanelItem& master = panel.Master();
        // Releasing where nothing can be selected passes null, which deselects everything.
        master.DeselectAllBut(master.SelectableItemAt(event.X, event.Y));
        if (panel.OnSelChanged) panel.OnSelChanged(*this);
    }
    // 3, 4
    if (drag.FStatus == TDragStatus::dsPreDrag) {
        if (panel.OnDragClick) panel.OnDragClick(panel);
    } else if (drag.FStatus == TDragStatus::dsDragging) {
        if (host() != nullptr) host()->setCursor(TCursor::crDefault);
        if (panel.OnDragEnd) panel.OnDragEnd(panel);
    }
    drag.FStatus = TDragStatus::dsNone;
}

void TMenuPanelDraw::DblClick() {
    if (FParent->OnDblClick) FParent->OnDblClick(*FParent);
}

void TMenuPanelDraw::KeyDown(const KeyEvent& event) {
    TMenuPanel& panel = *FParent;
    TMenuPanelItem& master = panel.Master();
    panel.FShiftState = event.Shift;
    const bool keep = panel.MultiSelect() && (event.Shift.contains(ShiftKey::ssShift) ||
                                              event.Shift.contains(ShiftKey::ssCtrl));
    if (event.Key != VK_UP && event.Key != VK_DOWN) {
        std::uint16_t key = event.Key;
        if (panel.OnKeyUp) panel.OnKeyUp(panel, key, event.Shift);
        return;
    }
    // The arrows step outwards from the selected block: with rows 2 and 4 selected, Up tries 1
    // then 0, and Down tries 5 onwards. Rows that can't be selected are skipped. With no selected
    // row both keys do nothing.
    int first = -1;
    int last = -1;
    for (int index = 0; index < panel.Count(); ++index) {
        if (!panel.GetItem(index).Selected()) continue;
        if (first < 0) first = index;
        last = index;
    }
    TMenuPanelItem* chosen = nullptr;
    if (event.Key == VK_UP) {
        if (first <= 0) return;
        for (int index = first - 1; index >= 0 && chosen == nullptr; --index)
            if (panel.GetItem(index).CanSelect()) chosen = &panel.GetItem(index);
    } else {
        if (last < 0 || last == panel.Count() - 1) return;
        for (int index = last + 1; index < panel.Count() && chosen == nullptr; ++index)
            if (panel.GetItem(index).CanSelect()) chosen = &panel.GetItem(index);
    }
    if (chosen == nullptr) return;
    // With Shift or Ctrl in a multi-select panel this is skipped, so the chosen row is added to
    // the selection.
    if (!keep) master.DeselectAllBut(chosen);
    chosen->SetSelected(true);
    if (panel.OnSelChanged) panel.OnSelChanged(panel);
}

bool TMenuPanelDraw::MouseWheel(const MouseWheelEvent& event) {
    TMyFlatScrollBar& bar = FParent->ScrollBar();
    // A delta of 120 moves a position of 100 to 76. Integer division turns deltas between -4 and 4
    // into no movement.
    int position = bar.Position() - event.WheelDelta / 5;
    bar.Scroll(TScrollCode::scPosition, position);
    bar.SetPosition(position);
    return true;
}

void TMenuPanelDraw::Enter() {
    Invalidate();
}

void TMenuPanelDraw::Exit() {
    Invalidate();
}

}  // namespace verdane
