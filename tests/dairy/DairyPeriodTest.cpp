/*
 * Checks what a dairy step answers about energy, feed, gain and pregnancy, drawing on one solved
 * cow-model record per group: dry, twice-a-day and once-a-day cows. A test fills the groups first
 * and asks afterwards, because the first request for a record solves it and marks it intact. A
 * solve takes its inputs from the step and its mob, and can write milk solids back to the mob's
 * target or store the solution in the mob's cache. The solver settings live outside the fixtures,
 * so both fixtures reset them and keep the cache off unless a test turns it on. The second fixture
 * compares the steps with the mob's diet.
 */
#include "dairy/DairyPeriod.h"

#include "../herd/MobPeriodTestSupport.h"
#include "Common/UndoDaily.h"
#include "dairy/AusModel2.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareCache.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "platform/rtl/Error.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace verdane::test {
namespace {

using ef = TEnergyFactor;
// Short names for the two positions within a step at which the queries below are asked.
constexpr TPeriodPos Start = TPeriodPos::ppStart;
constexpr TPeriodPos Mean = TPeriodPos::ppMean;

// Dairy steps of a herd of mixed-age cows, filled by hand as the herd run fills them.
class DairyPeriodTest : public MobPeriodFixture {
protected:
    // The solver's settings outlive a single test, so they are reset on both sides of it. The
    // destructor's body runs before the guard members are destroyed, so the guards finish after
    // the reset.
    DairyPeriodTest() { ResetZevareState(); }
    ~DairyPeriodTest() override { ResetZevareState(); }

    // A cow-model step from first to last with dry, twice- and once-a-day cows of 500 kg,
    // condition 5, TAD and OAD cows 60 days into lactation.
    TDairyPeriod& cowStep(double first, double last, std::int32_t dry, std::int32_t tad,
                          std::int32_t oad) {
        // The cast is unchecked: it relies on the fixture's mob making dairy periods.
        auto& period = static_cast<TDairyPeriod&>(addPeriod(first, last));
        period.SetZevareCountry(true);
        // Holds a reference to the sub-period, so the loop below writes into the step itself and
        // not into a copy.
        struct Group {
            TMobSubPeriod& sub;
            std::int32_t number;
        };
        // Weight and condition are set even for a group of 0 cows. A test can then give that group
        // animals later and have it solved without filling in anything else.
        for (Group group :
             {Group{period.Dry(), dry}, Group{period.TAD(), tad}, Group{period.OAD(), oad}}) {
            group.sub.SetNumberTot(group.number);
            group.sub.SetStartBwt(500);
            group.sub.SetStartBCS(5);
        }
        period.TAD().SetStartLactDay(60);
        period.OAD().SetStartLactDay(60);
        return period;
    }

    // Members are destroyed in reverse order, so the cache switch is given back before the
    // settings.
    ZevareSettingsGuard m_settings;
    ZevareSwitchGuard m_cache{ZevareSwitchGuard::Switch::ZevareCache, false};
};

// With 30 dry and 70 twice-a-day cows the herd's figure per head is 30/100 of the dry record plus
// 70/100 of the milking one.
TEST_F(DairyPeriodTest, DryAndTwiceADayCowsWeightMaintenanceByShares) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 70, 0);
    // Asking for the record is what solves it. The values are copied out as the reference for the
    // queries that follow.
    const float dry = period.DryData().MEMain();
    const float tad = period.TADData().MEMain();
    ASSERT_GT(dry, 0.0f);
    ASSERT_GT(tad, 0.0f);
    EXPECT_FLOAT_EQ(period.GetMEByState(TDairyState::dsAll, ef::efMain, Start),
                    dry * 0.3f + tad * 0.7f);
    // Without once-a-day cows the lactating state is the twice-a-day group alone, so no weighting
    // is left in it.
    EXPECT_FLOAT_EQ(period.GetMEByState(TDairyState::dsLact, ef::efMain, Start), tad);
    EXPECT_FLOAT_EQ(period.GetMEByState(TDairyState::dsDry, ef::efMain, Start), dry);
    EXPECT_EQ(period.GetDailyMEMainPerHead(Mean),
              period.GetMEByState(TDairyState::dsAll, ef::efMain, Mean));
    // Asking for the record of a group without animals does not solve it, so its intact flag stays
    // down while the other two are up.
    EXPECT_FALSE(period.OADData().Any());
    EXPECT_FALSE(period.ZevareOADIntact());
    EXPECT_TRUE(period.ZevareTADIntact());
    EXPECT_TRUE(period.ZevareDryIntact());
}

