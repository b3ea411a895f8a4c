#pragma once

#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TMenuPanel;

enum class TMenuItemStyle : std::uint8_t { isNormal, isDivider, isHeader, isFlushHeader };
enum class TSelectionStyle : std::uint8_t { ssDimmed, ssHighlight, ssNone };

// A value that follows its parent's until it is given one of its own.
class TChildField {
public:
    explicit TChildField(const TChildField* parent) : FParent(parent) {}
    // Follows the parent again.
    void Reset() { FInherit = true; }
    bool Inherit() const { return FInherit; }

protected:
    const TChildField* FParent;
    bool FInherit = true;
};

class TChildInt : public TChildField {
public:
    explicit TChildInt(const TChildInt* parent) : TChildField(parent) {}
    // The parent's value while inheriting and there is a parent, else the own one.
    std::int32_t Value() const;
    // Stores the own value and stops inheriting.
    void SetValue(std::int32_t value);

private:
    std::int32_t FValue = 0;
};

// An item's rectangle on the drawing surface; right and bottom exclusive.
struct TMenuPanelRect {
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Height() const { return Bottom - Top; }
    int Width() const { return Right - Left; }
    int XMid() const { return (Left + Right) / 2; }
    int YMid() const { return (Top + Bottom) / 2; }
};

// One row of a menu panel, or a cell of a row: its children are laid out side by side in its
// frame by their relative sizes. Owned by its parent item (the panel's invisible master for rows),
// which frees its children last first; an item frees its glyph unless GlyphExt. Colour and font
// size follow the parent item until set. Writes that change the look touch the panel (repaint,
// layout stale); Color, Size and the plain stores do not.
class TMenuPanelItem {
public:
    using ItemEvent = std::function<void(TMenuPanelItem& sender)>;

    TMenuPanelItem(TMenuPanelItem* AParent, TMenuPanel& APanel);
    ~TMenuPanelItem();
    TMenuPanelItem(const TMenuPanelItem&) = delete;
    TMenuPanelItem& operator=(const TMenuPanelItem&) = delete;

    // Children.
    TMenuPanelItem& Add();
    // index is clamped into 0..Count.
    TMenuPanelItem& Insert(int index);
    void Clear();
    // index must lie inside the children.
    TMenuPanelItem& GetItem(int index) const { return *FItems.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(FItems.size()); }
    // -1 when not a child.
    int IndexOf(const TMenuPanelItem* item) const;
    bool Any() const { return !FItems.empty(); }
    int SelCount() const;
    // Among the parent's children; an item without parent is both.
    bool IsFirst() const;
    bool IsLast() const;
    TMenuPanelItem* PrevItem() const;
    TMenuPanelItem* NextItem() const;
    // Depth first, an item before its children.
    bool AnySelectable() const { return FirstSelectable() != nullptr; }
    TMenuPanelItem* FirstSelectable() const;
    TMenuPanelItem* FirstSelected() const;
    TMenuPanelItem* Parent() const { return FParent; }
    TMenuPanel& Panel() const { return *FPanel; }

