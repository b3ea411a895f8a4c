#pragma once

#include "finance/BrazilMilkFinancialItem.h"
#include "finance/FinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/SimpleMilkFinancialItem.h"
#include "finance/StockFinancialParameter.h"

#include <string>

namespace verdane {

class TStockFinancialData;

// The milk income of one period or set by payment part: digit 1 marks the current season's
// parts, digit 2 the previous season's paid in this period. Twelve parts have keys; the
// Brazilian item is reached through its property only. Owned by a stock financial data
// (FParent, also its parent in the result tree), whose DMEaten answers DM.
class TMilkFinancialData : public TFinancialData {
public:
    static constexpr int ChildCountValue = 12;

    explicit TMilkFinancialData(TStockFinancialData* parent);

    TMilkFinancialItem& Standard1() { return FStandard1; }
    TMilkFinancialItem& Increase1() { return FIncrease1; }
    TMilkFinancialItem& ValueAdd1() { return FValueAdd1; }
    TStockFinancialParameter& VolumeAdj1() { return FVolumeAdj1; }
    TStockFinancialParameter& DairyNZLevy1() { return FDairyNZLevy1; }
    TStockFinancialParameter& Premium() { return FPremium; }
    TStockFinancialParameter& Dividend1() { return FDividend1; }
    TMilkFinancialItem& Increase2() { return FIncrease2; }
    TMilkFinancialItem& ValueAdd2() { return FValueAdd2; }
    TMilkFinancialItem& ValueAddIncr2() { return FValueAddIncr2; }
    TStockFinancialParameter& Dividend2() { return FDividend2; }
    TBrazilMilkFinancialItem& Brazil() { return FBrazil; }
    TSimpleMilkFinancialItem& Simple() { return FSimple; }
    const TMilkFinancialItem& Standard1() const { return FStandard1; }
    const TMilkFinancialItem& Increase1() const { return FIncrease1; }
    const TMilkFinancialItem& ValueAdd1() const { return FValueAdd1; }
    const TStockFinancialParameter& VolumeAdj1() const { return FVolumeAdj1; }
    const TStockFinancialParameter& DairyNZLevy1() const { return FDairyNZLevy1; }
    const TStockFinancialParameter& Premium() const { return FPremium; }
    const TStockFinancialParameter& Dividend1() const { return FDividend1; }
    const TMilkFinancialItem& Increase2() const { return FIncrease2; }
    const TMilkFinancialItem& ValueAdd2() const { return FValueAdd2; }
    const TMilkFinancialItem& ValueAddIncr2() const { return FValueAddIncr2; }
    const TStockFinancialParameter& Dividend2() const { return FDividend2; }
    const TBrazilMilkFinancialItem& Brazil() const { return FBrazil; }
    const TSimpleMilkFinancialItem& Simple() const { return FSimple; }

    // The thirteen stored parts.
    void AddFrom(const TMilkFinancialData& x, bool adjacent);
    void Clear() override;
    float DM() const override;
    void SetDays(float days) override;

    int GetChildCount() const override { return ChildCountValue; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

private:
    TStockFinancialData* FParent;
    TMilkFinancialItem FStandard1;
    TMilkFinancialItem FIncrease1;
    TMilkFinancialItem FValueAdd1;
    TStockFinancialParameter FVolumeAdj1;
    TStockFinancialParameter FDairyNZLevy1;
    TStockFinancialParameter FPremium;
    TStockFinancialParameter FDividend1;
    TMilkFinancialItem FIncrease2;
    TMilkFinancialItem FValueAdd2;
    TMilkFinancialItem FValueAddIncr2;
    TStockFinancialParameter FDividend2;
    TBrazilMilkFinancialItem FBrazil;
    TSimpleMilkFinancialItem FSimple;
};

}  // namespace verdane
