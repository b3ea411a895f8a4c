// The grid's answers to the mouse and the keyboard: hit testing, column resizing, the selected
// cell and what selecting it opens, the values the drop-downs bring back.

#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"

#include <algorithm>
#include <cstdlib>

namespace verdane {

namespace {

// Turns mouse and key events into a selected cell and, from there, into an open editor, list, date
// form or toggled check box. A press is resolved to a band by its height, then to a column and row
// using the bounds stored when the band was last drawn, and ends in SelectCell. That method closes
// what was open, moves the selection, asks the band's handler to fill the shared cell and opens
// the control its style calls for. Arrow keys reach the same method after probing for a cell that
// can be entered. Column dragging runs separately from press to release through the resize fields,
// and ends by storing a new column weight.
bool isTypingKey(std::uint16_t key) {
    // Digit and letter keys have key codes equal to their upper-case characters, so they can be
    // compared with character literals.
    return key == VK_BACK || key == VK_SPACE || key == VK_DELETE || (key >= '0' && key <= '9') ||
           (key >= 'A' && key <= 'Z') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) ||
           key == VK_MULTIPLY || key == VK_ADD || key == VK_SUBTRACT || key == VK_DECIMAL ||
           key == VK_DIVIDE || key == VK_OEM_MINUS || key == VK_OEM_PERIOD;
}

// The character a typing key starts the editor with.
std::string typedCharacter(std::uint16_t key, bool isShift) {
    switch (key) {
        // Both erasing keys become a backspace, so the editor that starts with them receives an
        // erase rather than a visible character.
        case VK_DELETE:
        case VK_BACK:
            return "\b";
        case VK_MULTIPLY:
            return "*";
        case VK_ADD:
            return "+";
        case VK_SUBTRACT:
        case VK_OEM_MINUS:
            return "-";
        case VK_DECIMAL:
        case VK_OEM_PERIOD:
            return ".";
        case VK_DIVIDE:
            return "/";
        default:
            break;
    }
    // The keypad digits are consecutive codes: VK_NUMPAD0 + 7 gives '0' + 7, which is "7".
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9)
        return std::string(1, static_cast<char>('0' + key - VK_NUMPAD0));
    // A letter's key code is its capital, so it is lowered unless Shift is held. Caps Lock plays
    // no part here.
    if (key >= 'A' && key <= 'Z' && !isShift)
        return std::string(1, static_cast<char>(key - 'A' + 'a'));
    // What is left are digits, the space and shifted letters, whose key codes are already the
    // characters wanted.
    return std::string(1, static_cast<char>(key));
}

// Sums the column weights the way the layout needs them: a negative weight counts as 0 and a
// column with no stored weight as 1. With three columns and ColWidths {2, -1} the sum is 2 + 0 + 1
// = 3.
double weightSum(const RAdudIvaruvBand& band) {
    double sum = 0;
    for (int c = 0; c < band.ColCount(); ++c)
        sum += c < static_cast<int>(band.ColWidths.size()) ? std::max(0.0, band.ColWidths[c]) : 1.0;
    return sum;
}

}  // namespace

// ---- Hit testing ----

RAdudIvaruvBand* RAdudIvaruv::BandAtY(int y) {
    // Passes true, so in scroll paging this lookup may also change the selected group. Callers
    // must read FSelGroup after it, not before.
    return bandAtY(y, true);
}

// Finds the band under a height in the paint panel. With doSelect false it is a pure lookup, which
// MouseMove relies on so that hovering does not switch groups.
RAdudIvaruvBand* RAdudIvaruv::bandAtY(int y, bool doSelect) {
    const int headers = Height1 + Height2;
    const bool isBelow = y >= headers + Height3;
    if (FPaging == TReportPaging::rpScroll) {
        RAdudIvaruvBand* answer = &Data();
        int found = FSelGroup;
        // Below the data area no band is searched, and the default answer and the current group
        // stand.
        if (!isBelow) {
            constexpr TBandType types[] = {TBandType::btColHeader, TBandType::btData,
                                           TBandType::btTotal};
            for (int g = 0; g < GroupCount(); ++g)
                for (const TBandType type : types) {
                    RAdudIvaruvBand* band = GetGroups(g).GetBand(type);
                    // Bands are stacked downwards, so the last one that starts above y wins. Group
                    // headers are not in the list, so a point on one resolves to the band before
                    // it.
                    if (band->ScreenTop - band->ScrollTop < y) {
                        answer = band;
                        found = g;
                    }
                }
        }
        if (doSelect && found != FSelGroup) SetSelGroup(found);
        return answer;
    }
    if (isBelow) return &FootNote();
    // Without a selected group there is no band to return, which is why callers test for null.
    if (FSelGroup < 0 || FSelGroup >= GroupCount()) return nullptr;
    RAdudIvaruvGroup& group = GetGroups(FSelGroup);
    RAdudIvaruvBand* answer = &group.Data();
    // The order of these tests matters, as a later one overrides an earlier one. A total scrolled
    // up under the headers must lose to them, and y < Height1 also satisfies y < headers. With
    // Height1 = 20 and Height2 = 15, y = 10 gives the group header and y = 25 the column header.
    if (group.Total().ScreenTop - group.Total().ScrollTop < y) answer = &group.Total();
    if (y < headers) answer = &group.ColHeader();
    if (y < Height1) answer = &group.GroupHeader();
    return answer;
}

