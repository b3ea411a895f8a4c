/*
 * Works with offsets from the first day of the span, so flagging a day twice is harmless and a
 * forward walk over the flags yields the dates already sorted.
 */
#include "Common/DateCache.h"

#include "Common/MonthCode.h"

#include <algorithm>

namespace verdane {

TDateCache::TDateCache(std::int32_t startDate, std::int32_t endDate)
    : FStartDate(startDate),
      FLength(static_cast<std::int32_t>(
          std::max<std::int64_t>(0, std::int64_t{endDate} - startDate + 1))) {
    // Filled in the body because FArray is declared before FLength, so in the initialiser list it
    // would be built while FLength was still unset.
    FArray.assign(static_cast<std::size_t>(FLength), false);
}

void TDateCache::Add(std::int32_t date) {
    const std::int64_t index = std::int64_t{date} - FStartDate;
    if (index >= 0 && index < FLength) FArray[static_cast<std::size_t>(index)] = true;
}

void TDateCache::BuildTenDailyPeriods() {
    if (FLength == 0) return;
    const std::int32_t lastCode = DateToMonthCode(GetDate(FLength - 1));
    for (std::int32_t code = DateToMonthCode(FStartDate);; code = NextMonthCode(code)) {
        // A start before the span is dropped by Add: for a span beginning on the 15th, only the
        // 21st of that month is flagged.
        for (std::int32_t subCode = 1; subCode <= 3; ++subCode) {
            Add(SubMonthStartDateInt(code, subCode));
        }
        if (code == lastCode) break;
    }
}

bool TDateCache::GetValue(std::int32_t index) const {
    if (index < 0 || index >= FLength) return false;
    return FArray[static_cast<std::size_t>(index)];
}

std::vector<std::int32_t> TDateCache::FlaggedDates() const {
    std::vector<std::int32_t> dates;
    for (std::int32_t i = 0; i < FLength; ++i)
        if (FArray[static_cast<std::size_t>(i)]) dates.push_back(FStartDate + i);
    return dates;
}

}  // namespace verdane
