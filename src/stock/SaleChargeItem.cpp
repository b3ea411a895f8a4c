/*
 * Holds one charge as three separate money amounts, one for each sales channel, and scales or
 * streams them together. Scaling works on the stored amounts through scaleCash, which other price
 * classes share.
 */
#include "stock/SaleChargeItem.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TSaleChargeItem::Info = RegisterClass<TSaleChargeItem>("TSaleChargeItem");

void scaleCash(TCashSingle& value, float Proportion) {
    // The product is formed in double and rounded once to float; a stored 12 times 1.5 becomes 18,
    // still in its own currency.
    value.SetStoredValue(static_cast<float>(static_cast<double>(value.StoredValue()) * Proportion));
}

TSaleChargeItem::TSaleChargeItem(TUndoObject* parent)
    : TStoreObject(parent), FPurchase(this), FStore(this), FWorks(this) {}

const ChildTable& TSaleChargeItem::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Purchase", 1, &ChildOf<&TSaleChargeItem::FPurchase>},
                                   {"Store", 2, &ChildOf<&TSaleChargeItem::FStore>},
                                   {"Works", 3, &ChildOf<&TSaleChargeItem::FWorks>}});
    return table;
}

void TSaleChargeItem::Scale(float Proportion) {
    scaleCash(FPurchase, Proportion);
    scaleCash(FStore, Proportion);
    scaleCash(FWorks, Proportion);
}

void TSaleChargeItem::WriteStream(MemoryStream& s) {
    FPurchase.WriteStream(s);
    FStore.WriteStream(s);
    FWorks.WriteStream(s);
}

void TSaleChargeItem::ReadStream(MemoryStream& s) {
    // The order must match WriteStream, or amounts would land in the wrong channel.
    FPurchase.ReadStream(s);
    FStore.ReadStream(s);
    FWorks.ReadStream(s);
}

}  // namespace verdane
