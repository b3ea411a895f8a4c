#pragma once

#include "herd/MobPeriodSet.h"

namespace verdane {

// The set kind of mob-period lists: a mob-period set with averages by milking state.
class TDairyPeriodSet : public TMobPeriodSet {
public:
    explicit TDairyPeriodSet(TPeriodList* parentList) : TMobPeriodSet(parentList) {}
};

}  // namespace verdane
