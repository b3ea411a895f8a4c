/*
 * Checks the day length, milk composition, alveoli and milk yield models against formulas written
 * out again in the tests. The builder functions return a model with workable inputs; a test
 * changes the inputs it is about, calls CalculateAll and reads the results through the getters.
 * Day length comes from a cache shared through DayLengthCache(), so a test that needs it sets the
 * latitude first. Some tests calculate twice on one model to show what a refused calculation
 * leaves in place or what a new one replaces.
 */
#include "DairyTestSupport.h"
#include "dairy/DayLengthCache.h"
#include "dairy/ZevareAlveoli.h"
#include "dairy/ZevareMilkComposition.h"
#include "dairy/ZevareMilkYield.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

class MilkModelsTest : public ZevareTest {};

// The days are the solstices, 21 June and 21 December in a common year. The short day in June
// shows that a positive latitude means south of the equator.
TEST_F(MilkModelsTest, DayLengthAtLatitude38) {
    TDayLengthCache& cache = DayLengthCache();
    cache.SetLatitude(38.0f);
    EXPECT_NEAR(cache.GetDayLength(172), 9.359, 0.0005);
    EXPECT_NEAR(cache.GetDayLength(355), 14.640, 0.0005);
}

TEST_F(MilkModelsTest, DayLengthCacheKeepsItsEntriesForOneLatitude) {
    TDayLengthCache cache;
    cache.SetLatitude(38.0f);
    const float winter = cache.GetDayLength(172);
    cache.SetLatitude(38.0f);
    EXPECT_EQ(cache.GetDayLength(172), winter);
    // Day 172 was already asked for at 38 degrees, so an entry that survived the change of
    // latitude would answer about 9.359 again and fail the comparison below.
    cache.SetLatitude(46.0f);
    EXPECT_EQ(cache.Latitude(), 46.0f);
    EXPECT_LT(cache.GetDayLength(172), winter);
    EXPECT_FLOAT_EQ(cache.GetDayLength(172),
                    static_cast<float>(TDayLengthCache::dayLength(172, 46.0)));
}

// The day is the day of year less the lactation day less 21, moved by whole years of 365 into 1 to
// 365: 275 - 60 - 21 = 194, and 30 - 10 - 21 = -1 becomes 364.
TEST_F(MilkModelsTest, PreCalvingDayWrapsIntoTheYear) {
    EXPECT_EQ(ZevarePreCalvingDay(275, 60), 194);
    EXPECT_EQ(ZevarePreCalvingDay(30, 10), 364);
    EXPECT_EQ(ZevarePreCalvingDay(22, 0), 1);
    // The difference is 0 here, which becomes day 365; the 1 in the row above is the lowest day
    // that needs no wrap.
    EXPECT_EQ(ZevarePreCalvingDay(21, 0), 365);
    // The difference of -921 needs three years added to reach 174, so a single correction by 365
    // would not do.
    EXPECT_EQ(ZevarePreCalvingDay(100, 1000), 100 - 1021 + 3 * 365);
}

TZevareMilkComposition composition(int lactDay) {
    TZevareMilkComposition model;
    model.SetBCS(5.0f);
    model.SetFeedSupply(20.0f);
    model.SetLiveWt(500.0f);
    model.SetLactDay(lactDay);
    model.SetLactLength(300);
    model.SetDayOfYear(275);
    model.SetLatitude(38.0f);
    return model;
}

