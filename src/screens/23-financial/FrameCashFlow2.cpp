/*
 * Shows cash income, cash costs and the surplus by month, for one plan or for several farms added
 * together. Refresh picks the source: with farm data it adds up the statements of the source's
 * plans and keeps those plans in FOffsetPlans, otherwise it fills from the single plan. MonthValue
 * follows the same split, so the month cells and the total column rest on the same plans. Rows and
 * months are tied by the row's Tag, the index into CashForecastItems.
 */
#include "screens/23-financial/FrameCashFlow2.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ProfitLoss.h"
#include "finance/StatementSources.h"
#include "finance/StockFinancialData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <iterator>

namespace verdane {

const TFrameDisplayClass& TFrameCashFlow2::Class() {
    return DeclareFrameDisplayClass<TFrameCashFlow2>("TFrameCashFlow2", TFrameStatement::Class(),
                                                     {"Cash Forecast", "cashflow", 215});
}

namespace {

using CashForecastItem = TExpFinancialData::Item;

// The surplus line and its empty second half.
constexpr std::int32_t CashForecastClosingCategory = 11;

// Used by both the revenue line and the surplus, as cashForecastExpenses is for the costs, so the
// surplus is exactly the difference of the two lines shown above it.
double cashForecastRevenue(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.CashRevenue(), s);
}
double cashForecastExpenses(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Expenses().CashTotal(), s);
}

// The money of each line of the cash statement, by the line's tag.
const statement::Source CashForecastItems[] = {
    [](const TPlanFinancialData& d, TSharePart s) {
        // Entries are found by position, counted from 0, so their order must follow the tags of
        // the cash statement's rows. A null entry is allowed and stands for a line without money.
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
    &cashForecastRevenue,
    &statement::Expense<CashForecastItem::Wages>,
    &statement::Expense<CashForecastItem::MgtWage>,
    &statement::Expense<CashForecastItem::Health>,
    &statement::Expense<CashForecastItem::Breeding>,
    &statement::Expense<CashForecastItem::ShedCost>,
    &statement::Expense<CashForecastItem::Electricity>,
    &statement::Expense<CashForecastItem::Conservation>,
    &statement::Expense<CashForecastItem::CashCrop>,
    &statement::Expense<CashForecastItem::FeedCrop>,
    &statement::Expense<CashForecastItem::BoughtFeed>,
    &statement::Expense<CashForecastItem::CalfFeed>,
    &statement::Expense<CashForecastItem::GrazingOff>,
    &statement::Expense<CashForecastItem::RunOff>,
    &statement::Expense<CashForecastItem::Fertiliser>,
    &statement::Expense<CashForecastItem::Nitrogen>,
    &statement::Expense<CashForecastItem::Irrigation>,
    &statement::Expense<CashForecastItem::Regrassing>,
    &statement::Expense<CashForecastItem::WeedPest>,
    &statement::Expense<CashForecastItem::Vehicles>,
    &statement::Expense<CashForecastItem::Fuel>,
    &statement::Expense<CashForecastItem::RMLand>,
    &statement::Expense<CashForecastItem::RMPlant>,
    &statement::Expense<CashForecastItem::Freight>,
    &statement::Expense<CashForecastItem::Misc>,
    &statement::Expense<CashForecastItem::Admin>,
    &statement::Expense<CashForecastItem::Insurance>,
    &statement::Expense<CashForecastItem::ACC>,
    &statement::Expense<CashForecastItem::Rates>,
    &statement::Expense<CashForecastItem::Lease>,
    &statement::Expense<CashForecastItem::Interest>,
    &statement::Expense<CashForecastItem::Principal>,
    &statement::Expense<CashForecastItem::Drawings>,
    &statement::Expense<CashForecastItem::Taxation>,
    &cashForecastExpenses,
    [](const TPlanFinancialData& d, TSharePart s) {
        // Cash revenue of 900 and cash costs of 650 give 250; a shortfall comes out negative.
        return cashForecastRevenue(d, s) - cashForecastExpenses(d, s);
    },
    nullptr,  // the empty second line of the surplus
};

// The month's money of a set that has periods; null otherwise.
const TPlanFinancialData* cashForecastMonthData(TPlanFinancialPeriodSet* set) {
    // The pointer refers to the set's own data and not to a copy, so it is meant for immediate
    // use.
    return set != nullptr && set->Any() ? &set->Data() : nullptr;
}

}  // namespace

