/*
 * Builds the accrual and the cash profit and loss statement of a plan and keeps such statements
 * side by side for a comparison. Each form is a table of rows, and a row's source function gives
 * its amount for one month and one share. Fill and FillCash first lay down the rows at zero, then
 * walk the calendar's display months and add the farmer's and milker's amounts to the row at the
 * same position as in the table. Totals come from the plan's money as well, not from the rows
 * above them.
 */
#include "finance/ProfitLoss.h"

#include "Common/Calendar.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StatementSources.h"
#include "finance/StockFinancialData.h"
#include "platform/rtl/Error.h"

#include <cstdint>
#include <iterator>
#include <memory>

namespace verdane {

namespace {

using ProfitLossItem = TExpFinancialData::Item;
using ProfitLossSource = statement::Source;

// Farm profit for one share. It equals the EFS row less the Rent/Lease and Interest rows: revenue
// 900, operating expenses 600, interest 120 and lease 50 give 130. It serves both the profit row
// and the per-hectare row, so the two rest on one formula.
double profitLossBeforeTax(const TPlanFinancialData& data, TSharePart share) {
    const TExpFinancialData& expenses = data.Expenses();
    return statement::Share(data.Revenue(), share) -
           statement::Share(expenses.TotOperating(), share) -
           statement::Share(expenses.Interest(), share) - statement::Share(expenses.Lease(), share);
}

// The revenue rows of both forms.
double milkThisSeason(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Stock().TotMilkThisYear(), share);
}
double milkLastSeason(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Stock().TotMilkLastYear(), share);
}
double milkDividend(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Stock().TotMilkDividend(), share);
}
double netLivestockSales(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Stock().NetSales(), share);
}
double contractGrazing(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Stock().GrazingOn(), share);
}
double cashCrops(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Feed().CashCrop().Income(), share);
}
double surplusFeeds(const TPlanFinancialData& data, TSharePart share) {
    return statement::Share(data.Feed().NonCashCrop().Income(), share);
}

// One row of either form: its group, texts and flags, and where its amount comes from. The amount
// is asked for once per month and share and added up, so a source has to return the figure of that
// month alone and not a running total.
struct ProfitLossRowLayout {
    // Groups rows that belong together within one table; the two tables number their groups
    // separately, so 9 is the farm working total in the accrual form and Other in the cash form.
    std::int32_t category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isTotal;
    bool canDelete;
    ProfitLossSource source;  // nullptr: the row takes nothing
};

constexpr bool ProfitLossTotalRow = true;
constexpr bool ProfitLossDeletable = true;

