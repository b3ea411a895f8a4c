/*
 * Passes the period's day count on to its money data.
 */
#include "finance/PlanFinancialPeriod.h"

namespace verdane {

void TPlanFinancialPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    FData.SetDays(static_cast<float>(days));
}

}  // namespace verdane
