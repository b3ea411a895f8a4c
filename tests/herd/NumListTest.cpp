#include "herd/NumList.h"
#include "herd/WeightedNumList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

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
    for (const float value : {list.Total(), list.Mean(), list.Min(), list.Max(), list.Range(),
                              list.Variance(), list.VarianceS(), list.StDev(), list.StDevS()})
        EXPECT_EQ(value, 0.0f);
    EXPECT_THROW(list.GetData(0), Error);
}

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

    const TNumList one = listOf({7});
    EXPECT_EQ(one.Variance(), 0.0f);
    EXPECT_EQ(one.VarianceS(), 0.0f);
    EXPECT_EQ(one.Range(), 0.0f);
    EXPECT_EQ(one.DefaultBinSize(), 0.1f);
}

TEST(NumList, SumsRunInSinglePrecision) {
    // 2^24 + 1 is not a single: each addition is rounded back to single.
    TNumList list = listOf({16777216.0f, 1.0f, 1.0f});
    EXPECT_EQ(list.Total(), 16777216.0f);
}

TEST(NumList, AppendAssignSortAndIndexes) {
    TNumList a = listOf({3, 1, 2});
    a.SetHeader("Live weight");
    a.SetUnits("kg");
    TNumList b = listOf({9});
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
    EXPECT_GE(3e38f / size, 5.0f);
    EXPECT_LE(3e38f / size, 30.0f);
}

TEST(WeightedNumList, StatisticsAndFormat) {
    TWeightedNumList list;
    EXPECT_FALSE(list.Any());
    EXPECT_EQ(list.Mean(), 0.0f);
    EXPECT_EQ(list.Min(), 0.0f);
    EXPECT_EQ(list.Format("0.0", 3.25), "-");
    EXPECT_EQ(list.GetPercentileMean(true, 50), 0.0f);

    list.Add(3, 20);
    list.Add(1, 50);
    list.Add(2, 30);
    EXPECT_TRUE(list.Any());
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Min(), 1.0f);
    EXPECT_EQ(list.Max(), 3.0f);
    EXPECT_EQ(list.Range(), 2.0f);
    EXPECT_EQ(list.TotalWeight(), 100.0f);
    EXPECT_EQ(list.TotalProduct(), 170.0f);
    EXPECT_FLOAT_EQ(list.Mean(), 1.7f);
    EXPECT_EQ(list.DefaultBinSize(), 0.1f);
    EXPECT_EQ(list.GetItem(0).Product(), 60.0f);
    EXPECT_THROW(list.GetItem(3), Error);

    FormatSettings comma = CurrentFormat();
    comma.DecimalSeparator = ',';
    FormatSettingsGuard guard(comma);
    EXPECT_EQ(list.Format("0.0", 3.25), "3,3");
}

TEST(WeightedNumList, PercentileMeans) {
    struct Row {
        const char* name;
        bool top;
        float pct;
        float expected;
    };
    // Observations 1, 2, 3 weighted 50, 30, 20, added out of order.
    const Row rows[] = {
        {"top pair alone exceeds the target", true, 10, 3},
        {"top two", true, 30, (60 + 60) / 50.0f},
        {"bottom pair alone", false, 10, 1},
        {"bottom walk stops past the target", false, 60, (50 + 60) / 80.0f},
        {"none", true, 0, 0},
        {"all: the walk ends with the list", true, 100, 1.7f},
        {"all from the bottom", false, 100, 1.7f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TWeightedNumList list;
        list.Add(2, 30);
        list.Add(3, 20);
        list.Add(1, 50);
        EXPECT_FLOAT_EQ(list.GetPercentileMean(row.top, row.pct), row.expected);
        EXPECT_EQ(list.GetItem(0).Obs, 1.0f);  // sorted
    }
}

}  // namespace
}  // namespace verdane::test
