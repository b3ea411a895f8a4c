/*
 * Checks how a stability item grades the gap between two floats, and how a TStability sums up its
 * items as flags and a string of letters. Differences fed to one item build up: the worst grade
 * stays until MakeStable clears it. The combined answers are read from the same items, so a test
 * changes one item and then looks at the whole.
 */
#include "model/Stability.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

TEST(StableItem, AnalyseDifferenceLevels) {
    struct Row {
        const char* name;
        float a;
        float b;
        TStableLevel level;
    };
    // 100 and -100.5 count as stable because only their magnitudes are compared, a gap of 0.5.
    // Both limits are exclusive: a gap of exactly 1 from zero, or of exactly 10 percent (100 and
    // 90), is already unstable.
    const Row rows[] = {
        {"magnitudes within 1", 100.0f, -100.5f, TStableLevel::slStable},
        {"equal", 250.0f, 250.0f, TStableLevel::slStable},
        {"within 10 percent", 100.0f, 105.0f, TStableLevel::slNearEnough},
        {"far apart", 100.0f, 120.0f, TStableLevel::slUnstable},
        {"zero and 0.9", 0.0f, 0.9f, TStableLevel::slStable},
        {"zero and 1", 0.0f, 1.0f, TStableLevel::slUnstable},
        {"exactly 10 percent", 100.0f, 90.0f, TStableLevel::slUnstable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new item for each row, because a level raised by one row would otherwise carry over to
        // the next.
        TStableItem item;
        item.AnalyseDifference(nullptr, 0, "x", row.a, row.b);
        EXPECT_EQ(item.Level(), row.level);
    }
}

TEST(StableItem, NearEnoughIsNeitherStableNorUnstable) {
    TStability stability;
    stability.Sales().AnalyseDifference(nullptr, 0, "Sold", 100.0f, 105.0f);
    EXPECT_FALSE(stability.Sales().Stable());
    EXPECT_FALSE(stability.Sales().Unstable());
    EXPECT_FALSE(stability.Stable());
    EXPECT_FALSE(stability.Unstable());
    // The letter appears although Unstable() is false: a near-enough item is still listed.
    EXPECT_EQ(stability.AsString(), "S");
}

TEST(StableItem, LevelNeverFallsWithinAPass) {
    TStableItem item;
    item.AnalyseDifference(nullptr, 0, "x", 100.0f, 200.0f);
    item.AnalyseDifference(nullptr, 0, "x", 100.0f, 100.2f);
    EXPECT_TRUE(item.Unstable());

    // Starts a new pass. Without it the item would still be unstable from the 200 above.
    item.MakeStable();
    item.AnalyseDifference(nullptr, 0, "x", 100.0f, 105.0f);
    item.AnalyseDifference(nullptr, 0, "x", 100.0f, 100.0f);
    EXPECT_EQ(item.Level(), TStableLevel::slNearEnough);
    item.AnalyseDifference(nullptr, 0, "x", 100.0f, 150.0f);
    EXPECT_TRUE(item.Unstable());
}

TEST(Stability, OnlyWeightsUnstable) {
    TStability stability;
    stability.Weights().MakeUnstable();
    EXPECT_TRUE(stability.Unstable());
    EXPECT_FALSE(stability.UnstableApartFromWeights());
    EXPECT_EQ(stability.AsString(), "K");
}

TEST(Stability, LettersInOrderAndMakeStableClearsAll) {
    TStability stability;
    EXPECT_TRUE(stability.Stable());
    EXPECT_EQ(stability.AsString(), "");
    stability.MakeUnstable();
    EXPECT_EQ(stability.AsString(), "ATWSK");
    EXPECT_TRUE(stability.UnstableApartFromWeights());
    stability.MakeStable();
    EXPECT_TRUE(stability.Stable());
    stability.Transfers().MakeUnstable();
    // The gap of 0.5 is within 1, so Ageing stays stable and adds no letter.
    stability.Ageing().AnalyseDifference(nullptr, 0, "Aged", 10.0f, 10.5f);
    EXPECT_EQ(stability.AsString(), "T");
    EXPECT_TRUE(stability.UnstableApartFromWeights());
}

}  // namespace
}  // namespace verdane
