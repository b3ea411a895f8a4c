#pragma once

#include "model/PeriodList.h"

namespace verdane {

// The stock money of an owner by run month. Not built yet: its periods carry no data and no
// owner fills it.
class TStockFinancialPeriodList : public TPeriodList {
public:
    explicit TStockFinancialPeriodList(TUndoObject* owner) : TPeriodList(owner) {}
};

}  // namespace verdane
