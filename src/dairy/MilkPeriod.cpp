/*
 * Passes the period's day count on to its milk data when set or renewed.
 */
#include "dairy/MilkPeriod.h"

namespace verdane {

void TMilkPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    FData.SetDays(static_cast<float>(days));
    FData.SetDaysCovered(days);
}

void TMilkPeriod::Renew() {
    FData.Clear();
    FData.SetDaysCovered(Days());
}

}  // namespace verdane
