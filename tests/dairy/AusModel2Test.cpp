/*
 * Checks the energy model of a cow against the same formulas worked out in double precision. The
 * model holds inputs set one by one and computes each answer when asked, so the tests set weights,
 * age, slope or days and then read the energy terms. Maintenance is built from the base, walking
 * and moving terms plus the cost of eating, and a subclass can replace a term.
 */
#include "dairy/AusModel2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

// A cow at her mature weight. The constructor's own defaults, 50 kg of body weight and 900 kg
// mature, would not suit the expected figures below.
TAusModel2 cow() {
    TAusModel2 model;
    model.SetBodyWt(550.0f);
    model.SetAgeMonths(60.0f);
    model.SetMatureWt(550.0f);
    return model;
}

TEST(AusModel2, DefaultsOfTheConstructor) {
    const TAusModel2 model;
    EXPECT_EQ(model.AgeMonths(), 18.0f);
    EXPECT_EQ(model.BodyWt(), 50.0f);
    EXPECT_EQ(model.DietME(), 10.8f);
    EXPECT_EQ(model.GreenHerbageMass(), 1800.0f);
    EXPECT_EQ(model.MatureWt(), 900.0f);
    EXPECT_EQ(model.Gender(), TGender::gndFemale);
    EXPECT_EQ(model.Slope(), TSlope::slFlat);
    EXPECT_EQ(model.OffspringNumber(), 1.0f);
}

