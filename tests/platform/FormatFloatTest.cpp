/*
 * Checks the conversion of numbers to text and back: general and fixed forms, text for singles,
 * strict parsing, and number patterns. Output functions either receive their separators as
 * arguments or take them from process-wide settings that a guard installs for one scope.
 * SingleToText is the exception and ignores those settings. The parsers report success through
 * their result and must leave the output argument alone on refusal. Expected texts depend on the
 * exact binary value of the double, so a row that looks like a half may lie just beside one.
 */
#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace verdane {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(FloatToStrG, GeneralFormWithFifteenDigits) {
    struct Row {
        double value;
        const char* expected;
    };
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored slightly above 0.3 and
    // still prints as 0.3. Plain notation holds for up to fifteen integer digits and down to
    // 0.00001; beyond that the exponent form takes over, as with 1E15 and 1E-6. Negative zero
    // loses its sign.
    const Row rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {100, "100"},
        {123.456, "123.456"},
        {0.00001, "0.00001"},
        {0.000012345, "0.000012345"},
        {0.000001, "1E-6"},
        {-0.0000001, "-1E-7"},
        {1.2345e-10, "1.2345E-10"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {9999999999999999.0, "1E16"},
        {0.0000099999999999999999, "0.00001"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
        {std::nan(""), "NAN"},
        {Infinity, "INF"},
        {-Infinity, "-INF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(FloatToStrG(row.value, 15, '.'), row.expected);
    }
}

TEST(FloatToStrG, PrecisionAndSeparatorAreTheCallers) {
    EXPECT_EQ(FloatToStrG(3.14159265, 7, '.'), "3.141593");
    // The precision also sets the limit for plain notation: seven digits fit exactly, and the
    // eight of the next value force an exponent.
    EXPECT_EQ(FloatToStrG(1234567.0, 7, '.'), "1234567");
    EXPECT_EQ(FloatToStrG(12345678.0, 7, '.'), "1.234568E7");
    // The half goes away from zero; rounding to even would give 2.
    EXPECT_EQ(FloatToStrG(2.5, 1, '.'), "3");
    EXPECT_EQ(FloatToStrG(-1.25, 15, ','), "-1,25");
    EXPECT_EQ(FloatToStrG(1.5e-7, 15, ','), "1,5E-7");
}

TEST(FloatToStrG, FloatToStrUsesTheProcessWideSeparator) {
    FormatSettings settings;
    settings.DecimalSeparator = ',';
    // FloatToStr takes no settings, so it sees the comma only while this guard lives.
    FormatSettingsGuard guard(settings);
    EXPECT_EQ(FloatToStr(2.5), "2,5");
}

TEST(SingleToText, RoundsAwayTheNoiseOfTheSingle) {
    struct Row {
        float value;
        const char* expected;
    };
    // Values are rounded to eight decimals and trailing zeros dropped. 0.1f is stored as about
    // 0.1000000015, which becomes 0.10000000 and so 0.1, while 0.000000004f falls to 0. 10.8f is
    // about 10.80000019073, whose error already shows at the eighth decimal.
    const Row rows[] = {
        {0.1f, "0.1"},
        {-0.1f, "-0.1"},
        {0.000000004f, "0"},
        {0.000001f, "1E-6"},
        {0.00001f, "0.00001"},
        {12.5f, "12.5"},
        {-3.25f, "-3.25"},
        {0.0f, "0"},
        {1.0f / 3.0f, "0.33333334"},
        // The noise of a single above 1 lies above the eighth decimal and is kept.
        {10.8f, "10.80000019"},
        {123.456f, "123.45600128"},
        {16777216.0f, "16777216"},
        // From 92233720368 on, value * 10^8 has no 64-bit integer: the value is written as is.
        {1e20f, "1.00000002004088E20"},
        {-1e11f, "-99999997952"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {std::nanf(""), "NAN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(SingleToText(row.value), row.expected);
    }
}

TEST(SingleToText, IgnoresTheUsersNumberFormat) {
    FormatSettings settings;
    // With these separators a text that followed the settings would read 12,5 and 1.234.567.
    settings.DecimalSeparator = ',';
    settings.ThousandSeparator = '.';
    FormatSettingsGuard guard(settings);
    EXPECT_EQ(SingleToText(12.5f), "12.5");
    EXPECT_EQ(SingleToText(1234567.0f), "1234567");
}

// For a refused text the value is not used: the tests expect their start value of -99 to remain.
struct ParseRow {
    const char* text;
    bool isNumber;
    double value;
};

TEST(TryTextToFloat, AcceptsOnlyPlainDecimalNumbers) {
    // Spaces at the ends are dropped, but a tab is refused. A point needs a digit on at least one
    // side. The words inf and nan and hexadecimal digits, which strtod accepts, are refused here.
    // Range is treated unevenly on purpose of the contract: 1e-400 is too small and becomes 0,
    // while 1e400 is too large and fails.
    const ParseRow rows[] = {
        {"1.5", true, 1.5},    {" 1.5 ", true, 1.5},  {"-2", true, -2},      {"+3", true, 3},
        {".5", true, 0.5},     {"5.", true, 5},       {"-.25", true, -0.25}, {"1e3", true, 1000},
        {"1E-3", true, 0.001}, {"2.5e+2", true, 250}, {"0.1", true, 0.1},    {"007", true, 7},
        {"1e-400", true, 0},   {"", false, 0},        {" ", false, 0},       {".", false, 0},
        {"-", false, 0},       {"1e", false, 0},      {"1e+", false, 0},     {"e3", false, 0},
        {"1,5", false, 0},     {"1.5x", false, 0},    {"--1", false, 0},     {"+-1", false, 0},
        {"1 5", false, 0},     {"1.5.1", false, 0},   {"inf", false, 0},     {"nan", false, 0},
        {"0x10", false, 0},    {"\t1", false, 0},     {"1e400", false, 0},   {"-1e400", false, 0},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.text);
        double value = -99;
        EXPECT_EQ(TryTextToFloat(row.text, value), row.isNumber);
        EXPECT_EQ(value, row.isNumber ? row.value : -99);
    }
}

TEST(TryTextToFloat, LongTextsBeyondTheDoubleRange) {
    double value = -99;
    EXPECT_TRUE(TryTextToFloat("0." + std::string(400, '0') + "1", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(TryTextToFloat("1" + std::string(400, '0'), value));
    // The digits alone are 1e-401, which would vanish to 0, yet with the exponent the value is
    // 1e99. Zeros and exponent have to be weighed together before deciding on the range.
    EXPECT_TRUE(TryTextToFloat("0." + std::string(400, '0') + "1e500", value));
    EXPECT_EQ(value, 1e99);
    // The exponent does not even fit a 64-bit integer, so reading it must not wrap round to a
    // small number.
    EXPECT_FALSE(TryTextToFloat("1e99999999999999999999", value));
}

TEST(TryStrToFloat, UsesTheGivenDecimalSeparator) {
    // With a comma as separator the point is refused altogether, also as a grouping mark, so
    // 1.000,5 is no number.
    const ParseRow rows[] = {
        {"1,5", true, 1.5},   {" -0,25 ", true, -0.25}, {"3", true, 3},
        {"1,5e2", true, 150}, {"1.5", false, 0},        {"1.000,5", false, 0},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.text);
        double value = -99;
        EXPECT_EQ(TryStrToFloat(row.text, value, ','), row.isNumber);
        EXPECT_EQ(value, row.isNumber ? row.value : -99);
    }
}

TEST(TryStrToInt, AcceptsDecimal32BitIntegersOnly) {
    struct Row {
        const char* text;
        bool isNumber;
        int value;
    };
    // Spaces are allowed in front but not behind, unlike in the parsers for floats. The smallest
    // value is written as a difference because 2147483648 by itself does not fit an int. One step
    // beyond either limit must be refused and not wrapped.
    const Row rows[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-42", true, -42},
        {"+7", true, 7},
        {" 5", true, 5},
        {"000123", true, 123},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"5 ", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"$1F", false, 0},
        {"0x10", false, 0},
        {"--1", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int value = -99;
        EXPECT_EQ(TryStrToInt(row.text, value), row.isNumber);
        EXPECT_EQ(value, row.isNumber ? row.value : -99);
    }
}

struct PatternRow {
    const char* pattern;
    double value;
    const char* expected;
};

void expectPatterns(const PatternRow* begin, const PatternRow* end,
                    const FormatSettings& settings) {
    // The end pointer is one past the last row. The trace prints the value with six decimals, so a
    // very small one shows as zero there.
    for (const PatternRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(std::string(row->pattern) + " with " + std::to_string(row->value));
        EXPECT_EQ(FormatFloat(row->pattern, row->value, settings), row->expected);
    }
}

TEST(FormatFloat, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    // Rounding looks at the exact value stored: 0.125 is a true half and gives 0.13, while 1.005
    // is stored slightly below and gives 1.00. The value just under 0.5 guards against adding 0.5
    // and cutting off, since that sum rounds to 1. A carry may add a digit, as in 99.96 to 100.0.
    const PatternRow rows[] = {
        {"0", 2.5, "3"},
        {"0", 3.5, "4"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 0.49999999999999994, "0"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 0.005, "0.01"},
        {"0.00", 1.005, "1.00"},  // the double lies just below 1.005
        {"0.00", 2.675, "2.67"},  // likewise below 2.675
        {"0.0", 0.05, "0.1"},
        {"0.0", 2.25, "2.3"},
        {"0.0", 99.96, "100.0"},
        {"0", 999.5, "1000"},
        {"0.000", 1.0625, "1.063"},  // exact halves in binary
        {"0.000", -1.0625, "-1.063"},
        {"0.0", 0.25, "0.3"},
    };
    expectPatterns(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatFloat, DigitPlaces) {
    // A 0 forces a digit and a # writes one only where needed, so 42 in "00000" is 00042 and zero
    // in "#" is nothing. A # followed by a 0 on the decimal side acts as a 0, which makes 1.5 in
    // "0.#0" read 1.50. Integer digits beyond the pattern's places are still written: 12.5 in
    // ".00" is 12.50.
    const PatternRow rows[] = {
        {"0", 123456, "123456"},
        {"00000", 42, "00042"},
        {"0.00", 3, "3.00"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 1.05, "1.05"},
        {"0.##", 1.999, "2"},
        {"#.##", 0.5, ".5"},
        {"#", 0, ""},
        {"#.#", 0, ""},
        {"0.#0", 1.5, "1.50"},
        {".00", 0.5, ".50"},
        {".00", 12.5, "12.50"},
        {"#0.0#", 7.125, "7.13"},
        {"0.00", 1e-10, "0.00"},
        {"0", 123456789012345678.0, "123456789012345680"},
    };
    expectPatterns(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatFloat, ThousandsGrouping) {
    // Grouping comes after rounding, so 999.5 becomes 1000 and then 1,000. Forced zeros are
    // grouped as well, giving 0,005, and a single comma turns grouping on for the whole number.
    const PatternRow rows[] = {
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 0, "0"},
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1,000"},
        {"#,##0", 999.5, "1,000"},
        {"#,##0", -1234, "-1,234"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"0,000", 5, "0,005"},
        {"#,", 1234, "1,234"},
        {"0", 1234567, "1234567"},
    };
    expectPatterns(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatFloat, Sections) {
    // Sections serve positive, negative and zero values, chosen by the rounded value: 0.001 in
    // "0.00" is zero and takes the third. The negative section gets no minus of its own, hence
    // (1.50). An empty section falls back to the first, and then the minus is written. A quoted
    // semicolon does not split.
    const PatternRow rows[] = {
        {"0.00;(0.00)", -1.5, "(1.50)"},
        {"0.00;(0.00)", 1.5, "1.50"},
        {"0.00;(0.00);\"nil\"", 0, "nil"},
        {"0.00;(0.00);\"nil\"", 0.001, "nil"},
        {"0.00;(0.00);\"nil\"", -0.001, "nil"},
        {"0.00;(0.00)", -0.001, "0.00"},
        {"0.00", -0.001, "0.00"},
        {"0.00", -0.0, "0.00"},
        {"0.00;;'zero'", -1.5, "-1.50"},
        {"0.00;;'zero'", 0, "zero"},
        {"0;-0;0;ignored", -3, "-3"},
        {"0.0 'kg';'-'0.0 'kg';", 0, "0.0 kg"},
        {"\"a;b\"0", 5, "a;b5"},
    };
    expectPatterns(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatFloat, ScientificNotation) {
    // E+ writes the exponent's sign in both directions, E- only when it is negative. The integer
    // places fix the mantissa: two of them turn 12345 into 12.3E+3. When rounding carries, as
    // 9.9999 to 10.00, the exponent must grow, giving -1.00E+05. Exponent padding stops at four
    // digits.
    const PatternRow rows[] = {
        {"0.00E+00", 12345, "1.23E+04"},   {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E-00", 12345, "1.23E04"},    {"0.00E-00", 0.00012345, "1.23E-04"},
        {"0.0E-0", 12345, "1.2E4"},        {"0.00e+00", 0, "0.00e+00"},
        {"0.###E+0", 1.5, "1.5E+0"},       {"00.0E+0", 12345, "12.3E+3"},
        {"0.00E+00", -99999, "-1.00E+05"}, {"0E+0", 1e300, "1E+300"},
        {"0E+0000000", 5, "5E+0000"},      {"0.0E+00", 1e25, "1.0E+25"},
    };
    expectPatterns(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatFloat, LiteralsAndGeneralFallbacks) {
    // The quoted 0.0 is plain text, so the 5 after it only looks like 0.05. A percent sign does
    // not multiply, an unclosed quote runs to the end, and an E without a digit place before it is
    // text. NAN, infinities and 1e20 bypass the pattern.
    const PatternRow rows[] = {
        {"'$'0.00", 5, "$5.00"},
        {"0.0 \"kg\"", 2.25, "2.3 kg"},
        {"0%", 5, "5%"},
        {"x0x", 5, "x5x"},
        {"'0.0'0", 5, "0.05"},
        {"0 'unclosed", 5, "5 unclosed"},
        {"E0", 5, "E5"},
        {"", 1.5, "1.5"},
        {"", 1e20, "1E20"},
        {";0.00", 1.5, "1.5"},
        {"0", 1e20, "1E20"},
        {"0.00", std::nan(""), "NAN"},
        {"0.00", -Infinity, "-INF"},
    };
    expectPatterns(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatFloat, SeparatorsComeFromTheSettings) {
    FormatSettings settings;
    settings.DecimalSeparator = ',';
    settings.ThousandSeparator = '.';
    // In a pattern the comma always means grouping and the point always the decimal place. The
    // settings change only what is written, so 1234.5 becomes 1.234,50.
    const PatternRow rows[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"0.0", -0.25, "-0,3"},
        {"", 0.5, "0,5"},
    };
    expectPatterns(std::begin(rows), std::end(rows), settings);

    // Installed after the table has run, so the rows above depend on the settings passed in and
    // only the call below on the process-wide ones.
    FormatSettingsGuard guard(settings);
    EXPECT_EQ(FormatFloat("#,##0.0", 12345.67), "12.345,7");
}

TEST(FloatToStrF, FixedWithPrecisionAndDecimals) {
    struct Row {
        const char* name;
        double value;
        int precision;
        int decimals;
        const char* expected;
    };
    // The precision is applied before the decimals: 1234.5678 at five digits is 1234.6, then
    // padded to 1234.60. The exponent form is chosen after rounding, so 9999999.6 at seven digits
    // becomes 10000000, one digit too many, and prints as 1E7.
    const Row rows[] = {
        {"two decimals", 3.14159, 7, 2, "3.14"},
        {"padded with zeros", 2.5, 7, 3, "2.500"},
        {"no decimals, half away from zero", 2.5, 7, 0, "3"},
        {"precision cuts before the decimals", 1234.5678, 5, 2, "1234.60"},
        {"below one keeps a leading zero", 0.0456, 7, 3, "0.046"},
        {"negative", -12.345, 7, 1, "-12.3"},
        {"rounds to zero without a sign", -0.001, 7, 2, "0.00"},
        {"zero", 0.0, 7, 2, "0.00"},
        {"integer digits equal to the precision", 1234567.0, 7, 1, "1234567.0"},
        {"more integer digits than the precision", 123456789.0, 7, 2, "1.234568E8"},
        {"rounding carries past the precision", 9999999.6, 7, 0, "1E7"},
        {"large decimals are capped at 18", 0.5, 7, 40, "0.500000000000000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToStrF(row.value, row.precision, row.decimals, FormatSettings{}),
                  row.expected);
    }
}

TEST(FloatToStrF, WritesTheGivenDecimalSeparator) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    // Set to show that the fixed form does not group: the result below is 12345,68.
    comma.ThousandSeparator = '.';
    EXPECT_EQ(FloatToStrF(12345.678, 15, 2, comma), "12345,68");
    EXPECT_EQ(FloatToStrF(123456789.0, 7, 2, comma), "1,234568E8");
    EXPECT_EQ(FloatToStrF(Infinity, 7, 2, comma), "INF");
}

}  // namespace
}  // namespace verdane
