/*
 * Keeps the rows as children of a master item and lays them out lazily. Adding, clearing, resizing
 * and scrolling go through Touch, which only marks the layout stale; Paint and RequiredWidth call
 * Rebuild to make it current. The scroll bar feeds back into this: a layout pass can move its
 * position, and its OnChange then calls Touch and so asks for another pass. Handlers may free
 * rows, so itemFreed drops kept pointers and counts the loss, and SelectByName checks that count
 * before it uses a row again.
 */
#include "controls/model/MenuPanel.h"

#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

TMenuPanelDrag g_menuPanelDrag;

}  // namespace

bool TMenuPanelDrag::MouseHasMoved(int AX, int AY) const {
    return std::abs(AX - FMouseDownX) > 2 || std::abs(AY - FMouseDownY) > 2;
}

// Assigning a fresh object gives the fields their defaults from the class, so a new field needs no
// line here.
void TMenuPanelDrag::Reset() {
    *this = TMenuPanelDrag();
}

TMenuPanelDrag& MenuPanelDrag() {
    return g_menuPanelDrag;
}

void ResetMenuPanelDrag() {
    g_menuPanelDrag.Reset();
}

TMyFlatScrollBar::TMyFlatScrollBar() {
    SetBounds(0, 0, 16, 100);
    SetAlign(PanelAlign::Right);
}

// With Min 0, Max 300 and a page of 120 the last position is 180. A page larger than the range
// gives Min, which keeps the bounds passed to std::clamp in order.
int TMyFlatScrollBar::MaxPosition() const {
    return std::max(m_min, m_max - m_pageSize);
}

// Pulls the position back after a change of range: at 180 with a page of 120, lowering Max from
// 300 to 250 moves it to 130.
void TMyFlatScrollBar::clampPosition() {
    const int position = std::clamp(m_position, m_min, MaxPosition());
    if (position == m_position) return;
    m_position = position;
    if (OnChange) OnChange(*this);
}

void TMyFlatScrollBar::stateChanged() {
    if (onStateChanged) onStateChanged();
}

void TMyFlatScrollBar::notifyHost() {
    TControl::notifyHost();
    stateChanged();
}

void TMyFlatScrollBar::SetMin(int value) {
    if (value == m_min) return;
    m_min = value;
    stateChanged();
    clampPosition();
}

void TMyFlatScrollBar::SetMax(int value) {
    if (value == m_max) return;
    m_max = value;
    stateChanged();
    clampPosition();
}

void TMyFlatScrollBar::SetPageSize(int value) {
    if (value == m_pageSize) return;
    // A negative page would push MaxPosition beyond Max.
    m_pageSize = std::max(value, 0);
    stateChanged();
    clampPosition();
}

void TMyFlatScrollBar::SetPosition(int value) {
    // Clamped before the comparison, so a write past the end while already at the end runs no
    // OnChange.
    const int position = std::clamp(value, m_min, MaxPosition());
    if (position == m_position) return;
    m_position = position;
    stateChanged();
    if (OnChange) OnChange(*this);
}

// The handler gets the position by reference and may change it; nothing is stored here.
void TMyFlatScrollBar::Scroll(TScrollCode code, int& position) {
    if (OnScroll) OnScroll(*this, code, position);
}

// Members are built in the order the class declares them, so the master item's constructor
// receives a panel whose scroll bar and surface do not exist yet and must not reach for them.
TMenuPanel::TMenuPanel()
    : FMaster(std::make_unique<TMenuPanelItem>(nullptr, *this)),
      FScrollBar(std::make_unique<TMyFlatScrollBar>()),
      FInner(std::make_unique<TMenuPanelDraw>(*this)) {
    // Set up before OnChange is attached, so these writes do not touch the panel.
    FScrollBar->SetMin(0);
    FScrollBar->SetMax(100);
    FScrollBar->SetLargeChange(100);
    FScrollBar->SetSmallChange(20);
    FScrollBar->SetVisible(false);
    // Positions the program sets (layout, Clear, scrolling into view) take no focus; the
    // window half passes the focus on after the user moves the bar.
    FScrollBar->OnChange = [this](TMyFlatScrollBar&) { Touch(); };
    FScrollBar->OnScroll = [this](TMyFlatScrollBar&, TScrollCode, int&) {
        Touch();
        FocusSurface();
    };
    FMaster->SetSelectable(false);
    FMaster->FColor.SetValue(static_cast<std::int32_t>(Color()));
    FMaster->FSize.SetValue(fontSize());
    FIntact = false;
}

