#include "controls/model/ButtonBar.h"

#include "platform/rtl/Rounding.h"

namespace verdane {

TButtonBarItem::TButtonBarItem(TButtonBar& parent)
    : FParent(&parent), FTextColor(parent.Font().Color), FDownColor(parent.DownColor()) {
    SetBevelOuter(TPanelBevel::bvRaised);
    SetBevelInner(TPanelBevel::bvNone);
    setHost(parent.host());
}

void TButtonBarItem::SetDown(bool value) {
    if (value == FDown) return;
    FDown = value;
    if (!FDown) {
        SetBevelOuter(TPanelBevel::bvRaised);
        SetColor(FParent->Color());
        return;
    }
    SetBevelOuter(TPanelBevel::bvNone);
    SetColor(DownColor());
    if (FParent->MultiSelect()) return;
    for (const auto& other : FParent->FList)
        if (other.get() != this) other->SetDown(false);
}

void TButtonBarItem::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    Invalidate();
}

void TButtonBarItem::SetTextColor(TColor value) {
    if (value == FTextColor) return;
    FTextColor = value;
    Invalidate();
}

TColor TButtonBarItem::DownColor() const {
    return FParentDownColor ? FParent->DownColor() : FDownColor;
}

void TButtonBarItem::SetDownColor(TColor value) {
    if (FParentDownColor && value != FParent->DownColor()) SetParentDownColor(false);
    if (!FParentDownColor && value != FDownColor) {
        FDownColor = value;
        if (FDown) SetColor(value);
    }
}

void TButtonBarItem::SetParentDownColor(bool value) {
    FParentDownColor = value;
    FDownColor = FParent->DownColor();
}

void TButtonBarItem::Click() {
    if (FEnabled && (!FDown || FParent->AllowAllUp() || FParent->SelCount() > 1)) SetDown(!FDown);
    FParent->itemClicked();
}

void TButtonBarItem::Paint(Canvas& canvas) {
    PanelFace look = face();
    look.CaptionFont = FParent->Font();
    look.CaptionFont.Color = FEnabled && FParent->Enabled() ? FTextColor : clGrayText;
    PaintPanelFace(canvas, BoundsRect(), look);
}

TButtonBar::TButtonBar() {
    SetBevelOuter(TPanelBevel::bvLowered);
    SetBevelInner(TPanelBevel::bvNone);
    SetHeight(23);
    SetFont(ScreenFont("Arial", 8));
}

TButtonBar::~TButtonBar() {
    Clear();
}

TButtonBarItem& TButtonBar::Add() {
    auto item = std::make_unique<TButtonBarItem>(*this);
    item->SetColor(Color());
    FList.push_back(std::move(item));
    layout();
    Invalidate();
    return *FList.back();
}

void TButtonBar::Clear() {
    m_pressed = nullptr;
    while (!FList.empty()) FList.pop_back();
    Invalidate();
}

int TButtonBar::SelCount() const {
    int count = 0;
    for (const auto& item : FList)
        if (item->Down()) ++count;
    return count;
}

int TButtonBar::ItemIndex() const {
    for (int index = 0; index < Count(); ++index)
        if (GetItem(index).Down()) return index;
    return -1;
}

void TButtonBar::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) GetItem(index).SetDown(true);
}

void TButtonBar::SetAllowAllUp(bool value) {
    if (value == FAllowAllUp) return;
    FAllowAllUp = value;
    if (!FList.empty() && AllUp()) GetItem(0).SetDown(true);
}

void TButtonBar::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    for (int index = Count() - 1; index >= 0; --index)
        if (SelCount() > 1 && !FMultiSelect) GetItem(index).SetDown(false);
}

void TButtonBar::SetDownColor(TColor value) {
    if (value == FDownColor) return;
    FDownColor = value;
    Invalidate();
}

void TButtonBar::SetButtonColors(TColor AColor, TColor ADownColor) {
    SetColor(AColor);
    for (const auto& item : FList) item->SetColor(AColor);
    for (const auto& item : FList) item->SetDownColor(ADownColor);
}

int TButtonBar::TextWidth(const std::string& text) const {
    Canvas* canvas = host() != nullptr ? host()->measuringCanvas() : nullptr;
    if (canvas == nullptr) return 0;
    const CanvasStateGuard state(*canvas);
    canvas->font() = Font();
    return canvas->textWidth(text);
}

void TButtonBar::setHost(ControlHost* host) {
    TCustomPanel::setHost(host);
    for (const auto& item : FList) item->setHost(host);
}

void TButtonBar::layout() {
    const int n = Count();
    const double span = Width() - 2;
    for (int a = 0; a < n; ++a) {
        const int left = static_cast<int>(Round(a * span / n));
        const int right = static_cast<int>(Round((a + 1) * span / n));
        GetItem(a).SetBounds(left + 1, 1, right - left, Height() - 2);
    }
}

void TButtonBar::Resize() {
    layout();
    TCustomPanel::Resize();
}

void TButtonBar::itemClicked() {
    if (OnClick) OnClick(*this);
}

TButtonBarItem* TButtonBar::ItemAt(int x, int y) const {
    for (const auto& item : FList) {
        const TRect& r = item->BoundsRect();
        if (item->Visible() && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return item.get();
    }
    return nullptr;
}

void TButtonBar::MouseDown(const MouseEvent& event) {
    m_pressed = nullptr;
    if (!Enabled() || event.Button != TMouseButton::mbLeft) return;
    TButtonBarItem* item = ItemAt(event.X, event.Y);
    if (event.Shift.contains(ShiftKey::ssDouble)) {
        if (item != nullptr) item->Click();
        return;
    }
    m_pressed = item;
}

void TButtonBar::MouseUp(const MouseEvent& event) {
    TButtonBarItem* pressed = m_pressed;
    m_pressed = nullptr;
    if (pressed == nullptr || event.Button != TMouseButton::mbLeft) return;
    if (ItemAt(event.X, event.Y) == pressed) pressed->Click();
}

void TButtonBar::Paint(Canvas& canvas) {
    TCustomPanel::Paint(canvas);
    for (const auto& item : FList)
        if (item->Visible()) item->Paint(canvas);
}

}  // namespace verdane
