/*
 * Shows one contract as a small grid of grazing fees and lets the fees and the name be edited.
 * Refresh resolves the selected object into FContract and FFarm, and SetupGrid then picks one of
 * three layouts by contract type: by age, by month or by weight gain. Each layout brings its own
 * header, data and edit callbacks, which must be switched together with the column and row counts.
 * The data and edit callbacks of a layout use the same mapping from cell to fee, so a change to
 * one has to be made in the other.
 */
#include "screens/23-financial/FrameContract.h"

#include "Common/CurrencyExchange.h"
#include "Common/FarmObject.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "finance/AgewiseContract.h"
#include "finance/Contract.h"
#include "finance/MonthlyContract.h"
#include "finance/SimpleContract.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/FormatSettings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameContract::Class() {
    return DeclareFrameDisplayClass<TFrameContract>("TFrameContract", TFrameReport::Class(),
                                                    {"Contracts", {}});
}

namespace {

// The left half uses all eleven rows and the right half ten, which makes 21 fees with indexes 0 to
// 20.
constexpr int AgeRows = 11;
// Twelve months in two halves of six rows.
constexpr int MonthRows = 6;
// Band index of the first fee of the right-hand age column.
constexpr int SecondAgeColumnFee = 11;

// Both month kinds share one layout and differ only in the unit shown and the number of decimals.
bool isMonthKind(TContractType type) {
    return type == TContractType::ctByMonth || type == TContractType::ctByDMMonth;
}

// The two header rows read as one two-line caption.
void initContractHeader(TReportCell& Cell) {
    TFrameReport::InitHeader1Cell(Cell, TReportFormat::rfEdit);
    // The edge between the two rows is hidden from both sides: the upper row drops its bottom
    // line, the lower one its top line.
    if (Cell.Row == 0)
        Cell.Frame.Bottom.Hide();
    else
        Cell.Frame.Top.Hide();
}

}  // namespace

TFrameContract::TFrameContract() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.MaxColWidth = 90;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    // Starts with the by-age layout, the same one SetupGrid falls back on without a contract, so
    // the grid has callbacks before the first Refresh.
    layout(4, 4, AgeRows);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) {
        GetAgeHeaderCell(s, c);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) { GetAgeDataCell(s, c); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& s, TReportCellEdit& c) { AgeAfterEdit(s, c); };
}

TFrameContract::~TFrameContract() = default;

// Header and data column counts are set together because each layout draws its captions directly
// above its data columns. The two header rows are set in the constructor and stay the same for all
// layouts.
void TFrameContract::layout(int headerCols, int dataCols, int dataRows) {
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(headerCols);
    group.Data().SetColCount(dataCols);
    group.Data().SetRowCount(dataRows);
}

std::string TFrameContract::DollarSign() const {
    return FFarm ? FFarm->Context().DollarSign() : "$";
}

std::string TFrameContract::centSign() const {
    return FFarm ? FFarm->Context().CentSign() : "c";
}

void TFrameContract::Refresh() {
    TFrameReport::Refresh();
    FrameResize();
    FContract = dynamic_cast<TContract*>(SelObject());
    // The casts give null when the selection is not a contract or its owner is not a TFarm; the
    // rest of the page then works with no contract, or with the default currency signs.
    FFarm = FContract ? dynamic_cast<TFarm*>(FindFarm(FContract)) : nullptr;
    FCanEdit = FFarm && FFarm->Exchange().CanEdit() && !Locked();
    EnableOutputs(true, true);
    SetupGrid();
    FairReport().Invalidate();
}

void TFrameContract::SetupGrid() {
    // A name still being typed belongs to the contract shown before, so it is dropped and cannot
    // reach the newly selected one.
    m_typedName.reset();
    m_name = FContract ? FContract->Name() : std::string();
    m_isNameReadOnly = !FContract || Locked();
    if (FContract) Title().SetObjectName(FContract->Name());
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Without a contract the by-age grid is shown; its ages are drawn, but the fee cells get no
    // value.
    const TContractType type = FContract ? FContract->ContractType() : TContractType::ctByAge;
    if (type == TContractType::ctByWeightGain) {
        layout(2, 2, 1);
        group.ColHeader().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) {
            GetWeightGainHeaderCell(s, c);
        };
        group.Data().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) {
            GetWeightGainDataCell(s, c);
        };
        group.Data().OnAfterEdit = [this](RAdudIvaruv& s, TReportCellEdit& c) {
            WeightGainAfterEdit(s, c);
        };
    } else if (isMonthKind(type)) {
        layout(4, 4, MonthRows);
        group.ColHeader().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) {
            GetMonthHeaderCell(s, c);
        };
        group.Data().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) { GetMonthDataCell(s, c); };
        group.Data().OnAfterEdit = [this](RAdudIvaruv& s, TReportCellEdit& c) {
            MonthAfterEdit(s, c);
        };
    } else {
        layout(4, 4, AgeRows);
        group.ColHeader().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) {
            GetAgeHeaderCell(s, c);
        };
        group.Data().OnGetCell = [this](RAdudIvaruv& s, TReportCell& c) { GetAgeDataCell(s, c); };
        group.Data().OnAfterEdit = [this](RAdudIvaruv& s, TReportCellEdit& c) {
            AgeAfterEdit(s, c);
        };
    }
    // The month and weight-gain headers merge cells and the age header does not, so merges left
    // from the previous layout have to be cleared.
    group.ColHeader().ResetSpanInfo();
    // The host is optional and is told last, when the name and its read-only state are already
    // set.
    if (m_contractHost) m_contractHost->nameShown();
}

