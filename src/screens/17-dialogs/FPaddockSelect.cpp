/*
 * Lets the user pick paddocks on a map drawn as a grid of cells. ArrangePaddocks chooses the row
 * and column counts, PaintBox1Paint turns them into pixel edges stored in the items, and the mouse
 * handlers hit-test against those stored edges, so a new item cannot be clicked before it has been
 * painted. Handlers that change the selection call UpdateStatus to derive the text and button
 * states, then changed() to ask for a repaint. ShowModal resets the mouse and confirmation state,
 * hands the dialog to the registered runner and settles OK when it returns.
 */
#include "screens/17-dialogs/FPaddockSelect.h"

#include "farm/Paddock.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <cstdlib>

namespace verdane {

namespace {

bool g_paddockSelectShowing = false;

// The constant exists for the side effect of its initializer, which registers the reset; nothing
// reads its value.
[[maybe_unused]] const bool paddockSelectShowingResetRegistered =
    RegisterProcessStateReset("PaddockSelect.Showing", [] { g_paddockSelectShowing = false; });

constexpr TColor PaddockFill = RGB(197, 215, 185);
constexpr TColor PaddockMarkedFill = RGB(192, 192, 192);
constexpr TColor PaddockSelectedFill = RGB(255, 255, 128);
// The pointer travel, in pixels on either axis, beyond which a press in pmsDrag starts a drag.
constexpr int PaddockDragStart = 5;

// Computes each edge from its index instead of adding up cell widths, so rounding never
// accumulates and neighbours share an edge. An extent of 600 in 7 parts gives 86 for edge 1, 171
// for edge 2 and exactly 600 for edge 7.
int paddockMapEdge(int index, int extent, int count) {
    return static_cast<int>(Round(static_cast<double>(index) * static_cast<double>(extent) /
                                  static_cast<double>(count)));
}

}  // namespace

// TPaddockMap ----------------------------------------------------------------------------------

TPaddockMapItem& TPaddockMap::Add() {
    // Each item has its own allocation, so the returned reference stays valid while later calls
    // grow the vector.
    m_items.push_back(std::make_unique<TPaddockMapItem>());
    return *m_items.back();
}

TPaddockMapItem* TPaddockMap::GetByXY(int X, int Y) const {
    for (const auto& item : m_items)
        if (item->Encloses(X, Y)) return item.get();
    return nullptr;
}

void TPaddockMap::DeselectAll() {
    for (const auto& item : m_items) item->Selected = false;
}

TPaddockMapItem* TPaddockMap::FirstSelected() const {
    for (const auto& item : m_items)
        if (item->Selected) return item.get();
    return nullptr;
}

int TPaddockMap::SelCount() const {
    int count = 0;
    for (const auto& item : m_items)
        if (item->Selected) ++count;
    return count;
}

// An item without a paddock still counts in SelCount but adds nothing here.
float TPaddockMap::SelArea() const {
    float area = 0.0f;
    for (const auto& item : m_items)
        if (item->Selected && item->Paddock != nullptr) area += item->Paddock->Area();
    return area;
}

// PaddockSelectShowing -------------------------------------------------------------------------

bool PaddockSelectShowing() {
    return g_paddockSelectShowing;
}

// The old value is saved before the body sets the flag, so when guards nest, the inner one puts
// back true and only the outermost clears it.
PaddockSelectShowingGuard::PaddockSelectShowingGuard() : m_previous(g_paddockSelectShowing) {
    g_paddockSelectShowing = true;
}

PaddockSelectShowingGuard::~PaddockSelectShowingGuard() {
    g_paddockSelectShowing = m_previous;
}

// TfrmPaddockSelect ----------------------------------------------------------------------------

TfrmPaddockSelect::TfrmPaddockSelect() {
    UpdateStatus();
}

void TfrmPaddockSelect::SetPaintBoxSize(int width, int height) {
    // An unchanged size does nothing, so after adding items at the same size ArrangePaddocks has
    // to be called directly.
    if (width == m_paintWidth && height == m_paintHeight) return;
    m_paintWidth = width;
    m_paintHeight = height;
    ArrangePaddocks();
}

void TfrmPaddockSelect::ArrangePaddocks() {
    const int n = FMap.Count();
    // An empty map keeps its 1 x 1: the search below would divide by a column count of 0.
    if (n > 0) {
        const double W = m_paintWidth - 1;
        double H = m_paintHeight - 2;
        if (H <= 0) H = 1;
        const double aspect = W / H;
        // The row count just before the cells first get less square; an arrangement that leaves
        // a whole row empty never ends the search. The search stops at one paddock per row: in a
        // box much taller than wide, every further row count leaves empty rows and would run
        // into thousands of thin rows.
        int rows = 1;
        double previous = 0;
        for (int r = 1;; ++r) {
            const int c = (n + r - 1) / r;
            // The width to height ratio of one cell, turned over below when under 1 so that 1 is
            // square and larger is worse. A 601 x 402 box has aspect 600 / 400 = 1.5; 6 paddocks
            // give 4 for one row, 1 for two and 2.25 for three, so the search stops with 2 rows
            // and 3 columns.
            double q = (aspect / c) / (1.0 / r);
            if (q < 1) q = 1 / q;
            if (r > 1 && q > previous) {
                rows = r - 1;
                break;
            }
            // Detects an empty row: 5 paddocks in 4 rows need 2 columns, and 8 cells are at least
            // 5 + 2. The 999 then stands in for the ratio, so the next row count hardly ever
            // compares as worse.
            previous = c * r >= n + c ? 999 : q;
            if (r == n) {
                rows = n;
                break;
            }
        }
        FMap.SetRowCount(rows);
        // Rounds up so that every paddock gets a cell: 7 paddocks in 2 rows take 4 columns, with
        // one cell left over.
        FMap.SetColCount((n + rows - 1) / rows);
    }
    UpdateStatus();
    changed();
}

void TfrmPaddockSelect::PaintBox1Paint(Canvas& canvas) {
    const int W = m_paintWidth - 1;
    const int H = m_paintHeight - 2;
    const int n = FMap.Count();
    const int rows = FMap.RowCount();
    const int cols = FMap.ColCount();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const int k = i * cols + j;
            // The last cells of the grid can have no paddock; they stay undrawn.
            if (k >= n) continue;
            TPaddockMapItem& item = FMap.GetItem(k);
            item.X1 = paddockMapEdge(j, W, cols);
            item.X2 = paddockMapEdge(j + 1, W, cols);
            item.Y1 = paddockMapEdge(i, H, rows);
            item.Y2 = paddockMapEdge(i + 1, H, rows);
            drawItem(canvas, item);
        }
}

