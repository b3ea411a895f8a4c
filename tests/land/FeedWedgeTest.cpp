/*
 * Builds small farms in memory, runs the feed wedge over them and checks the daily covers, the
 * grazings it lays out, the deficits, the targets and the stored forms. A test first adds
 * paddocks, mobs, intakes, growth and targets, then runs the wedge, and only then reads the
 * results from the paddocks' days and from each mob's milker or dry group. Dates are whole day
 * numbers, and grazings count in half-days, at twice the day number plus 0 or 1. The view days are
 * state shared between wedges, so tests that build their own farm also take their own guard first.
 */
#include "land/FeedWedge.h"

#include "Common/FileVersion.h"
#include "WedgeTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FWPaddockList.h"
#include "land/FWSubMobList.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "land/PaddockDay.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FeedWedgeTest : public ::testing::Test {
protected:
    // Targets hold from their date onwards, so one set at date 0 covers the whole run. With the
    // tolerance of 100, groups then move on at 1400, the figure the worked examples rely on.
    FeedWedgeTest() { wedge().SetPostGraze(0, 1500.0f); }

    TFeedWedge& wedge() { return farm.wedge(); }
    // Counts from 1: day(1) is the first day of the run, 1 June 2019, so in June the argument is
    // also the day of the month.
    std::int32_t day(int n) { return farm.start() + n - 1; }
    // A mob of milkers only, eating intake kg DM per head per day throughout.
    TDairy& milkers(const std::string& name, float number, float intake) {
        TDairy& mob = farm.mob(name, number, 0.0f);
        farm.setIntake(
            mob, [=](std::int32_t) { return intake; }, [](std::int32_t) { return 0.0f; }, number,
            0.0f);
        return mob;
    }
    TDairy& dries(const std::string& name, float number, float intake) {
        TDairy& mob = farm.mob(name, 0.0f, number);
        farm.setIntake(
            mob, [](std::int32_t) { return 0.0f; }, [=](std::int32_t) { return intake; }, 0.0f,
            number);
        return mob;
    }
    // Runs the whole plan again on each call, so tests that call it repeatedly also require a
    // rerun to give the same covers. The day must lie inside the run, because the looked-up record
    // is used without a null check.
    float postGrowth(TPaddock& paddock, int n) {
        wedge().Run();
        return paddock.Days().GetByDate(day(n))->PostGrowth;
    }
    // Runs the wedge before handing out the list, so all inputs must be in place by the time of
    // the call. The flag must match the kind of animals in the mob, as milkers and dries keep
    // separate lists.
    TGrazingList& grazings(TDairy& mob, bool ofMilkers = true) {
        wedge().Run();
        return ofMilkers ? mob.Wedge().Milkers().Grazings() : mob.Wedge().Dries().Grazings();
    }

    // Members are built in this order and destroyed in reverse: the guard exists before the farm's
    // wedge touches the shared view and outlives it, and the block reference needs the farm to be
    // there already.
    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock& north = farm.block("North");
};