TMenuPanel::~TMenuPanel() {
    // The items report their going to the panel, which must still stand.
    FMaster.reset();
}

int TMenuPanel::fontSize() const {
    // The reverse of ScreenFont's conversion: a height of 16 pixels gives 12 points.
    return MulDiv(Font().Height, 72, 96);
}

// Drops the pointers to the item held by the shared drag state and the last selection, which would
// otherwise dangle. Losing either row of a drag ends the whole drag. The counter lets code that
// has just run a handler notice that rows went.
void TMenuPanel::itemFreed(TMenuPanelItem& item) {
    ++m_freedItems;
    TMenuPanelDrag& drag = MenuPanelDrag();
    if (drag.FCurrent == &item || drag.FDest == &item) drag.Reset();
    if (FLastSel == &item) FLastSel = nullptr;
}

TMenuPanelItem& TMenuPanel::Add(const std::string& ACaption) {
    return Insert(Count(), ACaption);
}

// The master owns the new row, so the returned reference holds only until that row is freed, for
// instance by Clear.
TMenuPanelItem& TMenuPanel::Insert(int index, const std::string& ACaption) {
    TMenuPanelItem& item = FMaster->Insert(index);
    item.SetCaption(ACaption);
    item.SetColor(Color());
    Touch();
    return item;
}

TMenuPanelItem& TMenuPanel::Add1(const std::string& ACaption, TMenuItemStyle AStyle,
                                 int AImageIndex) {
    TMenuPanelItem& item = Add(ACaption);
    item.SetStyle(AStyle);
    item.SetImageIndex(AImageIndex);
    return item;
}

TMenuPanelItem& TMenuPanel::Add2(const std::string& ACaption, TColor ATextColor) {
    TMenuPanelItem& item = Add(ACaption);
    item.SetColorText(ATextColor);
    return item;
}

TMenuPanelItem& TMenuPanel::AddDivider(const std::string& ACaption, TColor AColor) {
    TMenuPanelItem& item = Add(ACaption);
    item.SetStyle(TMenuItemStyle::isDivider);
    // Replaces the panel's colour, which Insert has just given the row.
    item.SetColor(AColor);
    return item;
}

TMenuPanelItem& TMenuPanel::AddHeader(const std::string& ACaption, TColor AColor,
                                      TColor AColorText) {
    TMenuPanelItem& item = Add(ACaption);
    item.SetStyle(TMenuItemStyle::isHeader);
    item.SetColor(AColor);
    item.SetColorText(AColorText);
    return item;
}

TMenuPanelItem& TMenuPanel::AddNormal(const std::string& ACaption, TColor AColor, int AImageIndex) {
    TMenuPanelItem& item = Add(ACaption);
    item.SetStyle(TMenuItemStyle::isNormal);
    item.SetColor(AColor);
    item.SetImageIndex(AImageIndex);
    return item;
}

void TMenuPanel::Clear() {
    FMaster->Clear();
    FScrollBar->SetPosition(0);
    // Needed even though SetPosition can touch the panel through OnChange: a bar already at 0 does
    // not move and reports nothing.
    Touch();
}

void TMenuPanel::Touch() {
    FIntact = false;
    Invalidate();
    // The surface is a control of its own, so repainting the panel alone does not ask it to
    // repaint.
    FInner->Invalidate();
}

void TMenuPanel::Resize() {
    Touch();
    TCustomPanel::Resize();
}

void TMenuPanel::SetColor(TColor value) {
    TCustomPanel::SetColor(value);
    FMaster->SetColor(value);
}

void TMenuPanel::FocusSurface() {
    if (FInner->host() != nullptr) FInner->host()->setFocus();
}

int TMenuPanel::Offset() const {
    if (!FScrollBar->Visible()) return 0;
    return std::min(FScrollBar->Position(), FScrollBar->Max() - FScrollBar->PageSize());
}

void TMenuPanel::Rebuild() {
    // A pass that moves the scroll position touches the panel: the next pass lays out at the
    // new offset, and one more finds nothing to move.
    for (int pass = 0; !FIntact && pass < 4; ++pass) layout();
}

