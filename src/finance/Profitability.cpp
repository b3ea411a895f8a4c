/*
 * Builds a plan's profitability statement in a compact or an extended form, plus a container that
 * sets several such statements side by side. Static tables describe the rows, and a row's position
 * in its table is also its row number in the report. A fill checks the calendar, clears the
 * report, adds the table's rows, accumulates the sourced rows over the display months for both
 * shares, and then works out the rows that depend on other rows. That order matters: the later
 * steps find rows by number and read finished sums.
 */
#include "finance/Profitability.h"

#include "Common/Calendar.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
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

using ProfitabilityItem = TExpFinancialData::Item;
using ProfitabilitySource = statement::Source;

// This and the next helpers are named functions because both row tables point at them; a source
// that only one table needs is written there as a lambda. Each reads one month's data and returns
// the part of the amount that belongs to the given share, so the summing over months happens
// elsewhere.
double profitabilityMilkThisYear(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Stock().TotMilkThisYear(), s);
}
double profitabilityMilkLastYear(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Stock().TotMilkLastYear(), s);
}
double profitabilityMilkDividend(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Stock().TotMilkDividend(), s);
}
double profitabilityNetSales(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Stock().NetSales(), s);
}
double profitabilityGrazingOn(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Stock().GrazingOn(), s);
}
double profitabilityCashCrops(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Feed().CashCrop().Income(), s);
}
double profitabilityFeedSales(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Feed().NonCashCrop().Income(), s);
}
// Two separate totals make up this figure, each split by share before they are added. The compact
// table shows it as a single line, while the extended table uses it as the total under the
// itemised fertiliser, nitrogen, vehicle and similar rows.
double profitabilityOtherWorking(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Expenses().TotFertiliser(), s) +
           statement::Share(d.Expenses().TotWorking(), s);
}

// Describes one report row: the fixed text and flags copied into the report when the row is added,
// and the function that later supplies its monthly amounts. The tables fill it by position, so a
// change in the order of the members must be carried through every table entry.
struct ProfitabilityRowLayout {
    std::int32_t category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    // Set only on the first revenue row and the first expenditure row of the compact table; no
    // extended row uses it.
    bool isHeader;
    bool isTotal;
    // Copied to the row as a permission only; no row is removed while the statement is being
    // filled.
    bool canDelete;
    // Differs from isTotal in timing: such a row is added as an ordinary row and becomes a total
    // during the month loop. If no display month has results, it stays an ordinary row.
    bool totalAtFill;            // a total once a month with results is added
    // Called once per month with results and per share, and the returned amounts are added up. It
    // must therefore give one month's amount, not a running or yearly figure.
    ProfitabilitySource source;  // nullptr: the row is computed after the months, or takes nothing
};

// Names for the true value in each flag column, so that a set flag can be recognised in the
// positional tables. They are all plain bool, so the compiler won't notice one placed in the wrong
// column.
constexpr bool PHeader = true;
constexpr bool PTotal = true;
constexpr bool PDeletable = true;
constexpr bool PTotalAtFill = true;

// Rows 0 to 17 of the compact form. The revenue total at row 8 has no source because it is summed
// from the rows above it after the months are in. The expense total and the operating profit are
// read from the plan's own monthly figures instead, so they don't follow from the other rows shown
// here.
const ProfitabilityRowLayout ProfitabilityCompactRows[] = {
    {0, "Revenue", "Net Milk Sales - this season", "", PHeader, false, false, false,
     &profitabilityMilkThisYear},
    {0, "Revenue", "Net Milk Sales - last season", "", false, false, false, false,
     &profitabilityMilkLastYear},
    {0, "Revenue", "Net Milk Sales - dividend", "", false, false, false, false,
     &profitabilityMilkDividend},
    {0, "Revenue", "Net Livestock Sales", "", false, false, false, false, &profitabilityNetSales},
    {0, "Revenue", "Contract Grazing", "", false, false, false, false, &profitabilityGrazingOn},
    {0, "Revenue", "Change in Livestock Value", "", false, false, false, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().CapValChange(), s);
     }},
    {0, "Revenue", "Cash Crop Sales", "", false, false, PDeletable, false, &profitabilityCashCrops},
    {0, "Revenue", "Supplementary Feed Sales", "", false, false, PDeletable, false,
     &profitabilityFeedSales},
    {0, "Revenue", "Total", "", false, PTotal, false, false, nullptr},
    {1, "Expenditure", "Wages", "", PHeader, false, false, false,
     &statement::Expense<ProfitabilityItem::TotWages>},
    {1, "Expenditure", "Stock Expenses", "", false, false, false, false,
     &statement::Expense<ProfitabilityItem::TotStock>},
    {1, "Expenditure", "Supplementary Feed (incl. change in inventory)", "", false, false, false,
     false, &statement::Expense<ProfitabilityItem::TotFeed>},
    {1, "Expenditure", "Grazing & Run-Off", "", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::TotGrazing>},
    {1, "Expenditure", "Other Farm Working Expenses", "", false, false, false, false,
     &profitabilityOtherWorking},
    {1, "Expenditure", "Overheads", "", false, false, false, false,
     &statement::Expense<ProfitabilityItem::TotOverheads>},
    {1, "Expenditure", "Depreciation", "", false, false, false, false,
     &statement::Expense<ProfitabilityItem::Depreciation>},
    {1, "Expenditure", "Total Operating Expenses", "", false, PTotal, false, false,
     &statement::Expense<ProfitabilityItem::Total>},
    {2, "Operating Profit", "", "", false, PTotal, false, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Profitability(), s);
     }},
};