    // Properties that touch the panel when they change.
    bool Bold() const { return FBold; }
    void SetBold(bool value);
    bool Centred() const { return FCentred; }
    void SetCentred(bool value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool CheckBox() const { return FCheckBox; }
    void SetCheckBox(bool value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Expandable() const { return FExpandable; }
    void SetExpandable(bool value);
    bool ExpandEnabled() const { return FExpandEnabled; }
    void SetExpandEnabled(bool value);
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    bool Italic() const { return FItalic; }
    void SetItalic(bool value);
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    bool Selectable() const { return FSelectable; }
    void SetSelectable(bool value);
    bool SortArrow() const { return FSortArrow; }
    void SetSortArrow(bool value);
    bool SortReverse() const { return FSortReverse; }
    void SetSortReverse(bool value);
    bool StrikeOut() const { return FStrikeOut; }
    void SetStrikeOut(bool value);
    const std::string& SubCaption() const { return FSubCaption; }
    void SetSubCaption(const std::string& value);
    bool Underline() const { return FUnderline; }
    void SetUnderline(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Highlighted() const { return FHighlighted; }
    // On the item and all its descendants.
    void SetHighlighted(bool value);
    TMenuItemStyle Style() const { return FStyle; }
    // Headers get button-face colours; every style but isNormal makes the item unselectable.
    void SetStyle(TMenuItemStyle value);
    // The own text colour; also stops following the panel's font.
    void SetColorText(TColor value);
    // The own post colour; also stops following the parent's colour.
    void SetColorPost(TColor value);

    // The effective colour. A write also recolours every descendant that showed the old one.
    TColor Color() const { return static_cast<TColor>(FColor.Value()); }
    void SetColor(TColor value);
    // The effective font size in points.
    int Size() const { return FSize.Value(); }
    void SetSize(int value) { FSize.SetValue(value); }

    // Plain stores.
    void* Data = nullptr;
    bool Arrow = false;
    bool Bevel = false;
    bool CanDrag = false;
    bool ExpandOnClick = false;
    bool Grayed = false;
    float RelSize = 1.0f;
    bool ParentColorText = true;
    bool ParentColorPost = true;
    bool GlyphExt = false;
    // Drawn instead of the image-list image; owned unless GlyphExt (an owned one is freed when
    // replaced).
    const Bitmap* Glyph() const { return FGlyph; }
    void SetGlyph(Bitmap* value);

    ItemEvent OnCheck;
    ItemEvent OnClick;
    // Stored; the panel never calls it.
    ItemEvent OnDblClick;
    ItemEvent OnCtrlClick;
    ItemEvent OnSelect;
    ItemEvent OnExpand;

    // Layout.
    const TMenuPanelRect& Frame() const { return FFrame; }
    void SetFrame(const TMenuPanelRect& frame) { FFrame = frame; }
    // The row height by style at the panel's font size.
    int Height() const;
    // The cells' frames from the item's frame.
    void Rebuild();
    // The band a header fills: its frame, less a quarter below for the first row, less a fifth
    // above and below for the others.
    int BandTop() const;
    int BandBottom() const;

    // Colours and the caption's vertical centre (painting).
    TColor ColorBack() const;
    TColor ColorText() const;
    TColor ColorPost() const;
    int YMid1() const;
    // Fills the frame, draws the style's content, then the visible children.
    void Draw(Canvas& ACanvas);

    // Selection, hit tests and event bubbling.
    bool CanSelect() const;
    bool Selected() const { return FSelected; }
    void SetSelected(bool value);
    bool XInRange(int X) const { return FFrame.Left <= X && X < FFrame.Right; }
    bool YInRange(int Y) const { return FFrame.Top < Y && Y < FFrame.Bottom; }
    bool YInRangeOrBelow(int Y) const { return FFrame.Top < Y; }
    // The deepest, last item at the point that can be selected, has a click handler, or has an
    // expand arrow there (its 20-pixel zone, or anywhere with ExpandOnClick); null when none.
    TMenuPanelItem* SelectableItemAt(int X, int Y);
    TMenuPanelItem* ClickableItemAt(int X, int Y);
    TMenuPanelItem* ExpandableItemAt(int X, int Y);
    // Deselects every item of the subtree but `keep` (all with null).
    void DeselectAllBut(const TMenuPanelItem* keep);
    // The item's handler, else its parent's routine, else the panel's handler.
    void DoOnSelect(TMenuPanelItem& AItem);
    void DoOnExpand(TMenuPanelItem& AItem);
    void DoOnCtrlClick(TMenuPanelItem& AItem);
    void DoOnCheck(TMenuPanelItem& AItem);
    bool HasCtrlClickHandler() const;

private:
    friend class TMenuPanel;
    void touch();
    void storeHighlighted(bool value);
    void recolour(TColor from, TColor to);
    void drawNormal(Canvas& canvas);
    void drawDivider(Canvas& canvas);
    void drawHeader(Canvas& canvas);
    void drawFlushHeader(Canvas& canvas);
    void drawExpandArrow(Canvas& canvas);
    void drawCheckBox(Canvas& canvas);
    bool isHeaderStyle() const;
    bool isFirstRowHeader() const;
    template <typename T>
    void storeAndTouch(T& field, const T& value);

    std::vector<std::unique_ptr<TMenuPanelItem>> FItems;
    std::string FCaption;
    bool FCentred = false;
    bool FCheckBox = false;
    bool FChecked = false;
    TChildInt FColor;
    TChildInt FSize;
    TColor FColorPost = clBlack;
    bool FEnabled = true;
    bool FExpandable = false;
    bool FExpandEnabled = true;
    bool FExpanded = false;
    TMenuPanelRect FFrame;
    Bitmap* FGlyph = nullptr;
    bool FHighlighted = false;
    int FImageIndex = -1;
    int FMargin = 0;
    TMenuItemStyle FStyle = TMenuItemStyle::isNormal;
    TMenuPanelItem* FParent;
    TMenuPanel* FPanel;
    bool FBold = false;
    bool FItalic = false;
    bool FUnderline = false;
    bool FSelectable = true;
    bool FSelected = false;
    bool FSortArrow = false;
    bool FSortReverse = false;
    bool FStrikeOut = false;
    std::string FSubCaption;
    TColor FColorText = clBlack;
    bool FVisible = true;
};

}  // namespace verdane
