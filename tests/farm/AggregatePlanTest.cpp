// The aggregate plan's fills over the open farms and its denominators.
#include "farm/AggregatePlan.h"

#include "Common/Calendar.h"
#include "FarmTestSupport.h"
#include "TestDays.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/OpenFarmsCalendar.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

using Spans = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Farms get hand-made land or stock periods through their fill handlers, and the tests read the
// root's combined plan, which merges them. A handler is set before the combined list is first
// read; after a change both the farm's list and the combined one must be touched.
class AggregatePlanTest : public ::testing::Test {
protected:
    TFarm& addFarm(std::int32_t start, std::int32_t months) {
        TFarm& farm = *root.AddFarm();
        farm.FarmCal()->Run()->SetStart1Code(start);
        farm.FarmCal()->Run()->SetCount(months);
        // Brings the root's run in line with the farms; tests that set no run of their own on the
        // root depend on it.
        root.UpdateCalendar();
        return farm;
    }
    // The farm's land, by hand: the spans given, with the pastoral area.
    static void setLand(TFarm& farm, Spans spans, float pastoral) {
        // Copies of the spans and the area go into the handler, since it runs after setLand has
        // returned. A second call replaces the handler but does not touch the list, which is left
        // to the caller.
        farm.Plan()->LandPeriods().SetOnFill([=](TPeriodList& sender) {
            auto& list = static_cast<TLandPeriodList&>(sender);
            list.Clear();
            for (const auto& [first, last] : spans) {
                TLandPeriod& period = list.Add();
                period.SetStartDate(first);
                period.SetEndDate(last);
                period.Data().Area().SetPastoral(pastoral);
            }
            list.RefreshSets();
        });
    }
    static Spans months(int year, int month, int count, bool thirds) {
        Spans spans;
        for (int i = 0; i < count; ++i) {
            // Months count on across the year's end: from June 2021, i = 7 gives (5 + 7) / 12 = 1
            // year on and 12 % 12 + 1 = 1, so January 2022.
            const int y = year + (month - 1 + i) / 12;
            const int m = (month - 1 + i) % 12 + 1;
            const std::int32_t last = day(y, m, DaysInAMonth(y, m));
            if (!thirds) {
                spans.emplace_back(day(y, m, 1), last);
                continue;
            }
            spans.emplace_back(day(y, m, 1), day(y, m, 10));
            spans.emplace_back(day(y, m, 11), day(y, m, 20));
            // The last third takes what is left of the month, 21 to 30 in June and 21 to 31 in
            // July.
            spans.emplace_back(day(y, m, 21), last);
        }
        return spans;
    }
    TLandPeriodList& land() { return root.Combined().LandPeriods(); }

    ScratchSettings settings;
    TFarmData root{nullptr};
    OpenFarmsCalendar calendar{root.Cal()};
};

TEST_F(AggregatePlanTest, WithoutFarmsEveryListHasOneEmptyPeriodPerRootMonth) {
    root.Cal().Run()->SetStart1Code(202106);
    root.Cal().Run()->SetCount(5);
    TAggregatePlan& combined = root.Combined();
    EXPECT_EQ(combined.LandPeriods().Count(), 5);
    EXPECT_EQ(combined.StockPeriods().Count(), 5);
    EXPECT_EQ(combined.ModelPeriods().Count(), 5);
    EXPECT_EQ(combined.LandPeriods().GetPeriod(1)->StartDateInt(), day(2021, 7, 1));
    EXPECT_EQ(combined.LandPeriods().GetPeriod(1)->EndDateInt(), day(2021, 7, 31));
    EXPECT_EQ(combined.LandPeriods().All().Data().Area().Total(), 0.0f);
}

TEST_F(AggregatePlanTest, FarmsAddUpOnTheUnionOfTheirPeriods) {
    TFarm& monthly = addFarm(202106, 2);
    TFarm& tenDaily = addFarm(202106, 2);
    setLand(monthly, months(2021, 6, 2, false), 100);
    setLand(tenDaily, months(2021, 6, 2, true), 40);
    // The monthly farm's two periods are cut at the borders of the other farm's thirds, giving
    // six. An area is a level and not an amount per day, so each part keeps the full 100 and adds
    // 40.
    ASSERT_EQ(land().Count(), 6);
    for (int i = 0; i < land().Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(land().GetPeriod(i)->Data().Area().Pastoral(), 140);
    }
    EXPECT_EQ(land().GetPeriod(1)->StartDateInt(), day(2021, 6, 11));
    EXPECT_FLOAT_EQ(root.Combined().GetDenom('F', day(2021, 6, 1), day(2021, 7, 31), -1), 140);
}

