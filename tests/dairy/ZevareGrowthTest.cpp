/*
 * Checks weight gain on the growth curve, and condition-score change over a lactation, against
 * values the tests work out for themselves. Apart from the checks on static functions and on the
 * unit weight, a case builds a record with heifer() or cow(), alters a few inputs, calls
 * CalculateAll() and reads the results. Refused inputs leave the earlier results in place.
 * Program-wide settings choose between a newer and an older formula, so the loops that switch them
 * hold a guard in every pass.
 */
#include "dairy/ZevareGrowth.h"

#include "DairyTestSupport.h"
#include "dairy/ZevareLipid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

class ZevareGrowthTest : public ZevareTest {
protected:
    // Lactating is not set here, so a case that wants the milking efficiency calls
    // SetLactating(true) before CalculateAll(). The latitude and the feed amounts come back as
    // literals in EfficiencyOfGain and have to change together with these.
    static TZevareGrowth heifer(float age, float weight) {
        TZevareGrowth growth;
        growth.SetAdjLiveWt(weight);
        growth.SetAge(age);
        growth.SetMatureWt(550.0f);
        growth.SetDietMD(11.0f);
        growth.SetPastDM(10.0f);
        growth.SetPastMD(11.0f);
        growth.SetSuppDM(2.0f);
        growth.SetSuppMD(12.0f);
        growth.SetLatitude(38.0f);
        growth.SetDayOfYear(100);
        return growth;
    }
};

TEST_F(ZevareGrowthTest, GrowthCurveOfAMatureWeightOf550) {
    EXPECT_NEAR(TZevareGrowth::birthWeight(550.0), 34.504, 0.0005);
    EXPECT_NEAR(TZevareGrowth::growthRate(550.0), 0.091966, 0.0000005);
    // 0.814 of mature weight at 24 months: one year before that is age 1.
    EXPECT_NEAR(TZevareGrowth::targetWeight(550.0, 24.0 * 30.42 / 365.0 - 1.0), 0.814 * 550.0,
                1e-6);
}

TEST_F(ZevareGrowthTest, YoungCowGainsTowardsTheCurve) {
    TZevareGrowth growth = heifer(2.0f, 400.0f);
    growth.SetLactating(true);
    growth.CalculateAll();
    const double target = TZevareGrowth::targetWeight(550.0, 2.0);
    EXPECT_FLOAT_EQ(growth.BWG(), static_cast<float>((target - 400.0) / 365.0));
    EXPECT_GT(growth.BWG(), 0.0f);
    EXPECT_FLOAT_EQ(growth.Kg(), static_cast<float>((0.02 * 11.0 + 0.4) * 0.95));
    // At 400 kg the bracket is 13.28 - 1.44 + 4.1 = 15.94, and times 1.15 it is 18.331. The
    // divisor uses the gain just calculated, so a faster gain costs more energy per kg.
    const double evg =
        (0.0332 * 400 - 0.000009 * 400 * 400 + 4.1) * 1.15 / (1.0 - 0.1475 * growth.BWG());
    EXPECT_FLOAT_EQ(growth.MEGrow(), static_cast<float>(evg * growth.BWG() / growth.Kg()));
}