// Maps a point to a cell of the band, plus whether it lies near the cell's right edge or its
// centre. It depends on ColLeft and ColRight, which a screen draw fills in, so before the first
// paint it answers cell 0, 0 and both flags false.
void RAdudIvaruv::HitTest(RAdudIvaruvBand& ABand, int x, int y, int& ACol, int& ARow,
                          bool& AtButton, bool& AtCentre) {
    ACol = 0;
    ARow = 0;
    AtButton = false;
    AtCentre = false;
    const int columns = std::min(ABand.ColCount(), static_cast<int>(ABand.ColLeft.size()));
    if (weightSum(ABand) == 0 || ABand.RowCount() <= 0 || columns <= 0) return;
    // The last column is the fallback for an x outside every column, on either side.
    ACol = columns - 1;
    for (int c = 0; c < columns; ++c)
        if (ABand.ColLeft[c] <= x && x < ABand.ColRight[c]) ACol = c;
    const int rowHeight = ABand.PixelsPerRow(*FScreenDest);
    // This inverts the top computed in CellRect. With ScreenTop 35, ScrollTop 40 and 20-pixel
    // rows, y = 60 gives (60 + 40 - 35) / 20 = 3.
    if (rowHeight > 0) ARow = (y + ABand.ScrollTop - ABand.ScreenTop) / rowHeight;
    // Points above the first row or below the last one snap to the nearest row, so the result is a
    // valid row index.
    ARow = std::clamp(ARow, 0, ABand.RowCount() - 1);
    int coverCol = 0;
    int coverRow = 0;
    // A cell hidden under a span is replaced by the cell that covers it, so that the rectangle
    // below and the selection refer to the cell the user sees.
    if (ABand.CoverOf(ACol, ARow, coverCol, coverRow)) {
        ACol = coverCol;
        ARow = coverRow;
    }
    TRect rect{};
    CellRect(ABand, ACol, ARow, true, rect);
    // The centre zone reaches 9 pixels from the middle in each direction.
    AtCentre = std::abs(x - (rect.Left + rect.Right) / 2) < 10 &&
               std::abs(y - (rect.Top + rect.Bottom) / 2) < 10;
    // The button zone is the right-hand 16 pixels, whether or not the cell has a button.
    // SelectCell decides if the flag means anything for the cell's style.
    AtButton = x <= rect.Right && rect.Right - x < 16;
}

// Computes a cell's rectangle in paint panel coordinates from the bounds of the last screen draw.
// For a column without bounds ARect is left untouched, so callers must pass it initialised. The
// row is not checked.
void RAdudIvaruv::CellRect(RAdudIvaruvBand& ABand, int ACol, int ARow, bool AWithSpans,
                           TRect& ARect) {
    const int columns =
        std::min(static_cast<int>(ABand.ColLeft.size()), static_cast<int>(ABand.ColRight.size()));
    if (ACol < 0 || ACol >= columns) return;
    const int rowHeight = ABand.PixelsPerRow(*FScreenDest);
    ARect.Left = ABand.ColLeft[ACol];
    ARect.Top = ABand.ScreenTop + ARow * rowHeight - ABand.ScrollTop;
    if (AWithSpans) {
        // A span is cut off at the last column with bounds, and a span below 1 counts as 1. Column
        // 3 with a span of 4 in a five-column band ends at min(3 + 4 - 1, 4) = 4.
        const int last =
            std::min(ACol + std::max(1, ABand.GetColSpan(ACol, ARow)) - 1, columns - 1);
        ARect.Right = ABand.ColRight[last];
        ARect.Bottom = ARect.Top + rowHeight * std::max(1, ABand.GetRowSpan(ACol, ARow));
    } else {
        ARect.Right = ABand.ColRight[ACol];
        ARect.Bottom = ARect.Top + rowHeight;
    }
}

// ---- Column resizing ----

bool RAdudIvaruv::isOnResizeZone(RAdudIvaruvBand& band, int x, int y, int col, int row) {
    (void)y;
    TRect rect{};
    CellRect(band, col, row, true, rect);
    // The same 4-pixel edges as in MouseDown, so the split cursor appears where a press would
    // start a drag. The first column's left edge is left out because there is no column before it
    // to resize.
    return (col > 0 && x - rect.Left <= 4) || rect.Right - x <= 4;
}

// The rectangle comes from ResizeColumnX and FResizeBand, so this has to run before either
// changes, to erase the old line, and again after a move, to show the new one.
void RAdudIvaruv::repaintResizeLine() {
    if (FHost != nullptr && FResizeBand != nullptr) FHost->RepaintRect(ResizeLineRect());
}

// ---- Selection ----

RAdudIvaruvBand* RAdudIvaruv::SelectionBand(int AGroup, TBandType ABandType) const {
    // Null stands for a group index out of range, including the -1 of no selection.
    if (AGroup < 0 || AGroup >= GroupCount()) return nullptr;
    return GetGroups(AGroup).GetBand(ABandType);
}

