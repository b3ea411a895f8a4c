#pragma once

#include "model/PeriodList.h"

#include <cstdint>

namespace verdane {

class TPlanFinancialPeriod;
class TPlanFinancialPeriodSet;

// The money results of a plan (or of the aggregate plan of all open farms) by month, filled on
// first read by the owner's handler; its all, display and month sets are plan money sets. Every
// reader fills the list first; Add is for fill handlers.
class TPlanFinancialPeriodList : public TPeriodList {
public:
    explicit TPlanFinancialPeriodList(TUndoObject* owner);

    TPlanFinancialPeriod& Add();

    int Count();
    TPlanFinancialPeriod* GetPeriod(int index);
    // nullptr outside the list.
    TPlanFinancialPeriod* GetByDate(double date);
    TPlanFinancialPeriod* GetByStartDate(double date);
    TPlanFinancialPeriodSet& All();
    TPlanFinancialPeriodSet& Display();
    // nullptr before the run; an empty set after it.
    TPlanFinancialPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    // The code moved on by the list's offset years when IsOffset is set.
    TPlanFinancialPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                  bool IsOffset);
};

}  // namespace verdane
