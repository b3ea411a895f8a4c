/*
 * Checks the values that a TZevareData record derives from its inputs: table look-ups, weights,
 * feed supply, maintenance energy and the dry cow balance. The table tests read CSV fixtures and
 * compare row by row, while the others set inputs through the setters and compare the getters with
 * formulas worked out in the test. Several results are cached and recomputed when a setter touches
 * them, and a change made directly on Diet() does not do that, so the order of setters and reads
 * within a test matters. Settings and the FastTrack switch live outside the record and change the
 * formulas it uses.
 */
#include "DairyTestSupport.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareGrowth.h"
#include "dairy/ZevareTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace verdane::test {
namespace {

class ZevareDerivedTest : public ZevareTest {};

// Maps the region names used in the fixtures to the enumerators. The map is built on the first
// call and shared afterwards. Callers look names up with at(), so an unknown name in a fixture
// throws and fails the test instead of passing as mrNone.
const std::map<std::string, TZevareRegion>& regionsByName() {
    static const std::map<std::string, TZevareRegion> regions = {
        {"None", TZevareRegion::mrNone},
        {"Northland", TZevareRegion::mrNorthland},
        {"Waikato", TZevareRegion::mrWaikato},
        {"Taranaki", TZevareRegion::mrTaranaki},
        {"Manawatu", TZevareRegion::mrManawatu},
        {"HawkesBay", TZevareRegion::mrHawkesBay},
        {"Canterbury", TZevareRegion::mrCanterbury},
        {"WestCoast", TZevareRegion::mrWestCoast},
        {"Southland", TZevareRegion::mrSouthland}};
    return regions;
}

TEST_F(ZevareDerivedTest, HeatStressTablesMatchTheFixtureRowByRow) {
    const auto rows = readFixture("heat-stress.csv");
    ASSERT_EQ(rows.size(), 32u);
    // A row holds table, region and breed, then twelve months, which makes 15 columns. The
    // expected value for a month is therefore at index month + 2: January is at 3 and December at
    // 14. A first column other than "base" selects the per-degree table, and a breed other than
    // "Friesian" selects the Jersey row.
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 15u);
        SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2]);
        const HeatStressTable table =
            row[0] == "base" ? HeatStressTable::Base : HeatStressTable::PerDegree;
        const TZevareRegion region = regionsByName().at(row[1]);
        const HeatStressRow breed =
            row[2] == "Friesian" ? HeatStressRow::Friesian : HeatStressRow::Jersey;
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(ZevareHeatStress(table, region, breed, month),
                      std::stoi(row[static_cast<std::size_t>(month + 2)]))
                << "month " << month;
        }
    }
    // Without a region the look-up gives 0 for the twelve months and also for 0 and 13, which lie
    // just outside the year.
    for (int month = 0; month <= 13; ++month) {
        EXPECT_EQ(ZevareHeatStress(HeatStressTable::Base, TZevareRegion::mrNone,
                                   HeatStressRow::Friesian, month),
                  0);
    }
    // A real region must not read past December either: month 13 gives 0.
    EXPECT_EQ(ZevareHeatStress(HeatStressTable::Base, TZevareRegion::mrWaikato,
                               HeatStressRow::Friesian, 13),
              0);
}

TEST_F(ZevareDerivedTest, SiteAndBreedFactorsMatchTheFixtures) {
    for (const auto& row : readFixture("region-latitudes.csv")) {
        SCOPED_TRACE(row[0]);
        TZevareData data;
        data.SetRegion(regionsByName().at(row[0]));
        // Exact comparison works here because both sides are the same decimal rounded to float.
        EXPECT_EQ(data.Latitude(), std::stof(row[1]));
    }
    const auto terrain = readFixture("terrain-factors.csv");
    ASSERT_EQ(terrain.size(), 4u);
    // The row index is cast to the enumerator, so the fixture's rows must stand in the order of
    // TZevareSlope. The breed loop below relies on the order of TZevareBreed in the same way.
    for (std::size_t i = 0; i < terrain.size(); ++i) {
        SCOPED_TRACE(terrain[i][0]);
        TZevareData data;
        data.SetTerrain(static_cast<TZevareSlope>(i));
        EXPECT_EQ(data.TerrainFactor(), std::stof(terrain[i][1]));
    }
    const auto breeds = readFixture("breed-factors.csv");
    for (std::size_t i = 0; i < breeds.size(); ++i) {
        SCOPED_TRACE(breeds[i][0]);
        TZevareData data;
        data.SetBreed(static_cast<TZevareBreed>(i));
        EXPECT_EQ(data.HVMilkYield(), std::stof(breeds[i][3]));
    }
}