TEST_F(ZevareGrowthTest, EfficiencyOfGain) {
    struct Row {
        const char* name;
        bool newMethod;
        bool lactating;
        float pastDM;
        double expected;
    };
    // A dry cow's efficiency under the newer method is a mean weighted by dry matter eaten: about
    // 0.364 for 10 of pasture and 0.51 for 2 of supplement give about 0.388.
    const double pasture = 0.03731 * 11.0 * (1.0 - 0.12 * std::sin(1.72) * 38.0 / 40.0);
    const double supplement = 0.042 * 12.0 + 0.006;
    const Row rows[] = {
        {"newer, milking", true, true, 10.0f, (0.02 * 11.0 + 0.4) * 0.95},
        {"newer, dry", true, false, 10.0f, (pasture * 10.0 + supplement * 2.0) / 12.0},
        {"older", false, false, 10.0f, 0.043 * 11.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZevareSettingsGuard settings;
        ZevareSettings().NewKgMethod = row.newMethod;
        TZevareGrowth growth = heifer(2.0f, 400.0f);
        growth.SetLactating(row.lactating);
        growth.SetPastDM(row.pastDM);
        growth.CalculateAll();
        EXPECT_FLOAT_EQ(growth.Kg(), static_cast<float>(row.expected));
    }
    // With nothing eaten the weights of that mean add up to 0 and it cannot be formed. The
    // efficiency falls back to 0.043 times the diet density, 0.473, although the newer method is
    // in force.
    TZevareGrowth nothingEaten = heifer(2.0f, 400.0f);
    nothingEaten.SetPastDM(0.0f);
    nothingEaten.SetSuppDM(0.0f);
    nothingEaten.CalculateAll();
    EXPECT_FLOAT_EQ(nothingEaten.Kg(), static_cast<float>(0.043 * 11.0));
}

TEST_F(ZevareGrowthTest, MatureCowAtHerTargetDoesNotGrow) {
    TZevareGrowth growth = heifer(4.0f, 520.0f);
    growth.CalculateAll();
    EXPECT_EQ(growth.BWG(), 0.0f);
    EXPECT_EQ(growth.MEGrow(), 0.0f);
}

TEST_F(ZevareGrowthTest, NegativeWeightKeepsThePreviousResults) {
    TZevareGrowth growth = heifer(2.0f, 400.0f);
    growth.SetLactating(true);
    growth.CalculateAll();
    const float bwg = growth.BWG();
    growth.SetAdjLiveWt(-1.0f);
    // A density of 5 would make Kg (0.1 + 0.4) * 0.95 = 0.475. That it stays at 0.589 shows the
    // negative weight stops the whole calculation, not just the gain.
    growth.SetDietMD(5.0f);
    growth.CalculateAll();
    EXPECT_EQ(growth.BWG(), bwg);
    EXPECT_FLOAT_EQ(growth.Kg(), static_cast<float>((0.02 * 11.0 + 0.4) * 0.95));
}

class ZevareLipidTest : public ZevareTest {
protected:
    static TZevareLipid cow(float bcs, int lactDay, int month) {
        TZevareLipid lipid;
        lipid.SetAge(5.0f);
        lipid.SetBodyWt(500.0f);
        lipid.SetLiveWt(500.0f);
        lipid.SetBreed(TZevareBreed::mbFriesian);
        lipid.SetBCS(bcs);
        lipid.SetCalvingMonth(8);
        lipid.SetDietMD(11.0f);
        lipid.SetFeedSupply(20.0f);
        lipid.SetLactDay(lactDay);
        lipid.SetMonth(month);
        return lipid;
    }
};

// The change of condition score by hand, for the curve's parameters.
double scoreChange(double bcs, double adjustments, double ageAdj, int lactDay, double feedSupply) {
    // Linear in the score: 5 gives about 0.0767. The return statement inverts this line, so the
    // coefficients must agree in both or an unchanged score would not come back as 0.
    const auto lipid = [](double s) { return (1.7541 * s - 1.1043) / 100.0; };
    const double nadir = lipid(adjustments + ageAdj + 4.46);
    const double end = lipid(adjustments + 4.96);
    const double now = lipid(bcs);
    double k = 0.00004;
    // Below a score of 4.3 the response to feed weakens, from 0.00004 at 4.3 to 0.00001 at 3.8 and
    // no lower, so the two pieces join without a jump.
    if (bcs < 4.3) k = std::max(0.00001, 0.00001 + 0.00006 * (bcs - 3.8));
    const double f = k * (feedSupply - 15.0);
    // The pull towards the nadir fades to half at day 40 and to nothing at day 80; from there the
    // pull towards the end score grows daily. On day 80 only f remains: for score 5 and feed 20 it
    // is 0.0002, a score change of about 0.0114.
    const double dl = lactDay <= 80 ? (nadir - now) * 2.0 / 80.0 * (1.0 - lactDay / 80.0) + f
                                    : (end - now) * 2.0 / 280.0 / 280.0 * (lactDay - 80) + f;
    return (100.0 * (now + dl) + 1.1043) / 1.7541 - bcs;
}

TEST_F(ZevareLipidTest, ConditionCurveByAgeBreedAndSeason) {
    struct Row {
        const char* name;
        float age;
        TZevareBreed breed;
        int calvingMonth;
        int lactDay;
        double adjustments;
        double ageAdj;
    };
    // Ages 2.5 and 3.5 pin the rounding of halves to the even number: rounding up would turn 2.5
    // into 3 and bring in -0.15. The autumn calver's 0.5 equals the default of AutBCS.
    const Row rows[] = {
        {"age 2.5 rounds to 2", 2.5f, TZevareBreed::mbFriesian, 8, 40, 0.0, 0.0},
        {"age 3", 3.0f, TZevareBreed::mbFriesian, 8, 40, 0.0, -0.15},
        {"age 3.5 rounds to 4", 3.5f, TZevareBreed::mbFriesian, 8, 40, 0.0, -0.3},
        {"age 9", 9.0f, TZevareBreed::mbFriesian, 8, 40, 0.0, 0.0},
        {"KiwiX", 5.0f, TZevareBreed::mbKiwiX, 8, 40, 0.04, -0.3},
        {"JerseyX", 5.0f, TZevareBreed::mbJerseyX, 8, 40, 0.02, -0.3},
        {"autumn calver", 5.0f, TZevareBreed::mbFriesian, 3, 40, 0.5, -0.3},
        {"day 80 on the first branch", 5.0f, TZevareBreed::mbFriesian, 8, 80, 0.0, -0.3},
        {"day 200", 5.0f, TZevareBreed::mbFriesian, 8, 200, 0.0, -0.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareLipid lipid = cow(5.0f, row.lactDay, 9);
        lipid.SetAge(row.age);
        lipid.SetBreed(row.breed);
        lipid.SetCalvingMonth(row.calvingMonth);
        lipid.CalculateAll();
        EXPECT_NEAR(lipid.BCSG(), scoreChange(5.0, row.adjustments, row.ageAdj, row.lactDay, 20.0),
                    1e-6);
    }
}

TEST_F(ZevareLipidTest, WeightChangeAndItsEnergy) {
    for (const bool newMethod : {true, false}) {
        SCOPED_TRACE(newMethod ? "newer" : "older");
        ZevareSettingsGuard settings;
        ZevareSettings().NewKgMethod = newMethod;
        TZevareLipid lipid = cow(4.0f, 200, 9);
        lipid.CalculateAll();
        const double x = -1.0 + lipid.BCSG();
        double weight;
        if (newMethod) {
            // A score unit is 0.0658 of the new weight, so that weight stands on both sides and
            // the equation is solved for it. Check with no score change, x = -1: 532.9 / 1.0658 =
            // 500, the starting weight.
            weight = (500.0 + 0.0658 * 500.0) / (1.0 - 0.0658 * x);
        } else {
            const double unit = 0.135 * 500.0 - 30.288;
            weight = (500.0 + unit - 30.288 * x) / (1.0 - 0.135 * x);
        }
        EXPECT_NEAR(lipid.BWG(), weight - 500.0, 1e-4);
        ASSERT_GT(lipid.BWG(), 0.0f);
        EXPECT_NEAR(lipid.MEBCS(), lipid.BWG() * (19.0 / (0.043 * 11.0) + 15.0), 1e-4);
    }
}

TEST_F(ZevareLipidTest, FloorsOfTheWeightChange) {
    struct Row {
        const char* name;
        float bcs;
        int month;
        float feedSupply;
        float expected;  // NaN: the curve's own value
    };
    // The limits are the defaults of MinBWG, -0.5, and MinBCS, 3.5. The first two rows differ only
    // in the month, which shows that the -0.5 floor holds in March but not in August.
    const Row rows[] = {
        {"March loss floored", 5.0f, 3, -0.0f, -0.5f},
        {"August loss kept", 5.0f, 8, -0.0f, NAN},
        {"at MinBCS no loss", 3.5f, 8, -0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareLipid lipid = cow(row.bcs, 10, row.month);
        // A heavy cow on little feed early in lactation loses fast.
        lipid.SetBodyWt(700.0f);
        lipid.SetLiveWt(700.0f);
        lipid.SetFeedSupply(0.0f);
        lipid.SetBVBCS(-3.0f);
        lipid.CalculateAll();
        if (std::isnan(row.expected)) {
            EXPECT_LT(lipid.BWG(), -0.8f);
        } else {
            EXPECT_EQ(lipid.BWG(), row.expected);
        }
        if (row.expected == 0.0f) {
            EXPECT_EQ(lipid.MEBCS(), 0.0f);
        }
        if (row.expected < 0.0f) {
            // A loss is converted at about 22.62 per kg, against about 55.17 for a gain at density
            // 11. The energy follows the floored half kg, about -11.31, not the curve's larger
            // loss.
            EXPECT_FLOAT_EQ(lipid.MEBCS(), -0.5f * 22.61904761904762f);
        }
    }
}

TEST_F(ZevareLipidTest, GuardsKeepThePreviousResults) {
    TZevareLipid lipid = cow(4.5f, 100, 9);
    lipid.CalculateAll();
    const float bwg = lipid.BWG();
    // The score stays at 3.0 through both refused runs, so a calculation that got past either
    // guard would no longer start from 4.5.
    lipid.SetBCS(3.0f);
    lipid.SetLiveWt(0.0f);
    lipid.CalculateAll();
    EXPECT_EQ(lipid.BWG(), bwg);
    lipid.SetLiveWt(500.0f);
    lipid.SetFeedSupply(-1.0f);
    lipid.CalculateAll();
    EXPECT_EQ(lipid.BWG(), bwg);
}

TEST_F(ZevareLipidTest, AdjustBCSByNothingReproducesTheCalculation) {
    // One day on each side of day 80, to cover both branches of the curve. Weight and score are
    // worked back from the energy, hence their tolerance.
    for (const int lactDay : {30, 200}) {
        SCOPED_TRACE(lactDay);
        TZevareLipid lipid = cow(4.5f, lactDay, 9);
        lipid.CalculateAll();
        const float bwg = lipid.BWG();
        const float bcsg = lipid.BCSG();
        const float me = lipid.MEBCS();
        lipid.AdjustBCS(0.0f);
        EXPECT_NEAR(lipid.BWG(), bwg, 1e-6);
        EXPECT_NEAR(lipid.BCSG(), bcsg, 1e-6);
        EXPECT_EQ(lipid.MEBCS(), me);
    }
}

TEST_F(ZevareLipidTest, AdjustBCSTurnsEnergyIntoCondition) {
    TZevareLipid lipid = cow(4.5f, 200, 9);
    lipid.CalculateAll();
    const float me = lipid.MEBCS();
    lipid.AdjustBCS(10.0f);
    EXPECT_FLOAT_EQ(lipid.MEBCS(), me + 10.0f);
    EXPECT_NEAR(lipid.BWG(), (me + 10.0) / (19.0 / (0.043 * 11.0) + 15.0), 1e-5);
    const double e5 = 500.0 + 0.5 * 0.0658 * 500.0;
    const double weight = 500.0 + lipid.BWG();
    // Counts score units from the weight at score 5, 516.45 kg, then adds the 0.5 she started
    // below it. An unchanged 500 kg gives -16.45 / 32.9 + 0.5 = 0.
    EXPECT_NEAR(lipid.BCSG(), (weight - e5) / (0.0658 * weight) + 0.5, 1e-5);

    // A loss at MinBCS is floored; MEBCS keeps the energy, the condition follows the floored
    // weight.
    TZevareLipid thin = cow(3.5f, 200, 9);
    thin.CalculateAll();
    thin.AdjustBCS(-40.0f);
    EXPECT_EQ(thin.BWG(), 0.0f);
    EXPECT_LT(thin.MEBCS(), 0.0f);
    EXPECT_NEAR(thin.BCSG(), 0.0f, 1e-6);
}

TEST_F(ZevareLipidTest, UnitWeightCountsAtLeastTheMinimumWeight) {
    EXPECT_DOUBLE_EQ(ZevareBCSUnitWeight(300.0), 0.0658 * 350.0);
    EXPECT_DOUBLE_EQ(ZevareBCSUnitWeight(500.0), 0.0658 * 500.0);
    ZevareSettings().NewKgMethod = false;
    EXPECT_DOUBLE_EQ(ZevareBCSUnitWeight(500.0), 0.135 * 500.0 - 30.288);
}

}  // namespace
}  // namespace verdane::test
