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
#include "finance/StockFinancialData.h"
#include "platform/rtl/Error.h"

#include <cstdint>
#include <iterator>
#include <memory>

namespace verdane {

namespace {

using ProfitabilityItem = TExpFinancialData::Item;
using ProfitabilitySource = double (*)(const TPlanFinancialData& data, TSharePart share);

double profitabilityShare(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

template <ProfitabilityItem Line>
double profitabilityExpense(const TPlanFinancialData& data, TSharePart share) {
    return profitabilityShare(data.Expenses().Get(Line), share);
}

double profitabilityMilkThisYear(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Stock().TotMilkThisYear(), s);
}
double profitabilityMilkLastYear(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Stock().TotMilkLastYear(), s);
}
double profitabilityMilkDividend(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Stock().TotMilkDividend(), s);
}
double profitabilityNetSales(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Stock().NetSales(), s);
}
double profitabilityGrazingOn(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Stock().GrazingOn(), s);
}
double profitabilityCashCrops(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Feed().CashCrop().Income(), s);
}
double profitabilityFeedSales(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Feed().NonCashCrop().Income(), s);
}
double profitabilityOtherWorking(const TPlanFinancialData& d, TSharePart s) {
    return profitabilityShare(d.Expenses().TotFertiliser(), s) +
           profitabilityShare(d.Expenses().TotWorking(), s);
}

struct ProfitabilityRowSpec {
    std::int32_t category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isHeader;
    bool isTotal;
    bool canDelete;
    bool totalAtFill;            // a total once a month with results is added
    ProfitabilitySource source;  // nullptr: the row is computed after the months, or takes nothing
};

constexpr bool PHeader = true;
constexpr bool PTotal = true;
constexpr bool PDeletable = true;
constexpr bool PTotalAtFill = true;

const ProfitabilityRowSpec ProfitabilityCompactRows[] = {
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
         return profitabilityShare(d.Stock().CapValChange(), s);
     }},
    {0, "Revenue", "Cash Crop Sales", "", false, false, PDeletable, false, &profitabilityCashCrops},
    {0, "Revenue", "Supplementary Feed Sales", "", false, false, PDeletable, false,
     &profitabilityFeedSales},
    {0, "Revenue", "Total", "", false, PTotal, false, false, nullptr},
    {1, "Expenditure", "Wages", "", PHeader, false, false, false,
     &profitabilityExpense<ProfitabilityItem::TotWages>},
    {1, "Expenditure", "Stock Expenses", "", false, false, false, false,
     &profitabilityExpense<ProfitabilityItem::TotStock>},
    {1, "Expenditure", "Supplementary Feed (incl. change in inventory)", "", false, false, false,
     false, &profitabilityExpense<ProfitabilityItem::TotFeed>},
    {1, "Expenditure", "Grazing & Run-Off", "", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::TotGrazing>},
    {1, "Expenditure", "Other Farm Working Expenses", "", false, false, false, false,
     &profitabilityOtherWorking},
    {1, "Expenditure", "Overheads", "", false, false, false, false,
     &profitabilityExpense<ProfitabilityItem::TotOverheads>},
    {1, "Expenditure", "Depreciation", "", false, false, false, false,
     &profitabilityExpense<ProfitabilityItem::Depreciation>},
    {1, "Expenditure", "Total Operating Expenses", "", false, PTotal, false, false,
     &profitabilityExpense<ProfitabilityItem::Total>},
    {2, "Operating Profit", "", "", false, PTotal, false, false,
     [](const TPlanFinancialData& d, TSharePart s) {
         return profitabilityShare(d.Profitability(), s);
     }},
};

const ProfitabilityRowSpec ProfitabilityCompactPerHectareRow = {
    3, "Operating Profit / ha", "", "", false, PTotal, false, false, nullptr};

constexpr int ProfitabilityCompactRevenueTotal = 8;
constexpr int ProfitabilityCompactProfit = 17;

const ProfitabilityRowSpec ProfitabilityExtendedRows[] = {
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
         return profitabilityShare(d.Stock().TotMilk(), s) + profitabilityNetSales(d, s) +
                profitabilityCashCrops(d, s) + profitabilityFeedSales(d, s);
     }},
    {1, "Expenditure", "Labour", "Wages", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Wages>},
    {1, "Expenditure", "Labour", "Mgt. Wage", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::MgtWage>},
    {1, "Expenditure", "Labour", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityExpense<ProfitabilityItem::TotWages>},
    {2, "Expenditure", "Stock", "Health", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Health>},
    {2, "Expenditure", "Stock", "Breeding", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Breeding>},
    {2, "Expenditure", "Stock", "Shed", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::ShedCost>},
    {2, "Expenditure", "Stock", "Electricity", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Electricity>},
    {2, "Expenditure", "Stock", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityExpense<ProfitabilityItem::TotStock>},
    {3, "Expenditure", "Feed", "Pasture Conserved", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Conservation>},
    {3, "Expenditure", "Feed", "Cash Crop", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::CashCrop>},
    {3, "Expenditure", "Feed", "Feed Crop", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::FeedCrop>},
    {3, "Expenditure", "Feed", "Bought Feed", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::BoughtFeed>},
    {3, "Expenditure", "Feed", "Calf Feed", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::CalfFeed>},
    {3, "Expenditure", "Feed", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityExpense<ProfitabilityItem::TotFeedCash>},
    {4, "Expenditure", "Grazing", "Grazing Off", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::GrazingOff>},
    {4, "Expenditure", "Grazing", "Run Off Lease", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::RunOff>},
    {4, "Expenditure", "Grazing", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityExpense<ProfitabilityItem::TotGrazingCash>},
    {5, "Expenditure", "Other", "Fertiliser", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Fertiliser>},
    {5, "Expenditure", "Other", "Nitrogen", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Nitrogen>},
    {5, "Expenditure", "Other", "Irrigation", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Irrigation>},
    {5, "Expenditure", "Other", "Regrassing", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Regrassing>},
    {5, "Expenditure", "Other", "Vehicles", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Vehicles>},
    {5, "Expenditure", "Other", "Fuel", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Fuel>},
    {5, "Expenditure", "Other", "R/M Land", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::RMLand>},
    {5, "Expenditure", "Other", "R/M Plant", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::RMPlant>},
    {5, "Expenditure", "Other", "Weed & Pest", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::WeedPest>},
    {5, "Expenditure", "Other", "Freight", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Freight>},
    {5, "Expenditure", "Other", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityOtherWorking},
    {6, "Expenditure", "Overheads", "Admin", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Admin>},
    {6, "Expenditure", "Overheads", "Insurance", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Insurance>},
    {6, "Expenditure", "Overheads", "ACC", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::ACC>},
    {6, "Expenditure", "Overheads", "Rates", false, false, PDeletable, false,
     &profitabilityExpense<ProfitabilityItem::Rates>},
    {6, "Expenditure", "Overheads", "Total", false, false, PDeletable, PTotalAtFill,
     &profitabilityExpense<ProfitabilityItem::TotOverheads>},
    {8, "Expenditure", "Total Cash Operating Expenses", "", false, PTotal, false, false,
     &profitabilityExpense<ProfitabilityItem::CashTotal>},
    {9, "Cash Surplus/Deficit", "", "", false, PTotal, false, false, nullptr},
};

