#include "finance/StockFinancialPeriod.h"

namespace verdane {

void TStockFinancialPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    // Each node below takes its count from the data's SetDays or learns it from the data, so
    // the count the data holds (or learns now from this period) is the whole tree's.
    if (FData.Days() != static_cast<float>(days)) FData.SetDays(static_cast<float>(days));
}

}  // namespace verdane
