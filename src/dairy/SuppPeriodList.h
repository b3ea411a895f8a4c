#pragma once

#include "model/PeriodList.h"

#include <cstdint>

namespace verdane {

class TSuppPeriod;
class TSuppPeriodSet;

// A supplement's inventory by ten-day third of the run, filled on first read by the
// supplement's inventory fill; its sets are supplement-period sets. Every reader fills the list
// first; Add is for the fill. Never stored.
class TSuppPeriodList : public TPeriodList {
public:
    explicit TSuppPeriodList(TUndoObject* owner);

    TSuppPeriod& Add();
    // nullptr outside the list.
    TSuppPeriod* GetByDate(double date);
    TSuppPeriod* GetByStartDate(double date);
    int Count();
    TSuppPeriod* GetPeriod(int index);
    // nullptr before the run.
    TSuppPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TSuppPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    TSuppPeriodSet& All();
    TSuppPeriodSet& Display();
};

}  // namespace verdane