// Kept out of the table because it is added only for a comparison. It has to come directly after
// the operating profit, since the fill addresses it as that row's number plus one.
const ProfitabilityRowLayout ProfitabilityCompactPerHectareRow = {
    3, "Operating Profit / ha", "", "", false, PTotal, false, false, nullptr};

// Positions in the compact table, counted from 0. Inserting or removing a table row above either
// one means changing these numbers too, as nothing checks them against the table.
constexpr int ProfitabilityCompactRevenueTotal = 8;
constexpr int ProfitabilityCompactProfit = 17;

// Rows 0 to 42 of the extended form. The group totals take their own source rather than adding up
// the rows above them, so a new detail row does not change its group's total by itself. Only the
// last row has no source, as it is computed from rows 7 and 41.
const ProfitabilityRowLayout ProfitabilityExtendedRows[] = {
    {0, "Revenue", "Net Milk Sales - this season", "", false, false, false, false,
     &profitabilityMilkThisYear},
    {0, "Revenue", "Net Milk Sales - last season", "", false, false, false, false,
     &profitabilityMilkLastYear},
    {0, "Revenue", "Net Milk Sales - dividend", "", false, false, false, false,
     &profitabilityMilkDividend},
    {0, "Revenue", "Net Livestock Sales", "", false, false, false, false, &profitabilityNetSales},
    {0, "Revenue", "Contract Grazing", "", false, false, false, false, &profitabilityGrazingOn},
    {0, "Revenue", "Cash Crop Sales", "", false, false, PDeletable, false, &profitabilityCashCrops},
    {0, "Revenue", "Supplementary Feed Sales", "", false, false, PDeletable, false,
     &profitabilityFeedSales},
    {0, "Revenue", "Total Cash Revenue", "", false, false, false, PTotalAtFill,
     [](const TPlanFinancialData& d, TSharePart s) {
         // Works from the month's data, not from the rows already filled, so adding a revenue row
         // to the table leaves this total unchanged unless a term is added here as well.
         return statement::Share(d.Stock().TotMilk(), s) + profitabilityNetSales(d, s) +
                profitabilityCashCrops(d, s) + profitabilityFeedSales(d, s);
     }},
    {1, "Expenditure", "Labour", "Wages", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Wages>},
    {1, "Expenditure", "Labour", "Mgt. Wage", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::MgtWage>},
    {1, "Expenditure", "Labour", "Total", false, false, PDeletable, PTotalAtFill,
     &statement::Expense<ProfitabilityItem::TotWages>},
    {2, "Expenditure", "Stock", "Health", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Health>},
    {2, "Expenditure", "Stock", "Breeding", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Breeding>},
    {2, "Expenditure", "Stock", "Shed", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::ShedCost>},
    {2, "Expenditure", "Stock", "Electricity", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Electricity>},
    {2, "Expenditure", "Stock", "Total", false, false, PDeletable, PTotalAtFill,
     &statement::Expense<ProfitabilityItem::TotStock>},
    {3, "Expenditure", "Feed", "Pasture Conserved", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Conservation>},
    {3, "Expenditure", "Feed", "Cash Crop", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::CashCrop>},
    {3, "Expenditure", "Feed", "Feed Crop", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::FeedCrop>},
    {3, "Expenditure", "Feed", "Bought Feed", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::BoughtFeed>},
    {3, "Expenditure", "Feed", "Calf Feed", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::CalfFeed>},
    {3, "Expenditure", "Feed", "Total", false, false, PDeletable, PTotalAtFill,
     &statement::Expense<ProfitabilityItem::TotFeedCash>},
    {4, "Expenditure", "Grazing", "Grazing Off", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::GrazingOff>},
    {4, "Expenditure", "Grazing", "Run Off Lease", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::RunOff>},
    {4, "Expenditure", "Grazing", "Total", false, false, PDeletable, PTotalAtFill,
     &statement::Expense<ProfitabilityItem::TotGrazingCash>},
    {5, "Expenditure", "Other", "Fertiliser", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Fertiliser>},
    {5, "Expenditure", "Other", "Nitrogen", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Nitrogen>},
    {5, "Expenditure", "Other", "Irrigation", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Irrigation>},
    {5, "Expenditure", "Other", "Regrassing", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Regrassing>},
    {5, "Expenditure", "Other", "Vehicles", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Vehicles>},
    {5, "Expenditure", "Other", "Fuel", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Fuel>},
    {5, "Expenditure", "Other", "R/M Land", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::RMLand>},
    {5, "Expenditure", "Other", "R/M Plant", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::RMPlant>},
    {5, "Expenditure", "Other", "Weed & Pest", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::WeedPest>},
    {5, "Expenditure", "Other", "Freight", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Freight>},
    {5, "Expenditure", "Other", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityOtherWorking},
    {6, "Expenditure", "Overheads", "Admin", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Admin>},
    {6, "Expenditure", "Overheads", "Insurance", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Insurance>},
    {6, "Expenditure", "Overheads", "ACC", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::ACC>},
    {6, "Expenditure", "Overheads", "Rates", false, false, PDeletable, false,
     &statement::Expense<ProfitabilityItem::Rates>},
    {6, "Expenditure", "Overheads", "Total", false, false, PDeletable, PTotalAtFill,
     &statement::Expense<ProfitabilityItem::TotOverheads>},
    {8, "Expenditure", "Total Cash Operating Expenses", "", false, PTotal, false, false,
     &statement::Expense<ProfitabilityItem::CashTotal>},
    {9, "Cash Surplus/Deficit", "", "", false, PTotal, false, false, nullptr},
};

