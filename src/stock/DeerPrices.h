#pragma once

#include "stock/StockPriceGroup.h"

namespace verdane {

struct ClassInfo;

// The deer market: works stag and hind, then the R1, R2 and MA hinds and stags.
class TDeerPrices : public TStockPriceGroup {
public:
    static const ClassInfo& Info;
    explicit TDeerPrices(TUndoObject* parent);

    TStockPriceClass* WorksStag() const { return GetClassByIndex(0); }
    TStockPriceClass* WorksHind() const { return GetClassByIndex(1); }
    TStockPriceClass* R1Hind() const { return GetClassByIndex(2); }
    TStockPriceClass* R2Hind() const { return GetClassByIndex(3); }
    TStockPriceClass* MAHind() const { return GetClassByIndex(4); }
    TStockPriceClass* R1Stag() const { return GetClassByIndex(5); }
    TStockPriceClass* R2Stag() const { return GetClassByIndex(6); }
    TStockPriceClass* MAStag() const { return GetClassByIndex(7); }
    TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const override;
    // The built-in sale charges, long-term seasonal factors and relativities (NZD).
    void InitialiseWithData() override;
    // Files before 6210 follow the classes with one more class record, read into the MA stag.
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