// The rows of the accrual form in the order they are added; positions matter, as amounts are later
// added by index. A total is not summed from the rows above it but has a source of its own, so
// putting in or taking out an expense row changes no total.
const ProfitLossRowLayout ProfitLossAccrualRows[] = {
    {0, "Revenue", "Stock", "Net Milk Sales - this season", false, false, &milkThisSeason},
    {0, "Revenue", "Stock", "Net Milk Sales - last season", false, false, &milkLastSeason},
    {0, "Revenue", "Stock", "Net Milk Sales - dividend", false, false, &milkDividend},
    {0, "Revenue", "Stock", "Net Livestock Sales", false, false, &netLivestockSales},
    {0, "Revenue", "Stock", "Contract Grazing", false, false, &contractGrazing},
    {0, "Revenue", "Stock", "Change in Livestock Value", false, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         // A change in value and not a sale, so the cash table has no such row.
         return statement::Share(d.Stock().CapValChange(), s);
     }},
    {0, "Revenue", "Stock", "Total", ProfitLossTotalRow, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         // Stock revenue as the stock node works it out, not the six rows above added up here.
         return statement::Share(d.Stock().Revenue(), s);
     }},
    {1, "Revenue", "Crop & Feed", "Cash Crops", false, ProfitLossDeletable, &cashCrops},
    {1, "Revenue", "Crop & Feed", "Surplus Feeds", false, ProfitLossDeletable, &surplusFeeds},
    {1, "Revenue", "Crop & Feed", "Capital Value Change", false, ProfitLossDeletable,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Feed().CapValChangeAll(), s);
     }},
    {1, "Revenue", "Crop & Feed", "Total", false, ProfitLossDeletable,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Feed().Revenue(), s);
     }},
    {2, "Revenue", "Total Revenue", "", ProfitLossTotalRow, false,
     [](const TPlanFinancialData& d, TSharePart s) { return statement::Share(d.Revenue(), s); }},
    {3, "Expenses", "Wages", "Wages", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Wages>},
    {3, "Expenses", "Wages", "Management Wage", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::MgtWage>},
    {4, "Expenses", "Stock", "Animal Health", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Health>},
    {4, "Expenses", "Stock", "Breeding", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Breeding>},
    {4, "Expenses", "Stock", "Farm Dairy", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::ShedCost>},
    {4, "Expenses", "Stock", "Electricity", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Electricity>},
    {5, "Expenses", "Feed/Crop", "Pasture Conserved", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Conservation>},
    {5, "Expenses", "Feed/Crop", "Cash Crop", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::CashCrop>},
    {5, "Expenses", "Feed/Crop", "Feed Crop", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::FeedCrop>},
    {5, "Expenses", "Feed/Crop", "Bought Feed", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::BoughtFeed>},
    {5, "Expenses", "Feed/Crop", "Calf Feed", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::CalfFeed>},
    {6, "Expenses", "Grazing", "Grazing", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::GrazingOff>},
    {6, "Expenses", "Grazing", "Run-Off Lease", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RunOff>},
    {6, "Expenses", "Grazing", "Owned Run-Off Adj.", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RunOffAdj>},
    {7, "Expenses", "Other Farm Working", "Fertiliser (Excl. N)", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Fertiliser>},
    {7, "Expenses", "Other Farm Working", "Nitrogen", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Nitrogen>},
    {7, "Expenses", "Other Farm Working", "Irrigation", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Irrigation>},
    {7, "Expenses", "Other Farm Working", "Regrassing", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Regrassing>},
    {7, "Expenses", "Other Farm Working", "Weed & Pest Control", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::WeedPest>},
    {7, "Expenses", "Other Farm Working", "Vehicle Expenses", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Vehicles>},
    {7, "Expenses", "Other Farm Working", "Fuel", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Fuel>},
    {7, "Expenses", "Other Farm Working", "R&M Land/Buildings", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RMLand>},
    {7, "Expenses", "Other Farm Working", "R&M Plant/Equipment", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RMPlant>},
    {7, "Expenses", "Other Farm Working", "Freight & Cartage", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Freight>},
    {7, "Expenses", "Other Farm Working", "Other Expenses", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Misc>},
    {8, "Expenses", "Overheads", "Administration Expenses", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Admin>},
    {8, "Expenses", "Overheads", "Insurance", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Insurance>},
    {8, "Expenses", "Overheads", "ACC Levies", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::ACC>},
    {8, "Expenses", "Overheads", "Rates", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Rates>},
    {9, "Expenses", "Total Farm Working Expenses", "", ProfitLossTotalRow, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         // TotOperating holds depreciation, so it is taken off here and comes back two rows on:
         // 600 with 80 of depreciation shows 520, then 80, then 600.
         return statement::Share(d.Expenses().TotOperating(), s) -
                statement::Share(d.Expenses().Depreciation(), s);
     }},
    {10, "Expenses", "Depreciation", "", false, false,
     &statement::Expense<ProfitLossItem::Depreciation>},
    {11, "Expenses", "Total Farm Expenses", "", ProfitLossTotalRow, false,
     &statement::Expense<ProfitLossItem::TotOperating>},
    {12, "Economic Farm Surplus (EFS)", "", "", ProfitLossTotalRow, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         // The same difference as the plan's own EFS value, formed here from its two parts.
         return statement::Share(d.Revenue(), s) - statement::Share(d.Expenses().TotOperating(), s);
     }},
    {13, "Other Expenses", "", "Rent/Lease", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Lease>},
    {13, "Other Expenses", "", "Interest", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Interest>},
    {14, "Farm Profit before Tax", "", "", ProfitLossTotalRow, false, &profitLossBeforeTax},
    {14, "", "", "", false, false, nullptr},
};

