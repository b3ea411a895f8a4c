#pragma once

#include "Common/CashValues.h"
#include "Common/StoreObject.h"

namespace verdane {

struct ClassInfo;

// One sale charge by channel: when stock is bought, sold store, or sold to works. Amounts are
// money in the display currency. Children: Name 0 (left empty), Purchase 1, Store 2, Works 3.
class TSaleChargeItem : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TSaleChargeItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Purchase() const { return FPurchase.Value(); }
    void SetPurchase(float x) { FPurchase.SetValue(x); }
    float Store() const { return FStore.Value(); }
    void SetStore(float x) { FStore.SetValue(x); }
    float Works() const { return FWorks.Value(); }
    void SetWorks(float x) { FWorks.SetValue(x); }

    // Each amount times Proportion, in the currency it is stored in.
    void Scale(float Proportion);

    // Legacy body: Purchase, Store, Works, each a money value's legacy body; no name.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FPurchase;
    TFarmCashSingle FStore;
    TFarmCashSingle FWorks;
};

// Multiplies a money value by a proportion without converting it out of its own currency.
void scaleCash(TCashSingle& value, float Proportion);

}  // namespace verdane