const ProfitabilityRowLayout ProfitabilityExtendedPerHectareRow = {
    10, "Cash Surplus/Deficit / ha", "", "", false, PTotal, false, false, nullptr};

// Positions in the extended table, counted from 0: the surplus in row 42 is row 7 less row 41.
// They must move together with the table's rows.
constexpr int ProfitabilityExtendedCashRevenue = 7;
constexpr int ProfitabilityExtendedCashExpenses = 41;
constexpr int ProfitabilityExtendedSurplus = 42;

// Appends the rows in the half-open range from first to last, in table order. Callers clear the
// report beforehand, which makes a layout's index equal to its row number. A single layout is
// passed as its address and that address plus one.
void addProfitabilityRows(TReportFarm& report, const ProfitabilityRowLayout* first,
                          const ProfitabilityRowLayout* last) {
    for (const ProfitabilityRowLayout* layout = first; layout != last; ++layout) {
        TReportRow& row = report.AddRow2(layout->category, layout->caption1, layout->caption2,
                                         layout->caption3, 0.0, 0.0, 0, false);
        row.IsHeader = layout->isHeader;
        row.IsTotal = layout->isTotal;
        row.CanDelete = layout->canDelete;
    }
}

// A plan without an owning farm leaves both names as they were.
void setProfitabilityNames(TReportFarm& report, TPlan& plan) {
    if (TFarm* farm = plan.owningFarm()) {
        report.Name1 = farm->CompareName().FarmName;
        report.Name2 = farm->CompareName().ScenarioName;
    }
}

// The enum values double as the group numbers of a report row, which is why the loops cast them to
// int.
constexpr TSharePart ProfitabilityShares[] = {TSharePart::shFarmer, TSharePart::shMilker};

// Adds every sourced row of each display month with results, both shares; months are found by
// their codes as they are.
void addProfitabilityMonths(TReportFarm& report, TPlan& plan, const ProfitabilityRowLayout* rows,
                            int rowCount) {
    // Relies on rows[i] and report row i being the same line, so the table's rows must already be
    // in the report, in order and starting at 0. A comparison's extra per-hectare row lies beyond
    // rowCount and is not touched here.
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = report.Cal->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        TPlanFinancialPeriodSet* set = periods.GetMonthByCode(months.GetMonth(m)->Code(), 0);
        // Months the plan has no period for, or whose period holds no results, add nothing, so a
        // statement may cover fewer months than the display range.
        if (!set || !set->Any()) continue;
        const TPlanFinancialData& data = set->Data();
        for (const TSharePart share : ProfitabilityShares)
            for (int i = 0; i < rowCount; ++i) {
                if (!rows[i].source) continue;
                TReportRow& row = report.GetRow(i);
                // Adds to what the row holds: monthly amounts of 100, 120 and 90 for one share
                // leave 310 in that share's group.
                row.IncByGroup(static_cast<int>(share), rows[i].source(data, share));
                if (rows[i].totalAtFill) row.IsTotal = true;
            }
    }
}