void TMenuPanel::layout() {
    // Set before the work, not after it: a scroll position moved below calls Touch, and its false
    // must survive to the end of the pass.
    FIntact = true;
    const int width = Width();
    const int height = Height();
    FMaster->FFrame = {height, 0, width, 0};
    FMaster->FColor.SetValue(static_cast<std::int32_t>(Color()));
    FMaster->FSize.SetValue(fontSize());
    FMaster->FSelectable = false;
    int y = 1;
    if (Any()) {
        const TMenuItemStyle first = GetItem(0).Style();
        // A leading header starts two pixels higher than other rows, with its top edge just
        // outside the panel.
        if (first == TMenuItemStyle::isHeader || first == TMenuItemStyle::isFlushHeader) y = -1;
    }
    const int offset = Offset();
    for (int index = 0; index < Count(); ++index) {
        TMenuPanelItem& row = GetItem(index);
        // A hidden row takes no height and keeps its old frame, so check Visible before relying on
        // Frame.
        if (!row.Visible()) continue;
        const int rowHeight = row.Height();
        // The values go in as bottom, left, right, top. A first row 20 high at y 1, scrolled by
        // 30, gets top -29 and bottom -9.
        row.FFrame = {y + rowHeight - offset, 0, width, y - offset};
        row.Rebuild();
        y += rowHeight;
    }
    // Three rows of 20 starting at y 1 end at 61 and need 62; a panel exactly 62 high shows no
    // bar.
    FRequiredHeight = y + 1;
    FInner->SetColor(Color());
    const bool isBarShown = height < FRequiredHeight;
    FScrollBar->SetVisible(isBarShown);
    FScrollBar->SetMin(0);
    if (!isBarShown) {
        // These rows may have been laid out at an old offset. If the position moves here, OnChange
        // marks the layout stale and the next pass places them at 0.
        FScrollBar->SetPosition(0);
        FInner->SetBounds(0, 0, width, height);
        return;
    }
    // Whether the bar shows is known only once the heights are summed, so the rows are first laid
    // out at full width, then narrowed and their contents rebuilt.
    for (int index = 0; index < Count(); ++index) {
        TMenuPanelItem& row = GetItem(index);
        if (!row.Visible()) continue;
        row.FFrame.Right -= FScrollBar->Width();
        row.Rebuild();
    }
    // The lower bound keeps the step positive even for a panel of height 0.
    FScrollBar->SetLargeChange(std::clamp(height, 1, 32767));
    FScrollBar->SetMax(FRequiredHeight);
    // With 500 needed and a height of 200 the position can reach 300; one left at 340 is pulled
    // back and causes another pass.
    FScrollBar->SetPageSize(height);
    FScrollBar->SetBounds(width - FScrollBar->Width(), 0, FScrollBar->Width(), height);
    FInner->SetBounds(0, 0, width - FScrollBar->Width(), height);
}

bool TMenuPanel::AnySelected() const {
    return FMaster->SelCount() > 0;
}

std::string TMenuPanel::LongestCaptionOn(Canvas& canvas) const {
    const CanvasStateGuard state(canvas);
    canvas.font() = Font();
    std::string longest;
    int widest = -1;
    // Hidden rows count too, and all are measured in the panel's font, unlike in RequiredWidth.
    for (int index = 0; index < Count(); ++index) {
        const std::string& caption = GetItem(index).Caption();
        const int width = canvas.textWidth(caption);
        if (width > widest) {
            widest = width;
            longest = caption;
        }
    }
    return longest;
}

namespace {

// Room right of a caption, so that its last letter keeps clear of the row's edge.
constexpr int MenuCaptionRightGap = 4;
// A header's caption is centred clear of the expand arrow at its left.
constexpr int MenuHeaderArrowRoom = 20;

// Sets name, size, bold and italic together, because the canvas still holds the font of the row
// measured before.
void setMenuCaptionFont(Canvas& canvas, int size, bool bold) {
    canvas.font().Name = "Arial";
    canvas.setFontSize(size);
    canvas.font().Bold = bold;
    canvas.font().Italic = false;
}

// The width a row needs for its caption as drawn, and for its visible children laid out side
// by side by their relative sizes.
int menuRowWidth(const TMenuPanelItem& row, bool hasImages, Canvas& canvas) {
    int width = 0;
    if (!row.Caption().empty()) {
        switch (row.Style()) {
            case TMenuItemStyle::isNormal: {
                setMenuCaptionFont(canvas, row.Size(), row.Bold());
                const bool picture = row.Glyph() != nullptr || (row.ImageIndex() >= 0 && hasImages);
                // Margin 4, a picture and a caption 60 wide need 4 + 18 + 2 + 60 + 4 = 88; an
                // arrow in a row 20 high adds 12.
                width = row.Margin() + (picture ? 18 : 0) + 2 + canvas.textWidth(row.Caption()) +
                        MenuCaptionRightGap;
                if (row.Arrow) width += row.Height() / 2 + 2;
                break;
            }
            case TMenuItemStyle::isDivider:
                setMenuCaptionFont(canvas, row.Size() - 3, true);
                // Measured in upper case, as it is drawn, since capitals are usually wider.
                width = 5 + canvas.textWidth(MenuUpperCase(row.Caption())) + MenuCaptionRightGap;
                break;
            case TMenuItemStyle::isHeader:
            case TMenuItemStyle::isFlushHeader:
                setMenuCaptionFont(canvas, row.Size() - 1, true);
                // The caption is centred, so the arrow's room counts on both sides: a caption of
                // 60 needs 100.
                width = canvas.textWidth(row.Caption()) + 2 * MenuHeaderArrowRoom;
                break;
        }
    }
    float sum = 0;
    for (int index = 0; index < row.Count(); ++index)
        if (row.GetItem(index).Visible()) sum += row.GetItem(index).RelSize;
    // The sum test also prevents a division by zero when no visible child has a size.
    for (int index = 0; index < row.Count() && sum > 0; ++index) {
        const TMenuPanelItem& child = row.GetItem(index);
        if (!child.Visible() || child.RelSize <= 0) continue;
        const double share = child.RelSize / sum;
        // Children of relative size 1 and 3 that need 50 and 90 ask for 50 / 0.25 = 200 and 90 /
        // 0.75 = 120, so the row needs 200. Rounding up avoids a cut of one pixel.
        width = std::max(
            width, static_cast<int>(std::ceil(menuRowWidth(child, hasImages, canvas) / share)));
    }
    return width;
}

}  // namespace

