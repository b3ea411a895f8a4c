#pragma once

#include "herd/StockPeriodList.h"
#include "model/PeriodListSet.h"

namespace verdane {

// The stock result lists of an owner: the all-units list, and a list of its own for each farm
// unit numbered 1000 or more. Every list gets the set's area source.
class TStockPeriodListSet : public TPeriodListSet {
public:
    TStockPeriodListSet(TUndoObject* owner, TUndoObject* areaSource,
                        TPeriodListClass listClass = &CreatePeriodList<TStockPeriodList>);

    TUndoObject* AreaSource() const { return FAreaSource; }
    TStockPeriodList& AllUnits() const {
        return static_cast<TStockPeriodList&>(TPeriodListSet::AllUnits());
    }
    // -1 and units below 1000 answer the all-units list; from 1000 the unit's own list, made
    // once, whose fill forwards to the set's handler.
    TStockPeriodList& GetByUnit(int unit);
    TPeriodList& GetListByUnit(int unit) override;

private:
    TUndoObject* FAreaSource;
};

}  // namespace verdane