void TfrmPaddockSelect::drawItem(Canvas& canvas, const TPaddockMapItem& item) const {
    CanvasStateGuard state(canvas);
    canvas.font().Color = clBlack;
    canvas.pen() = Pen{};
    canvas.pen().Color = clBlack;
    canvas.brush().Style = BrushStyle::Solid;
    // Selection wins over the mark, so a marked paddock looks like any other while it is selected.
    canvas.brush().Color = item.Selected ? PaddockSelectedFill
                           : item.Marked ? PaddockMarkedFill
                                         : PaddockFill;
    canvas.rectangle({item.X1, item.Y1, item.X2 + 1, item.Y2 + 1});
    canvas.pen().Color = clBtnHighlight;
    canvas.moveTo(item.X1 + 1, item.Y2 - 2);
    canvas.lineTo(item.X1 + 1, item.Y1 + 1);
    canvas.lineTo(item.X2 - 1, item.Y1 + 1);
    std::string label = item.Name;
    // Leaves 8 pixels of the cell's width free: in a cell 60 wide, a name over 52 gives way to the
    // abbreviation. An empty abbreviation keeps the full name.
    if (item.Paddock != nullptr && canvas.textWidth(label) > item.X2 - item.X1 - 8) {
        const std::string abbrev = item.Paddock->Abbrev();
        if (!abbrev.empty()) label = abbrev;
    }
    const int left = (item.X1 + item.X2 - canvas.textWidth(label)) / 2;
    const int top = (item.Y1 + item.Y2 - canvas.textHeight(label)) / 2;
    canvas.textOut(left, top, label);
}

