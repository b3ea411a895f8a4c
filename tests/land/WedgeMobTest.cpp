/*
 * Checks the milker and dry groups that a dairy mob brings to the feed wedge: which mobs take
 * part, where intake and animal numbers come from, and how edits to those numbers spread. A group
 * has local numbers of its own, and GetNumber returns these or the herd's period numbers depending
 * on whether the mob is on wedge numbers. The farm's list of groups gathers the groups of the mobs
 * taking part and works out totals and means over them. Tests that loop over cases build a new
 * farm for each case where an earlier one would leave changes behind.
 */
#include "land/WedgeMob.h"

#include "Common/FileVersion.h"
#include "Common/SharedTypes.h"
#include "WedgeTestSupport.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobState.h"
#include "herd/MobSubPeriod.h"
#include "land/FWSubMobList.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class WedgeMobTest : public ::testing::Test {
protected:
    // Days count from 1, so day(1) is the first day of the run, 1 June 2019, and day(11) opens the
    // second third of that month.
    std::int32_t day(int n) { return farm.start() + n - 1; }
    // Copies the list's pointers in list order, so one comparison checks both membership and
    // order.
    std::vector<TWedgeSubMob*> groups() {
        TFWSubMobList& list = farm.wedge().SubMobs();
        std::vector<TWedgeSubMob*> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetSubMob(i));
        return out;
    }

    // Declared before the farm, so the view guard is set up first and released last, after the
    // farm is gone.
    WedgeViewGuard view;
    WedgeFarm farm;
};

TEST_F(WedgeMobTest, AHeiferMobTakesPartWithMilkersOnlyWhenItCanCalveWithinTheRun) {
    struct Row {
        std::int32_t ageMonths;
        bool canLactate;
    };
    // The two ages lie on either side of the limit. At 10 months the mob brings milkers and dries;
    // at 9 it brings its dries alone, which then go by the mob's plain name because there is
    // nothing to tell them apart from.
    for (const Row& row : {Row{10, true}, Row{9, false}}) {
        SCOPED_TRACE(row.ageMonths);
        WedgeViewGuard clean;
        WedgeFarm local;
        TDairy& heifers = local.mob("Heifers", 0.0f, 10.0f);
        heifers.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        heifers.SetMixedAge(false);
        heifers.SetStartAge(row.ageMonths);
        // The cases rest on the age at the start of the year, so the test stops here if the
        // setters did not produce it.
        ASSERT_FLOAT_EQ(heifers.AgeAtYearStart(), static_cast<float>(row.ageMonths));
        EXPECT_EQ(heifers.Wedge().CanLactate(), row.canLactate);
        TFWSubMobList& list = local.wedge().SubMobs();
        ASSERT_EQ(list.Count(), row.canLactate ? 2 : 1);
        // Dries come last in both cases: index 1 when there are milkers, index 0 when there are
        // not.
        EXPECT_EQ(list.GetSubMob(list.Count() - 1), &heifers.Wedge().Dries());
        EXPECT_EQ(heifers.Wedge().Dries().Name(), row.canLactate ? "Heifers (Dries)" : "Heifers");
    }
}

TEST_F(WedgeMobTest, GrazedOffAndExcludedMobsTakeNoPart) {
    TDairy& home = farm.mob("Home", 10.0f, 5.0f);
    TDairy& away = farm.mob("Away", 10.0f, 5.0f);
    TDairy& left = farm.mob("Left out", 10.0f, 5.0f);
    away.SetOwnership(TOwnership::osGrazedOff);
    left.Wedge().SetInclude(false);
    EXPECT_EQ(groups(),
              (std::vector<TWedgeSubMob*>{&home.Wedge().Milkers(), &home.Wedge().Dries()}));
    EXPECT_EQ(home.Wedge().Milkers().Index, 0);
    EXPECT_EQ(home.Wedge().Dries().Index, 1);
}

