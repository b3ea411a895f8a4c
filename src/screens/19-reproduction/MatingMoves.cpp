/*
 * Moves a mating between the mob's event list and its opening purchase's history when its date
 * crosses the run start, and hands back the object that now stands for it. After a move the mating
 * passed in has been deleted from its list, so callers go on with the returned one.
 */
#include "screens/19-reproduction/MatingMoves.h"

#include "Common/Calendar.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"

namespace verdane {

TMatingPlace PlaceMatingByDate(TDairyMating& mating) {
    TMob* mob = mating.GetAncestor<TMob>();
    if (!mob || !mating.Farm()) return {&mating, TMatingMove::None};
    TEventList& events = mob->Events();
    TPurchase& opening = events.Initial();
    const double runStart = mating.Cal()->Run()->StartDate();
    // A date equal to the run start counts as inside the run, so at most one of the two moves
    // applies.
    if (mating.EventDate() < runStart && !mating.Historical()) {
        const int index = events.IndexOf(&mating);
        if (index < 0) return {&mating, TMatingMove::None};
        TDairyMating* copy = opening.Matings().AddMating();
        // Copied before the deletion, while the original is still in its list.
        copy->Assign(mating);
        events.DeleteItem(index);
        events.RefreshSets();
        return {copy, TMatingMove::IntoHistory};
    }
    if (mating.EventDate() >= runStart && mating.CarryingAcquisition() == &opening) {
        auto* event = static_cast<TDairyMating*>(events.AddEvent(TDairyMating::Info));
        event->Assign(mating);
        opening.Matings().DeleteMating(&mating);
        events.RefreshSets();
        // A mating back in the run changes what the mob's run starts from.
        mob->MobPeriods().AllUnits().ForceRun(false);
        return {event, TMatingMove::OutOfHistory};
    }
    return {&mating, TMatingMove::None};
}

}  // namespace verdane
