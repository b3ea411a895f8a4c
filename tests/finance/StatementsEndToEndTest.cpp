// The statements over a whole farm's real results: the herd run, the plan's money fill and a
// sharing scheme that gives the sharemilker half the milk.
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementFarm.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/Opex.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ProfitLoss.h"
#include "finance/StockFinancialData.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace statements_end_to_end {

// Fixture for tests that run whole farms. The farms are added to one root, so a test can fill
// statements for a single farm or set several side by side under the root's calendar.
class StatementsEndToEnd : public ::testing::Test {
protected:
    TFarm& addFarm(const std::string& name, std::int32_t cows, bool sharing) {
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        buildStatementFarm(farm, cows, sharing);
        return farm;
    }

    // The plan's money of each display month summed in double, for one share.
    static double displaySum(TFarm& farm, TSharePart share,
                             double (*value)(const TPlanFinancialData&, TSharePart)) {
        // Adding in double keeps the expected sum free of the rounding that a float total would
        // gather month by month. The calendar's display months choose what is summed, not the
        // run's months.
        double sum = 0.0;
        const TMonthList& months = farm.FarmCal()->Display()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            TPlanFinancialPeriodSet* set =
                farm.Plan()->FinancialPeriods().GetMonthByCode(months.GetMonth(m)->Code(), 0);
            // A month with no set, or with a set that holds no periods, counts as zero, so the sum
            // also works where the display reaches beyond the filled periods.
            if (set && set->Any()) sum += value(set->Data(), share);
        }
        return sum;
    }

    // Members are built in this order and destroyed in reverse, so the settings and the pasture
    // guard are in place before the root exists and outlive its farms.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
};

// This and the next four functions share the signature that displaySum takes as a plain function
// pointer. Each picks one figure of a month's data, for one share.
double revenueOf(const TPlanFinancialData& d, TSharePart s) {
    return d.Revenue().GetDollarsByShare(s);
}
double operatingOf(const TPlanFinancialData& d, TSharePart s) {
    return d.Expenses().TotOperating().GetDollarsByShare(s);
}
double milkOf(const TPlanFinancialData& d, TSharePart s) {
    return d.Stock().TotMilkThisYear().GetDollarsByShare(s);
}
double cashRevenueOf(const TPlanFinancialData& d, TSharePart s) {
    return d.CashRevenue().GetDollarsByShare(s);
}
double opexWagesOf(const TPlanFinancialData& d, TSharePart s) {
    return d.Expenses().TotWages().GetDollarsByShare(s);
}

void expectNear(float actual, double expected) {
    // The tolerance is relative plus a fixed hundredth. An expected 200000 may be off by 2.01, and
    // an expected 0 still leaves 0.01, where a purely relative bound would demand an exact match.
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 0.01);
}

