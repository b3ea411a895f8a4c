/*
 * Holds two pages: the list of a farm's cost and revenue sharing schemes, and the editor of one
 * scheme. The list supplies its base class with the farm's store of schemes and names the editor
 * as its sub-frame. The editor shows the scheme's lines in a grid, grouped into revenue, expenses
 * and capital, with a farm and a milker percentage on each. Cells are read from the scheme when
 * the grid asks for them and typed shares go straight back to the line, so the page keeps no copy
 * of the percentages.
 */
#include "screens/19-reproduction/FrameDairyShares.h"

#include "farm/Farm.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ShareItem.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/EditorCells.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>
#include <optional>

namespace verdane {

const TFrameDisplayClass& TFrameDairyShares::Class() {
    return DeclareFrameDisplayClass<TFrameDairyShares>(
        "TFrameDairyShares", TFrameList::Class(), {"Cost and Revenue Sharing", "sharing", 252});
}

const TFrameDisplayClass& TFrameDairyShare::Class() {
    return DeclareFrameDisplayClass<TFrameDairyShare>("TFrameDairyShare", TFrameReport::Class(),
                                                      {"Cost and Revenue Sharing"});
}

namespace {

constexpr int SchemeImage = 10;
// These two constants cut the display rows into blocks: revenue in rows 0 to 5, expenses in rows 6
// to 40, capital from row 41 to the end. They must move along with the captions when a line is
// added or taken out.
constexpr int RevenueRows = 6;
constexpr int CapitalFirstRow = 41;

// Indexed by display row, so the order has to match that of TDairyShare::GetByDisplayIndex;
// otherwise a caption would stand beside another line's shares. "Wages" at index 6 opens the
// expenses and "Capital Value (Stock)" at index 41 the capital block.
const std::array<const char*, TDairyShare::LineCount> ShareLineCaptions = {
    "Milk Proceeds",
    "Calves",
    "Surplus Feeds",
    "Cash Crops",
    "Grazing On",
    "Other Stock Sales",
    "Wages",
    "Management Wage",
    "Animal Health",
    "Breeding",
    "Farm Dairy",
    "Electricity",
    "Pasture Conserved",
    "Cash Crop",
    "Grazed Crop",
    "Bought Feed",
    "Calf Feed",
    "Grazing Off",
    "Run-Off Lease",
    "Owned Run-Off Adj.",
    "Fertiliser (excl N)",
    "Nitrogen",
    "Irrigation",
    "Regrassing",
    "Weed & Pest",
    "Vehicles",
    "Fuel",
    "RM Land & Buildings",
    "RM Plant & Equipment",
    "Freight",
    "Other Working",
    "Administration",
    "Insurance",
    "ACC",
    "Rates",
    "Depreciation",
    "Lease",
    "Interest",
    "Principal",
    "Drawings",
    "Taxation",
    "Capital Value (Stock)",
    "Capital Value (Feed)",
    "Interest (Stock)",
    "Interest (Feed)",
    "Stock Purchases",
};

}  // namespace

// ---- The list ----

TFrameDairyShares::TFrameDairyShares() {
    FSubFrameClass = &TFrameDairyShare::Class();
    FSubCaption = "Scheme";
    FImageIndex = SchemeImage;
    HideTabs = true;
}

TFrameDairyShares::~TFrameDairyShares() = default;

// Null when the selected object is not a farm. Both outputs below ask this first and fall back to
// the plain display's version when there is no list.
TStoreList* TFrameDairyShares::GetList() {
    auto* farm = dynamic_cast<TFarm*>(SelObject());
    return farm ? &farm->DairyShares() : nullptr;
}

void TFrameDairyShares::GetCSV1(std::vector<std::string>& Lines) {
    if (GetList())
        TFrameList::GetCSV1(Lines);
    else
        TFrameDisplay::GetCSV1(Lines);
}

void TFrameDairyShares::ExportToFile(std::ostream& F, bool DataOnly) {
    if (GetList())
        TFrameList::ExportToFile(F, DataOnly);
    else
        TFrameDisplay::ExportToFile(F, DataOnly);
}

// ---- One scheme ----

const char* TFrameDairyShare::LineCaption(int row) {
    // The array's index operator does no range check, so a row outside the table is answered here
    // with an empty text.
    if (row < 0 || row >= TDairyShare::LineCount) return "";
    return ShareLineCaptions[static_cast<std::size_t>(row)];
}

TFrameDairyShare::TFrameDairyShare() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 100;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(Columns);
    group.ColHeader().SetRowCount(1);
    group.Data().SetColCount(Columns);
    // The grid has a heading row but no data until Refresh has a scheme to show.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameDairyShare::~TFrameDairyShare() = default;

void TFrameDairyShare::edtNameValidate(const std::string& text) {
    m_typedName.reset();
    if (!FShare || Locked()) return;
    FShare->SetName(text);
    // The name is read back from the scheme and not taken from the text, so the field and the
    // title show what the scheme really holds.
    m_name = FShare->Name();
    Title().SetObjectName(m_name);
}

void TFrameDairyShare::TidyUp() {
    TFrameReport::TidyUp();
    if (m_typedName) edtNameValidate(*m_typedName);
}

void TFrameDairyShare::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FShare = dynamic_cast<TDairyShare*>(SelObject());
    // A name still pending from before the refresh is dropped, so that a later TidyUp cannot give
    // it to the scheme now selected.
    m_typedName.reset();
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    // The row count comes from the scheme itself, and GetDataCell uses the same count to find the
    // last row and the length of the capital block.
    data.SetRowCount(FShare ? FShare->Count() : 0);
    data.ResetSpanInfo();
    Title().SetPageName("");
    m_name = FShare ? FShare->Name() : std::string();
    // Without a scheme the title's object name is left alone, while the name field is emptied.
    if (FShare) Title().SetObjectName(m_name);
    FairReport().Invalidate();
}