// Tells whether the four values name a real cell. A true result also proves that SelectionBand is
// not null for the same group and type, and callers dereference it on that basis.
bool RAdudIvaruv::IsValidSelection(int AGroup, TBandType ABandType, int ACol, int ARow) const {
    const RAdudIvaruvBand* band = SelectionBand(AGroup, ABandType);
    return band != nullptr && band->RowHeight() != 0 && ACol >= 0 && ACol < band->ColCount() &&
           ARow >= 0 && ARow < band->RowCount();
}

// Refills the shared cell for one position by asking the band's handler. The defaults are set
// before the call so that the handler can override them. Without a handler the cell stays
// csDisplay, which SelectCell treats as not enterable.
void RAdudIvaruv::requestCell(RAdudIvaruvBand& band, int group, int col, int row) {
    TReportCellDraw& cell = *FCell;
    // There is nothing to draw on during this request, as it asks for the cell's data outside a
    // paint.
    cell.Canvas = nullptr;
    cell.Reset();
    cell.Group = group;
    cell.FBandType = band.BandType();
    cell.Col = col;
    cell.Row = row;
    cell.SetState(TCellState::csDisplay);
    cell.Ellipsis = false;
    cell.DropDown = false;
    cell.Selected = true;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(*this, cell);
}

void RAdudIvaruv::repaintCell(RAdudIvaruvBand& band, int col, int row) {
    // Empty column bounds mean that the band has not been drawn on the screen yet, so there is
    // nothing to refresh.
    if (FHost == nullptr || band.ColLeft.empty()) return;
    TRect rect{};
    CellRect(band, col, row, true, rect);
    // In row selection the highlight spans the whole row, so the area is widened to the band's
    // outer edges.
    if (FRowSelect) {
        rect.Left = band.ColLeft.front();
        rect.Right = band.ColRight.back();
    }
    // The cell's right and bottom frame lines are its own.
    ++rect.Right;
    ++rect.Bottom;
    if (band.BandType() == TBandType::btData) {
        // Scrolled data rows can reach under the headers or past the data area, so the rectangle
        // is cut to the visible part and dropped if nothing remains.
        const TRect area = DataRect();
        rect = {std::max(rect.Left, area.Left), std::max(rect.Top, area.Top),
                std::min(rect.Right, area.Right), std::min(rect.Bottom, area.Bottom)};
        if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    }
    FHost->RepaintRect(rect);
}

void RAdudIvaruv::bringToFront() {
    if (FHost != nullptr) FHost->BringToFront();
}

// Points the editor at the selected cell. FCell must already hold that cell's answer, because
// HasButton is read from it, so this follows requestCell and precedes Activate.
void RAdudIvaruv::setUpEditor(RAdudIvaruvBand& band) {
    ReportCellEditor& editor = *FFairReportEdit;
    editor.Band = &band;
    editor.Col = FSelCol;
    editor.Row = FSelRow;
    editor.Group = FSelGroup;
    editor.AcceptTabs = TabAction != TTabAction::taBlur;
    editor.HasButton = FCell->HasButton();
}

void RAdudIvaruv::placeDropDown(ReportDropDown& dropDown, RAdudIvaruvBand& band) {
    TRect rect{};
    CellRect(band, FSelCol, FSelRow, true, rect);
    // CellRect works in panel coordinates, so the panel's origin is added to place the control
    // just under the cell.
    const TPoint origin = FHost != nullptr ? FHost->PaintPanelOrigin() : TPoint{};
    dropDown.SetBounds(origin.X + rect.Left + 1, origin.Y + rect.Bottom, rect.Width());
}

void RAdudIvaruv::showList(RAdudIvaruvBand& band) {
    ReportListDropDown& list = *FFairListForm;
    // Span data must be current before placeDropDown measures the cell with its spans.
    band.EnsureSpanInfo(true);
    placeDropDown(list, band);
    TReportCellDraw& cell = *FCell;
    // The flag tells the handler that this request is for the list's items. The cell is not reset
    // first, so its text and style survive unless the handler changes them.
    cell.NeedsList = true;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(*this, cell);
    list.SetItems(cell.Items);
    const auto found = std::find(cell.Items.begin(), cell.Items.end(), cell.Text());
    // The current text is preselected. With items "A" and "B" and the text "B" the index is 1, and
    // a text that is not in the list gives -1.
    list.SetItemIndex(found != cell.Items.end() ? static_cast<int>(found - cell.Items.begin())
                                                : -1);
    cell.NeedsList = false;
    bringToFront();
    list.Show();
}

