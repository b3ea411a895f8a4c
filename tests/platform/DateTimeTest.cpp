/*
 * Checks date and time arithmetic on a double whose whole part counts days from 1899-12-30 and
 * whose fraction is the time of day. Most tests walk a table of rows, and SCOPED_TRACE names the
 * row in a failure message. Encoding is first pinned to known day numbers, then decoding is
 * compared with a calendar stepped day by day, and the later tests use encoded values as their
 * inputs. Values before day zero recur throughout because there the fraction grows away from zero,
 * so ordinary addition gives wrong results. Doubles are compared exactly, which works here because
 * whole days, half days and quarter days have exact binary forms.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

struct Date {
    int year, month, day;
};

TEST(DateTime, EncodeDateCountsFromDayZero) {
    struct Row {
        Date date;
        double expected;
    };
    // 1900-03-01 fixes the leap rule: 1900-01-01 is 2, January's 31 days lead to 33, and a
    // February of 28 days leads to 61. Counting 1900 as a leap year would give 62.
    const Row rows[] = {
        {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},    {{1900, 1, 1}, 2},
        {{1900, 3, 1}, 61},      {{2000, 2, 29}, 36585}, {{2020, 11, 24}, 44159},
        {{1899, 12, 29}, -1},    {{1, 1, 1}, -693593},   {{9999, 12, 31}, 2958465},
        {{1600, 3, 1}, -109511},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.date.year) + "-" + std::to_string(row.date.month) + "-" +
                     std::to_string(row.date.day));
        EXPECT_EQ(EncodeDate(row.date.year, row.date.month, row.date.day), row.expected);
    }
}

TEST(DateTime, EncodeDateRefusesDatesOutOfRange) {
    // 2021-02-29 and 1900-02-29 fail on the leap rule, and the years 0 and 10000 lie just outside
    // the range 1 to 9999.
    const Date rows[] = {{2021, 2, 29}, {1900, 2, 29}, {2020, 13, 1}, {2020, 0, 1}, {2020, 4, 31},
                         {2020, 1, 0},  {0, 1, 1},     {10000, 1, 1}, {2020, 1, -1}};
    for (const Date& row : rows) {
        SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month) + "-" +
                     std::to_string(row.day));
        // The start value shows that a refused call leaves the output argument untouched.
        double result = 123;
        EXPECT_FALSE(TryEncodeDate(row.year, row.month, row.day, result));
        EXPECT_EQ(result, 123);
        try {
            EncodeDate(row.year, row.month, row.day);
            ADD_FAILURE() << "no error raised";
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid argument to date encode");
        }
    }
}

TEST(DateTime, DecodeDateInvertsEncodeDateOverTheWholeRange) {
    // The expected date is stepped separately from the decoder and has to start on the date of day
    // -693593, which is 0001-01-01.
    int year = 1, month = 1, day = 1;
    for (int dayNumber = -693593; dayNumber <= 2958465; ++dayNumber) {
        int y = 0, m = 0, d = 0;
        DecodeDate(dayNumber, y, m, d);
        // The loop covers 3,652,059 days, so it stops at the first mismatch; a slip of one day
        // would otherwise be reported again for the days after it.
        if (y != year || m != month || d != day) {
            ADD_FAILURE() << "day " << dayNumber << " decodes as " << y << "-" << m << "-" << d
                          << ", expected " << year << "-" << month << "-" << day;
            return;
        }
        ASSERT_EQ(EncodeDate(y, m, d), dayNumber);
        // On 31 December the day becomes 32 and the month 13, so both return to 1 and the year
        // advances. The length is looked up before the month changes, so it belongs to the month
        // being left.
        if (++day > DaysInAMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

TEST(DateTime, NegativeValuesCountTheirTimeAwayFromZero) {
    struct Row {
        double value;
        Date date;
        int hour, minute;
    };
    // The whole part picks the day and the size of the fraction gives the time: -1.25 is day -1,
    // 1899-12-29, at 06:00, not 18:00. For -0.5 the whole part is zero, so it names noon of day
    // zero, just as 0.5 does.
    const Row rows[] = {
        {-1.25, {1899, 12, 29}, 6, 0},    {-1.75, {1899, 12, 29}, 18, 0},
        {-0.5, {1899, 12, 30}, 12, 0},    {1.25, {1899, 12, 31}, 6, 0},
        {44159.5, {2020, 11, 24}, 12, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
        DecodeDateTime(row.value, year, month, day, hour, minute, second, millisecond);
        EXPECT_EQ(year, row.date.year);
        EXPECT_EQ(month, row.date.month);
        EXPECT_EQ(day, row.date.day);
        EXPECT_EQ(hour, row.hour);
        EXPECT_EQ(minute, row.minute);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(millisecond, 0);
    }
}

TEST(DateTime, EncodeDateTimeFollowsTheSignRule) {
    // Before day zero the time is subtracted: day -1 and a quarter day give -1.25, where plain
    // addition would give -0.75.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(EncodeDateTime(2020, 11, 24, 12, 0, 0, 0), 44159.5);
    EXPECT_EQ(EncodeDateTime(1899, 12, 30, 18, 0, 0, 0), 0.75);
    // Hour 24 is refused and not carried into the next day.
    EXPECT_THROW(EncodeDateTime(2020, 11, 24, 24, 0, 0, 0), ConvertError);
    EXPECT_THROW(EncodeDateTime(2020, 11, 31, 1, 0, 0, 0), ConvertError);
}

TEST(DateTime, EncodeTimeAndDecodeTimeAgreeToTheMillisecond) {
    struct Row {
        int hour, minute, second, millisecond;
    };
    const Row rows[] = {{0, 0, 0, 0},      {0, 0, 0, 1},      {6, 0, 0, 0},
                        {12, 34, 56, 789}, {23, 59, 59, 999}, {13, 5, 9, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hour) + ":" + std::to_string(row.minute) + ":" +
                     std::to_string(row.second) + "." + std::to_string(row.millisecond));
        const double time = EncodeTime(row.hour, row.minute, row.second, row.millisecond);
        // Starting at -1 makes a field that was never written fail even in the row of zeros.
        int hour = -1, minute = -1, second = -1, millisecond = -1;
        // Adding the day costs precision: near 44159 neighbouring doubles lie about 0.6
        // microseconds apart. Decoding must therefore round to the millisecond, since cutting off
        // could turn 789 into 788.
        DecodeTime(44159 + time, hour, minute, second, millisecond);
        EXPECT_EQ(hour, row.hour);
        EXPECT_EQ(minute, row.minute);
        EXPECT_EQ(second, row.second);
        EXPECT_EQ(millisecond, row.millisecond);
    }
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
}

TEST(DateTime, EncodeTimeRefusesFieldsOutOfRange) {
    const int rows[][4] = {{24, 0, 0, 0},   {0, 60, 0, 0}, {0, 0, 60, 0},
                           {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, 0, 0, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row[0]) + " " + std::to_string(row[1]) + " " +
                     std::to_string(row[2]) + " " + std::to_string(row[3]));
        double result = 7;
        EXPECT_FALSE(TryEncodeTime(row[0], row[1], row[2], row[3], result));
        EXPECT_EQ(result, 7);
        EXPECT_THROW(EncodeTime(row[0], row[1], row[2], row[3]), ConvertError);
    }
}

TEST(DateTime, DecodingRoundsToTheNearestMillisecond) {
    int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1, millisecond = -1;
    // This lies about 9 microseconds before midnight. Rounding reaches a full day, which must
    // carry into the date, giving the 25th at 00:00 and not the 24th at 24:00.
    DecodeDateTime(44159.9999999999, year, month, day, hour, minute, second, millisecond);
    EXPECT_EQ(day, 25);
    EXPECT_EQ(hour, 0);
    EXPECT_EQ(millisecond, 0);

    constexpr double millisecondDays = 1.0 / 86400000.0;
    DecodeTime(44159.0 + 999.4 * millisecondDays, hour, minute, second, millisecond);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(millisecond, 999);
    // 999.6 rounds to 1000 milliseconds, which has to appear as one second and zero milliseconds.
    DecodeTime(44159.0 + 999.6 * millisecondDays, hour, minute, second, millisecond);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(millisecond, 0);
}

TEST(DateTime, LeapYearsAndMonthLengthsAreGregorian) {
    struct Row {
        int year;
        bool isLeap;
    };
    // 1900 and 2100 are divisible by 100 but not by 400, so they are common years, while 1600 and
    // 2000 are leap years. Year 4 shows the same rule reaching back to the start of the range.
    const Row rows[] = {{1900, false}, {2000, true}, {2020, true}, {2021, false},
                        {2100, false}, {1600, true}, {4, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        EXPECT_EQ(IsLeapYear(row.year), row.isLeap);
        EXPECT_EQ(DaysInAMonth(row.year, 2), row.isLeap ? 29 : 28);
    }
    EXPECT_EQ(DaysInAMonth(2021, 1), 31);
    EXPECT_EQ(DaysInAMonth(2021, 4), 30);
    EXPECT_EQ(DaysInAMonth(2021, 12), 31);
    EXPECT_THROW(DaysInAMonth(2021, 13), ConvertError);
    EXPECT_THROW(DaysInAMonth(2021, 0), ConvertError);
}

TEST(DateTime, DaysOfTheWeekAndYear) {
    struct Row {
        const char* name;
        double value;
        int dayOfWeek, isoDay, dayOfYear;
    };
    // The two weekday functions number differently: DayOfWeek starts with Sunday as 1,
    // DayOfTheWeek with Monday as 1. Tuesday is therefore 3 and 2, and Sunday is 1 and 7. The row
    // for -1.25 must give Friday 1899-12-29; rounding down to -2 would give Thursday.
    const Row rows[] = {
        {"day zero, a Saturday", 0, 7, 6, 364},
        {"1899-12-31, a Sunday", 1.75, 1, 7, 365},
        {"2020-11-24, a Tuesday", 44159.5, 3, 2, 329},
        {"2020-12-31, leap year end", EncodeDate(2020, 12, 31), 5, 4, 366},
        {"2021-01-01", EncodeDate(2021, 1, 1), 6, 5, 1},
        {"1899-12-29 06:00, a Friday", -1.25, 6, 5, 363},
        {"0001-01-01, a Monday", EncodeDate(1, 1, 1), 2, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DayOfWeek(row.value), row.dayOfWeek);
        EXPECT_EQ(DayOfTheWeek(row.value), row.isoDay);
        EXPECT_EQ(DayOfTheYear(row.value), row.dayOfYear);
    }
}

TEST(DateTime, DateOfTruncatesTowardsZero) {
    EXPECT_EQ(DateOf(44159.75), 44159);
    // Rounding down would give -2, a different day from the one -1.25 stands for.
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_EQ(DateOf(-0.5), 0);
    EXPECT_EQ(DateOf(2958465.999), 2958465);
    EXPECT_THROW(DateOf(1e12), Error);
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime) {
    struct Row {
        const char* name;
        Date from;
        int months;
        Date expected;
    };
    // The day is cut to the length of the month reached: 31 May 2000 plus 301 months is June 2025,
    // which has 30 days. Moving thirteen months back from January 2021 crosses two year starts and
    // ends in December 2019.
    const Row rows[] = {
        {"into a leap February", {2020, 1, 31}, 1, {2020, 2, 29}},
        {"into a common February", {2021, 1, 31}, 1, {2021, 2, 28}},
        {"back into February", {2020, 3, 31}, -1, {2020, 2, 29}},
        {"across the year end", {2020, 11, 30}, 2, {2021, 1, 30}},
        {"back across the year start", {2021, 1, 15}, -1, {2020, 12, 15}},
        {"a whole year", {2020, 2, 29}, 12, {2021, 2, 28}},
        {"thirteen back", {2021, 1, 31}, -13, {2019, 12, 31}},
        {"many years", {2000, 5, 31}, 12 * 25 + 1, {2025, 6, 30}},
        {"zero months", {2020, 5, 31}, 0, {2020, 5, 31}},
        {"before day zero", {1899, 12, 29}, 2, {1900, 2, 28}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The time of 06:00 shows that the fraction survives. In the last row it also changes
        // sign, from -1.25 to 60.25.
        const double from = EncodeDateTime(row.from.year, row.from.month, row.from.day, 6, 0, 0, 0);
        const double expected =
            EncodeDateTime(row.expected.year, row.expected.month, row.expected.day, 6, 0, 0, 0);
        EXPECT_EQ(IncMonth(from, row.months), expected);
    }
    // These two steps leave the supported years at either end, into year 10000 and year 0.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), ConvertError);
    EXPECT_THROW(IncMonth(EncodeDate(1, 1, 31), -1), ConvertError);
}

TEST(DateTime, IncDayKeepsTheTimeAcrossDayZero) {
    struct Row {
        double from;
        int days;
        double expected;
    };
    // 0.25 less one day is 06:00 on the day before, which is -1.25 and not -0.75. Day and time
    // must be taken apart, the day moved, and the time put back with the sign of the new day.
    const Row rows[] = {
        {44159.5, 1, 44160.5}, {44159.5, -44159, 0.5}, {0.25, -1, -1.25}, {-1.25, 1, 0.25},
        {-1.25, 2, 1.25},      {-3.75, -2, -5.75},     {0.75, -2, -2.75}, {10.0, -20, -10.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " + " + std::to_string(row.days));
        EXPECT_EQ(IncDay(row.from, row.days), row.expected);
    }
}

}  // namespace
}  // namespace verdane