void TFrameDairyShare::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    switch (cell.Col) {
        case 0:
            cell.ColSpan = 2;
            return cell.SetText("Item");
        // The "Item" heading in column 0 spans this column too, so only a width is set here. It is
        // the same 1.5 that the data cells of the column use.
        case 1:
            cell.ColWidth = 1.5;
            return;
        case FarmColumn:
            return cell.SetText("Farm Share (%)");
        case MilkerColumn:
            cell.Frame.Right.Shadow();
            return cell.SetText("Milker Share (%)");
        default:
            return;
    }
}

void TFrameDairyShare::GetDataCell(TReportCell& cell) {
    if (!FShare) return;
    TShareItem* line = FShare->GetByDisplayIndex(cell.Row);
    // A row without a line leaves the cell as the grid passed it in.
    if (!line) return;
    const bool isLast = cell.Row == FShare->Count() - 1;
    switch (cell.Col) {
        case 0:
            InitHeader1Cell(cell, TReportFormat::rfEdit);
            cell.Bold = true;
            cell.Alignment = TCellAlignment::caLeft;
            // Only the first row of a block carries the text and the span; the rows beneath it get
            // the style alone. With 46 lines the spans are 6, 41 - 6 = 35 and 46 - 41 = 5 rows,
            // which together cover the grid exactly.
            if (cell.Row == 0) {
                cell.RowSpan = RevenueRows;
                cell.SetText("Revenue");
            } else if (cell.Row == RevenueRows) {
                cell.RowSpan = CapitalFirstRow - RevenueRows;
                cell.SetText("Expenses");
            } else if (cell.Row == CapitalFirstRow) {
                cell.RowSpan = FShare->Count() - CapitalFirstRow;
                cell.SetText("Capital");
                // The capital cell reaches down to the last row, so it draws the bottom edge
                // itself. Column 0 returns before the isLast step that does this for the other
                // columns.
                cell.Frame.Bottom.Shadow();
            }
            return;
        case 1:
            InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.ColWidth = 1.5;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText(LineCaption(cell.Row));
            break;
        case FarmColumn:
        case MilkerColumn:
            InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
            cell.Decimals = 0;
            // A share of 0 appears as an empty cell, so a blank does not mean that the line is
            // missing.
            cell.BlankZero = true;
            cell.SetAsFloat(cell.Col == FarmColumn ? line->Farmer() : line->Milker());
            // The lock decides both the colour and whether the cell takes typing, so the two have
            // to change together.
            if (Locked()) {
                cell.Color = EditorReadOnlyColor;
            } else {
                cell.Color = clWhite;
                cell.SetState(TCellState::csEditable);
            }
            if (cell.Col == MilkerColumn) cell.Frame.Right.Shadow();
            break;
        default:
            return;
    }
    if (isLast) cell.Frame.Bottom.Shadow();
}

void TFrameDairyShare::DataAfterEdit(TReportCellEdit& cell) {
    // The lock is checked again on the way back, and columns other than the two shares are
    // ignored.
    if (!FShare || Locked() || (cell.Col != FarmColumn && cell.Col != MilkerColumn)) return;
    TShareItem* line = FShare->GetByDisplayIndex(cell.Row);
    if (!line) return;
    const std::optional<double> entered = EnteredNumber(cell);
    // Tests for the presence of a number, so a typed 0 is stored as a share. The number goes in
    // without rounding, although the cell shows no decimals: 33.5 is passed on as 33.5. Only the
    // edited side is set here; the other share is not worked out from it.
    if (entered) {
        if (cell.Col == FarmColumn)
            line->SetFarmer(static_cast<float>(*entered));
        else
            line->SetMilker(static_cast<float>(*entered));
    }
    FairReport().SetFocus();
    // Redraws the cells from the scheme, also after an entry that was not a number, so the stored
    // share appears again.
    FairReport().Invalidate();
}

}  // namespace verdane