TFrameCashFlow2::TFrameCashFlow2() : FRows(std::make_unique<TProfitLossFarm>()) {
    Editable = false;
    SetUpStatementGroup(
        {TReportPaging::rpTab, FColCount, 1, 22, 0},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetFootNoteCell(sender, cell); });
    FairReport().MaxColWidth = 80;
}

TFrameCashFlow2::~TFrameCashFlow2() = default;

// Zero without a calendar, which leaves the three caption columns and the total.
int TFrameCashFlow2::monthCount() const {
    return FCal != nullptr ? FCal->Display()->Months().Count() : 0;
}

void TFrameCashFlow2::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    const TStatementSource source = StatementSource("AFP");
    Title().SetCombined(source.Code == TypeCode::AllFarms);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Switched off first and brought back below only for a range warning, so a note from the
    // previous selection does not linger.
    group.FootNote().SetRowCount(0);

    // MonthValue tests this list first, so plans left over from a combined view would override a
    // single plan chosen afterwards.
    FOffsetPlans.clear();
    FFinancialPeriods = nullptr;
    FCal = source.Cal;
    FContext = source.Context;
    FRows->Clear();
    if (source.HasStatement()) {
        FRows->Cal = FCal;
        if (source.FarmData != nullptr) {
            // While FOffsetPlans holds plans, MonthValue reads those instead; the combined periods
            // serve only when that list is empty.
            FFinancialPeriods = &source.FarmData->Combined().FinancialPeriods();
            if (source.RangeWarning) group.FootNote().SetRowCount(1);
            // One work statement serves all the plans. Each plan must be added to FRows before the
            // next pass fills farmRows again.
            TProfitLossFarm farmRows;
            for (TPlan* plan : source.Plans) {
                farmRows.Cal = FCal;
                farmRows.FillCash(*FCal, *plan, false, true);
                FRows->AddFrom(farmRows);
            }
            FOffsetPlans = source.Plans;
        } else {
            FFinancialPeriods = &source.Plan->FinancialPeriods();
            FRows->FillCash(*FCal, *source.Plan, false, false);
        }
        // Done after all plans are added, because a line that is empty on one farm may carry money
        // on another.
        FRows->RemoveEmptyRows();
    }

    ApplySharing(source.IsShared);
    // Stored for the callbacks, which find the last column as FColCount - 1. It has to follow the
    // calendar of this refresh: 12 months give 16 columns, and the total is column 15.
    FColCount = monthCount() + 4;
    group.ColHeader().SetColCount(FColCount);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FRows->Count());
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

// Adds up the month over the plans in view. The result is true as soon as one of them has data: a
// farm with 400 and a farm without periods give 400 and true.
bool TFrameCashFlow2::MonthValue(const TReportRow& Row, int Month, double& Value) const {
    Value = 0.0;
    if (FCal == nullptr || Month < 0 || Month >= monthCount()) return false;
    if (Row.Tag < 0 || Row.Tag >= static_cast<int>(std::size(CashForecastItems))) return false;
    const statement::Source item = CashForecastItems[Row.Tag];
    const std::int32_t code = FCal->Display()->Months().GetMonth(Month)->Code();
    bool found = false;
    auto add = [&](TPlanFinancialPeriodSet* set) {
        const TPlanFinancialData* data = cashForecastMonthData(set);
        if (data == nullptr) return;
        // Set before the item is tested, so a line with a null entry returns true with the value 0
        // when the month has data.
        found = true;
        if (item != nullptr) Value += item(*data, FSharing);
    };
    if (!FOffsetPlans.empty()) {
        // Each farm's own month, moved by its year offset as its statement reads it, so that the
        // total column is the sum of the month columns.
        for (TPlan* plan : FOffsetPlans) {
            const TFarm* farm = plan->owningFarm();
            // A display month with code 120 and a farm offset of 12 reads that farm's month 132. A
            // plan without an owning farm is read unshifted.
            const std::int32_t delta = farm != nullptr ? farm->CalDelta() : 0;
            add(plan->FinancialPeriods().GetMonthByCode(code + delta, 0));
        }
    } else if (FFinancialPeriods != nullptr) {
        add(FFinancialPeriods->GetMonthByCode(code, 0));
    }
    return found;
}

