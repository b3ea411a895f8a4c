#pragma once

#include "stock/StockPriceGroup.h"

namespace verdane {

struct ClassInfo;

// The bull beef market: one works class, then the R1, R2 and MA bulls.
class TBullPrices : public TStockPriceGroup {
public:
    static const ClassInfo& Info;
    explicit TBullPrices(TUndoObject* parent);

    TStockPriceClass* WorksBull() const { return GetClassByIndex(0); }
    TStockPriceClass* R1Bull() const { return GetClassByIndex(1); }
    TStockPriceClass* R2Bull() const { return GetClassByIndex(2); }
    TStockPriceClass* MABull() const { return GetClassByIndex(3); }
    TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const override;
    // The built-in sale charges, long-term seasonal factors and relativities (NZD).
    void InitialiseWithData() override;
};

}  // namespace verdane
