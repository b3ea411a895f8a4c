#pragma once

#include "finance/FinancialData.h"
#include "finance/StockFinancialParameter.h"

#include <string>

namespace verdane {

class TMilkFinancialData;

// The milk payment under the simple scheme: base, value add and premium, with "Total"
// recomputed at every read. Owned by its milk data.
class TSimpleMilkFinancialItem : public TFinancialData {
public:
    explicit TSimpleMilkFinancialItem(TMilkFinancialData* parent);

    TStockFinancialParameter& Base() { return FBase; }
    TStockFinancialParameter& ValueAdd() { return FValueAdd; }
    TStockFinancialParameter& Premium() { return FPremium; }
    const TStockFinancialParameter& Base() const { return FBase; }
    const TStockFinancialParameter& ValueAdd() const { return FValueAdd; }
    const TStockFinancialParameter& Premium() const { return FPremium; }
    // The three parts by share; TotKg and TotNumber the base's.
    const TStockFinancialParameter& Tot() const;

    void AddFrom(const TSimpleMilkFinancialItem& x, bool adjacent);
    void Clear() override;
    float DM() const override;

    int GetChildCount() const override { return 4; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

private:
    TMilkFinancialData* FParent;
    TStockFinancialParameter FBase;
    TStockFinancialParameter FValueAdd;
    TStockFinancialParameter FPremium;
    mutable TStockFinancialParameter FTotal;
};

}  // namespace verdane
