#pragma once

#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "platform/input/DragStatus.h"
#include "platform/input/InputEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TImageList;
class PopupMenuModel;
class TMenuPanel;

// The state of a row drag. One serves every menu panel of the process (only one button is
// pressed at a time): MenuPanelDrag(). Rows that are freed leave it.
class TMenuPanelDrag {
public:
    TDragStatus FStatus = TDragStatus::dsNone;
    TMenuPanelItem* FCurrent = nullptr;
    TMenuPanelItem* FDest = nullptr;
    int FMouseDownX = 0;
    int FMouseDownY = 0;
    int FMousePosX = 0;
    int FMousePosY = 0;

    // More than 2 pixels away from the press on either axis.
    bool MouseHasMoved(int AX, int AY) const;
    void Reset();
};

TMenuPanelDrag& MenuPanelDrag();
// Empties the shared drag state (tests).
void ResetMenuPanelDrag();

enum class TScrollCode : std::uint8_t {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

// The panel's vertical scroll bar as plain state: range, page, steps and a position that stays
// within Min .. Max - PageSize (never below Min). The window half mirrors it.
class TMyFlatScrollBar : public TControl {
public:
    TMyFlatScrollBar();

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int PageSize() const { return m_pageSize; }
    int Position() const { return m_position; }
    void SetMin(int value);
    void SetMax(int value);
    void SetPageSize(int value);
    // Clamped into the range; a change runs OnChange, also when a new range moves it.
    void SetPosition(int value);
    // The highest position the range allows.
    int MaxPosition() const;
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int value) { FLargeChange = value; }
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int value) { FSmallChange = value; }
    // Runs OnScroll with the code and position.
    void Scroll(TScrollCode code, int& position);

    std::function<void(TMyFlatScrollBar& sender)> OnChange;
    std::function<void(TMyFlatScrollBar& sender, TScrollCode code, int& position)> OnScroll;
    // Any change of range, page, position or visibility, for the window half's mirror.
    std::function<void()> onStateChanged;

protected:
    // Bounds and visibility reach the mirror too.
    void notifyHost() override;

private:
    void clampPosition();
    void stateChanged();

    int FLargeChange = 100;
    int FSmallChange = 20;
    int m_min = 0;
    int m_max = 100;
    int m_pageSize = 0;
    int m_position = 0;
};

// The drawing surface of a menu panel: paints the item tree and takes the mouse, keys, wheel and
// focus. Owned by its panel; rows are laid out in its coordinates.
class TMenuPanelDraw : public TCustomPanel {
public:
    explicit TMenuPanelDraw(TMenuPanel& AParent);
    TMenuPanel& Parent() const { return *FParent; }

    // Through the host; false without one.
    bool Focused() const;

    void Paint(Canvas& canvas) override;
    void MouseDown(const MouseEvent& event) override;
    void MouseMove(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;
    void DblClick() override;
    void KeyDown(const KeyEvent& event) override;
    // Always handled.
    bool MouseWheel(const MouseWheelEvent& event) override;
    void Enter() override;
    void Exit() override;

private:
    TMenuPanel* FParent;
};

// Upper case of ASCII and the Latin-1 letters, as the divider titles are drawn.
std::string MenuUpperCase(const std::string& text);

// An owner-drawn list of coloured rows of four styles, with cells, check boxes, expand arrows,
// single or multiple selection, drag and a vertical scroll bar. The panel only shows, selects
// and reports: its owner rebuilds the rows in the expand handler. Owns the master item (whose
// children are the rows), the scroll bar and the drawing surface. The layout runs at most once
// per change: writes mark it stale, a paint or Rebuild makes it current.
class TMenuPanel : public TCustomPanel {
public:
    using ItemEvent = std::function<void(TMenuPanelItem& sender)>;
    using PanelEvent = std::function<void(TMenuPanel& sender)>;

    TMenuPanel();
    ~TMenuPanel() override;

    // A new row in the panel's colour.
    TMenuPanelItem& Add(const std::string& ACaption);
    TMenuPanelItem& Add1(const std::string& ACaption, TMenuItemStyle AStyle, int AImageIndex);
    TMenuPanelItem& Add2(const std::string& ACaption, TColor ATextColor);
    TMenuPanelItem& AddDivider(const std::string& ACaption, TColor AColor);
    TMenuPanelItem& AddHeader(const std::string& ACaption, TColor AColor, TColor AColorText);
    TMenuPanelItem& AddNormal(const std::string& ACaption, TColor AColor, int AImageIndex);
    TMenuPanelItem& Insert(int index, const std::string& ACaption);
    // Frees every row and scrolls to the top.
    void Clear();
    // Repaints and marks the layout stale.
    void Touch();
    // Lays the rows out when stale.
    void Rebuild();

