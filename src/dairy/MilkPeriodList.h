#pragma once

#include "model/PeriodList.h"

#include <cstdint>

namespace verdane {

class TMilkPeriod;
class TMilkPeriodSet;

// A plan's milk by ten-day third, filled on first read by the plan; its sets are milk-period
// sets. Every reader fills the list first; Add is for the fill handler.
class TMilkPeriodList : public TPeriodList {
public:
    explicit TMilkPeriodList(TUndoObject* owner);

    TMilkPeriod& Add();

    // The first period of the month code (its first third); nullptr when there is none.
    TMilkPeriod* GetByCode(std::int32_t code);
    // nullptr outside the list.
    TMilkPeriod* GetByDate(double date);
    TMilkPeriod* GetByStartDate(double date);
    int Count();
    TMilkPeriod* GetPeriod(int index);
    // nullptr before the run.
    TMilkPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TMilkPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    TMilkPeriodSet& All();
    TMilkPeriodSet& Display();
};

}  // namespace verdane
