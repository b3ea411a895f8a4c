#pragma once

#include "model/PeriodList.h"

#include <cstdint>

namespace verdane {

class TStockFinancialPeriod;
class TStockFinancialPeriodSet;

// The stock money of an owner (a mob, an enterprise, a species group) by period, filled on
// first read by the owner's handler; its sets are stock money sets. Every reader fills the list
// first; Add is for fill handlers.
class TStockFinancialPeriodList : public TPeriodList {
public:
    explicit TStockFinancialPeriodList(TUndoObject* owner);

    TStockFinancialPeriod& Add();

    int Count();
    TStockFinancialPeriod* GetPeriod(int index);
    // nullptr outside the list.
    TStockFinancialPeriod* GetByDate(double date);
    TStockFinancialPeriod* GetByStartDate(double date);
    TStockFinancialPeriodSet& All();
    TStockFinancialPeriodSet& Display();
    // nullptr before the run.
    TStockFinancialPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TStockFinancialPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                   bool IsOffset);
};

}  // namespace verdane
