/*
 * Collects a plan's milking mobs once for the screens that use them; the list owns its entries,
 * while each entry merely points at its mob.
 */
#include "dairy/LactMobList.h"

#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"

namespace verdane {

TLactMob* TLactMobList::GetMob(int index) const {
    // An index out of range throws, and the returned pointer dies with Clear.
    return FList.at(static_cast<std::size_t>(index)).get();
}

TLactMob& TLactMobList::Add() {
    return *FList.emplace_back(std::make_unique<TLactMob>());
}

int TLactMobList::IndexOfMob(const TDairy* mob) const {
    for (int i = 0; i < Count(); ++i)
        if (GetMob(i)->Mob() == mob) return i;
    return -1;
}

void TLactMobList::Fill(TPlan& plan) {
    if (FIntact) return;
    Clear();
    ForEachMob(plan, [&](TMob& each) {
        auto* mob = dynamic_cast<TDairy*>(&each);
        if (!mob) return;
        if (mob->StockPeriods().AllUnits().All().Data().InclOffFarm().GrossMilk().Total() <= 0)
            return;
        mob->SetLockMilkProd(false);
        Add().SetMob(mob);
    });
    // Set even when no mob qualified, so an empty result is not searched for again.
    FIntact = true;
}

}  // namespace verdane