// Paddocks A (2 ha, 2500), B (2 ha, 2400) and C (1 ha, 2000); 100 milkers eating 10 kg a day;
// rotation 20 days, so 0.25 ha a day and 0.125 ha a shift; growth 40 kg/ha/day. Each grazing
// takes 250 kg/ha a half-day from a 2 ha paddock, 500 from C, and a group moves on once a shift
// would take its paddock below 1400.
TEST_F(FeedWedgeTest, ASmallPlanGivesItsHandCheckedCoversAndGrazings) {
    TPaddock& a = farm.paddock(north, "A", 2.0f, 2500.0f);
    TPaddock& b = farm.paddock(north, "B", 2.0f, 2400.0f);
    TPaddock& c = farm.paddock(north, "C", 1.0f, 2000.0f);
    TDairy& mob = milkers("Herd", 100.0f, 10.0f);
    wedge().SetRotation(0, 20.0f);
    farm.setGrowth([](std::int32_t) { return 40.0f; });

    struct Row {
        int day;
        float a, b, c;
    };
    // From day 7 no paddock can give a shift and stay at 1400, so the herd changes paddock every
    // half-day and still eats in full: A goes from 1490 to 1240, then grows to 1280.
    for (const Row& row :
         {Row{1, 2040, 2440, 2040}, Row{2, 1580, 2480, 2080}, Row{3, 1620, 2020, 2120},
          Row{4, 1660, 1560, 2160}, Row{5, 1450, 1600, 1700}, Row{6, 1490, 1390, 1240},
          Row{7, 1280, 1180, 1280}, Row{8, 1070, 1220, 820}, Row{9, 860, 1010, 860},
          Row{10, 650, 800, 900}}) {
        SCOPED_TRACE(row.day);
        EXPECT_FLOAT_EQ(postGrowth(a, row.day), row.a);
        EXPECT_FLOAT_EQ(postGrowth(b, row.day), row.b);
        EXPECT_FLOAT_EQ(postGrowth(c, row.day), row.c);
    }
    // These two bracket the grazing alone. The 40 of growth appears only in PostGrowth, which is
    // 2040 for the same day.
    EXPECT_FLOAT_EQ(a.Days().GetByDate(day(1))->PreGraze, 2500.0f);
    EXPECT_FLOAT_EQ(a.Days().GetByDate(day(1))->PostGraze, 2000.0f);

    struct Expected {
        const char* paddock;
        int startDay;
        int startHalf;
        int halfDays;
    };
    TGrazingList& list = grazings(mob);
    // Day 8 starts with A and C both at 1280, and A goes first because equal covers follow farm
    // order. The same tie at 860 decides the second half of day 10.
    const Expected expected[] = {{"A", 1, 0, 4},  {"B", 3, 0, 4}, {"C", 5, 0, 1}, {"A", 5, 1, 1},
                                 {"C", 6, 0, 1},  {"B", 6, 1, 1}, {"A", 7, 0, 1}, {"B", 7, 1, 1},
                                 {"A", 8, 0, 1},  {"C", 8, 1, 1}, {"B", 9, 0, 1}, {"A", 9, 1, 1},
                                 {"B", 10, 0, 1}, {"A", 10, 1, 1}};
    // The run goes on long after day 10, so the list may hold more grazings than the fourteen
    // worked out by hand.
    ASSERT_GE(list.Count(), 14);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const TGrazing& grazing = *list.GetGrazing(i);
        EXPECT_EQ(grazing.PaddockName(), expected[i].paddock);
        // Both halves of a day have their own number: on day 5 the herd is in C at 2 x day and in
        // A at 2 x day + 1.
        EXPECT_EQ(grazing.StartHalfDate, 2 * day(expected[i].startDay) + expected[i].startHalf);
        EXPECT_EQ(grazing.HalfDays, expected[i].halfDays);
        EXPECT_FALSE(grazing.UserDefined);
    }
    EXPECT_TRUE(wedge().Intact());
}

TEST_F(FeedWedgeTest, ARotationBelowOneDayCountsAsOneInTheRunButNotInThePreGrazingTarget) {
    farm.paddock(north, "A", 5.0f, 3000.0f);
    TDairy& mob = milkers("Herd", 100.0f, 10.0f);
    wedge().SetRotation(0, 0.5f);
    // Daily area 5 ha / 1: the whole paddock is one day's grazing, two half-days.
    EXPECT_EQ(grazings(mob).GetGrazing(0)->HalfDays, 2);
    // The target uses the rotation as entered: 1500 + 1000 x 0.5 / 5 = 1600. Raised to one day it
    // would be 1700.
    EXPECT_FLOAT_EQ(wedge().GetPreGraze(day(1)), 1500.0f + 100.0f * 10.0f * 0.5f / 5.0f);
}

