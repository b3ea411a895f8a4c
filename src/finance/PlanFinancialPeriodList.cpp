/*
 * Gives typed access to a plan's money periods and their sets. Readers go through EnsureFilled, so
 * the list is filled before the base class looks anything up, while Add goes straight to the list
 * because the filling itself calls it. The static casts hold as long as the periods are made by
 * Add and the sets by the factory given to the constructor.
 */
#include "finance/PlanFinancialPeriodList.h"

#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodSet.h"

#include <memory>

namespace verdane {

TPlanFinancialPeriodList::TPlanFinancialPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TPlanFinancialPeriodSet>) {}

TPlanFinancialPeriod& TPlanFinancialPeriodList::Add() {
    auto period = std::make_unique<TPlanFinancialPeriod>(this);
    // The reference is taken before the move, since period is empty afterwards; the object itself
    // does not move.
    TPlanFinancialPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

int TPlanFinancialPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TPlanFinancialPeriod* TPlanFinancialPeriodList::GetPeriod(int index) {
    return static_cast<TPlanFinancialPeriod*>(EnsureFilled().GetItem(index));
}

TPlanFinancialPeriod* TPlanFinancialPeriodList::GetByDate(double date) {
    return static_cast<TPlanFinancialPeriod*>(EnsureFilled().GetItemByDate(date));
}

TPlanFinancialPeriod* TPlanFinancialPeriodList::GetByStartDate(double date) {
    return static_cast<TPlanFinancialPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

TPlanFinancialPeriodSet& TPlanFinancialPeriodList::All() {
    // Names the base's All, since this class has an All of its own that fills and casts.
    return static_cast<TPlanFinancialPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TPlanFinancialPeriodSet& TPlanFinancialPeriodList::Display() {
    return static_cast<TPlanFinancialPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

TPlanFinancialPeriodSet* TPlanFinancialPeriodList::GetMonthByCode(std::int32_t code,
                                                                  std::int32_t subCode) {
    return static_cast<TPlanFinancialPeriodSet*>(
        EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TPlanFinancialPeriodSet* TPlanFinancialPeriodList::GetMonthByCodeOffset(std::int32_t code,
                                                                        std::int32_t subCode,
                                                                        bool IsOffset) {
    return static_cast<TPlanFinancialPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

}  // namespace verdane
