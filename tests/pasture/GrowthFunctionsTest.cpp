/*
 * Pins down the formulas that turn potential pasture growth into net growth and back.
 * CoverGrowthFactor takes the smaller of a falling cover line and a leaf-area curve,
 * SeasonalGrowthFactor adds the month's share, and NetGrowthRate multiplies by both while
 * PotentialGrowthRate divides by them. All of them read process-wide settings, so each fixture
 * test starts from a reset.
 */
#include "pasture/GrowthFunctions.h"

#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane {
namespace {

class GrowthFunctions : public ::testing::Test {
protected:
    // Some tests change the settings, and without this reset their result would depend on which
    // test ran before.
    void SetUp() override { resetPastureSettings(); }
    PastureSettingsGuard m_guard;
};

// Green enough that the leaf-area factor is 1, so the cover cap decides.
constexpr float LushGreen = 10000.0f;

TEST_F(GrowthFunctions, CoverCapFromTwoThousand) {
    EXPECT_FLOAT_EQ(CoverGrowthFactor(2000, LushGreen, 100, false), 1.0f);
    // The line is 1.5 - 0.00025 * cover: 1 at 2000, 0.5 at 4000 and 0 at 6000.
    EXPECT_FLOAT_EQ(CoverGrowthFactor(4000, LushGreen, 100, false), 0.5f);
    // The slope is a single, so the product is a hair off 1.5.
    EXPECT_NEAR(CoverGrowthFactor(6000, LushGreen, 100, false), 0.0f, 1e-6f);
}

TEST_F(GrowthFunctions, LittleGreenFloorsAtTwentyAndHalfBelowTwoThousand) {
    const float atTwenty = static_cast<float>(1.05 - 1.455 * std::pow(0.969, 20.0));
    EXPECT_NEAR(atTwenty, 0.275f, 0.001f);
    // At 2500 the line gives 0.875, so the leaf curve decides, at its lowest input of 20. Below
    // 2000 the factor does not fall under 0.5.
    EXPECT_FLOAT_EQ(CoverGrowthFactor(2500, 1.0f, 100, false), atTwenty);
    EXPECT_FLOAT_EQ(CoverGrowthFactor(1500, 1.0f, 100, false), 0.5f);
}

TEST_F(GrowthFunctions, NoLossShareBothWays) {
    // A share of 1 switches all losses off and a share of 0 applies them in full.
    EXPECT_FLOAT_EQ(NetGrowthRate(40, 3000, 500, 100, 4, false, 1.0f), 40.0f);
    EXPECT_FLOAT_EQ(PotentialGrowthRate(40, 3000, 500, 100, 4, false, false, 1.0f), 40.0f);

    const float cover = CoverGrowthFactor(3000, 500, 100, false);
    const float season = SeasonalGrowthFactor(4, false);
    EXPECT_NEAR(NetGrowthRate(40, 3000, 500, 100, 4, false, 0.0f), 40.0f * cover * season, 0.0001f);
    EXPECT_NEAR(PotentialGrowthRate(40.0f * cover * season, 3000, 500, 100, 4, false, false, 0.0f),
                40.0f, 0.001f);
}

TEST_F(GrowthFunctions, NegativeRatesOnlyWhenAllowed) {
    EXPECT_FLOAT_EQ(PotentialGrowthRate(-10, 1500, 500, 100, 4, false, false, 0.0f), 0.0f);
    // Dividing -10 by factors below 1 takes it further from zero.
    EXPECT_LT(PotentialGrowthRate(-10, 1500, 500, 100, 4, false, true, 0.0f), -10.0f);
}

TEST_F(GrowthFunctions, NovemberAndUKMayLowerWhileAdjusted) {
    EXPECT_FLOAT_EQ(SeasonalGrowthFactor(11, false), 0.95f * 0.9f);
    EXPECT_FLOAT_EQ(SeasonalGrowthFactor(5, true), 0.95f * 0.9f);
    EXPECT_FLOAT_EQ(SeasonalGrowthFactor(5, false), 0.95f);
    EXPECT_FLOAT_EQ(SeasonalGrowthFactor(11, true), 0.95f);
    // The two calls differ only in the month, so the cover factor cancels and 0.9 is left.
    EXPECT_FLOAT_EQ(NetGrowthRate(40, 1800, 500, 320, 11, false, 0.0f) /
                        NetGrowthRate(40, 1800, 500, 320, 10, false, 0.0f),
                    0.9f);
    pastureSettings().AdjustNovemberGrowth = false;
    EXPECT_FLOAT_EQ(SeasonalGrowthFactor(11, false), 0.95f);
    EXPECT_FLOAT_EQ(SeasonalGrowthFactor(5, true), 0.95f);
}

TEST_F(GrowthFunctions, UKShiftsTheSeasonByHalfAYear) {
    const float green = 800.0f;  // leaf-area limited, so the day of year matters
    // The shift is 183 days: 200 becomes 17, and 183 would become 0, so it wraps to 365.
    EXPECT_FLOAT_EQ(CoverGrowthFactor(1000, green, 200, true),
                    CoverGrowthFactor(1000, green, 17, false));
    EXPECT_FLOAT_EQ(CoverGrowthFactor(1000, green, 183, true),
                    CoverGrowthFactor(1000, green, 365, false));
    // Shows that the day matters at this green cover; otherwise the equalities above would hold
    // without any shift.
    EXPECT_NE(CoverGrowthFactor(1000, green, 17, false),
              CoverGrowthFactor(1000, green, 200, false));
}

TEST_F(GrowthFunctions, SlopeAndInterceptAreProcessWide) {
    pastureSettings().PastureIntercept = 2.0f;
    // The line is now 2 - 0.00025 * 6000 = 0.5, where the initial intercept gives 0.
    EXPECT_FLOAT_EQ(CoverGrowthFactor(6000, LushGreen, 100, false), 0.5f);
}

TEST(PastureSettingsTest, InitialValuesAndReset) {
    PastureSettingsGuard guard;
    // Moved away from its initial 3 first, so the check below proves that the reset writes it.
    pastureSettings().MaxIterations = 7;
    resetPastureSettings();
    const PastureSettings& settings = pastureSettings();
    EXPECT_FLOAT_EQ(settings.PastureSlope, 0.00025f);
    EXPECT_FLOAT_EQ(settings.PastureIntercept, 1.5f);
    EXPECT_TRUE(settings.AdjustNovemberGrowth);
    EXPECT_EQ(settings.MaxIterations, 3);
    EXPECT_EQ(settings.LastRunIterations, 0);
    EXPECT_EQ(settings.SustainableTolerance, 100);
}

}  // namespace
}  // namespace verdane
