#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// A month code is year * 100 + month (June 2020 is 202006); 0 means no month.
// A sub-code selects part of a month: 0 the whole month, 1 days 1-10, 2 days 11-20,
// 3 day 21 to the end of the month.
// Routines that build a date raise ConvertError when the month part is not 1 to 12 or the
// year cannot be represented.

std::int32_t MonthCodeYear(std::int32_t code);  // rounded toward zero
std::int32_t MonthCodeMonth(std::int32_t code);

// Stepping looks at the month part only: stepping from 0 gives 1 forward and -88 back.
std::int32_t NextMonthCode(std::int32_t code);
std::int32_t PrevMonthCode(std::int32_t code);

// Months from code1 to code2; negative when code2 is earlier.
std::int32_t MonthsBetweenCodes(std::int32_t code1, std::int32_t code2);

std::int32_t MonthCodeDays(std::int32_t code);
// 0 for a sub-code outside 0 to 3.
std::int32_t SubMonthDays(std::int32_t code, std::int32_t subCode);

// Day numbers of the first and last day of a part of the month; 0 for a sub-code outside 0 to 3.
double SubMonthStartDate(std::int32_t code, std::int32_t subCode);
std::int32_t SubMonthStartDateInt(std::int32_t code, std::int32_t subCode);
double SubMonthEndDate(std::int32_t code, std::int32_t subCode);
std::int32_t SubMonthEndDateInt(std::int32_t code, std::int32_t subCode);

std::int32_t DateToMonthCode(std::int32_t date);
std::int32_t DateToSubCode(std::int32_t date);
// The date lies in month code and its third subCode (1: days 1-10, 2: 11-20, 3: 21 on; 0: any).
bool DateInMonthPart(std::int32_t date, std::int32_t code, std::int32_t subCode);
// The date lies in that third of month code or a later one (any day of it for sub-code 0), or in
// the following month: a measurement there fixes the growth of the month part.
bool DateFixesGrowthOf(std::int32_t date, std::int32_t code, std::int32_t subCode);

// The first code at or after code (code itself included) whose month is month.
// Raises Error when month is not 1 to 12, since no code would ever match.
std::int32_t MonthCodeOnOrAfter(std::int32_t code, std::int32_t month);

// "mmm yy" under the process-wide format settings; empty for code 0.
std::string MonthCodeCaption(std::int32_t code);
// The month caption prefixed by "1-10 ", "11-20 " or "21-<last day> "; no prefix for
// sub-code 0 or one outside 1 to 3. Empty for code 0.
std::string SubMonthCaption(std::int32_t code, std::int32_t subCode);

}  // namespace verdane
