/*
 * Checks the state kept by the diet items, the diet and the TZevareData record, and the rules for
 * changing it: scaling, limits, defaults, copying, caching and the comparison key. Tests of the
 * diet work on a TZevareDiet alone, and tests of the record mostly start from fillMilker() and
 * change one input. A diet keeps its quality figures apart from its amounts, so its averages move
 * when either changes. The record caches some results, and its key decides whether a stored
 * solution may answer for another record. Process-wide settings enter both, so tests that change
 * them restore them or rely on the shared fixture class.
 */
#include "dairy/ZevareData.h"

#include "DairyTestSupport.h"
#include "dairy/ZevareTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace verdane::test {
namespace {

class ZevareDataTest : public ZevareTest {};

TEST_F(ZevareDataTest, PastureNDFFollowsItsEnergyOnEveryRead) {
    TZevareDiet diet;
    diet.Past().SetMD(11.0f);
    // The stored 60 % has no effect on pasture, whose NDF is 87.45 - 3.85 * MD. That gives 45.1 at
    // 11 MJ and 48.95 at 10 MJ, without a further call after SetMD.
    diet.Past().SetNDFPct(60.0f);
    EXPECT_FLOAT_EQ(diet.Past().NDFPct(), 45.1f);
    diet.Past().SetMD(10.0f);
    EXPECT_FLOAT_EQ(diet.Past().NDFPct(), 48.95f);
}

TEST_F(ZevareDataTest, UtilisationGivesRemovedAndWaste) {
    struct Row {
        const char* name;
        float utilisation;
        float removed;
        float waste;
    };
    // Removed is eaten divided by utilisation, so 10 / 0.8 = 12.5 with 2.5 wasted. A utilisation
    // of zero or less counts as 1, which avoids dividing by zero and gives no waste.
    const Row rows[] = {{"eighty percent", 0.8f, 12.5f, 2.5f},
                        {"zero counts as one", 0.0f, 10.0f, 0.0f},
                        {"negative counts as one", -0.5f, 10.0f, 0.0f},
                        {"whole", 1.0f, 10.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareDietItem item;
        item.SetMD(12.0f);
        item.SetInputDMEaten(10.0f);
        item.SetUtilisation(row.utilisation);
        EXPECT_FLOAT_EQ(item.DMRemoved(), row.removed);
        EXPECT_FLOAT_EQ(item.WasteDM(), row.waste);
        EXPECT_FLOAT_EQ(item.WasteME(), row.waste * 12.0f);
        // The flag chooses the basis: false gives what was removed, true what was eaten.
        EXPECT_FLOAT_EQ(item.GetDM1(false), row.removed);
        EXPECT_FLOAT_EQ(item.GetDM1(true), 10.0f);
        EXPECT_FLOAT_EQ(item.GetME1(false), row.removed * 12.0f);
    }
}

TEST_F(ZevareDataTest, ItemClearKeepsQualityAndAssignReadsUtilisation) {
    TZevareDietItem item;
    item.SetMD(11.0f);
    item.SetNDFPct(30.0f);
    item.SetInputDMEaten(4.0f);
    // The item stores 0, but the copy must end up with the effective value 1, since Assign takes
    // it through the getter.
    item.SetUtilisation(0.0f);
    TZevareDietItem copy;
    copy.Assign(item);
    EXPECT_EQ(copy.Utilisation(), 1.0f);
    EXPECT_EQ(copy.InputDMEaten(), 4.0f);
    EXPECT_EQ(copy.DMEaten(), 4.0f);
    EXPECT_EQ(copy.FS(), static_cast<float>(44.0 / 11.0));
    // The percentage applies to the dry matter eaten: 30 % of 4 kg is 1.2 kg.
    EXPECT_FLOAT_EQ(copy.NDF(), 1.2f);
    item.SetUtilisation(0.5f);
    // Clear() empties the amounts and puts utilisation back to 1. Energy and NDF describe the feed
    // itself and survive, so an item can be refilled without setting them again.
    item.Clear();
    EXPECT_EQ(item.DMEaten(), 0.0f);
    EXPECT_EQ(item.InputDMEaten(), 0.0f);
    EXPECT_EQ(item.Utilisation(), 1.0f);
    EXPECT_EQ(item.MD(), 11.0f);
    EXPECT_EQ(item.NDFPct(), 30.0f);
}

TEST_F(ZevareDataTest, EmptyDietHasDefaultQualities) {
    TZevareDiet diet;
    diet.Past().SetMD(11.0f);
    // With nothing eaten there is no weighted mean to take. The diet then reports the pasture's
    // energy and NDF, and the supplements report 10.8 MJ.
    EXPECT_EQ(diet.MD(), 11.0f);
    EXPECT_FLOAT_EQ(diet.NDFPct(), 45.1f);
    EXPECT_EQ(diet.SuppMD(), 10.8f);
    diet.Conc().SetInputDMEaten(2.0f);
    diet.Conc().SetMD(12.0f);
    diet.Cons().SetInputDMEaten(2.0f);
    diet.Cons().SetMD(10.0f);
    // The mean is weighted by dry matter: (2 * 12 + 2 * 10) / 4 = 11.
    EXPECT_FLOAT_EQ(diet.SuppMD(), 11.0f);
    EXPECT_FLOAT_EQ(diet.MD(), 11.0f);
    // Supplements without NDF give 0 %, which reads as the pasture's.
    EXPECT_FLOAT_EQ(diet.NDFPct(), 45.1f);
    EXPECT_FLOAT_EQ(diet.PastDig(), (11.0f + 0.535f) / 0.156f);
}

TEST_F(ZevareDataTest, ScalingBelowSupplementsShrinksThem) {
    TZevareDiet diet;
    diet.Past().SetMD(11.0f);
    diet.Past().SetInputDMEaten(5.0f);
    diet.Cons().SetInputDMEaten(2.0f);
    diet.Cons().SetMD(10.0f);
    diet.Conc().SetInputDMEaten(2.0f);
    diet.Conc().SetMD(12.0f);
    // The supplements supply 2 * 10 + 2 * 12 = 44 MJ, twice the target. Pasture goes to 0 first
    // and both supplements are then multiplied by 22 / 44, which keeps their proportions.
    diet.ScaleDietMETo(22.0f);
    EXPECT_EQ(diet.Past().DMEaten(), 0.0f);
    EXPECT_FLOAT_EQ(diet.Cons().DMEaten(), 1.0f);
    EXPECT_FLOAT_EQ(diet.Conc().DMEaten(), 1.0f);
    EXPECT_FLOAT_EQ(diet.MEEaten(), 22.0f);
}

TEST_F(ZevareDataTest, ScalingAboveSupplementsFillsWithPasture) {
    TZevareDiet diet;
    diet.Past().SetMD(11.0f);
    diet.Past().SetInputDMEaten(5.0f);
    diet.Conc().SetInputDMEaten(2.0f);
    diet.Conc().SetMD(12.0f);
    // The concentrate's 24 MJ stay, and pasture supplies the other 77 MJ, 7 kg at 11 MJ. The 5 kg
    // it had before do not matter.
    diet.ScaleDietMETo(101.0f);
    EXPECT_FLOAT_EQ(diet.Past().DMEaten(), 7.0f);
    EXPECT_EQ(diet.Conc().DMEaten(), 2.0f);
}

TEST_F(ZevareDataTest, ConcentrateLimitMovesTheExcessToPasture) {
    TZevareDiet diet;
    diet.SetMaxConc(30.0f);
    diet.Past().SetMD(11.0f);
    diet.Past().SetInputDMEaten(6.0f);
    diet.Conc().SetInputDMEaten(4.0f);
    diet.Conc().SetMD(12.0f);
    // The limit is 30 % of all dry matter, so 10 kg allow 3 kg of concentrate and the fourth moves
    // to pasture. Dry matter is kept, not energy: the diet falls from 114 to 113 MJ.
    diet.LimitConcentrates();
    EXPECT_FLOAT_EQ(diet.Conc().DMEaten(), 3.0f);
    EXPECT_FLOAT_EQ(diet.Past().DMEaten(), 7.0f);
    // Since the total is unchanged, a second call finds the share exactly at the limit and moves
    // nothing.
    diet.LimitConcentrates();
    EXPECT_FLOAT_EQ(diet.Conc().DMEaten(), 3.0f);
}

TEST_F(ZevareDataTest, YieldSolidsKeepsTheProteinShare) {
    TZevareData data;
    // With no yields to take a share from, protein gets 43 % of the solids: 0.86 of 2.
    data.SetYieldSolids(2.0f);
    EXPECT_FLOAT_EQ(data.YieldProtein(), 0.86f);
    EXPECT_FLOAT_EQ(data.YieldFat(), 1.14f);
    data.SetYieldFat(1.5f);
    data.SetYieldProtein(0.5f);
    // Now the existing yields set the share, 0.5 / (1.5 + 0.5) = 25 %, and the new total of 1 is
    // split 0.25 to 0.75.
    data.SetYieldSolids(1.0f);
    EXPECT_FLOAT_EQ(data.YieldProtein(), 0.25f);
    EXPECT_FLOAT_EQ(data.YieldFat(), 0.75f);
}

TEST_F(ZevareDataTest, PreGrazeMassIsCapped) {
    TZevareData data;
    EXPECT_EQ(data.PreGrazeMass(), 2500.0f);
    // A mass above 3200 reads back as 3200; smaller values pass unchanged.
    data.SetPreGrazeMass(4000.0f);
    EXPECT_EQ(data.PreGrazeMass(), 3200.0f);
    data.SetPreGrazeMass(1800.0f);
    EXPECT_EQ(data.PreGrazeMass(), 1800.0f);
}

TEST_F(ZevareDataTest, ClearXSetsTheDefaultsButKeepsTheDiagnostic) {
    TZevareData data;
    fillMilker(data);
    // A mark in the diagnostic, which ClearX() must leave in place while it resets the inputs,
    // yields and diet around it.
    data.Diagnostic().K1 = 7.0f;
    data.SetYieldMilk(20.0f);
    data.ClearX();
    EXPECT_EQ(data.Age(), 4.0f);
    EXPECT_EQ(data.Breed(), TZevareBreed::mbFriesian);
    EXPECT_EQ(data.Region(), TZevareRegion::mrWaikato);
    EXPECT_EQ(data.Year(), 2000);
    EXPECT_EQ(data.Month(), 1);
    EXPECT_EQ(data.Day1(), 1);
    EXPECT_EQ(data.DayOfYear(), 1);
    EXPECT_EQ(data.PreGrazeMass(), 2500.0f);
    EXPECT_FALSE(data.Lactating());
    EXPECT_EQ(data.NumberTot(), 0);
    EXPECT_FALSE(data.Any());
    EXPECT_EQ(data.YieldMilk(), 0.0f);
    EXPECT_EQ(data.Diet().MaxConc(), 0.0f);
    EXPECT_EQ(data.Diet().Past().DMEaten(), 0.0f);
    EXPECT_EQ(data.SolveFor(), TZevareSolveFor::sfME);
    EXPECT_EQ(data.Diagnostic().K1, 7.0f);
}

TEST_F(ZevareDataTest, AssignCopiesEveryField) {
    TZevareData data;
    fillMilker(data);
    data.SetBVFat(12.0f);
    data.SetYieldMilk(21.0f);
    data.SetTargetMS(1.9f);
    data.SetSolveFor(TZevareSolveFor::sfMS);
    data.SetPastAllow(33.0f);
    // Unlike ClearX(), Assign() does carry the diagnostic over.
    data.Diagnostic().Drive = 1.25;
    data.SetPriorOADWeeks(3.0f);
    TZevareData copy;
    copy.Assign(data);
    EXPECT_EQ(copy.BVFat(), 12.0f);
    EXPECT_EQ(copy.YieldMilk(), 21.0f);
    EXPECT_EQ(copy.TargetMS(), 1.9f);
    EXPECT_EQ(copy.SolveFor(), TZevareSolveFor::sfMS);
    EXPECT_EQ(copy.PastAllow(), 33.0f);
    EXPECT_EQ(copy.Diagnostic().Drive, 1.25);
    EXPECT_EQ(copy.PriorOADWeeks(), 3.0f);
    EXPECT_EQ(copy.Diet().Conc().MD(), 12.5f);
    EXPECT_EQ(copy.Diet().MaxConc(), 30.0f);
    // The derived value must agree too, not just the inputs it comes from.
    EXPECT_EQ(copy.FeedSupplyPast(), data.FeedSupplyPast());
    EXPECT_TRUE(copy.NearEnough(data));
}

// Each setter stores a changed value and touches its cells: a cached value that went stale
// through a change the cells do not follow is recomputed exactly when a setter touches it.
TEST_F(ZevareDataTest, SettersTouchExactlyTheirCells) {
    // The three flags say which cached results the setter must cause to be recomputed. A false
    // flag is checked as strictly as a true one, so a setter that touches too much fails as well.
    struct Row {
        const char* name;
        std::function<void(TZevareData&)> set;
        bool feedSupplyPast;
        bool feedSupplyPastAdj;
        bool lwtTarget;
    };
    // The last three rows set the value the record already holds. Such a call must touch nothing,
    // which is why their flags are false although the same setters with new values have one set to
    // true.
    const Row rows[] = {
        {"Age", [](TZevareData& d) { d.SetAge(6.0f); }, false, false, true},
        {"BVLwt", [](TZevareData& d) { d.SetBVLwt(10.0f); }, false, false, true},
        {"BVMilk", [](TZevareData& d) { d.SetBVMilk(100.0f); }, false, false, false},
        {"Lactating", [](TZevareData& d) { d.SetLactating(false); }, false, false, false},
        {"LactDay", [](TZevareData& d) { d.SetLactDay(61); }, false, true, false},
        {"OpenBCS", [](TZevareData& d) { d.SetOpenBCS(4.6f); }, false, false, true},
        {"OpenLwt", [](TZevareData& d) { d.SetOpenLwt(501.0f); }, false, false, true},
        {"PastAllow", [](TZevareData& d) { d.SetPastAllow(41.0f); }, true, false, false},
        {"PreGrazeMass", [](TZevareData& d) { d.SetPreGrazeMass(2000.0f); }, false, false, false},
        {"Terrain", [](TZevareData& d) { d.SetTerrain(TZevareSlope::msSteep); }, false, true,
         false},
        {"same allowance", [](TZevareData& d) { d.SetPastAllow(40.0f); }, false, false, false},
        {"same lactation day", [](TZevareData& d) { d.SetLactDay(60); }, false, false, false},
        {"same live weight", [](TZevareData& d) { d.SetOpenLwt(500.0f); }, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row switches NewKgMethod off further down, so the settings are restored at the end
        // of the row. Otherwise later rows would compute their first target with the older
        // equations and see no change.
        ZevareSettingsGuard settings;
        TZevareData data;
        fillMilker(data);
        data.SetPastAllow(40.0f);
        // These reads fill the cells. They have to come before the inputs go stale, or there would
        // be no old value to compare with.
        const float feedSupply = data.FeedSupplyPast();
        const float adjusted = data.FeedSupplyPastAdj();
        const float target = data.LwtTarget();
        // Stale inputs the cells do not follow: more concentrate and the older weight equations.
        data.Diet().Conc().SetDMEaten(4.0f);
        ZevareSettings().NewKgMethod = false;
        // Both feed supplies depend on the supplements, and the target depends on the weight
        // equations, so a recomputed cell now gives a different number. A difference below
        // therefore means that the setter touched the cell.
        row.set(data);
        EXPECT_EQ(data.FeedSupplyPast() != feedSupply, row.feedSupplyPast);
        // The allowance leaves the adjusted supply's cell alone, as its table says.
        EXPECT_EQ(data.FeedSupplyPastAdj() != adjusted, row.feedSupplyPastAdj);
        EXPECT_EQ(data.LwtTarget() != target, row.lwtTarget);
    }
}

TEST_F(ZevareDataTest, GroupTotals) {
    TZevareData data;
    data.SetNumberTot(100);
    data.SetNumberCol(10);
    data.SetYieldMilk(20.0f);
    data.SetYieldFat(1.0f);
    data.SetYieldProtein(0.8f);
    // Cows giving colostrum are left out of the milking group: 100 - 10 = 90, and 90 * 20 = 1800
    // of milk. The colostrum total comes from the other ten, 14 each.
    EXPECT_EQ(data.NumberNet(), 90);
    EXPECT_FLOAT_EQ(data.TotMilk(), 1800.0f);
    EXPECT_FLOAT_EQ(data.TotFat(), 90.0f);
    EXPECT_FLOAT_EQ(data.TotProtein(), 72.0f);
    EXPECT_FLOAT_EQ(data.TotColostrum(), 140.0f);
}

TEST_F(ZevareDataTest, CalvingMonthCountsBackTheLactation) {
    struct Row {
        int year, month, day, lactDay, calving;
    };
    // The lactation days are subtracted on the calendar. 1 October less 60 days is 2 August, and
    // 10 January less 20 falls in December of the year before. One day before 1 March is in
    // February with or without a leap day, and 366 days back from 21 August 2020 is the same date
    // in 2019.
    const Row rows[] = {{2020, 10, 1, 60, 8}, {2020, 10, 1, 0, 10}, {2021, 1, 10, 20, 12},
                        {2021, 3, 1, 1, 2},   {2020, 3, 1, 1, 2},   {2020, 8, 21, 366, 8}};
    for (const Row& row : rows) {
        TZevareData data;
        data.SetYear(row.year);
        data.SetMonth(row.month);
        data.SetDay1(row.day);
        data.SetLactDay(row.lactDay);
        EXPECT_EQ(data.CalvingMonth(), row.calving)
            << row.year << "-" << row.month << " less " << row.lactDay;
    }
}

TEST_F(ZevareDataTest, PotentialIntakeUsesTheBreedTables) {
    // The names pin the order of the fixture's rows, because the loop turns the row index into the
    // breed.
    const char* names[] = {"Friesian", "Jersey",   "KiwiX", "FriesianX",
                           "JerseyX",  "Ayrshire", "Other", "Girolando"};
    const auto rows = readFixture("breed-factors.csv");
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i][0]);
        EXPECT_EQ(rows[i][0], names[i]);
        const auto breed = static_cast<TZevareBreed>(i);
        const double k = std::stod(rows[i][1]);
        const double r = std::stod(rows[i][2]);
        EXPECT_EQ(ZevareIntakeK(breed), k);
        EXPECT_EQ(ZevareIntakeR(breed), r);
        TZevareData data;
        data.SetBreed(breed);
        data.SetLactDay(100);
        data.SetOpenLwt(500.0f);
        data.SetBVProtein(10.0f);
        data.Diet().Past().SetMD(11.0f);
        data.Diet().Past().SetInputDMEaten(10.0f);
        // The NDF limit is a percentage of live weight. At day 100 the bracket is about 0.9325, so
        // for 500 kg the limit is about 4.66 times k.
        const double maxNDF = k * (1.01 - (0.365 * std::exp(-5.0) + 0.075)) / 100.0 * 500.0;
        EXPECT_FLOAT_EQ(data.MaxNDF(), static_cast<float>(maxNDF));
        // The diet is pure pasture at 11 MJ, hence 45.1 % NDF: dividing the limit by 0.451 turns
        // NDF into dry matter. The second term adds the effect of the protein breeding value, 10
        // here, measured against the breed's r.
        EXPECT_FLOAT_EQ(data.PotIntake(),
                        static_cast<float>(maxNDF / 0.451 + (10.0 - r + 20.3) * 0.0174));
    }
}

