#include "../herd/MobPeriodTestSupport.h"

#include "Common/UndoDaily.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareCache.h"
#include "dairy/ZevareData.h"
#include "dairy/AusModel2.h"
#include "dairy/ZevareSettings.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace verdane::test {
namespace {

using ds = TDairyState;
using ef = TEnergyFactor;
constexpr TPeriodPos Start = TPeriodPos::ppStart;
constexpr TPeriodPos Mean = TPeriodPos::ppMean;

// Dairy steps of a herd of mixed-age cows, filled by hand as the herd run fills them.
class DairyPeriodTest : public MobPeriodFixture {
protected:
    DairyPeriodTest() { ResetZevareState(); }
    ~DairyPeriodTest() override { ResetZevareState(); }

    // A cow-model step from first to last with dry, twice- and once-a-day cows of 500 kg,
    // condition 5, TAD and OAD cows 60 days into lactation.
    TDairyPeriod& cowStep(double first, double last, std::int32_t dry, std::int32_t tad,
                          std::int32_t oad) {
        auto& period = static_cast<TDairyPeriod&>(addPeriod(first, last));
        period.SetZevareCountry(true);
        struct Group {
            TMobSubPeriod& sub;
            std::int32_t number;
        };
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

    ZevareSettingsGuard m_settings;
    ZevareSwitchGuard m_cache{ZevareSwitchGuard::Switch::ZevareCache, false};
};

TEST_F(DairyPeriodTest, DryAndTwiceADayCowsWeightMaintenanceByShares) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 70, 0);
    const float dry = period.DryData().MEMain();
    const float tad = period.TADData().MEMain();
    ASSERT_GT(dry, 0.0f);
    ASSERT_GT(tad, 0.0f);
    EXPECT_FLOAT_EQ(period.GetMEByState(ds::dsAll, ef::efMain, Start), dry * 0.3f + tad * 0.7f);
    EXPECT_FLOAT_EQ(period.GetMEByState(ds::dsLact, ef::efMain, Start), tad);
    EXPECT_FLOAT_EQ(period.GetMEByState(ds::dsDry, ef::efMain, Start), dry);
    EXPECT_EQ(period.GetDailyMEMainPerHead(Mean), period.GetMEByState(ds::dsAll, ef::efMain, Mean));
    EXPECT_FALSE(period.OADData().Any());
    EXPECT_FALSE(period.ZevareOADIntact());
    EXPECT_TRUE(period.ZevareTADIntact());
    EXPECT_TRUE(period.ZevareDryIntact());
}

TEST_F(DairyPeriodTest, NoMilkersNoLactationEnergyNorAllowance) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 0, 0);
    EXPECT_EQ(period.GetMELact(ds::dsAll), 0.0f);
    EXPECT_EQ(period.GetMELact(ds::dsLact), 0.0f);
    EXPECT_EQ(period.GetMELact(ds::dsDry), 0.0f);
    EXPECT_EQ(period.PastAllow1(), 0.0f);
    EXPECT_FALSE(period.IsLactating());
}

TEST_F(DairyPeriodTest, InvalidStatesRaiseWithTheOperationsName) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 70, 0);
    struct Case {
        const char* message;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"invalid state GetBWG", [&] { period.GetBWG(ds::dsAll); }},
        {"invalid state GetBWG", [&] { period.GetBWG(ds::dsLact); }},
        {"invalid state GetBCSG", [&] { period.GetBCSG(ds::dsAll); }},
        {"invalid state GetMEMain", [&] { period.GetMEMain(ds::dsTAD, Start); }},
        {"invalid state GetMEGain", [&] { period.GetMEGain(ds::dsOAD, Start); }},
        {"invalid state GetMELact", [&] { period.GetMELact(ds::dsTAD); }},
        {"invalid state GetDMSupp", [&] { period.GetDMSupp(ds::dsTAD, Start, true); }},
        {"invalid state GetMESupp", [&] { period.GetMESupp(ds::dsOAD, Start, true); }},
        {"invalid state GetMEPast", [&] { period.GetMEPast(ds::dsTAD, Start, true); }},
        {"invalid state GetDMPast",
         [&] { period.GetDMPast(static_cast<TDairyState>(7), Start, true); }},
        {"invalid state GetPotIntake", [&] { period.GetPotIntake(ds::dsTAD, Start); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        try {
            row.ask();
            ADD_FAILURE() << "no exception";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
}

TEST_F(DairyPeriodTest, YoungStockStepAnswersThePeriodsGainForAnyState) {
    auto& period =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), 20, 150));
    period.SetBodyWtGain(0.6f);
    for (ds state : {ds::dsAll, ds::dsDry, ds::dsLact, ds::dsOAD, ds::dsTAD})
        EXPECT_EQ(period.GetBWG(state), 0.6f);
    EXPECT_EQ(period.GetBCSG(ds::dsAll), 0.0f);
    EXPECT_EQ(period.GetMELact(ds::dsAll), 0.0f);
    EXPECT_EQ(period.GetMEMain(ds::dsLact, Start), 0.0f);
    EXPECT_FALSE(period.ZevareDryIntact());
}