TEST_F(WedgeMobTest, IntakeComesFromTheStockResultsOfTheDaysThird) {
    TDairy& mob = farm.mob("Herd", 100.0f, 20.0f);
    const std::int32_t eleventh = day(11);
    // The functions give intake per head by day, for milkers and then dries; the last two
    // arguments are the animal numbers held in the stock results. The milkers' step from 12 to 14
    // falls on the 11th, where a new third begins.
    farm.setIntake(
        mob, [=](std::int32_t d) { return d < eleventh ? 12.0f : 14.0f; },
        [](std::int32_t) { return 8.0f; }, 100.0f, 20.0f);
    TWedgeSubMob& milkers = mob.Wedge().Milkers();
    TWedgeSubMob& dries = mob.Wedge().Dries();
    EXPECT_FLOAT_EQ(milkers.GetIntake(day(10)), 12.0f);
    EXPECT_FLOAT_EQ(milkers.GetIntake(day(11)), 14.0f);
    EXPECT_FLOAT_EQ(dries.GetIntake(day(11)), 8.0f);
    // A day just outside the run, on either side, gives 0.
    EXPECT_EQ(milkers.GetIntake(farm.start() - 1), 0.0f);
    EXPECT_EQ(milkers.GetIntake(farm.end() + 1), 0.0f);
    EXPECT_FLOAT_EQ(milkers.GetTotIntake(day(11)), 1400.0f);
    TFWSubMobList& list = farm.wedge().SubMobs();
    EXPECT_FLOAT_EQ(list.GetTotIntake(day(11)), 1400.0f + 160.0f);
    // The mean is weighted by animals: 100 at 14 and 20 at 8 make 1560 over 120 head, or 13. A
    // plain mean of the two groups would be 11.
    EXPECT_FLOAT_EQ(list.GetIntake(day(11)), 1560.0f / 120.0f);
}

TEST_F(WedgeMobTest, MilkersWithoutMilkersInTheResultsEatNothingAndDoNotGraze) {
    TDairy& mob = farm.mob("Herd", 100.0f, 0.0f);
    // The wedge has 100 milkers while the stock results have none. The results decide, so the 12
    // per head is not used and the group counts no animals with intake.
    farm.setIntake(
        mob, [](std::int32_t) { return 12.0f; }, [](std::int32_t) { return 0.0f; }, 0.0f, 0.0f);
    TPastoralBlock& block = farm.block("North");
    // The paddock gives the run something to graze, so the empty grazing list comes from the
    // missing intake and not from a lack of pasture.
    farm.paddock(block, "A", 10.0f, 2000.0f);
    EXPECT_EQ(mob.Wedge().Milkers().GetIntake(day(1)), 0.0f);
    EXPECT_EQ(mob.Wedge().Milkers().GetNumberWithIntake(day(1)), 0.0f);
    farm.wedge().Run();
    EXPECT_FALSE(mob.Wedge().Milkers().Grazings().Any());
}

TEST_F(WedgeMobTest, TheListsMeanIntakeOnADayWithoutAnimalsIsTheLastOneWorkedOut) {
    TDairy& mob = farm.mob("Herd", 100.0f, 0.0f);
    farm.setIntake(
        mob, [](std::int32_t) { return 12.0f; }, [](std::int32_t) { return 0.0f; }, 100.0f, 0.0f);
    TFWSubMobList& list = farm.wedge().SubMobs();
    // This call matters beyond its own check: it leaves behind the 12 that day 5 returns. With no
    // animals on that day there is nothing to divide by, so the list falls back on the last mean
    // it worked out.
    EXPECT_FLOAT_EQ(list.GetIntake(day(1)), 12.0f);
    mob.Wedge().Milkers().Number().SetByDate(day(5), 0.0f);
    EXPECT_EQ(list.GetNumber(day(5)), 0.0f);
    EXPECT_FLOAT_EQ(list.GetIntake(day(5)), 12.0f);
}

