#pragma once

#include "herd/MobPeriodList.h"
#include "model/PeriodListSet.h"

namespace verdane {

// A mob's result lists: the whole-mob list and one per farm unit asked for, each a mob-period
// list whose fill forwards to the set's handler.
class TMobPeriodListSet : public TPeriodListSet {
public:
    explicit TMobPeriodListSet(TUndoObject* owner)
        : TPeriodListSet(owner, &CreatePeriodList<TMobPeriodList>) {}

    TMobPeriodList& AllUnits() const {
        return static_cast<TMobPeriodList&>(TPeriodListSet::AllUnits());
    }
    // The whole-mob list for a negative unit, else the unit's own list, made once.
    TMobPeriodList& GetByUnit(int unit) {
        return static_cast<TMobPeriodList&>(GetListByUnit(unit));
    }
};

}  // namespace verdane