// Milkers may end a grazing at midday, while dries lose an odd half-day: 3 becomes 2, not 4, so
// this is a cut to whole days and not a rounding of 1.5 days up to 2.
TEST_F(FeedWedgeTest, NewGrazingsCoverWholeDaysForDriesAndHalfDaysForMilkers) {
    struct Row {
        const char* name;
        bool ofMilkers;
        float rotation;
        float area;  // the daily area, area / rotation, is exact
        int halfDays;
    };
    // One paddock of the whole pasture area: Round(2 x rotation) half-days, halves to even.
    for (const Row& row :
         {Row{"dries 5 to 4", false, 2.5f, 5.0f, 4}, Row{"dries 3 to 2", false, 1.5f, 3.0f, 2},
          Row{"dries 2", false, 1.0f, 4.0f, 2}, Row{"milkers keep 3", true, 1.5f, 3.0f, 3},
          Row{"milkers 2.5 to 2", true, 1.25f, 5.0f, 2},
          Row{"milkers 3.5 to 4", true, 1.75f, 7.0f, 4}}) {
        SCOPED_TRACE(row.name);
        // Each row gets a new guard and farm, so neither grazings nor view days carry over. The
        // guard comes first so that it is destroyed after the farm.
        WedgeViewGuard clean;
        WedgeFarm local;
        TPastoralBlock& block = local.block("North");
        // Ten head eating 1 kg a day hardly lower a cover of 9000, so the tolerance cannot shorten
        // the grazing and its length comes from the area and rotation alone.
        local.paddock(block, "A", row.area, 9000.0f);
        TDairy& mob =
            row.ofMilkers ? local.mob("Herd", 10.0f, 0.0f) : local.mob("Herd", 0.0f, 10.0f);
        local.setIntake(
            mob, [](std::int32_t) { return 1.0f; }, [](std::int32_t) { return 1.0f; },
            row.ofMilkers ? 10.0f : 0.0f, row.ofMilkers ? 0.0f : 10.0f);
        local.wedge().SetRotation(0, row.rotation);
        local.wedge().Run();
        TWedgeSubMob& group = row.ofMilkers ? mob.Wedge().Milkers() : mob.Wedge().Dries();
        ASSERT_TRUE(group.Grazings().Any());
        EXPECT_EQ(group.Grazings().GetGrazing(0)->HalfDays, row.halfDays);
    }
}

// The limit itself is still allowed. From 2000 two days leave exactly 1400 and the group stays for
// 4 half-days; from 1999 they would leave 1399, so it moves after 2. With a single paddock, moving
// on means starting a new grazing of that same paddock.
TEST_F(FeedWedgeTest, AGroupMovesOnWhenAShiftWouldTakeItsPaddockBeyondTheTolerance) {
    // 30 dries eat 300 kg a day from a 1 ha paddock; a second day would leave cover - 600.
    struct Row {
        float cover;
        int grazingCount;
        int firstHalfDays;
    };
    // At 2000 the group stays on the second day and moves on the third (1400 - 300 - 300).
    for (const Row& row : {Row{1999.0f, 2, 2}, Row{2000.0f, 1, 4}}) {
        SCOPED_TRACE(row.cover);
        WedgeViewGuard clean;
        WedgeFarm local;
        TPastoralBlock& block = local.block("North");
        local.paddock(block, "A", 1.0f, row.cover);
        TDairy& mob = local.mob("Dry", 0.0f, 30.0f);
        local.setIntake(
            mob, [](std::int32_t) { return 0.0f; }, [](std::int32_t) { return 10.0f; }, 0.0f,
            30.0f);
        local.wedge().SetPostGraze(0, 1500.0f);
        // Both covers in the table are chosen around 1500 - 100, so a different default tolerance
        // has to stop the test here instead of failing obscurely below.
        ASSERT_EQ(WedgeView().WedgeGrazeTolerance, 100.0f);
        local.wedge().Run();
        TGrazingList& list = mob.Wedge().Dries().Grazings();
        // The first half of day 2. Counting the grazings begun by then gives 2 if the group moved
        // on after day 1 and 1 if it stayed.
        const std::int32_t second = 2 * (local.start() + 1);
        int covering = 0;
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetGrazing(i)->StartHalfDate <= second) ++covering;
        EXPECT_EQ(covering, row.grazingCount);
        EXPECT_EQ(list.GetGrazing(0)->HalfDays, row.firstHalfDays);
    }
}

