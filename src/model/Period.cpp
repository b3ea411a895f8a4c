/*
 * Keeps a period's whole-day bounds, day count and calendar parts. Both setters tell the parent
 * list, if there is one, before the dates change. SetStartDate decodes the parts that the
 * half-month and day-of-year methods read, while the end date is decoded on demand.
 */
#include "model/Period.h"

#include "model/PeriodList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

namespace verdane {

namespace {

std::int32_t wholeDay(double date) {
    return DateOf(date);
}

int dayOfMonth(std::int32_t date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return day;
}

}  // namespace

void TPeriod::SetStartDate(double date) {
    if (FParent) FParent->NoteLayoutChange();
    FStartDate = wholeDay(date);
    FDays = FEndDate - FStartDate + 1;
    int year = 0, month = 0, day = 0;
    DecodeDate(FStartDate, year, month, day);
    FYear = year;
    FMonth = static_cast<std::int8_t>(month);
    FStartDay = static_cast<std::int8_t>(day);
    // Day of the year from the decoded parts: the days of the months before, and a leap day.
    static constexpr std::int16_t before[] = {0,   31,  59,  90,  120, 151,
                                              181, 212, 243, 273, 304, 334};
    // For 1 March of a leap year this is 59 + 1 + 1 = 61.
    FDayNumber = static_cast<std::int16_t>(before[month - 1] + day +
                                           (month > 2 && IsLeapYear(year) ? 1 : 0));
}

void TPeriod::SetEndDate(double date) {
    if (FParent) FParent->NoteLayoutChange();
    FEndDate = wholeDay(date);
    // Compares with the count SetStartDate may just have stored, so SetDays runs only when the end
    // date changes it further.
    const std::int32_t days = FEndDate - FStartDate + 1;
    if (days != FDays) SetDays(days);
}

std::int32_t TPeriod::EndDay() const {
    return dayOfMonth(FEndDate);
}

// 15 March gives 5 and 16 March gives 6.
std::int32_t TPeriod::HalfMonth() const {
    return Month() * 2 - (StartDay() < 16 ? 1 : 0);
}

// The second half can reach 16, as day 31 gives 31 - 15.
std::int32_t TPeriod::HalfMonthDay() const {
    const int day = StartDay();
    return day > 15 ? day - 15 : day;
}

// A half day is dropped: dates 40000 and 40009 average 40004.5 and give 40004.
std::int32_t TPeriod::MidDate() const {
    return wholeDay((static_cast<double>(FStartDate) + FEndDate) / 2.0);
}

std::int32_t TPeriod::GetStartDayOfYear(bool UK) const {
    std::int32_t day = FDayNumber;
    if (UK) {
        day += 182;
        if (day > 365) day -= 365;
    }
    return day;
}

void TPeriod::WriteJSONDay(std::string&, std::string_view, int, std::string_view,
                           std::string_view code, std::int32_t) {
    throw Error("These results have no JSON form by day (code \"" + std::string(code) + "\")");
}

}  // namespace verdane
