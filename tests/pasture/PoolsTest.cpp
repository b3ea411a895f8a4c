/*
 * Exercises the arithmetic of green, stem and dead pools, and the energy quality a diet derives
 * from them. Each test builds its pools by value through one helper and mostly compares all three
 * parts through another, so a change to one part can't hide behind a correct total. The edge cases
 * are empty pools, zero divisors and subtractions larger than a part or the whole.
 */
#include "pasture/Pools.h"

#include "pasture/Diet.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TPools pools(float green, float stem, float dead) {
    TPools p;
    p.SetPools(green, stem, dead);
    return p;
}

void expectPools(const TPools& p, float green, float stem, float dead) {
    EXPECT_FLOAT_EQ(p.Green(), green);
    EXPECT_FLOAT_EQ(p.Stem(), stem);
    EXPECT_FLOAT_EQ(p.Dead(), dead);
}

TEST(Pools, SetTotalKeepsProportionsOrFillsGreen) {
    struct Row {
        const char* name;
        TPools start;
        float green, stem, dead;
    };
    // The 100:100:200 row totals 400, so setting 500 scales each part by 1.25; with no proportions
    // to keep, the whole total goes to green.
    const Row rows[] = {
        {"empty", pools(0, 0, 0), 500, 0, 0},
        {"proportions", pools(100, 100, 200), 125, 125, 250},
        {"all but empty", pools(0.0000005f, 0, 0), 500, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPools p = row.start;
        p.SetTotal(500);
        expectPools(p, row.green, row.stem, row.dead);
    }
}

TEST(Pools, SubtractPoolsTakesShortfallFromTheOthers) {
    TPools p = pools(200, 100, 100);
    p.SubtractPools(pools(300, 0, 0));
    // Green is 100 short, and stem and dead give up 50 each.
    expectPools(p, 0, 50, 50);
    EXPECT_FLOAT_EQ(p.Total(), 100);

    TPools q = pools(200, 100, 100);
    q.SubtractPools(pools(500, 0, 0));
    // Taking 500 from 400 leaves a total of -100: the overdraw is carried, not clamped to zero.
    // How the parts share it is left open.
    EXPECT_LT(q.Total(), 0.0f);
    EXPECT_FLOAT_EQ(q.Total(), -100);
}

TEST(Pools, PercentagesAndArithmetic) {
    TPools p = pools(50, 30, 20);
    EXPECT_FLOAT_EQ(p.PctGreen(), 50);
    EXPECT_FLOAT_EQ(p.PctStem(), 30);
    EXPECT_FLOAT_EQ(p.PctDead(), 20);
    EXPECT_FLOAT_EQ(p.NonStem(), 70);
    EXPECT_FLOAT_EQ(TPools().PctGreen(), 0);

    TPools q = pools(2, 0, 4);
    p.DividePools(q);
    // A zero divisor leaves its part as it was, so stem stays 30 while 50/2 and 20/4 give 25 and
    // 5.
    expectPools(p, 25, 30, 5);
    p.MultiplyPools(pools(2, 2, 2));
    expectPools(p, 50, 60, 10);
    TPools r;
    r.AssignProduct(pools(1, 2, 3), pools(4, 5, 6));
    expectPools(r, 4, 10, 18);
    r.SetPools(-1, 2, -3);
    r.FixNegatives();
    expectPools(r, 0, 2, 0);
}

TEST(Pools, WeightedAverageByMass) {
    const TPools quality = pools(12, 9, 6);
    // (12 * 100 + 6 * 100) / 200 = 9; stem has no mass, so its 9 carries no weight.
    EXPECT_FLOAT_EQ(quality.WeightedAverage(pools(100, 0, 100)), 9);
    EXPECT_FLOAT_EQ(quality.WeightedAverage(TPools()), 0);
}

TEST(Diet, QualityByPartWithStandardDefault) {
    TDiet empty;
    EXPECT_FLOAT_EQ(empty.QualGreen(), 10.8f);
    EXPECT_FLOAT_EQ(empty.QualStem(), 10.8f);
    EXPECT_FLOAT_EQ(empty.QualDead(), 10.8f);
    EXPECT_FLOAT_EQ(empty.QualTotal(), 10.8f);

    TDiet diet;
    diet.ME().SetPools(120, 0, 80);
    diet.DM().SetPools(10, 0, 10);
    EXPECT_FLOAT_EQ(diet.QualGreen(), 12);
    // Stem has no dry matter and falls back to the default, which doesn't enter the total: 200 ME
    // over 20 DM is 10.
    EXPECT_FLOAT_EQ(diet.QualStem(), 10.8f);
    EXPECT_FLOAT_EQ(diet.QualDead(), 8);
    EXPECT_FLOAT_EQ(diet.QualTotal(), 10);
}

}  // namespace
}  // namespace verdane
