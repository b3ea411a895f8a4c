/*
 * Keeps at most one mass per day in a map ordered by date.
 */
#include "farm/CoverLog.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"

#include <iterator>

namespace verdane {

const ClassInfo& TCoverLog::Info = RegisterClass<TCoverLog>("TCoverLog");

float& TCoverLog::FindOrCreateOn(std::int32_t date) {
    return FPoints.try_emplace(date, 0.0f).first->second;
}

// Walks from the first point, so the cost grows with i, which must lie from 0 to Count() - 1.
std::int32_t TCoverLog::GetPoint(int i) const {
    return std::next(FPoints.begin(), i)->first;
}

float TCoverLog::MassOn(std::int32_t date) const {
    const auto found = FPoints.find(date);
    return found == FPoints.end() ? 0.0f : found->second;
}

// An end date of 0 counts as no such day and gives 0 without a lookup.
float TCoverLog::GetCoverByEndMonth(std::int32_t code, std::int32_t subCode) const {
    const std::int32_t end = SubMonthEndDateInt(code, subCode);
    return end == 0 ? 0.0f : MassOn(end);
}

void TCoverLog::DeletePointOn(std::int32_t date) {
    FPoints.erase(date);
}

void TCoverLog::Clear() {
    TLaterBody<TFarmList>::Clear();
    FPoints.clear();
}

}  // namespace verdane
