#pragma once

#include "model/PeriodList.h"
#include "model/PeriodListSet.h"

namespace verdane {

// The land results of an owner by period. Not built yet: its periods carry no land data and
// no owner fills it.
class TLandPeriodList : public TPeriodList {
public:
    explicit TLandPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

// The land result lists of an owner, one per farm unit.
class TLandPeriodListSet : public TPeriodListSet {
public:
    explicit TLandPeriodListSet(TUndoObject* owner)
        : TPeriodListSet(owner, &CreatePeriodList<TLandPeriodList>) {}
};

}  // namespace verdane
