#include "herd/StockPeriodListSet.h"

#include "../model/ResultStandIns.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodSet.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// A farm unit's index answers the unit's own list, as a number from 1000 does; only a negative
// unit answers the whole farm's.
TEST(StockPeriodListSet, EveryUnitNumberHasAListOfItsOwn) {
    TStandInFarm farm;
    TStandInOwner owner(&farm);
    TStandInOwner source(&farm);
    TStockPeriodListSet lists(&owner, &source);
    EXPECT_EQ(&lists.GetByUnit(-1), &lists.AllUnits());
    EXPECT_EQ(&lists.GetListByUnit(-3), &lists.AllUnits());
    // The two requests for negative units above added nothing, so the whole farm's list is not
    // part of Count.
    EXPECT_EQ(lists.Count(), 0);
    for (const int number : {0, 5, 999, 1005}) {
        SCOPED_TRACE(number);
        TStockPeriodList& unit = lists.GetByUnit(number);
        EXPECT_NE(&unit, &lists.AllUnits());
        EXPECT_EQ(unit.UnitIndex(), number);
        EXPECT_EQ(unit.Parent(), &owner);
        EXPECT_EQ(unit.AreaSource(), &source);
        EXPECT_EQ(&lists.GetByUnit(number), &unit);
        EXPECT_EQ(&lists.GetListByUnit(number), &unit);
    }
    EXPECT_NE(&lists.GetByUnit(0), &lists.GetByUnit(5));
    EXPECT_EQ(lists.AllUnits().AreaSource(), &source);
    EXPECT_EQ(lists.Count(), 4);
}

TEST(StockPeriodListSet, AUnitListFillsThroughTheSetsHandler) {
    TStandInFarm farm;
    farm.setRun(202103, 12);
    TStandInOwner owner(&farm);
    TStockPeriodListSet lists(&owner, nullptr);
    int fills = 0;
    int filledUnit = 0;
    lists.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        filledUnit = sender.UnitIndex();
        TStockPeriod& period = static_cast<TStockPeriodList&>(sender).Add();
        period.SetStartDate(day(2021, 3, 1));
        period.SetEndDate(day(2021, 3, 31));
        sender.RefreshSets();
    });
    // Count sets off the fill; the second request for unit 1002 finds the list filled, so the
    // handler has still run only once.
    EXPECT_EQ(lists.GetByUnit(1002).Count(), 1);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(filledUnit, 1002);
    EXPECT_EQ(lists.GetByUnit(1002).All().Count(), 1);
    EXPECT_EQ(fills, 1);
}

}  // namespace
}  // namespace verdane::test
