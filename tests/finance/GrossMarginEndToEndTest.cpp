// The gross margin and profitability statements over a whole farm's real results: the herd run
// and the plan's money fill, with a sharing scheme that gives the sharemilker half the milk.
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "StatementFarm.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/FinancialParameter.h"
#include "finance/GrossMargin.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/Profitability.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {
// Its own namespace: the helpers' short names stay apart from those of files built with it.
namespace gross_margin_end_to_end {

// Members are initialised in declaration order, so root exists before a farm is added to it, and
// the constructor body fills a farm whose plan is already reachable.
class GrossMarginEndToEnd : public ::testing::Test {
protected:
    GrossMarginEndToEnd() {
        farm.SetName("Hill");
        buildStatementFarm(farm, 120, true);
    }

    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root{nullptr};
    // Reference into root, which has to stay declared above it; the same goes for plan, which is
    // reached through farm.
    TFarm& farm = *root.AddFarm();
    TPlan& plan = *farm.Plan();
};

TEST_F(GrossMarginEndToEnd, EnterpriseStockCostsAddUpToThePlans) {
    ASSERT_EQ(plan.Enterprises().Count(), 1);
    TEnterprise& herd = *plan.Enterprises().GetEnterprise(0);
    TGrossMarginFarm whole;
    whole.Cal = farm.FarmCal();
    whole.FillFromPlan(plan, false, false, 0);
    TGrossMarginFarm enterprise;
    enterprise.Cal = farm.FarmCal();
    enterprise.FillFromEnterprise(herd, false);
    // The herd ran, milked and cost money.
    EXPECT_GT(enterprise.GetRow(11).Farmer, 0.0f);
    // Farmer and milker amounts must agree to one part in ten thousand, which is how the even milk
    // split shows in the total milk row.
    EXPECT_NEAR(enterprise.GetRow(11).Milker, enterprise.GetRow(11).Farmer,
                1e-4 * enterprise.GetRow(11).Farmer);
    EXPECT_GT(enterprise.GetRow(11).Number, 0.0f);
    double costs = 0.0;
    // The enterprise and plan sums are kept apart so that the plan's can be shown to be above zero
    // and the enterprise's can be held against its own total row.
    double planCosts = 0.0;
    // Off-farm grazing, health, breeding, farm dairy and electricity in both forms.
    const int planRows[] = {21, 23, 24, 25, 26};
    // Enterprise rows 14 to 18 run on without a gap, while the plan's layout has its crop and feed
    // total at row 22, so the plan rows come from a table. For c = 1, enterprise row 15 is
    // compared with plan row 23.
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        const float mine = enterprise.GetRow(14 + c).GetByGroup(0);
        const float ours = whole.GetRow(planRows[c]).GetByGroup(0);
        EXPECT_NEAR(mine, ours, 1e-4 * std::fabs(ours) + 0.01);
        costs += mine;
        planCosts += ours;
    }
    // Without this, two statements full of zeros would pass the comparisons above.
    EXPECT_GT(planCosts, 0.0);
    EXPECT_NEAR(enterprise.GetRow(19).GetByGroup(0), costs, 1e-4 * costs + 0.01);
    EXPECT_GT(enterprise.GetRow(13).DM, 0.0f);

    // The species group of the one enterprise earns what it earns.
    TSpeciesGroup* group = nullptr;
    // The loop has no break, so a later group holding the herd would win over an earlier one. The
    // pointer stays null when no group holds it, which the assertion catches before it is
    // dereferenced.
    for (int g = 0; g < plan.SpeciesGroups().Count(); ++g)
        if (plan.SpeciesGroups().GetGroup(g)->IndexOf(&herd) >= 0)
            group = plan.SpeciesGroups().GetGroup(g);
    ASSERT_NE(group, nullptr);
    TGrossMarginFarm species;
    species.Cal = farm.FarmCal();
    species.FillFromGroup(*group, false);
    // Groups 1 and 2 are the farmer's and the sharemilker's money, so a wrong split shows even
    // where the sum of both is right.
    for (const int s : {1, 2})
        EXPECT_NEAR(species.GetRow(13).GetByGroup(s), enterprise.GetRow(13).GetByGroup(s),
                    1e-5 * std::fabs(enterprise.GetRow(13).GetByGroup(s)) + 0.01)
            << s;
    EXPECT_EQ(species.GetRow(15).Number, enterprise.GetRow(15).Number);
    EXPECT_GT(species.GetRow(15).Number, 0.0f);
}

TEST_F(GrossMarginEndToEnd, OneMonthsMarginAndProfitAreThePlansOwn) {
    const TMonthList& months = farm.FarmCal()->Display()->Months();
    int seen = 0;
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        SCOPED_TRACE(code);
        TPlanFinancialPeriodSet* set = plan.FinancialPeriods().GetMonthByCode(code, 0);
        // A month may have no set or an empty one and is then skipped, so the count after the loop
        // has to prove that twelve months were really compared.
        if (!set || !set->Any()) continue;
        ++seen;
        TGrossMarginFarm margin;
        margin.Cal = farm.FarmCal();
        margin.FillFromPlan(plan, false, false, code);
        EXPECT_FLOAT_EQ(margin.GetRow(30).GetByGroup(0),
                        set->Data().Margin().GetDollarsByShare(TSharePart::shTot));
    }
    EXPECT_EQ(seen, 12);
    TProfitabilityFarm profit;
    profit.Cal = farm.FarmCal();
    profit.Fill(plan, false);
    // Added up in double from the monthly sets, independently of the statement, which sums the
    // same range into row 17.
    double sum = 0.0;
    for (int m = 0; m < months.Count(); ++m) {
        TPlanFinancialPeriodSet* set =
            plan.FinancialPeriods().GetMonthByCode(months.GetMonth(m)->Code(), 0);
        if (set && set->Any())
            sum += set->Data().Profitability().GetDollarsByShare(TSharePart::shTot);
    }
    EXPECT_NEAR(profit.GetRow(17).GetByGroup(0), sum, 1e-5 * std::fabs(sum) + 0.01);
    // A zero sum would also match an empty statement, so it is ruled out.
    EXPECT_NE(sum, 0.0);
}

}  // namespace gross_margin_end_to_end
}  // namespace
}  // namespace verdane::test
