#pragma once

#include "stock/StockPriceGroup.h"

namespace verdane {

struct ClassInfo;

// The dairy market, the one that prices stock: works bull, heifer and cow, the R1, R2 and MA
// heifers and bulls, and the bobby calf.
class TDairyPrices : public TStockPriceGroup {
public:
    static const ClassInfo& Info;
    explicit TDairyPrices(TUndoObject* parent);

    TStockPriceClass* WorksBull() const { return GetClassByIndex(0); }
    TStockPriceClass* WorksHeifer() const { return GetClassByIndex(1); }
    TStockPriceClass* WorksCow() const { return GetClassByIndex(2); }
    TStockPriceClass* R1Heifer() const { return GetClassByIndex(3); }
    TStockPriceClass* R2Heifer() const { return GetClassByIndex(4); }
    TStockPriceClass* MACow() const { return GetClassByIndex(5); }
    TStockPriceClass* R1Bull() const { return GetClassByIndex(6); }
    TStockPriceClass* R2Bull() const { return GetClassByIndex(7); }
    TStockPriceClass* MABull() const { return GetClassByIndex(8); }
    TStockPriceClass* Bobby() const { return GetClassByIndex(9); }
    TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const override;
    // The built-in sale charges, long-term seasonal factors and relativities (NZD).
    void InitialiseWithData() override;
};

}  // namespace verdane