// With 0 milkers an average per milker would divide by 0. The answers must be exactly 0, and a NaN
// would fail these comparisons because it equals nothing.
TEST_F(DairyPeriodTest, NoMilkersNoLactationEnergyNorAllowance) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 0, 0);
    EXPECT_EQ(period.GetMELact(TDairyState::dsAll), 0.0f);
    EXPECT_EQ(period.GetMELact(TDairyState::dsLact), 0.0f);
    EXPECT_EQ(period.GetMELact(TDairyState::dsDry), 0.0f);
    EXPECT_EQ(period.PastAllow1(), 0.0f);
    EXPECT_FALSE(period.IsLactating());
}

// Which states a query takes depends on the query. GetBWG refuses the combined states dsAll and
// dsLact but answers for a single group such as dsOAD, while GetMELact refuses dsTAD and answers
// for dsAll, dsLact and dsDry.
TEST_F(DairyPeriodTest, InvalidStatesRaiseWithTheOperationsName) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 70, 0);
    struct Case {
        const char* message;
        std::function<void()> ask;
    };
    // The lambdas hold the step by reference and run only in the loop below, so building the table
    // raises nothing. GetDMPast is given a number beyond the five states used in these tests.
    const Case cases[] = {
        {"invalid state GetBWG", [&] { period.GetBWG(TDairyState::dsAll); }},
        {"invalid state GetBWG", [&] { period.GetBWG(TDairyState::dsLact); }},
        {"invalid state GetBCSG", [&] { period.GetBCSG(TDairyState::dsAll); }},
        {"invalid state GetMEMain", [&] { period.GetMEMain(TDairyState::dsTAD, Start); }},
        {"invalid state GetMEGain", [&] { period.GetMEGain(TDairyState::dsOAD, Start); }},
        {"invalid state GetMELact", [&] { period.GetMELact(TDairyState::dsTAD); }},
        {"invalid state GetDMSupp", [&] { period.GetDMSupp(TDairyState::dsTAD, Start, true); }},
        {"invalid state GetMESupp", [&] { period.GetMESupp(TDairyState::dsOAD, Start, true); }},
        {"invalid state GetMEPast", [&] { period.GetMEPast(TDairyState::dsTAD, Start, true); }},
        {"invalid state GetDMPast",
         [&] { period.GetDMPast(static_cast<TDairyState>(7), Start, true); }},
        {"invalid state GetPotIntake", [&] { period.GetPotIntake(TDairyState::dsTAD, Start); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        // The exception is caught by hand because the message has to match to the letter;
        // EXPECT_THROW would check the type only.
        try {
            row.ask();
            // Reached only when the query returned normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
}

TEST_F(DairyPeriodTest, YoungStockStepAnswersThePeriodsGainForAnyState) {
    // This step is added with its number and weight and without SetZevareCountry, so its answers
    // come from the period and no cow record is solved for it. The last check confirms that for
    // the dry group.
    auto& period =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), 20, 150));
    // The gain set here is returned for all five states, including dsAll and dsLact, which a
    // cow-model step refuses.
    period.SetBodyWtGain(0.6f);
    for (TDairyState state : {TDairyState::dsAll, TDairyState::dsDry, TDairyState::dsLact,
                              TDairyState::dsOAD, TDairyState::dsTAD})
        EXPECT_EQ(period.GetBWG(state), 0.6f);
    EXPECT_EQ(period.GetBCSG(TDairyState::dsAll), 0.0f);
    EXPECT_EQ(period.GetMELact(TDairyState::dsAll), 0.0f);
    EXPECT_EQ(period.GetMEMain(TDairyState::dsLact, Start), 0.0f);
    EXPECT_FALSE(period.ZevareDryIntact());
}

