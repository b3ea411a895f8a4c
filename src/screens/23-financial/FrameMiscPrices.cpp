/*
 * Lists a few general farm costs, one per row, as caption, value and unit, and stores edited
 * values in the farm's prices. Refresh finds the farm, its prices and the edit permission and sets
 * the row count; the cell callbacks work from those. Drawing and editing each switch on the same
 * row constants, so a new cost needs a case in both. Without a farm the table has no rows.
 */
#include "screens/23-financial/FrameMiscPrices.h"

#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "stock/LocalPrices.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameMiscPrices::Class() {
    return DeclareFrameDisplayClass<TFrameMiscPrices>("TFrameMiscPrices", TFrameReport::Class(),
                                                      {"Miscellaneous Prices", "miscprice", 298});
}

TFrameMiscPrices::TFrameMiscPrices() {
    Editable = true;
    FFinancial = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 80;
    grid.SetBorder(false);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetColCount(ColCount);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    // Attaches the callbacks while the row count is still 0; the first Refresh supplies the rows.
    attachData();
}

TFrameMiscPrices::~TFrameMiscPrices() = default;

// Run by the constructor and again by each Refresh. Assigning replaces the earlier handlers, so
// repeated calls do not make one edit run twice.
void TFrameMiscPrices::attachData() {
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); };
    data.OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
}

void TFrameMiscPrices::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FFarm = SelObject() ? SelObject()->GetAncestor<TFarm>() : nullptr;
    // Borrowed from the farm, and null without one, which the callbacks check before they read or
    // store a price.
    FPrices = FFarm ? &FFarm->Prices() : nullptr;
    FCanEdit = FFarm && FFarm->Exchange().CanEdit();
    if (FFarm) Warn(FFarm->Exchange().Warning());
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.ResetSpanInfo();
    data.SetRowCount(FFarm ? RowCount : 0);
    attachData();
    FairReport().Invalidate();
}

void TFrameMiscPrices::FrameResize() {
    // Drops the spans remembered for the old layout, so the title and the two-row caption are
    // measured again at the new size.
    FairReport().GetGroups(0).Data().ResetSpanInfo();
}

void TFrameMiscPrices::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const int row = Cell.Row;
    const int col = Cell.Col;
    if (col == 1)
        InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    else
        InitHeader2Cell(Cell, TReportFormat::rfEdit);
    // The colour chosen by the cell set-up, kept for value cells that cannot be edited; editable
    // ones turn white instead.
    const TColor given = Cell.Color;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    // Whole numbers are the default; the nitrogen price raises this to two decimals and the
    // interest rate to one, while the regrassing cost keeps it.
    Cell.Decimals = 0;
    Cell.ColWidth = col == 0 ? 2.0 : 1.0;
    if (row == InterestRow) Cell.Frame.Bottom.Shadow();
    if (col == 2) {
        Cell.Frame.Right.Shadow();
        Cell.Alignment = TCellAlignment::caLeft;
    }
    // The range test relies on the row constants running in order from NitrogenRow to InterestRow,
    // and it leaves the title row out.
    if (col == 1 && row >= NitrogenRow && row <= InterestRow) {
        if (!Locked() && FCanEdit && FPrices) {
            Cell.Color = clWhite;
            Cell.SetState(TCellState::csEditable);
        } else {
            Cell.Color = given;
            Cell.SetState(TCellState::csSelectable);
        }
    }
    const std::string dollar = FFarm ? FFarm->Context().DollarSign() : std::string("$");
    switch (row) {
        case 0:
            if (col == 0) {
                // The title fills the row from column 0, so it has to draw the right edge that
                // column 2 draws in the other rows.
                Cell.ColSpan = ColCount;
                Cell.Bold = true;
                Cell.Frame.Right.Shadow();
                Cell.SetText("General Costs");
            }
            break;
        case NitrogenRow:
            if (col == 0) {
                // This caption also covers the urea row, which therefore has to come directly
                // after this one and sets no caption of its own.
                Cell.RowSpan = 2;
                Cell.SetText("Nitrogen Fertiliser");
            } else if (col == 1) {
                Cell.Decimals = 2;
                if (FPrices) Cell.SetAsFloat(FPrices->NPriceNotUsed());
            } else {
                Cell.SetText(dollar + " / kg N");
            }
            break;
        case UreaRow:
            if (col == 2) Cell.SetText(dollar + " / t Urea");
            break;
        case RegrassRow:
            if (col == 0) {
                Cell.SetText("Regrassing");
            } else if (col == 1) {
                if (FPrices) Cell.SetAsFloat(FPrices->RegrassCostNotUsed());
            } else {
                Cell.SetText(dollar + " / ha");
            }
            break;
        case InterestRow:
            if (col == 0) {
                Cell.SetText("Interest Rate");
            } else if (col == 1) {
                Cell.Decimals = 1;
                if (FPrices) Cell.SetAsFloat(FPrices->InterestRateNotUsed());
            } else {
                Cell.SetText("%");
            }
            break;
        default:
            break;
    }
}

void TFrameMiscPrices::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    // The same conditions that make a cell editable are tested again here, because the edit
    // arrives in a separate call after drawing. Only column 1 holds values.
    if (!FPrices || Locked() || !FCanEdit || Cell.Col != 1) return;
    double number = 0;
    // Text that is not a number was refused by the grid, which keeps the old value.
    if (!Cell.TryAsFloat(number)) return;
    const auto value = static_cast<float>(number);
    switch (Cell.Row) {
        case NitrogenRow:
            FPrices->SetNPriceNotUsed(value);
            break;
        case RegrassRow:
            FPrices->SetRegrassCostNotUsed(value);
            break;
        case InterestRow:
            // A rate below 0 or not below 100 is refused by the prices and stores nothing.
            FPrices->SetInterestRateNotUsed(value);
            break;
        default:
            // Rows without a stored price end here, with nothing changed and no redraw.
            return;
    }
    // Also reached when the interest rate was refused: the redraw reads the prices again, so after
    // typing 120 the cell goes back to the stored rate.
    FairReport().Invalidate();
}

}  // namespace verdane
