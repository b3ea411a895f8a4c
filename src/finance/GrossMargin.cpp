#include "finance/GrossMargin.h"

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

#include <iterator>
#include <memory>

namespace verdane {

namespace {

using GrossMarginItem = TExpFinancialData::Item;
using GrossMarginSource = double (*)(const TPlanFinancialData& data, TSharePart share);

double grossMarginShare(const TFinancialParameter& money, TSharePart share) {
    return money.GetDollarsByShare(share);
}

template <GrossMarginItem Line>
double grossMarginExpense(const TPlanFinancialData& data, TSharePart share) {
    return grossMarginShare(data.Expenses().Get(Line), share);
}

double grossMarginOfPlan(const TPlanFinancialData& d, TSharePart s) {
    return grossMarginShare(d.Revenue(), s) - grossMarginShare(d.Expenses().TotVariable(), s) -
           grossMarginShare(d.ModelInterest(), s);
}

// Which dry matter a row carries in the farmer pass.
enum class GrossMarginDM { None, Stock, Feed, Plan };

struct GrossMarginRowSpec {
    std::int32_t category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isTotal;
    bool canDelete;
    bool totalAtFill;  // made deletable; a total once a month with results is added
    GrossMarginDM dm;
    GrossMarginSource source;  // nullptr: the row takes nothing
};

constexpr bool GMTotal = true;
constexpr bool GMDeletable = true;
constexpr bool GMTotalAtFill = true;

const GrossMarginRowSpec GrossMarginPlanRows[] = {
    {1, "Revenue", "Stock", "Sales - Purchases", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().NetSales(), s);
     }},
    {1, "Revenue", "Stock", "Internal Sales - Purchases", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().NetInternalSales(), s);
     }},
    {1, "Revenue", "Stock", "Contract Grazing", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().GrazingOn(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Standard)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().TotMilkStandard(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Value Add)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().TotMilkValueAdd(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Premium)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().TotMilkPremium(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Dividend)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().TotMilkDividend(), s);
     }},
    {1, "Revenue", "Stock", "Capital Value Change", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().CapValChange(), s);
     }},
    {1, "Revenue", "Stock", "Total Stock", false, GMDeletable, GMTotalAtFill, GrossMarginDM::Stock,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Stock().Revenue(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Cash Crops", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Feed().CashCrop().Income(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Surplus Feeds", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Feed().NonCashCrop().Income(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Capital Value Change", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Feed().CapValChangeAll(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Total Feed", false, GMDeletable, GMTotalAtFill,
     GrossMarginDM::Feed,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Feed().Revenue(), s);
     }},
    {5, "Revenue", "Total Revenue", "", GMTotal, false, false, GrossMarginDM::Plan,
     [](const TPlanFinancialData& d, TSharePart s) { return grossMarginShare(d.Revenue(), s); }},
    {8, "Expenses", "Crop & Feed", "Conservation", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::Conservation>},
    {8, "Expenses", "Crop & Feed", "Cash Crops", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::CashCrop>},
    {8, "Expenses", "Crop & Feed", "Forage Crops", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::FeedCrop>},
    {8, "Expenses", "Crop & Feed", "Purchased Feeds", false, GMDeletable, false,
     GrossMarginDM::None, &grossMarginExpense<GrossMarginItem::BoughtFeed>},
    {8, "Expenses", "Crop & Feed", "Calf Feed", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::CalfFeed>},
    {8, "Expenses", "Crop & Feed", "Regrassing", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::Regrassing>},
    {8, "Expenses", "Crop & Feed", "Nitrogen", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::Nitrogen>},
    {8, "Expenses", "Crop & Feed", "Off-Farm Grazing", false, GMDeletable, false,
     GrossMarginDM::None, &grossMarginExpense<GrossMarginItem::GrazingOff>},
    {8, "Expenses", "Crop & Feed", "Total Crop & Feed", false, GMDeletable, GMTotalAtFill,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         const TExpFinancialData& e = d.Expenses();
         return grossMarginShare(e.TotFeedCash(), s) + grossMarginShare(e.Nitrogen(), s) +
                grossMarginShare(e.Regrassing(), s) + grossMarginShare(e.GrazingOff(), s);
     }},
    {9, "Expenses", "Stock Costs", "Animal Health", false, GMDeletable, false,
     GrossMarginDM::None, &grossMarginExpense<GrossMarginItem::Health>},
    {9, "Expenses", "Stock Costs", "Breeding", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::Breeding>},
    {9, "Expenses", "Stock Costs", "Farm Dairy", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::ShedCost>},
    {9, "Expenses", "Stock Costs", "Electricity", false, GMDeletable, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::Electricity>},
    {9, "Expenses", "Stock Costs", "Total Stock Costs", GMTotal, false, false, GrossMarginDM::None,
     &grossMarginExpense<GrossMarginItem::TotStock>},
    {14, "Expenses", "Interest on Capital (livestock & feed)", "", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.ModelInterest(), s);
     }},
    {15, "Expenses", "Total Variable Expenses", "", GMTotal, false, false, GrossMarginDM::Plan,
     [](const TPlanFinancialData& d, TSharePart s) {
         return grossMarginShare(d.Expenses().TotVariable(), s) +
                grossMarginShare(d.ModelInterest(), s);
     }},
    {16, "Gross Margin", "", "", GMTotal, false, false, GrossMarginDM::Plan, &grossMarginOfPlan},
    {16, "", "", "", false, false, false, GrossMarginDM::None, nullptr},
};