// The accrual form's last row, made only for a comparison.
const ProfitLossRowLayout ProfitLossPerHectareRow = {
    15, "Farm Profit per ha before Tax", "", "", ProfitLossTotalRow, false, nullptr};

// The rows of the cash form. Against the accrual table it leaves out the value changes, the stock
// and feed totals, the owned run-off adjustment and depreciation, and takes in principal, drawings
// and taxation; rent and interest stand among the expenses. It has no EFS or before-tax row and
// ends in the cash surplus and an empty row.
const ProfitLossRowLayout ProfitLossCashRows[] = {
    {0, "Revenue", "Stock", "Net Milk Sales - this season", false, ProfitLossDeletable,
     &milkThisSeason},
    {0, "Revenue", "Stock", "Net Milk Sales - last season", false, ProfitLossDeletable,
     &milkLastSeason},
    {0, "Revenue", "Stock", "Net Milk Sales - dividend", false, ProfitLossDeletable, &milkDividend},
    {0, "Revenue", "Stock", "Net Livestock Sales", false, ProfitLossDeletable, &netLivestockSales},
    {0, "Revenue", "Stock", "Contract Grazing", false, ProfitLossDeletable, &contractGrazing},
    {1, "Revenue", "Crop & Feed", "Cash Crops", false, ProfitLossDeletable, &cashCrops},
    {1, "Revenue", "Crop & Feed", "Surplus Feeds", false, ProfitLossDeletable, &surplusFeeds},
    {2, "Revenue", "Total Cash Revenue", "", ProfitLossTotalRow, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.CashRevenue(), s);
     }},
    {3, "Expenses", "Wages", "Wages", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Wages>},
    {3, "Expenses", "Wages", "Management Wage", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::MgtWage>},
    {4, "Expenses", "Stock", "Animal Health", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Health>},
    {4, "Expenses", "Stock", "Breeding", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Breeding>},
    {4, "Expenses", "Stock", "Farm Dairy", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::ShedCost>},
    {4, "Expenses", "Stock", "Electricity", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Electricity>},
    {5, "Expenses", "Feed/Crop", "Pasture Conserved", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Conservation>},
    {5, "Expenses", "Feed/Crop", "Cash Crop", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::CashCrop>},
    {5, "Expenses", "Feed/Crop", "Feed Crop", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::FeedCrop>},
    {5, "Expenses", "Feed/Crop", "Bought Feed", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::BoughtFeed>},
    {5, "Expenses", "Feed/Crop", "Calf Feed", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::CalfFeed>},
    {6, "Expenses", "Grazing", "Grazing", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::GrazingOff>},
    {6, "Expenses", "Grazing", "Run-Off Lease", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RunOff>},
    {7, "Expenses", "Other Farm Working", "Fertiliser (Excl. N)", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Fertiliser>},
    {7, "Expenses", "Other Farm Working", "Nitrogen", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Nitrogen>},
    {7, "Expenses", "Other Farm Working", "Irrigation", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Irrigation>},
    {7, "Expenses", "Other Farm Working", "Regrassing", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Regrassing>},
    {7, "Expenses", "Other Farm Working", "Weed & Pest Control", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::WeedPest>},
    {7, "Expenses", "Other Farm Working", "Vehicle Expenses", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Vehicles>},
    {7, "Expenses", "Other Farm Working", "Fuel", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Fuel>},
    {7, "Expenses", "Other Farm Working", "R&M Land/Buildings", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RMLand>},
    {7, "Expenses", "Other Farm Working", "R&M Plant/Equipment", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::RMPlant>},
    {7, "Expenses", "Other Farm Working", "Freight & Cartage", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Freight>},
    {7, "Expenses", "Other Farm Working", "Other Expenses", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Misc>},
    {8, "Expenses", "Overheads", "Administration Expenses", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Admin>},
    {8, "Expenses", "Overheads", "Insurance", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Insurance>},
    {8, "Expenses", "Overheads", "ACC Levies", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::ACC>},
    {8, "Expenses", "Overheads", "Rates", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Rates>},
    {9, "Expenses", "Other", "Rent/Lease", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Lease>},
    {9, "Expenses", "Other", "Interest", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Interest>},
    {9, "Expenses", "Other", "Principal", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Principal>},
    {9, "Expenses", "Other", "Drawings", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Drawings>},
    {9, "Expenses", "Other", "Taxation", false, ProfitLossDeletable,
     &statement::Expense<ProfitLossItem::Taxation>},
    {10, "Expenses", "Total Cash Expenses", "", ProfitLossTotalRow, false,
     &statement::Expense<ProfitLossItem::CashTotal>},
    {11, "Cash Surplus/Deficit", "", "", ProfitLossTotalRow, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         // Negative for a deficit: cash revenue 700 against cash expenses 760 gives -60.
         return statement::Share(d.CashRevenue(), s) -
                statement::Share(d.Expenses().CashTotal(), s);
     }},
    {11, "", "", "", false, false, nullptr},
};