TEST_F(MilkModelsTest, CompositionAtDayFive) {
    TZevareMilkComposition model = composition(5);
    model.CalculateAll();
    // Day 5 maps to x = -1, where the polynomials are easy to work: the first is 1.2247448 × -1,
    // the second 2.3717082 × 1 - 0.7905694 = 1.5811388.
    EXPECT_FLOAT_EQ(model.xdim(), -1.0f);
    EXPECT_FLOAT_EQ(model.lpdim1(), -1.2247448f);
    EXPECT_FLOAT_EQ(model.lpdim2(), 2.3717082f - 0.7905694f);
    EXPECT_FLOAT_EQ(model.lpdim3(), -1.0f);
    EXPECT_FLOAT_EQ(model.lpdim4(), 1.0f);
    EXPECT_FLOAT_EQ(model.yield1(), 4064.0f);
    EXPECT_FLOAT_EQ(model.fpct1(), 194.1f * 100.0f / 4064.0f);
    EXPECT_FLOAT_EQ(model.RelIntake(), 5.0f);
    EXPECT_FLOAT_EQ(model.BCSFat(), 0.05f);

    // The shared cache answers for the latitude set last, so it is set here instead of relying on
    // what the model left behind. The day asked for is 275 - 5 - 21 = 249, before calving, while
    // the autumn term uses day 275 itself.
    DayLengthCache().SetLatitude(38.0f);
    const double dayLength = DayLengthCache().GetDayLength(ZevarePreCalvingDay(275, 5));
    const double t = 275.0;
    const double autumnFat =
        (0.000918 * std::sin(2 * M_PI * t / 387 + 5.77) +
         (0.0000378 * std::sin(2 * M_PI * t / 395.98 + 5.82) + 0.00000804) * -2.0 - 0.000226) *
        100.0;
    EXPECT_NEAR(model.AutumnFat(), autumnFat, 1e-6);
    // The first term is about 4.776. The 0.1 added here is taken off again in the check below, as
    // this model is not on once-a-day milking, and the final 0.05 there is BCSFat.
    const double fat = 194.1 * 100.0 / 4064.0 + 0.1 + 0.35 * model.lpdim1() +
                       0.177 * model.lpdim2() + 0.027 * model.lpdim3() + 0.112 * model.lpdim4();
    EXPECT_NEAR(model.FatPct(), fat - 0.1 - 0.063 * (dayLength - 9.47) + autumnFat + 0.05, 1e-5);

    TZevareMilkComposition onceADay = composition(5);
    onceADay.SetOnceADay(true);
    onceADay.CalculateAll();
    EXPECT_NEAR(onceADay.FatPct(), model.FatPct() + 0.1f, 1e-5);
    EXPECT_NEAR(onceADay.ProteinPct(), model.ProteinPct() + 0.1f, 1e-5);
}

TEST_F(MilkModelsTest, CompositionWithoutLactationLengthKeepsItsResults) {
    TZevareMilkComposition model = composition(100);
    model.CalculateAll();
    const float fat = model.FatPct();
    model.SetLactLength(0);
    // The lactation day moves from 100 to 5 as well, so a calculation that went ahead would give
    // another fat percentage. An unchanged one shows that the zero length stopped it.
    model.SetLactDay(5);
    model.CalculateAll();
    EXPECT_EQ(model.FatPct(), fat);
}

// The adjusted feed supply of 15 over 0.04 × 500 kg gives an ES of 0.75 from day 30 on. A
// PriorOADEffect of 1 leaves the active share whole when milking is not once a day.
TZevareAlveoli alveoli(TZevareBreed breed, float age, int lactDay) {
    TZevareAlveoli model;
    model.SetBreed(breed);
    model.SetAge(age);
    model.SetBCS(4.5f);
    model.SetFeedSupply(20.0f);
    model.SetFeedSupplyAdj(15.0f);
    model.SetLactDay(lactDay);
    model.SetHighestLactDay(lactDay);
    model.SetLactLength(300);
    model.SetLatitude(38.0f);
    model.SetLiveWt(500.0f);
    model.SetMatureWt(504.2f);
    model.SetDayOfYear(275);
    model.SetPriorOADEffect(1.0f);
    return model;
}