// Records are solved lazily and one group at a time. Counting the herd (30 + 50 + 20 = 100) or
// asking for pregnancy energy must leave all three flags down and the run counter at 0.
TEST_F(DairyPeriodTest, NoRecordIsSolvedBeforeItIsAskedFor) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 50, 20);
    EXPECT_EQ(period.All().NumberTot(), 100);
    EXPECT_EQ(period.GetMEPregBase(TDairyState::dsAll, Start), 0.0f);
    EXPECT_FALSE(period.ZevareDryIntact());
    EXPECT_FALSE(period.ZevareTADIntact());
    EXPECT_FALSE(period.ZevareOADIntact());
    EXPECT_EQ(ZevareSettings().ZevareRuns, 0);
    // The result is dropped on purpose: the call is there to make the step solve the once-a-day
    // record, and only that one.
    period.GetBWG(TDairyState::dsOAD);
    EXPECT_TRUE(period.ZevareOADIntact());
    EXPECT_FALSE(period.ZevareTADIntact());
    EXPECT_FALSE(period.ZevareDryIntact());
    EXPECT_GT(ZevareSettings().ZevareRuns, 0);
}

TEST_F(DairyPeriodTest, AGroupWithoutAnimalsReadsAsANewRecordThatNoOtherGroupWritesInto) {
    TDairyPeriod& without = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 70, 0);
    TDairyPeriod& with = cowStep(date(2020, 10, 5), date(2020, 10, 8), 30, 50, 20);
    // An untouched record is the reference, so the checks keep holding if the defaults of a new
    // record change.
    const TZevareData fresh;
    // The step that has once-a-day cows is solved first. Were the empty group's record shared
    // between steps, this energy would show up in the other step just below.
    ASSERT_GT(with.OADData().MEMain(), 0.0f);
    EXPECT_FALSE(without.OADData().Any());
    EXPECT_EQ(without.OADData().MEMain(), fresh.MEMain());
    EXPECT_EQ(without.OADData().Diet().DMEaten(), fresh.Diet().DMEaten());
    EXPECT_EQ(without.GetMEByState(TDairyState::dsLact, ef::efMain, Start),
              without.TADData().MEMain());

    // Records read as they stand take what is written into them, each its own.
    for (TDairyPeriod* period : {&with, &without}) period->SetZevareOADIntact(true);
    // The flags raised above make OADData() hand out the record as it stands. A record that is not
    // intact could be solved or cleared on the next read, and the 30 would be lost.
    with.OADData().SetYieldMilk(30);
    EXPECT_EQ(with.OADData().YieldMilk(), 30.0f);
    EXPECT_EQ(without.OADData().YieldMilk(), 0.0f);
    EXPECT_EQ(without.DryData().YieldMilk(), 0.0f);

    // Animals that come later get a record of their own, solved; when they go it is cleared.
    without.SetZevareOADIntact(false);
    // The flag was raised by hand, so it is lowered before the count changes; otherwise the old
    // empty record would still pass as valid. The group needs no more than a number, as the helper
    // has already given it weight, condition and lactation day.
    without.OAD().SetNumberTot(10);
    EXPECT_TRUE(without.OADData().Any());
    EXPECT_GT(without.OADData().MEMain(), 0.0f);
    without.SetZevareOADIntact(false);
    without.OAD().SetNumberTot(0);
    EXPECT_FALSE(without.OADData().Any());
    // Solving and clearing the record of one step leaves the value written into the other step
    // untouched.
    EXPECT_EQ(with.OADData().YieldMilk(), 30.0f);
}

TEST_F(DairyPeriodTest, UnlockedMobTargetIsWhatTheModelProduces) {
    // The target is set to a value the model is not expected to reach, so that an overwritten
    // target can be told from one left alone.
    m_mob->TargetMSTAD().SetDailyBetween(date(2020, 10, 1), date(2020, 10, 4), 2.5f);
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 80, 0);
    // This request solves the record, and the solve puts its milk solids into the mob's target for
    // the days of the step.
    const float solids = period.TADData().YieldSolids();
    // If the model happened to produce 2.5, the comparison after this one would pass without
    // anything having been written.
    EXPECT_NE(solids, 2.5f);
    EXPECT_FLOAT_EQ(m_mob->TargetMSTAD().GetDailyBetween(date(2020, 10, 1), date(2020, 10, 4)),
                    solids);
    EXPECT_EQ(period.TADData().SolveFor(), TZevareSolveFor::sfME);
}