int TMenuPanel::RequiredWidth(Canvas& canvas) {
    // The layout decides whether the scroll bar shows, and the result below depends on that.
    Rebuild();
    const CanvasStateGuard state(canvas);
    int width = 0;
    for (int index = 0; index < Count(); ++index) {
        const TMenuPanelItem& row = GetItem(index);
        if (row.Visible()) width = std::max(width, menuRowWidth(row, FImages != nullptr, canvas));
    }
    return FScrollBar->Visible() ? width + FScrollBar->Width() : width;
}

std::string TMenuPanel::LongestCaption() const {
    Canvas* canvas = host() != nullptr ? host()->measuringCanvas() : nullptr;
    return canvas != nullptr ? LongestCaptionOn(*canvas) : std::string();
}

// X is ignored. Frames come from the last layout and include the scroll offset, so Y is in surface
// coordinates. Rows run downwards, so the last match is the nearest; null means none starts above
// Y.
TMenuPanelItem* TMenuPanel::ItemAtOrAbove(int, int Y) const {
    TMenuPanelItem* found = nullptr;
    for (int index = 0; index < Count(); ++index) {
        TMenuPanelItem& row = GetItem(index);
        if (row.Visible() && row.Frame().Top < Y) found = &row;
    }
    return found;
}

void TMenuPanel::SelectByName(const std::string& ACaption) {
    for (int index = 0; index < Count(); ++index) {
        TMenuPanelItem& row = GetItem(index);
        if (row.Caption() != ACaption || row.Style() != TMenuItemStyle::isNormal) continue;
        // Selecting can run a handler that rebuilds the rows, after which the row reference would
        // dangle. An unchanged count shows that no item was freed and the reference still holds.
        const std::uint64_t freed = m_freedItems;
        row.SetSelected(true);
        if (!FMultiSelect && freed == m_freedItems) FMaster->DeselectAllBut(&row);
        return;
    }
}

// Leaves one item height of room beyond the item. With a height of 200, an item from 190 to 210
// moves the position by 210 + 20 - 200 = 30. The frames themselves change only at the next layout.
void TMenuPanel::ScrollIntoView(const TMenuPanelItem& item) {
    if (!FScrollBar->Visible()) return;
    const TMenuPanelRect& frame = item.Frame();
    const int h = frame.Height();
    if (frame.Top - h < 0) FScrollBar->SetPosition(FScrollBar->Position() + frame.Top - h);
    if (frame.Bottom + h > Height())
        FScrollBar->SetPosition(FScrollBar->Position() + frame.Bottom + h - Height());
}

void TMenuPanel::PaintFace(Canvas& canvas) {
    TCustomPanel::Paint(canvas);
}

void TMenuPanel::Paint(Canvas& canvas) {
    Rebuild();
    PaintFace(canvas);
    FInner->Paint(canvas);
}

namespace {

// The constant exists so that its initialiser registers the reset during static initialisation,
// without a call from elsewhere.
[[maybe_unused]] const bool menuPanelDragResetRegistered =
    RegisterProcessStateReset("MenuPanelDrag", ResetMenuPanelDrag);

}  // namespace

}  // namespace verdane