// Groups choose in order of intake, largest first, and each sees what the earlier ones took. Big
// eats 20 kg from 10 ha, 2 kg/ha, so A stands at 2998 and ranks as 1998 while in use. The penalty
// affects only the ranking: A is still taken when B is no higher.
TEST_F(FeedWedgeTest, EqualCoversGoInFarmOrderAndAPaddockInUseSortsAThousandLower) {
    struct Row {
        const char* name;
        float coverB;
        const char* secondTakes;
    };
    // The larger group grazes A (3000) down to 2998 first; the second finds A in use at 1998.
    for (const Row& row :
         {Row{"B above A in use", 2100.0f, "B"}, Row{"B equal, farm order", 1998.0f, "A"},
          Row{"B below A in use", 1900.0f, "A"}}) {
        SCOPED_TRACE(row.name);
        WedgeViewGuard clean;
        WedgeFarm local;
        TPastoralBlock& block = local.block("North");
        local.paddock(block, "A", 10.0f, 3000.0f);
        local.paddock(block, "B", 10.0f, row.coverB);
        TDairy& big = local.mob("Big", 0.0f, 20.0f);
        TDairy& small = local.mob("Small", 0.0f, 10.0f);
        for (TDairy* mob : {&big, &small})
            local.setIntake(
                *mob, [](std::int32_t) { return 0.0f; }, [](std::int32_t) { return 1.0f; }, 0.0f,
                mob == &big ? 20.0f : 10.0f);
        local.wedge().Run();
        EXPECT_EQ(big.Wedge().Dries().Grazings().GetGrazing(0)->PaddockName(), "A");
        EXPECT_EQ(small.Wedge().Dries().Grazings().GetGrazing(0)->PaddockName(), row.secondTakes);
    }
}

// B is set so that the order shows. The first group brings A down to 2999, which ranks as 1999
// while in use, just under B's 2000, so whichever group chooses second must land in B.
TEST_F(FeedWedgeTest, EqualIntakesGrazeInFarmOrder) {
    farm.paddock(north, "A", 10.0f, 3000.0f);
    farm.paddock(north, "B", 10.0f, 2000.0f);
    TDairy& first = dries("First", 10.0f, 1.0f);
    TDairy& second = dries("Second", 10.0f, 1.0f);
    wedge().Run();
    EXPECT_EQ(first.Wedge().Dries().Grazings().GetGrazing(0)->PaddockName(), "A");
    EXPECT_EQ(second.Wedge().Dries().Grazings().GetGrazing(0)->PaddockName(), "B");
    TFWSubMobList& groups = wedge().SubMobs();
    // Sorting on its own must keep farm order for equal intakes too, as the run depends on it to
    // decide who chooses first.
    groups.SortByIntakeOn(day(1));
    EXPECT_EQ(groups.GetSorted(0), &first.Wedge().Dries());
}

// The covers are high and the stay allowed by the default rotation of 50 days is much longer than
// ten days, so only the missing intake can end this grazing.
TEST_F(FeedWedgeTest, AnIntakeOfZeroEndsTheGrazingTheDayBefore) {
    farm.paddock(north, "A", 5.0f, 9000.0f);
    farm.paddock(north, "B", 5.0f, 8500.0f);
    TDairy& herd = farm.mob("Herd", 100.0f, 0.0f);
    const std::int32_t eleventh = day(11);
    farm.setIntake(
        herd, [=](std::int32_t d) { return d < eleventh ? 1.0f : 0.0f; },
        [](std::int32_t) { return 0.0f; }, 100.0f, 0.0f);
    dries("Dry", 50.0f, 1.0f);
    TGrazing& grazing = *grazings(herd).GetGrazing(0);
    EXPECT_EQ(grazing.StartHalfDate, 2 * day(1));
    // The end is inclusive. Twice day 11 less one is the second half of day 10, the last on which
    // the herd ate.
    EXPECT_EQ(grazing.EndHalfDate(), 2 * eleventh - 1);
}

// The group wants 2000 kg from 1 ha holding 500, which would leave -1500 without the floor.
// Nothing grows here, so the lowest cover over the 30 days is 0 as well.
TEST_F(FeedWedgeTest, GrazingNeverTakesACoverBelowZero) {
    TPaddock& a = farm.paddock(north, "A", 1.0f, 500.0f);
    dries("Dry", 100.0f, 20.0f);
    wedge().Run();
    ASSERT_NE(a.Days().GetByDate(day(1)), nullptr);
    EXPECT_EQ(a.Days().GetByDate(day(1))->PostGraze, 0.0f);
    EXPECT_EQ(farm.wedge().Paddocks().GetCoverMin(day(1), day(30)), 0.0f);
}