TEST_F(WedgeMobTest, SetNumberOfTheMobEditsTheWedgesOwnNumbers) {
    struct Row {
        const char* name;
        TDairyState state;
        float milkers, dries;  // on day 5 before
        float x;
        bool reconcile;
        float milkersAfter, driesAfter;  // on day 10
    };
    // A total is split by the present milking share: 60 over 30 and 10 gives 45 and 15. The
    // milkers are rounded and the dries take the rest, so 5 over 1 and 1 gives 2.5, then 2 and 3.
    // Reconciling keeps the old total of 40 by changing the other group: 25 dries leave 15
    // milkers. That other group stops at 0, as with 50 milkers.
    for (const Row& row : {
             Row{"total split by the milking share", TDairyState::dsAll, 30, 10, 60, false, 45, 15},
             Row{"total halves to even", TDairyState::dsAll, 1, 1, 5, false, 2, 3},
             Row{"total of empty groups goes to the dries", TDairyState::dsAll, 0, 0, 40, false, 0,
                 40},
             Row{"dries reconciled", TDairyState::dsDry, 30, 10, 25, true, 15, 25},
             Row{"milkers reconciled", TDairyState::dsLact, 30, 10, 35, true, 35, 5},
             Row{"milkers above the total leave no dries", TDairyState::dsLact, 30, 10, 50, true,
                 50, 0},
         }) {
        SCOPED_TRACE(row.name);
        WedgeViewGuard clean;
        WedgeFarm local;
        TDairy& mob = local.mob("Herd", row.milkers, row.dries);
        const std::int32_t d = local.start() + 9;
        mob.Wedge().SetNumber(d, d, row.x, row.state, row.reconcile);
        EXPECT_EQ(mob.Wedge().Milkers().GetLocalNumber(d), row.milkersAfter);
        EXPECT_EQ(mob.Wedge().Dries().GetLocalNumber(d), row.driesAfter);
        // Days before the edit window keep their numbers.
        EXPECT_EQ(mob.Wedge().Milkers().GetLocalNumber(d - 1), row.milkers);
    }
}

TEST_F(WedgeMobTest, SetNumberOfDriesWithoutReconcilingStopsTheMilkersAfterIt) {
    TDairy& mob = farm.mob("Herd", 30.0f, 10.0f);
    // Inside the window of days 5 to 8 the milkers keep their 30. From day 9 they are 0 and stay
    // so, as day 60 shows.
    mob.Wedge().SetNumber(day(5), day(8), 12.0f, TDairyState::dsDry, false);
    EXPECT_EQ(mob.Wedge().Dries().GetLocalNumber(day(6)), 12.0f);
    EXPECT_EQ(mob.Wedge().Milkers().GetLocalNumber(day(8)), 30.0f);
    EXPECT_EQ(mob.Wedge().Milkers().GetLocalNumber(day(9)), 0.0f);
    EXPECT_EQ(mob.Wedge().Milkers().GetLocalNumber(day(60)), 0.0f);
}

TEST_F(WedgeMobTest, SetNumberOfTheListSpreadsANewTotalOverTheGroups) {
    TDairy& first = farm.mob("First", 30.0f, 10.0f);
    TDairy& second = farm.mob("Second", 25.0f, 0.0f);
    TFWSubMobList& list = farm.wedge().SubMobs();
    // 65 animals to 130: the largest group, the first milkers, takes what rounding leaves.
    list.SetNumber(day(3), 131.0f);
    // The shares of 131 over 65 animals are 20.15 for 10 dries and 50.38 for 25 milkers, stored as
    // 20 and 50. The first milkers' own share of 60.46 would round to 60, but they take 131 - 70 =
    // 61, which keeps the sum exact.
    EXPECT_EQ(first.Wedge().Dries().GetLocalNumber(day(3)), 20.0f);
    EXPECT_EQ(second.Wedge().Milkers().GetLocalNumber(day(3)), 50.0f);
    EXPECT_EQ(first.Wedge().Milkers().GetLocalNumber(day(3)), 61.0f);
    EXPECT_EQ(list.GetNumber(day(3)), 131.0f);

    WedgeViewGuard clean;
    WedgeFarm empty;
    TDairy& a = empty.mob("A", 0.0f, 0.0f);
    TDairy& b = empty.mob("B", 0.0f, 0.0f);
    TFWSubMobList& none = empty.wedge().SubMobs();
    // With all groups at zero there are no shares to spread by, so the whole total goes to the
    // first group in the list.
    none.SetNumber(empty.start(), 12.0f);
    EXPECT_EQ(a.Wedge().Milkers().GetLocalNumber(empty.start()), 12.0f);
    EXPECT_EQ(a.Wedge().Dries().GetLocalNumber(empty.start()), 0.0f);
    EXPECT_EQ(b.Wedge().Milkers().GetLocalNumber(empty.start()), 0.0f);
}