// Checks three statements of one farm against sums taken straight from the plan's periods. The
// rows are read by fixed index, so each row count is asserted before any row is used.
TEST_F(StatementsEndToEnd, OneFarmsStatementsFillFromTheRealPeriods) {
    TFarm& farm = addFarm("Hill", 120, true);
    TPlan& plan = *farm.Plan();
    TProfitLossFarm accrual;
    accrual.Cal = farm.FarmCal();
    accrual.Fill(*farm.FarmCal(), plan, false, false);
    ASSERT_EQ(accrual.Count(), 49);
    // The herd ran and was paid for its milk, half of it to the sharemilker.
    const TReportRow& milk = accrual.GetRow(0);
    EXPECT_GT(milk.Farmer, 0.0f);
    // The scheme gives the milker 50 percent, so both halves should agree. The margin is one part
    // in ten thousand, as each half is a separately rounded float.
    EXPECT_NEAR(milk.Milker, milk.Farmer, 1e-4 * milk.Farmer);
    for (const TSharePart share : {TSharePart::shFarmer, TSharePart::shMilker}) {
        SCOPED_TRACE(static_cast<int>(share));
        const int s = static_cast<int>(share);
        expectNear(accrual.GetRow(0).GetByGroup(s), displaySum(farm, share, &milkOf));
        expectNear(accrual.GetRow(11).GetByGroup(s), displaySum(farm, share, &revenueOf));
        expectNear(accrual.GetRow(43).GetByGroup(s), displaySum(farm, share, &operatingOf));
        // This row is checked as revenue less operating expenses, subtracted in double from two
        // separate sums rather than from the rounded rows above.
        expectNear(accrual.GetRow(44).GetByGroup(s),
                   displaySum(farm, share, &revenueOf) - displaySum(farm, share, &operatingOf));
    }
    // The comparisons above would also pass if both sides were zero, so this proves that there
    // were expenses to compare.
    EXPECT_GT(accrual.GetRow(43).GetByGroup(0), 0.0f);
    // Removing rows shifts the indices of those after them, so it has to come after the last read
    // by fixed index.
    accrual.RemoveEmptyRows();
    EXPECT_LT(accrual.Count(), 49);

    TProfitLossFarm cash;
    cash.Cal = farm.FarmCal();
    cash.FillCash(*farm.FarmCal(), plan, false, false);
    ASSERT_EQ(cash.Count(), 44);
    // The same numbers serve as the row's group and, by the cast, as the share: 1 and 2 are the
    // two shares, while group 0 is used elsewhere for the row as a whole.
    for (const int s : {1, 2})
        expectNear(cash.GetRow(7).GetByGroup(s),
                   displaySum(farm, static_cast<TSharePart>(s), &cashRevenueOf));
    EXPECT_GT(cash.GetRow(7).Milker, 0.0f);

    TOpexFarm opex;
    // Fill gets just the plan here, unlike the profit and loss statement, so the calendar is set
    // on the report beforehand.
    opex.Cal = farm.FarmCal();
    opex.Fill(plan);
    ASSERT_EQ(opex.Count(), 37);
    expectNear(opex.GetRow(2).Farmer, displaySum(farm, TSharePart::shFarmer, &opexWagesOf));
    EXPECT_GT(opex.GetRow(36).Farmer, 0.0f);
    // Milk income is shared, the expenses are not.
    for (int i = 0; i < opex.Count(); ++i) EXPECT_EQ(opex.GetRow(i).Milker, 0.0f) << i;
}

// Built without the half-milk scheme, the farm keeps the sharing it started with. Every row of
// both statements must then leave the milker at exactly zero.
TEST_F(StatementsEndToEnd, NoSharingLeavesTheSharemilkerNothing) {
    TFarm& farm = addFarm("Hill", 120, false);
    ASSERT_EQ(farm.Plan()->Sharing()->Name(), "No Sharing");
    TProfitLossFarm accrual;
    accrual.Fill(*farm.FarmCal(), *farm.Plan(), false, false);
    TOpexFarm opex;
    opex.Cal = farm.FarmCal();
    opex.Fill(*farm.Plan());
    // The casts give both list entries the same pointer type. Without them the braced list has no
    // single element type and the loop does not compile.
    for (const TReportFarm* report :
         {static_cast<const TReportFarm*>(&accrual), static_cast<const TReportFarm*>(&opex)})
        for (int i = 0; i < report->Count(); ++i) {
            EXPECT_EQ(report->GetRow(i).Milker, 0.0f) << i;
            // With nothing for the milker, group 0 has to equal the farmer's figure exactly.
            EXPECT_EQ(report->GetRow(i).GetByGroup(0), report->GetRow(i).Farmer) << i;
        }
    EXPECT_GT(accrual.GetRow(0).Farmer, 0.0f);
    EXPECT_GT(opex.GetRow(36).Farmer, 0.0f);
}