// The plan form's last row, made only for a comparison.
const GrossMarginRowSpec GrossMarginPerHectareRow = {
    17, "Gross Margin per ha", "", "", GMTotal, false, false, GrossMarginDM::None, nullptr};

void addGrossMarginRows(TReportFarm& report, const GrossMarginRowSpec* first,
                        const GrossMarginRowSpec* last) {
    for (const GrossMarginRowSpec* spec = first; spec != last; ++spec) {
        TReportRow& row = report.AddRow2(spec->category, spec->caption1, spec->caption2,
                                         spec->caption3, 0.0, 0.0, 0, false);
        row.IsTotal = spec->isTotal;
        row.CanDelete = spec->canDelete;
    }
}

double grossMarginDM(GrossMarginDM kind, const TPlanFinancialData& d) {
    switch (kind) {
        case GrossMarginDM::Stock:
            return d.Stock().DMEaten();
        case GrossMarginDM::Feed:
            return d.Feed().DMSold();
        case GrossMarginDM::Plan:
            return d.DM();
        case GrossMarginDM::None:
            break;
    }
    return 0.0;
}

constexpr TSharePart GrossMarginShares[] = {TSharePart::shFarmer, TSharePart::shMilker};

}  // namespace

void TGrossMarginFarm::FillFromPlan(TPlan& plan, bool isCompare, bool isOffset, std::int32_t mc) {
    if (!Cal) throw Error("The gross margin statement has no calendar");
    if (TFarm* farm = plan.owningFarm()) {
        Name1 = farm->CompareName().FarmName;
        Name2 = farm->CompareName().ScenarioName;
    }
    Clear();
    const GrossMarginRowSpec* first = std::begin(GrossMarginPlanRows);
    const GrossMarginRowSpec* last = std::end(GrossMarginPlanRows);
    addGrossMarginRows(*this, first, last);
    if (isCompare) addGrossMarginRows(*this, &GrossMarginPerHectareRow, &GrossMarginPerHectareRow + 1);
    for (int i = 0; i < Count(); ++i) GetRow(i).Tag = i;

    constexpr int rowCount = static_cast<int>(std::size(GrossMarginPlanRows));
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = Cal->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        TPlanFinancialPeriodSet* set = periods.GetMonthByCodeOffset(code, 0, isOffset);
        if (!set || !set->Any() || (mc != 0 && mc != code)) continue;
        const TPlanFinancialData& data = set->Data();
        for (const TSharePart share : GrossMarginShares) {
            const int s = static_cast<int>(share);
            for (int i = 0; i < rowCount; ++i) {
                const GrossMarginRowSpec& spec = GrossMarginPlanRows[i];
                if (!spec.source) continue;
                TReportRow& row = GetRow(i);
                row.IncByGroup(s, spec.source(data, share));
                if (spec.totalAtFill) row.IsTotal = true;
                if (share == TSharePart::shFarmer && spec.dm != GrossMarginDM::None)
                    row.IncDM(s, grossMarginDM(spec.dm, data));
            }
            if (!isCompare) continue;
            // Monthly quotients: the farm area is read month by month.
            const double area = plan.Blocks().GetAreaFarm(-1);
            if (area > 0.0) GetRow(rowCount).IncByGroup(s, grossMarginOfPlan(data, share) / area);
        }
    }
}

TGrossMarginFarm& TGrossMarginCompare::Add() {
    auto report = std::make_unique<TGrossMarginFarm>();
    TGrossMarginFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

TGrossMarginFarm& TGrossMarginCompare::GetFarm(int index) const {
    auto* report = dynamic_cast<TGrossMarginFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
