/*
 * Checks integer month codes, formed as year * 100 + month, and the sub-codes that divide a month:
 * 0 for the whole month, 1 for days 1-10, 2 for days 11-20 and 3 for day 21 to the month's end.
 * The tests go from splitting and stepping a code, through counting months and days, to day
 * numbers and captions. Plain arithmetic takes integers unchecked, while work that needs a real
 * calendar month raises ConvertError.
 */
#include "Common/MonthCode.h"

#include "MonthCodeConstants.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Year and month are the truncated quotient and remainder by 100: 202006 gives 2020 and 6. Nothing
// is validated, so -88 gives year 0 and month -88, because C++ division rounds toward zero and the
// remainder takes the dividend's sign.
TEST(MonthCode, YearAndMonthSplitTheCode) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t year;
        std::int32_t month;
    };
    const std::vector<Row> rows = {
        {"June 2020", kJune2020, 2020, 6},
        {"December 2020", kDecember2020, 2020, 12},
        {"January 1", 101, 1, 1},
        {"no month", 0, 0, 0},
        {"negative rounds toward zero", -88, 0, -88},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MonthCodeYear(row.code), row.year);
        EXPECT_EQ(MonthCodeMonth(row.code), row.month);
    }
}

// Stepping must jump the gap at the year's end: 201912 is followed by 202001, not 201913. Code 0
// steps back to December of the year before, (0 - 1) * 100 + 12 = -88.
TEST(MonthCode, NextAndPrevStepAcrossYears) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t next;
        std::int32_t prev;
    };
    const std::vector<Row> rows = {
        {"June 2020", kJune2020, kJuly2020, 202005},
        {"December 2019", kDecember2019, kJanuary2020, 201911},
        {"January 2020", kJanuary2020, kFebruary2020, kDecember2019},
        {"February 2020", kFebruary2020, 202003, kJanuary2020},
        {"no month", 0, 1, -88},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NextMonthCode(row.code), row.next);
        EXPECT_EQ(PrevMonthCode(row.code), row.prev);
    }
}

// Twelve per year of difference plus the difference in months: June 2020 to May 2021 is 12 * 1 +
// (5 - 6) = 11. Swapping the arguments flips the sign.
TEST(MonthCode, MonthsBetweenCodesCountsSigned) {
    struct Row {
        const char* name;
        std::int32_t from;
        std::int32_t to;
        std::int32_t months;
    };
    const std::vector<Row> rows = {
        {"June 2020 to May 2021", kJune2020, kMay2021, 11},
        {"May 2021 to June 2020", kMay2021, kJune2020, -11},
        {"December 2019 to January 2020", kDecember2019, kJanuary2020, 1},
        {"same month", kJune2020, kJune2020, 0},
        {"two years", kJune2020, 202206, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MonthsBetweenCodes(row.from, row.to), row.months);
    }
}

// 1900 is a common year, divisible by 100 but not by 400, while 2000 is a leap year. December 9999
// must give 31 without encoding 1 January 10000, a year that dates reject.
TEST(MonthCode, MonthCodeDaysRespectsLeapYears) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t days;
    };
    const std::vector<Row> rows = {
        {"January 2020", kJanuary2020, 31},   {"February 2020", kFebruary2020, 29},
        {"February 2021", kFebruary2021, 28}, {"February 1900", 190002, 28},
        {"February 2000", 200002, 29},        {"June 2020", kJune2020, 30},
        {"December 9999", 999912, 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MonthCodeDays(row.code), row.days);
    }
}

// The third part is what remains after twenty days: 31 - 20 = 11 in July, 29 - 20 = 9 in a leap
// February. Part 1 has a fixed length and is answered without looking up the month, so 202013
// passes here although it raises for parts 0 and 3.
TEST(MonthCode, SubMonthDaysByPart) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        std::int32_t days;
    };
    const std::vector<Row> rows = {
        {"whole June", kJune2020, 0, 30},
        {"first part", kJune2020, 1, 10},
        {"second part", kJune2020, 2, 10},
        {"third part of a 30-day month", kJune2020, 3, 10},
        {"third part of a 31-day month", kJuly2020, 3, 11},
        {"third part of February in a leap year", kFebruary2020, 3, 9},
        {"third part of February in a common year", kFebruary2021, 3, 8},
        {"sub-code 4", kJune2020, 4, 0},
        {"sub-code -1", kJune2020, -1, 0},
        {"a ten-day part needs no date", 202013, 1, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SubMonthDays(row.code, row.subCode), row.days);
    }
}

