/*
 * Maintains the tree of menu items: ownership, navigation, properties, inherited values and the
 * layout of cells inside their parent. An item owns its children through FItems and points back to
 * its parent and panel, so both must outlive it. Setters such as SetCaption report a real change
 * to the panel through touch() and compute no frames themselves. Rebuild later works from the top
 * down, because each item divides the frame it has already been given among its children.
 */
#include "controls/model/MenuPanelItem.h"

#include "controls/model/MenuPanel.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

// Climbs until it meets a value that was set or has no parent. The cast holds because the
// constructor accepts only a TChildInt as parent.
std::int32_t TChildInt::Value() const {
    if (FInherit && FParent != nullptr) return static_cast<const TChildInt*>(FParent)->Value();
    return FValue;
}

void TChildInt::SetValue(std::int32_t value) {
    FValue = value;
    FInherit = false;
}

// FColor and FSize keep pointers into the parent item, so an item must stay at one address.
// Holding items by unique_ptr ensures this even when FItems grows.
TMenuPanelItem::TMenuPanelItem(TMenuPanelItem* AParent, TMenuPanel& APanel)
    : FColor(AParent != nullptr ? &AParent->FColor : nullptr),
      FSize(AParent != nullptr ? &AParent->FSize : nullptr),
      FParent(AParent),
      FPanel(&APanel) {}

// Children go while this item's members are still intact, so their parent pointers stay valid
// during their own destruction. Each child is reported to itemFreed before its parent is.
TMenuPanelItem::~TMenuPanelItem() {
    while (!FItems.empty()) FItems.pop_back();
    if (!GlyphExt) delete FGlyph;
    FPanel->itemFreed(*this);
}

// Storing an equal value is not a change and leaves the panel untouched. The template is defined
// here, so only setters in this source file can use it.
template <typename T>
void TMenuPanelItem::storeAndTouch(T& field, const T& value) {
    if (field == value) return;
    field = value;
    touch();
}

void TMenuPanelItem::touch() {
    FPanel->Touch();
}

TMenuPanelItem& TMenuPanelItem::Add() {
    return Insert(Count());
}

// With three children, index 9 appends and -1 inserts at the front. The returned reference
// survives later insertions because only the owning pointers move, but it ends when the item is
// removed.
TMenuPanelItem& TMenuPanelItem::Insert(int index) {
    index = std::clamp(index, 0, Count());
    auto item = std::make_unique<TMenuPanelItem>(this, *FPanel);
    TMenuPanelItem& added = *item;
    FItems.insert(FItems.begin() + index, std::move(item));
    touch();
    return added;
}

void TMenuPanelItem::Clear() {
    while (!FItems.empty()) FItems.pop_back();
    touch();
}

int TMenuPanelItem::IndexOf(const TMenuPanelItem* item) const {
    for (int index = 0; index < Count(); ++index)
        if (FItems[static_cast<std::size_t>(index)].get() == item) return index;
    return -1;
}

// Counts direct children only; selected cells deeper down are not included.
int TMenuPanelItem::SelCount() const {
    int count = 0;
    for (const auto& item : FItems)
        if (item->FSelected) ++count;
    return count;
}

bool TMenuPanelItem::IsFirst() const {
    return FParent == nullptr || FParent->IndexOf(this) == 0;
}

bool TMenuPanelItem::IsLast() const {
    return FParent == nullptr || FParent->IndexOf(this) == FParent->Count() - 1;
}

TMenuPanelItem* TMenuPanelItem::PrevItem() const {
    if (FParent == nullptr) return nullptr;
    const int index = FParent->IndexOf(this);
    return index > 0 ? &FParent->GetItem(index - 1) : nullptr;
}

TMenuPanelItem* TMenuPanelItem::NextItem() const {
    if (FParent == nullptr) return nullptr;
    const int index = FParent->IndexOf(this);
    return index >= 0 && index < FParent->Count() - 1 ? &FParent->GetItem(index + 1) : nullptr;
}

// Looks inside children that can't be selected themselves, so a selectable cell in such a row is
// found.
TMenuPanelItem* TMenuPanelItem::FirstSelectable() const {
    for (const auto& item : FItems) {
        if (item->CanSelect()) return item.get();
        if (TMenuPanelItem* found = item->FirstSelectable()) return found;
    }
    return nullptr;
}

TMenuPanelItem* TMenuPanelItem::FirstSelected() const {
    for (const auto& item : FItems) {
        if (item->FSelected) return item.get();
        if (TMenuPanelItem* found = item->FirstSelected()) return found;
    }
    return nullptr;
}

void TMenuPanelItem::SetBold(bool value) {
    storeAndTouch(FBold, value);
}
void TMenuPanelItem::SetCentred(bool value) {
    storeAndTouch(FCentred, value);
}
void TMenuPanelItem::SetCaption(const std::string& value) {
    storeAndTouch(FCaption, value);
}
void TMenuPanelItem::SetCheckBox(bool value) {
    storeAndTouch(FCheckBox, value);
}
// Only stores the state; OnCheck is fired by SetSelected, not here.
void TMenuPanelItem::SetChecked(bool value) {
    storeAndTouch(FChecked, value);
}
void TMenuPanelItem::SetEnabled(bool value) {
    storeAndTouch(FEnabled, value);
}
void TMenuPanelItem::SetExpandable(bool value) {
    storeAndTouch(FExpandable, value);
}
void TMenuPanelItem::SetExpandEnabled(bool value) {
    storeAndTouch(FExpandEnabled, value);
}
// Does not fire OnExpand; MouseDown calls DoOnExpand after this.
void TMenuPanelItem::SetExpanded(bool value) {
    storeAndTouch(FExpanded, value);
}
void TMenuPanelItem::SetImageIndex(int value) {
    storeAndTouch(FImageIndex, value);
}
void TMenuPanelItem::SetItalic(bool value) {
    storeAndTouch(FItalic, value);
}
void TMenuPanelItem::SetMargin(int value) {
    storeAndTouch(FMargin, value);
}
void TMenuPanelItem::SetSelectable(bool value) {
    storeAndTouch(FSelectable, value);
}
void TMenuPanelItem::SetSortArrow(bool value) {
    storeAndTouch(FSortArrow, value);
}
void TMenuPanelItem::SetSortReverse(bool value) {
    storeAndTouch(FSortReverse, value);
}
void TMenuPanelItem::SetStrikeOut(bool value) {
    storeAndTouch(FStrikeOut, value);
}
void TMenuPanelItem::SetSubCaption(const std::string& value) {
    storeAndTouch(FSubCaption, value);
}
void TMenuPanelItem::SetUnderline(bool value) {
    storeAndTouch(FUnderline, value);
}
void TMenuPanelItem::SetVisible(bool value) {
    storeAndTouch(FVisible, value);
}

