/*
 * Does the arithmetic on month codes: taking them apart, stepping and counting months, turning
 * parts of a month into day numbers and back, and making captions. Stepping and counting are plain
 * integer work that validates nothing, while whatever builds a date goes through one helper, whose
 * EncodeDate call raises on an invalid month or year. The length, start, end and caption routines
 * each spell out the limits of the three parts of a month, so a change to one must be made in all.
 * No state is kept here.
 */
#include "Common/MonthCode.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"

#include <cmath>

namespace verdane {

namespace {

// Raises ConvertError for an invalid month part or year.
double dayOfMonthCode(std::int32_t code, int day) {
    return EncodeDate(MonthCodeYear(code), MonthCodeMonth(code), day);
}

// The last day is taken from the length of the month, which equals the first day of the next
// month minus one, but stays valid for December 9999.
double lastDayOfMonthCode(std::int32_t code) {
    return dayOfMonthCode(code, MonthCodeDays(code));
}

std::int32_t truncated(double date) {
    return static_cast<std::int32_t>(std::trunc(date));
}

}  // namespace

std::int32_t MonthCodeYear(std::int32_t code) {
    return code / 100;
}

std::int32_t MonthCodeMonth(std::int32_t code) {
    return code - 100 * MonthCodeYear(code);
}

std::int32_t NextMonthCode(std::int32_t code) {
    if (MonthCodeMonth(code) < 12) return code + 1;
    // December runs over into January: 202012 gives 202101.
    return (MonthCodeYear(code) + 1) * 100 + 1;
}

std::int32_t PrevMonthCode(std::int32_t code) {
    if (MonthCodeMonth(code) >= 2) return code - 1;
    // January goes back to December: 202101 gives (2021 - 1) * 100 + 12 = 202012.
    return (MonthCodeYear(code) - 1) * 100 + 12;
}

std::int32_t MonthsBetweenCodes(std::int32_t code1, std::int32_t code2) {
    // Both codes are turned into running month numbers: from 201911 to 202002 is 24242 - 24239 =
    // 3.
    return (MonthCodeYear(code2) * 12 + MonthCodeMonth(code2)) -
           (MonthCodeYear(code1) * 12 + MonthCodeMonth(code1));
}

std::int32_t MonthCodeDays(std::int32_t code) {
    dayOfMonthCode(code, 1);  // validates the month and year
    return DaysInAMonth(MonthCodeYear(code), MonthCodeMonth(code));
}

std::int32_t SubMonthDays(std::int32_t code, std::int32_t subCode) {
    switch (subCode) {
        case 0:
            return MonthCodeDays(code);
        case 1:
        case 2:
            // Parts 1 and 2 have a fixed length, so the code is not validated for them as it is
            // for 0 and 3.
            return 10;
        case 3:
            // Between 28 - 20 = 8 and 31 - 20 = 11 days.
            return MonthCodeDays(code) - 20;
        default:
            return 0;
    }
}

double SubMonthStartDate(std::int32_t code, std::int32_t subCode) {
    switch (subCode) {
        case 0:
        case 1:
            return dayOfMonthCode(code, 1);
        case 2:
            return dayOfMonthCode(code, 11);
        case 3:
            return dayOfMonthCode(code, 21);
        default:
            return 0;
    }
}

std::int32_t SubMonthStartDateInt(std::int32_t code, std::int32_t subCode) {
    return truncated(SubMonthStartDate(code, subCode));
}

double SubMonthEndDate(std::int32_t code, std::int32_t subCode) {
    switch (subCode) {
        case 0:
        case 3:
            return lastDayOfMonthCode(code);
        case 1:
            return dayOfMonthCode(code, 10);
        case 2:
            return dayOfMonthCode(code, 20);
        default:
            return 0;
    }
}

std::int32_t SubMonthEndDateInt(std::int32_t code, std::int32_t subCode) {
    return truncated(SubMonthEndDate(code, subCode));
}

std::int32_t DateToMonthCode(std::int32_t date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return year * 100 + month;
}

std::int32_t DateToSubCode(std::int32_t date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    if (day <= 10) return 1;
    if (day <= 20) return 2;
    return 3;
}

bool DateInMonthPart(std::int32_t date, std::int32_t code, std::int32_t subCode) {
    return DateToMonthCode(date) == code && (subCode == 0 || DateToSubCode(date) == subCode);
}

bool DateFixesGrowthOf(std::int32_t date, std::int32_t code, std::int32_t subCode) {
    const std::int32_t month = DateToMonthCode(date);
    // For the second part of June 2020 (202006, 2), 15 June and any day of July answer true, 5
    // June and 1 August false.
    if (month == NextMonthCode(code)) return true;
    return month == code && (subCode == 0 || DateToSubCode(date) >= subCode);
}

std::int32_t MonthCodeOnOrAfter(std::int32_t code, std::int32_t month) {
    if (month < 1 || month > 12) throw Error("Invalid month " + std::to_string(month));
    // A code with a valid month part needs at most eleven steps: 202011 with month 3 ends at
    // 202103.
    std::int32_t result = code;
    while (MonthCodeMonth(result) != month) result = NextMonthCode(result);
    return result;
}

std::string MonthCodeCaption(std::int32_t code) {
    if (code == 0) return {};
    return FormatDateTime("mmm yy", dayOfMonthCode(code, 1));
}

std::string SubMonthCaption(std::int32_t code, std::int32_t subCode) {
    if (code == 0) return {};
    std::string caption = MonthCodeCaption(code);
    switch (subCode) {
        case 1:
            return "1-10 " + caption;
        case 2:
            return "11-20 " + caption;
        case 3:
            return "21-" + std::to_string(MonthCodeDays(code)) + " " + caption;
        default:
            return caption;
    }
}

}  // namespace verdane
