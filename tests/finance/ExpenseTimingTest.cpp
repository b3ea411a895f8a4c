/*
 * Checks how an expense line's payment timing turns a frequency, a starting month and twelve
 * percentages into paying months, monthly shares and a display text. The tests set these through
 * the setters or read them from a stream, then compare what the getters report. Setter order
 * matters, because a change of frequency overwrites the starting month. The later tests cover the
 * stored forms, where the file version in force decides how many bytes are read and whether they
 * are used.
 */
#include "finance/ExpenseTiming.h"

#include "Common/FileVersion.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The calendar months 1..12 in which the timing pays, in calendar order.
std::vector<int> payingMonths(const TExpenseTiming& timing) {
    // Only months 1 to 12 are asked for, so an empty result means that no calendar month pays, not
    // that the call failed.
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        if (timing.GetByMonth(m)) months.push_back(m);
    return months;
}

TEST(ExpenseTiming, StartsMonthlyFromJulyWithNoCustomShares) {
    TExpenseTiming timing(nullptr);
    EXPECT_EQ(timing.Frequency(), TExpFreq::efMonth);
    EXPECT_EQ(timing.From(), 7);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(timing.GetPctByMonth(m), 0.0f);
    EXPECT_EQ(timing.AsString(), "Monthly");
}

// The share is a fraction of the annual amount: six-monthly from October pays 0.5 in month 10 and,
// wrapping past December, 0.5 in month 4. The text follows the order of payment in that row ("Oct,
// Apr"), while the month list is in calendar order.
TEST(ExpenseTiming, FrequenciesPayTheirMonthsAndShares) {
    const struct {
        const char* name;
        TExpFreq frequency;
        std::int32_t from;
        std::vector<int> months;
        float share;
        const char* text;
    } rows[] = {
        {"monthly",
         TExpFreq::efMonth,
         7,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         0.083333336f,
         "Monthly"},
        {"two-monthly from July",
         TExpFreq::efTwoMonth,
         7,
         {1, 3, 5, 7, 9, 11},
         0.16666667f,
         "Jul, Sep, Nov, Jan, ..."},
        {"two-monthly from August",
         TExpFreq::efTwoMonth,
         8,
         {2, 4, 6, 8, 10, 12},
         0.16666667f,
         "Aug, Oct, Dec, Feb, ..."},
        {"quarterly from July", TExpFreq::efQuarter, 7, {1, 4, 7, 10}, 0.25f, "Jul, Oct, Jan, Apr"},
        {"quarterly from October, through a file",
         TExpFreq::efQuarter,
         10,
         {4, 7, 10},
         0.25f,
         "Jul, Oct, Apr"},
        {"six-monthly from October", TExpFreq::efSixMonth, 10, {4, 10}, 0.5f, "Oct, Apr"},
        {"six-monthly from July", TExpFreq::efSixMonth, 7, {1, 7}, 0.5f, "Jul, Jan"},
        {"annual from March", TExpFreq::efYear, 3, {3}, 1.0f, "Mar"},
        {"annual from month 13 pays never", TExpFreq::efYear, 13, {}, 1.0f, ""},
        {"custom pays by percentage only", TExpFreq::efCustom, 7, {}, 0.0f, "Custom"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TExpenseTiming timing(nullptr);
        // The frequency goes first, since changing it puts the starting month back to July and
        // would undo the row's own month.
        timing.SetFrequency(row.frequency);
        timing.SetFrom(row.from);
        EXPECT_EQ(payingMonths(timing), row.months);
        EXPECT_EQ(timing.AsString(), row.text);
        float sum = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            const bool pays =
                std::find(row.months.begin(), row.months.end(), m) != row.months.end();
            // The comparison is exact, so the row shares are the float values nearest to 1/12 and
            // 1/6 rather than rounded decimals.
            EXPECT_EQ(timing.GetMultiplier(m), pays ? row.share : 0.0f) << "month " << m;
            sum += timing.GetMultiplier(m);
        }
        // The expected sum is the share times the number of paying months, not 1, because a start
        // in month 13 pays nothing and must add up to 0. The tolerance absorbs the rounding of
        // repeated float additions.
        EXPECT_NEAR(sum, row.share * static_cast<float>(row.months.size()), 1e-6f);
        for (const int outside : {0, 13, -1}) {
            EXPECT_FALSE(timing.GetByMonth(outside));
            // Custom is left out here because its multiplier reduces months above 12 to a calendar
            // month instead of returning 0 for them.
            if (row.frequency != TExpFreq::efCustom) {
                EXPECT_EQ(timing.GetMultiplier(outside), 0.0f);
            }
        }
    }
}