    int Count() const { return FMaster->Count(); }
    TMenuPanelItem& GetItem(int index) const { return FMaster->GetItem(index); }
    bool Any() const { return FMaster->Any(); }
    bool AnySelected() const;
    bool AnySelectable() const { return FMaster->AnySelectable(); }
    TMenuPanelItem* FirstSelectable() const { return FMaster->FirstSelectable(); }
    TMenuPanelItem* FirstSelected() const { return FMaster->FirstSelected(); }
    // The row caption widest on the host's measuring canvas in the panel's font (the first of
    // equals); empty without a canvas.
    std::string LongestCaption() const;
    std::string LongestCaptionOn(Canvas& canvas) const;
    int Offset() const;
    int RequiredHeight() const { return FRequiredHeight; }
    // The least width at which no visible row's caption is cut, measured on the canvas in the
    // rows' own fonts as they are drawn, with the scroll bar's width when it shows.
    int RequiredWidth(Canvas& canvas);
    // The last visible row whose top lies above Y.
    TMenuPanelItem* ItemAtOrAbove(int X, int Y) const;
    bool ScrollH() const { return false; }
    void SetScrollH(bool) {}
    bool ScrollV() const { return FScrollBar->Visible(); }
    void SetScrollV(bool) {}
    // Never set: always null.
    TMenuPanelItem* LastClicked() const { return nullptr; }
    // The panel's and the master's colour.
    void SetColor(TColor value);
    // Selects the first normal row with the caption; unless multi-select, deselects the others.
    void SelectByName(const std::string& ACaption);
    // Adds to the scroll position so that the selected item shows (with the scroll bar only).
    void ScrollIntoView(const TMenuPanelItem& item);

    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value) { FMultiSelect = value; }
    const TImageList* Images() const { return FImages; }
    void SetImages(const TImageList* value) { FImages = value; }
    TSelectionStyle NoFocusSelStyle() const { return FNoFocusSelStyle; }
    void SetNoFocusSelStyle(TSelectionStyle value) { FNoFocusSelStyle = value; }
    bool CanSelectInvisible() const { return FCanSelectInvisible; }
    void SetCanSelectInvisible(bool value) { FCanSelectInvisible = value; }
    bool JustExpanded() const { return FJustExpanded; }
    void SetJustExpanded(bool value) { FJustExpanded = value; }
    TShiftState ShiftState() const { return FShiftState; }
    void SetShiftState(TShiftState value) { FShiftState = value; }
    // The context menu the window half shows on a right click (not owned).
    PopupMenuModel* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(PopupMenuModel* value) { m_popupMenu = value; }
    TMenuPanelItem* LastSel() const { return FLastSel; }

    TMenuPanelItem& Master() const { return *FMaster; }
    TMenuPanelDraw& Inner() const { return *FInner; }
    TMyFlatScrollBar& ScrollBar() const { return *FScrollBar; }
    bool Intact() const { return FIntact; }

    // The panel's face (the surface covers it in the window).
    void PaintFace(Canvas& canvas);
    // Lays out when stale, paints the face, then the surface.
    void Paint(Canvas& canvas) override;
    // Gives the focus to the surface when it can take it.
    void FocusSurface();

    ItemEvent OnCheck;
    ItemEvent OnExpand;
    ItemEvent OnSelect;
    ItemEvent OnCtrlClick;
    // Sender: the clicked item.
    ItemEvent OnClick;
    // Sender: the surface after mouse presses and releases, the panel after arrow keys.
    std::function<void(TControl& sender)> OnSelChanged;
    std::function<void(TMenuPanel& sender, std::uint16_t& key, TShiftState shift)> OnKeyUp;
    PanelEvent OnDblClick;
    PanelEvent OnDragStart;
    PanelEvent OnDragMove;
    PanelEvent OnDragEnd;
    PanelEvent OnDragClick;

    // Counts the items freed so far: a press that called a handler finds its items again when
    // this moved.
    std::uint64_t freedItems() const { return m_freedItems; }

protected:
    void Resize() override;

private:
    friend class TMenuPanelItem;
    friend class TMenuPanelDraw;
    void itemFreed(TMenuPanelItem& item);
    // One pass of the layout.
    void layout();
    // The panel's font size in points.
    int fontSize() const;

    std::unique_ptr<TMenuPanelItem> FMaster;
    const TImageList* FImages = nullptr;
    bool FIntact = false;
    int FRequiredHeight = 0;
    bool FMultiSelect = false;
    TMenuPanelItem* FLastSel = nullptr;
    std::unique_ptr<TMyFlatScrollBar> FScrollBar;
    std::unique_ptr<TMenuPanelDraw> FInner;
    TShiftState FShiftState;
    TSelectionStyle FNoFocusSelStyle = TSelectionStyle::ssDimmed;
    bool FCanSelectInvisible = false;
    bool FJustExpanded = false;
    PopupMenuModel* m_popupMenu = nullptr;
    std::uint64_t m_freedItems = 0;
};

}  // namespace verdane
