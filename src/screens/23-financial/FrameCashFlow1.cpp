/*
 * Spreads the cash lines of one plan over the months of the display range. Refresh fills FRows
 * from the plan, drops the empty lines and sizes the grid; the captions and the total column are
 * then read from the rows. The month cells are computed on demand: MonthValue uses a row's Tag as
 * index into CashFlowItems and applies that entry to the plan's financial data for the month.
 * Columns 0 to 2 hold captions, the months start at 3, and the total stands at month count + 3.
 */
#include "screens/23-financial/FrameCashFlow1.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/Profitability.h"
#include "finance/StatementSources.h"
#include "finance/StockFinancialData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <iterator>

namespace verdane {

const TFrameDisplayClass& TFrameCashFlow1::Class() {
    return DeclareFrameDisplayClass<TFrameCashFlow1>("TFrameCashFlow1", TFrameStatement::Class(),
                                                     {"Cash Flow", {}, 214});
}

namespace {

using CashFlowItem = TExpFinancialData::Item;

// The revenue line and the closing surplus both go through this function, so a change here moves
// the two together.
double cashFlowRevenue(const TPlanFinancialData& d, TSharePart s) {
    // Contract grazing income stays out of the cash revenue.
    return statement::Share(d.Stock().TotMilk(), s) + statement::Share(d.Stock().NetSales(), s) +
           statement::Share(d.Feed().CashCrop().Income(), s) +
           statement::Share(d.Feed().NonCashCrop().Income(), s);
}

// The money of each line of the extended profitability statement, by the line's tag.
const statement::Source CashFlowItems[] = {
    [](const TPlanFinancialData& d, TSharePart s) {
        // The position in this array is the tag, starting at 0 here, with the revenue subtotal at
        // 7. The order must match the tags the statement gives its rows; inserting or moving an
        // entry shifts the money of the lines after it.
        return statement::Share(d.Stock().TotMilkThisYear(), s);
    },
    [](const TPlanFinancialData& d, TSharePart s) {
        return statement::Share(d.Stock().TotMilkLastYear(), s);
    },
    [](const TPlanFinancialData& d, TSharePart s) {
        return statement::Share(d.Stock().TotMilkDividend(), s);
    },
    [](const TPlanFinancialData& d, TSharePart s) {
        return statement::Share(d.Stock().NetSales(), s);
    },
    [](const TPlanFinancialData& d, TSharePart s) {
        return statement::Share(d.Stock().GrazingOn(), s);
    },
    [](const TPlanFinancialData& d, TSharePart s) {
        return statement::Share(d.Feed().CashCrop().Income(), s);
    },
    [](const TPlanFinancialData& d, TSharePart s) {
        return statement::Share(d.Feed().NonCashCrop().Income(), s);
    },
    &cashFlowRevenue,
    &statement::Expense<CashFlowItem::Wages>,
    &statement::Expense<CashFlowItem::MgtWage>,
    &statement::Expense<CashFlowItem::TotWages>,
    &statement::Expense<CashFlowItem::Health>,
    &statement::Expense<CashFlowItem::Breeding>,
    &statement::Expense<CashFlowItem::ShedCost>,
    &statement::Expense<CashFlowItem::Electricity>,
    &statement::Expense<CashFlowItem::TotStock>,
    &statement::Expense<CashFlowItem::Conservation>,
    &statement::Expense<CashFlowItem::CashCrop>,
    &statement::Expense<CashFlowItem::FeedCrop>,
    &statement::Expense<CashFlowItem::BoughtFeed>,
    &statement::Expense<CashFlowItem::CalfFeed>,
    &statement::Expense<CashFlowItem::TotFeedCash>,
    &statement::Expense<CashFlowItem::GrazingOff>,
    &statement::Expense<CashFlowItem::RunOff>,
    &statement::Expense<CashFlowItem::TotGrazingCash>,
    &statement::Expense<CashFlowItem::Fertiliser>,
    &statement::Expense<CashFlowItem::Nitrogen>,
    &statement::Expense<CashFlowItem::Irrigation>,
    &statement::Expense<CashFlowItem::Regrassing>,
    &statement::Expense<CashFlowItem::Vehicles>,
    &statement::Expense<CashFlowItem::Fuel>,
    &statement::Expense<CashFlowItem::RMLand>,
    &statement::Expense<CashFlowItem::RMPlant>,
    &statement::Expense<CashFlowItem::WeedPest>,
    &statement::Expense<CashFlowItem::Freight>,
    [](const TPlanFinancialData& d, TSharePart s) {
        // One statement line carries two expense totals, fertiliser and working costs, so they are
        // added here instead of being read as a single item.
        return statement::Share(d.Expenses().TotFertiliser(), s) +
               statement::Share(d.Expenses().TotWorking(), s);
    },
    &statement::Expense<CashFlowItem::Admin>,
    &statement::Expense<CashFlowItem::Insurance>,
    &statement::Expense<CashFlowItem::ACC>,
    &statement::Expense<CashFlowItem::Rates>,
    &statement::Expense<CashFlowItem::TotOverheads>,
    &statement::Expense<CashFlowItem::CashTotal>,
    [](const TPlanFinancialData& d, TSharePart s) {
        // Revenue and costs are taken at the same share. Revenue of 500 and cash costs of 320 give
        // 180; higher costs make the result negative.
        return cashFlowRevenue(d, s) - statement::Share(d.Expenses().CashTotal(), s);
    },
};

}  // namespace

TFrameCashFlow1::TFrameCashFlow1() : FRows(std::make_unique<TProfitabilityFarm>()) {
    // CashFlowItems is laid out for the extended statement, so this must be set before Refresh
    // fills the rows.
    FRows->Compact = false;
    Editable = false;
    FFinancial = true;
    // The shape given here is provisional; Refresh sets the column and data row counts once the
    // plan and calendar are known.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 7, 1, 22, 0},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); });
    FairReport().MaxColWidth = 60;
}

TFrameCashFlow1::~TFrameCashFlow1() = default;

int TFrameCashFlow1::monthCount() const {
    return FCal != nullptr ? FCal->Display()->Months().Count() : 0;
}

// Three caption columns, the months and the total: 12 months give 16 columns, with the total in
// column 15. Without a calendar 4 columns remain.
int TFrameCashFlow1::ColCount() const {
    return monthCount() + 4;
}

void TFrameCashFlow1::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    const TStatementSource source = StatementSource("FP");
    // Without a statement the plan and calendar become null, and the cleared rows then give an
    // empty table.
    FPlan = source.HasStatement() ? source.Plan : nullptr;
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    FRows->Clear();
    if (FPlan != nullptr && FCal != nullptr) {
        FRows->Cal = FCal;
        FRows->Fill(*FPlan, false);
        // Months are looked up by the row's tag and not by its row number, so dropping lines does
        // not shift their values.
        FRows->RemoveEmptyRows();
    }
    ApplySharing(source.IsShared);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(ColCount());
    group.Data().SetColCount(ColCount());
    // Spans depend on the rows and columns just replaced, so those of the previous fill must not
    // be carried over.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Data().SetRowCount(FRows->Count());
    FairReport().Invalidate();
}

