#include "herd/StockPeriod.h"

namespace verdane {

TStockPeriod::TStockPeriod(TPeriodList* parent) : TPeriod(parent), FData(this) {}

void TStockPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    FData.SetDays(static_cast<float>(days));
}

void TStockPeriod::Renew() {
    // Clear keeps the diets' shares (an add of nothing eaten keeps them too); a new period has
    // none. Every node holds the days again, as a new period's do once its dates are set.
    TPeriod::SetDays(Days());
    FData.renew(static_cast<float>(Days()));
}

void TStockPeriod::Split(std::int32_t date, TStockPeriod& into) {
    const std::int32_t start = StartDateInt();
    const std::int32_t end = EndDateInt();
    into.SetStartDate(start);
    into.SetEndDate(end);
    into.SetDays(end - start + 1);
    into.FData.CopyFrom(FData);
    FData.KeepFirst(static_cast<float>(date - start));
    into.FData.KeepLast(static_cast<float>(end - date + 1));
    into.SetStartDate(date);
    into.FData.SetDays(static_cast<float>(into.Days()));
    SetEndDate(date - 1);
    FData.SetDays(static_cast<float>(Days()));
}

}  // namespace verdane
