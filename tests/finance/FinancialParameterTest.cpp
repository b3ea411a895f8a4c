/*
 * Checks one money leaf that stores a farmer and a sharemilker amount and derives the total from
 * them. Amounts enter whole with the farmer's percentage, or part by part, and are read back by
 * part, by text key or through the column listing. Each test builds its own leaves, so no state
 * passes between tests.
 */
#include "finance/FinancialParameter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace verdane::test {
namespace {

struct Parts {
    float farmer;
    float milker;
};

void expectParts(const TFinancialParameter& leaf, Parts expected) {
    EXPECT_EQ(leaf.Farmer(), expected.farmer);
    EXPECT_EQ(leaf.Milker(), expected.milker);
}

// The farmer gets dollars * percentage / 100 and the sharemilker the rest: 1000 at 30 percent
// gives 300 and 700. The sign carries through, so -200 at 25 percent gives -50 and -150.
TEST(FinancialParameter, AddValueBySplitsByTheFarmersPercentage) {
    const struct {
        const char* name;
        float dollars;
        float farmShare;
        Parts expected;
    } rows[] = {
        {"thirty percent", 1000.0f, 30.0f, {300.0f, 700.0f}},
        {"farmer takes all", 1000.0f, 100.0f, {1000.0f, 0.0f}},
        {"sharemilker takes all", 1000.0f, 0.0f, {0.0f, 1000.0f}},
        {"negative amount", -200.0f, 25.0f, {-50.0f, -150.0f}},
        {"half", 3.0f, 50.0f, {1.5f, 1.5f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFinancialParameter leaf(nullptr);
        leaf.AddValueByShare(row.dollars, row.farmShare);
        expectParts(leaf, row.expected);
        EXPECT_EQ(leaf.GetDollarsByShare(TSharePart::shTot), row.dollars);
        EXPECT_EQ(leaf.GetDollarsByShare(TSharePart::shFarmer), row.expected.farmer);
        EXPECT_EQ(leaf.GetDollarsByShare(TSharePart::shMilker), row.expected.milker);
    }
}

// Each add is split by its own percentage, not by a blended one: 300 + 100 = 400 and 700 + 100 =
// 800.
TEST(FinancialParameter, AddsAccumulateEachSplitAndSetReplacesBoth) {
    TFinancialParameter leaf(nullptr);
    leaf.AddValueByShare(1000.0f, 30.0f);
    leaf.AddValueByShare(200.0f, 50.0f);
    expectParts(leaf, {400.0f, 800.0f});
    leaf.SetValueByShare(100.0f, 80.0f);
    expectParts(leaf, {80.0f, 20.0f});
}

TEST(FinancialParameter, TheSplitIsFormedInDoubleAndStoredAsFloat) {
    // 16777217 is not a float: summing in float would lose the 1 before the second add.
    TFinancialParameter leaf(nullptr);
    leaf.SetFarmer(16777216.0f);
    leaf.AddValueByShare(1.0f, 100.0f);
    // Floats are 2 apart from here on. The sum 16777217 lies halfway between two of them and
    // rounds to the even one, back to the start value.
    EXPECT_EQ(leaf.Farmer(), 16777216.0f);
    leaf.SetFarmer(16777216.0f);
    leaf.AddValueByShare(3.0f, 100.0f);
    // 16777219 is again a tie, between 16777218 and 16777220, and rounds to the latter.
    EXPECT_EQ(leaf.Farmer(), 16777220.0f);
    // One third of 10 is stored as the float nearest the double product.
    leaf.SetValueByShare(10.0f, 100.0f / 3.0f);
    // The expected value widens the float percentage and divides by 100 before multiplying,
    // because another order could differ in the last bit.
    EXPECT_EQ(leaf.Farmer(),
              static_cast<float>(10.0 * (static_cast<double>(100.0f / 3.0f) / 100.0)));
}

TEST(FinancialParameter, PartsThatCancelOutAreNothing) {
    TFinancialParameter leaf(nullptr);
    leaf.SetFarmer(5.0f);
    leaf.SetMilker(-5.0f);
    // Any looks at the sum, so 5 and -5 count as empty although both parts are set.
    EXPECT_FALSE(leaf.Any());
    EXPECT_EQ(leaf.Dollars(), 0.0f);
    leaf.SetMilker(-4.0f);
    EXPECT_TRUE(leaf.Any());
    leaf.Clear();
    expectParts(leaf, {0.0f, 0.0f});
    EXPECT_FALSE(leaf.Any());
}

TEST(FinancialParameter, ASharePartOutsideTheEnumerationAnswersZero) {
    TFinancialParameter leaf(nullptr);
    leaf.AddValueByShare(1000.0f, 30.0f);
    // A value that names no part gives zero, not the total of 1000.
    EXPECT_EQ(leaf.GetDollarsByShare(static_cast<TSharePart>(3)), 0.0f);
    EXPECT_EQ(leaf.GetDollarsByShare(static_cast<TSharePart>(255)), 0.0f);
}

TEST(FinancialParameter, AddFromAdjacentAndParallelAgree) {
    TFinancialParameter source(nullptr);
    source.AddValueByShare(1000.0f, 30.0f);
    for (const bool adjacent : {true, false}) {
        SCOPED_TRACE(adjacent);
        TFinancialParameter target(nullptr);
        target.AddValueByShare(10.0f, 50.0f);
        target.AddFrom(source, adjacent);
        // The target starts at 5 and 5, so adding 300 and 700 gives 305 and 705 for either flag.
        expectParts(target, {305.0f, 705.0f});
    }
    TFinancialParameter copy(nullptr);
    // At zero percent all 7 go to the sharemilker. SetValue1 must overwrite that amount, while
    // AddValue1 then doubles both parts.
    copy.AddValueByShare(7.0f, 0.0f);
    copy.SetValue1(source);
    expectParts(copy, {300.0f, 700.0f});
    copy.AddValue1(source);
    expectParts(copy, {600.0f, 1400.0f});
}

// An empty key and "dollars" both read the total, but "total" is no key. The failure text repeats
// the key in the letter case it was given.
TEST(FinancialParameter, ColumnKeysInAnyLetterCase) {
    TFinancialParameter leaf(nullptr);
    leaf.AddValueByShare(1000.0f, 30.0f);
    const struct {
        const char* key;
        bool found;
        const char* text;
    } rows[] = {
        {"", true, "1000"},
        {"dollars", true, "1000"},
        {"DOLLARS", true, "1000"},
        {"Farmer", true, "300"},
        {"farmer", true, "300"},
        {"MILKER", true, "700"},
        {"Milker", true, "700"},
        {"total", false, "total not found"},
        {"Total", false, "Total not found"},
        {"Farmer.x", false, "Farmer.x not found"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        std::string text;
        EXPECT_EQ(leaf.StringByName(row.key, text), row.found);
        EXPECT_EQ(text, row.text);
    }
}

// The filter finds a fragment of a part's name in any letter case. "dollars" lists nothing
// although it can be read as a key, because the total's line carries only the path.
TEST(FinancialParameter, ListsItsThreeKeysOrOneCompactLine) {
    TFinancialParameter leaf(nullptr);
    const struct {
        const char* filter;
        bool compact;
        const char* expected;
    } rows[] = {
        {"", false,
         "financial.Revenue\r\nfinancial.Revenue.Farmer\r\nfinancial.Revenue.Milker\r\n"},
        {"milk", false, "financial.Revenue.Milker\r\n"},
        {"FARMER", false, "financial.Revenue.Farmer\r\n"},
        {"dollars", false, ""},
        {"", true, "financial.Revenue[.{Farmer|Milker}]\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        std::ostringstream out;
        leaf.ListAllColumns(out, "financial.Revenue", row.filter, row.compact);
        EXPECT_EQ(out.str(), row.expected);
    }
}

}  // namespace
}  // namespace verdane::test
