/*
 * Gives each list its area source: the all-units list at construction, the others whenever they
 * are asked for.
 */
#include "herd/StockPeriodListSet.h"

namespace verdane {

TStockPeriodListSet::TStockPeriodListSet(TUndoObject* owner, TUndoObject* areaSource,
                                         TPeriodListClass listClass)
    : TPeriodListSet(owner, listClass), FAreaSource(areaSource) {
    AllUnits().SetAreaSource(areaSource);
}

TPeriodList& TStockPeriodListSet::GetListByUnit(int unit) {
    auto& list = static_cast<TStockPeriodList&>(TPeriodListSet::GetListByUnit(unit));
    // Set after the base call, which answers the list without it; on later requests this only
    // stores the set's pointer again.
    list.SetAreaSource(FAreaSource);
    return list;
}

TStockPeriodList& TStockPeriodListSet::GetByUnit(int unit) {
    if (unit < 0) return AllUnits();
    return static_cast<TStockPeriodList&>(GetListByUnit(unit));
}

}  // namespace verdane