// Fills the same two farms twice, once into a comparison and once into a running sum, then checks
// the sum and the difference column row by row.
TEST_F(StatementsEndToEnd, AllFarmsSumAndComparisonOfTwoOpenFarms) {
    TFarm& hill = addFarm("Hill", 120, true);
    TFarm& vale = addFarm("Vale", 80, false);
    // The calendar and the compare names belong to the root and depend on its farms, so both are
    // brought up to date after the farms are added and before a report is filled.
    root.UpdateCalendar();
    root.BuildCompareNames();
    TCalendar& cal = root.Cal();

    // One statement per farm, as the comparison fills them, and their sum as the all-farms
    // statement makes it.
    TProfitLossCompare compare;
    TProfitLossFarm shown;
    for (TFarm* farm : {&hill, &vale}) {
        TProfitLossFarm& report = compare.Add();
        report.Cal = &cal;
        report.Fill(cal, *farm->Plan(), true, true);
        // A fresh statement per farm is filled with the first flag off, giving 49 rows instead of
        // 50, and is then added into the shown sum.
        TProfitLossFarm scratch;
        scratch.Cal = &cal;
        scratch.Fill(cal, *farm->Plan(), false, true);
        shown.AddFrom(scratch);
    }
    const TProfitLossFarm& first = compare.GetFarm(0);
    const TProfitLossFarm& second = compare.GetFarm(1);
    EXPECT_EQ(first.Name1, hill.CompareName().FarmName);
    EXPECT_EQ(second.Name1, vale.CompareName().FarmName);
    ASSERT_EQ(shown.Count(), 49);
    ASSERT_EQ(first.Count(), 50);
    for (int i = 0; i < shown.Count(); ++i) {
        SCOPED_TRACE(i);
        // Exact equality holds because the expected value is added in double and rounded to float
        // once. Adding in float could differ in the last digit.
        EXPECT_EQ(shown.GetRow(i).Farmer,
                  static_cast<float>(static_cast<double>(first.GetRow(i).Farmer) +
                                     second.GetRow(i).Farmer));
        EXPECT_EQ(shown.GetRow(i).Milker,
                  static_cast<float>(static_cast<double>(first.GetRow(i).Milker) +
                                     second.GetRow(i).Milker));
        EXPECT_EQ(shown.GetRow(i).Tag, i);
    }
    EXPECT_GT(shown.GetRow(0).Farmer, first.GetRow(0).Farmer);
    // Index 49 is the extra row that the first flag adds to a comparison statement, so the shown
    // sum has no such row.
    EXPECT_GT(first.GetRow(49).Farmer, 0.0f);

    compare.RemoveEmptyRows();
    ASSERT_EQ(compare.Count(), 2);
    // The difference is a third report in the same comparison, added after the empty rows are gone
    // so that its rows line up with the two farms. It holds the second farm less the first.
    TProfitLossFarm& difference = compare.Add();
    compare.FillDifference(difference);
    ASSERT_EQ(compare.Count(), 3);
    EXPECT_EQ(difference.Name2, "Difference");
    ASSERT_EQ(difference.Count(), compare.GetFarm(0).Count());
    for (int i = 0; i < difference.Count(); ++i)
        EXPECT_EQ(difference.GetRow(i).Farmer,
                  static_cast<float>(static_cast<double>(compare.GetFarm(1).GetRow(i).Farmer) -
                                     compare.GetFarm(0).GetRow(i).Farmer))
            << i;

    // The operating expenses side by side, the same way.
    TOpexCompare expenses;
    for (TFarm* farm : {&hill, &vale}) {
        TOpexFarm& report = expenses.Add();
        report.Cal = &cal;
        report.Fill(*farm->Plan());
    }
    expenses.RemoveEmptyRows();
    TOpexFarm& opexDifference = expenses.Add();
    expenses.FillDifference(opexDifference);
    EXPECT_EQ(expenses.Count(), 3);
    EXPECT_EQ(opexDifference.Count(), expenses.GetFarm(0).Count());
    // More than one row must survive the removal, or the equal counts above would prove little.
    EXPECT_GT(expenses.GetFarm(0).Count(), 1);
}

}  // namespace statements_end_to_end
}  // namespace
}  // namespace verdane::test