TEST_F(ZevareDataTest, IntakeLimits) {
    TZevareData data;
    fillMilker(data);
    data.Diet().Past().SetInputDMEaten(30.0f);
    // A precondition of the test: with 30 kg of pasture and 2 kg of concentrate on offer, the
    // potential must be low enough to force a real cut.
    ASSERT_LT(data.PotIntake(), 28.0f);
    data.LimitPastureIntake();
    // Less pasture lowers the diet's NDF %, which raises the potential once more.
    EXPECT_LE(data.Diet().DMEaten(), data.PotIntake());
    // The cut must not overshoot either, so the diet ends less than 1 kg below the new potential.
    EXPECT_GT(data.Diet().DMEaten(), data.PotIntake() - 1.0f);
    EXPECT_LT(data.Diet().Past().DMEaten(), 28.0f);
    EXPECT_EQ(data.Diet().Conc().DMEaten(), 2.0f);

    // Supplements alone above the potential: pasture goes to 0, then all shrink in proportion.
    data.Diet().Past().SetInputDMEaten(0.0f);
    data.Diet().Conc().SetInputDMEaten(15.0f);
    data.Diet().Cons().SetInputDMEaten(15.0f);
    data.Diet().Cons().SetMD(10.0f);
    data.Diet().Cons().SetNDFPct(50.0f);
    data.LimitPastureIntake();
    EXPECT_EQ(data.Diet().Past().DMEaten(), 0.0f);
    data.LimitIntake();
    // Shrinking both supplements by one factor leaves the diet's NDF % as it was, so the potential
    // does not move and the two sides agree. The equal 15 kg amounts stay equal for the same
    // reason.
    EXPECT_FLOAT_EQ(data.Diet().DMEaten(), data.PotIntake());
    EXPECT_FLOAT_EQ(data.Diet().Conc().DMEaten(), data.Diet().Cons().DMEaten());
}

