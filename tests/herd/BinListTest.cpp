/*
 * Checks a run of histogram bins that grows with zero bins when a height is stored outside it and
 * shrinks when an end bin is set to zero. Stores, lookups, statistics, scaling and copying all
 * work on one start index and the heights after it.
 */
#include "herd/BinList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

std::string runOf(const TBinList& list) {
    std::string out = std::to_string(list.MinIndex()) + ":";
    // The cast cuts fractions, so this text suits whole heights only.
    for (int k = 0; k < list.BinCount(); ++k)
        out += " " + std::to_string(static_cast<int>(list.GetBin(k).Height));
    return out;
}

TEST(BinList, SetByIndexPadsAndTrimsOnlyTheEndBinWritten) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, float>> stores;
        std::string expected;
    };
    // A trim removes one bin and does not go on: storing 3 at 7 pads 6 with zero, and clearing 7
    // leaves "2 0".
    const Row rows[] = {
        {"first store sets the start", {{5, 2}}, "5: 2"},
        {"pads upward", {{5, 2}, {8, 1}}, "5: 2 0 0 1"},
        {"pads downward", {{5, 2}, {3, 1}}, "3: 1 0 2"},
        {"zero in the last bin trims it", {{5, 2}, {6, 1}, {6, 0}}, "5: 2"},
        {"only the end bin written is trimmed", {{5, 2}, {7, 3}, {7, 0}}, "5: 2 0"},
        {"a zero next to the trimmed end stays",
         {{5, 2}, {6, 4}, {7, 3}, {6, 0}, {7, 0}},
         "5: 2 0"},
        {"zero in an inner bin stays", {{5, 2}, {6, 4}, {7, 3}, {6, 0}}, "5: 2 0 3"},
        {"zero in the first bin trims it", {{5, 2}, {6, 4}, {5, 0}}, "6: 4"},
        {"zero outside the run changes nothing", {{5, 2}, {9, 0}, {1, 0}}, "5: 2"},
        {"zero on an empty run moves the start", {{9, 0}}, "9:"},
        {"the last zero empties the run", {{5, 2}, {5, 0}}, "5:"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBinList list;
        for (const auto& [index, height] : row.stores) list.SetByIndex(index, height);
        EXPECT_EQ(runOf(list), row.expected);
    }
    // NaN does not count as zero, so it is stored and pads bin 3.
    TBinList nan;
    nan.SetByIndex(2, 1);
    nan.SetByIndex(4, NAN);
    EXPECT_EQ(nan.BinCount(), 3);
    EXPECT_TRUE(std::isnan(nan.GetByIndex(4)));
}

TEST(BinList, StatisticsAndTotalWrite) {
    TBinList list;
    EXPECT_EQ(list.MaxIndex(), -1);
    EXPECT_EQ(list.MaxHeight(), 0.0f);
    EXPECT_EQ(list.Mean(), 0.0f);
    list.SetByIndex(2, 1);
    list.SetByIndex(3, 0);
    list.SetByIndex(4, 3);
    list.SetByIndex(3, 0);
    EXPECT_EQ(list.MinIndex(), 2);
    EXPECT_EQ(list.MaxIndex(), 4);
    EXPECT_EQ(list.BinCount(), 3);
    EXPECT_EQ(list.NonZeroBinCount(), 2);
    EXPECT_EQ(list.MaxHeight(), 3.0f);
    EXPECT_EQ(list.MinHeight(), 0.0f);
    EXPECT_EQ(list.GetByIndex(1), 0.0f);
    EXPECT_EQ(list.GetByIndex(5), 0.0f);
    // The mean is of indices weighted by height: (2 * 1 + 4 * 3) / 4 = 3.5.
    EXPECT_EQ(list.Mean(), 3.5f);
    EXPECT_TRUE(list.AnyNonZero());
    // The heights add up to 4, so each is doubled.
    list.SetTotalHeight(8);
    EXPECT_EQ(runOf(list), "2: 2 0 6");
    TBinList copy;
    copy.Assign(list);
    EXPECT_EQ(runOf(copy), "2: 2 0 6");
    list.SetTotalHeight(0);
    EXPECT_FALSE(list.Any());

    // A total that is not positive cannot be scaled, so the height stays at -2; negative heights
    // do not count as non-zero either.
    TBinList negative;
    negative.SetByIndex(0, -2);
    negative.SetTotalHeight(5);
    EXPECT_EQ(negative.GetByIndex(0), -2.0f);
    EXPECT_FALSE(negative.AnyNonZero());
}

}  // namespace
}  // namespace verdane::test