// Moves the selection and opens whatever the new cell calls for. The order is fixed: close open
// controls, store the new position, fire the exit event for the old cell, load the new cell,
// scroll it into view, fire the enter event, then act on the style and the place hit.
void RAdudIvaruv::SelectCell(int AGroup, TBandType ABandType, int ACol, int ARow,
                             const TSelectCellHow& how) {
    const auto [ByMouse, OtherButton, AtButton, AtCentre] = how;
    // Visibility is noted before the forms are hidden. A second click on the same button then
    // finds that the control was open and leaves it closed instead of reopening it.
    const bool wasDateShown = (FFairDateForm && FFairDateForm->Visible()) ||
                              (FFairDateForm1 && FFairDateForm1->Visible());
    // A refresh just before this call counts as an open list, once, since the flag is cleared
    // right after.
    const bool wasListShown = (FFairListForm && FFairListForm->Visible()) || JustRefreshed;
    JustRefreshed = false;
    if (FFairListForm) FFairListForm->Hide();
    if (FFairDateForm) FFairDateForm->Hide();
    if (FFairDateForm1) FFairDateForm1->Hide();
    if (FHost != nullptr && FHost->CanFocus()) SetFocus();
    // The editor closes while the selection and the shared cell still describe the cell being
    // left.
    if (FFairReportEdit) FFairReportEdit->DeActivate(true, true);

    // Compared before the selection fields are overwritten below, as afterwards the test would
    // always be true.
    const bool isSame =
        AGroup == FSelGroup && ABandType == FSelBandType && ACol == FSelCol && ARow == FSelRow;
    const int oldGroup = FSelGroup;
    const TBandType oldType = FSelBandType;
    const int oldCol = FSelCol;
    const int oldRow = FSelRow;
    const bool wasValid = IsValidSelection(oldGroup, oldType, oldCol, oldRow);
    FSelGroup = AGroup;
    FSelBandType = ABandType;
    FSelCol = ACol;
    FSelRow = ARow;
    const bool isValid = IsValidSelection(AGroup, ABandType, ACol, ARow);

    TReportCellDraw& cell = *FCell;
    if (wasValid) {
        RAdudIvaruvBand& oldBand = *SelectionBand(oldGroup, oldType);
        // The exit handler runs before requestCell, so the shared cell has not yet been refilled
        // for the new position, though the selection fields already hold it.
        if (const TCellNotifyEvent& onExit = oldBand.GetOnExitCell()) onExit(*this, cell);
        // With group paging the old group is no longer on the screen once the group changes, so
        // its cell needs no repaint.
        if (AGroup == oldGroup || FPaging == TReportPaging::rpScroll)
            repaintCell(oldBand, oldCol, oldRow);
    }
    // An invalid target is allowed and leaves nothing selected: the old cell has been exited and
    // nothing is entered.
    if (!isValid) return;

    RAdudIvaruvBand& band = *SelectionBand(AGroup, ABandType);
    requestCell(band, AGroup, ACol, ARow);
    LastText = cell.Text();
    // State and, further down, style are copied because handlers called in between receive the
    // same shared cell.
    const TCellState state = cell.State();
    if (state != TCellState::csDisplay && ABandType == TBandType::btData && !band.ColLeft.empty()) {
        TRect rect{};
        CellRect(band, ACol, ARow, true, rect);
        // Scrolls just far enough to show the cell. With a panel height of 300 and a cell bottom
        // of 320 the delta is 20. With the data starting at 35 and a cell top of 25 it is -10.
        int delta = 0;
        if (rect.Bottom > FPanelHeight)
            delta = rect.Bottom - FPanelHeight;
        else if (rect.Top < band.ScreenTop)
            delta = rect.Top - band.ScreenTop;
        if (delta != 0 && setScrollPosition(FVScroll.Position + delta)) scrolled();
    }
    // Display cells can hold the selection but get neither an enter event nor a repaint.
    if (state != TCellState::csDisplay) {
        if (const TCellNotifyEvent& onEnter = band.GetOnEnterCell()) onEnter(*this, cell);
        repaintCell(band, ACol, ARow);
    }

    const bool isEditable = state == TCellState::csEditable;
    const TCellStyle style = cell.Style;
    if (isEditable &&
        (style == TCellStyle::csList ||
         (AtButton && (style == TCellStyle::csCombo || style == TCellStyle::csList2)))) {
        // A csList cell opens its list wherever it is hit, the other two list styles just at the
        // button. If the list was open at the start, the click has closed it and it stays closed.
        if (!wasListShown && FFairListForm) showList(band);
    } else if (AtButton && (cell.Ellipsis || cell.DropDown) && (isSame || !cell.HideControl)) {
        bringToFront();
        if (const TCellNotifyEvent& onEllipsis = band.GetOnEllipsis()) {
            // Starting from the cell's own rectangle keeps its bounds if CellRect finds no column.
            // Spans are ignored here, so the handler gets the size of the single cell.
            TRect rect = cell.AsRect();
            CellRect(band, ACol, ARow, false, rect);
            cell.Left = rect.Left;
            cell.Top = rect.Top;
            cell.Right = rect.Right;
            cell.Bottom = rect.Bottom;
            onEllipsis(*this, cell);
        }
    } else if (isEditable && AtButton &&
               (style == TCellStyle::csDate || style == TCellStyle::csDate1)) {
        const bool isSecond = style == TCellStyle::csDate1;
        ReportDateDropDown* dropDown = isSecond ? FFairDateForm1.get() : FFairDateForm.get();
        if (!wasDateShown && dropDown != nullptr) {
            placeDropDown(*dropDown, band);
            // The cell is asked for again so that the limits and the date handed to the form are
            // the handler's latest answer.
            requestCell(band, AGroup, ACol, ARow);
            dropDown->SetMaxDate(cell.MaxDate);
            dropDown->SetMinDate(cell.MinDate);
            dropDown->SetDate(cell.AsDate());
            if (isSecond) {
                dropDown->SetCaption(cell.DateCaption);
                dropDown->SetChecked(cell.DateChecked);
            }
            bringToFront();
            dropDown->Show();
        }
    } else if (isEditable && AtCentre && style == TCellStyle::csCheckBox) {
        // A check box has no editor, so the toggle itself is bracketed by the edit and after-edit
        // events.
        if (const TCellNotifyEvent& onEdit = band.GetOnEditCell()) onEdit(*this, cell);
        cell.SetAsBoolean(!cell.AsBoolean());
        if (const TCellEditEvent& onAfter = band.GetOnAfterEdit()) onAfter(*this, cell);
        Invalidate();
    } else if (isEditable && FFairReportEdit) {
        setUpEditor(band);
        // The first click on a cell just selects it, with the editor prepared but closed. A
        // further left click on the same cell opens it, and another mouse button does not.
        if (!isSame || OtherButton)
            FFairReportEdit->DeActivate(true, true);
        else
            FFairReportEdit->Activate(ByMouse);
        bringToFront();
    }
}

