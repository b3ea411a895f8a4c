#pragma once

#include "finance/StockFinancialData.h"
#include "model/Period.h"

#include <cstdint>

namespace verdane {

// One period of stock money; owns its data, whose days follow the period's.
class TStockFinancialPeriod : public TPeriod {
public:
    explicit TStockFinancialPeriod(TPeriodList* parent) : TPeriod(parent), FData(this) {}

    TStockFinancialData& Data() { return FData; }
    const TStockFinancialData& Data() const { return FData; }
    void SetDays(std::int32_t days) override;

private:
    TStockFinancialData FData;
};

}  // namespace verdane
