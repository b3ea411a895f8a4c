/*
 * Converts a live weight at an event to a carcass weight through the farm's dressing-out item for
 * the mob's sex and age, giving 0 when mob, farm or item is absent.
 */
#include "herd/EventCarcass.h"

#include "farm/Farm.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"
#include "stock/MobClass.h"

namespace verdane {

float EventCarcassWt(const TMobEvent& event, float liveWt) {
    TMob* mob = event.Mob();
    auto* farm = mob ? dynamic_cast<TFarm*>(mob->Farm()) : nullptr;
    if (!farm) return 0;
    const float age = mob->GetAgeByDate(event.EventDate());
    // The cast drops any part month: 14.9 looks up 14.
    TDressingOutItem* item =
        farm->DressingOut().GetItem(mob->MobClass().Sex().Sex(), static_cast<int>(age));
    if (!item) return 0;
    const TEventList* list = mob->EventsIfAny();
    return item->GetCarcassWt(liveWt, list && list->JustWeaned(event.EventDate()));
}

}  // namespace verdane
