/*
 * Gives typed access to a plan's milk periods and their sets. The base list stores the periods and
 * makes the sets through the factory passed by the constructor, which is what the casts here rely
 * on. The readers call EnsureFilled before they look anything up; Add does not, as it serves the
 * fill itself.
 */
#include "dairy/MilkPeriodList.h"

#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodSet.h"

#include <memory>

namespace verdane {

TMilkPeriodList::TMilkPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TMilkPeriodSet>) {}

TMilkPeriod& TMilkPeriodList::Add() {
    auto period = std::make_unique<TMilkPeriod>(this);
    // The reference is taken before the move, which leaves period empty; the object itself stays
    // where it is.
    TMilkPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TMilkPeriod* TMilkPeriodList::GetByCode(std::int32_t code) {
    EnsureFilled();
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItem(i)->MonthCode() == code) return static_cast<TMilkPeriod*>(GetItem(i));
    return nullptr;
}

TMilkPeriod* TMilkPeriodList::GetByDate(double date) {
    return static_cast<TMilkPeriod*>(EnsureFilled().GetItemByDate(date));
}

TMilkPeriod* TMilkPeriodList::GetByStartDate(double date) {
    return static_cast<TMilkPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

int TMilkPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TMilkPeriod* TMilkPeriodList::GetPeriod(int index) {
    return static_cast<TMilkPeriod*>(EnsureFilled().GetItem(index));
}

TMilkPeriodSet* TMilkPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TMilkPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TMilkPeriodSet* TMilkPeriodList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                      bool IsOffset) {
    return static_cast<TMilkPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

TMilkPeriodSet& TMilkPeriodList::All() {
    // The qualified name makes sure that the base class's All runs, not this one again.
    return static_cast<TMilkPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TMilkPeriodSet& TMilkPeriodList::Display() {
    return static_cast<TMilkPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

}  // namespace verdane
