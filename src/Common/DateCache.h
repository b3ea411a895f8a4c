#pragma once

#include <cstdint>
#include <vector>

namespace verdane {

// One flag per day of a span of integer day numbers, used to merge period boundaries: flag the
// starts of the ten-day parts, add further start dates, then start a period at every flagged
// day. Days outside the span are ignored.
class TDateCache {
public:
    // The span from startDate to endDate inclusive; an end before the start gives an empty span.
    TDateCache(std::int32_t startDate, std::int32_t endDate);

    void Add(std::int32_t date);
    // Flags days 1, 11 and 21 of every month from the first day's month to the last day's.
    void BuildTenDailyPeriods();

    std::int32_t Count() const { return FLength; }
    std::int32_t GetDate(std::int32_t index) const { return FStartDate + index; }
    // False for an index outside 0 to Count - 1.
    bool GetValue(std::int32_t index) const;
    // The flagged days, ascending.
    std::vector<std::int32_t> FlaggedDates() const;

private:
    std::vector<bool> FArray;
    std::int32_t FStartDate;
    std::int32_t FLength;
};

}  // namespace verdane
