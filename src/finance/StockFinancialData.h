#pragma once

#include "finance/FinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/MilkFinancialData.h"
#include "finance/StockFinancialParameter.h"

#include <string>

namespace verdane {

// The stock money of one period or set of a mob, enterprise, species group or plan: what the
// fills put in (capital values, sales, purchases, internal trade, grazing, modelled costs, dry
// matter eaten and the milk parts) and what follows from them, recomputed for both shares at
// every read (net sales, revenue, costs, margin, the milk totals). Combining and clearing touch
// the stored parts only. Owned by its period or set, or by the plan's financial data.
class TStockFinancialData : public TFinancialData {
public:
    static constexpr int ChildCountValue = 29;

    explicit TStockFinancialData(TDataParent parent);

    TStockFinancialParameter& CapValStart() { return FCapValStart; }
    TStockFinancialParameter& CapValEnd() { return FCapValEnd; }
    TStockFinancialParameter& Store() { return FStore; }
    TStockFinancialParameter& Works() { return FWorks; }
    TStockFinancialParameter& Purchases() { return FPurchases; }
    TStockFinancialParameter& GrazingOn() { return FGrazingOn; }
    TMilkFinancialData& Milk() { return FMilk; }
    TStockFinancialParameter& InternalSales() { return FInternalSales; }
    TStockFinancialParameter& InternalPurchases() { return FInternalPurchases; }
    TStockFinancialParameter& ModelHealth() { return FModelHealth; }
    TStockFinancialParameter& ModelInterest() { return FModelInterest; }
    TStockFinancialParameter& ModelGrazingOff() { return FModelGrazingOff; }
    TStockFinancialParameter& ModelBreeding() { return FModelBreeding; }
    TStockFinancialParameter& ModelShedCost() { return FModelShedCost; }
    const TStockFinancialParameter& CapValStart() const { return FCapValStart; }
    const TStockFinancialParameter& CapValEnd() const { return FCapValEnd; }
    const TStockFinancialParameter& Store() const { return FStore; }
    const TStockFinancialParameter& Works() const { return FWorks; }
    const TStockFinancialParameter& Purchases() const { return FPurchases; }
    const TStockFinancialParameter& GrazingOn() const { return FGrazingOn; }
    const TMilkFinancialData& Milk() const { return FMilk; }
    const TStockFinancialParameter& InternalSales() const { return FInternalSales; }
    const TStockFinancialParameter& InternalPurchases() const { return FInternalPurchases; }
    const TStockFinancialParameter& ModelHealth() const { return FModelHealth; }
    const TStockFinancialParameter& ModelInterest() const { return FModelInterest; }
    const TStockFinancialParameter& ModelGrazingOff() const { return FModelGrazingOff; }
    const TStockFinancialParameter& ModelBreeding() const { return FModelBreeding; }
    const TStockFinancialParameter& ModelShedCost() const { return FModelShedCost; }
    // Kilograms of dry matter eaten in the period.
    float DMEaten() const { return FDMEaten; }
    void SetDMEaten(float kg) { FDMEaten = kg; }
    // The summed values of a set are current.
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }

    // Computed at every read.
    const TFinancialParameter& CapValChange() const;
    const TFinancialParameter& CostsExclInterest() const;
    const TFinancialParameter& Costs() const;
    const TFinancialParameter& NetSales() const;
    const TFinancialParameter& NetInternalSales() const;
    const TFinancialParameter& Revenue() const;
    const TFinancialParameter& CashRevenue() const;
    const TFinancialParameter& Margin() const;
    const TStockFinancialParameter& TotMilkStandard() const;
    const TStockFinancialParameter& TotMilkValueAdd() const;
    const TStockFinancialParameter& TotMilkPremium() const;
    const TStockFinancialParameter& TotMilkDividend() const;
    const TStockFinancialParameter& TotMilk() const;
    const TStockFinancialParameter& TotMilkLastYear() const;
    const TStockFinancialParameter& TotMilkThisYear() const;

    // Adjacent: x is the following period of the same owner (head maxima stay maxima); else a
    // parallel owner of the same period.
    void AddFrom(const TStockFinancialData& x, bool adjacent);
    // AddFrom but for the milk node.
    void AddFromWithoutMilk(const TStockFinancialData& x, bool adjacent);
    // The generic node operations: AddFrom as parallel, AddAdjacent as adjacent.
    void AddFrom(const TDataNode& source) override;
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    // The stored parts, the dry matter and the intact flag.
    void Clear() override;
    float DM() const override { return FDMEaten; }

    int GetChildCount() const override { return ChildCountValue; }
    std::string GetChildName(int index) const override;
    // A computed child is recomputed before it is handed out.
    TDataNode* GetChild(int index) const override;

private:
    TStockFinancialParameter FCapValStart;
    TStockFinancialParameter FCapValEnd;
    float FDMEaten = 0.0f;
    TStockFinancialParameter FStore;
    TStockFinancialParameter FWorks;
    TStockFinancialParameter FPurchases;
    TStockFinancialParameter FGrazingOn;
    TMilkFinancialData FMilk;
    bool FIntact = false;
    TStockFinancialParameter FInternalSales;
    TStockFinancialParameter FInternalPurchases;
    TStockFinancialParameter FModelHealth;
    TStockFinancialParameter FModelInterest;
    TStockFinancialParameter FModelGrazingOff;
    TStockFinancialParameter FModelBreeding;
    TStockFinancialParameter FModelShedCost;
    mutable TFinancialParameter FCosts;
    mutable TFinancialParameter FRevenue;
    mutable TFinancialParameter FCashRevenue;
    mutable TFinancialParameter FNetSales;
    mutable TFinancialParameter FCapValChange;
    mutable TFinancialParameter FCostsExclInterest;
    mutable TFinancialParameter FNetInternalSales;
    mutable TStockFinancialParameter FTotMilk;
    mutable TStockFinancialParameter FTotMilkStandard;
    mutable TStockFinancialParameter FTotMilkValueAdd;
    mutable TStockFinancialParameter FTotMilkPremium;
    mutable TStockFinancialParameter FTotMilkDividend;
    mutable TStockFinancialParameter FTotMilkLastYear;
    mutable TStockFinancialParameter FTotMilkThisYear;
    mutable TFinancialParameter FMargin;
};

}  // namespace verdane
