#pragma once

#include "model/PeriodList.h"
#include "model/PeriodListSet.h"

namespace verdane {

// The stock results of an owner by period. Not built yet: its periods carry no stock data and
// no owner fills it.
class TStockPeriodList : public TPeriodList {
public:
    explicit TStockPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

// The stock result lists of an owner, one per farm unit.
class TStockPeriodListSet : public TPeriodListSet {
public:
    explicit TStockPeriodListSet(TUndoObject* owner)
        : TPeriodListSet(owner, &CreatePeriodList<TStockPeriodList>) {}
};

}  // namespace verdane
