/*
 * Refuses stored event dates outside the years 1 to 9999 and moves dates by whole years.
 * YearStepsTo finds its count by trying StepYears itself, so the count and the date later stepped
 * by it agree.
 */
#include "herd/EventDates.h"

#include "Common/StoredValueError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <cmath>
#include <string>

namespace verdane {

namespace {

// 1 January 0001 and 31 December 9999 as day numbers.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958465.0;

}  // namespace

void CheckStoredEventDate(double date, const TUndoObject* event) {
    // The upper limit is exclusive and one day past LastDay, so a time of day on 31 December 9999
    // still passes.
    if (std::isfinite(date) && date >= FirstDay && date < LastDay + 1) return;
    throw StoredValueError("an event date out of range (\"eventDate\": day " +
                               StoredNumberText(date) + "; days of the years 1 to 9999 only)",
                           event);
}

double StepYears(double date, std::int64_t years) {
    if (years == 0) return date;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    const double time = date - std::floor(date);
    // The first step out of a leap year's 29 February lands on a common year's 28th.
    if (month == 2 && day == 29) day = 28;
    const std::int64_t target = year + years;
    if (target < 1 || target > 9999) throw StreamReadError();
    return EncodeDate(static_cast<int>(target), month, day) + time;
}

std::int64_t YearStepsTo(double date, double bound, bool back) {
    const double gap = back ? date - bound : bound - date;
    if (gap <= 0) return 0;
    // No 12-month step covers more than 366 days, so this start never passes the least count. A
    // gap of 730 days over two common years starts at 1 and ends at 2.
    std::int64_t steps = static_cast<std::int64_t>(gap / 366.0);
    for (;;) {
        const double moved = StepYears(date, back ? -steps : steps);
        if (back ? moved <= bound : moved >= bound) return steps;
        ++steps;
    }
}

}  // namespace verdane