TEST_F(MilkModelsTest, OnceADayActiveShare) {
    struct Row {
        const char* name;
        TZevareBreed breed;
        float age;
        float expected;
    };
    const Row rows[] = {{"Friesian of 3", TZevareBreed::mbFriesian, 3.0f, 0.75f},
                        {"Friesian of 2", TZevareBreed::mbFriesian, 2.0f, 0.7f},
                        {"Girolando of 5", TZevareBreed::mbGirolando, 5.0f, 0.75f},
                        {"Jersey of 2", TZevareBreed::mbJersey, 2.0f, 0.75f},
                        {"Jersey of 3", TZevareBreed::mbJersey, 3.0f, 0.8f},
                        {"KiwiX of 5", TZevareBreed::mbKiwiX, 5.0f, 0.8f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareAlveoli model = alveoli(row.breed, row.age, 100);
        model.SetOnceADay(true);
        model.SetFeedSupplyAdj(15.0f);  // ES = 15 / (0.04 * 500) = 0.75
        model.CalculateAll();
        EXPECT_FLOAT_EQ(model.ES(), 0.75f);
        EXPECT_FLOAT_EQ(model.Mfactive(), row.expected);
    }
    // Without once-a-day milking the share is the PriorOADEffect, taken over unchanged.
    TZevareAlveoli twiceADay = alveoli(TZevareBreed::mbFriesian, 5.0f, 100);
    twiceADay.SetPriorOADEffect(0.9f);
    twiceADay.CalculateAll();
    EXPECT_EQ(twiceADay.Mfactive(), 0.9f);
}

// Before day 30 the supply loses 0.015 for each day still to go, so day 10 gives 0.75 - 0.3 =
// 0.45. On day 0 a supply of 5 / 20 = 0.25 less 0.45 would be negative and is held at 0.
TEST_F(MilkModelsTest, EnergySupplyEarlyInLactation) {
    struct Row {
        int lactDay;
        float feedSupplyAdj;
        float expected;
    };
    const Row rows[] = {
        {10, 15.0f, 0.75f - 20 * 0.015f}, {30, 15.0f, 0.75f}, {31, 15.0f, 0.75f}, {0, 5.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lactDay);
        TZevareAlveoli model = alveoli(TZevareBreed::mbFriesian, 5.0f, row.lactDay);
        model.SetFeedSupplyAdj(row.feedSupplyAdj);
        model.CalculateAll();
        EXPECT_FLOAT_EQ(model.ES(), row.expected);
    }
}

TEST_F(MilkModelsTest, DryOffTermStartsFiftyDaysBeforeTheEnd) {
    for (const int left : {51, 50}) {
        SCOPED_TRACE(left);
        TZevareAlveoli model = alveoli(TZevareBreed::mbFriesian, 5.0f, 300 - left);
        model.CalculateAll();
        const double c = 37.6 * 5.0 + 0.139 * 37.0 * 15.0 + 500.0;
        double k5 = 0.01 * (-0.0005 * (c - 500.0) - 0.19 * (15.0 - 11.74) + 3.22);
        // The extra term lifts K5 from about 0.02468 to 0.02503. That is over one per cent, far
        // more than EXPECT_FLOAT_EQ allows, so starting the term a day early or late fails a row.
        if (left <= 50) k5 += 1.0 / (1.0 + std::exp(7.962245601));
        EXPECT_FLOAT_EQ(model.K5(), static_cast<float>(k5));
    }
}

TEST_F(MilkModelsTest, AlveoliCoefficientsAndEnergy) {
    TZevareAlveoli model = alveoli(TZevareBreed::mbFriesian, 5.0f, 100);
    model.CalculateAll();
    const double c = 37.6 * 5.0 + 0.139 * 37.0 * 15.0 + 500.0;
    DayLengthCache().SetLatitude(38.0f);
    // A0 depends on the day length of day 275 - 100 - 21 = 154, not of day 275; an hour above 9.47
    // takes 2e9 off it.
    const double dayLength = DayLengthCache().GetDayLength(ZevarePreCalvingDay(275, 100));
    EXPECT_FLOAT_EQ(model.A0(),
                    static_cast<float>(2e10 + c * 3000000.0 + (dayLength - 9.47) * -20.0 * 1e8));
    EXPECT_FLOAT_EQ(model.K1(), static_cast<float>((4.32 - 0.175) * 1e9));
    EXPECT_FLOAT_EQ(model.K2(), 0.3f);
    EXPECT_FLOAT_EQ(model.K4(), static_cast<float>(0.317 * 5 - 0.026 * 25 + 5.02));
    EXPECT_EQ(model.Active15(), model.Active());
    EXPECT_EQ(model.ActiveM(), model.Active());
    EXPECT_DOUBLE_EQ(model.Drive(), 1.0);
    EXPECT_GT(model.Active(), 0.0);
    // With Drive at 1 the energy is 3e-9 × 0.75^0.4 × Active, and 0.75^0.4 is about 0.891.
    EXPECT_NEAR(model.LactEnergy(), 3e-9 * std::pow(model.ES() * 1.0, 0.4) * model.Active(), 1e-3);
    EXPECT_GT(model.LactEnergy(), 50.0f);

    // Before day 30 the reference number runs on the straight line between days 1 and 30.
    TZevareAlveoli early = alveoli(TZevareBreed::mbFriesian, 5.0f, 10);
    early.CalculateAll();
    EXPECT_NE(early.Active15(), early.Active());
}

// The three pools worked through by hand in double precision for a Friesian of 5 at BCS 4.5,
// feed supply 30 (15 adjusted), 500 kg, day of year 275 at latitude 38, 300-day lactation: early
// (before the day-30 reference line ends), near the peak, and in the dry-off run-down. Tolerances
// are half a unit of the last figure given; the model works in single precision.
TEST_F(MilkModelsTest, AlveoliPoolsOverTheLactation) {
    const struct {
        int lactDay;
        double active;
        double lactEnergy;
    } rows[] = {{60, 3.33420e10, 90.629}, {5, 2.90232e10, 54.780}, {250, 1.99608e10, 50.140}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lactDay);
        TZevareAlveoli model = alveoli(TZevareBreed::mbFriesian, 5.0f, row.lactDay);
        // This replaces the builder's 20 and matters to the figures: with ES 0.75 and Drive 1, the
        // formula of the test above would give about 89.15 on day 60, not 90.629.
        model.SetFeedSupply(30.0f);
        model.CalculateAll();
        EXPECT_NEAR(model.Active(), row.active, 0.000005e10);
        EXPECT_NEAR(model.LactEnergy(), row.lactEnergy, 0.0005);
    }
}