TEST_F(DairyPeriodTest, LockedMobIsSolvedForItsTargetWithoutTheCache) {
    // Declared inside the test, this guard overrides the fixture's switch and is gone before the
    // fixture is taken down.
    ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    m_mob->TargetMSTAD().SetDailyBetween(date(2020, 10, 1), date(2020, 10, 4), 1.2f);
    // The lock turns the direction round: the target of 1.2 becomes an input of the solve and is
    // not replaced by its result. It must be set before the record is asked for.
    m_mob->SetLockMilkProd(true);
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 80, 0);
    EXPECT_EQ(period.TADData().SolveFor(), TZevareSolveFor::sfMS);
    EXPECT_EQ(period.TADData().TargetMS(), 1.2f);
    EXPECT_FLOAT_EQ(m_mob->TargetMSTAD().GetDailyBetween(date(2020, 10, 1), date(2020, 10, 4)),
                    1.2f);
    // The cache is on and a solve has taken place, yet the day holds nothing, so solves of a
    // locked mob are not stored.
    EXPECT_EQ(m_mob->TADCache().GetDay(static_cast<std::size_t>(period.DayNumber())).Count(), 0u);
}

// The second round repeats the first and must find its record, so the count stays at 1. The third
// differs by one lactation day, which makes a second record at index 1.
TEST_F(DairyPeriodTest, UnlockedSolvesGoIntoTheCacheDayOfTheStep) {
    ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    const struct {
        float lactDay;
        std::size_t stored;  // records of the day after the step
        std::size_t solution;
    } rows[] = {{60, 1, 0}, {60, 1, 0}, {61, 2, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        // Each round as a run, which starts from a cleared solver.
        ZevareSettings().LastAllow = 0.0f;
        list().MarkAsRunning();
        // The steps go but the mob stays, and its cache with it. That is what lets one round find
        // what an earlier round stored.
        list().Clear();
        list().MarkAsIntact();
        TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 80, 0);
        // Has to come before TADData(), which solves with the lactation day it finds.
        period.TAD().SetStartLactDay(row.lactDay);
        const float solids = period.TADData().YieldSolids();
        const TZevareCacheDay& day =
            m_mob->TADCache().GetDay(static_cast<std::size_t>(period.DayNumber()));
        ASSERT_EQ(day.Count(), row.stored);
        // Exact equality is meant: the stored solution holds the very number the step answered
        // with.
        EXPECT_EQ(day.GetItem(row.solution).YieldSolids(), solids);
        EXPECT_EQ(day.GetInputs(row.solution).lactDay, row.lactDay);
    }
    // 1 October 2020 is day 275 of a leap year: 274 days to the end of September, plus one. The
    // step has no once-a-day cows, so their separate cache stays empty.
    EXPECT_EQ(m_mob->OADCache().GetDay(275).Count(), 0u);
}

TEST_F(DairyPeriodTest, ForcedLactationDayAndDefaultLength) {
    // The override wins over the day 60 the helper gives both milking groups, and it also replaces
    // the highest lactation day. It is set before the records are asked for, as they take it over
    // when they are solved.
    ZevareSettings().LactDayOverride = 50;
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 40, 40);
    for (TZevareData* record : {&period.TADData(), &period.OADData()}) {
        EXPECT_EQ(record->LactDay(), 50);
        EXPECT_EQ(record->HighestLactDay(), 50);
        EXPECT_EQ(record->LactLength(), 330);
    }
    EXPECT_TRUE(period.OADData().OnceADay());
    EXPECT_FALSE(period.TADData().OnceADay());
}

