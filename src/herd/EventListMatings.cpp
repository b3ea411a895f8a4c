// The event list's look-ups of dairy matings by calving year.
#include "herd/EventList.h"

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "herd/CalvingUtil.h"
#include "herd/DairyMating.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"

namespace verdane {

// Matings in the list win over those in the opening history, and the history is read from its end,
// so the last one added wins there. Gives null if neither holds the year.
TDairyMating* TEventList::FindMatingByCalvingYear1(std::int32_t year) const {
    for (int i = 0; i < Count(); ++i)
        if (auto* mating = dynamic_cast<TDairyMating*>(GetEvent(i));
            mating && mating->CalvingYear() == year)
            return mating;
    const TMatingHistory& history = Initial().Matings();
    for (int i = history.Count() - 1; i >= 0; --i)
        if (TDairyMating* mating = history.GetMating(i); mating->CalvingYear() == year)
            return mating;
    return nullptr;
}

TDairyMating* TEventList::FindOrCreateMatingByCalvingYear(std::int32_t year) {
    if (TDairyMating* found = FindMatingByCalvingYear1(year)) return found;
    // Supplies the default mating date when the parent is not a dairy mob.
    static const TCalvingUtil standAlone;
    auto* mob = dynamic_cast<TDairy*>(Parent());
    const double date = (mob ? mob->Calving() : standAlone).DefaultMatingDate(year);
    TDairyMating* mating = nullptr;
    // A mating dated before the run begins goes to the opening history, any other becomes an
    // event. Without a farm the calendar is not read.
    if (Farm() && date < Cal()->Run()->StartDate())
        mating = Initial().Matings().AddMating();
    else
        mating = static_cast<TDairyMating*>(AddEventByType(TMobEventType::etMate2));
    mating->SetEventDate(date);
    if (mob && mob->CalvingYearRound()) mating->SetMated(true);
    return mating;
}

}  // namespace verdane
