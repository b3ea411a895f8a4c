/*
 * Checks a list of weighted observations through its public calls: first its totals, mean,
 * extremes and text form, then the weighted mean of a top or bottom share of the weight. Each list
 * is built by hand from the same three pairs, so expected figures can be worked out on paper.
 */
#include "herd/WeightedNumList.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(WeightedNumList, StatisticsAndFormat) {
    TWeightedNumList list;
    EXPECT_FALSE(list.Any());
    EXPECT_EQ(list.Mean(), 0.0f);
    EXPECT_EQ(list.Min(), 0.0f);
    // With no observations the result is a dash, whatever value is passed in.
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
    // 3 * 20 = 60 shows the first pair added is still first; ascending order would give 1 * 50.
    EXPECT_EQ(list.GetItem(0).Product(), 60.0f);
    EXPECT_THROW(list.GetItem(3), Error);

    FormatSettings comma = CurrentFormat();
    comma.DecimalSeparator = ',';
    FormatSettingsGuard guard(comma);
    // 3.25 is exact in binary, so this pins a tie rounding up to 3,3, not to the even 3,2.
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
    // Whole pairs are taken until their weight reaches the share: the top 30 of 100 takes 20, then
    // all of the next 30, giving 120 / 50 = 2.4.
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