void RAdudIvaruv::UnSelectAll() {
    // A row of -1 fails IsValidSelection, so no cell counts as selected while the group and column
    // may stay.
    SetSelRow(-1);
    Invalidate();
}

void RAdudIvaruv::SetFocus() {
    if (FHost == nullptr || !FHost->CanFocus()) return;
    // A read-only grid does not take the focus, but an editor that is active still gets it.
    if (!ReadOnly) FHost->TakeFocus();
    if (FFairReportEdit && FFairReportEdit->Active()) FFairReportEdit->SetFocus();
}

// Besides looking up the cell this closes the editor and, in scroll paging, may change the
// selected group through BandAtY. Where no band is found the answer is 0, 0, the same as for the
// first cell.
void RAdudIvaruv::CellAtPos(int X, int Y, int& ACol, int& ARow) {
    if (FFairReportEdit) FFairReportEdit->DeActivate(true, false);
    ACol = 0;
    ARow = 0;
    RAdudIvaruvBand* band = BandAtY(Y);
    if (band == nullptr) return;
    bool atButton = false;
    bool atCentre = false;
    HitTest(*band, X, Y, ACol, ARow, atButton, atCentre);
}

// Has the same side effects as CellAtPos. An all-zero rectangle means that no band was found.
TRect RAdudIvaruv::CellRectAtPos(int X, int Y) {
    if (FFairReportEdit) FFairReportEdit->DeActivate(true, false);
    TRect rect{};
    RAdudIvaruvBand* band = BandAtY(Y);
    if (band == nullptr) return rect;
    int col = 0;
    int row = 0;
    bool atButton = false;
    bool atCentre = false;
    HitTest(*band, X, Y, col, row, atButton, atCentre);
    CellRect(*band, col, row, true, rect);
    return rect;
}

// ---- Values from the drop-downs ----

void RAdudIvaruv::takeDropDownValue(bool isOpen,
                                    const std::function<void(TReportCellDraw&)>& apply) {
    // Shared path for values picked in a list or date form. The edit event comes first, then apply
    // writes the value into the cell, then the after-edit event sees the result. LastText is read
    // last so that it includes what the handler changed.
    if (FHost != nullptr && FHost->CanFocus()) SetFocus();
    RAdudIvaruvBand* band = SelectionBand(FSelGroup, FSelBandType);
    // The band pointer is used after this check alone, since a valid selection implies a band.
    if (!isOpen || !IsValidSelection(FSelGroup, FSelBandType, FSelCol, FSelRow)) return;
    TReportCellDraw& cell = *FCell;
    if (const TCellNotifyEvent& onEdit = band->GetOnEditCell()) onEdit(*this, cell);
    apply(cell);
    if (const TCellEditEvent& onAfter = band->GetOnAfterEdit()) onAfter(*this, cell);
    LastText = cell.Text();
    Invalidate();
}

void RAdudIvaruv::FairListFormSelect() {
    takeDropDownValue(FFairListForm != nullptr, [this](TReportCellDraw& cell) {
        // The editor is closed before the chosen text is written, so the list's text goes into the
        // cell last.
        if (FFairReportEdit) FFairReportEdit->DeActivate(true, true);
        cell.SetText(FFairListForm->Text());
        cell.ItemIndex = FFairListForm->ItemIndex();
    });
}

void RAdudIvaruv::FairDateFormSelect() {
    takeDropDownValue(FFairDateForm != nullptr, [this](TReportCellDraw& cell) {
        cell.SetAsDate(FFairDateForm->Date());
        // This form has no check box value to pass on, so choosing a date in it counts as checking
        // the cell.
        cell.DateChecked = true;
    });
}

void RAdudIvaruv::FairDateForm1Select() {
    takeDropDownValue(FFairDateForm1 != nullptr, [this](TReportCellDraw& cell) {
        cell.SetAsDate(FFairDateForm1->Date());
        cell.DateChecked = FFairDateForm1->Checked();
    });
}

// ---- Keys ----