// 100 dries eating 2000 kg DM a day from 3 ha of 500 and 800 kg DM/ha growing 10 a day: once
// a grazing is at 0, what it could not give is the group's deficit, so every day what the
// paddocks lost and the deficits make the group's intake.
TEST_F(FeedWedgeTest, IntakeNoPaddockGaveIsTheGroupsDeficitOfTheDay) {
    TPaddock& a = farm.paddock(north, "A", 1.0f, 500.0f);
    TPaddock& b = farm.paddock(north, "B", 2.0f, 800.0f);
    TDairy& mob = dries("Dry", 100.0f, 20.0f);
    farm.setGrowth([](std::int32_t) { return 10.0f; });
    wedge().Run();
    TWedgeSubMob& group = mob.Wedge().Dries();
    double short1 = 0.0;
    // The two paddocks start with 500 + 1600 = 2100 kg, about one day's intake, and regrow only 30
    // kg a day, so the 31 days checked are bound to include deficits.
    for (std::int32_t d = farm.start(); d <= farm.start() + 30; ++d) {
        SCOPED_TRACE(d - farm.start());
        double lost = 0.0;
        for (TPaddock* paddock : {&a, &b}) {
            const TPaddockDay& today = *paddock->Days().GetByDate(d);
            // Covers are per hectare, so the loss is multiplied by the area to give kg. It is
            // taken before growth, which would otherwise hide part of what was eaten.
            lost += double(paddock->Area()) * (today.PreGraze - today.PostGraze);
        }
        EXPECT_GE(group.deficitOn(d), 0.0f);
        EXPECT_NEAR(lost + group.deficitOn(d), group.GetTotIntake(d), 0.01);
        short1 += group.deficitOn(d);
    }
    EXPECT_GT(short1, 0.0);
    // A day before the run has no deficit and answers 0 instead of failing.
    EXPECT_EQ(group.deficitOn(farm.start() - 1), 0.0f);
}

// A day without pasture area grazes nothing: the whole intake is the deficit.
TEST_F(FeedWedgeTest, WithoutPastureTheWholeIntakeGoesShort) {
    // The paddock exists and has cover but no area, so it can yield nothing: 100 head at 20 kg go
    // short by 2000 kg.
    farm.paddock(north, "A", 0.0f, 500.0f);
    TDairy& mob = dries("Dry", 100.0f, 20.0f);
    wedge().Run();
    EXPECT_FLOAT_EQ(mob.Wedge().Dries().deficitOn(farm.start() + 3), 2000.0f);
}

// Nothing is grazed on the measured day: the first grazing ends with the second half of day 2 and
// the next begins on day 4.
TEST_F(FeedWedgeTest, APlanMeasurementEndsTheGroupsGrazingsAndResetsTheCovers) {
    TPaddock& a = farm.paddock(north, "A", 5.0f, 9000.0f);
    farm.paddock(north, "B", 5.0f, 8000.0f);
    TDairy& mob = dries("Dry", 10.0f, 1.0f);
    // A cover entered on one paddock makes the day a measurement day of the whole plan.
    a.Covers().SetMassOn(day(3), 2222.0f);
    ASSERT_TRUE(farm.plan().Covers().GetAnyOn(day(3)));
    TGrazingList& list = grazings(mob, false);
    EXPECT_EQ(list.GetGrazing(0)->StartHalfDate, 2 * day(1));
    EXPECT_EQ(list.GetGrazing(0)->EndHalfDate(), 2 * day(3) - 1);
    EXPECT_EQ(list.GetGrazing(1)->StartHalfDate, 2 * day(4));
    // The measured cover replaces the calculated one, which would still be close to 9000 after two
    // days.
    EXPECT_FLOAT_EQ(a.Days().GetByDate(day(3))->PostGrowth, 2222.0f);
}

