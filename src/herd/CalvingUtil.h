#pragma once

#include <cstdint>

namespace verdane {

// Calving-year arithmetic of a dairy mob: calving year Y runs from the 1st of StartMonth in Y to
// the day before the 1st of StartMonth in Y + 1. Not stored; its owner keeps the two settings in
// step with the mob's.
class TCalvingUtil {
public:
    std::int32_t StartMonth() const { return FStartMonth; }
    void SetStartMonth(std::int32_t month) { FStartMonth = month; }
    bool YearRound() const { return FYearRound; }
    void SetYearRound(bool on) { FYearRound = on; }

    std::int32_t YearOf(double date) const;
    // The first and last day whose YearOf is year.
    void YearDays(std::int32_t year, std::int32_t& first, std::int32_t& last) const;
    // The 1st of StartMonth in the year, less 279 days year-round or 74 seasonally.
    std::int32_t DefaultMatingDate(std::int32_t year) const;

private:
    std::int32_t FStartMonth = 1;
    bool FYearRound = false;
};

}  // namespace verdane