void TFrameContract::initFeeCell(TReportCell& Cell, int decimals) const {
    InitDataCell(Cell, TReportFormat::rfEdit, TMonthEra::meNone);
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.Decimals = decimals;
    // Where the fees may not be edited, the cell keeps the state and colour that InitDataCell gave
    // it.
    if (feesEditable()) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
    }
}

// ---- By age ----

void TFrameContract::GetAgeHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initContractHeader(Cell);
    const bool isDM = FContract && FContract->ContractType() == TContractType::ctByDMAge;
    const bool isAgeCol = Cell.Col == 0 || Cell.Col == 2;
    // The upper row names the column and the lower row gives its unit: cents per kgDM for the
    // dry-matter kind, otherwise currency per head and week.
    if (Cell.Row == 0)
        Cell.SetText(isAgeCol ? "Age" : "Grazing Fee");
    else if (isAgeCol)
        Cell.SetText("(months)");
    else
        Cell.SetText(isDM ? "(" + centSign() + "/kgDM)" : "(" + DollarSign() + "/hd/week)");
    if (Cell.Col == 3) Cell.Frame.Right.Shadow();
}

void TFrameContract::GetAgeDataCell(RAdudIvaruv&, TReportCell& Cell) {
    auto* contract = dynamic_cast<TAgewiseContract*>(FContract);
    const int row = Cell.Row;
    // Dry-matter fees are quoted in cents and shown whole; the others are in the main currency
    // unit with two decimals.
    const int decimals = FContract && FContract->ContractType() == TContractType::ctByDMAge ? 0 : 2;
    // The right half has one age fewer, so its cells in row 10 are painted as page background and
    // cannot be edited.
    const bool isEmpty = row == AgeRows - 1 && Cell.Col >= 2;
    if (isEmpty) {
        InitBasicCell(Cell);
        Cell.Color = Palette().Background.Face();
        Cell.Frame.Right.Hide();
        Cell.Frame.Bottom.Hide();
        if (Cell.Col == 3) Cell.Frame.Left.Hide();
        Cell.SetState(TCellState::csDisplay);
        return;
    }
    switch (Cell.Col) {
        case 0:
            TFrameReport::InitHeader2Cell(Cell, TReportFormat::rfEdit);
            // Row 0 covers ages 0 to 4 together; after that row 1 is age 5 and row 10 is age 14.
            Cell.SetText(row == 0 ? "0 - 4" : std::to_string(row + 4));
            break;
        case 2:
            TFrameReport::InitHeader2Cell(Cell, TReportFormat::rfEdit);
            // Continues from the left half: row 0 is age 15, row 8 is age 23, and row 9 takes 24
            // and above.
            Cell.SetText(row == AgeRows - 2 ? "24 +" : std::to_string(row + 15));
            break;
        case 1:
        case 3:
            initFeeCell(Cell, decimals);
            // The left half reads fees 0 to 10 and the right half 11 to 20, so row 3 on the right
            // is fee 14, for age 18.
            if (contract)
                Cell.SetAsFloat(
                    contract->GetGrazingFee(Cell.Col == 1 ? row : row + SecondAgeColumnFee));
            break;
        default:
            return;
    }
    if (Cell.Col == 3) Cell.Frame.Right.Shadow();
    // The outline steps around the empty corner: the left half ends at row 10 and the right half
    // at row 9, with the inner corner drawn by the cell in column 1, row 9.
    if (row == AgeRows - 1 && Cell.Col <= 1) Cell.Frame.Bottom.Shadow();
    if (row == AgeRows - 1 && Cell.Col == 1) Cell.Frame.Right.Shadow();
    if (row == AgeRows - 2 && Cell.Col >= 2) Cell.Frame.Bottom.Shadow();
    if (row == AgeRows - 2 && Cell.Col == 1) Cell.Frame.BottomRight.Shadow();
}

void TFrameContract::AgeAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    auto* contract = dynamic_cast<TAgewiseContract*>(FContract);
    if (!contract || !feesEditable()) return;
    // Stays -1 for cells that hold no fee: the age columns and the blank cell in column 3, row 10.
    int index = -1;
    if (Cell.Col == 1 && Cell.Row >= 0 && Cell.Row < AgeRows)
        index = Cell.Row;
    else if (Cell.Col == 3 && Cell.Row >= 0 && Cell.Row < AgeRows - 1)
        index = Cell.Row + SecondAgeColumnFee;
    if (index < 0) return;
    contract->SetGrazingFeeAndCarryForward(index, static_cast<float>(Cell.AsFloat()));
    // The whole grid is repainted, so fees other than the edited one also show their current
    // values.
    FairReport().Invalidate();
}

// ---- By month ----

