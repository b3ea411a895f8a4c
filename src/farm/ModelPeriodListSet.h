#pragma once

#include "model/PeriodList.h"
#include "model/PeriodListSet.h"

namespace verdane {

// The pasture model results of an owner by period. Not built yet: its periods carry no pasture
// model data and no owner fills it.
class TModelPeriodList : public TPeriodList {
public:
    explicit TModelPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

// The pasture model result lists of an owner, one per farm unit.
class TModelPeriodListSet : public TPeriodListSet {
public:
    explicit TModelPeriodListSet(TUndoObject* owner)
        : TPeriodListSet(owner, &CreatePeriodList<TModelPeriodList>) {}
};

}  // namespace verdane
