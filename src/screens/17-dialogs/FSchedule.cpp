/*
 * Shows a schedule's weight bands in a three-column grid and writes edits straight to the list.
 * FormShow sizes the grid, the cell callbacks read the list afresh whenever a cell is drawn, and
 * afterEdit stores a value and sizes the grid again, as the number of bands may have changed. One
 * row beyond the last band takes the lower weight of a new one. Schedule and Locked must be set
 * before showing.
 */
#include "screens/17-dialogs/FSchedule.h"

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/17-dialogs/PopupPlacement.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"

#include <optional>

namespace verdane {

TfrmSchedule::TfrmSchedule() : FFairReport1(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruv& grid = *FFairReport1;
    grid.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    grid.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    grid.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
}

TfrmSchedule::~TfrmSchedule() = default;

void TfrmSchedule::PlaceAtCell(TPoint cellCorner) {
    // The corner is kept because KeepInWorkArea places the window from the cell, not from Left and
    // Top.
    m_cellCorner = cellCorner;
    // A cell at (100, 200) puts the window at (104, 224).
    Left = cellCorner.X + 4;
    Top = cellCorner.Y + 24;
}

void TfrmSchedule::KeepInWorkArea(const TRect& workArea) {
    const TPoint at = ScheduleEditorPosition(m_cellCorner, Width, Height, workArea);
    Left = at.X;
    Top = at.Y;
}

int TfrmSchedule::bandCount() const {
    // A missing list counts as no bands, which leaves just the empty row.
    return Schedule ? Schedule->Count() : 0;
}

void TfrmSchedule::FormShow() {
    RAdudIvaruv& grid = *FFairReport1;
    grid.SetBorder(true);
    grid.SetBorderColor(clBlack);
    SetEditorRowHeight(grid);
    grid.ColHeader().SetColCount(3);
    grid.ColHeader().SetRowCount(3);
    grid.Data().SetColCount(3);
    // Three bands give four rows, numbered 0 to 3, with row 3 for the new band.
    grid.Data().SetRowCount(bandCount() + 1);
    grid.ColHeader().Touch();
    grid.Data().Touch();
    grid.Invalidate();
}

void TfrmSchedule::FormClose() {
    FFairReport1->FinishEditing();
}

void TfrmSchedule::ShowModal() {
    // With no window registered nothing is shown, and only the closing step runs.
    if (const auto& window = ValueEditorWindows().Schedule) window(*this);
    // Commits an edit still open when the window returns.
    FormClose();
}

void TfrmSchedule::GetHeaderCell(TReportCell& cell) {
    SetUpEditorCell(cell);
    // White like the data, without the header band's shading and bevel.
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Bold = true;
    switch (cell.Row) {
        case 0:
            if (cell.Col == 0) {
                cell.ColSpan = 3;
                cell.SetText(Schedule ? Schedule->Caption() : "");
            }
            break;
        case 1:
            if (cell.Col == 0) {
                cell.ColSpan = 2;
                cell.SetText("kg Carcass Wt");
            } else if (cell.Col == 2) {
                cell.SetText("Adjust by");
                // Hidden here and at the top of the cell below, so the unit reads as part of the
                // "Adjust by" heading.
                cell.Frame.Bottom.Hide();
            }
            break;
        default:
            if (cell.Col == 0) {
                cell.SetText("From");
            } else if (cell.Col == 1) {
                cell.SetText("To");
            } else {
                cell.SetText("(" + CurrencySignOf(Schedule) + "/kg Cwt)");
                cell.Bold = false;
                cell.Frame.Top.Hide();
            }
            break;
    }
}

void TfrmSchedule::GetDataCell(TReportCell& cell) {
    SetUpEditorCell(cell);
    const int n = bandCount();
    if (cell.Row < 0 || cell.Row > n) return;
    // Null on the extra row. With no Schedule n is 0, so row 0 is the only one let through and the
    // list is not touched.
    const TScheduleIncrement* band = cell.Row < n ? Schedule->GetIncrement(cell.Row) : nullptr;
    bool editable = true;
    switch (cell.Col) {
        case 0:
            // The first band's lower weight is fixed. This branch also takes row 0 of an empty
            // schedule, so the other one runs only when n is at least 1 and Schedule is set.
            if (cell.Row == 0) {
                cell.Shaded = true;
                editable = false;
                if (band) cell.SetText(band->MinCwtAsString());
            } else {
                // Filled as a number, so that the grid refuses a text that is not one.
                cell.Format = Schedule->LwtFormat();
                cell.BlankZero = true;
                cell.SetAsFloat(band ? band->MinCwt() : 0.0f);
            }
            break;
        case 1:
            // The upper weight follows from the next band's lower weight, so it is not entered
            // here.
            cell.Shaded = true;
            editable = false;
            if (band) cell.SetText(band->MaxCwtAsString());
            break;
        default:
            cell.Decimals = 2;
            if (band) {
                cell.SetAsFloat(band->Increment());
            } else {
                // The new row gets no adjustment until its lower weight has made it a band.
                cell.Shaded = true;
                editable = false;
            }
            break;
    }
    // Locked overrides what the columns decided: cells can be selected but not edited.
    if (Locked) {
        cell.Color = EditorReadOnlyColor;
        cell.SetState(TCellState::csSelectable);
    } else if (editable) {
        cell.SetState(TCellState::csEditable);
    }
}

void TfrmSchedule::afterEdit(TReportCellEdit& cell) {
    // Row bandCount() is let through on purpose: it is the empty row where a new band is entered.
    if (Locked || !Schedule || cell.Row < 0 || cell.Row > bandCount()) return;
    if (cell.Col != 0 && cell.Col != 2) return;
    if (cell.Col == 0 && cell.Row == 0) return;
    const std::optional<double> entered = EnteredNumber(cell);
    // Text that gives no number leaves the list as it was.
    if (!entered) return;
    const auto value = static_cast<float>(*entered);
    if (cell.Col == 0)
        Schedule->SetMinCwt(cell.Row, value);
    else
        Schedule->SetIncrement(cell.Row, value);
    RAdudIvaruv& grid = *FFairReport1;
    // The count is read again after the change, so a band just added gets a fresh empty row
    // beneath it.
    grid.Data().SetRowCount(bandCount() + 1);
    grid.Data().Touch();
    grid.Invalidate();
    grid.SetFocus();
}

}  // namespace verdane