void TMenuPanelItem::storeHighlighted(bool value) {
    FHighlighted = value;
    for (const auto& item : FItems) item->storeHighlighted(value);
}

// Compares this item's own flag only, then writes the whole subtree and touches the panel once
// rather than once per item.
void TMenuPanelItem::SetHighlighted(bool value) {
    if (value == FHighlighted) return;
    storeHighlighted(value);
    touch();
}

// Going back to isNormal does not undo the header colours or make the item selectable again; the
// caller has to set those.
void TMenuPanelItem::SetStyle(TMenuItemStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    if (isHeaderStyle()) {
        SetColor(clBtnFace);
        SetColorText(clBtnText);
    }
    if (FStyle != TMenuItemStyle::isNormal) SetSelectable(false);
    touch();
}

void TMenuPanelItem::SetColorText(TColor value) {
    if (value == FColorText) return;
    FColorText = value;
    ParentColorText = false;
    touch();
}

void TMenuPanelItem::SetColorPost(TColor value) {
    if (value == FColorPost) return;
    FColorPost = value;
    ParentColorPost = false;
    touch();
}

void TMenuPanelItem::recolour(TColor from, TColor to) {
    for (const auto& item : FItems) {
        if (item->Color() != from) continue;
        // The child's own descendants that showed the old colour follow it.
        item->SetColor(to);
    }
}

// The old effective colour is read before the store, since Color() returns the new one afterwards.
// Children that inherit change by themselves; recolour handles those holding the old colour as
// their own.
void TMenuPanelItem::SetColor(TColor value) {
    const TColor remembered = Color();
    FColor.SetValue(static_cast<std::int32_t>(value));
    recolour(remembered, value);
}

// Setting the same pointer must return early, or an owned glyph would be deleted and then kept.
// GlyphExt is read for the glyph being replaced, so change that flag only after this call.
void TMenuPanelItem::SetGlyph(Bitmap* value) {
    if (value == FGlyph) return;
    if (!GlyphExt) delete FGlyph;
    FGlyph = value;
}

bool TMenuPanelItem::isHeaderStyle() const {
    return FStyle == TMenuItemStyle::isHeader || FStyle == TMenuItemStyle::isFlushHeader;
}

bool TMenuPanelItem::isFirstRowHeader() const {
    return FStyle == TMenuItemStyle::isHeader && IsFirst();
}

// At font size 10 a normal row is 21 high, a divider 20, a first header 32 and any other header
// 40.
int TMenuPanelItem::Height() const {
    const int f = FPanel->fontSize();
    switch (FStyle) {
        case TMenuItemStyle::isNormal:
        case TMenuItemStyle::isFlushHeader:
            return static_cast<int>(Round(2.1 * f));
        case TMenuItemStyle::isDivider:
            return 2 * f;
        case TMenuItemStyle::isHeader:
            return IsFirst() ? static_cast<int>(Round(16.0 * f / 5)) : 4 * f;
    }
    return 0;
}

int TMenuPanelItem::BandTop() const {
    if (FStyle != TMenuItemStyle::isHeader || IsFirst()) return FFrame.Top;
    return FFrame.Top + FFrame.Height() / 5;
}

// A first header 32 high loses 8 below; a later one 40 high loses 8 above and 8 below. Both bands
// are then 24 high.
int TMenuPanelItem::BandBottom() const {
    if (FStyle != TMenuItemStyle::isHeader) return FFrame.Bottom;
    if (IsFirst()) return FFrame.Bottom - FFrame.Height() / 4;
    return FFrame.Bottom - FFrame.Height() / 5;
}

void TMenuPanelItem::Rebuild() {
    if (FItems.empty()) return;
    float sum = 0;
    for (const auto& item : FItems)
        if (item->FVisible) sum += item->RelSize;
    // Guards the division below when no child is visible or the sizes add up to zero.
    if (sum == 0) return;
    const int bandTop = BandTop();
    const int bandBottom = BandBottom();
    int x = FFrame.Left;
    float s = 0;
    for (const auto& item : FItems) {
        if (!item->FVisible) continue;
        // Each right edge comes from the running total, so rounding errors don't pile up. Three
        // equal cells in a width of 100 from 0 end at 33, 67 and 100, and the last one always
        // meets the frame's right edge.
        s += item->RelSize;
        const int right =
            FFrame.Left + static_cast<int>(Round(static_cast<double>(FFrame.Width()) * s / sum));
        // The initialiser follows the field order Bottom, Left, Right, Top. The frame must be set
        // before the nested Rebuild, which divides it further.
        item->FFrame = {bandBottom + 1, x, right, bandTop};
        item->Rebuild();
        x = right;
    }
}

}  // namespace verdane