TEST_F(ZevareDerivedTest, HeatStressByBreed) {
    struct Row {
        const char* name;
        TZevareRegion region;
        TZevareBreed breed;
        float expected;
    };
    // The month is February and the rise 2 degrees for each row. KiwiX and Girolando get the mean
    // of the two tabulated breeds: (0.121 + 0.045) / 2 = 0.083. Farm region 9 has no table,
    // becomes mrNone and so loses nothing.
    const Row rows[] = {
        {"Waikato Friesian", TZevareRegion::mrWaikato, TZevareBreed::mbFriesian, 0.121f},
        {"Waikato Jersey", TZevareRegion::mrWaikato, TZevareBreed::mbJersey, 0.045f},
        {"Waikato KiwiX", TZevareRegion::mrWaikato, TZevareBreed::mbKiwiX, 0.083f},
        {"Waikato Girolando", TZevareRegion::mrWaikato, TZevareBreed::mbGirolando, 0.083f},
        {"no region", TZevareRegion::mrNone, TZevareBreed::mbFriesian, 0.0f},
        {"farm region 9", ZevareRegionOf(9), TZevareBreed::mbFriesian, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareData data;
        data.SetRegion(row.region);
        data.SetBreed(row.breed);
        data.SetMonth(2);
        data.SetMaxTempIncr(2.0f);
        EXPECT_FLOAT_EQ(data.HeatStressMS(), row.expected);
    }
    TZevareData goias;
    goias.SetRegion(ZevareRegionOf(9));
    // A record whose region fell back to mrNone still has a latitude, 41.
    EXPECT_EQ(goias.Latitude(), 41.0f);
}

TEST_F(ZevareDerivedTest, Weights) {
    TZevareData data;
    data.SetBVLwt(20.0f);
    data.SetOpenLwt(500.0f);
    data.SetOpenPregWt(30.0f);
    data.SetOpenBCS(4.0f);
    // The mature weight is 504.2 plus the breeding value: 504.2 + 20 = 524.2.
    EXPECT_FLOAT_EQ(data.EstMatureWt(), 524.2f);
    // Body weight leaves out the pregnancy weight: 500 - 30 = 470. At condition 4 the adjusted
    // weights add 6.58 % of the weight they start from, giving 532.9 for live weight and about
    // 500.9 for body weight.
    EXPECT_FLOAT_EQ(data.OpenBodyWt(), 470.0f);
    EXPECT_FLOAT_EQ(data.OpenAdjLwt(), 500.0f + 0.0658f * 500.0f);
    EXPECT_FLOAT_EQ(data.OpenAdjBodyWt(), 470.0f + 0.0658f * 470.0f);
    // The older equation gives the unit weight as 0.135 times live weight less 30.288. With the
    // floor of 350 kg that is 16.962, so 300 becomes 316.962; using 300 itself would add just
    // 10.212.
    ZevareSettings().NewKgMethod = false;
    data.SetOpenLwt(300.0f);  // below BCSMinLwt: the unit weight is that of 350 kg
    EXPECT_FLOAT_EQ(data.OpenAdjLwt(), 300.0f + (0.135f * 350.0f - 30.288f));
}

TEST_F(ZevareDerivedTest, LwtTargetFollowsTheGrowthCurveBelowFour) {
    TZevareData data;
    data.SetOpenLwt(400.0f);
    data.SetOpenBCS(5.0f);
    // 504.2 + 45.8 makes a mature weight of 550, the figure passed to the growth curve below.
    data.SetBVLwt(45.8f);
    data.SetAge(2.0f);
    EXPECT_FLOAT_EQ(data.LwtTarget(), static_cast<float>(TZevareGrowth::targetWeight(550.0, 2.0)));
    EXPECT_GT(data.LwtTarget(), 400.0f);
    // The curve stops applying at exactly 4 years. From there the target is the cow's own weight,
    // here 400 at condition 5.
    data.SetAge(4.0f);
    EXPECT_EQ(data.LwtTarget(), 400.0f);
}

TEST_F(ZevareDerivedTest, FeedSupply) {
    TZevareData data;
    fillMilker(data);
    // No allowance means no pasture supply, and the adjustments must not turn that 0 into
    // something else. The total is then the supplements' share alone, and the energy supply is the
    // total divided by 20.
    data.SetPastAllow(0.0f);
    EXPECT_EQ(data.FeedSupplyPast(), 0.0f);
    EXPECT_EQ(data.FeedSupplyPastAdj(), 0.0f);
    const float suppFS = data.Diet().SuppFS();
    EXPECT_FLOAT_EQ(data.FeedSupplyTotalAdj(), suppFS);
    EXPECT_FLOAT_EQ(data.EnergySupply(), suppFS / 20.0f);

    // The allowance's setter touches the pasture supply only; a fresh record reads both anew.
    fillMilker(data);
    data.SetPastAllow(40.0f);
    const double past = 3.94 * std::log(40.0) - 0.01067 * suppFS * 40.0;
    EXPECT_FLOAT_EQ(data.FeedSupplyPast(), static_cast<float>(past));
    // MD 11.5 and NDF 43.175 %: branch b.
    const double a = 0.165 - 0.0012 * 60;
    const double ndf = 87.45 - 3.85 * 11.5;
    EXPECT_NEAR(data.FeedSupplyPastAdj(),
                past + suppFS * a + 3.0 * (11.5 - 12.0) - 1.0 - 0.13 * (ndf - 40.0) + 1.0, 1e-4);

    // Pasture above 12 MJ: branch a, whatever the NDF.
    data.Diet().Past().SetMD(12.5f);
    // Changing the pasture's energy does not touch the cached supply. Moving the lactation day
    // from 60 to 61 does, and without it the next read would return the branch b value. Branch a
    // multiplies the supplements' dry matter, not their fill, by 0.165 - 0.0732 = 0.0918.
    data.SetLactDay(61);
    EXPECT_NEAR(data.FeedSupplyPastAdj(),
                past + data.Diet().SuppDMEaten() * (0.165 - 0.0012 * 61) - 1.0 + 1.0, 1e-4);

    // A steep farm loses 1.5 more.
    const float flat = data.FeedSupplyPastAdj();
    data.SetTerrain(TZevareSlope::msSteep);
    EXPECT_NEAR(data.FeedSupplyPastAdj(), flat - 1.5f, 1e-4);
}

TEST_F(ZevareDerivedTest, FastTrackFeedSupplyFollowsTheOfferedPastureOnEveryRead) {
    TZevareData data;
    fillMilker(data);
    data.SetPastAllow(40.0f);
    const float solved = data.FeedSupplyPast();
    // From here to the end of the test the supply is exp(0.1785 * pasture offered) instead of the
    // allowance formula. It follows the diet directly, so SetInputDMEaten needs no setter of the
    // record after it. For 10 kg it is exp(1.785), about 5.96.
    const ZevareSwitchGuard fastTrack(ZevareSwitchGuard::Switch::FastTrack, true);
    EXPECT_FLOAT_EQ(data.FeedSupplyPast(), static_cast<float>(std::exp(0.1785 * 16.0)));
    data.Diet().Past().SetInputDMEaten(10.0f);
    EXPECT_FLOAT_EQ(data.FeedSupplyPast(), static_cast<float>(std::exp(0.1785 * 10.0)));
    data.Diet().Past().SetInputDMEaten(0.0f);
    // Nothing offered gives 0, although the formula itself would give exp(0) = 1.
    EXPECT_EQ(data.FeedSupplyPast(), 0.0f);
    EXPECT_NE(solved, data.FeedSupplyPast());
}

TEST_F(ZevareDerivedTest, PriorOnceADayEffect) {
    struct Row {
        const char* name;
        TZevareBreed breed;
        float weeks;
        double expected;
    };
    // This is 0.12 * 1.05 = 0.126. With 20 % as the share, the Friesian factor is 1 - 0.126 * 0.2
    // = 0.9748. Jersey adds 0.03 to the base and KiwiX half of that, giving 0.9688 and 0.9718.
    const double base = 0.06 * 2.0 * ((0.85 - 0.75) / 2.0 + 1.0);
    // Zero weeks must give exactly 1, even though the other two history inputs are still set.
    const Row rows[] = {{"no history", TZevareBreed::mbFriesian, 0.0f, 1.0},
                        {"Friesian", TZevareBreed::mbFriesian, 4.0f, 1.0 - base * 0.2},
                        {"Jersey", TZevareBreed::mbJersey, 4.0f, 1.0 - (base + 0.03) * 0.2},
                        {"KiwiX", TZevareBreed::mbKiwiX, 4.0f, 1.0 - (base + 0.015) * 0.2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareData data;
        data.SetBreed(row.breed);
        data.SetPriorOADWeeks(row.weeks);
        data.SetPriorOADAvgES(0.85f);
        data.SetPriorOADPct(20.0f);
        EXPECT_FLOAT_EQ(data.PriorOADEffect(), static_cast<float>(row.expected));
    }
}

// The maintenance energy of a milker, by hand.
double milkerMaintenance(const TZevareData& d, double age, double c) {
    const double md = d.Diet().MD();
    const double s = (d.BVProtein() + d.BVFat() + 340.6) * 100.0 / (d.BVMilk() + 4064.0);
    // Energy per unit of milk, held at 6 at most. The heat term divides the lost solids by their
    // share of the milk, which turns them into milk, and then multiplies by this energy.
    const double m = std::min(6.0, (0.3255 * s + 0.782) / (0.02 * md + 0.4));
    const double heat = d.HeatStressMS() * m / (s / 100.0);
    const double y = d.BVMilk() + 4064.0;
    const double dig = d.Diet().PastDig() / 100.0;
    // Grazing and walking cost per kg of live weight. The parameter c is the part that depends on
    // herd size, and the terrain factor scales the walking half but not the eating half.
    const double g = d.FeedSupplyTotalAdj() * 0.0025 * (0.9 - dig) +
                     d.TerrainFactor() * 0.0026 * (0.1 / (0.057 * 2.5 + 0.16) + c);
    const double km = md / 18.4 * 0.35 + 0.503;
    return 0.42 * std::pow(d.OpenLwt(), 0.75) * std::exp(-0.03 * age) / km + y / 240.0 * 0.62 +
           g / km * d.OpenLwt() + heat;
}

TEST_F(ZevareDerivedTest, MaintenanceOfAMilker) {
    struct Row {
        const char* name;
        float age;
        float herdSize;
        double ageTerm;
        double c;
    };
    // Age is rounded to a whole year with halves going to the even one, so 2.5 becomes 2 and 3.5
    // becomes 4, and is then capped at 6: 7.6 rounds to 8 and counts as 6. The walking term steps
    // from 3 to 4 when the herd passes 300.
    const Row rows[] = {{"age 5", 5.0f, 300.0f, 5.0, 3.0},
                        {"age 7.6 capped", 7.6f, 300.0f, 6.0, 3.0},
                        {"age 2.5 to even", 2.5f, 300.0f, 2.0, 3.0},
                        {"age 3.5 to even", 3.5f, 300.0f, 4.0, 3.0},
                        {"herd 301", 5.0f, 301.0f, 5.0, 4.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareData data;
        fillMilker(data);
        data.SetMonth(2);
        data.SetMaxTempIncr(1.0f);
        data.SetPastAllow(40.0f);
        data.SetAge(row.age);
        data.SetHerdSize(row.herdSize);
        EXPECT_NEAR(data.MEMain(), milkerMaintenance(data, row.ageTerm, row.c), 1e-3);
        // The diagnostic is checked after MEMain() has been read. It must show the inputs as used,
        // so MainAge is the rounded and capped age, not the one that was set.
        EXPECT_EQ(data.Diagnostic().MainAge, static_cast<float>(row.ageTerm));
        EXPECT_EQ(data.Diagnostic().MainLwt, 500.0f);
        EXPECT_EQ(data.Diagnostic().MSHeat, data.HeatStressMS());
        EXPECT_EQ(data.Diagnostic().MainYld, 4064.0f);
    }
}

TEST_F(ZevareDerivedTest, MaintenanceIsComputedOnEveryRead) {
    TZevareData data;
    fillMilker(data);
    data.SetPastAllow(40.0f);
    const float before = data.MEMain();
    data.Diet().Past().SetMD(10.5f);  // no setter touches the cell
    EXPECT_NE(data.MEMain(), before);
}

TEST_F(ZevareDerivedTest, DryCowMaintenanceHasNoMilkTerms) {
    TZevareData data;
    fillMilker(data);
    data.SetLactating(false);
    // February with a rise of 2 degrees would cost a Waikato milker energy. The expected value
    // below has no heat term, so a dry cow must ignore both inputs.
    data.SetMonth(2);
    data.SetMaxTempIncr(2.0f);
    const double md = data.Diet().MD();
    const double dig = data.Diet().PastDig() / 100.0;
    // Dry cows are charged on the dry matter they eat rather than on feed supply, and their
    // walking terms are smaller, 0.025 and 1 in place of 0.1 and 3. The exponent -0.15 below is
    // -0.03 times an age of 5.
    const double g = data.Diet().DMEaten() * 0.0025 * (0.9 - dig) +
                     0.0026 * (0.025 / (0.057 * 2.5 + 0.16) + 1.0);
    const double km = md / 18.4 * 0.35 + 0.503;
    const double expected = 0.42 * std::pow(500.0, 0.75) * std::exp(-0.15) / km + g / km * 500.0;
    EXPECT_NEAR(data.MEMain(), expected, 1e-3);
    EXPECT_EQ(data.Diagnostic().MainYld, 0.0f);
    EXPECT_EQ(data.Diagnostic().MEPerMS, 0.0f);
}

TEST_F(ZevareDerivedTest, TotalsOfEnergyAndGain) {
    TZevareData data;
    fillMilker(data);
    data.SetMEPreg(2.0f);
    data.SetMELact(100.0f);
    data.SetMEGrow(3.0f);
    // A negative value stands for energy released by losing condition, so it lowers the total: 2 +
    // 100 + 3 - 4 adds 101 to maintenance. MEGain1 is the sum of growth and condition, 3 - 4 = -1.
    data.SetMEBCS(-4.0f);
    data.SetBWG1(0.1f);
    data.SetBWG2(-0.3f);
    EXPECT_FLOAT_EQ(data.METotal(), 2.0f + 100.0f + data.MEMain() + 3.0f - 4.0f);
    EXPECT_FLOAT_EQ(data.MEGain1(), -1.0f);
    EXPECT_FLOAT_EQ(data.BWG(), -0.2f);
}

TEST_F(ZevareDerivedTest, DryCowsCutAnOversizedDietAndBalanceTheBody) {
    TZevareData data;
    fillMilker(data);
    data.SetLactating(false);
    data.SetLactDay(0);
    data.SetAge(3.0f);
    data.SetOpenLwt(400.0f);
    data.Diet().Past().SetInputDMEaten(30.0f);
    // Read before the cut, because cutting pasture changes the diet's NDF and with it the
    // potential. The bound below accepts the larger of the two readings.
    const float potential = data.PotIntake();
    data.CalculateDryCows();
    const TZevareDiet& diet = data.Diet();
    EXPECT_LT(diet.Past().DMEaten(), 30.0f);
    EXPECT_LE(diet.DMEaten(), std::max(potential, data.PotIntake()) + 1e-3f);
    // The cut falls on pasture; the 2 kg of concentrate stay.
    EXPECT_EQ(diet.Conc().DMEaten(), 2.0f);
    EXPECT_GT(data.MEGrow(), 0.0f);
    EXPECT_GT(data.BWG1(), 0.0f);
    EXPECT_GT(data.Kg(), 0.0f);
    // Condition takes what is left after maintenance, pregnancy and growth, so the four parts add
    // up to the energy eaten. One condition unit weighs 0.0658 * 400 = 26.32 kg.
    EXPECT_NEAR(data.MEBCS(), diet.MEEaten() - data.MEMain() - data.MEPreg() - data.MEGrow(), 1e-3);
    EXPECT_NEAR(data.BCSG(), data.BWG2() / (0.0658 * 400.0), 1e-6);
}

TEST_F(ZevareDerivedTest, DryCowsWithoutWeightAreLeftAlone) {
    TZevareData data;
    // A weight that is not positive ends the calculation before it changes anything: the 10 kg of
    // pasture stay and the energies read 0.
    data.SetOpenLwt(-1.0f);
    data.Diet().Past().SetMD(11.0f);
    data.Diet().Past().SetInputDMEaten(10.0f);
    data.CalculateDryCows();
    EXPECT_EQ(data.Diet().Past().DMEaten(), 10.0f);
    EXPECT_EQ(data.MEBCS(), 0.0f);
    EXPECT_EQ(data.MEMain(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
