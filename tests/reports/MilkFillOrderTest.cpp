// The plan's calf milk on a standard farm whose calves are fed colostrum from their diets: the
// same whichever of the plan's lists is read first.
#include "../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "model/SimpleField.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::int32_t CalfMilkMonth = 202609;

struct FillOrder {
    const char* name;
    std::function<void(TPlan&)> first;
};

// Model calf litres of every month of the run, after the order's first reads.
std::vector<float> calfLitresByMonth(const FillOrder& order) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 4, false, 2026);
    TPlan& plan = *farm.Plan();
    order.first(plan);
    TMilkPeriodList& milk = plan.MilkPeriods();
    milk.EnsureFilled();
    plan.FinancialPeriods().EnsureFilled();
    std::vector<float> litres;
    for (std::int32_t code = 202606; code <= 202705;
         code = code % 100 == 12 ? code + 89 : code + 1) {
        TMilkPeriodSet* set = milk.GetMonthByCode(code, 0);
        litres.push_back(set ? set->Data().ModelCalfMilk().Litres().Total() : -1.0f);
    }
    return litres;
}

TEST(PlanMilkFillOrder, CalfMilkIsTheSameWhicheverListIsFilledFirst) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    const FillOrder orders[] = {
        {"money first", [](TPlan& plan) { plan.FinancialPeriods().EnsureFilled(); }},
        {"milk first", [](TPlan&) {}},
        {"stock first", [](TPlan& plan) { plan.StockPeriods().AllUnits().EnsureFilled(); }},
    };
    const std::vector<float> reference = calfLitresByMonth(orders[0]);
    ASSERT_EQ(reference.size(), 12u);
    // September's calves drink whole milk beyond the colostrum their dams give.
    EXPECT_GT(reference[CalfMilkMonth % 100 - 6], 0.0f);
    for (const FillOrder& order : orders) {
        SCOPED_TRACE(order.name);
        EXPECT_EQ(calfLitresByMonth(order), reference);
    }
}

}  // namespace
}  // namespace verdane::test