TEST_F(WedgeMobTest, LocalNumbersMoveByYearsAndTheRecordsGo) {
    TDairy& mob = farm.mob("Herd", 30.0f, 10.0f);
    TWedgeSubMob& milkers = mob.Wedge().Milkers();
    // The record is there so that the count of 0 after the move means something.
    milkers.GrazingRecords().AddRecord();
    int fired = 0;
    farm.wedge().OnDateChange = [&](TFeedWedge&) { ++fired; };
    milkers.SetLocalNumber(day(40), 44.0f);
    milkers.SetLocalNumberByRange(day(50), day(52), 46.0f);
    // Each call fires once: the range edit counts as one change, not as three days.
    EXPECT_EQ(fired, 2);
    // A number holds until the next one set, so day 49 still has the 44 of day 40. The mean over
    // four days is (44 + 138) / 4 = 45.5.
    EXPECT_FLOAT_EQ(milkers.GetNumberByRange(day(49), day(52)), (44.0f + 3 * 46.0f) / 4.0f);
    EXPECT_TRUE(mob.Wedge().Any());
    mob.Wedge().MoveYear(1);
    // Day 40 of the run is 10 July 2019, and its number is found on the same calendar day a year
    // later. The grazing records are dropped, not moved.
    EXPECT_EQ(milkers.GetLocalNumber(dayOf(2020, 7, 10)), 44.0f);
    EXPECT_EQ(milkers.GrazingRecords().Count(), 0);
    mob.Wedge().Clear();
    EXPECT_FALSE(mob.Wedge().Any());
}

TEST_F(WedgeMobTest, GetAnyAndIsCurrentLookAtTheGroupsNumbers) {
    TDairy& mob = farm.mob("Herd", 0.0f, 0.0f);
    TWedgeSubMob& milkers = mob.Wedge().Milkers();
    // Animals are present on 15 June alone, since the zero of the 16th ends the number set the day
    // before. That day lies in the second third, so GetAny finds it for part 2 and for part 0, the
    // whole month, but not for parts 1 and 3.
    milkers.Number().SetByDate(dayOf(2019, 6, 15), 10.0f);
    milkers.Number().SetByDate(dayOf(2019, 6, 16), 0.0f);
    EXPECT_TRUE(milkers.GetAny(201906, 0));
    EXPECT_FALSE(milkers.GetAny(201906, 1));
    EXPECT_TRUE(milkers.GetAny(201906, 2));
    EXPECT_FALSE(milkers.GetAny(201906, 3));
    WedgeView().WedgeDay1 = dayOf(2019, 6, 1);
    WedgeView().WedgeDay2 = dayOf(2019, 6, 14);
    EXPECT_FALSE(milkers.IsCurrent());
    // The last day of the view counts as inside it: ending on the 14th misses the animals, ending
    // on the 15th finds them.
    WedgeView().WedgeDay2 = dayOf(2019, 6, 15);
    EXPECT_TRUE(milkers.IsCurrent());
}

TEST_F(WedgeMobTest, AnOldFileFlagSwitchesTheWedgeOn) {
    struct Row {
        std::int16_t version;
        bool flagRead;
    };
    // The versions sit on both edges of the range that carries the flag, 6378 to 6402 inclusive.
    for (const Row& row : {Row{6377, false}, Row{6378, true}, Row{6402, true}, Row{6403, false}}) {
        SCOPED_TRACE(row.version);
        WedgeViewGuard clean;
        WedgeFarm local;
        // The wedge is switched off first, so that finding it on afterwards can come from the flag
        // alone.
        local.land.farm.SetAllowWedge(false);
        auto& mob =
            static_cast<TDairy&>(*local.enterprise().Mobs().AddSpeciesItem(TSpecies::spDairy));
        MemoryStream s;
        // Four zero counts stand for four empty lists; the flag byte follows them when the version
        // has one.
        for (int list = 0; list < 4; ++list) s.WriteInt32(0);
        if (row.flagRead) s.WriteUInt8(1);
        s.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        mob.Wedge().Milkers().ReadStream(s);
        // Nothing may be left over: a reader that skipped the flag in version 6378 would leave one
        // byte here.
        EXPECT_EQ(s.Remaining(), 0u);
        // One flag on a mob's milkers reaches three places: the farm's permission, the plan's
        // stored model and the mob's own choice of numbers.
        EXPECT_EQ(local.land.farm.AllowWedge(), row.flagRead);
        EXPECT_EQ(local.plan().Model().StoredWedgeModel(), row.flagRead);
        EXPECT_EQ(mob.WedgeNumbers(), row.flagRead);
    }
}