void TFrameCashFlow2::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col == FColCount - 1) Cell.Frame.Right.Shadow();
    const int months = monthCount();
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 1.6;
            // Covers the three caption columns; columns 1 and 2 have no text of their own and only
            // supply their widths.
            Cell.ColSpan = 3;
            Cell.SetText((FContext != nullptr ? FContext->DollarSign() : "$") + " Total");
            return;
        case 1:
            Cell.ColWidth = 2.0;
            return;
        case 2:
            Cell.ColWidth = 3.0;
            return;
        default:
            break;
    }
    if (Cell.Col == months + 3) {
        Cell.ColWidth = 1.0;
        Cell.SetText("Total");
    } else if (Cell.Col - 3 < months) {
        // Reached for a month column only, and months above zero imply that FCal is set.
        Cell.SetText(FCal->Display()->Months().GetMonth(Cell.Col - 3)->Initial());
    }
}

void TFrameCashFlow2::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row = RowOf(*FRows, Cell.Row);
    // Keeps a row index outside the current statement from being used below.
    if (row == nullptr) return;
    if (Cell.Col <= 2)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    Cell.BlankZero = true;
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == FColCount - 1) Cell.Frame.Right.Shadow();
    // The surplus fills the last two rows as one tall cell, so the closing edge goes on the row
    // where that cell starts: with 30 rows, row 28. This relies on both surplus rows still being
    // there after RemoveEmptyRows.
    if (Cell.Row == FRows->Count() - 2) {
        Cell.Frame.Bottom.Shadow();
    }
    BoxCategory(Cell, *FRows, Cell.Row);
    if (row->IsTotal) Cell.Bold = true;
    // Only the first row of the closing category takes the span, which then covers the empty row
    // below it.
    if (row->Category == CashForecastClosingCategory && OpensCategory(*FRows, Cell.Row))
        Cell.RowSpan = 2;

    const int months = monthCount();
    if (Cell.Col <= 2) {
        // Runs before the width and alignment are set, so that the values below replace its own.
        CaptionCell(Cell, *row);
        // Wider captions than the statements', the second level left-aligned.
        static constexpr double cashForecastCaptionWidths[] = {1.6, 2.0, 3.0};
        Cell.ColWidth = cashForecastCaptionWidths[Cell.Col];
        if (Cell.Col == 1) Cell.Alignment = TCellAlignment::caLeft;
    } else {
        // Separates the captions from the figures.
        if (Cell.Col == 3) Cell.Frame.Left.Show();
        if (Cell.Col == months + 3) {
            Cell.ColWidth = 1.0;
            // The row's own total for the sharing choice. For combined farms it comes from the
            // added statements, not from the month cells.
            ValueCell(Cell, row->GetByGroup(ShareIndex()), 1.0, 0, "0000000");
        } else {
            double value = 0.0;
            if (MonthValue(*row, Cell.Col - 3, value)) ValueCell(Cell, value, 1.0, 0, "0000000");
        }
    }
    // Comes after the Init calls, so that they cannot overwrite the shading.
    ShadeCell(Cell, *row, CashForecastClosingCategory);
}

// Has a row to fill only when Refresh found a range warning on a combined source.
void TFrameCashFlow2::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitRangeNoteCell(Sender, Cell);
}

}  // namespace verdane