// Runs before the fills change anything, so a missing calendar raises the error with the names and
// rows of the report still intact.
void checkProfitabilityCalendar(const TReportFarm& report) {
    if (!report.Cal) throw Error("The profitability statement has no calendar");
}

}  // namespace

// Only this entry point looks at Compact; calling one of the two forms directly ignores it.
void TProfitabilityFarm::Fill(TPlan& plan, bool isCompare) {
    if (Compact)
        FillCompact(plan, isCompare);
    else
        FillExtended(plan, isCompare);
}

void TProfitabilityFarm::FillCompact(TPlan& plan, bool isCompare) {
    checkProfitabilityCalendar(*this);
    setProfitabilityNames(*this, plan);
    // Without this a second fill would append its rows after the old ones, and the fixed row
    // numbers would point into the earlier statement.
    Clear();
    addProfitabilityRows(*this, std::begin(ProfitabilityCompactRows),
                         std::end(ProfitabilityCompactRows));
    if (isCompare)
        addProfitabilityRows(*this, &ProfitabilityCompactPerHectareRow,
                             &ProfitabilityCompactPerHectareRow + 1);
    addProfitabilityMonths(*this, plan, ProfitabilityCompactRows,
                           static_cast<int>(std::size(ProfitabilityCompactRows)));
    const double area = plan.Blocks().GetAreaTotal(-1);
    TReportRow& total = GetRow(ProfitabilityCompactRevenueTotal);
    for (const TSharePart share : ProfitabilityShares) {
        const int s = static_cast<int>(share);
        // Sums rows 0 to 7 into row 8, one share at a time. It has to follow the month loop,
        // because before it those rows hold no amounts yet.
        for (int i = 0; i < ProfitabilityCompactRevenueTotal; ++i)
            total.IncByGroup(s, GetRow(i).GetByGroup(s));
        // With no positive area the division is skipped and the per-hectare row stays as it was
        // added. The isCompare test also guards the row number, since row 18 exists only for a
        // comparison. A profit of 90,000 on 150 ha gives 600.
        if (isCompare && area > 0.0)
            GetRow(ProfitabilityCompactProfit + 1)
                .SetByGroup(s, GetRow(ProfitabilityCompactProfit).GetByGroup(s) / area);
    }
}

void TProfitabilityFarm::FillExtended(TPlan& plan, bool isCompare) {
    checkProfitabilityCalendar(*this);
    if (plan.owningFarm()) setProfitabilityNames(*this, plan);
    Clear();
    addProfitabilityRows(*this, std::begin(ProfitabilityExtendedRows),
                         std::end(ProfitabilityExtendedRows));
    if (isCompare)
        addProfitabilityRows(*this, &ProfitabilityExtendedPerHectareRow,
                             &ProfitabilityExtendedPerHectareRow + 1);
    // Comes after the optional per-hectare row has been added, so that row is tagged too, with 43.
    // The compact form sets no tags.
    for (int i = 0; i < Count(); ++i) GetRow(i).Tag = i;
    addProfitabilityMonths(*this, plan, ProfitabilityExtendedRows,
                           static_cast<int>(std::size(ProfitabilityExtendedRows)));
    const double area = plan.Blocks().GetAreaTotal(-1);
    for (const TSharePart share : ProfitabilityShares) {
        const int s = static_cast<int>(share);
        TReportRow& surplus = GetRow(ProfitabilityExtendedSurplus);
        // Uses the sums of all months, so it must come after the month loop. The cast makes the
        // subtraction run in double even if the row returns a narrower type. For example, revenue
        // of 500,000 less expenses of 380,000 stores a surplus of 120,000.
        surplus.SetByGroup(
            s, static_cast<double>(GetRow(ProfitabilityExtendedCashRevenue).GetByGroup(s)) -
                   GetRow(ProfitabilityExtendedCashExpenses).GetByGroup(s));
        // Divides the surplus just stored for this share, so the order of the two steps matters:
        // 120,000 on 150 ha gives 800. Without a positive area, row 43 is left as added.
        if (isCompare && area > 0.0)
            GetRow(ProfitabilityExtendedSurplus + 1).SetByGroup(s, surplus.GetByGroup(s) / area);
    }
}

// Creates an empty statement and hands it over to the comparison; filling it is left to the
// caller. The reference is taken before the move because the pointer is empty afterwards, while
// the object itself stays at the same address.
TProfitabilityFarm& TProfitabilityCompare::Add() {
    auto report = std::make_unique<TProfitabilityFarm>();
    TProfitabilityFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

TProfitabilityFarm& TProfitabilityCompare::GetFarm(int index) const {
    // Casting the pointer rather than the reference gives null for a report of another type, so
    // the mismatch is raised as the program's own Error instead of std::bad_cast.
    auto* report = dynamic_cast<TProfitabilityFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