// The new cover counts from the day after the crop ends. A crop that ends on the first day of the
// run resets nothing, and the paddock keeps its entered 400.
TEST_F(FeedWedgeTest, ACropPaddockReturnsWithItsResidualOrTheDaysMeanCover) {
    struct Row {
        const char* name;
        bool hasResidual;
        int endDay;
        bool resets;
    };
    for (const Row& row : {Row{"residual", true, 5, true}, Row{"mean cover", false, 5, true},
                           Row{"first day", true, 1, false}}) {
        SCOPED_TRACE(row.name);
        WedgeViewGuard clean;
        WedgeFarm local;
        TPastoralBlock& block = local.block("North");
        local.paddock(block, "A", 2.0f, 2000.0f);
        local.paddock(block, "B", 6.0f, 3000.0f);
        TPaddock& c = local.paddock(block, "C", 1.0f, 400.0f);
        TFeed& turnips = *local.land.farm.Feeds().AddFeed("Turnips", TFeedClass::fcFeed, "tonnes",
                                                          1000.0f, 35.0f, 10.5f, 80.0f, 70.0f,
                                                          45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
        turnips.SetHasResidual(row.hasResidual);
        // Set in every row, also where the flag is off, so the mean cover row shows that the flag
        // decides and not the value.
        turnips.SetResidual(1800.0f);
        TCrop& added = block.Crops().AddCrop(turnips);
        // Starting before the run puts C in crop from the first day.
        added.SetDate1(local.start() - 20);
        added.SetDate2(local.start() + row.endDay - 1);
        added.Paddocks().Add(&c);
        local.wedge().Run();
        const std::int32_t next = local.start() + row.endDay;
        const TPaddockDay& after = *c.Days().GetByDate(next);
        // Weighted by area and without C itself: 22000 / 8 = 2750, where a plain average would
        // give 2500. No animals or growth are set, so A and B still have their starting covers on
        // the day C returns.
        const float mean = (2.0f * 2000.0f + 6.0f * 3000.0f) / 8.0f;
        const float expected = !row.resets ? 400.0f : (row.hasResidual ? 1800.0f : mean);
        EXPECT_FLOAT_EQ(after.PreGraze, expected);
        EXPECT_TRUE(after.Pasture());
        EXPECT_FALSE(c.Days().GetByDate(next - 1)->Pasture());
    }
}

TEST_F(FeedWedgeTest, ThePreGrazingTargetAddsTheRotationsIntakeOverThePastureArea) {
    {
        WedgeViewGuard clean;
        WedgeFarm bare;
        bare.mob("Herd", 100.0f, 0.0f);
        // Without paddocks there is no area to divide by, and the target is 0, not the
        // post-grazing target.
        EXPECT_EQ(bare.wedge().GetPreGraze(bare.start()), 0.0f);
    }
    farm.paddock(north, "A", 4.0f, 2000.0f);
    farm.paddock(north, "B", 6.0f, 2000.0f);
    milkers("Herd", 100.0f, 12.0f);
    wedge().SetRotation(0, 25.0f);
    // The herd eats 1200 kg a day, 30000 kg over the 25 days, or 3000 kg/ha on 10 ha, which gives
    // 4500.
    EXPECT_FLOAT_EQ(wedge().GetPreGraze(day(1)), 1500.0f + 100.0f * 12.0f * 25.0f / 10.0f);
}

TEST_F(FeedWedgeTest, InitialiseDatesKeepsTwentyViewDaysInsideTheRun) {
    TPaddock& a = farm.paddock(north, "A", 4.0f, 2000.0f);
    int fired = 0;
    wedge().OnDateChange = [&](TFeedWedge& sender) {
        EXPECT_EQ(&sender, &wedge());
        ++fired;
    };
    a.Covers().SetMassOn(farm.end() - 5, 2100.0f);
    wedge().InitialiseDates();
    // Twenty days from a cover five days before the end would overrun, so the view is moved back
    // to finish on the last day. Both ends count: end - 19 to end is 20 days.
    EXPECT_EQ(wedge().WedgeDay1(), farm.end() - 19);
    EXPECT_EQ(wedge().WedgeDay2(), farm.end());
    EXPECT_EQ(fired, 2);
    // Setting a value that is already held reports nothing. Names are shown by default, so only
    // switching them off raises the count to 3.
    wedge().SetWedgeDay1(wedge().WedgeDay1());
    wedge().SetShowNames(true);
    EXPECT_EQ(fired, 2);
    wedge().SetShowNames(false);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(wedge().GetWedgeDay(0), farm.end() - 19 > farm.end() - 5 ? 0 : farm.start());
    EXPECT_EQ(wedge().GetWedgeDayAsString(2), "31 May 20");
    EXPECT_EQ(wedge().GetWedgeDayAsString(3), "");
}

TEST_F(FeedWedgeTest, CreatingAWedgeMovesTheSharedViewDaysToTheRunStart) {
    // An arbitrary day that the constructor has to overwrite. The view belongs to no single wedge,
    // so creating another one moves it for the farm's own wedge too.
    WedgeView().WedgeDay1 = 5;
    TFeedWedge other(&farm.plan());
    EXPECT_EQ(WedgeView().WedgeDay1, farm.start());
    EXPECT_EQ(WedgeView().WedgeDay2, farm.start() + 15);
    EXPECT_EQ(other.StartMonthCode(), 201906);
}

TEST_F(FeedWedgeTest, TargetsHoldFromTheirDateAndAverageOverRanges) {
    EXPECT_EQ(wedge().GetRotation(day(1)), 50.0f);
    wedge().SetRotationByRange(day(11), day(20), 30.0f);
    // The value set for the range stays in force after day 20, as no later target replaces it.
    EXPECT_EQ(wedge().GetRotation(day(25)), 30.0f);
    // Days 6 to 10 have 50 and days 11 to 15 have 30, which averages 40. A range that ends before
    // it starts gives 0.
    EXPECT_FLOAT_EQ(wedge().GetRotationByRange(day(6), day(15)), 40.0f);
    EXPECT_EQ(wedge().GetRotationByRange(day(6), day(5)), 0.0f);
    wedge().SetRotationInterpolated(day(1), day(5), 10.0f, 30.0f);
    // Day 3 is halfway between days 1 and 5, so halfway between 10 and 30.
    EXPECT_FLOAT_EQ(wedge().GetRotation(day(3)), 20.0f);
    // 15 June lies in the second third: 11-20 June get 1600, 21 June to 10 July 1700.
    wedge().SetPostGrazeInterpolatedSortOf(day(15), dayOf(2019, 7, 5), 1600.0f, 1700.0f, true);
    EXPECT_EQ(wedge().GetPostGraze(day(10)), 1500.0f);
    EXPECT_EQ(wedge().GetPostGraze(day(11)), 1600.0f);
    EXPECT_EQ(wedge().GetPostGraze(day(21)), 1700.0f);
    EXPECT_EQ(wedge().GetPostGraze(dayOf(2019, 7, 10)), 1700.0f);
}

TEST_F(FeedWedgeTest, TheWedgeRoundTripsThroughEveryForm) {
    wedge().SetPostGraze(day(10), 1650.0f);
    wedge().SetRotation(day(20), 24.0f);
    // Reads each target on its date and on the day before, so a change that moved by a day or lost
    // its earlier value fails.
    auto check = [&](TFeedWedge& read) {
        EXPECT_EQ(read.GetPostGraze(day(10)), 1650.0f);
        EXPECT_EQ(read.GetPostGraze(day(9)), 1500.0f);
        EXPECT_EQ(read.GetRotation(day(20)), 24.0f);
        EXPECT_EQ(read.GetRotation(day(19)), 50.0f);
    };
    {
        MemoryStream s;
        wedge().WriteStream2(s);
        TFeedWedge read(&farm.plan());
        s.Seek(0);
        read.ReadStream2(s);
        check(read);
    }
    {
        const std::string json = wedge().ToJSON();
        EXPECT_NE(json.find("\"postGraze\""), std::string::npos);
        EXPECT_NE(json.find("\"wedgeDayNotUsed3\""), std::string::npos);
    }
    // Both passes write the same bytes and only the version told to the reader differs. Up to 6378
    // it takes 12 bytes and leaves the targets at their defaults; from 6379 it reads them and must
    // use up the stream.
    for (std::int16_t version : {6378, 6379}) {
        SCOPED_TRACE(version);
        MemoryStream s;
        wedge().WriteStream(s);
        TFeedWedge read(&farm.plan());
        s.Seek(0);
        // The version has to be set before ReadStream, which chooses the layout by it.
        ReadingFileScope scope;
        scope.SetVersion(version);
        read.ReadStream(s);
        if (version > 6378) {
            check(read);
            EXPECT_EQ(s.Remaining(), 0u);
        } else {
            EXPECT_EQ(read.GetRotation(day(20)), 50.0f);
            EXPECT_EQ(s.Position(), 12u);
        }
    }
}

}  // namespace
}  // namespace verdane::test