// Value is set to 0 before the checks, so it is defined even when the result is false. A month
// that has data but sums to zero returns true.
bool TFrameCashFlow1::MonthValue(const TReportRow& Row, int Month, double& Value) const {
    Value = 0.0;
    if (FPlan == nullptr || Month < 0 || Month >= monthCount()) return false;
    // A row whose tag lies outside the table gets blank month cells, while its total column still
    // shows the row's own figure.
    if (Row.Tag < 0 || Row.Tag >= static_cast<int>(std::size(CashFlowItems))) return false;
    // The plan's periods are found by calendar code, so the position within the display range is
    // translated first.
    const std::int32_t code = FCal->Display()->Months().GetMonth(Month)->Code();
    TPlanFinancialPeriodSet* set = FPlan->FinancialPeriods().GetMonthByCode(code, 0);
    if (set == nullptr || !set->Any()) return false;
    Value = CashFlowItems[Row.Tag](set->Data(), FSharing);
    return true;
}

void TFrameCashFlow1::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    const int months = monthCount();
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.5;
            Cell.ColSpan = 3;
            Cell.SetText(
                (FPlan != nullptr && FPlan->Context() ? FPlan->Context()->DollarSign() : "$") +
                " Total");
            return;
        // Lies under the span of column 0 but still has to supply its width, as does column 2.
        case 1:
            Cell.ColWidth = 1.5;
            return;
        case 2:
            Cell.ColWidth = 2.0;
            return;
        default:
            break;
    }
    if (Cell.Col == months + 3) {
        Cell.ColWidth = 1.0;
        Cell.SetText("Total");
        Cell.Frame.Right.Shadow();
    } else if (Cell.Col - 3 < months) {
        // A month column exists only when monthCount is above zero, which requires FCal, so it
        // needs no null test here.
        Cell.SetText(FCal->Display()->Months().GetMonth(Cell.Col - 3)->Initial());
    }
}

void TFrameCashFlow1::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row = RowOf(*FRows, Cell.Row);
    if (row == nullptr) return;
    if (Cell.Col <= 2)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.SetState(TCellState::csSelectable);
    // Only the value columns alternate. Captions stay white, since one caption can span several
    // rows.
    Cell.Color = Cell.Row % 2 == 1 && Cell.Col > 2 ? GetRowShading(Cell.Preview) : clWhite;
    const int months = monthCount();
    if (Cell.Col == months + 3) Cell.Frame.Right.Shadow();
    // Cleared before BoxCategory runs, so that the borders it draws are not hidden again.
    Cell.Frame.Top.Hide();
    Cell.Frame.Bottom.Hide();
    BoxCategory(Cell, *FRows, Cell.Row);
    if (row->IsTotal) Cell.Bold = true;

    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.5;
            Cell.SetText(row->GetCaption(1));
            TakeRowSpan(Cell, *row, 1);
            // The column span has to be known before the rotation is decided: a caption that
            // reaches into the next column stays horizontal.
            TakeColSpan(Cell, *row, 1);
            // Group names run beside their lines.
            Cell.RotateText = Cell.ColSpan == 1;
            return;
        case 1:
            Cell.Alignment = TCellAlignment::caCenter;
            Cell.ColWidth = 1.5;
            Cell.SetText(row->GetCaption(2));
            TakeRowSpan(Cell, *row, 2);
            TakeColSpan(Cell, *row, 2);
            return;
        case 2:
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.ColWidth = 2.0;
            Cell.SetText(row->GetCaption(3));
            TakeRowSpan(Cell, *row, 3);
            TakeColSpan(Cell, *row, 3);
            return;
        default:
            break;
    }
    // Zeros show "0" here.
    if (Cell.Col == months + 3) {
        Cell.Bold = true;
        Cell.ColWidth = 1.0;
        // Taken from the filled statement, not added up from the month cells. ShareIndex selects
        // the figure by the sharing choice, as FSharing does for the months.
        ValueCell(Cell, row->GetByGroup(ShareIndex()), 1.0, 0, "0000000");
        return;
    }
    double value = 0.0;
    // A month without a result leaves the cell blank, which keeps it apart from a real zero.
    if (MonthValue(*row, Cell.Col - 3, value)) ValueCell(Cell, value, 1.0, 0, "0000000");
}

}  // namespace verdane
