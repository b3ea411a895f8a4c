/*
 * Fills a plan's operating expenses statement from one layout table: lays down the rows at zero,
 * adds the single expense lines month by month, then adds the five running sums once after the
 * last month. The farmer's and the sharemilker's amounts stay apart all the way. Rows are named by
 * category and caption in both the laying down and the adding, so the table's texts tie the steps
 * together. The comparison class takes over such statements and hands them back under their own
 * type.
 */
#include "finance/Opex.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "platform/rtl/Error.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

namespace verdane {

namespace {

using OpexItem = TExpFinancialData::Item;

// The totals summed over the months apart from the lines and added after the last month.
enum class OpexSum : int { Stock, Feed, Grazing, OtherWorking, Operating, Count, None = -1 };

// One row of the statement. A line row has sum None and reads its money from line; a sum row names
// the running sum that supplies its amounts. Of the two adding loops in Fill, one takes the line
// rows and the other the sum rows.
struct OpexRowLayout {
    std::int32_t category;
    const char* caption;
    bool isTotal;
    // The line added month by month; unused for a row of a running sum.
    OpexItem line;
    OpexSum sum;
};

constexpr OpexSum OpexLine = OpexSum::None;

// The order here is the order in which rows are added. Total Labour and Total Overheads are totals
// yet name no running sum: their amounts come ready from the expense data, month by month.
const OpexRowLayout OpexRows[] = {
    {1, "Wages", false, OpexItem::Wages, OpexLine},
    {1, "Management Wage", false, OpexItem::MgtWage, OpexLine},
    {1, "Total Labour", true, OpexItem::TotWages, OpexLine},
    {2, "Animal Health", false, OpexItem::Health, OpexLine},
    {2, "Breeding", false, OpexItem::Breeding, OpexLine},
    {2, "Farm Dairy", false, OpexItem::ShedCost, OpexLine},
    {2, "Electricity", false, OpexItem::Electricity, OpexLine},
    {2, "Total Stock", true, OpexItem::TotStock, OpexSum::Stock},
    {3, "Pasture Conserved", false, OpexItem::Conservation, OpexLine},
    {3, "Cash Crop", false, OpexItem::CashCrop, OpexLine},
    {3, "Feed Crop", false, OpexItem::FeedCrop, OpexLine},
    {3, "Bought Feed", false, OpexItem::BoughtFeed, OpexLine},
    {3, "Calf Feed", false, OpexItem::CalfFeed, OpexLine},
    {3, "Change in Feed Inventory", false, OpexItem::Inventory, OpexLine},
    {3, "Total Feed", true, OpexItem::TotFeed, OpexSum::Feed},
    {4, "Grazing", false, OpexItem::GrazingOff, OpexLine},
    {4, "Run-Off Lease", false, OpexItem::RunOff, OpexLine},
    {4, "Owned Run-Off Adjustment", false, OpexItem::RunOffAdj, OpexLine},
    {4, "Total Grazing & Run-Off", true, OpexItem::TotGrazing, OpexSum::Grazing},
    {5, "Fertiliser (Excl. N)", false, OpexItem::Fertiliser, OpexLine},
    {5, "Nitrogen", false, OpexItem::Nitrogen, OpexLine},
    {5, "Irrigation", false, OpexItem::Irrigation, OpexLine},
    {5, "Regrassing", false, OpexItem::Regrassing, OpexLine},
    {5, "WeedPest", false, OpexItem::WeedPest, OpexLine},
    {5, "Vehicles", false, OpexItem::Vehicles, OpexLine},
    {5, "Fuel", false, OpexItem::Fuel, OpexLine},
    {5, "R&M Land & Buildings", false, OpexItem::RMLand, OpexLine},
    {5, "R&M Plant & Equipment", false, OpexItem::RMPlant, OpexLine},
    {5, "Freight", false, OpexItem::Freight, OpexLine},
    {5, "Total Other Farm Working", true, OpexItem::TotWorking, OpexSum::OtherWorking},
    {6, "Administration", false, OpexItem::Admin, OpexLine},
    {6, "Insurance", false, OpexItem::Insurance, OpexLine},
    {6, "ACC", false, OpexItem::ACC, OpexLine},
    {6, "Rates", false, OpexItem::Rates, OpexLine},
    {6, "Total Overheads", true, OpexItem::TotOverheads, OpexLine},
    {7, "Depreciation", false, OpexItem::Depreciation, OpexLine},
    {8, "Total Operating Expenses", true, OpexItem::TotOperating, OpexSum::Operating},
};

constexpr int OpexSumCount = static_cast<int>(OpexSum::Count);

// One share of each running sum for a month, in double.
std::array<double, OpexSumCount> opexMonthSums(const TExpFinancialData& e, TSharePart share) {
    const auto part = [share](const TFinancialParameter& money) {
        return static_cast<double>(money.GetDollarsByShare(share));
    };
    const double stock = part(e.TotStock());
    const double feed = part(e.TotFeed());
    const double grazing = part(e.TotGrazing());
    const double otherWorking = part(e.TotFertiliser()) + part(e.TotWorking());
    // Fertiliser and TotWorking are separate amounts, so both this sum and otherWorking add the
    // two. With wages 100, stock 40, feed 60, grazing 20, fertiliser 15, working 25, overheads 30
    // and depreciation 10, otherWorking is 40 and operating is 300.
    const double operating = part(e.TotWages()) + stock + feed + grazing + part(e.TotFertiliser()) +
                             part(e.TotWorking()) + part(e.TotOverheads()) + part(e.Depreciation());
    // The values stand in the order of OpexSum, whose numbers index this array.
    return {stock, feed, grazing, otherWorking, operating};
}

}  // namespace

void TOpexFarm::Fill(TPlan& plan) {
    // Checked before anything is touched, so a failed call leaves the names and rows as they were.
    if (!Cal) throw Error("The operating expenses statement has no calendar");
    if (TFarm* farm = plan.owningFarm()) {
        Name1 = farm->CompareName().FarmName;
        Name2 = farm->CompareName().ScenarioName;
    }
    Clear();
    for (const OpexRowLayout& layout : OpexRows) {
        AddRow(layout.category, layout.caption, 0.0, 0.0, 0, false).IsTotal = layout.isTotal;
        // Reached once, when the Depreciation row has just been added: the rows up to and
        // including it become deletable, and the grand total, added after it, does not get the
        // flag here.
        if (layout.line == OpexItem::Depreciation)
            for (int i = 0; i < Count(); ++i) GetRow(i).CanDelete = true;
    }

    std::array<double, OpexSumCount> farmerSums{};
    std::array<double, OpexSumCount> milkerSums{};
    const TMonthRange& run = *plan.Cal()->Run();
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = Cal->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        if (!run.GetMonthCodeInRange(code)) continue;
        TPlanFinancialPeriodSet* set = periods.GetMonthByCode(code, 0);
        if (!set) continue;
        const TExpFinancialData& expenses = set->Data().Expenses();
        for (const OpexRowLayout& layout : OpexRows) {
            // Sum rows are left for the loop after the months; adding them here too would count
            // them twice.
            if (layout.sum != OpexLine) continue;
            const TFinancialParameter& money = expenses.Get(layout.line);
            IncOrCreateRow(layout.category, layout.caption, money.Farmer(), money.Milker(), 0,
                           false);
        }
        const auto farmer = opexMonthSums(expenses, TSharePart::shFarmer);
        const auto milker = opexMonthSums(expenses, TSharePart::shMilker);
        for (int s = 0; s < OpexSumCount; ++s) {
            farmerSums[static_cast<std::size_t>(s)] += farmer[static_cast<std::size_t>(s)];
            milkerSums[static_cast<std::size_t>(s)] += milker[static_cast<std::size_t>(s)];
        }
    }
    for (const OpexRowLayout& layout : OpexRows) {
        // Also keeps None, which is -1, from being turned into an array index.
        if (layout.sum == OpexLine) continue;
        const auto s = static_cast<std::size_t>(layout.sum);
        IncOrCreateRow(layout.category, layout.caption, farmerSums[s], milkerSums[s], 0, false);
    }
}

TOpexFarm& TOpexCompare::Add() {
    auto report = std::make_unique<TOpexFarm>();
    TOpexFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

TOpexFarm& TOpexCompare::GetFarm(int index) const {
    // The pointer form of the cast gives nullptr for a report of another class, which becomes an
    // Error here rather than a std::bad_cast.
    auto* report = dynamic_cast<TOpexFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
