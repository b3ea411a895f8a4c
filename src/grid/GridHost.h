#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruvBand;

// What the report grid asks of the window that shows it. The widget registers one; a headless
// grid has none, never has the focus and repaints nothing.
class ReportGridHost {
public:
    virtual ~ReportGridHost() = default;
    // The grid's content or shape changed: paint it again.
    virtual void RequestRepaint() = 0;
    // Paint this rectangle of the paint panel again; the next paint redraws it.
    virtual void RepaintRect(const TRect& rect) {
        (void)rect;
        RequestRepaint();
    }
    virtual bool HasFocus() const = 0;
    // The grid's window and its form are shown and enabled and can take the focus.
    virtual bool CanFocus() const { return false; }
    // Gives the grid's window the keyboard focus.
    virtual void TakeFocus() {}
    // Brings the grid's form to the top.
    virtual void BringToFront() {}
    // The paint panel's top-left corner in screen coordinates, for placing drop-downs.
    virtual TPoint PaintPanelOrigin() const { return {}; }
    // The colour of the surface the grid paints on.
    virtual void SetPaintColor(TColor color) { (void)color; }
    // Paging was written (also by GroupCount): the tab strip follows it.
    virtual void PagingChanged() {}
    // The tab captions or the tab index changed.
    virtual void TabsChanged() {}
    // The vertical scroll bar's position, range, page, place or visibility changed.
    virtual void ScrollBarChanged() {}
    // The horizontal split cursor over the paint panel, or the default one.
    virtual void SetSplitCursor(bool isSplit) { (void)isSplit; }
};

// A drop-down of the grid (the list and the two date drop-downs), shown in screen coordinates.
class ReportDropDown {
public:
    virtual ~ReportDropDown() = default;
    // Closes the drop-down; harmless when it is hidden already.
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
    virtual void SetBounds(int ALeft, int ATop, int AWidth) = 0;
};

// The list drop-down: picking an entry calls the grid's FairListFormSelect.
class ReportListDropDown : public ReportDropDown {
public:
    virtual void SetItems(const std::vector<std::string>& AItems) = 0;
    // -1: none.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int AValue) = 0;
    virtual std::string Text() const = 0;
    // A key press (Enter, Escape, Up, Down) for its list box.
    virtual void SendKey(std::uint16_t AKey) = 0;
    // Any other key, as the character it types.
    virtual void SendChar(const std::string& AText) = 0;
};

// A date drop-down: picking a date calls the grid's FairDateFormSelect or FairDateForm1Select.
// The check box and its caption belong to the second form only.
class ReportDateDropDown : public ReportDropDown {
public:
    virtual double Date() const = 0;
    virtual void SetDate(double AValue) = 0;
    virtual void SetMinDate(double AValue) = 0;
    virtual void SetMaxDate(double AValue) = 0;
    virtual void SetCaption(const std::string& AValue) = 0;
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool AValue) = 0;
};

// The in-place editor of the grid. The grid fills in the cell it is to edit (Band, Col, Row,
// Group) and how it behaves before it activates it; the window half gives it the paint panel as
// parent.
class ReportCellEditor {
public:
    virtual ~ReportCellEditor() = default;
    RAdudIvaruvBand* Band = nullptr;
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    std::int32_t Group = 0;
    // Tab is typed into the editor rather than moving the focus.
    bool AcceptTabs = false;
    bool HasButton = false;

    virtual bool Active() const = 0;
    virtual void Activate(bool ByMouse) = 0;
    // Leaves the cell; with DoSave the typed text is written to it first.
    virtual void DeActivate(bool DoSave, bool Refocus) = 0;
    virtual void SetFocus() = 0;
    // A typed character for its edit control.
    virtual void SendChar(const std::string& AText) = 0;
    // The data's vertical scroll offset in pixels, which the editor follows.
    virtual void SetScrollOffset(int AOffset) = 0;
};

}  // namespace verdane