void RAdudIvaruv::moveSelection(int dCol, int dRow, bool isCtrl) {
    // Steps from the selected cell in one direction until a cell can be entered. At least one of
    // the steps must be nonzero, because the loop ends by finding a cell or by leaving the band.
    RAdudIvaruvBand* band = SelectionBand(FSelGroup, FSelBandType);
    if (band == nullptr) return;
    const TCellEvent& handler = band->GetOnGetCell();
    // Probes go through the band's own cell, so that the current cell keeps the selection's
    // answer when no cell is found.
    TReportCellDraw& probe = band->Cell();
    int col = FSelCol;
    int row = FSelRow;
    for (;;) {
        col += dCol;
        row += dRow;
        if (col < 0 || col >= band->ColCount() || row < 0 || row >= band->RowCount()) {
            // Past the edge of the band the selection stays where it was and just the editor is
            // closed.
            if (FFairReportEdit) FFairReportEdit->DeActivate(true, true);
            return;
        }
        probe.Canvas = nullptr;
        probe.Reset();
        probe.Group = FSelGroup;
        probe.FBandType = band->BandType();
        probe.Col = col;
        probe.Row = row;
        probe.SetState(TCellState::csDisplay);
        if (handler) handler(*this, probe);
        // Display cells, columns without width and cells the band skips are stepped over. From
        // column 1 moving right, with column 2 csDisplay and column 3 editable, the loop stops at
        // column 3.
        if (probe.State() != TCellState::csDisplay && probe.ColWidth > 0 &&
            !band->IsSkipped(col, row))
            break;
    }
    // Copied because SelectCell replaces LastText with the text of the new cell.
    const std::string leftBehind = LastText;
    SelectCell(FSelGroup, FSelBandType, col, row);
    // With Ctrl held the text of the cell left behind is carried into the new one, so Ctrl+Down on
    // "12" offers "12" to the cell below. The after-edit event fires if the cell accepts it.
    if (isCtrl && FCell->State() == TCellState::csEditable) {
        if (FCell->acceptTypedText(leftBehind))
            if (const TCellEditEvent& onAfter = band->GetOnAfterEdit()) onAfter(*this, *FCell);
        LastText = FCell->Text();
    }
}

// Handles a key in order of precedence: Tab translation, paging, an open list, check boxes,
// Return, typing, and last the arrows. A branch that consumes the key sets it to 0.
void RAdudIvaruv::KeyDown(KeyEvent& AKey) {
    // An open list takes the keys, so editing is finished only without one.
    const bool isListShown = FFairListForm && FFairListForm->Visible();
    if (!isListShown) FinishEditing();
    if (AKey.Key == VK_CONTROL) return;
    const bool isShift = AKey.Shift.contains(ShiftKey::ssShift);
    const bool isCtrl = AKey.Shift.contains(ShiftKey::ssCtrl);
    const bool isAlt = AKey.Shift.contains(ShiftKey::ssAlt);
    if (AKey.Key == VK_TAB) {
        switch (TabAction) {
            case TTabAction::taRight:
                // Tab is rewritten as an arrow key, so it follows the same path as the arrows,
                // including the skipping of display cells.
                AKey.Key = isShift ? VK_LEFT : VK_RIGHT;
                break;
            case TTabAction::taDown:
                AKey.Key = isShift ? VK_UP : VK_DOWN;
                break;
            case TTabAction::taNone:
                AKey.Key = 0;
                return;
            case TTabAction::taBlur:
                break;
        }
    }
    if (AKey.Key == VK_PRIOR || AKey.Key == VK_NEXT) {
        // Paging is tested before the open list, so these keys scroll the grid even while a list
        // is shown. Going past either end is clamped by setScrollPosition.
        const int page = AKey.Key == VK_PRIOR ? -FVScroll.Page() : FVScroll.Page();
        if (setScrollPosition(FVScroll.Position + page)) scrolled();
        AKey.Key = 0;
        return;
    }
    if (isListShown) {
        // Navigation keys go to the list as keys and other input as text. The key is cleared
        // either way, so the grid's selection does not move behind an open list.
        if (AKey.Key == VK_RETURN || AKey.Key == VK_ESCAPE || AKey.Key == VK_UP ||
            AKey.Key == VK_DOWN)
            FFairListForm->SendKey(AKey.Key);
        else if (!AKey.Text.empty())
            FFairListForm->SendChar(AKey.Text);
        AKey.Key = 0;
        return;
    }

    RAdudIvaruvBand* band = SelectionBand(FSelGroup, FSelBandType);
    TReportCellDraw& cell = *FCell;
    const bool hasCell = IsValidSelection(FSelGroup, FSelBandType, FSelCol, FSelRow);
    const bool isEditable = hasCell && cell.State() == TCellState::csEditable;
    // Check boxes come before the general Return and typing branches, which would otherwise open
    // the text editor for them.
    if ((AKey.Key == VK_RETURN || AKey.Key == VK_SPACE) && isEditable &&
        cell.Style == TCellStyle::csCheckBox) {
        AKey.Key = 0;
        if (const TCellNotifyEvent& onEdit = band->GetOnEditCell()) onEdit(*this, cell);
        cell.SetAsBoolean(!cell.AsBoolean());
        if (const TCellEditEvent& onAfter = band->GetOnAfterEdit()) onAfter(*this, cell);
        Invalidate();
        return;
    }
    if (AKey.Key == VK_RETURN && isEditable) {
        AKey.Key = 0;
        if (!FFairReportEdit) return;
        if (FFairReportEdit->Active()) {
            FFairReportEdit->DeActivate(true, true);
        } else {
            setUpEditor(*band);
            FFairReportEdit->Activate(false);
        }
        return;
    }
    if (isTypingKey(AKey.Key) && !isCtrl && !isAlt && FFairReportEdit &&
        !FFairReportEdit->Active() && FSelCol >= 0 && FSelRow >= 0 && isEditable) {
        // The character is worked out before the key is cleared, since the key code is its source.
        const std::string character = typedCharacter(AKey.Key, isShift);
        AKey.Key = 0;
        setUpEditor(*band);
        FFairReportEdit->Activate(false);
        // For other styles the key opens the editor, but its character is not passed on.
        if (cell.Style == TCellStyle::csText || cell.Style == TCellStyle::csCombo)
            FFairReportEdit->SendChar(character);
        return;
    }
    // Listeners see the keys that no branch above has consumed, before the arrows move the
    // selection.
    if (OnKeyDown) OnKeyDown(*this, AKey);
    switch (AKey.Key) {
        case VK_LEFT:
            moveSelection(-1, 0, isCtrl);
            break;
        case VK_RIGHT:
            moveSelection(1, 0, isCtrl);
            break;
        case VK_UP:
            moveSelection(0, -1, isCtrl);
            break;
        case VK_DOWN:
            moveSelection(0, 1, isCtrl);
            break;
        default:
            break;
    }
    AKey.Key = 0;
}

