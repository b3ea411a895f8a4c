/*
 * Wraps the generic period list for one mob, so that callers get mob types back. The readers go
 * through EnsureFilled, then cast what the base class returns; the casts are unchecked and hold
 * because the constructor and the adding methods create only dairy sets and dairy periods. Add and
 * BuildForUnit work on the list as it stands and never ask for a fill, since they are what the
 * fill itself uses.
 */
#include "herd/MobPeriodList.h"

#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodListSet.h"

namespace verdane {

TMobPeriodList::TMobPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TDairyPeriodSet>) {}

TMobPeriodList::~TMobPeriodList() = default;

// The reference is taken before the move, because the unique_ptr is empty afterwards and the list
// owns the period.
TMobPeriod& TMobPeriodList::Add() {
    auto period = std::make_unique<TDairyPeriod>(this, Dairy());
    TMobPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TMobPeriodSet& TMobPeriodList::All() {
    // The qualified call reaches the base version; this method hides it and only adds the fill and
    // the cast.
    return static_cast<TMobPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TMobPeriodSet& TMobPeriodList::Display() {
    return static_cast<TMobPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

TMobPeriodSet* TMobPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TMobPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TMobPeriodSet* TMobPeriodList::GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode,
                                                    bool IsOffset) {
    return static_cast<TMobPeriodSet*>(
        EnsureFilled().MonthsByCode().GetOffset(code, subCode, IsOffset));
}

TMobPeriod* TMobPeriodList::GetPeriod(int index) {
    return static_cast<TMobPeriod*>(EnsureFilled().GetItem(index));
}

int TMobPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TMobPeriod* TMobPeriodList::GetByDate(double date) {
    return static_cast<TMobPeriod*>(EnsureFilled().GetItemByDate(date));
}

TMobPeriod* TMobPeriodList::GetByStartDate(double date) {
    return static_cast<TMobPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

TMobPeriod* TMobPeriodList::GetByEndDate(double date) {
    return static_cast<TMobPeriod*>(EnsureFilled().GetItemByEndDate(date));
}

TMob* TMobPeriodList::Mob() const {
    // Only a successful cast is kept; for an owner of another type the cast is tried again on each
    // call.
    if (!m_mob) m_mob = dynamic_cast<TMob*>(Parent());
    return m_mob;
}

TDairy* TMobPeriodList::Dairy() const {
    if (!m_dairy) m_dairy = dynamic_cast<TDairy*>(Parent());
    return m_dairy;
}

void TMobPeriodList::MarkAsRunning() {
    SetRunning(true);
    SetIntact(false);
}

void TMobPeriodList::MarkAsIntact() {
    // Intact first: marking running made a list that is filling stale.
    SetIntact(true);
    SetRunning(false);
}

void TMobPeriodList::BuildForUnit(int) {
    Clear();
    if (TMob* mob = Mob()) {
        TMobPeriodSet& whole = mob->MobPeriods().AllUnits().All();
        for (int i = 0; i < whole.Count(); ++i) {
            TMobPeriod& source = *whole.GetPeriod(i);
            TMobPeriod& period = Add();
            period.SetStartDate(source.StartDate());
            period.SetEndDate(source.EndDate());
        }
    }
    // Comes after the last date is set, and also runs when the owner is no mob and the list stays
    // empty.
    RefreshSets();
}

TMobPeriod& TMobPeriodList::FindOrCreateByStartDate(std::int32_t day) {
    EnsureFilled();
    // An exact start must be tried first: splitting such a period would leave its front part
    // ending the day before it starts.
    if (auto* start = static_cast<TMobPeriod*>(GetItemByStartDate(day))) return *start;
    if (auto* holder = static_cast<TMobPeriod*>(GetItemByDate(day))) {
        // Read before the holder is shortened, as the later part takes over this end. With a
        // holder of days 100 to 130 and day 110, the holder becomes 100 to 109 and the new period
        // 110 to 130. Only the dates are set here.
        const double end = holder->EndDate();
        auto* later =
            static_cast<TMobPeriod*>(InsertAfter(holder, std::make_unique<TDairyPeriod>(this)));
        later->SetStartDate(day);
        later->SetEndDate(end);
        holder->SetEndDate(day - 1);
        return *later;
    }
    TMobPeriod& added = Add();
    added.SetStartDate(day);
    added.SetEndDate(day);
    return added;
}

void TMobPeriodList::EstablishWeanWeights() {
    EnsureFilled();
    for (int i = 0; i < GetItemCount(); ++i) {
        auto& period = static_cast<TMobPeriod&>(*GetItem(i));
        period.SetTotalNumber(TStockTransaction::stBorn, 0);
        period.SetTotalLiveWt(TStockTransaction::stBorn, 0.0f);
        period.SetTotalCarcassWt(TStockTransaction::stBorn, 0.0f);
    }
}

}  // namespace verdane
