/*
 * Checks the head counts that an enterprise supplies as denominators, selected by a letter, a span
 * of days and a unit. addPeriod writes daily numbers into the on-farm stock and larger ones into
 * the stock that includes animals off the farm, so a count taken from the wrong part shows. The
 * farm belongs to the fixture and is new for each test.
 */
#include "../model/ResultStandIns.h"
#include "Common/UndoClock.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class EnterpriseDenomTest : public ::testing::Test {
protected:
    // The undo clock is not part of the farm, so it is reset at both ends of a test to keep its
    // state from passing to the next.
    EnterpriseDenomTest() { ResetUndoClock(); }
    ~EnterpriseDenomTest() override { ResetUndoClock(); }
    TEnterprise& add() { return *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem()); }
    // One period of the list with daily numbers on the farm and more off it.
    static void addPeriod(TStockPeriodList& list, std::int32_t first, std::int32_t last, float all,
                          float twice, float once, float milked) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        const float days = static_cast<float>(period.Days());
        TStockSubData& onFarm = period.Data().OnFarm();
        onFarm.All().Number().SetAllTotals(all * days);
        onFarm.NumTAD().SetAllTotals(twice * days);
        onFarm.NumOAD().SetAllTotals(once * days);
        onFarm.NumMilked().SetAllTotals(milked * days);
        // 50 more a day than on the farm: if 'H' read this part it would answer 200 instead of
        // 150.
        period.Data().InclOffFarm().All().Number().SetAllTotals((all + 50) * days);
    }
    TFarm farm{nullptr};
};

// Both periods are ten days long. 'H' is the mean (100 + 200) / 2 = 150, and 'M' the mean of cows
// milked twice plus once a day, (80 + 90) / 2 = 85. 'N' is the mean of the milked numbers, (75 +
// 85) / 2 = 80. 'X' gives the second period's 90 and no mean. The result node at the end covers
// the first period alone, where 'M' is 60 + 20 = 80.
TEST_F(EnterpriseDenomTest, HeadCountsOnTheFarmFromTheUnitsStockList) {
    TEnterprise& enterprise = add();
    EXPECT_EQ(enterprise.StockPeriods().AllUnits().AreaSource(), farm.Plan());
    TStockPeriodList& all = enterprise.StockPeriods().AllUnits();
    addPeriod(all, day(2021, 3, 1), day(2021, 3, 10), 100, 60, 20, 75);
    addPeriod(all, day(2021, 3, 11), day(2021, 3, 20), 200, 90, 0, 85);
    all.SetIntact(true);
    const std::int32_t first = day(2021, 3, 1);
    const std::int32_t last = day(2021, 3, 20);
    const struct {
        char code;
        int unit;
        float expected;
    } rows[] = {{'H', -1, 150}, {'M', -1, 85}, {'N', -1, 80}, {'X', -1, 90},
                {'H', 3, 0},    {'T', -1, 1},  {'Q', -1, 0},  {'H', 1004, 0}};
    // A unit's own list holds the unit's mobs: the enterprise has none in unit 3.
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.code << " unit " << row.unit);
        EXPECT_FLOAT_EQ(enterprise.GetDenom(row.code, first, last, row.unit), row.expected);
    }
    // A result node of the list asks the enterprise for its period's days.
    EXPECT_FLOAT_EQ(all.GetPeriod(0)->Data().OnFarm().DMPot().GetDenom('M'), 80);
}

}  // namespace
}  // namespace verdane::test