TEST_F(DairyPeriodTest, NoRecordIsSolvedBeforeItIsAskedFor) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 30, 50, 20);
    EXPECT_EQ(period.All().NumberTot(), 100);
    EXPECT_EQ(period.GetMEPregBase(ds::dsAll, Start), 0.0f);
    EXPECT_FALSE(period.ZevareDryIntact());
    EXPECT_FALSE(period.ZevareTADIntact());
    EXPECT_FALSE(period.ZevareOADIntact());
    EXPECT_EQ(ZevareSettings().ZevareRuns, 0);
    period.GetBWG(ds::dsOAD);
    EXPECT_TRUE(period.ZevareOADIntact());
    EXPECT_FALSE(period.ZevareTADIntact());
    EXPECT_FALSE(period.ZevareDryIntact());
    EXPECT_GT(ZevareSettings().ZevareRuns, 0);
}

TEST_F(DairyPeriodTest, UnlockedMobTargetIsWhatTheModelProduces) {
    m_mob->TargetMSTAD().SetDailyBetween(date(2020, 10, 1), date(2020, 10, 4), 2.5f);
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 80, 0);
    const float solids = period.TADData().YieldSolids();
    EXPECT_NE(solids, 2.5f);
    EXPECT_FLOAT_EQ(m_mob->TargetMSTAD().GetDailyBetween(date(2020, 10, 1), date(2020, 10, 4)),
                    solids);
    EXPECT_EQ(period.TADData().SolveFor(), TZevareSolveFor::sfME);
}

TEST_F(DairyPeriodTest, LockedMobIsSolvedForItsTargetWithoutTheCache) {
    ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    m_mob->TargetMSTAD().SetDailyBetween(date(2020, 10, 1), date(2020, 10, 4), 1.2f);
    m_mob->SetLockMilkProd(true);
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 80, 0);
    EXPECT_EQ(period.TADData().SolveFor(), TZevareSolveFor::sfMS);
    EXPECT_EQ(period.TADData().TargetMS(), 1.2f);
    EXPECT_FLOAT_EQ(m_mob->TargetMSTAD().GetDailyBetween(date(2020, 10, 1), date(2020, 10, 4)),
                    1.2f);
    EXPECT_EQ(m_mob->TADCache().GetDay(static_cast<std::size_t>(period.DayNumber())).Count(), 0u);
}

TEST_F(DairyPeriodTest, UnlockedSolvesGoIntoTheCacheDayOfTheStep) {
    ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    for (std::size_t round = 1; round <= 2; ++round) {
        list().MarkAsRunning();
        list().Clear();
        list().MarkAsIntact();
        TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 80, 0);
        const float solids = period.TADData().YieldSolids();
        const TZevareCacheDay& day =
            m_mob->TADCache().GetDay(static_cast<std::size_t>(period.DayNumber()));
        ASSERT_EQ(day.Count(), round);
        EXPECT_EQ(day.GetItem(round - 1).YieldSolids(), solids);
    }
    EXPECT_EQ(m_mob->OADCache().GetDay(275).Count(), 0u);
}

TEST_F(DairyPeriodTest, ForcedLactationDayAndDefaultLength) {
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
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 0, 40, 0);
    period.SetHighestLactDay(75);
    EXPECT_EQ(period.TADData().LactDay(), 60);
    EXPECT_EQ(period.TADData().HighestLactDay(), 75);
    EXPECT_EQ(period.TADData().LactLength(), 330);
}

