/*
 * Shows eight health rates in a two-column grid that keeps no copy of them: the cell callbacks
 * read the names from the stock class list and the rates from Data each time a cell is asked for.
 * An edit goes through afterEdit into Data, and the grid is then invalidated so that it asks
 * again. Data and Locked are read at each callback, while the grid's shape is fixed in the
 * constructor.
 */
#include "screens/17-dialogs/FEditHealthCosts.h"

#include "Common/CashValues.h"
#include "finance/ExpenseArray.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"

#include <optional>

namespace verdane {

namespace {

constexpr TColor HealthCostFrameColor = RGB(64, 64, 64);

void healthCostGreyCell(TReportCell& cell) {
    cell.Color = EditorHeaderColor;
    cell.Frame.SetColor(HealthCostFrameColor);
    cell.Frame.SetVisible(true);
    cell.GradientFill = false;
    cell.Shaded = false;
}

}  // namespace

TfrmEditHealthCosts::TfrmEditHealthCosts() : FFairReport1(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruv& grid = *FFairReport1;
    grid.SetBorder(false);
    grid.MaxColWidth = 200;
    grid.GroupHeader().SetRowCount(0);
    grid.Total().SetRowCount(0);
    grid.FootNote().SetRowCount(0);
    grid.ColHeader().SetColCount(2);
    grid.ColHeader().SetRowCount(1);
    grid.Data().SetColCount(2);
    // One row for each rate; GetDataCell and afterEdit test against the same 8, so the three must
    // change together.
    grid.Data().SetRowCount(8);
    SetEditorRowHeight(grid);
    // The callbacks hold this, so the form must stay at one address while its grid lives; copying
    // is deleted.
    grid.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    grid.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    grid.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
}

// Defined here because the header only forward-declares the grid class, and unique_ptr needs the
// full type to delete it.
TfrmEditHealthCosts::~TfrmEditHealthCosts() = default;

void TfrmEditHealthCosts::ShowModal() {
    FOK = false;
    if (const auto& window = ValueEditorWindows().EditHealthCosts) window(*this);
}

void TfrmEditHealthCosts::GetHeaderCell(TReportCell& cell) {
    healthCostGreyCell(cell);
    cell.Alignment = TCellAlignment::caCenter;
    if (cell.Col == 0) {
        cell.SetText("Stock Class");
    } else {
        cell.ColWidth = 0.5;
        cell.SetText(CurrencySignOf(Data) + " / hd / yr");
    }
}

void TfrmEditHealthCosts::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= 8) return;
    if (cell.Col == 0) {
        healthCostGreyCell(cell);
        cell.Alignment = TCellAlignment::caCenterLeft;
        cell.WideStr = "Wether Hogget";
        // Row 0 is class 37 and row 7 is class 44; the list must hold an item for each of them, as
        // the result is used unchecked.
        cell.SetText(StockClasses().GetItem(FirstStockClass + cell.Row)->Name());
        return;
    }
    cell.ColWidth = 0.5;
    cell.GradientFill = false;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = "100.00";
    cell.Decimals = 2;
    cell.BlankZero = true;
    // Without Data each rate counts as 0.
    cell.SetAsFloat(Data ? Data->GetByIndex(cell.Row) : 0.0f);
    if (Locked) {
        cell.Color = EditorReadOnlyColor;
    } else {
        cell.Color = clWhite;
        cell.SetState(TCellState::csEditable);
    }
}

void TfrmEditHealthCosts::afterEdit(TReportCellEdit& cell) {
    // Checks the lock and the range again, so a stray edit event never reaches the rates.
    if (Locked || !Data || cell.Col != 1 || cell.Row < 0 || cell.Row >= 8) return;
    const std::optional<double> entered = EnteredNumber(cell);
    // An entry that yields no number leaves the old rate in place.
    if (!entered) return;
    Data->SetByIndex(cell.Row, static_cast<float>(*entered));
    FFairReport1->Invalidate();
    FFairReport1->SetFocus();
}

}  // namespace verdane