// Adds the rows from first up to but not including last, with their amounts at zero. For a
// comparison Fill calls it a second time with a single layout, passing its address and the address
// plus one as a range of one.
void addProfitLossRows(TReportFarm& report, const ProfitLossRowLayout* first,
                       const ProfitLossRowLayout* last) {
    for (const ProfitLossRowLayout* layout = first; layout != last; ++layout) {
        TReportRow& row = report.AddRow2(layout->category, layout->caption1, layout->caption2,
                                         layout->caption3, 0.0, 0.0, 0, false);
        row.IsTotal = layout->isTotal;
        row.CanDelete = layout->canDelete;
    }
}

// Heads the report with the farm and scenario names. A plan without an owning farm leaves whatever
// names the report has.
void setProfitLossNames(TReportFarm& report, TPlan& plan) {
    if (TFarm* farm = plan.owningFarm()) {
        report.Name1 = farm->CompareName().FarmName;
        report.Name2 = farm->CompareName().ScenarioName;
    }
}

// The plan's money of one month as a whole; nullptr when the month has no results.
TPlanFinancialData* profitLossMonthData(TPlanFinancialPeriodSet* set) {
    // The set is nullptr for a month before the run and empty for one after it; both end up as
    // nullptr here. Asking Any first also keeps Data from making and clearing a sum for a month
    // that would add nothing.
    return set && set->Any() ? &set->Data() : nullptr;
}

constexpr TSharePart ProfitLossShares[] = {TSharePart::shFarmer, TSharePart::shMilker};

// Adds one month's amounts to the report. Row i takes the amount of layout i, so the report's rows
// have to stand in table order from index 0. Rows from rowCount on are left alone, which is how
// the per-hectare row stays out. A row without a source, such as the empty last one, is skipped,
// as there is no function to call.
void addProfitLossMonth(TReportFarm& report, const ProfitLossRowLayout* rows, int rowCount,
                        const TPlanFinancialData& data) {
    // The share's enum value doubles as the group number within the row, here and for the
    // per-hectare row.
    for (const TSharePart share : ProfitLossShares)
        for (int i = 0; i < rowCount; ++i)
            if (rows[i].source)
                report.GetRow(i).IncByGroup(static_cast<int>(share), rows[i].source(data, share));
}

}  // namespace