TEST_F(DairyPeriodTest, PregnancyEnergy) {
    TDairyPeriod& period = cowStep(date(2020, 10, 1), date(2020, 10, 4), 100, 0, 0);
    period.Dry().SetStartPregDay(0);
    period.Dry().SetPregNum(100);
    EXPECT_EQ(period.GetMEPregBase(ds::dsDry, Start), 0.0f);
    period.Dry().SetStartPregDay(200);
    period.Dry().SetPregNum(0);
    EXPECT_EQ(period.GetMEPregBase(ds::dsDry, Start), 0.0f);
    period.Dry().SetPregNum(50);
    const double e = std::exp(-5.76e-5 * 200);
    const double big = std::pow(10.0, 151.665 - 151.64 * e);
    const double g = (500 * 0.00195 * big * 0.0201 * e) / 0.133 * (500 * 0.078 / 40.0);
    EXPECT_NEAR(period.GetMEPregBase(ds::dsDry, Start), g * 0.5 * 1.52, 1e-3);
    EXPECT_TRUE(period.IsPregnant());
}

TEST_F(DairyPeriodTest, GenderFollowsTheSex) {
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
    EXPECT_FLOAT_EQ(period.GetMetabolicAge(Start),
                    std::clamp(age * 4.3428571428571425f, 8.0f, 140.0f) / period.MatureLiveWt027());
    EXPECT_FLOAT_EQ(period.TZero(), period.MatureLiveWt027() * 1.07f);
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
    const float dry = intake().Past().GetDMEaten(ds::dsDry, 202010, 1);
    const float lact = intake().Past().GetDMEaten(ds::dsLact, 202010, 1);
    ASSERT_GT(dry, 0.0f);
    EXPECT_EQ(period.DryData().Diet().Past().InputDMEaten(), dry);
    EXPECT_EQ(period.TADData().TargetME(), intake().Diet().GetMEEaten(ds::dsLact, 202010, 1));
    EXPECT_GT(lact, 0.0f);
}

TEST_F(DairyPeriodDietTest, JerseyProteinBaseAddsItsTermToPotentialIntake) {
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    m_mob->BV().Protein().SetBase(12);
    TDairyPeriod& period = cowStep(30, 0);
    const float ndf = intake().Diet().GetNDF(ds::dsDry, 202010, 1) / 100.0f;
    const float md = intake().Diet().GetMD(ds::dsDry, 202010, 1);
    ASSERT_GT(ndf, 0.0f);
    const float expected =
        ((2.15f * (1.01f - 0.365f) / 100.0f * 500.0f) / ndf + 20.3f * 0.0174f) * md / 10.8f;
    EXPECT_NEAR(period.GetPotIntake(ds::dsDry, Start), expected, 1e-4);
    EXPECT_EQ(period.GetDailyMEPerHead(TEnergyFactor::efPotential, Start), 0.0f);
    EXPECT_FLOAT_EQ(period.GetMEByState(ds::dsDry, TEnergyFactor::efPotential, Start),
                    expected * 10.8f);
}

TEST_F(DairyPeriodDietTest, PastureAllowanceOfMilkers) {
    TDairyPeriod& period = cowStep(30, 70);
    const float eaten = intake().Diet().GetMEEaten(ds::dsLact, 202010, 1);
    const float spare = eaten - period.GetMEByState(ds::dsLact, TEnergyFactor::efMain, Mean) -
                        period.GetMEByState(ds::dsLact, TEnergyFactor::efPreg, Mean);
    EXPECT_FLOAT_EQ(period.PastAllow1(), std::max(spare, 0.0f) / 40.0f);
}

TEST_F(DairyPeriodDietTest, YoungStockPastureMakesUpTheDemand) {
    m_mob->SetStartAge(8);
    auto& period =
        static_cast<TDairyPeriod&>(addPeriod(date(2020, 10, 1), date(2020, 10, 4), 40, 200));
    period.SetBodyWtGain(0.7f);
    const float md = intake().Past().GetMD(ds::dsDry, 202010, 1);
    ASSERT_GT(md, 0.0f);
    const float demand = period.GetDailyMEPerHead(TEnergyFactor::efTotal, Mean);
    const float supplement = period.GetMESupp(ds::dsDry, Mean, true);
    EXPECT_FLOAT_EQ(period.GetDMPast(ds::dsDry, Mean, true), (demand - supplement) / md);
    // No block utilisation known: removed equals eaten.
    EXPECT_FLOAT_EQ(period.GetDMPast(ds::dsDry, Mean, false), (demand - supplement) / md);
    EXPECT_EQ(period.GetDMPast(ds::dsLact, Mean, true), 0.0f);
    EXPECT_FLOAT_EQ(period.GetMEPast(ds::dsDry, Mean, true),
                    period.GetDMPast(ds::dsDry, Mean, true) * md);
}

}  // namespace
}  // namespace verdane::test