// Releasing the space bar toggles the list of an editable list or combo cell.
void RAdudIvaruv::KeyUp(KeyEvent& AKey) {
    if (AKey.Key != VK_SPACE || !FFairListForm) return;
    if (!IsValidSelection(FSelGroup, FSelBandType, FSelCol, FSelRow)) return;
    const TReportCellDraw& cell = *FCell;
    if (cell.State() != TCellState::csEditable) return;
    if (cell.Style != TCellStyle::csList && cell.Style != TCellStyle::csCombo &&
        cell.Style != TCellStyle::csList2)
        return;
    AKey.Key = 0;
    if (FFairListForm->Visible())
        FFairListForm->Hide();
    else
        showList(*SelectionBand(FSelGroup, FSelBandType));
}

bool RAdudIvaruv::WantsKey(std::uint16_t AKey) const {
    // Under taBlur the grid declines Tab, which leaves it to the host for moving the focus.
    return AKey != VK_TAB || TabAction != TTabAction::taBlur;
}

void RAdudIvaruv::DoEnter() {
    if (!ReadOnly) Invalidate();
}

// Leaving the grid closes every drop-down and the editor, so none stays open over another control.
void RAdudIvaruv::DoExit() {
    if (!ReadOnly) Invalidate();
    if (FFairListForm) FFairListForm->Hide();
    if (FFairDateForm) FFairDateForm->Hide();
    if (FFairDateForm1) FFairDateForm1->Hide();
    if (FFairReportEdit) FFairReportEdit->DeActivate(true, false);
}

// ---- Mouse ----

void RAdudIvaruv::MouseDown(const MouseEvent& AMouse) {
    if (OnMouseDown) OnMouseDown(*this, AMouse);
    if (FFairReportEdit) FFairReportEdit->DeActivate(true, false);
    RAdudIvaruvBand* band = BandAtY(AMouse.Y);
    if (band == nullptr) return;
    int col = 0;
    int row = 0;
    bool atButton = false;
    bool atCentre = false;
    HitTest(*band, AMouse.X, AMouse.Y, col, row, atButton, atCentre);
    ClickBandType = band->BandType();
    ClickCol = col;
    ClickRow = row;
    // Read after BandAtY, which may just have switched the group. Click and DblClick receive no
    // coordinates and depend on these four fields.
    ClickGroup = FSelGroup;
    if (ResizeColumns && band->BandType() == TBandType::btColHeader && !band->ColLeft.empty()) {
        TRect rect{};
        CellRect(*band, col, row, true, rect);
        // Near its left edge a header cell hands the drag to the column before it. With a cell
        // from 100 to 200, a press at 103 resizes the previous column and one at 197 resizes this
        // one.
        if (col > 0 && AMouse.X - rect.Left <= 4) {
            ResizeColumn = col - 1;
            ResizeColumnX = rect.Left;
            // The left edge of the column being resized is the lower limit for the drag and the
            // origin from which its new width is measured.
            ResizeColumnMinX = band->GetColLeft(col - 1);
        } else if (rect.Right - AMouse.X <= 4) {
            ResizeColumn = col;
            ResizeColumnX = rect.Right;
            ResizeColumnMinX = rect.Left;
        }
        // A press on a header either starts a drag or reports a header click, not both.
        if (ResizeColumn >= 0) {
            FResizeBand = band;
            repaintResizeLine();
        } else if (OnColumnHeaderClick) {
            OnColumnHeaderClick(*this, *band, col, AMouse.Shift);
        }
    }
    if (FFairReportEdit) {
        FFairReportEdit->Band = band;
        FFairReportEdit->SetScrollOffset(0);
    }
    // Selection comes last, when the click and resize fields are already in place for handlers
    // that SelectCell may call.
    if (band->IsCellSelectable(col, row))
        SelectCell(FSelGroup, band->BandType(), col, row,
                   {.ByMouse = true,
                    .OtherButton = AMouse.Button != TMouseButton::mbLeft,
                    .AtButton = atButton,
                    .AtCentre = atCentre});
}