TEST_F(DairyPeriodTest, StartLactationDayWithoutOverride) {
    // Without an override the record takes the group's own start day, 60, while the highest day
    // comes separately from the step, 75. The two must not be mixed up.
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 40, 0);
    period.SetHighestLactDay(75);
    EXPECT_EQ(period.TADData().LactDay(), 60);
    EXPECT_EQ(period.TADData().HighestLactDay(), 75);
    EXPECT_EQ(period.TADData().LactLength(), 330);
}

TEST_F(DairyPeriodTest, PregnancyEnergy) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 100, 0, 0);
    // Each of the two zero cases removes one condition: first all 100 cows are pregnant but at day
    // 0, then the day is 200 but no cow is pregnant. Either one alone must give exactly 0.
    period.Dry().SetStartPregDay(0);
    period.Dry().SetPregNum(100);
    EXPECT_EQ(period.GetMEPregBase(TDairyState::dsDry, Start), 0.0f);
    period.Dry().SetStartPregDay(200);
    period.Dry().SetPregNum(0);
    EXPECT_EQ(period.GetMEPregBase(TDairyState::dsDry, Start), 0.0f);
    period.Dry().SetPregNum(50);
    // The expected value is worked out here on its own. At day 200, e is about 0.98855, big about
    // 57.8 and g about 8.21. Half of the 100 cows are pregnant, so the answer is 8.21 x 0.5 x
    // 1.52, about 6.24.
    const double e = std::exp(-5.76e-5 * 200);
    const double big = std::pow(10.0, 151.665 - 151.64 * e);
    const double g = (500 * 0.00195 * big * 0.0201 * e) / 0.133 * (500 * 0.078 / 40.0);
    EXPECT_NEAR(period.GetMEPregBase(TDairyState::dsDry, Start), g * 0.5 * 1.52, 1e-3);
    EXPECT_TRUE(period.IsPregnant());
}

TEST_F(DairyPeriodTest, GenderFollowsTheSex) {
    // The sex is set on the mob before each step is added and asked. The two steps cover different
    // days, so both can stand in the list.
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyBull);
    auto& bull =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), 5, 300));
    EXPECT_EQ(bull.GetAusModel(Start).Gender(), TGender::gndMale);
    m_mob->MobClass().Sex().SetSex(TSexType::sxMixedDairy);
    auto& mixed =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 5), date(2020, 10, 8), 5, 300));
    EXPECT_EQ(mixed.GetAusModel(Start).Gender(), TGender::gndNeuter);
}

TEST_F(DairyPeriodTest, MetabolicAgeAndTZero) {
    m_mob->SetStartAge(24);
    auto& period =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), 5, 300));
    const float age = period.GetAgeMonths(Start);
    // The limits apply to the product, before the division by the mature weight term: 140 is
    // reached at about 32.2 months and 8 below about 1.8 months.
    EXPECT_FLOAT_EQ(period.GetMetabolicAge(Start),
                    std::clamp(age * 4.3428571428571425f, 8.0f, 140.0f) / period.MatureLiveWt027());
    EXPECT_FLOAT_EQ(period.TZero(), period.MatureLiveWt027() * 1.07f);
    // The same kind of step in the second half of December takes the factor 0.9 where early
    // October takes 1.07, so the factor follows the date.
    auto& winter =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 12, 16), date(2020, 12, 19), 5, 300));
    EXPECT_FLOAT_EQ(winter.TZero(), winter.MatureLiveWt027() * 0.9f);
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

// Dairy steps reading the mob's diet: pasture by default, 6.5 kg DM removed per head per day.
class DairyPeriodDietTest : public MobPeriodFixture {
protected:
    DairyPeriodDietTest() { ResetZevareState(); }
    ~DairyPeriodDietTest() override { ResetZevareState(); }

    // Here the dry cows' number and weight go in through addPeriod, and only the milking group is
    // filled by hand. The days are fixed at 1 to 4 October, which is why the tests read the diet
    // at month 202010, third 1.
    TDairyPeriod& cowStep(std::int32_t dry, std::int32_t tad) {
        auto& period =
            static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), dry, 500));
        period.SetZevareCountry(true);
        period.Dry().SetStartBCS(5);
        period.TAD().SetNumberTot(tad);
        period.TAD().SetStartBwt(500);
        period.TAD().SetStartBCS(5);
        period.TAD().SetStartLactDay(60);
        return period;
    }
    TDairyIntake& intake() { return m_mob->Intake(); }

    ZevareSettingsGuard m_settings;
    ZevareSwitchGuard m_cache{ZevareSwitchGuard::Switch::ZevareCache, false};
};

