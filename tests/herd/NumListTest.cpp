/*
 * Checks the list of single-precision numbers: its statistics, its editing and the bin size and
 * decimals it proposes for a histogram. Most tests build a list from a few values through listOf
 * and compare results worked out by hand. Empty, one-value and non-finite cases are included
 * because they would otherwise divide by zero or never end.
 */
#include "herd/NumList.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TNumList listOf(const std::vector<float>& values) {
    TNumList list;
    for (const float v : values) list.Add(v);
    return list;
}

TEST(NumList, AnEmptyListAnswersZeros) {
    const TNumList list;
    EXPECT_FALSE(list.NotEmpty());
    EXPECT_EQ(list.Count(), 0);
    // With no values the statistics answer 0 instead of dividing by a count of zero, but asking
    // for an element throws.
    for (const float value : {list.Total(), list.Mean(), list.Min(), list.Max(), list.Range(),
                              list.Variance(), list.VarianceS(), list.StDev(), list.StDevS()})
        EXPECT_EQ(value, 0.0f);
    EXPECT_THROW(list.GetData(0), Error);
}

// Variance divides the squares by the count, 26 / 4 = 6.5, and VarianceS by one less, 26 / 3.
TEST(NumList, Statistics) {
    TNumList list = listOf({4, 2, 9, 5});
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Total(), 20.0f);
    EXPECT_EQ(list.Mean(), 5.0f);
    EXPECT_EQ(list.Min(), 2.0f);
    EXPECT_EQ(list.Max(), 9.0f);
    EXPECT_EQ(list.Range(), 7.0f);
    // Deviations 1, 3, 4, 0: squares 26.
    EXPECT_EQ(list.Variance(), 6.5f);
    EXPECT_FLOAT_EQ(list.VarianceS(), 26.0f / 3);
    EXPECT_FLOAT_EQ(list.StDev(), std::sqrt(6.5f));
    EXPECT_FLOAT_EQ(list.StDevS(), std::sqrt(26.0f / 3));

    // With one value the divisor of VarianceS would be zero, so it answers 0.
    const TNumList one = listOf({7});
    EXPECT_EQ(one.Variance(), 0.0f);
    EXPECT_EQ(one.VarianceS(), 0.0f);
    EXPECT_EQ(one.Range(), 0.0f);
    EXPECT_EQ(one.DefaultBinSize(), 0.1f);
}

TEST(NumList, SumsRunInSinglePrecision) {
    // 2^24 + 1 is not a single: each addition is rounded back to single.
    TNumList list = listOf({16777216.0f, 1.0f, 1.0f});
    // A sum in double would give 16777218, which a single can hold, so the result tells the two
    // apart.
    EXPECT_EQ(list.Total(), 16777216.0f);
}

TEST(NumList, AppendAssignSortAndIndexes) {
    TNumList a = listOf({3, 1, 2});
    a.SetHeader("Live weight");
    a.SetUnits("kg");
    TNumList b = listOf({9});
    // Append takes the values alone and keeps b's own empty header; Assign below replaces values,
    // header and units.
    b.Append(a);
    EXPECT_EQ(b.Count(), 4);
    EXPECT_EQ(b.GetData(1), 3.0f);
    EXPECT_EQ(b.Header(), "");
    b.Assign(a);
    EXPECT_EQ(b.Count(), 3);
    EXPECT_EQ(b.Header(), "Live weight");
    EXPECT_EQ(b.Units(), "kg");
    b.Sort();
    EXPECT_EQ(b.GetData(0), 1.0f);
    EXPECT_EQ(b.GetData(2), 3.0f);
    b.SetData(2, 8);
    EXPECT_EQ(b.Max(), 8.0f);
    EXPECT_THROW(b.SetData(3, 1), Error);
    EXPECT_THROW(b.GetData(-1), Error);
    // Appending a list to itself must double it once, from 3 to 6, and not chase its own growing
    // end.
    a.Append(a);
    EXPECT_EQ(a.Count(), 6);
}

TEST(NumList, DefaultBinSizeAndDecimals) {
    struct Row {
        const char* name;
        float range;
        float binSize;
        int dps;
    };
    const Row rows[] = {
        {"hundred", 100, 10, 0}, {"thousand", 1000, 100, 0}, {"three", 3, 0.5f, 1},
        {"zero", 0, 0.1f, 1},    {"five", 5, 1, 1},          {"half", 0.5f, 0.1f, 2},
        {"thirty", 30, 1, 0},    {"sixty", 60, 2, 0},        {"tiny", 0.02f, 0.001f, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from 0 makes the added value the range; the "zero" row stays a list of one
        // value.
        TNumList list = listOf({0});
        if (row.range > 0) list.Add(row.range);
        EXPECT_EQ(list.Range(), row.range);
        EXPECT_FLOAT_EQ(list.DefaultBinSize(), row.binSize);
        EXPECT_EQ(list.DefaultDps(), row.dps);
    }
    // A range that is not finite would never be cut into bins; it counts as 1.
    EXPECT_EQ(DefaultBinSizeOf(INFINITY), 0.1f);
    EXPECT_EQ(DefaultBinSizeOf(NAN), 0.1f);
    const float size = DefaultBinSizeOf(3e38f);
    // Near the largest single the bin size must not overflow: the range still has to give 5 to 30
    // bins.
    EXPECT_GE(3e38f / size, 5.0f);
    EXPECT_LE(3e38f / size, 30.0f);
}

}  // namespace
}  // namespace verdane::test