TEST_F(AggregatePlanTest, ALaterFarmIsShiftedBackByItsYearsKeepingFebruarysEnd) {
    TFarm& early = addFarm(202106, 36);
    TFarm& later = addFarm(202306, 36);
    // Years aligned: the later farm's results go two years back on the root's run.
    later.FarmCal()->SetOffsetYears(2);
    root.Cal().Run()->SetStart1Code(202106);
    root.Cal().Run()->SetCount(36);
    // The early farm has no land, so the area of 10 can come only from the later one.
    setLand(early, {}, 0);
    // Both spans end on the last day of February, and so must the shifted ones: a plain step of
    // two years would give 29 February 2022, which does not exist, and would stop a day short in
    // 2024.
    setLand(later, {{day(2024, 2, 1), day(2024, 2, 29)}, {day(2026, 2, 1), day(2026, 2, 28)}}, 10);
    const struct {
        const char* name;
        std::int32_t first;
        std::int32_t last;
    } rows[] = {{"29 February 2024 to 2022", day(2022, 2, 1), day(2022, 2, 28)},
                {"28 February 2026 to 2024", day(2024, 2, 1), day(2024, 2, 29)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TLandPeriod& period = *land().GetByDate(row.first);
        EXPECT_EQ(period.StartDateInt(), row.first);
        EXPECT_EQ(period.EndDateInt(), row.last);
        EXPECT_FLOAT_EQ(const_cast<TLandPeriod&>(period).Data().Area().Pastoral(), 10);
    }
}

TEST_F(AggregatePlanTest, DenominatorsByCode) {
    TFarm& farm = addFarm(202106, 1);
    setLand(farm, months(2021, 6, 1, false), 80);
    farm.Plan()->StockPeriods().SetOnFill([](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        TStockPeriod& period = list.Add();
        period.SetStartDate(day(2021, 6, 1));
        period.SetEndDate(day(2021, 6, 30));
        // Totals are head times days: 200 * 30 = 6000 over June's 30 days gives 200 a day. The
        // total with off-farm stock differs, so 'H' returning 200 shows that it counts the stock
        // on the farm.
        period.Data().OnFarm().All().Number().SetAllTotals(200 * 30.0f);
        period.Data().InclOffFarm().All().Number().SetAllTotals(260 * 30.0f);
        list.RefreshSets();
    });
    const struct {
        char code;
        float expected;
    } rows[] = {{'H', 200}, {'A', 80}, {'G', 80}, {'T', 1}, {'Q', 0}, {'N', 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_FLOAT_EQ(root.Combined().GetDenom(row.code, day(2021, 6, 1), day(2021, 6, 30), 3),
                        row.expected);
    }
}

TEST_F(AggregatePlanTest, ARefillFollowsTheFarmsPeriodsWhenTheyChange) {
    TFarm& farm = addFarm(202106, 2);
    const struct {
        const char* name;
        Spans spans;
        float pastoral;
        int count;
        std::vector<float> expected;  // by period
    } rows[] = {
        {"monthly", months(2021, 6, 2, false), 100, 2, {100, 100}},
        {"the same again", months(2021, 6, 2, false), 70, 2, {70, 70}},
        {"by thirds", months(2021, 6, 2, true), 40, 6, {40, 40, 40, 40, 40, 40}},
        {"June alone", months(2021, 6, 1, false), 30, 2, {30, 0}},
        {"none", {}, 20, 2, {0, 0}},
    };
    // The rows run in order on one farm and one combined plan, so each fill starts from what the
    // row before left, including the step from six periods down to two.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setLand(farm, row.spans, row.pastoral);
        farm.Plan()->LandPeriods().Touch();
        land().Touch();
        // The root's run still holds July, so a farm with June alone, or with nothing, gives two
        // periods with zeros where land is missing.
        ASSERT_EQ(land().Count(), row.count);
        for (int i = 0; i < row.count; ++i) {
            SCOPED_TRACE(i);
            TLandPeriod& period = *land().GetPeriod(i);
            // A day count left from the last fill would fail here: period 1 is July with 31 days
            // when monthly, but 11 to 20 June with 10 by thirds.
            EXPECT_EQ(period.Days(), period.EndDateInt() - period.StartDateInt() + 1);
            EXPECT_FLOAT_EQ(period.Data().Area().Pastoral(), row.expected[i]);
        }
    }
}

// A diet's shares are kept by an add of nothing eaten: a refill must not inherit the last
// fill's.
TEST_F(AggregatePlanTest, ARefilledStockPeriodKeepsNoDietShareOfTheLastFill) {
    TFarm& farm = addFarm(202106, 1);
    setLand(farm, months(2021, 6, 1, false), 80);
    float eaten = 300;
    // Captures by reference, so that the new value of eaten below reaches the next fill. The share
    // of 0.5 is set each time, even when nothing is eaten.
    farm.Plan()->StockPeriods().SetOnFill([&](TPeriodList& sender) {
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        TStockPeriod& period = list.Add();
        period.SetStartDate(day(2021, 6, 1));
        period.SetEndDate(day(2021, 6, 30));
        TDietField& demand = period.Data().InclOffFarm().All().Demand();
        demand.Pasture().Eaten().DM().SetTotal(eaten);
        demand.SetMainPct(0.5f);
        period.Data().OnFarm().All().Number().SetAllTotals(200 * 30.0f);
        list.RefreshSets();
    });
    TStockPeriodList& stock = root.Combined().StockPeriods();
    ASSERT_EQ(stock.Count(), 1);
    EXPECT_FLOAT_EQ(stock.GetPeriod(0)->Data().InclOffFarm().All().Demand().MainPct(), 0.5f);
    eaten = 0;
    farm.Plan()->StockPeriods().Touch();
    stock.Touch();
    ASSERT_EQ(stock.Count(), 1);
    const TStockPeriod& period = *stock.GetPeriod(0);
    EXPECT_EQ(period.Data().InclOffFarm().All().Demand().MainPct(), 0.0f);
    EXPECT_EQ(period.Data().InclOffFarm().All().Demand().GetTotDMEaten(false), 0.0f);
    // The head count shows that the second fill did take in the farm's period; the zeros above do
    // not come from an empty one.
    EXPECT_FLOAT_EQ(period.Data().OnFarm().All().Number().Daily(), 200);
}

}  // namespace
}  // namespace verdane::test