TEST_F(MilkModelsTest, AlveoliGuardsKeepThePreviousResults) {
    TZevareAlveoli model = alveoli(TZevareBreed::mbJersey, 4.0f, 100);
    model.CalculateAll();
    const float energy = model.LactEnergy();
    model.SetLiveWt(1.0f);
    model.CalculateAll();
    EXPECT_EQ(model.LactEnergy(), energy);
    // The weight goes back to 500 first, so that the BCS of 21 is the one input that can stop this
    // calculation.
    model.SetLiveWt(500.0f);
    model.SetBCS(21.0f);
    model.CalculateAll();
    EXPECT_EQ(model.LactEnergy(), energy);
    // A BCS that is too low is handled differently from one that is too high: it is raised to 1.
    model.SetBCS(0.5f);
    model.CalculateAll();
    EXPECT_EQ(model.BCS(), 1.0f);
}

TZevareMilkYield yieldModel() {
    TZevareMilkYield model;
    model.SetAge(5.0f);
    model.SetDietMD(11.0f);
    model.SetHybridVigour(1.0f);
    model.SetLactDay(100);
    model.SetLactEnergy(100.0f);
    model.SetLatitude(40.0f);
    model.SetDayOfYear(275);
    return model;
}

TEST_F(MilkModelsTest, MilkYieldAndItsAdjustments) {
    TZevareMilkYield model = yieldModel();
    model.CalculateAll();
    // NE comes to about 0.3255 × 8.381 + 0.782 = 3.510 per kg, so 100 of lactation energy makes
    // about 28.49 kg before adjustments. The 0.62 below is 0.02 × 11 + 0.4 for the diet of 11.
    const double ne = 0.3255 * (340.6 * 100.0 / 4064.0) + 0.782;
    EXPECT_FLOAT_EQ(model.NEKgMilk(), static_cast<float>(ne));
    EXPECT_FLOAT_EQ(model.MEKgMilk(), static_cast<float>(ne / 0.62));
    EXPECT_FLOAT_EQ(model.BaseYield(), static_cast<float>(100.0 / model.NEKgMilk()));
    EXPECT_EQ(model.PregAdj(), 0.0f);
    EXPECT_EQ(model.BCSAdj(), 0.0f);
    const double autumn = 1.99 * std::sin(2 * M_PI * 275 / 378.62 + 2.72) - 0.612;
    EXPECT_NEAR(model.AutumnAdj(), autumn, 1e-5);
    EXPECT_NEAR(model.MilkYield(), model.BaseYield() + autumn, 1e-4);
    // MELact is taken from the yield before the autumn adjustment of about 1.063 is added.
    EXPECT_FLOAT_EQ(model.MELact(), model.BaseYield() * model.MEKgMilk());

    TZevareMilkYield kiwi = yieldModel();
    kiwi.SetHybridVigour(1.04f);
    kiwi.CalculateAll();
    EXPECT_NEAR(kiwi.HVAdj(), kiwi.BaseYield() * 0.04, 1e-4);
}