TEST(AusModel2, BaseMaintenanceByGender) {
    struct Row {
        const char* name;
        TGender gender;
        double factor;
    };
    const Row rows[] = {{"female", TGender::gndFemale, 1.0},
                        {"male", TGender::gndMale, 1.15},
                        {"neuter", TGender::gndNeuter, 1.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TAusModel2 model = cow();
        model.SetGender(row.gender);
        EXPECT_NEAR(model.Km(), 0.716f, 1e-6f);
        EXPECT_NEAR(model.MEBaseMaintenance(), 53.737 * row.factor, 0.0005 * row.factor);
    }
    // A cow without weight needs no energy; the answer is exactly zero.
    TAusModel2 none = cow();
    none.SetBodyWt(0.0f);
    EXPECT_EQ(none.MEBaseMaintenance(), 0.0f);
}

// A month counts as 30.4 days: 60 months are 1824 days. 100 months would be 3040, so the cap of
// 2100 applies.
TEST(AusModel2, AgeInDaysIsCapped) {
    TAusModel2 model = cow();
    EXPECT_FLOAT_EQ(model.AgeDays(), 1824.0f);
    model.SetAgeMonths(100.0f);
    EXPECT_EQ(model.AgeDays(), 2100.0f);
}

TEST(AusModel2, TerrainCosts) {
    struct Row {
        const char* name;
        TSlope slope;
        double horizontal, vertical, moveFactor, degrees;
    };
    const Row rows[] = {{"flat", TSlope::slFlat, 0.5, 0.0, 1.0, 0.0},
                        {"rolling", TSlope::slRolling, 1.0, 0.1, 1.5, 20.0},
                        {"steep", TSlope::slSteep, 2.0, 0.2, 2.0, 35.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TAusModel2 model = cow();
        model.SetSlope(row.slope);
        const double km = 0.02 * 10.8 + 0.5;
        EXPECT_NEAR(model.MEWalk(), 550.0 * (0.0026 * row.horizontal + 0.028 * row.vertical) / km,
                    1e-4);
        EXPECT_NEAR(model.MEMove(), 0.0026 * 550.0 * row.moveFactor / (0.000052 * 1800 + 0.16),
                    1e-4);
        EXPECT_NEAR(model.SlopeRadians(), row.degrees * M_PI / 180.0, 1e-6);
        // Eating costs energy in proportion to the feed needed for the other three terms, s / 10.8
        // kg, and costs less as digestibility ddm rises. At 10.8 MJ ddm is about 0.698.
        const double s = model.MEBaseMaintenance() + model.MEWalk() + model.MEMove();
        const double ddm = (10.8 / 0.156 + 0.535) * 0.01;
        EXPECT_NEAR(model.MEMaintenance(), s + 0.0025 * 550.0 * (s / 10.8) * (0.9 - ddm) / km,
                    1e-3);
    }
}

// A subclass's versions of the virtual operations take part in the maintenance.
class NoMoving : public TAusModel2 {
public:
    float MEMove() const override { return 0.0f; }
};

// Both models have the same weight and defaults, so the lower result can come only from the
// overridden MEMove.
TEST(AusModel2, MaintenanceCallsTheVirtualOperations) {
    NoMoving model;
    model.SetBodyWt(550.0f);
    TAusModel2 base;
    base.SetBodyWt(550.0f);
    EXPECT_LT(model.MEMaintenance(), base.MEMaintenance());
}

// Without a gain the term is exactly zero. Otherwise the energy m of the gain itself is worked out
// first, and the cost of eating for m is added on top.
TEST(AusModel2, Gain) {
    TAusModel2 model = cow();
    EXPECT_EQ(model.MEGain(), 0.0f);
    model.SetBodyWt(400.0f);
    model.SetBodyWtGain(0.5f);
    const double l = 0.5 * 920.0 / (4.0 * std::pow(550.0, 0.75)) - 1.0;
    const double z = 400.0 / 550.0;
    const double evg = l + (20.3 - l) / (1.0 + std::exp(-6.0 * (z - 0.4))) + 6.7;
    const double m = evg * 0.5 * 0.92 * 1.1 / (0.042 * 10.8 + 0.006);
    EXPECT_NEAR(model.MEGain(), m + model.GetMEEating(static_cast<float>(m)), 1e-3);
    EXPECT_FLOAT_EQ(model.LWGAdjustment(), static_cast<float>(l));
}

// Pregnancy counts from day 0 to 285; -1 and 286 give zero. On day 285 the conceptus weighs the
// full birth weight, 7 percent of 550 kg = 38.5 kg.
TEST(AusModel2, Pregnancy) {
    TAusModel2 model = cow();
    EXPECT_FLOAT_EQ(model.BirthWt(), 0.07f * 550.0f);
    model.SetDaysSinceMating(286.0f);
    EXPECT_EQ(model.MEPreg(), 0.0f);
    EXPECT_EQ(model.GetConceptusWt(), 0.0f);
    model.SetDaysSinceMating(-1.0f);
    EXPECT_EQ(model.MEPreg(), 0.0f);
    model.SetDaysSinceMating(285.0f);
    EXPECT_FLOAT_EQ(model.GetConceptusWt(), 0.07f * 550.0f);
    model.SetDaysSinceMating(250.0f);
    const double t = 250.0 / 285.0;
    const double e = std::exp(343.5 * (1.0 - std::exp(0.0164 * (1.0 - t))) + 0.0164 * (1.0 - t));
    const double m = 38.5 * 0.14623120421052635 * e / 0.13f;
    EXPECT_NEAR(model.MEPreg(), m + model.GetMEEating(static_cast<float>(m)), 1e-3);
    EXPECT_GT(model.MEPreg(), 0.0f);
}

// The gain from birth to weaning is spread over the lactation days: (100 - 38.5) / 100 = 0.615 kg
// a day.
TEST(AusModel2, OffspringGain) {
    TAusModelDairy model;
    model.SetBodyWt(550.0f);
    model.SetMatureWt(550.0f);
    model.SetWeaningWt(100.0f);
    model.SetLactDays(100.0f);
    EXPECT_FLOAT_EQ(model.OffspringLWG(), (100.0f - 38.5f) / 100.0f);
    EXPECT_EQ(model.OffspringAvgLWG(), model.OffspringLWG());
}

}  // namespace
}  // namespace verdane::test
