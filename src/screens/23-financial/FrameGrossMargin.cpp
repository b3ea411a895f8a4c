/*
 * Turns the selected object into a list of gross margin rows and answers the report grid's
 * requests for cells from that list. Refresh resolves the selection, rebuilds the rows and stores
 * the type code, area and last row; the two cell callbacks then read only that stored state.
 * Header and data cells share one column numbering, 0 to 9, so a column changed in one callback
 * has to change in the other. The type code decides whether the stock columns or the per-area
 * column has any width.
 */
#include "screens/23-financial/FrameGrossMargin.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "controls/model/DenomSelect.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/GrossMargin.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameGrossMargin::Class() {
    return DeclareFrameDisplayClass<TFrameGrossMargin>(
        "TFrameGrossMargin", TFrameStatement::Class(), {"Gross Margin", {}, 275});
}

namespace {

// The gross margin line and its empty second half.
constexpr std::int32_t GrossMarginClosingCategory = 16;
// The index of the last column, not a count: the set-up adds 1 to it and asks for 10 columns.
constexpr std::int32_t GrossMarginMaxCol = 9;

}  // namespace

TFrameGrossMargin::TFrameGrossMargin() : FRows(std::make_unique<TGrossMarginFarm>()) {
    Editable = false;

    FDenom = MakeAreaDenom("grossmargin", FbtnDenom);
    SetUpStatementGroup(
        {TReportPaging::rpTab, GrossMarginMaxCol + 1, 1, 20, 0},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { InitRangeNoteCell(sender, cell); });
    FairReport().MaxColWidth = 100;
}

TFrameGrossMargin::~TFrameGrossMargin() {
    // Detaches the handler before the members are destroyed, so a selection change raised while
    // they go cannot call into a frame that is being torn down.
    FDenom->OnSelChange = nullptr;
}

bool TFrameGrossMargin::hasStockColumns() const {
    return m_code == TypeCode::Enterprise || m_code == TypeCode::SpeciesGroup;
}

// FContext stays null until a refresh finds a statement, and headers can be drawn before that,
// hence the plain "$" as fallback.
std::string TFrameGrossMargin::currencySign() const {
    return FContext != nullptr ? FContext->DollarSign() : "$";
}

// Rebuilds everything the cell callbacks read. The order matters: the rows are filled, then
// stripped of empty ones, and only then counted and measured.
void TFrameGrossMargin::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    const TStatementSource source = StatementSource("AEFGP");
    m_code = source.Code;
    Title().SetCombined(m_code == TypeCode::AllFarms);
    // A species group keeps the button although the per-area column it drives is hidden there.
    FbtnDenom.SetVisible(m_code != TypeCode::Enterprise);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Cleared first so that a range note left by the previous object does not stay under one that
    // needs none; it comes back below only when the source carries the warning.
    group.FootNote().SetRowCount(0);

    if (source.HasStatement()) {
        FFarmData = source.FarmData;
        FPlan = source.Plan;
        FCal = source.Cal;
        FContext = source.Context;
        if (source.Enterprise != nullptr) FEnt = source.Enterprise;
        if (source.FarmData != nullptr) {
            FRows->Clear();
            TGrossMarginFarm farmRows;
            // Sums the plans: each is worked out in the scratch statement and then added to FRows.
            // The scratch is reused on every pass, so this relies on FillFromPlan replacing the
            // previous plan's figures.
            for (TPlan* plan : source.Plans) {
                farmRows.Cal = FCal;
                farmRows.FillFromPlan(*plan, false, true, 0);
                FRows->AddFrom(farmRows);
            }
        } else {
            FRows->Cal = FCal;
            // The narrowest object wins: an enterprise, then a species group, then the plan. The
            // last branch dereferences FPlan, so a source with a statement but neither of the
            // first two must supply a plan.
            if (source.Enterprise != nullptr)
                FRows->FillFromEnterprise(*source.Enterprise, false);
            else if (source.SpeciesGroup != nullptr)
                FRows->FillFromGroup(*source.SpeciesGroup, false);
            else
                FRows->FillFromPlan(*FPlan, false, false, 0);
        }
        FRows->RemoveEmptyRows();
        if (source.RangeWarning) group.FootNote().SetRowCount(1);
    } else {
        // Other objects have no statement: the headers over an empty table.
        FRows->Clear();
    }
    FDenomArea = source.Area(SelUnit(), FDenom->SelCode());

    ApplySharing(source.IsShared);
    group.Data().SetRowCount(FRows->Count());
    // Caption and closing cells span rows or columns, and their places move when the rows change,
    // so spans remembered from the previous table are dropped.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    // An index into the stripped list, used to draw the bottom edge; taken before RemoveEmptyRows
    // it could point past the rows shown.
    m_maxRow = MaxRowOf(*FRows, GrossMarginClosingCategory);
    FairReport().Invalidate();
}

