#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane {
namespace {

TEST(Random, StateFollowsTheLinearCongruence) {
    RandSeedGuard guard(0);
    Random(1);
    EXPECT_EQ(RandSeed(), 1u);
    Random(1);
    EXPECT_EQ(RandSeed(), 134775814u);
    Random(1);
    EXPECT_EQ(RandSeed(), 3698175007u);  // wrapped modulo 2^32
}

TEST(Random, IntegerDrawIsTheUpperHalfOfStateTimesRange) {
    RandSeedGuard guard(31101963);
    const std::int32_t expected[] = {710, 882, 974, 675, 993};
    for (std::int32_t value : expected) EXPECT_EQ(Random(1000), value);
}

TEST(Random, RealDrawIsStateOver2To32) {
    RandSeedGuard guard(31101963);
    EXPECT_EQ(Random(), 3052572728.0 / 4294967296.0);
    EXPECT_EQ(Random(), 3789140249.0 / 4294967296.0);
}

TEST(Random, RangeIsTakenAsUnsigned) {
    RandSeedGuard guard(12345);
    EXPECT_EQ(Random(-5), 1655067932);
}

TEST(Random, DrawsStayInRange) {
    RandSeedGuard guard(7);
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t value = Random(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        const double real = Random();
        ASSERT_GE(real, 0.0);
        ASSERT_LT(real, 1.0);
    }
}

// Both of the program's paths start from this seed; the first draws pin it, so that a change of
// what every run draws is made on purpose.
TEST(Random, TheProgramsSeedFixesItsFirstDraws) {
    RandSeedGuard guard(0);
    SeedProgramRandom();
    EXPECT_EQ(RandSeed(), ProgramRandSeed);
    const std::int32_t expected[] = {21, 666, 837};
    for (std::int32_t value : expected) EXPECT_EQ(Random(1000), value);
}

TEST(Random, GuardRestoresThePreviousSeed) {
    RandSeedGuard outer(99);
    {
        RandSeedGuard inner(5);
        EXPECT_EQ(RandSeed(), 5u);
        Random(10);
    }
    EXPECT_EQ(RandSeed(), 99u);
}

TEST(Random, RandomizeSeedsFromTheClock) {
    RandSeedGuard guard(0);
    Randomize();
    const std::uint32_t first = RandSeed();
    // The clock has moved on by the time of the second call; equal seeds would mean a constant.
    bool changed = false;
    for (int attempt = 0; attempt < 1000 && !changed; ++attempt) {
        Randomize();
        changed = RandSeed() != first;
    }
    EXPECT_TRUE(changed);
    EXPECT_NE(first, 0u);
}

}  // namespace
}  // namespace verdane