// Builds the accrual form over the display months of cal. isCompare adds the per-hectare row;
// IsOffset is handed to the period list, which then moves the month codes on by its offset years.
// Calling it again starts afresh, because the rows are cleared before new ones are added.
void TProfitLossFarm::Fill(TCalendar& cal, TPlan& plan, bool isCompare, bool IsOffset) {
    setProfitLossNames(*this, plan);
    // Has to come before the rows are added: old rows left in place would shift the indexes that
    // the amounts go by.
    Clear();
    addProfitLossRows(*this, std::begin(ProfitLossAccrualRows), std::end(ProfitLossAccrualRows));
    // Added last, so that it gets the index rowCount used below.
    if (isCompare) addProfitLossRows(*this, &ProfitLossPerHectareRow, &ProfitLossPerHectareRow + 1);
    // Notes each row's layout position while the rows still stand in table order, the per-hectare
    // row included.
    for (int i = 0; i < Count(); ++i) GetRow(i).Tag = i;

    // Counts the table without the per-hectare row, and so is also that row's index.
    constexpr int rowCount = static_cast<int>(std::size(ProfitLossAccrualRows));
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = cal.Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TPlanFinancialData* data = profitLossMonthData(
            periods.GetMonthByCodeOffset(months.GetMonth(m)->Code(), 0, IsOffset));
        if (!data) continue;
        addProfitLossMonth(*this, ProfitLossAccrualRows, rowCount, *data);
        if (!isCompare) continue;
        // Monthly quotients: the farm area is read month by month.
        for (const TSharePart share : ProfitLossShares) {
            const double area = plan.Blocks().GetAreaFarm(-1);
            // A month with no area adds no quotient, which avoids a division by zero. The row is a
            // sum over the months: profits of 12,000 and then 9,000 on 150 ha give 80 + 60 = 140.
            if (area > 0.0)
                GetRow(rowCount).IncByGroup(static_cast<int>(share),
                                            profitLossBeforeTax(*data, share) / area);
        }
    }
}

// Builds the cash form by the same steps as Fill, from the cash table. isCompare is ignored, so
// the form has the same rows with or without a comparison, and no per-hectare row.
void TProfitLossFarm::FillCash(TCalendar& cal, TPlan& plan, bool /*isCompare*/, bool IsOffset) {
    setProfitLossNames(*this, plan);
    Clear();
    addProfitLossRows(*this, std::begin(ProfitLossCashRows), std::end(ProfitLossCashRows));
    for (int i = 0; i < Count(); ++i) GetRow(i).Tag = i;

    const TFarm* farm = plan.owningFarm();
    // The shift is worked out here rather than by the list: it is added to the month code below,
    // so a delta of 12 makes the display month with code 100 read code 112. Without IsOffset, or
    // without a farm to ask, it is 0 and the months are read as displayed.
    const std::int32_t delta = IsOffset && farm ? farm->CalDelta() : 0;
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = cal.Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TPlanFinancialData* data =
            profitLossMonthData(periods.GetMonthByCode(months.GetMonth(m)->Code() + delta, 0));
        if (data)
            addProfitLossMonth(*this, ProfitLossCashRows,
                               static_cast<int>(std::size(ProfitLossCashRows)), *data);
    }
}

// Two notes on EFS, by index from 0; an index other than 0 and 1 gets an empty string. The text
// does not depend on the report's figures or on which form was filled.
std::string TProfitLossFarm::GetFootNote(int index) {
    switch (index) {
        case 0:
            return "EFS is a measure of farm business profitability independent of ownership or "
                   "funding, used to compare performance between farms.";
        case 1:
            return "EFS should include an adjustment for unpaid family labour and management. "
                   "This can be added to the expense database as management wage.";
        default:
            return {};
    }
}

// Makes a report without rows, hands its ownership to the comparison and returns it for filling;
// the rows come from a later call of Fill or FillCash on the returned reference.
TProfitLossFarm& TProfitLossCompare::Add() {
    auto report = std::make_unique<TProfitLossFarm>();
    TProfitLossFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

TProfitLossFarm& TProfitLossCompare::GetFarm(int index) const {
    // The base class hands out a general report, so its class is checked on the way back; a report
    // of another class raises Error.
    auto* report = dynamic_cast<TProfitLossFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
