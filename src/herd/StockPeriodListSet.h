#pragma once

#include "herd/StockPeriodList.h"
#include "model/PeriodListSet.h"

namespace verdane {

// The stock result lists of an owner: the all-units list, and a list of its own for each farm
// unit. Every list gets the set's area source.
class TStockPeriodListSet : public TPeriodListSet {
public:
    TStockPeriodListSet(TUndoObject* owner, TUndoObject* areaSource,
                        TPeriodListClass listClass = &CreatePeriodList<TStockPeriodList>);

    TUndoObject* AreaSource() const { return FAreaSource; }
    TStockPeriodList& AllUnits() const {
        return static_cast<TStockPeriodList&>(TPeriodListSet::AllUnits());
    }
    // A negative unit answers the all-units list. Any other number answers the list of its own,
    // made once, whose fill forwards to the set's handler: a farm unit's index (0 to 999) the
    // list of that unit's animals only, a number from 1000 a list the owners fill with all units.
    TStockPeriodList& GetByUnit(int unit);
    TPeriodList& GetListByUnit(int unit) override;

private:
    TUndoObject* FAreaSource;
};

}  // namespace verdane
