#include "herd/StockPeriodListSet.h"

#include "../model/ResultStandIns.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodSet.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(StockPeriodListSet, OwnListsOnlyFromUnitThousand) {
    TStandInFarm farm;
    TStandInOwner owner(&farm);
    TStandInOwner source(&farm);
    TStockPeriodListSet lists(&owner, &source);
    EXPECT_EQ(&lists.GetByUnit(5), &lists.AllUnits());
    EXPECT_EQ(&lists.GetByUnit(0), &lists.AllUnits());
    EXPECT_EQ(&lists.GetByUnit(999), &lists.AllUnits());
    EXPECT_EQ(&lists.GetByUnit(-1), &lists.AllUnits());
    EXPECT_EQ(&lists.GetListByUnit(-3), &lists.AllUnits());
    EXPECT_EQ(lists.Count(), 0);
    TStockPeriodList& unit = lists.GetByUnit(1005);
    EXPECT_NE(&unit, &lists.AllUnits());
    EXPECT_EQ(unit.UnitIndex(), 1005);
    EXPECT_EQ(unit.Parent(), &owner);
    EXPECT_EQ(unit.AreaSource(), &source);
    EXPECT_EQ(lists.AllUnits().AreaSource(), &source);
    EXPECT_EQ(&lists.GetByUnit(1005), &unit);
    EXPECT_EQ(lists.Count(), 1);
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
    EXPECT_EQ(lists.GetByUnit(1002).Count(), 1);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(filledUnit, 1002);
    EXPECT_EQ(lists.GetByUnit(1002).All().Count(), 1);
    EXPECT_EQ(fills, 1);
}

}  // namespace
}  // namespace verdane::test
