#include "herd/CalvingUtil.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

std::int32_t TCalvingUtil::YearOf(double date) const {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return month < FStartMonth ? year - 1 : year;
}

void TCalvingUtil::YearDays(std::int32_t year, std::int32_t& first, std::int32_t& last) const {
    // As YearOf reads the start month: before February it keeps calendar years, after December
    // it shifts them all back by one.
    const bool shifted = FStartMonth > 12;
    const int month = shifted ? 1 : std::max(FStartMonth, 1);
    if (shifted) ++year;
    first = static_cast<std::int32_t>(EncodeDate(year, month, 1));
    last = static_cast<std::int32_t>(EncodeDate(year + 1, month, 1)) - 1;
}

std::int32_t TCalvingUtil::DefaultMatingDate(std::int32_t year) const {
    const int month = FStartMonth < 1 || FStartMonth > 12 ? 1 : FStartMonth;
    const double start = EncodeDate(year, month, 1);
    return static_cast<std::int32_t>(Trunc(start - (FYearRound ? 279.0 : 74.0)));
}

}  // namespace verdane
