/*
 * Checks how stock periods are looked up and how their figures are read back. The first test
 * covers the split between the shared list and a unit's own list. The second fills two periods of
 * March 2021, joins them with RefreshSets and reads the results through dotted keys, head counts
 * and date lookups.
 */
#include "farm/StockPeriodListSet.h"

#include "../model/ResultStandIns.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/SimpleField.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

TEST(StockPeriodListSet, OwnListsOnlyFromUnitThousand) {
    TStandInFarm farm;
    TStandInOwner owner(&farm);
    TStockPeriodListSet lists(&owner);
    // Indexes 5 and -1 have no list of their own and fall back to the shared one, which Count
    // leaves out: just 1005 adds to it.
    EXPECT_EQ(&lists.GetByUnit(5), &lists.AllUnits());
    EXPECT_EQ(&lists.GetByUnit(-1), &lists.AllUnits());
    TStockPeriodList& unit = lists.GetByUnit(1005);
    EXPECT_NE(&unit, &lists.AllUnits());
    EXPECT_EQ(unit.UnitIndex(), 1005);
    EXPECT_EQ(&lists.GetByUnit(1005), &unit);
    EXPECT_EQ(lists.Count(), 1);
}

TEST(StockPeriodList, DataTreeKeysHeadCountAndJoinedSets) {
    TStandInFarm farm;
    farm.setRun(202103, 12);
    TStandInOwner owner(&farm);
    owner.denominators.values['G'] = 40;
    TStockPeriodList list(&owner);
    TStockPeriod& first = list.Add();
    first.SetStartDate(day(2021, 3, 1));
    first.SetEndDate(day(2021, 3, 10));
    TStockPeriod& second = list.Add();
    second.SetStartDate(day(2021, 3, 11));
    second.SetEndDate(day(2021, 3, 31));
    // Totals are head times days: 200 head over the ten days from 1 to 10 March give 2000, so 4000
    // of DMPot reads as 2.00 per head daily. The mean head count uses the set that includes
    // off-farm stock instead, 2500 / 10 = 250.
    first.Data().OnFarm().All().Number().SetAllTotals(200 * 10);
    first.Data().InclOffFarm().All().Number().SetAllTotals(250 * 10);
    first.Data().OnFarm().DMPot().SetTotal(4000);
    second.Data().OnFarm().DMPot().SetTotal(6000);
    list.RefreshSets();
    list.SetIntact(true);

    std::string output;
    EXPECT_TRUE(first.Data().StringByName("OnFarm.All.Number", output));
    EXPECT_EQ(output, "2000");
    EXPECT_TRUE(first.Data().StringByName("OnFarm.DMPot.DailyPerHead", output));
    EXPECT_EQ(output, "2.00");
    for (const char* key : {"OnFarm.DMK", "InclOffFarm.DMWaste",
                            "OnFarm.Lact.Demand.Pasture.Eaten.DM", "OnFarm.Dry.Number"})
        EXPECT_TRUE(first.Data().StringByName(key, output)) << key;
    EXPECT_FLOAT_EQ(first.Data().GetHeadCount(TPeriodPos::ppMean), 250);
    EXPECT_FLOAT_EQ(first.Data().GetGrazeArea(TPeriodPos::ppMean), 40);

    EXPECT_EQ(list.GetByDate(day(2021, 3, 15)), &second);
    EXPECT_EQ(list.GetMonthByCode(202103, 1)->Count(), 1);
    EXPECT_FLOAT_EQ(list.All().Data().OnFarm().DMPot().Total(), 10000);
    EXPECT_TRUE(list.All().Data().Intact());
    second.Data().OnFarm().DMPot().SetTotal(1000);
    EXPECT_FLOAT_EQ(list.All().Data().OnFarm().DMPot().Total(), 10000);  // kept until cleared
    // Joining again gives 4000 + 1000; the joined set does not follow a changed period by itself.
    list.RefreshSets();
    EXPECT_FLOAT_EQ(list.All().Data().OnFarm().DMPot().Total(), 5000);
}

}  // namespace
}  // namespace verdane::test