TEST_F(MilkModelsTest, ConditionLossGivesMilk) {
    TZevareMilkYield model = yieldModel();
    // MEKgMilk 5 needs NE 5 × (0.02 × 11 + 0.4) = 3.1 MJ per kg.
    model.SetBVFat(static_cast<float>((3.1 - 0.782) / 0.3255 * 4064.0 / 100.0 - 340.6));
    // At 5 per kg a loss of 10 is worth 2 kg of milk, of which 84 %, or 1.68, is expected.
    model.SetMEBCS(-10.0f);
    model.CalculateAll();
    EXPECT_NEAR(model.MEKgMilk(), 5.0f, 1e-5f);
    EXPECT_NEAR(model.BCSAdj(), 1.68f, 1e-5f);
    // A gain in condition takes no milk away: the 1.68 of the previous run must be replaced by 0,
    // and MEBCS itself is set back to 0.
    model.SetMEBCS(10.0f);
    model.CalculateAll();
    EXPECT_EQ(model.BCSAdj(), 0.0f);
    EXPECT_EQ(model.MEBCS(), 0.0f);
}

TEST_F(MilkModelsTest, PregnancyLowersTheYield) {
    for (const float age : {2.0f, 9.0f}) {
        SCOPED_TRACE(age);
        TZevareMilkYield model = yieldModel();
        model.SetAge(age);
        model.SetPregPct(50.0f);
        model.SetLactDay(200);
        model.CalculateAll();
        // The loss is about 0.383 at age 2 and 0.455 at age 9. Unlike the autumn adjustment, it
        // also lowers MELact.
        const double f = age <= 8.0f ? 0.8 : 0.95;
        EXPECT_NEAR(model.PregAdj(),
                    -0.07 * 4064.0 / 265.0 * f / (std::exp(-22.0 / 10.4) + 1.0) * 0.5, 1e-5);
        EXPECT_FLOAT_EQ(model.MELact(), (model.BaseYield() + model.PregAdj()) * model.MEKgMilk());
    }
}

TEST_F(MilkModelsTest, HeatStressCannotMakeTheYieldNegative) {
    TZevareMilkYield model = yieldModel();
    model.SetHeatStress(2.0f);
    model.CalculateAll();
    EXPECT_LT(model.HeatAdj(), 0.0f);
    // The floor applies to the total yield, while HeatAdj stays negative.
    EXPECT_EQ(model.MilkYield(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
