/*
 * Reads a span off the list of periods: the first gives its start, the last its end, and the day
 * count and middle date follow from the two, so periods must be added in date order.
 */
#include "model/PeriodSet.h"

#include "model/Period.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

TPeriod* TPeriodSet::GetItem(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return FList[static_cast<std::size_t>(index)];
}

void TPeriodSet::ClearData() {
    // Clear is virtual and also empties the period list, so the pointers are moved aside first and
    // put back after it.
    std::vector<TPeriod*> periods = std::move(FList);
    Clear();
    FList = std::move(periods);
}

void TPeriodSet::UpdateDays() {
    if (None()) return;
    // Both end days count: day 10 to day 12 gives 12 - 10 + 1 = 3.
    SetDays(static_cast<std::int32_t>(Round(EndDate() - StartDate() + 1)));
}

double TPeriodSet::StartDate() const {
    return GetFirst()->StartDate();
}
double TPeriodSet::EndDate() const {
    return GetLast()->EndDate();
}
std::int32_t TPeriodSet::StartDateInt() const {
    return DateOf(StartDate());
}
std::int32_t TPeriodSet::EndDateInt() const {
    return DateOf(EndDate());
}
std::int32_t TPeriodSet::MidDate() const {
    return DateOf((StartDate() + EndDate()) / 2.0);
}

void TPeriodSet::WriteJSON(std::string&, std::string_view, int, std::string_view,
                           std::string_view code) {
    throw Error("These results have no JSON form by month (code \"" + std::string(code) + "\")");
}

}  // namespace verdane
