/*
 * Gives typed access to a period list whose contents are computed on first read. The readers go
 * through EnsureFilled and cast what the base list returns; Add does not, since it supplies the
 * periods during the fill.
 */
#include "dairy/SuppPeriodList.h"

#include "dairy/SuppPeriod.h"
#include "dairy/SuppPeriodSet.h"

#include <memory>

namespace verdane {

// The factory passed here makes the list's sets TSuppPeriodSet objects, which the casts in the
// month, All and Display readers rely on.
TSuppPeriodList::TSuppPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TSuppPeriodSet>) {}

TSuppPeriod& TSuppPeriodList::Add() {
    auto period = std::make_unique<TSuppPeriod>(this);
    // Taken before the move: ownership passes to the list but the object stays where it is, so the
    // reference remains valid.
    TSuppPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TSuppPeriod* TSuppPeriodList::GetByDate(double date) {
    return static_cast<TSuppPeriod*>(EnsureFilled().GetItemByDate(date));
}

TSuppPeriod* TSuppPeriodList::GetByStartDate(double date) {
    return static_cast<TSuppPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

int TSuppPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TSuppPeriod* TSuppPeriodList::GetPeriod(int index) {
    return static_cast<TSuppPeriod*>(EnsureFilled().GetItem(index));
}

TSuppPeriodSet* TSuppPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TSuppPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TSuppPeriodSet* TSuppPeriodList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                      bool IsOffset) {
    return static_cast<TSuppPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

TSuppPeriodSet& TSuppPeriodList::All() {
    return static_cast<TSuppPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TSuppPeriodSet& TSuppPeriodList::Display() {
    return static_cast<TSuppPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

}  // namespace verdane