// Pins the day numbering itself, which the next test cannot do because it builds its expectations
// with EncodeDate. The end date is the last day included: 43983 + 29 = 44012 for the 30 days of
// June.
TEST(MonthCode, StartDateIsADayNumber) {
    EXPECT_EQ(SubMonthStartDate(kJune2020, 0), 43983.0);
    EXPECT_EQ(SubMonthEndDate(kJune2020, 0), 44012.0);
}

TEST(MonthCode, SubMonthStartAndEndDates) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        int startDay;
        int endDay;
    };
    const std::vector<Row> rows = {
        {"whole June", kJune2020, 0, 1, 30},
        {"June 1-10", kJune2020, 1, 1, 10},
        {"June 11-20", kJune2020, 2, 11, 20},
        {"June 21-30", kJune2020, 3, 21, 30},
        {"July 21-31", kJuly2020, 3, 21, 31},
        {"February 2020 21-29", kFebruary2020, 3, 21, 29},
        {"February 2021 21-28", kFebruary2021, 3, 21, 28},
        {"whole December 2020", kDecember2020, 0, 1, 31},
        {"last representable month", 999912, 3, 21, 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int year = MonthCodeYear(row.code);
        const int month = MonthCodeMonth(row.code);
        const double start = EncodeDate(year, month, row.startDay);
        const double end = EncodeDate(year, month, row.endDay);
        EXPECT_EQ(SubMonthStartDate(row.code, row.subCode), start);
        EXPECT_EQ(SubMonthEndDate(row.code, row.subCode), end);
        EXPECT_EQ(SubMonthStartDateInt(row.code, row.subCode), static_cast<std::int32_t>(start));
        EXPECT_EQ(SubMonthEndDateInt(row.code, row.subCode), static_cast<std::int32_t>(end));
    }
}

// With a valid month, an unknown sub-code gives 0 instead of an exception, so callers must read 0
// as no date.
TEST(MonthCode, DatesOfAnUnknownSubCodeAreZero) {
    for (std::int32_t subCode : {-1, 4, 100}) {
        SCOPED_TRACE(subCode);
        EXPECT_EQ(SubMonthStartDate(kJune2020, subCode), 0.0);
        EXPECT_EQ(SubMonthEndDate(kJune2020, subCode), 0.0);
        EXPECT_EQ(SubMonthStartDateInt(kJune2020, subCode), 0);
        EXPECT_EQ(SubMonthEndDateInt(kJune2020, subCode), 0);
    }
}

