#pragma once

#include "model/PeriodList.h"

namespace verdane {

// The milk results of a plan by ten-day third. Not built yet: its periods carry no data and no
// owner fills it.
class TMilkPeriodList : public TPeriodList {
public:
    explicit TMilkPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

}  // namespace verdane
