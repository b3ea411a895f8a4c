#pragma once

#include "model/PeriodList.h"

namespace verdane {

// The sales and purchases of a plan by month. Not built yet: its periods carry no data and no owner
// fills it.
class TMonthPeriodList : public TPeriodList {
public:
    explicit TMonthPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

}  // namespace verdane