void TfrmPaddockSelect::PaintBox1MouseDown(const MouseEvent& event) {
    // Recorded before the hit test, so a drag can also start from an edge line or an empty cell.
    FClickX = event.X;
    FClickY = event.Y;
    FPressed = true;
    TPaddockMapItem* item = FMap.GetByXY(event.X, event.Y);
    if (item == nullptr) return;
    bool exclusive = false;
    switch (FMultiSelect) {
        case TPdkMultiSelect::pmsNone:
            exclusive = true;
            break;
        case TPdkMultiSelect::pmsShift:
            exclusive =
                !event.Shift.contains(ShiftKey::ssShift) && !event.Shift.contains(ShiftKey::ssCtrl);
            break;
        case TPdkMultiSelect::pmsDrag:
            break;
    }
    // The clicked item is left out so that the toggle below still sees its old state: clicking the
    // only selected paddock again deselects it.
    if (exclusive)
        for (int i = 0; i < FMap.Count(); ++i)
            if (TPaddockMapItem& other = FMap.GetItem(i); &other != item) other.Selected = false;
    item->Selected = !item->Selected;
    UpdateStatus();
    changed();
}

void TfrmPaddockSelect::PaintBox1MouseMove(const MouseEvent& event) {
    if (FDragging) {
        TPaddockMapItem* item = FMap.GetByXY(event.X, event.Y);
        if (item == nullptr || item->Selected) return;
        item->Selected = true;
        UpdateStatus();
        changed();
        return;
    }
    // A press at x = 100 is still a click at 105 and becomes a drag at 106. The move that starts
    // the drag selects nothing itself; the following moves do.
    if (FPressed && FMultiSelect == TPdkMultiSelect::pmsDrag &&
        (std::abs(event.X - FClickX) > PaddockDragStart ||
         std::abs(event.Y - FClickY) > PaddockDragStart)) {
        FDragging = true;
        FPressed = false;
    }
}

void TfrmPaddockSelect::PaintBox1MouseUp(const MouseEvent&) {
    FPressed = false;
    FDragging = false;
}

void TfrmPaddockSelect::btnOKClick() {
    FOK = true;
    // FOK may already be true from the caller, so this separate flag is what tells ShowModal that
    // the button was really pressed.
    m_isConfirmed = true;
    close();
}

void TfrmPaddockSelect::btnCancelClick() {
    FOK = false;
    close();
}

void TfrmPaddockSelect::btnClearClick() {
    FMap.DeselectAll();
    UpdateStatus();
    changed();
}

void TfrmPaddockSelect::UpdateStatus() {
    const int s = FMap.SelCount();
    if (s == 0) {
        m_status = std::string("No Paddock") +
                   (FMultiSelect == TPdkMultiSelect::pmsNone ? "" : "s") + " Selected.";
    } else {
        m_status = s == 1 ? std::string("1 Paddock Selected, ")
                          : std::to_string(s) + " Paddocks Selected, ";
        m_status += FormatFloat("0.0", FMap.SelArea()) + " ha";
    }
    // With nothing selected, OK is still offered when the map has no paddocks at all or the caller
    // allows an empty choice.
    m_okEnabled = s > 0 || FMap.Count() == 0 || FAllowNone;
    m_clearEnabled = s > 0;
    if (FMultiSelect == TPdkMultiSelect::pmsDrag) m_hintVisible = s == 0;
}

void TfrmPaddockSelect::ShowModal() {
    // A named local, so the flag holds until the function returns, even if the runner throws.
    const PaddockSelectShowingGuard showing;
    switch (FMultiSelect) {
        case TPdkMultiSelect::pmsNone:
            break;
        case TPdkMultiSelect::pmsShift:
            m_hint = ShiftHint;
            break;
        case TPdkMultiSelect::pmsDrag:
            m_hint = DragHint;
            break;
    }
    m_hintVisible = FMultiSelect != TPdkMultiSelect::pmsNone;
    // Without this, a press whose release never arrived in an earlier showing would let plain
    // pointer moves select paddocks.
    FPressed = false;
    FDragging = false;
    m_isConfirmed = false;
    // Runs after the hint's visibility is set, because in pmsDrag it narrows that to an empty
    // selection.
    UpdateStatus();
    if (const auto& runner = LandDialogRunners().PaddockSelect) runner(*this);
    if (!m_isConfirmed) FOK = false;
}

void TfrmPaddockSelect::changed() {
    if (OnChange) OnChange();
}

void TfrmPaddockSelect::close() {
    if (OnClose) OnClose();
}

}  // namespace verdane
