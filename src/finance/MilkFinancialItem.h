#pragma once

#include "finance/FinancialData.h"
#include "finance/StockFinancialParameter.h"

#include <string>

namespace verdane {

class TMilkFinancialData;

// One milk payment part paid by fat and protein: the dollars and the kilograms of each, held
// as farmer and sharemilker values. "Total" and "TotalKg" are recomputed at every read. Owned
// by its milk data (FParent, also its parent in the result tree).
class TMilkFinancialItem : public TFinancialData {
public:
    explicit TMilkFinancialItem(TMilkFinancialData* parent);

    TStockFinancialParameter& Fat() { return FFat; }
    TStockFinancialParameter& Pro() { return FProtein; }
    TStockFinancialParameter& FatKg() { return FFatKg; }
    TStockFinancialParameter& ProKg() { return FProteinKg; }
    const TStockFinancialParameter& Fat() const { return FFat; }
    const TStockFinancialParameter& Pro() const { return FProtein; }
    const TStockFinancialParameter& FatKg() const { return FFatKg; }
    const TStockFinancialParameter& ProKg() const { return FProteinKg; }
    // Fat plus protein: dollars by share, TotKg; TotNumber the fat's.
    const TStockFinancialParameter& Tot() const;
    // Fat plus protein kilograms by share.
    const TStockFinancialParameter& TotKg() const;
    // Cents per kilogram; 0 without kilograms.
    float FatRate() const;
    float ProRate() const;
    float TotRate() const;

    void AddFrom(const TMilkFinancialItem& x, bool adjacent);
    void Clear() override;
    float DM() const override;

    int GetChildCount() const override { return 6; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

private:
    TMilkFinancialData* FParent;
    TStockFinancialParameter FFat;
    TStockFinancialParameter FProtein;
    mutable TStockFinancialParameter FTotal;
    TStockFinancialParameter FFatKg;
    TStockFinancialParameter FProteinKg;
    mutable TStockFinancialParameter FTotalKg;
};

// Cents per kilogram of dollars over the kilograms held in a leaf's two parts; 0 without any.
float CentsPerKg(const TFinancialParameter& dollars, const TFinancialParameter& kg);

}  // namespace verdane
