/*
 * Shows and edits a farm's herd costs in a grid of fourteen rows: caption, value and unit. The row
 * number is the key to everything: it picks the caption and the unit, and valueOfRow and storeRow
 * translate it into the place where the cost is kept. Refresh looks up the farm and whether its
 * prices may be edited, then sets the row count. After that the grid asks GetDataCell for each
 * cell's content, and DataAfterEdit writes a typed number back to the farm.
 */
#include "screens/19-reproduction/FrameDairyPrices.h"

#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/DairyBreeding.h"
#include "screens/17-dialogs/EditorCells.h"
#include "shell/FrameClassRegistry.h"
#include "stock/LocalPrices.h"

#include <array>
#include <optional>

namespace verdane {

const TFrameDisplayClass& TFrameDairyPrices::Class() {
    return DeclareFrameDisplayClass<TFrameDairyPrices>("TFrameDairyPrices", TFrameReport::Class(),
                                                       {"Herd Costs", {}, 251});
}

namespace {

// Rows 1 to 8 hold the animal-health cost of the stock class row + 36.
constexpr int HerdCostClassOffset = 36;
// Rows 0 and 9 are headings without a cost. Rows 11 to 13, the three breeding costs, appear as
// plain numbers in valueOfRow and storeRow.
constexpr int HerdCostHealthRow = 0;
constexpr int HerdCostOtherRow = 9;
constexpr int HerdCostShedRow = 10;

// The position is the row number. A new row needs a higher Rows, a caption here, and a branch in
// both valueOfRow and storeRow; a caption left out would be a null pointer, since the array fills
// up with them.
const std::array<const char*, TFrameDairyPrices::Rows> HerdCostCaptions = {
    "Animal Health",   "Heifer Calf", "1-Year Heifer",
    "2-Year Heifer",   "Cow",         "Bull Calf",
    "1-Year Bull",     "2-Year Bull", "Bull",
    "Other Costs",     "Farm Dairy",  "Artificial Insemination",
    "Embryo Transfer", "Sexed Semen"};

bool isHealthRow(int row) {
    return row >= 1 && row <= 8;
}

// The last return serves rows 11 to 13. The headings do not get this far, because GetDataCell
// finishes them first.
const char* herdCostUnit(int row) {
    if (isHealthRow(row)) return " / head / yr";
    if (row == HerdCostShedRow) return " / cow / yr";
    return " / cow subm.";
}

}  // namespace

TFrameDairyPrices::TFrameDairyPrices() {
    Editable = true;
    FFinancial = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.MaxColWidth = 80;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    // Only the data band has rows, and it starts with none until Refresh has found a farm.
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    RAdudIvaruvBand& data = group.Data();
    data.SetColCount(Columns);
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameDairyPrices::~TFrameDairyPrices() = default;

// FCanEdit dates from the last refresh, whereas the lock is asked anew at each call.
bool TFrameDairyPrices::CellsEditable() const {
    return FFarm && FCanEdit && !Locked();
}

void TFrameDairyPrices::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FFarm = dynamic_cast<TFarm*>(FindFarm(SelObject()));
    // FPrices is null exactly when FFarm is, which is why valueOfRow tests only FFarm before using
    // both.
    FPrices = FFarm ? &FFarm->Prices() : nullptr;
    FCanEdit = FFarm && FFarm->Exchange().CanEdit();
    if (FFarm) {
        const std::string warning = FFarm->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetRowCount(FFarm ? Rows : 0);
    // The heading rows span all three columns, so the grid's span information is reset whenever
    // the row count is set.
    data.ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameDairyPrices::FrameResize() {
    FairReport().GetGroups(0).Data().ResetSpanInfo();
}

// The result also tells whether a row holds a cost at all, and DataAfterEdit uses it that way. On
// false, value is left as the caller set it. For example, row 4, "Cow", reads stock class 4 + 36 =
// 40, while row 9, a heading, gives false.
bool TFrameDairyPrices::valueOfRow(int row, float& value) const {
    if (!FFarm) return false;
    TDairyBreeding& breeding = FFarm->Breeding();
    if (isHealthRow(row))
        value = FPrices->GetAnHealthNotUsed(row + HerdCostClassOffset);
    else if (row == HerdCostShedRow)
        value = FPrices->ShedCostNotUsed();
    else if (row == 11)
        value = breeding.AI().CostNotUsed().Value();
    else if (row == 12)
        value = breeding.ET().CostNotUsed().Value();
    else if (row == 13)
        value = breeding.Sexed().CostNotUsed().Value();
    else
        return false;
    return true;
}

// Must keep the same row mapping as valueOfRow, or an edit would land on a different cost from the
// one displayed. It does not test FFarm; DataAfterEdit has done so through CellsEditable before
// calling.
void TFrameDairyPrices::storeRow(int row, float value) {
    TDairyBreeding& breeding = FFarm->Breeding();
    if (isHealthRow(row))
        FPrices->SetAnHealthNotUsed(row + HerdCostClassOffset, value);
    else if (row == HerdCostShedRow)
        FPrices->SetShedCostNotUsed(value);
    else if (row == 11)
        breeding.AI().SetCostNotUsed(value);
    else if (row == 12)
        breeding.ET().SetCostNotUsed(value);
    else if (row == 13)
        breeding.Sexed().SetCostNotUsed(value);
}

void TFrameDairyPrices::GetDataCell(TReportCell& cell) {
    if (!FFarm || cell.Row < 0 || cell.Row >= Rows) return;
    if (cell.Row == HerdCostHealthRow || cell.Row == HerdCostOtherRow) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        // Column 0 carries the heading text across the full width. The other two cells of the row
        // get the heading style only.
        if (cell.Col == 0) {
            cell.ColSpan = Columns;
            cell.Bold = true;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText(HerdCostCaptions[static_cast<std::size_t>(cell.Row)]);
        }
        return;
    }
    switch (cell.Col) {
        case 0:
            InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.ColWidth = 2;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText(HerdCostCaptions[static_cast<std::size_t>(cell.Row)]);
            break;
        case 1: {
            InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
            cell.Decimals = 2;
            float value = 0;
            // The result can be ignored: the farm is present and both headings have returned
            // above, so every row reaching this point has a cost.
            valueOfRow(cell.Row, value);
            cell.SetAsFloat(value);
            if (CellsEditable()) {
                cell.Color = clWhite;
                cell.SetState(TCellState::csEditable);
            } else {
                cell.Color = EditorReadOnlyColor;
            }
            break;
        }
        case 2:
            InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.Alignment = TCellAlignment::caLeft;
            // With "$" as the farm's currency sign, row 10 reads "$ / cow / yr".
            cell.SetText(FFarm->Context().DollarSign() + herdCostUnit(cell.Row));
            cell.Frame.Right.Shadow();
            break;
        default:
            return;
    }
    if (cell.Row == Rows - 1) cell.Frame.Bottom.Shadow();
}

void TFrameDairyPrices::DataAfterEdit(TReportCellEdit& cell) {
    float old = 0;
    // The old value is not used further; the call is there to turn away rows without a cost.
    if (!CellsEditable() || cell.Col != 1 || !valueOfRow(cell.Row, old)) return;
    const std::optional<double> entered = EnteredNumber(cell);
    // Tests whether a number was read, not its value, so a typed 0 is stored. The redraw below
    // happens either way and brings back the stored cost after a refused entry.
    if (entered) storeRow(cell.Row, static_cast<float>(*entered));
    FairReport().SetFocus();
    FairReport().Invalidate();
}

}  // namespace verdane