void TFrameContract::GetMonthHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initContractHeader(Cell);
    const bool isMonthCol = Cell.Col == 0 || Cell.Col == 2;
    const bool isDM = FContract && FContract->ContractType() == TContractType::ctByDMMonth;
    if (isMonthCol) {
        // The caption covers both header rows, so the bottom line hidden by initContractHeader is
        // shown again, and row 1 adds no text in these columns.
        if (Cell.Row == 0) {
            Cell.SetText("Month");
            Cell.RowSpan = 2;
            Cell.Frame.Bottom.Show();
        }
    } else if (Cell.Row == 0) {
        Cell.SetText("Grazing Fee");
    } else {
        // The dry-matter header is fixed whatever the region.
        Cell.SetText(isDM ? "(c/kgDM)" : "(" + DollarSign() + "/hd/week)");
    }
    if (Cell.Col == 3) Cell.Frame.Right.Shadow();
}

void TFrameContract::GetMonthDataCell(RAdudIvaruv&, TReportCell& Cell) {
    auto* contract = dynamic_cast<TMonthlyContract*>(FContract);
    const int row = Cell.Row;
    const int decimals =
        FContract && FContract->ContractType() == TContractType::ctByDMMonth ? 0 : 2;
    const auto& months = CurrentFormat().ShortMonthNames;
    switch (Cell.Col) {
        case 0:
        case 2:
            TFrameReport::InitHeader2Cell(Cell, TReportFormat::rfEdit);
            // Month names are indexed from 0: row 0 is January on the left and July, index 6, on
            // the right.
            if (row >= 0 && row < MonthRows)
                Cell.SetText(months[static_cast<std::size_t>(Cell.Col == 0 ? row : row + 6)]);
            break;
        case 1:
        case 3:
            initFeeCell(Cell, decimals);
            // Fees are numbered from 1, unlike the names: row 0 on the right asks for month 7.
            if (contract && row >= 0 && row < MonthRows)
                Cell.SetAsFloat(contract->GetMonthlyFee(Cell.Col == 1 ? row + 1 : row + 7));
            break;
        default:
            return;
    }
    if (Cell.Col == 3) Cell.Frame.Right.Shadow();
    if (row == MonthRows - 1) Cell.Frame.Bottom.Shadow();
}

void TFrameContract::MonthAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    auto* contract = dynamic_cast<TMonthlyContract*>(FContract);
    if (!contract || !feesEditable() || Cell.Row < 0 || Cell.Row >= MonthRows) return;
    if (Cell.Col != 1 && Cell.Col != 3) return;
    // The same numbering as in GetMonthDataCell; an edit in column 3, row 2 goes to month 9,
    // September.
    const int month = Cell.Col == 1 ? Cell.Row + 1 : Cell.Row + 7;
    contract->SetMonthlyFeeAndCarryForward(month, static_cast<float>(Cell.AsFloat()));
    FairReport().Invalidate();
}

// ---- Weight gain ----

void TFrameContract::GetWeightGainHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initContractHeader(Cell);
    if (Cell.Col == 0) {
        Cell.ColSpan = 2;
        Cell.SetText(Cell.Row == 0 ? "Grazing Fee" : "(all stock classes)");
    }
    // Column 0 spans the full width, so its right side is also the outer edge of the grid.
    Cell.Frame.Right.Shadow();
}

void TFrameContract::GetWeightGainDataCell(RAdudIvaruv&, TReportCell& Cell) {
    auto* contract = dynamic_cast<TSimpleContract*>(FContract);
    if (Cell.Col == 0) {
        TFrameReport::InitHeader2Cell(Cell, TReportFormat::rfEdit);
        Cell.SetText(DollarSign() + "/kg LWG");
    } else {
        initFeeCell(Cell, 2);
        // A single value holds for all stock classes; a contract of another class leaves the cell
        // without a number.
        if (contract) Cell.SetAsFloat(contract->Value());
        Cell.Frame.Right.Shadow();
    }
    Cell.Frame.Bottom.Shadow();
}

void TFrameContract::WeightGainAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    auto* contract = dynamic_cast<TSimpleContract*>(FContract);
    // Column 1 of row 0 is the only fee cell in this layout.
    if (!contract || !feesEditable() || Cell.Col != 1 || Cell.Row != 0) return;
    contract->SetValue(static_cast<float>(Cell.AsFloat()));
    FairReport().Invalidate();
}

// ---- Name ----

void TFrameContract::NameTyped(const std::string& text) {
    // Only remembers the text; the contract keeps its name until edtNameValidate writes it.
    m_typedName = text;
}

void TFrameContract::edtNameValidate(const std::string& text) {
    m_typedName.reset();
    if (!FContract || m_isNameReadOnly) return;
    FContract->SetName(text);
    // Read back from the contract instead of taken from the text, so the title and the host show
    // the name it really holds.
    m_name = FContract->Name();
    Title().SetObjectName(m_name);
    if (m_contractHost) m_contractHost->nameShown();
}

void TFrameContract::TidyUp() {
    if (m_typedName) edtNameValidate(*m_typedName);
    TFrameReport::TidyUp();
}

}  // namespace verdane
