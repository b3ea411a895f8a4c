/*
 * Converts between calendar fields and date-times held as doubles, and does day, month and weekday
 * arithmetic on them. Encoding checks the fields, counts days from 1970-01-01 and shifts the count
 * so that 1899-12-30 is day 0. Decoding goes the other way: split rounds to whole milliseconds and
 * the day part is turned back into a date. Month and day steps move the whole day alone, then
 * reattach the original time fraction with the sign the new day needs. Nothing here keeps state
 * between calls.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace verdane {

namespace {

constexpr std::int64_t MillisecondsPerDay = 86400000;

// Rounds towards minus infinity where C++ division rounds towards zero, so year -1 falls in era -1
// and not in era 0. The divisors used here are positive.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days from 1970-01-01 to the given proleptic Gregorian date (after H. Hinnant's civil algorithms).
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, which puts the leap day last and leaves the month lengths
    // before it independent of leap years.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The integer formula gives the days before each month counted from March: 0 for March, 31 for
    // April, 61 for May, 275 for December.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Inverse of daysFromCivil, using the same 400-year eras of 146097 days and years starting in
// March.
void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. The last term matters on the
    // final day of an era: 146096 gives 145999 / 365 = 399, where without it the result would be
    // 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Day 0 of the day numbers, 1899-12-30, counted from 1970-01-01. A compile-time constant, so
// that date-times computed while other files initialise their globals are right.
constexpr std::int64_t DayZero = daysFromCivil(1899, 12, 30);
static_assert(DayZero == -25569);

// A date-time as a signed whole day and the milliseconds of the day, rounded to the millisecond.
struct DayAndTime {
    std::int64_t day;
    std::int64_t millisecond;
};

// The day keeps its sign but the millisecond is a magnitude: -1.25 gives day -1 and 21600000
// (06:00). A value such as -0.25 gives day 0, the same as 0.25.
DayAndTime split(double dateTime) {
    const std::int64_t total = Round(dateTime * static_cast<double>(MillisecondsPerDay));
    return {total / MillisecondsPerDay, std::llabs(total) % MillisecondsPerDay};
}

// The magnitude of the time fraction of a date-time whose whole day is `day` (as split gives it);
// 0 when rounding to the millisecond carried it into the next day.
double timeFraction(double dateTime, std::int64_t day) {
    const double whole = std::trunc(dateTime);
    if (whole != static_cast<double>(day)) return 0.0;
    return std::fabs(dateTime - whole);
}

// Before day 0 the fraction is subtracted, so day -1 with 0.25 gives -1.25.
double composeDayAndTime(std::int64_t day, double fraction) {
    const double whole = static_cast<double>(day);
    return day >= 0 ? whole + fraction : whole - fraction;
}

void checkedYear(std::int64_t year) {
    if (year < 1 || year > 9999) throw ConvertError("Invalid argument to date encode");
}

}  // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ConvertError("Invalid month " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The month is tested before DaysInAMonth is called, since that throws for a bad month. On false,
// result is left untouched.
bool TryEncodeDate(int year, int month, int day, double& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInAMonth(year, month))
        return false;
    result = static_cast<double>(daysFromCivil(year, month, day) - DayZero);
    return true;
}

double EncodeDate(int year, int month, int day) {
    double result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw ConvertError("Invalid argument to date encode");
    return result;
}

// The largest accepted time is 86399999 milliseconds, so the fraction stays below 1 and never
// spills into the next day.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, double& result) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 ||
        millisecond < 0 || millisecond >= 1000)
        return false;
    const std::int64_t total =
        ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
    result = static_cast<double>(total) / static_cast<double>(MillisecondsPerDay);
    return true;
}

double EncodeTime(int hour, int minute, int second, int millisecond) {
    double result = 0;
    if (!TryEncodeTime(hour, minute, second, millisecond, result))
        throw ConvertError("Invalid argument to time encode");
    return result;
}

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                      int millisecond) {
    return CombineDateTime(EncodeDate(year, month, day),
                           EncodeTime(hour, minute, second, millisecond));
}

void DecodeDate(double dateTime, int& year, int& month, int& day) {
    std::int64_t wideYear = 0;
    civilFromDays(split(dateTime).day + DayZero, wideYear, month, day);
    // A day number within the 64-bit millisecond range stays far inside int's years.
    year = static_cast<int>(wideYear);
}

void DecodeTime(double dateTime, int& hour, int& minute, int& second, int& millisecond) {
    std::int64_t rest = split(dateTime).millisecond;
    millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    second = static_cast<int>(rest % 60);
    rest /= 60;
    minute = static_cast<int>(rest % 60);
    hour = static_cast<int>(rest / 60);
}

void DecodeDateTime(double dateTime, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond) {
    DecodeDate(dateTime, year, month, day);
    DecodeTime(dateTime, hour, minute, second, millisecond);
}

// Truncates without rounding to the millisecond first, so 1.9999999999 gives day 1 here while
// DecodeDate reports day 2.
std::int32_t DateOf(double dateTime) {
    const std::int64_t day = Trunc(dateTime);
    if (day < std::numeric_limits<std::int32_t>::min() ||
        day > std::numeric_limits<std::int32_t>::max())
        throw Error("Invalid floating point operation");
    return static_cast<std::int32_t>(day);
}

int DayOfWeek(double dateTime) {
    // Day 0 was a Saturday.
    const std::int64_t day = split(dateTime).day;
    // The floored remainder keeps days before day 0 in range: day 0 gives 7, day -1 gives 6 and
    // day -7 gives 7 again.
    return static_cast<int>(day + 6 - floorDiv(day + 6, 7) * 7) + 1;
}

// Moves the start of the week: Sunday goes from 1 to 7 and Monday from 2 to 1.
int DayOfTheWeek(double dateTime) {
    return (DayOfWeek(dateTime) + 5) % 7 + 1;
}

int DayOfTheYear(double dateTime) {
    const std::int64_t day = split(dateTime).day + DayZero;
    std::int64_t year = 0;
    int month = 0;
    int dayOfMonth = 0;
    civilFromDays(day, year, month, dayOfMonth);
    return static_cast<int>(day - daysFromCivil(year, 1, 1)) + 1;
}

double IncMonth(double dateTime, int months) {
    const DayAndTime parts = split(dateTime);
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(parts.day + DayZero, year, month, day);
    // Months are counted from zero so that floorDiv carries across years: January 2001 less one
    // month is 24011, which gives year 2000 and month 12.
    const std::int64_t totalMonths = year * 12 + (month - 1) + months;
    const std::int64_t newYear = floorDiv(totalMonths, 12);
    checkedYear(newYear);
    const int newMonth = static_cast<int>(totalMonths - newYear * 12) + 1;
    const int lastDay = DaysInAMonth(static_cast<int>(newYear), newMonth);
    if (day > lastDay) day = lastDay;
    const std::int64_t newDay = daysFromCivil(newYear, newMonth, day) - DayZero;
    // The fraction comes from the original value, not the rounded milliseconds, so finer parts of
    // the time survive.
    return composeDayAndTime(newDay, timeFraction(dateTime, parts.day));
}

double IncDay(double dateTime, int days) {
    // Plain addition is exact in meaning while both ends lie on or after day 0.
    const double sum = dateTime + days;
    // Crossing day 0 needs the split: -1.25 plus 2 days must be 1.25 (06:00), where plain addition
    // gives 0.75 (18:00).
    if (dateTime >= 0 && sum >= 0) return sum;
    const std::int64_t day = split(dateTime).day;
    return composeDayAndTime(day + days, timeFraction(dateTime, day));
}

}  // namespace verdane
