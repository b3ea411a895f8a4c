// The KPI set filled from the standard System 1 farm of the 2020 season.
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/GrossMargin.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ReportFarm.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/SimpleField.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/Error.h"
#include "reports/KPIData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::int32_t SeasonStart = 202006;

// Each test gets a farm of its own, filled by the generator, so it may change prices, methods or
// ranges without upsetting the next. The settings members are declared before the farm, so they
// are set up before it and torn down after it.
class KPIFill : public ::testing::Test {
protected:
    KPIFill() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
    }

    TPlan& plan() { return *m_farm.Plan(); }
    const TMonthList& runMonths() { return m_farm.Cal()->Run()->Months(); }
    // Throws instead of returning null, so a misspelt or missing name fails with that name in the
    // message and not as a crash at the dereference.
    TKPI& kpi(const TKPIData& data, const char* name) {
        TKPI* found = data.FindByName(name);
        if (!found) throw Error(std::string("no KPI ") + name);
        return *found;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    // Must stand before m_farm, which is bound to a farm added to this root: members are built in
    // the order they are declared, not in that of the initialiser list.
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// One expected KPI; its place in the table below is the index it must have after a fill by months.
struct KPIShape {
    const char* name;
    const char* units;
    std::int32_t decimals;
    bool meanOnly;
};

// Table order; "Nitrogen Rate" stands eighth on this farm because its nitrogen starts in June.
const KPIShape KPIShapes[] = {
    {"Total Area", "ha", 1, false},
    {"Grazing Area", "ha", 1, false},
    {"Cash Crop Area", "ha", 1, false},
    {"Feed Crop Area", "ha", 1, false},
    {"Conservation Area", "ha", 1, false},
    {"Crop Area", "ha", 1, false},
    {"Nitrogen Area", "ha", 1, false},
    {"Nitrogen Rate", "kg", 1, true},
    {"Pasture Cover", "kgDM", 0, false},
    {"Pasture Demand", "kgDM", 1, true},
    {"Maintenance Demand", "kgDM", 1, true},
    {"Bought Supplement", "kgDM", 1, true},
    {"Utilisation", "", 2, true},
    {"Pasture Pot Growth", "kgDM", 1, true},
    {"Pasture Adj Growth", "kgDM", 1, true},
    {"Nitrogen Boost", "ha", 1, true},
    {"Pasture Net Growth", "kgDM", 1, true},
    {"Number Milkers OAD", "", 0, false},
    {"Number Milkers TAD", "", 0, false},
    {"Number Dries", "", 0, false},
    {"BCS", "BCS", 1, false},
    {"Milk Production", "kg MS/cow/day", 2, false},
    {"Rotation Length", "days", 0, false},
    {"Gross Margin", "", 0, true},
    {"GM Conservation", "", 0, true},
    {"GM Cash Crop", "", 0, true},
    {"GM Forage Crop", "", 0, true},
    {"GM Bought Feed", "", 0, true},
    {"Gross Income", "", 0, true},
    {"GI Conservation", "", 0, true},
    {"GI Cash Crop", "", 0, true},
    {"GI Feed Crop", "", 0, true},
    {"GI Bought Feed", "", 0, true},
    {"Cap Val Cash Crop", "", 0, false},
    {"Cap Val Forage Crop", "", 0, false},
    {"Cap Val Conservation", "", 0, false},
    {"Cap Val Bought Feed", "", 0, false},
    {"Carcass Wt", "", 0, true},
    {"StdDM Supply", "", 0, true},
    {"StdDM Demand", "", 0, true},
    {"StdDM Past Demand", "", 0, true},
    {"StdDM Supp Demand", "", 0, true},
};

// The KPIs read from the plan's money, which is kept by month: a third's money set is the
// month's for the first third and empty for the other two.
bool fromMonthlyMoney(const std::string& name) {
    // Gross Margin is kept out because a fill by thirds gives it an item in all three thirds, with
    // a total of zero in the later two, while the KPIs matched here have items in first thirds
    // only.
    return name != "Gross Margin" && (name.starts_with("GM ") || name.starts_with("GI ") ||
                                      name == "Gross Income" || name.starts_with("Cap Val "));
}

TEST_F(KPIFill, ByMonthsEveryKPIComesInTableOrderWithAnItemPerMonth) {
    TKPIData data;
    data.Fill(plan(), TKPIInterval::kpMonth);
    // An assert, because the loop uses the same index in KPIShapes and would run past its end if
    // the fill made more KPIs than the table has.
    ASSERT_EQ(data.Count(), static_cast<int>(std::size(KPIShapes)));
    TLandPeriodList& land = plan().LandPeriods().AllUnits();
    for (int i = 0; i < data.Count(); ++i) {
        const KPIShape& shape = KPIShapes[i];
        SCOPED_TRACE(shape.name);
        const TKPI& kpi = data.GetItem(i);
        EXPECT_EQ(kpi.Name(), shape.name);
        EXPECT_EQ(kpi.Units(), shape.units);
        EXPECT_EQ(kpi.Decimals(), shape.decimals);
        EXPECT_EQ(kpi.MeanOnly(), shape.meanOnly);
        std::vector<std::int32_t> expected;
        for (int m = 0; m < runMonths().Count(); ++m) {
            const std::int32_t code = runMonths().GetMonth(m)->Code();
            // Nitrogen Rate gets an item only for months whose nitrogen area is above zero. The
            // other KPIs must have one for each month of the run, whatever its value.
            if (kpi.Name() != "Nitrogen Rate" ||
                land.GetMonthByCode(code, 0)->Data().NArea().Total() > 0.0f)
                expected.push_back(code);
        }
        std::vector<std::int32_t> months;
        for (int k = 0; k < kpi.Count(); ++k) {
            EXPECT_EQ(kpi.GetItem(k).SubCode, 0);
            months.push_back(kpi.GetItem(k).MonthCode);
        }
        EXPECT_EQ(months, expected);
    }
    // The loop alone would also accept some other pattern of nitrogen months; these two lines pin
    // the number of months and the June start, on which the place of Nitrogen Rate in the table
    // rests.
    EXPECT_EQ(kpi(data, "Nitrogen Rate").Count(), 4);
    EXPECT_EQ(kpi(data, "Nitrogen Rate").GetItem(0).MonthCode, SeasonStart);
    EXPECT_GT(kpi(data, "Total Area").GetMean(0, 0), 0.0f);
}

// An indicator has a start and a finish only where its table gives them: the areas have none and
// show empty cells, not 0, like the mean-only indicators.
TEST_F(KPIFill, StartAndFinishShowOnlyWhereTheIndicatorHasThem) {
    TKPIData data;
    data.Fill(plan(), TKPIInterval::kpMonth);
    const std::set<std::string> withoutEnds = {
        "Total Area",        "Grazing Area", "Cash Crop Area", "Feed Crop Area",
        "Conservation Area", "Crop Area",    "Nitrogen Area"};
    int withEnds = 0;
    for (int i = 0; i < data.Count(); ++i) {
        const TKPI& kpi = data.GetItem(i);
        SCOPED_TRACE(kpi.Name());
        // True for eleven KPIs of the table above: the eighteen that are not mean-only, less the
        // seven areas.
        const bool hasEnds = !kpi.MeanOnly() && withoutEnds.count(kpi.Name()) == 0;
        // Code 0 asks for the whole range and the season start for a single month. Only emptiness
        // is tested, since an end that really is 0 still prints as a number.
        for (const std::int32_t code : {0, SeasonStart}) {
            EXPECT_EQ(kpi.GetStartAsString(code, 0).empty(), !hasEnds) << code;
            EXPECT_EQ(kpi.GetFinishAsString(code, 0).empty(), !hasEnds) << code;
        }
        // The mean shows for all KPIs, so a blank end cannot be put down to an indicator that has
        // no items.
        EXPECT_FALSE(kpi.GetMeanAsString(0, 0).empty());
        if (hasEnds) ++withEnds;
    }
    EXPECT_GT(withEnds, 0);
}

TEST_F(KPIFill, ByThirdsNitrogenEntersWhereItIsFirstMetAndMoneyIsInFirstThirds) {
    TKPIData data;
    data.Fill(plan(), TKPIInterval::kpTenDay);
    ASSERT_EQ(data.Count(), 42);
    // The first nitrogen falls in June's second third, so "Nitrogen Rate" follows the physical
    // KPIs made in June's first.
    EXPECT_EQ(data.GetItem(22).Name(), "Nitrogen Rate");
    // Without Nitrogen Rate there are 22 physical KPIs, at indexes 0 to 21. It then takes 22, and
    // the money KPIs begin at 23.
    EXPECT_EQ(data.GetItem(21).Name(), "Rotation Length");
    EXPECT_EQ(data.GetItem(23).Name(), "Gross Margin");
    const TKPI& nitrogen = kpi(data, "Nitrogen Rate");
    ASSERT_EQ(nitrogen.Count(), 4);
    EXPECT_EQ(nitrogen.GetItem(0).MonthCode, SeasonStart);
    EXPECT_EQ(nitrogen.GetItem(0).SubCode, 2);
    TLandPeriodList& land = plan().LandPeriods().AllUnits();
    for (int k = 0; k < nitrogen.Count(); ++k) {
        const TKPIField& item = nitrogen.GetItem(k);
        // The sub code matters here: the area is looked up for the same third as the item, since a
        // month with nitrogen can have thirds without it.
        EXPECT_GT(land.GetMonthByCode(item.MonthCode, item.SubCode)->Data().NArea().Total(), 0.0f);
    }
    for (int i = 0; i < data.Count(); ++i) {
        const TKPI& each = data.GetItem(i);
        SCOPED_TRACE(each.Name());
        if (each.Name() == "Nitrogen Rate") continue;
        std::set<std::int32_t> subs;
        for (int k = 0; k < each.Count(); ++k) subs.insert(each.GetItem(k).SubCode);
        if (fromMonthlyMoney(each.Name())) {
            // One item for each of twelve months: the later thirds get no item at all, rather than
            // one holding zeros.
            EXPECT_EQ(each.Count(), 12);
            EXPECT_EQ(subs, (std::set<std::int32_t>{1}));
        } else {
            // Twelve months of three thirds. Gross Margin is counted here, not with the other
            // money KPIs.
            EXPECT_EQ(each.Count(), 36);
            EXPECT_EQ(subs, (std::set<std::int32_t>{1, 2, 3}));
        }
    }
}

TEST_F(KPIFill, GrossMarginIsTheMonthsStatementHeldByItsFirstPeriod) {
    // Set once, before both fills, so that the two KPI sets and the statements made below start
    // from the same valuation method.
    plan().SetCapValMethod(TCapValMethod::cmTax);
    TKPIData byThirds;
    byThirds.Fill(plan(), TKPIInterval::kpTenDay);
    TKPIData byMonths;
    byMonths.Fill(plan(), TKPIInterval::kpMonth);
    TGrossMarginFarm statement;
    statement.Cal = m_farm.Cal();
    TPlanFinancialPeriodList& money = plan().FinancialPeriods();
    int nonZero = 0;
    for (int m = 0; m < runMonths().Count(); ++m) {
        const std::int32_t code = runMonths().GetMonth(m)->Code();
        SCOPED_TRACE(code);
        // The one statement object is refilled for each month and gives the expected margin
        // without going through the KPI set.
        statement.FillFromPlan(plan(), false, false, code);
        const float margin = statement.GetRow(30).GetByGroup(0);
        if (margin != 0.0f) ++nonZero;
        const TKPI& thirds = kpi(byThirds, "Gross Margin");
        // Sub code 0 sums the thirds. The last two add zero, so the sum is the margin itself and
        // can be compared exactly, with no allowance for rounding.
        EXPECT_EQ(thirds.GetTotal(code, 0), margin);
        EXPECT_EQ(thirds.GetTotal(code, 1), margin);
        EXPECT_EQ(kpi(byMonths, "Gross Margin").GetTotal(code, 0), margin);
        EXPECT_EQ(kpi(byMonths, "Gross Margin").GetDenom(code, 0),
                  static_cast<float>(runMonths().GetMonth(m)->Days()));
        for (std::int32_t sub = 1; sub <= 3; ++sub) {
            SCOPED_TRACE(sub);
            if (sub > 1) {
                EXPECT_EQ(thirds.GetTotal(code, sub), 0.0f);
            }
            // The denominators are days: those of the whole month in the fill by months, but each
            // third's own here, even where the third's total is zero.
            EXPECT_EQ(thirds.GetDenom(code, sub),
                      static_cast<float>(money.GetMonthByCode(code, sub)->Days()));
        }
    }
    // Zeros on both sides would agree as well, so at least six months must have a real margin for
    // the comparison to mean something.
    EXPECT_GE(nonZero, 6);
}

TEST_F(KPIFill, MilkProductionHasNoMeanAndCarriesMilkSolidsPerMilkerPerDay) {
    TKPIData data;
    data.Fill(plan(), TKPIInterval::kpMonth);
    const TKPI& milk = kpi(data, "Milk Production");
    // The denominators stay 0, so the mean is 0 although the totals are not. The daily rate is
    // carried by the start and the finish instead, which are equal within a month.
    EXPECT_EQ(milk.GetMean(0, 0), 0.0f);
    EXPECT_EQ(milk.GetDenom(0, 0), 0.0f);
    EXPECT_GT(milk.GetTotal(0, 0), 0.0f);
    for (int m = 0; m < runMonths().Count(); ++m) {
        const std::int32_t code = runMonths().GetMonth(m)->Code();
        SCOPED_TRACE(code);
        const TKPIField& item = *milk.FindByPeriod(code, 0);
        EXPECT_EQ(item.Start, item.Finish);
        EXPECT_EQ(item.Start, plan()
                                  .MilkPeriods()
                                  .GetMonthByCode(code, 0)
                                  ->Data()
                                  .BestNetMilk()
                                  .Solids()
                                  .DailyPerMilker());
        // The month has an item, so its mean prints as 0.00 with the KPI's two decimals; an empty
        // text would mean that there was no item.
        EXPECT_EQ(milk.GetMeanAsString(code, 0), "0.00");
    }
    // October: the herd milks, at a cow's rate.
    EXPECT_GT(milk.GetStart(202010, 0), 0.8f);
    // The upper bound catches a figure for the month in place of one for the day: even 0.8 a day
    // over October's 31 days would come to 24.8.
    EXPECT_LT(milk.GetStart(202010, 0), 3.0f);
}

TEST_F(KPIFill, CapitalValuesHaveNoTotalAndARangeRunsFromItsFirstStartToItsLastFinish) {
    // Priced silage on hand at the start, so that the conserved feed has a value that changes.
    TFeed& silage = *m_farm.Feeds().FindByName("Pasture Silage");
    silage.SetCashPriceAvg(0.35f);
    // The opening stock, like the price, has to be set before Fill, which reads the plan as it
    // stands at the call.
    plan().Supps().FindOrCreateByFeed(silage)->SetOpenOnHand(50000.0f);
    TKPIData data;
    data.Fill(plan(), TKPIInterval::kpTenDay);
    int valued = 0;
    for (const char* name : {"Cap Val Cash Crop", "Cap Val Forage Crop", "Cap Val Conservation",
                             "Cap Val Bought Feed"}) {
        SCOPED_TRACE(name);
        const TKPI& value = kpi(data, name);
        // With totals and denominators at 0 the mean is 0 too, so a capital value can be read only
        // through its start and finish.
        EXPECT_EQ(value.GetTotal(0, 0), 0.0f);
        EXPECT_EQ(value.GetDenom(0, 0), 0.0f);
        EXPECT_EQ(value.GetMean(0, 0), 0.0f);
        const TKPIField* first = value.FindByPeriod(SeasonStart, 1);
        // Sub code 1 for the last month as well: these KPIs have items in first thirds only, so
        // the finish of the whole range sits in that month's first third and not in its third one.
        const TKPIField* last = value.FindByPeriod(runMonths().Last()->Code(), 1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(value.GetStart(0, 0), first->Start);
        EXPECT_EQ(value.GetFinish(0, 0), last->Finish);
        for (int m = 0; m < runMonths().Count(); ++m) {
            const std::int32_t code = runMonths().GetMonth(m)->Code();
            // Sub code 0 covers the whole month, but finds just the one item there, so the month
            // finishes where that item does.
            EXPECT_EQ(value.GetFinish(code, 0), value.FindByPeriod(code, 1)->Finish);
            // Counts over all four KPIs; a single month with a value is enough for the check after
            // the loop.
            if (value.GetFinish(code, 0) != 0.0f) ++valued;
        }
    }
    // The silage is valued, so the ranges above read real values.
    EXPECT_GT(valued, 0);
    EXPECT_GT(kpi(data, "Cap Val Conservation").GetStart(0, 0), 0.0f);
}

TEST_F(KPIFill, LeavesTheDisplayRangeEqualToTheRunRange) {
    TMonthRange& display = *m_farm.Cal()->Display();
    // Three months from September, unlike the run's twelve from June. A fill that kept to this
    // range would make three items, and one that put it back afterwards would fail the comparison
    // with the run. A caller that needs its own display range must therefore set it again after a
    // fill.
    display.SetStart1Code(202009);
    display.SetCount(3);
    TKPIData data;
    data.Fill(plan(), TKPIInterval::kpMonth);
    EXPECT_EQ(display.Start1Code(), m_farm.Cal()->Run()->Start1Code());
    EXPECT_EQ(display.Count(), m_farm.Cal()->Run()->Count());
    EXPECT_EQ(kpi(data, "Total Area").Count(), 12);
}

TEST_F(KPIFill, AFailedRunLeavesTheValuationMethodAndChangeNoticeAsBefore) {
    plan().SetCapValMethod(TCapValMethod::cmStore);
    // Read beforehand rather than taken to be 0, since what counts is the balance: a fill that
    // raised the count and threw before lowering it would leave the plan's change notices held
    // back.
    const std::uint8_t suppressed = plan().SuppressCount();
    plan().FinancialPeriods().SetOnFill([](TPeriodList&) { throw Error("The run failed."); });
    // Comes after the callback is set, so that the fill below has financial periods to refill and
    // runs into the planted error.
    plan().FinancialPeriods().Touch();
    TKPIData data;
    try {
        data.Fill(plan(), TKPIInterval::kpTenDay);
        // Records a failure without leaving the test, so the checks after the catch still run.
        ADD_FAILURE() << "the fill went through";
    } catch (const Error& e) {
        // The text tells the planted error from any other that the fill might raise.
        EXPECT_STREQ(e.what(), "The run failed.");
    }
    EXPECT_EQ(plan().CapValMethod(), TCapValMethod::cmStore);
    EXPECT_EQ(plan().SuppressCount(), suppressed);
}

TEST_F(KPIFill, KPIsByYearAreRefusedBeforeAnythingChanges) {
    TMonthRange& display = *m_farm.Cal()->Display();
    // A fill that got under way would move this range to the run's start in June, so finding
    // 202009 afterwards shows that the refusal came first.
    display.SetStart1Code(202009);
    display.SetCount(3);
    plan().SetCapValMethod(TCapValMethod::cmZero);
    TKPIData data;
    // A KPI made beforehand shows that the refused fill neither clears the set nor adds to it: the
    // count must still be 1.
    data.FindOrCreateByName("Kept", "", 0, false);
    try {
        data.Fill(plan(), TKPIInterval::kpYear);
        ADD_FAILURE() << "a year fill went through";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "KPIs by year are not available.");
    }
    EXPECT_EQ(display.Start1Code(), 202009);
    EXPECT_EQ(plan().CapValMethod(), TCapValMethod::cmZero);
    EXPECT_EQ(data.Count(), 1);
}

}  // namespace
}  // namespace verdane::test