// Custom is stored as 5, so 6 is the first value past the known frequencies. Reading it must not
// throw. The 50 percent entries have to be ignored too, as percentages count for custom timing
// alone.
TEST(ExpenseTiming, AStoredFrequencyAboveCustomPaysNothing) {
    TExpenseTiming timing(nullptr);
    MemoryStream s;
    s.WriteUInt8(6);
    s.WriteInt32(7);
    for (int m = 0; m < 12; ++m) s.WriteSingle(50.0f);
    MemoryStream in(s.Bytes());
    timing.ReadStream(in);
    EXPECT_EQ(payingMonths(timing), std::vector<int>{});
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(timing.GetMultiplier(m), 0.0f);
    EXPECT_EQ(timing.AsString(), "");
    EXPECT_EQ(timing.ToJSON().find("\"6 ("), std::string::npos);
}

TEST(ExpenseTiming, ChangingTheFrequencyResetsFromToJuly) {
    TExpenseTiming timing(nullptr);
    timing.SetFrequency(TExpFreq::efQuarter);
    timing.SetFrom(9);
    // Setting the frequency it already has is not a change, so the chosen September survives. The
    // switch to annual below is one and brings July back.
    timing.SetFrequency(TExpFreq::efQuarter);
    EXPECT_EQ(timing.From(), 9);
    timing.SetFrequency(TExpFreq::efYear);
    EXPECT_EQ(timing.From(), 7);
    EXPECT_EQ(timing.AsString(), "Jul");
}

// Month numbers above 12 wrap in steps of twelve, so 15 and 27 both address March. Month 0 does
// not reach a stored percentage here and reads as 0.
TEST(ExpenseTiming, CustomSharesArePercentagesInDoubleAndReduceMonthsAbove12) {
    TExpenseTiming timing(nullptr);
    timing.SetFrequency(TExpFreq::efCustom);
    timing.SetPctByMonth(15, 33.3f);
    EXPECT_EQ(timing.GetPctByMonth(3), 33.3f);
    EXPECT_EQ(timing.GetPctByMonth(27), 33.3f);
    // The division is done in double and narrowed once at the end. The expected value repeats
    // those steps because a division in float may differ in the last bit.
    EXPECT_EQ(timing.GetMultiplier(3), static_cast<float>(static_cast<double>(33.3f) / 100.0));
    EXPECT_EQ(timing.GetMultiplier(15), timing.GetMultiplier(3));
    EXPECT_EQ(timing.GetPctByMonth(0), 0.0f);
}