TEST_F(ZevareDataTest, SetDietMEToLimitsConcentrateOfMilkersOnly) {
    for (const bool lactating : {true, false}) {
        SCOPED_TRACE(lactating ? "milking" : "dry");
        TZevareData data;
        fillMilker(data);
        data.SetLactating(lactating);
        data.Diet().Conc().SetInputDMEaten(8.0f);
        data.Diet().Past().SetInputDMEaten(4.0f);
        // For the milker the energy target and the 30 % concentrate limit must hold together. The
        // dry cow keeps its 8 kg, which supply 8 * 12.5 = 100 of the 150 MJ, and the rest comes
        // from other feed.
        data.SetDietMETo(150.0f);
        const TZevareDiet& diet = data.Diet();
        if (lactating) {
            EXPECT_LE(diet.Conc().DMEaten(), diet.DMEaten() * 0.3f + 1e-4f);
        } else {
            EXPECT_EQ(diet.Conc().DMEaten(), 8.0f);
        }
        EXPECT_NEAR(diet.MEEaten(), 150.0f, 0.01f);
    }
}

TEST_F(ZevareDataTest, NearEnoughComparesExactlyTheKeys) {
    struct Row {
        const char* name;
        std::function<void(TZevareData&)> change;
        bool match;
    };
    // Three rows expect a match: no change, a target the record does not use, and a yield while
    // solving for ME. A new input that affects a solve belongs in the key and in this table, or a
    // stored solution could be returned for a different cow. The live weight row moves by one
    // float step, which shows that the comparison has no tolerance.
    const Row rows[] = {
        {"same", [](TZevareData&) {}, true},
        // Every input a solve reads is compared: a stored solution answers only for the same.
        {"breed", [](TZevareData& d) { d.SetBreed(TZevareBreed::mbJersey); }, false},
        {"age", [](TZevareData& d) { d.SetAge(6.0f); }, false},
        {"region", [](TZevareData& d) { d.SetRegion(TZevareRegion::mrSouthland); }, false},
        {"terrain", [](TZevareData& d) { d.SetTerrain(TZevareSlope::msSteep); }, false},
        {"maximum temperature", [](TZevareData& d) { d.SetMaxTempIncr(3.0f); }, false},
        {"lactating", [](TZevareData& d) { d.SetLactating(false); }, false},
        {"once a day", [](TZevareData& d) { d.SetOnceADay(true); }, false},
        {"target ME", [](TZevareData& d) { d.SetTargetME(1.0f); }, false},
        {"milk breeding value", [](TZevareData& d) { d.SetBVMilk(300.0f); }, false},
        {"fat breeding value", [](TZevareData& d) { d.SetBVFat(10.0f); }, false},
        {"protein breeding value", [](TZevareData& d) { d.SetBVProtein(10.0f); }, false},
        {"condition breeding value", [](TZevareData& d) { d.SetBVBCS(0.2f); }, false},
        {"live-weight breeding value", [](TZevareData& d) { d.SetBVLwt(20.0f); }, false},
        {"pre-grazing mass", [](TZevareData& d) { d.SetPreGrazeMass(2000.0f); }, false},
        {"allowance", [](TZevareData& d) { d.SetPastAllow(20.0f); }, false},
        {"concentrate utilisation", [](TZevareData& d) { d.Diet().Conc().SetUtilisation(0.9f); },
         false},
        {"target of no use to the record", [](TZevareData& d) { d.SetTarget1(5.0f); }, true},
        {"lactation day", [](TZevareData& d) { d.SetLactDay(61); }, false},
        {"highest lactation day", [](TZevareData& d) { d.SetHighestLactDay(61); }, false},
        {"lactation length", [](TZevareData& d) { d.SetLactLength(281); }, false},
        {"live weight in the last bit",
         [](TZevareData& d) { d.SetOpenLwt(std::nextafter(500.0f, 1000.0f)); }, false},
        {"condition", [](TZevareData& d) { d.SetOpenBCS(4.4f); }, false},
        {"year", [](TZevareData& d) { d.SetYear(2021); }, false},
        {"herd size", [](TZevareData& d) { d.SetHerdSize(301.0f); }, false},
        {"colostrum cows", [](TZevareData& d) { d.SetNumberCol(1); }, false},
        {"maximum concentrate", [](TZevareData& d) { d.Diet().SetMaxConc(31.0f); }, false},
        {"pasture offered", [](TZevareData& d) { d.Diet().Past().SetInputDMEaten(15.0f); }, false},
        {"pasture utilisation", [](TZevareData& d) { d.Diet().Past().SetUtilisation(0.8f); },
         false},
        {"concentrate NDF", [](TZevareData& d) { d.Diet().Conc().SetNDFPct(21.0f); }, false},
        {"conserved energy", [](TZevareData& d) { d.Diet().Cons().SetMD(9.0f); }, false},
        {"prior once a day", [](TZevareData& d) { d.SetPriorOADPct(5.0f); }, false},
        {"pregnancy ME", [](TZevareData& d) { d.SetMEPreg(3.0f); }, false},
        {"solve for", [](TZevareData& d) { d.SetSolveFor(TZevareSolveFor::sfMS); }, false},
        {"yield solving for ME", [](TZevareData& d) { d.SetYieldSolids(1.0f); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TZevareData a;
        TZevareData b;
        fillMilker(a);
        fillMilker(b);
        row.change(b);
        EXPECT_EQ(a.NearEnough(b), row.match);
        // The comparison must give the same answer from either side.
        EXPECT_EQ(b.NearEnough(a), row.match);
    }
    TZevareData a;
    TZevareData b;
    fillMilker(a);
    fillMilker(b);
    // Both records switch first, so that they match again and the yield is the one difference
    // left. When solving for sfMS the yield is an input and has to count, unlike in the table's
    // last row.
    a.SetSolveFor(TZevareSolveFor::sfMS);
    b.SetSolveFor(TZevareSolveFor::sfMS);
    EXPECT_TRUE(a.NearEnough(b));
    b.SetYieldSolids(1.5f);
    EXPECT_FALSE(a.NearEnough(b));
}

// The process-wide inputs of a solve are in the key too: a setting, the "FastTrack" switch and
// the allowance a false-position solve would start from. Bisection starts from no allowance.
TEST_F(ZevareDataTest, KeyHoldsTheProcessWideInputsOfASolve) {
    TZevareData data;
    fillMilker(data);
    const TZevareKey before = data.key();
    // The starting allowance is 0.1 in a fresh state and follows LastAllow once that is set.
    EXPECT_EQ(before.startAllow, 0.1f);
    ZevareSettings().LastAllow = 25.0f;
    EXPECT_EQ(data.key().startAllow, 25.0f);
    EXPECT_NE(data.key(), before);
    // LastAllow is still 25 here, but method 0 does not use it, so the key holds 0. Two bisection
    // solves then share a key whatever was solved before them.
    ZevareSettings().SolverMethod = 0;
    EXPECT_EQ(data.key().startAllow, 0.0f);
    // The reset restores both settings. The record was not changed, so its key must equal the
    // first one again, which shows that the difference came from the settings alone.
    ResetZevareState();
    EXPECT_EQ(data.key(), before);
    ZevareSettings().A0Coeff = 2.1e10f;
    EXPECT_NE(data.key(), before);
    ResetZevareState();
    {
        // The switch counts for the lifetime of the guard, and the key returns to its old value
        // once the block ends.
        const ZevareSwitchGuard fastTrack(ZevareSwitchGuard::Switch::FastTrack, true);
        EXPECT_NE(data.key(), before);
    }
    EXPECT_EQ(data.key(), before);
}

TEST_F(ZevareDataTest, FarmRegionConversionStaysInsideTheTables) {
    // Ordinals 0 to 8 cover mrNone and the eight regions and keep their number.
    for (int ordinal = 0; ordinal <= 8; ++ordinal) {
        EXPECT_EQ(static_cast<int>(ZevareRegionOf(ordinal)), ordinal);
    }
    // Values just above the range, far above it and below zero become mrNone, so a farm's region
    // number cannot index outside a table.
    for (const int ordinal : {9, 10, 255, -1}) {
        SCOPED_TRACE(ordinal);
        EXPECT_EQ(ZevareRegionOf(ordinal), TZevareRegion::mrNone);
    }
}

}  // namespace
}  // namespace verdane::test
