/*
 * Checks the free functions behind a numeric edit field: the key filter, text to number, range
 * clamping, number to text, the blank test and truncation to an integer. Each test calls one
 * function directly, without any control. Regional behaviour enters only through a FormatSettings
 * argument, and the tests share no state, so their order does not matter.
 */
#include "controls/model/NumberField.h"

#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace verdane {
namespace {

TEST(IsNumberFieldCharacter, LetsThroughBackspaceMinusFullStopAndDigits) {
    for (char32_t c = 0; c < 256; ++c) {
        // The filter sees single characters and no settings, so a comma is refused here even
        // though ParseNumberFieldText reads it under comma settings.
        const bool expected = c == 8 || c == '-' || c == '.' || (c >= '0' && c <= '9');
        EXPECT_EQ(IsNumberFieldCharacter(c), expected) << static_cast<int>(c);
    }
    EXPECT_FALSE(IsNumberFieldCharacter(U'\u0660'));  // other scripts' digits
}

TEST(ParseNumberFieldText, ReadsTheRegionalMarkAndTheFullStop) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    const FormatSettings stop;
    struct Row {
        const char* text;
        const FormatSettings* settings;
        double expected;
    };
    // The full stop is a decimal mark even where it is the thousand separator: "3.5" with comma
    // settings gives 3.5, not 35. The comma counts only as the regional mark. Text that is not a
    // number as a whole, such as "1.2.3", gives 0 and not its readable start.
    const Row rows[] = {{"3.5", &stop, 3.5}, {"3.5", &comma, 3.5}, {"3,5", &comma, 3.5},
                        {"3,5", &stop, 0},   {"", &stop, 0},       {"-", &stop, 0},
                        {"1.2.3", &stop, 0}, {"1.2.3", &comma, 0}, {"-12", &comma, -12},
                        {"  7 ", &stop, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseNumberFieldText(row.text, *row.settings), row.expected);
    }
}

TEST(ClampToFieldRange, ClampsMinimumFirstWithABeepPerBound) {
    struct Row {
        const char* name;
        float value;
        float rangeMin;
        float rangeMax;
        float expected;
        int beeps;
    };
    // The minimum is applied first and the maximum to its result, so the maximum wins in a crossed
    // range. With 9 to 3, the value 1 is raised to 9 and then cut to 3, two beeps; 12 passes the
    // minimum and is cut once.
    const Row rows[] = {{"inside", 5, 0, 10, 5, 0},
                        {"at the bounds", 10, 0, 10, 10, 0},
                        {"below", -1, 0, 10, 0, 1},
                        {"above", 11, 0, 10, 10, 1},
                        {"crossed range below", 1, 9, 3, 3, 2},
                        {"crossed range between", 5, 9, 3, 3, 2},
                        {"crossed range above", 12, 9, 3, 3, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const NumberFieldRangeCheck check =
            ClampToFieldRange(row.value, row.rangeMin, row.rangeMax);
        EXPECT_EQ(check.Value, row.expected);
        EXPECT_EQ(check.Beeps, row.beeps);
    }
}

TEST(FormatNumberFieldValue, FixedWithSevenDigitsOrEmptyZero) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    EXPECT_EQ(FormatNumberFieldValue(3.14159f, 2, true, FormatSettings{}), "3.14");
    EXPECT_EQ(FormatNumberFieldValue(3.14159f, 2, true, comma), "3,14");
    EXPECT_EQ(FormatNumberFieldValue(0, 1, false, comma), "");
    EXPECT_EQ(FormatNumberFieldValue(0, 1, true, comma), "0,0");
    // Nine whole digits do not fit in seven significant ones, so the text switches to an exponent
    // and rounds.
    EXPECT_EQ(FormatNumberFieldValue(123456789.0f, 0, true, FormatSettings{}), "1.234568E8");
}

TEST(IsBlankFieldText, BlanksAndControlCharactersHoldNoValue) {
    struct Row {
        const char* name;
        const char* text;
        bool expected;
    };
    // The last row is a no-break space in UTF-8; it counts as content although it looks blank.
    const Row rows[] = {{"empty", "", true},
                        {"blanks", "   ", true},
                        {"tab and newline", "\t\r\n", true},
                        {"a digit", " 5 ", false},
                        {"a minus sign", "-", false},
                        {"a non-ASCII byte", "\xC2\xA0", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsBlankFieldText(row.text), row.expected);
    }
}

TEST(TruncateFieldValue, TowardsZeroAndIntoTheIntegerRange) {
    struct Row {
        float value;
        int expected;
    };
    // Out-of-range values stop at the int limits; a plain cast of 1.0E20f to int would be
    // undefined behaviour.
    const Row rows[] = {{2.7f, 2},
                        {-2.7f, -2},
                        {0, 0},
                        {-0.5f, 0},
                        {1.0E20f, std::numeric_limits<int>::max()},
                        {-1.0E20f, std::numeric_limits<int>::min()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(TruncateFieldValue(row.value), row.expected);
    }
}

}  // namespace
}  // namespace verdane
