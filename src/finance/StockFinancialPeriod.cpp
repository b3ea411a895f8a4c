#include "finance/StockFinancialPeriod.h"

namespace verdane {

void TStockFinancialPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    FData.SetDays(static_cast<float>(days));
}

}  // namespace verdane