const ProfitabilityRowSpec ProfitabilityExtendedPerHectareRow = {
    10, "Cash Surplus/Deficit / ha", "", "", false, PTotal, false, false, nullptr};

constexpr int ProfitabilityExtendedCashRevenue = 7;
constexpr int ProfitabilityExtendedCashExpenses = 41;
constexpr int ProfitabilityExtendedSurplus = 42;

void addProfitabilityRows(TReportFarm& report, const ProfitabilityRowSpec* first,
                          const ProfitabilityRowSpec* last) {
    for (const ProfitabilityRowSpec* spec = first; spec != last; ++spec) {
        TReportRow& row = report.AddRow2(spec->category, spec->caption1, spec->caption2,
                                         spec->caption3, 0.0, 0.0, 0, false);
        row.IsHeader = spec->isHeader;
        row.IsTotal = spec->isTotal;
        row.CanDelete = spec->canDelete;
    }
}

void setProfitabilityNames(TReportFarm& report, TPlan& plan) {
    if (TFarm* farm = plan.owningFarm()) {
        report.Name1 = farm->CompareName().FarmName;
        report.Name2 = farm->CompareName().ScenarioName;
    }
}

constexpr TSharePart ProfitabilityShares[] = {TSharePart::shFarmer, TSharePart::shMilker};

// Adds every sourced row of each display month with results, both shares; months are found by
// their codes as they are.
void addProfitabilityMonths(TReportFarm& report, TPlan& plan, const ProfitabilityRowSpec* rows,
                            int rowCount) {
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = report.Cal->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        TPlanFinancialPeriodSet* set = periods.GetMonthByCode(months.GetMonth(m)->Code(), 0);
        if (!set || !set->Any()) continue;
        const TPlanFinancialData& data = set->Data();
        for (const TSharePart share : ProfitabilityShares)
            for (int i = 0; i < rowCount; ++i) {
                if (!rows[i].source) continue;
                TReportRow& row = report.GetRow(i);
                row.IncByGroup(static_cast<int>(share), rows[i].source(data, share));
                if (rows[i].totalAtFill) row.IsTotal = true;
            }
    }
}

void checkProfitabilityCalendar(const TReportFarm& report) {
    if (!report.Cal) throw Error("The profitability statement has no calendar");
}

}  // namespace

void TProfitabilityFarm::Fill(TPlan& plan, bool isCompare) {
    if (Compact)
        FillCompact(plan, isCompare);
    else
        FillExtended(plan, isCompare);
}

void TProfitabilityFarm::FillCompact(TPlan& plan, bool isCompare) {
    checkProfitabilityCalendar(*this);
    setProfitabilityNames(*this, plan);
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
        for (int i = 0; i < ProfitabilityCompactRevenueTotal; ++i)
            total.IncByGroup(s, GetRow(i).GetByGroup(s));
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
    for (int i = 0; i < Count(); ++i) GetRow(i).Tag = i;
    addProfitabilityMonths(*this, plan, ProfitabilityExtendedRows,
                           static_cast<int>(std::size(ProfitabilityExtendedRows)));
    const double area = plan.Blocks().GetAreaTotal(-1);
    for (const TSharePart share : ProfitabilityShares) {
        const int s = static_cast<int>(share);
        TReportRow& surplus = GetRow(ProfitabilityExtendedSurplus);
        surplus.SetByGroup(
            s, static_cast<double>(GetRow(ProfitabilityExtendedCashRevenue).GetByGroup(s)) -
                   GetRow(ProfitabilityExtendedCashExpenses).GetByGroup(s));
        if (isCompare && area > 0.0)
            GetRow(ProfitabilityExtendedSurplus + 1).SetByGroup(s, surplus.GetByGroup(s) / area);
    }
}

TProfitabilityFarm& TProfitabilityCompare::Add() {
    auto report = std::make_unique<TProfitabilityFarm>();
    TProfitabilityFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

TProfitabilityFarm& TProfitabilityCompare::GetFarm(int index) const {
    auto* report = dynamic_cast<TProfitabilityFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