// The herd's numbers by hand: 40 milkers and 20 dries from the run's start, 35 and 25 from the
// 1st of August.
void fillMobPeriods(TDairy& mob, std::int32_t start, std::int32_t august, std::int32_t end) {
    mob.MobPeriods().SetOnFill([=](TPeriodList& sender) {
        auto& list = static_cast<TMobPeriodList&>(sender);
        const std::int32_t starts[] = {start, august};
        const std::int32_t ends[] = {august - 1, end};
        const std::int32_t milking[] = {40, 35};
        const std::int32_t dry[] = {20, 25};
        for (int i = 0; i < 2; ++i) {
            TMobPeriod& period = list.Add();
            period.SetStartDate(starts[i]);
            period.SetEndDate(ends[i]);
            period.TAD().SetNumberTot(milking[i]);
            period.Dry().SetNumberTot(dry[i]);
        }
        sender.RefreshSets();
    });
    mob.MobPeriods().Touch();
}

TEST_F(WedgeMobTest, WedgeNumbersNeedTheFarmToAllowTheWedge) {
    TDairy& mob = farm.mob("Herd", 7.0f, 3.0f);
    const std::int32_t august = dayOf(2019, 8, 1);
    fillMobPeriods(mob, farm.start(), august, farm.end());
    struct Row {
        bool allowed;
        bool wedgeNumbers;
        float milkers, dries;
    };
    // The mob's own setting is the same in both rows. Without the farm's permission WedgeNumbers()
    // is false and the numbers come from the herd's periods, 35 and 25 on 1 August.
    for (const Row& row : {Row{true, true, 7.0f, 3.0f}, Row{false, false, 35.0f, 25.0f}}) {
        SCOPED_TRACE(row.allowed);
        farm.land.farm.SetAllowWedge(row.allowed);
        EXPECT_EQ(mob.WedgeNumbers(), row.wedgeNumbers);
        EXPECT_EQ(mob.Wedge().Milkers().GetNumber(august), row.milkers);
        EXPECT_EQ(mob.Wedge().Dries().GetNumber(august), row.dries);
    }
}

TEST_F(WedgeMobTest, UpdateWedgeNumbersCopiesTheHerdsNumbersOnceAndSwitchesTheMobs) {
    // Added directly to the enterprise, this mob starts on herd numbers, while a mob made by
    // farm.mob starts on wedge numbers. The update has to treat the two differently.
    auto& herd = static_cast<TDairy&>(*farm.enterprise().Mobs().AddSpeciesItem(TSpecies::spDairy));
    TDairy& onWedge = farm.mob("On wedge", 7.0f, 3.0f);
    const std::int32_t august = dayOf(2019, 8, 1);
    fillMobPeriods(herd, farm.start(), august, farm.end());
    fillMobPeriods(onWedge, farm.start(), august, farm.end());
    EXPECT_EQ(herd.Wedge().Milkers().GetNumber(august), 35.0f);
    farm.plan().UpdateWedgeNumbers();
    EXPECT_TRUE(herd.WedgeNumbers());
    // The copy follows the periods day by day: still 40 milkers on 31 July, and 25 dries from 1
    // August.
    EXPECT_EQ(herd.Wedge().Milkers().GetLocalNumber(august - 1), 40.0f);
    EXPECT_EQ(herd.Wedge().Dries().GetLocalNumber(august), 25.0f);
    // This mob was already on wedge numbers, so it keeps its 7 and 3 although its periods say 35
    // and 25.
    EXPECT_EQ(onWedge.Wedge().Milkers().GetLocalNumber(august), 7.0f);
    EXPECT_EQ(onWedge.Wedge().Dries().GetLocalNumber(august), 3.0f);
    // The updating flag makes mobs read herd numbers, so it has to be down again when the update
    // returns.
    EXPECT_FALSE(WedgeNumbersUpdating());
}

}  // namespace
}  // namespace verdane::test