void TFrameGrossMargin::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col == GrossMarginMaxCol) Cell.Frame.Right.Shadow();
    const std::string sign = currencySign();
    // Columns 4 to 7 and column 8 exclude each other. On an enterprise this is 1.0, which leaves
    // column 8 a width of 1.0 - 1.0 = 0; on a plan it is 0.0, which hides the four stock columns
    // and gives column 8 its full width.
    const double stockWidth = hasStockColumns() ? 1.0 : 0.0;
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.8;
            // One blank header cell covers the three caption columns 0 to 2.
            Cell.ColSpan = 3;
            break;
        case 1:
            Cell.ColWidth = 1.0;
            break;
        case 2:
            Cell.ColWidth = 1.5;
            break;
        case 3:
            Cell.SetText(sign + " Total");
            break;
        case 4:
            Cell.ColWidth = stockWidth;
            Cell.SetText("Number");
            break;
        case 5:
            Cell.ColWidth = stockWidth;
            Cell.SetText("kg/hd");
            break;
        case 6:
            Cell.ColWidth = stockWidth;
            Cell.SetText(sign + "/kg");
            break;
        case 7:
            Cell.ColWidth = stockWidth;
            Cell.SetText(sign + "/hd");
            break;
        case 8:
            Cell.ColWidth = 1.0 - stockWidth;
            Cell.SetText(sign + FDenom->Caption());
            break;
        default:
            Cell.SetText((FContext != nullptr ? FContext->CentSign() : "c") + "/kg DM");
            break;
    }
}

void TFrameGrossMargin::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row = RowOf(*FRows, Cell.Row);
    // A row outside the list leaves the cell as the grid passed it.
    if (row == nullptr) return;
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    BoxCategory(Cell, *FRows, Cell.Row);
    if (Cell.Row == m_maxRow) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == GrossMarginMaxCol) Cell.Frame.Right.Shadow();
    if (row->IsTotal) Cell.Bold = true;
    // The closing line is drawn two rows high, over the empty row that follows it in the same
    // category.
    if (row->Category == GrossMarginClosingCategory) Cell.RowSpan = 2;

    const int share = ShareIndex();
    // Money is read for the chosen share, while head count and kg per head are properties of the
    // stock and take no share.
    const double value = row->GetByGroup(share);
    const double stockWidth = hasStockColumns() ? 1.0 : 0.0;
    switch (Cell.Col) {
        case 0:
        case 1:
        case 2:
            CaptionCell(Cell, *row);
            break;
        case 3:
            Cell.BlankZero = true;
            ValueCell(Cell, value, 1.0, 0, "0000000");
            break;
        case 4:
            Cell.ColWidth = stockWidth;
            Cell.BlankZero = true;
            ValueCell(Cell, row->Number, 1.0, 0, "0000");
            break;
        case 5:
            Cell.ColWidth = stockWidth;
            Cell.BlankZero = true;
            ValueCell(Cell, row->KgPerHead(), 1.0, 1, "00.0");
            break;
        case 6:
            Cell.ColWidth = stockWidth;
            Cell.BlankZero = true;
            ValueCell(Cell, row->GetDollarsPerKg(share), 1.0, 2, "00.00");
            break;
        case 7:
            Cell.ColWidth = stockWidth;
            ValueCell(Cell, row->GetDollarsPerHead(share), 1.0, 2, "000.00");
            break;
        case 8:
            Cell.ColWidth = 1.0 - stockWidth;
            // The amount is divided by the area worked out in Refresh: 50000 over an area of 250
            // shows as 200.
            ValueCell(Cell, value, FDenomArea, 0, "0000");
            break;
        default:
            // Dividing by a hundredth of the DM gives cents rather than dollars: an amount of 600
            // over 12000 kg is 600 / 120 = 5.0 cents per kg.
            ValueCell(Cell, value, row->DM / 100.0, 1, "00.0");
            break;
    }
    ShadeCell(Cell, *row, GrossMarginClosingCategory);
}

}  // namespace verdane
