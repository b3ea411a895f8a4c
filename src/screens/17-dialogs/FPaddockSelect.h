#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TPaddock;

// How clicks select on the paddock map: one paddock only; Shift or Ctrl adds to the selection;
// every click toggles and dragging adds.
enum class TPdkMultiSelect : std::uint8_t { pmsNone, pmsShift, pmsDrag };

// One paddock as a rectangle of the map. The edges are the paint box's pixels of the last
// paint.
class TPaddockMapItem {
public:
    std::string Name;
    TPaddock* Paddock = nullptr;
    bool Selected = false;
    bool Marked = false;
    int X1 = 0;
    int X2 = 0;
    int Y1 = 0;
    int Y2 = 0;

    TRect PaddockRect() const { return {X1, Y1, X2, Y2}; }
    // Strictly inside: a point on an edge line belongs to no paddock.
    bool Encloses(int X, int Y) const { return X1 < X && X < X2 && Y1 < Y && Y < Y2; }
};

// The items of the map in the block's paddock order, and the grid they are laid out in. Owns
// its items.
class TPaddockMap {
public:
    TPaddockMap() = default;
    TPaddockMap(const TPaddockMap&) = delete;
    TPaddockMap& operator=(const TPaddockMap&) = delete;

    TPaddockMapItem& Add();
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    TPaddockMapItem& GetItem(int index) const {
        return *m_items.at(static_cast<std::size_t>(index));
    }
    int ColCount() const { return FColCount; }
    void SetColCount(int count) { FColCount = count; }
    int RowCount() const { return FRowCount; }
    void SetRowCount(int count) { FRowCount = count; }

    // The first item in list order that encloses the point; null for none.
    TPaddockMapItem* GetByXY(int X, int Y) const;
    void DeselectAll();
    TPaddockMapItem* FirstSelected() const;
    int SelCount() const;
    // Hectares of the selected items' paddocks.
    float SelArea() const;

private:
    std::vector<std::unique_ptr<TPaddockMapItem>> m_items;
    int FColCount = 1;
    int FRowCount = 1;
};

// True while a paddock map dialog is shown modally: the crop and nitrogen lists hold back their
// "has no paddocks" warning then.
bool PaddockSelectShowing();

// Sets PaddockSelectShowing for a scope; the value before comes back on every way out.
class PaddockSelectShowingGuard {
public:
    PaddockSelectShowingGuard();
    ~PaddockSelectShowingGuard();
    PaddockSelectShowingGuard(const PaddockSelectShowingGuard&) = delete;
    PaddockSelectShowingGuard& operator=(const PaddockSelectShowingGuard&) = delete;

private:
    bool m_previous;
};

// The paddock map dialog's plain half, "Select Paddocks": the map, its arrangement in a grid
// sized to the paint box, the painting, the mouse rules, the status line, the hint and the
// buttons' states. The caller adds the items, arranges them, sets OK, AllowNone and the items'
// selection, shows the dialog and reads OK and the selection afterwards. The window half shows
// the paint box and the buttons and forwards their events.
//
// OK is true at creation and the callers set it true before each showing; only the OK button
// confirms: the close box, like Cancel, leaves OK false.
class TfrmPaddockSelect {
public:
    static constexpr std::string_view DefaultCaption = "Select Paddocks";
    static constexpr std::string_view ShiftHint =
        " \xE2\x80\xA2 use Shift+click or Ctrl+click to select multiple paddocks.";
    static constexpr std::string_view DragHint =
        " \xE2\x80\xA2 to just define an area and not specific paddocks, click OK.";

    TfrmPaddockSelect();
    TfrmPaddockSelect(const TfrmPaddockSelect&) = delete;
    TfrmPaddockSelect& operator=(const TfrmPaddockSelect&) = delete;

    TPaddockMap& Map() { return FMap; }
    const TPaddockMap& Map() const { return FMap; }
    bool OK() const { return FOK; }
    void SetOK(bool ok) { FOK = ok; }
    TPdkMultiSelect MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(TPdkMultiSelect mode) { FMultiSelect = mode; }
    bool AllowNone() const { return FAllowNone; }
    void SetAllowNone(bool allow) { FAllowNone = allow; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption) { FCaption = std::move(caption); }

    // The paint box's client size; a new size arranges the paddocks again, as a resize does.
    int PaintBoxWidth() const { return m_paintWidth; }
    int PaintBoxHeight() const { return m_paintHeight; }
    void SetPaintBoxSize(int width, int height);

    // Chooses the rows and columns for the paint box's shape, then updates the status and
    // repaints.
    void ArrangePaddocks();
    // Lays the items out row by row over the paint box and draws them.
    void PaintBox1Paint(Canvas& canvas);
    void PaintBox1MouseDown(const MouseEvent& event);
    void PaintBox1MouseMove(const MouseEvent& event);
    void PaintBox1MouseUp(const MouseEvent& event);

    void btnOKClick();
    void btnCancelClick();
    void btnClearClick();

    const std::string& StatusText() const { return m_status; }
    const std::string& HintText() const { return m_hint; }
    bool HintVisible() const { return m_hintVisible; }
    bool OKEnabled() const { return m_okEnabled; }
    bool ClearEnabled() const { return m_clearEnabled; }

    // Sets PaddockSelectShowing and the hint, shows the window through the registered runner
    // and clears the flag again; without a runner nothing is shown. OK stays true only when the
    // OK button closed the window.
    void ShowModal();

    // The paint box is to be repainted and the status and buttons shown again.
    std::function<void()> OnChange;
    // The window is to close.
    std::function<void()> OnClose;

private:
    void UpdateStatus();
    void changed();
    void close();
    void drawItem(Canvas& canvas, const TPaddockMapItem& item) const;

    TPaddockMap FMap;
    bool FOK = true;
    TPdkMultiSelect FMultiSelect = TPdkMultiSelect::pmsDrag;
    bool FAllowNone = false;
    std::string FCaption{DefaultCaption};
    int m_paintWidth = 601;
    int m_paintHeight = 402;
    int FClickX = 0;
    int FClickY = 0;
    bool FPressed = false;
    bool FDragging = false;
    bool m_isConfirmed = false;
    std::string m_status;
    std::string m_hint;
    bool m_hintVisible = false;
    bool m_okEnabled = false;
    bool m_clearEnabled = false;
};

}  // namespace verdane
