#pragma once

#include "model/PeriodList.h"

#include <cstdint>

namespace verdane {

class TDairy;
class TMob;
class TMobPeriod;
class TMobPeriodSet;

// A mob's run results: its mob periods in date order, with the all, display, month and third
// sets (dairy period sets). The readers fill the list first, which runs the herd when the results
// are stale; Add, MarkAsRunning, MarkAsIntact and BuildForUnit are for the run and the fill.
class TMobPeriodList : public TPeriodList {
public:
    explicit TMobPeriodList(TUndoObject* owner);
    ~TMobPeriodList() override;

    // Appends a new dairy period.
    TMobPeriod& Add();
    TMobPeriodSet& All();
    TMobPeriodSet& Display();
    // nullptr before the run.
    TMobPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TMobPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    TMobPeriod* GetPeriod(int index);
    int Count();
    // nullptr outside the list.
    TMobPeriod* GetByDate(double date);
    TMobPeriod* GetByStartDate(double date);
    TMobPeriod* GetByEndDate(double date);
    // The owner as a mob, and as a dairy mob; nullptr when it is none. Kept once found: the
    // owner of a list does not change.
    TMob* Mob() const;
    TDairy* Dairy() const;

    void MarkAsRunning();
    void MarkAsIntact();
    // Empties the list and gives it a period of the same dates, without animals, for each
    // period of the mob's whole-mob list; the unit is not used.
    void BuildForUnit(int unit);
    // The period starting on day; else the one holding it is split there and its later part
    // answered; else a one-day period starting on day is appended.
    TMobPeriod& FindOrCreateByStartDate(std::int32_t day);
    // Zero numbers, live and carcass weights born in every period.
    void EstablishWeanWeights();

private:
    mutable TMob* m_mob = nullptr;
    mutable TDairy* m_dairy = nullptr;
};

}  // namespace verdane
