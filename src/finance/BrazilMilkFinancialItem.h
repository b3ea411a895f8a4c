#pragma once

#include "finance/FinancialData.h"
#include "finance/StockFinancialParameter.h"

namespace verdane {

class TMilkFinancialData;

// The milk payment under the Brazilian scheme: a base payment and its fat, protein and volume
// adjustments. Reached through its property only: it has no key children. Owned by its milk
// data.
class TBrazilMilkFinancialItem : public TFinancialData {
public:
    explicit TBrazilMilkFinancialItem(TMilkFinancialData* parent);

    TStockFinancialParameter& Base() { return FBase; }
    TStockFinancialParameter& FatAdj() { return FFatAdj; }
    TStockFinancialParameter& ProAdj() { return FProAdj; }
    TStockFinancialParameter& VolAdj() { return FVolAdj; }
    const TStockFinancialParameter& Base() const { return FBase; }
    // The four parts by share; TotKg and TotNumber the base's.
    const TStockFinancialParameter& Tot() const;

    void AddFrom(const TBrazilMilkFinancialItem& x, bool adjacent);
    void Clear() override;
    float DM() const override;
    void SetDays(float days) override;

private:
    TMilkFinancialData* FParent;
    TStockFinancialParameter FBase;
    TStockFinancialParameter FFatAdj;
    TStockFinancialParameter FProAdj;
    TStockFinancialParameter FVolAdj;
    mutable TStockFinancialParameter FTotal;
};

}  // namespace verdane