TEST_F(DairyPeriodDietTest, RecordsTakeTheDietOfTheirState) {
    TDairyPeriod& period = cowStep(30, 70);
    const float dry = intake().Past().GetDMEaten(TDairyState::dsDry, 202010, 1);
    const float lact = intake().Past().GetDMEaten(TDairyState::dsLact, 202010, 1);
    // Guards the next check, which would also pass if the diet and the record were both 0.
    ASSERT_GT(dry, 0.0f);
    EXPECT_EQ(period.DryData().Diet().Past().InputDMEaten(), dry);
    // For milkers the diet's energy becomes the target of the solve, read for the lactating state
    // and not for the twice-a-day group by name.
    EXPECT_EQ(period.TADData().TargetME(),
              intake().Diet().GetMEEaten(TDairyState::dsLact, 202010, 1));
    EXPECT_GT(lact, 0.0f);
}

// What enters the cow model from the mob: a pasture ME density not above 0 (the model divides by
// it) and an age outside -120 to 252 months (at 21.27 years the alveoli's decay rate turns
// negative) are refused with a clear message; the ends of the ranges give results that are numbers.
TEST_F(DairyPeriodDietTest, InputsTheCowModelCannotTakeAreRefusedWhereTheyEnter) {
    // Rows with mixedAge true test the pasture alone, since such a mob's start age does not count.
    // A quality of 0 is accepted because it selects the standard. The upper age of 252 months is
    // 21 years, short of the 21.27 years (about 255 months) at which the rate turns.
    const struct {
        const char* name;
        float quality;
        bool mixedAge;
        std::int32_t startAge;
        bool refused;
    } rows[] = {
        {"quality -1", -1.0f, true, 0, true},
        {"quality -0.001", -0.001f, true, 0, true},
        {"quality 0 is the standard", 0.0f, true, 0, false},
        {"quality 0.5", 0.5f, true, 0, false},
        {"quality 20", 20.0f, true, 0, false},
        {"age -121 months", 11.0f, false, -121, true},
        {"age -120 months", 11.0f, false, -120, false},
        {"age -12 months", 11.0f, false, -12, false},
        {"age 24 months", 11.0f, false, 24, false},
        {"age 252 months", 11.0f, false, 252, false},
        {"age 253 months", 11.0f, false, 253, true},
        {"age 1480 months", 11.0f, false, 1480, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row begins from the same solver state, also after a row whose solves were refused.
        ResetZevareState();
        for (std::int32_t third = 1; third <= 3; ++third)
            intake().PastQualActual().SetDailyByMonth(202010, third, row.quality);
        m_mob->SetMixedAge(row.mixedAge);
        m_mob->SetStartAge(row.startAge);
        TDairyPeriod& period = cowStep(30, 70);
        if (row.refused) {
            // Both records are asked for, as each is solved on its own and must refuse the input
            // itself.
            EXPECT_THROW(period.DryData(), Error);
            EXPECT_THROW(period.TADData(), Error);
            // A refused row has no results to look at.
            continue;
        }
        for (TZevareData* d : {&period.DryData(), &period.TADData()}) {
            for (const float value :
                 {d->PastAllow(), d->YieldMilk(), d->YieldFat(), d->YieldProtein(), d->MEMain(),
                  d->METotal(), d->MELact(), d->MEGrow(), d->MEBCS(), d->BWG(), d->BCSG(),
                  d->Diet().Past().DMEaten()})
                EXPECT_TRUE(std::isfinite(value)) << value;
        }
        // At the extreme qualities finite results are all that is asked. Milk above 0 is expected
        // only at quality 11, which are the rows that vary the age.
        if (row.quality == 11.0f) {
            EXPECT_GT(period.TADData().YieldMilk(), 0.0f);
        }
    }
    // Mixed age takes the start age out of play, so that the pasture message is the one raised.
    // Setting the first third is enough, as the step lies within it.
    m_mob->SetMixedAge(true);
    intake().PastQualActual().SetDailyByMonth(202010, 1, -1.0f);
    try {
        cowStep(30, 70).TADData();
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "The pasture's ME density must be above 0 MJ/kg DM.");
    }
    // The quality is made valid again before the age is set wrong, so that each message has a
    // single cause.
    intake().PastQualActual().SetDailyByMonth(202010, 1, 11.0f);
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(300);
    try {
        cowStep(30, 70).DryData();
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "The cow model takes a dairy mob's age at the start of the run from -120 to "
                     "252 months; this mob's is 300.");
    }
}

