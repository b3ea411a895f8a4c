#pragma once

#include "stock/StockPriceGroup.h"

namespace verdane {

struct ClassInfo;

// The prime beef market: works steer, heifer and cow, then the R1, R2 and MA heifers and steers.
class TPrimePrices : public TStockPriceGroup {
public:
    static const ClassInfo& Info;
    explicit TPrimePrices(TUndoObject* parent);

    TStockPriceClass* WorksSteer() const { return GetClassByIndex(0); }
    TStockPriceClass* WorksHeifer() const { return GetClassByIndex(1); }
    TStockPriceClass* WorksCow() const { return GetClassByIndex(2); }
    TStockPriceClass* R1Heifer() const { return GetClassByIndex(3); }
    TStockPriceClass* R2Heifer() const { return GetClassByIndex(4); }
    TStockPriceClass* MACow() const { return GetClassByIndex(5); }
    TStockPriceClass* R1Steer() const { return GetClassByIndex(6); }
    TStockPriceClass* R2Steer() const { return GetClassByIndex(7); }
    TStockPriceClass* MASteer() const { return GetClassByIndex(8); }
    TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const override;
    // The built-in sale charges, long-term seasonal factors and relativities (NZD).
    void InitialiseWithData() override;
    // Files from 6335 to 6353 follow the group with the record of the dairy group's bobby class,
    // read into the bobby class of the stock prices that own this group.
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
