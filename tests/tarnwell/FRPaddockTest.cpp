/*
 * Checks how a paddock gets its number from its name, how a paddock list sorts by that number, and
 * how a paddock averages the heights of one day. The number drives the sort, so a name whose
 * digits don't fit makes Sort throw as well. The means are taken over all sequences the paddock
 * owns at the time of the call.
 */
#include "tarnwell/FRPaddock.h"

#include "platform/rtl/Error.h"
#include "tarnwell/FRSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwell {
namespace {

// Digits are collected across other characters: P1a2 gives 12, and 21 - 47 gives 2147. No digits
// at all gives 0, and the largest result is 2147483647; one more throws.
TEST(FRPaddock, NumberJoinsTheDigitsOfTheName) {
    const struct {
        const char* name;
        std::int32_t number;
    } cases[] = {{"P1a2", 12},
                 {"10", 10},
                 {"North", 0},
                 {"", 0},
                 {"007", 7},
                 {"2147483647", 2147483647},
                 {"Paddock 21 - 47", 2147}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TFRPaddock(c.name).Number(), c.number);
    }
    EXPECT_THROW(TFRPaddock("2147483648").Number(), verdane::ConvertError);
    EXPECT_THROW(TFRPaddock("P12345678901").Number(), verdane::ConvertError);
}

// Returns the names in list order after Sort, so a test can state input and result as plain lists.
std::vector<std::string> sortedNames(const std::vector<std::string>& names) {
    TFRPaddockList list;
    for (const std::string& name : names) list.Add(std::make_unique<TFRPaddock>(name));
    list.Sort();
    std::vector<std::string> sorted;
    for (int i = 0; i < list.Count(); ++i) sorted.push_back(list.GetPaddock(i).Name());
    return sorted;
}

TEST(FRPaddockList, SortsByNumberThenByOrdinalName) {
    EXPECT_EQ(sortedNames({"9", "10", "P2"}), (std::vector<std::string>{"P2", "9", "10"}));
    // Names without digits come first, in ordinal (case-sensitive) order.
    EXPECT_EQ(sortedNames({"b", "10", "B", "a", "A1", "1"}),
              (std::vector<std::string>{"B", "a", "b", "1", "A1", "10"}));
    // UTF-16 order puts a character beyond U+FFFF before U+FFFD (UTF-8 byte order would not).
    EXPECT_EQ(sortedNames({"\xEF\xBF\xBD", "\xF0\x9F\x90\x84"}),
              (std::vector<std::string>{"\xF0\x9F\x90\x84", "\xEF\xBF\xBD"}));
}

// 3 would sort before 9, so finding 9 still in front shows that nothing had moved when the error
// came.
TEST(FRPaddockList, AnOutOfRangeNumberRaisesBeforeTheOrderChanges) {
    TFRPaddockList list;
    for (const char* name : {"9", "3", "99999999999"}) list.Add(std::make_unique<TFRPaddock>(name));
    EXPECT_THROW(list.Sort(), verdane::ConvertError);
    EXPECT_EQ(list.GetPaddock(0).Name(), "9");
}

TEST(FRPaddock, TheMeanOfADayIsOverEverySequenceSummedInSinglePrecision) {
    TFRPaddock paddock("3");
    auto first = std::make_unique<TFRSequence>("a");
    auto second = std::make_unique<TFRSequence>("b");
    // Past 2^24 a single-precision sum drops the odd parts that a double sum keeps.
    TFRReading big{};
    big.Date = 100;
    big.Height = 32767;
    // The exact sum of these is 19660200, above 2^24 = 16777216, where neighbouring floats are 2
    // apart. From the 513th addition on, each odd result is rounded.
    for (int i = 0; i < 600; ++i) first->Add(big);
    TFRReading one{};
    one.Date = 100;
    one.Height = 1;
    // Lies in the other sequence, so the count of 601 is right only if both sequences are read.
    second->Add(one);
    TFRReading other{};
    other.Date = 101;
    other.Height = 40;
    second->Add(other);
    paddock.Add(std::move(first));
    paddock.Add(std::move(second));

    // Must add one by one, as the rounding builds up: the float sum ends at 19660288, the exact
    // one is 19660201.
    float sum = 0.0f;
    for (int i = 0; i < 600; ++i) sum += 32767.0f;
    sum += 1.0f;
    EXPECT_EQ(paddock.GetMeanByDate(100), static_cast<double>(sum) / 601);
    EXPECT_NE(paddock.GetMeanByDate(100), (600.0 * 32767 + 1) / 601);
    EXPECT_TRUE(paddock.GetAnyByDate(101));
    EXPECT_EQ(paddock.GetMeanByDate(101), 40.0);
    EXPECT_FALSE(paddock.GetAnyByDate(102));
    // A day without readings has mean 0.0, the same as a real mean of zero; GetAnyByDate tells
    // them apart.
    EXPECT_EQ(paddock.GetMeanByDate(102), 0.0);
    // A sequence added later is seen.
    auto third = std::make_unique<TFRSequence>("c");
    other.Height = 20;
    third->Add(other);
    paddock.Add(std::move(third));
    // (40 + 20) / 2. The same day was asked for before the third sequence came, so an answer kept
    // from then would still be 40.
    EXPECT_EQ(paddock.GetMeanByDate(101), 30.0);
}

}  // namespace
}  // namespace tarnwell
