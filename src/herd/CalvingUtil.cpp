#include "herd/CalvingUtil.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

namespace verdane {

std::int32_t TCalvingUtil::YearOf(double date) const {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return month < FStartMonth ? year - 1 : year;
}

std::int32_t TCalvingUtil::DefaultMatingDate(std::int32_t year) const {
    const int month = FStartMonth < 1 || FStartMonth > 12 ? 1 : FStartMonth;
    const double start = EncodeDate(year, month, 1);
    return static_cast<std::int32_t>(Trunc(start - (FYearRound ? 279.0 : 74.0)));
}

}  // namespace verdane
