#pragma once

#include "stock/StockPriceGroup.h"

namespace verdane {

struct ClassInfo;

// The sheep market: works lamb and sheep, then the ewe, ram and wether lambs, hoggets and mature
// animals. Weights show one decimal.
class TSheepPrices : public TStockPriceGroup {
public:
    static const ClassInfo& Info;
    explicit TSheepPrices(TUndoObject* parent);

    static constexpr int EweLambIndex = 2;
    static constexpr int RamLambIndex = 5;
    static constexpr int WetherLambIndex = 8;

    TStockPriceClass* WorksLamb() const { return GetClassByIndex(0); }
    TStockPriceClass* WorksSheep() const { return GetClassByIndex(1); }
    TStockPriceClass* EweLamb() const { return GetClassByIndex(2); }
    TStockPriceClass* EweHogget() const { return GetClassByIndex(3); }
    TStockPriceClass* MAEwe() const { return GetClassByIndex(4); }
    TStockPriceClass* RamLamb() const { return GetClassByIndex(5); }
    TStockPriceClass* RamHogget() const { return GetClassByIndex(6); }
    TStockPriceClass* MARam() const { return GetClassByIndex(7); }
    TStockPriceClass* WetherLamb() const { return GetClassByIndex(8); }
    TStockPriceClass* WetherHogget() const { return GetClassByIndex(9); }
    TStockPriceClass* MAWether() const { return GetClassByIndex(10); }
    TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const override;
    // The built-in sale charges, long-term seasonal factors and relativities (NZD).
    void InitialiseWithData() override;
};

}  // namespace verdane
