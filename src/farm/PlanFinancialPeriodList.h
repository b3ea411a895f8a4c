#pragma once

#include "model/PeriodList.h"

namespace verdane {

// The money results of a plan by month. Not built yet: its periods carry no data and no owner fills
// it.
class TPlanFinancialPeriodList : public TPeriodList {
public:
    explicit TPlanFinancialPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

}  // namespace verdane