// Code 1000001 splits into year 10000 and month 1, so it fails on the year alone. SubMonthDays is
// tried with 0 and 3 because those need the month's length.
TEST(MonthCode, InvalidMonthOrYearRaisesConvertError) {
    struct Row {
        const char* name;
        std::int32_t code;
    };
    const std::vector<Row> rows = {
        {"month 0", 202000},
        {"month 13", 202013},
        {"no month", 0},
        {"year 10000", 1000001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(MonthCodeDays(row.code), ConvertError);
        EXPECT_THROW(SubMonthDays(row.code, 0), ConvertError);
        EXPECT_THROW(SubMonthDays(row.code, 3), ConvertError);
        EXPECT_THROW(SubMonthStartDate(row.code, 1), ConvertError);
        EXPECT_THROW(SubMonthEndDate(row.code, 0), ConvertError);
        EXPECT_THROW(SubMonthEndDateInt(row.code, 2), ConvertError);
    }
    // Captions stay out of the loop because code 0 has an empty caption and does not raise.
    EXPECT_THROW(MonthCodeCaption(202013), ConvertError);
    EXPECT_THROW(SubMonthCaption(202000, 1), ConvertError);
}

// The day of the month picks the part, with edges at 10/11 and 20/21. The 31st must stay in part
// 3, where a plain (31 - 1) / 10 + 1 would give 4.
TEST(MonthCode, DateToMonthCodeAndSubCode) {
    struct Row {
        const char* name;
        int year;
        int month;
        int day;
        std::int32_t code;
        std::int32_t subCode;
    };
    const std::vector<Row> rows = {
        {"1st", 2020, 6, 1, kJune2020, 1},
        {"10th", 2020, 6, 10, kJune2020, 1},
        {"11th", 2020, 6, 11, kJune2020, 2},
        {"20th", 2020, 6, 20, kJune2020, 2},
        {"21st", 2020, 6, 21, kJune2020, 3},
        {"31st", 2020, 12, 31, kDecember2020, 3},
        {"29 February", 2020, 2, 29, kFebruary2020, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto date = static_cast<std::int32_t>(EncodeDate(row.year, row.month, row.day));
        EXPECT_EQ(DateToMonthCode(date), row.code);
        EXPECT_EQ(DateToSubCode(date), row.subCode);
    }
}

// The result is the first code with the wanted calendar month, the start included. June asked from
// June 2020 stays at 202006, but from July 2020 it moves on to 202106.
TEST(MonthCode, MonthCodeOnOrAfterIncludesTheStart) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t month;
        std::int32_t result;
    };
    const std::vector<Row> rows = {
        {"June from June", kJune2020, 6, kJune2020},
        {"June from July", kJuly2020, 6, kJune2021},
        {"December from January", kJanuary2020, 12, kDecember2020},
        {"January from December", kDecember2020, 1, kJanuary2021},
        {"May from June", kJune2020, 5, kMay2021},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MonthCodeOnOrAfter(row.code, row.month), row.result);
    }
}

// Stepping from a valid month never lands on month 0 or 13, so asking for either must raise
// instead of searching on.
TEST(MonthCode, MonthCodeOnOrAfterRejectsAMonthThatNeverMatches) {
    EXPECT_THROW(MonthCodeOnOrAfter(kJune2020, 0), Error);
    EXPECT_THROW(MonthCodeOnOrAfter(kJune2020, 13), Error);
}

// The day range in front ends on the month's real last day, hence 21-29 for February 2020. Code 0
// gives an empty caption even with sub-code 2, while sub-code 7 only loses the prefix.
TEST(MonthCode, Captions) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        std::string caption;
    };
    const std::vector<Row> rows = {
        {"whole month", kJune2020, 0, "Jun 20"},
        {"first part", kJune2020, 1, "1-10 Jun 20"},
        {"second part", kJune2020, 2, "11-20 Jun 20"},
        {"third part of June", kJune2020, 3, "21-30 Jun 20"},
        {"third part of July", kJuly2020, 3, "21-31 Jul 20"},
        {"third part of February in a leap year", kFebruary2020, 3, "21-29 Feb 20"},
        {"unknown sub-code has no prefix", kJune2020, 7, "Jun 20"},
        {"two-digit year keeps its zero", 200501, 0, "Jan 05"},
        {"no month", 0, 2, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SubMonthCaption(row.code, row.subCode), row.caption);
    }
    EXPECT_EQ(MonthCodeCaption(kJune2020), "Jun 20");
    EXPECT_EQ(MonthCodeCaption(kDecember2019), "Dec 19");
    EXPECT_EQ(MonthCodeCaption(0), "");
}

TEST(MonthCode, CaptionsFollowTheFormatSettings) {
    FormatSettings settings;
    // Month names are indexed from 0, so 5 is June.
    settings.ShortMonthNames[5] = "juin";
    const FormatSettingsGuard guard(settings);
    EXPECT_EQ(MonthCodeCaption(kJune2020), "juin 20");
    EXPECT_EQ(SubMonthCaption(kJune2020, 3), "21-30 juin 20");
}

}  // namespace
}  // namespace verdane::test
