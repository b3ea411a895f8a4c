/*
 * Checks conversion from floating point to 64-bit integers and the scaling of 32-bit integers by a
 * fraction. The two treat ties differently: Round takes a half to the even neighbour, MulDiv away
 * from zero. They also fail differently, the conversions by raising Error and MulDiv by returning
 * -1.
 */
#include "platform/rtl/Rounding.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace verdane {
namespace {

TEST(Rounding, RoundTakesHalvesToEven) {
    struct Row {
        double value;
        std::int64_t expected;
    };
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and cutting off would give
    // 1, because the sum itself rounds up. 4503599627370495.5 lies just under 2^52, where doubles
    // can still hold a half.
    const Row rows[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {0.49999999999999994, 0},
        {4503599627370495.5, 4503599627370496},
        {1e18, 1000000000000000000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Round(row.value), row.expected);
    }
}

TEST(Rounding, TruncGoesTowardsZero) {
    struct Row {
        double value;
        std::int64_t expected;
    };
    const Row rows[] = {{2.9, 2},    {-2.9, -2}, {0.999, 0},
                        {-0.999, 0}, {7.0, 7},   {-1e15 - 0.5, -1000000000000000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Trunc(row.value), row.expected);
    }
}

TEST(Rounding, ValuesWithoutA64BitIntegerRaise) {
    const double rows[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 9.3e18, -9.3e18};
    for (double value : rows) {
        SCOPED_TRACE(value);
        EXPECT_THROW(Round(value), Error);
        EXPECT_THROW(Trunc(value), Error);
    }
    // -2^63 is exactly the lowest 64-bit integer, so it must convert, while -9.3e18 lies below it
    // and raises.
    EXPECT_EQ(Trunc(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
}

TEST(Rounding, MulDivRoundsHalvesAwayFromZero) {
    struct Row {
        const char* name;
        std::int32_t a, b, c, expected;
    };
    // The product needs more than 32 bits: 2^30 * 4 / 8 gives 2^29. With 8 and 2 the result is
    // 2^32, which doesn't fit and gives -1, the same value as a true quotient of -1.
    const Row rows[] = {
        {"exact", 6, 7, 3, 14},
        {"half up", 205, 10, 100, 21},  // lightening red 50 by 10 % adds 20.5 -> 21
        {"below half", 204, 10, 100, 20},
        {"negative half", -205, 10, 100, -21},
        {"negative divisor half", 205, 10, -100, -21},
        {"both negative", -205, 10, -100, 21},
        {"product beyond 32 bits", 1 << 30, 4, 8, 1 << 29},
        {"zero divisor", 5, 5, 0, -1},
        {"result beyond 32 bits", 1 << 30, 8, 2, -1},
        {"one third", 1, 1, 3, 0},
        {"two thirds", 2, 1, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.expected);
    }
}

}  // namespace
}  // namespace verdane