// Reconcile walks from July and cuts the month that would pass 100: after 60 and 30, September
// keeps 10 of its 30 and later months drop to 0. June is then whatever is missing from 100,
// replacing its stored figure: 80 gives 20, and a full 100 turns June's 7 into 0.
TEST(ExpenseTiming, ReconcileCutsAtOneHundredAndLetsJuneCarryTheRest) {
    const struct {
        const char* name;
        std::vector<float> julyToJune;
        std::vector<float> reconciled;
    } rows[] = {
        {"60, 30, 30 and more",
         {60, 30, 30, 20, 0, 0, 0, 0, 0, 0, 0, 5},
         {60, 30, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"adding to 80",
         {10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0},
         {10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 20}},
        {"exactly 100 leaves June 0",
         {50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
         {50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"all in June",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}},
    };
    // Maps the season order of the rows to calendar months: index 0 is July and index 11 is June.
    const int months[12] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TExpenseTiming timing(nullptr);
        timing.SetFrequency(TExpFreq::efCustom);
        for (int i = 0; i < 12; ++i) timing.SetPctByMonth(months[i], row.julyToJune[i]);
        float before = 0.0f;
        for (int m = 1; m <= 12; ++m) before += timing.GetMultiplier(m);
        timing.Reconcile();
        std::vector<float> after;
        for (const int m : months) after.push_back(timing.GetPctByMonth(m));
        EXPECT_EQ(after, row.reconciled);
        // Shares adding to 0.8 beforehand show that setting percentages does not balance them;
        // that happens when Reconcile is called.
        if (std::string(row.name) == "adding to 80") {
            EXPECT_NEAR(before, 0.8f, 1e-6f);
        }
    }
}

TEST(ExpenseTiming, AsStringUsesTheShortMonthNamesOfTheFormatSettings) {
    FormatSettings settings;
    // The name array counts from 0, so index 6 is July and index 0 is January, the two months a
    // six-monthly timing from the default July pays.
    settings.ShortMonthNames[6] = "jul.";
    settings.ShortMonthNames[0] = "janv.";
    const FormatSettingsGuard guard(settings);
    TExpenseTiming timing(nullptr);
    timing.SetFrequency(TExpFreq::efSixMonth);
    EXPECT_EQ(timing.AsString(), "jul., janv.");
}

TEST(ExpenseTiming, LegacyFormFrom6602AndTwelveBytesBefore) {
    TExpenseTiming source(nullptr);
    source.SetFrequency(TExpFreq::efCustom);
    source.SetFrom(9);
    for (int m = 1; m <= 12; ++m) source.SetPctByMonth(m, static_cast<float>(m));
    MemoryStream s;
    source.WriteStream(s);
    // One byte of frequency, four of starting month and twelve four-byte percentages make 53
    // bytes.
    EXPECT_EQ(s.Size(), 1u + 4u + 48u);
    {
        ReadingFileScope scope;
        scope.SetVersion(6602);
        TExpenseTiming read(nullptr);
        MemoryStream in(s.Bytes());
        read.ReadStream(in);
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_EQ(read.Frequency(), TExpFreq::efCustom);
        EXPECT_EQ(read.From(), 9);
        EXPECT_EQ(read.GetPctByMonth(12), 12.0f);
        // Every length from 0 to 52 bytes must fail with FileError, wherever the cut falls within
        // a field.
        for (std::size_t length = 0; length < s.Size(); ++length) {
            MemoryStream cut(std::vector<std::uint8_t>(
                s.Bytes().begin(), s.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
            TExpenseTiming again(nullptr);
            EXPECT_THROW(again.ReadStream(cut), FileError);
        }
    }
    // The block above has closed its own scope by now, so 6601 is the version in force for the
    // reads below.
    ReadingFileScope scope;
    scope.SetVersion(6601);
    TExpenseTiming old(nullptr);
    // Quarterly differs from both the default and the custom frequency in the bytes, so it shows
    // whether the reader left the timing alone.
    old.SetFrequency(TExpFreq::efQuarter);
    MemoryStream in(s.Bytes());
    old.ReadStream(in);
    // Before 6602 the timing took 12 bytes, which are consumed and discarded. Consuming exactly
    // that many keeps the fields that follow aligned.
    EXPECT_EQ(in.Position(), 12u);
    EXPECT_EQ(old.Frequency(), TExpFreq::efQuarter);
    EXPECT_EQ(old.GetPctByMonth(1), 0.0f);
    MemoryStream shortStream(std::vector<std::uint8_t>(11, 0));
    EXPECT_THROW(old.ReadStream(shortStream), FileError);
}

// The stored value is the number and the label together in one string, and reading it back must
// yield the same frequency. The percentage keys are written for every frequency, not just for
// custom.
TEST(ExpenseTiming, JSONWritesTheFrequencyWithItsLabel) {
    const struct {
        TExpFreq frequency;
        const char* label;
    } rows[] = {
        {TExpFreq::efMonth, "\"0 (Monthly)\""},     {TExpFreq::efTwoMonth, "\"1 (TwoMonthly)\""},
        {TExpFreq::efQuarter, "\"2 (Quarterly)\""}, {TExpFreq::efSixMonth, "\"3 (SixMonthly)\""},
        {TExpFreq::efYear, "\"4 (Aunual)\""},       {TExpFreq::efCustom, "\"5 (Custom)\""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TExpenseTiming timing(nullptr);
        timing.SetFrequency(row.frequency);
        const std::string json = timing.ToJSON();
        EXPECT_NE(json.find(row.label), std::string::npos) << json;
        EXPECT_NE(json.find("\"jan%\""), std::string::npos) << json;
        TExpenseTiming back(nullptr);
        MemoryStream in(json);
        back.ReadJSON(in);
        EXPECT_EQ(back.Frequency(), row.frequency);
    }
}

}  // namespace
}  // namespace verdane::test
