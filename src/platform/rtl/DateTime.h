#pragma once

#include <cstdint>

namespace verdane {

// Date-times are day numbers counted from 1899-12-30 (day 0) with the time of day as the fraction.
// Negative values are days before that date and, as in the run-time library, their fraction
// counts away from zero: -1.25 is 1899-12-29 06:00 (the whole part gives the day, the magnitude
// of the fraction the time). Decoding first rounds to the nearest millisecond, so a value a hair
// below midnight decodes as midnight of the next day. The calendar is proleptic Gregorian.

bool IsLeapYear(int year);
// Raises ConvertError for a month outside 1-12.
int DaysInAMonth(int year, int month);
// Raises ConvertError("Invalid argument to date encode") for a date out of range (month 1-12,
// day within the month, year 1-9999).
double EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, double& result);
// Raises ConvertError("Invalid argument to time encode") unless hour < 24, minute < 60,
// second < 60 and millisecond < 1000 (all non-negative).
double EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, double& result);
// Date and time together; before day 0 the time is subtracted, following the sign rule above.
// Raises like EncodeDate and EncodeTime.
double EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                      int millisecond);
// A day number and a time of day (EncodeTime) as one moment, by the same sign rule.
inline double CombineDateTime(double date, double time) {
    return date >= 0 ? date + time : date - time;
}
void DecodeDate(double dateTime, int& year, int& month, int& day);
void DecodeTime(double dateTime, int& hour, int& minute, int& second, int& millisecond);
void DecodeDateTime(double dateTime, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& millisecond);
// Whole day of a date-time: the value truncated towards zero, as the run-time library's DateOf.
// Raises Error for a value with no 32-bit day.
std::int32_t DateOf(double dateTime);
// 1 = Sunday ... 7 = Saturday, as the run-time library's DayOfWeek.
int DayOfWeek(double dateTime);
// ISO day of the week: 1 = Monday ... 7 = Sunday.
int DayOfTheWeek(double dateTime);
// Day of the year, 1 = 1 January.
int DayOfTheYear(double dateTime);
// Adds months; a day beyond the end of the target month becomes its last day; keeps the time.
// Raises ConvertError when the result falls outside the years 1-9999.
double IncMonth(double dateTime, int months);
// Adds whole days and keeps the time of day, also across day 0 (where plain addition would turn
// the time around because of the sign rule above).
double IncDay(double dateTime, int days);

// Day 0 of the typical year, a common year: 31 December 2000, so that day n of that year is this
// day plus n.
inline constexpr double DayBeforeCommonYear = 36891.0;

}  // namespace verdane
