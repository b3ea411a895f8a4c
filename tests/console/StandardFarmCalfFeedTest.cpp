// The cost of the calves' feed on a standard farm, where the heifer calves really eat "Calf Meal"
// from August to October, bought automatically.
#include "Common/UndoDaily.h"
#include "console/UGenerator.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane::test {
namespace {

constexpr std::int32_t CalfFeedYear = 2020;

std::int32_t seasonMonth(int month) {
    return (month >= 6 ? CalfFeedYear : CalfFeedYear + 1) * 100 + month;
}

class StandardFarmCalfFeed : public ::testing::Test {
protected:
    StandardFarmCalfFeed() { TFarmGenerator().FillStandardFarm(farm, 1, false, CalfFeedYear); }

    TFeed& feed(const char* name) {
        TFeed* found = farm.Feeds().FindByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    TPlan& plan() { return *farm.Plan(); }

    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
};

TEST_F(StandardFarmCalfFeed, IsCostedInTheMonthsTheCalvesEatAtTheMonthsPrice) {
    double season = 0;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const float cost = plan().GetModelCalfFeed(seasonMonth(month));
        season += cost;
        if (month >= 8 && month <= 10)
            EXPECT_GT(cost, 0.0f);
        else
            EXPECT_EQ(cost, 0.0f);
    }
    // The season's figure is the display range's twelve months.
    EXPECT_NEAR(plan().GetModelCalfFeed(0), season, 1e-3 * season);

    // The meal is costed at its month's price.
    TFeed& meal = feed("Calf Meal");
    const std::int32_t august = seasonMonth(8);
    const float cost = plan().GetModelCalfFeed(august);
    meal.CashPrices().SetDailyByMonth(august, 0, 2 * meal.CashPrices().GetDailyByMonth(august, 0));
    EXPECT_FLOAT_EQ(plan().GetModelCalfFeed(august), 2 * cost);
}

}  // namespace
}  // namespace verdane::test