TEST_F(DairyPeriodDietTest, JerseyProteinBaseAddsItsTermToPotentialIntake) {
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    m_mob->BV().Protein().SetBase(12);
    TDairyPeriod& period = cowStep(30, 0);
    // The diet gives NDF as a percentage, while the formula divides by a fraction.
    const float ndf = intake().Diet().GetNDF(TDairyState::dsDry, 202010, 1) / 100.0f;
    const float md = intake().Diet().GetMD(TDairyState::dsDry, 202010, 1);
    ASSERT_GT(ndf, 0.0f);
    // For a 500 kg cow the first part is 2.15 x 0.645 / 100 x 500, about 6.93, divided by the NDF
    // fraction. The breed's term adds 20.3 x 0.0174, about 0.35, before the diet's energy density
    // scales the sum.
    const float expected =
        ((2.15f * (1.01f - 0.365f) / 100.0f * 500.0f) / ndf + 20.3f * 0.0174f) * md / 10.8f;
    EXPECT_NEAR(period.GetPotIntake(TDairyState::dsDry, Start), expected, 1e-4);
    // Potential intake is no part of the daily energy per head, so that query answers 0.
    // GetMEByState gives it as energy, where multiplying by 10.8 undoes the division in the
    // formula.
    EXPECT_EQ(period.GetDailyMEPerHead(TEnergyFactor::efPotential, Start), 0.0f);
    EXPECT_FLOAT_EQ(period.GetMEByState(TDairyState::dsDry, TEnergyFactor::efPotential, Start),
                    expected * 10.8f);
}

TEST_F(DairyPeriodDietTest, PastureAllowanceOfMilkers) {
    TDairyPeriod& period = cowStep(30, 70);
    const float eaten = intake().Diet().GetMEEaten(TDairyState::dsLact, 202010, 1);
    // The allowance is what the eaten energy leaves after maintenance and pregnancy, divided by
    // 40. With 100 eaten and 60 needed it would be 40/40 = 1; with 50 eaten the shortfall of 10
    // counts as 0, never as a negative allowance.
    const float spare = eaten -
                        period.GetMEByState(TDairyState::dsLact, TEnergyFactor::efMain, Mean) -
                        period.GetMEByState(TDairyState::dsLact, TEnergyFactor::efPreg, Mean);
    EXPECT_FLOAT_EQ(period.PastAllow1(), std::max(spare, 0.0f) / 40.0f);
}

// Each record takes the diet of the calving month the mob's matings give: Jersey dams two months
// after an August calving are offered 18 x 0.8 kg DM of pasture.
TEST_F(DairyPeriodDietTest, RecordsTakeTheDietOfTheMatingsCalvingMonth) {
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    auto& mating = static_cast<TDairyMating&>(*m_mob->Events().AddEvent(TDairyMating::Info));
    mating.SetCalvingDate(date(2020, 8, 5));
    TDairyPeriod& period = cowStep(30, 70);
    // Milkers get 14.4 and dry cows 7.2. The test never calls UpdateIntakes(), so asking for the
    // records has to bring the calving month into the diet.
    EXPECT_FLOAT_EQ(period.TADData().Diet().Past().InputDMEaten(), 18.0f * 0.8f);
    EXPECT_FLOAT_EQ(period.DryData().Diet().Past().InputDMEaten(), 9.0f * 0.8f);
    EXPECT_EQ(intake().CalvingMonth(), 8);
}