void RAdudIvaruv::MouseMove(const MouseEvent& AMouse) {
    if (FResizeBand == nullptr || ResizeColumn < 0) {
        if (ResizeColumns && FHost != nullptr) {
            bool isSplit = false;
            // The lookup must not select, or moving the pointer in scroll paging would change the
            // group.
            RAdudIvaruvBand* band = bandAtY(AMouse.Y, false);
            if (band != nullptr && band->BandType() == TBandType::btColHeader &&
                !band->ColLeft.empty()) {
                int col = 0;
                int row = 0;
                bool atButton = false;
                bool atCentre = false;
                HitTest(*band, AMouse.X, AMouse.Y, col, row, atButton, atCentre);
                isSplit = isOnResizeZone(*band, AMouse.X, AMouse.Y, col, row);
            }
            FHost->SetSplitCursor(isSplit);
        }
    } else {
        // The line is invalidated at its old place and again at its new one, with the move in
        // between.
        repaintResizeLine();
        ResizeColumnX = std::max(AMouse.X, ResizeColumnMinX);
        repaintResizeLine();
    }
    if (OnMouseMove) OnMouseMove(*this, AMouse);
}

void RAdudIvaruv::MouseUp(const MouseEvent& AMouse) {
    if (FResizeBand != nullptr && ResizeColumn >= 0) {
        // Has to come before FResizeBand is cleared, because the line's rectangle is empty without
        // a band.
        repaintResizeLine();
        RAdudIvaruvBand& band = *FResizeBand;
        FResizeBand = nullptr;
        const int col = ResizeColumn;
        const double total = weightSum(band);
        if (total > 0) {
            // Pixels per unit of weight, as in the drawing code. With Width2 = 600 and a total of
            // 4 it is 150, and a MaxColWidth of 100 would lower it to 100.
            double unit = Width2 / total;
            if (MaxColWidth > 0 && unit > MaxColWidth) unit = MaxColWidth;
            const int x = std::max(AMouse.X, ResizeColumnMinX);
            double width = (x - ResizeColumnMinX) / unit;
            const double old =
                col < static_cast<int>(band.ColWidths.size()) ? band.ColWidths[col] : 1.0;
            // A heavier column raises the total and so shrinks every unit, which this term makes
            // up for. With four columns of weight 1 and a drag to 200 pixels at 150 per unit, 1.33
            // becomes 1.33 + 0.33 / 4 * 3 = 1.58.
            width += (width - old) / total * (band.ColCount() - 1);
            if (OnColumnResize) OnColumnResize(*this, band, col, old, width);
            const auto store = [&](RAdudIvaruvBand& target) {
                // Columns before this one that had no stored weight get 1.0, the default they were
                // drawn with, so their proportions do not change.
                if (static_cast<int>(target.ColWidths.size()) <= col)
                    target.ColWidths.resize(static_cast<std::size_t>(col) + 1, 1.0);
                target.ColWidths[col] = width;
            };
            store(band);
            // The data band gets the same weight, so that its columns stay in line with the
            // header's.
            if (RAdudIvaruvGroup* group = band.Group()) store(group->Data());
            Invalidate();
        }
        ResizeColumn = -1;
    }
    if (OnMouseUp) OnMouseUp(*this, AMouse);
}

// Reports the click for the cell remembered by MouseDown. The shared cell gets the position and
// bounds but is not requested again, so its other values are whatever it last held.
void RAdudIvaruv::Click() {
    RAdudIvaruvBand* band = SelectionBand(ClickGroup, ClickBandType);
    if (band == nullptr) return;
    TReportCellDraw& cell = *FCell;
    cell.FBandType = ClickBandType;
    cell.Group = ClickGroup;
    cell.Row = ClickRow;
    cell.Col = ClickCol;
    TRect rect = cell.AsRect();
    CellRect(*band, ClickCol, ClickRow, true, rect);
    cell.Left = rect.Left;
    cell.Top = rect.Top;
    cell.Right = rect.Right;
    cell.Bottom = rect.Bottom;
    if (const TCellNotifyEvent& onClick = band->GetOnClick()) onClick(*this, cell);
}

// Unlike Click, this passes on the position without refreshing the cell's bounds.
void RAdudIvaruv::DblClick() {
    RAdudIvaruvBand* band = SelectionBand(ClickGroup, ClickBandType);
    if (band == nullptr) return;
    TReportCellDraw& cell = *FCell;
    cell.FBandType = ClickBandType;
    cell.Group = ClickGroup;
    cell.Row = ClickRow;
    cell.Col = ClickCol;
    if (const TCellNotifyEvent& onDblClick = band->GetOnDblClick()) onDblClick(*this, cell);
}

bool RAdudIvaruv::MouseWheel(const MouseWheelEvent& AWheel) {
    // A positive delta means the wheel turned away from the user and moves the content towards its
    // start. One standard notch of 120 scrolls 120 / 6 = 20 pixels.
    if (FVScroll.Visible && setScrollPosition(FVScroll.Position - AWheel.WheelDelta / 6))
        scrolled();
    return true;
}

}  // namespace verdane