// Cows of 420 kg cannot eat the 18 kg DM offered two months after calving: the solve cuts their
// pasture, so the stored solution's diet differs from the step's. The same step again is still
// taken from the cache, answering what a fresh solve answers.
TEST_F(DairyPeriodDietTest, ARepeatedStepWithARealDietIsTakenFromTheCache) {
    auto& mating = static_cast<TDairyMating&>(*m_mob->Events().AddEvent(TDairyMating::Info));
    mating.SetCalvingDate(date(2020, 8, 5));
    // Copies, because the steps that own the records are cleared at the start of the next round.
    TZevareData solutions[3];
    std::size_t dayOfYear = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The last round solves afresh.
        const bool fresh = round == 2;
        const ZevareSwitchGuard freshSolve(ZevareSwitchGuard::Switch::ZevareCache, !fresh);
        // Each round as a run, which starts from a cleared solver.
        ZevareSettings().LastAllow = 0.0f;
        list().MarkAsRunning();
        list().Clear();
        list().MarkAsIntact();
        TDairyPeriod& period = cowStep(30, 70);
        // Set before the record is asked for, so that the solve sees the lighter cows.
        period.TAD().SetStartBwt(420);
        dayOfYear = static_cast<std::size_t>(period.DayNumber());
        // The run counter tells a solve from a cache hit. It may stand still in round 1 only;
        // round 0 finds an empty cache and round 2 has the cache switched off.
        const int runs = ZevareSettings().ZevareRuns;
        solutions[round].Assign(period.TADData());
        EXPECT_EQ(ZevareSettings().ZevareRuns == runs, round == 1);
    }
    const TZevareCacheDay& day = m_mob->TADCache().GetDay(dayOfYear);
    // Round 0 stored the record, round 1 reused it and round 2 left the cache alone, so there is
    // exactly one.
    ASSERT_EQ(day.Count(), 1u);
    // The solution itself no longer matches the step.
    EXPECT_NE(day.GetItem(0).key(), day.GetInputs(0));
    // The reused and the fresh answer are both compared exactly with the first, which holds only
    // if the solver gives the same result from the same inputs.
    for (const TZevareData* answer : {&solutions[1], &solutions[2]}) {
        EXPECT_EQ(answer->YieldSolids(), solutions[0].YieldSolids());
        EXPECT_EQ(answer->BWG(), solutions[0].BWG());
        EXPECT_EQ(answer->Diet().Past().DMEaten(), solutions[0].Diet().Past().DMEaten());
        EXPECT_EQ(answer->PastAllow(), solutions[0].PastAllow());
    }
}

TEST_F(DairyPeriodDietTest, YoungStockPastureMakesUpTheDemand) {
    // Young stock are not run through the cow model. Their pasture is the rest of the demand: with
    // a demand of 60, a supplement of 10 and pasture at 10 per kg it would be 5 kg DM.
    m_mob->SetStartAge(8);
    auto& period =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), 40, 200));
    period.SetBodyWtGain(0.7f);
    const float md = intake().Past().GetMD(TDairyState::dsDry, 202010, 1);
    // The pasture's energy density is the divisor below.
    ASSERT_GT(md, 0.0f);
    const float demand = period.GetDailyMEPerHead(TEnergyFactor::efTotal, Mean);
    const float supplement = period.GetMESupp(TDairyState::dsDry, Mean, true);
    EXPECT_FLOAT_EQ(period.GetDMPast(TDairyState::dsDry, Mean, true), (demand - supplement) / md);
    // No block utilisation known: removed equals eaten.
    EXPECT_FLOAT_EQ(period.GetDMPast(TDairyState::dsDry, Mean, false), (demand - supplement) / md);
    // The animals count as dry, so the lactating state has no pasture at all.
    EXPECT_EQ(period.GetDMPast(TDairyState::dsLact, Mean, true), 0.0f);
    EXPECT_FLOAT_EQ(period.GetMEPast(TDairyState::dsDry, Mean, true),
                    period.GetDMPast(TDairyState::dsDry, Mean, true) * md);
}

}  // namespace
}  // namespace verdane::test
