#pragma once

// The herd of linked mobs of a steady farm of 200 cows, shared by the cluster benchmark and the
// batch farms. 150 cows open in calf and 50 heifers in calf (the opening ones, then a purchase
// each later season) join them on 20 June; all are mated each October, the empty cows are sold
// in February and the rest culled to 150 in May. Their heifer calves go to a heifer-calf mob
// (22 % of the cows' worth), sold the next May, and the rest to a bobby mob, sold on the 1st of
// each month from August to November. The farm's run starts in June 2020.
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "platform/rtl/DateTime.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <cstdint>
#include <string_view>

namespace verdane::bench {

struct LinkedHerdMobs {
    TDairy* cows = nullptr;
    TDairy* calves = nullptr;
    TDairy* bobbies = nullptr;
    TDairy* heifers = nullptr;
};

namespace linked_herd {

inline void setCalfRules(TDairyMating& mating) {
    mating.SetMated(true);
    mating.CalvingMobFemale1().Initialise(true, 200, "Bobbies", "Heifer Calves");
    mating.CalvingMobMale1().Initialise(false, 200, "Bobbies", "Heifer Calves");
}

// A sale of every animal of the source on the day, less the kept number.
inline void sell(TDairy& mob, double day, TSaleSource source, std::int32_t keep) {
    auto& sale = static_cast<TSale&>(*mob.Events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(day);
    sale.SetSource(source);
    sale.Sell().SetVerb(TSaleVerb::svAll);
    if (keep > 0) {
        sale.Keep().SetActive(true);
        sale.Keep().SetVerb(TSaleVerb::svNumber);
        sale.Keep().SetNumber(keep);
    }
}

inline TDairy& addMob(TEnterprise& enterprise, std::string_view name, bool mixedAge,
                      std::int32_t startAge, std::int32_t number, float liveWt) {
    auto* mob = static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
    mob->Names().SetByCode(202006, name);
    mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    mob->SetMixedAge(mixedAge);
    mob->SetStartAge(startAge);
    TPurchase& opening = mob->Events().Initial();
    opening.SetNumber(number);
    opening.SetLiveWt(liveWt);
    opening.SetLiveCV(0.1f);
    opening.SetBCS(4.5f);
    opening.SetBCSCV(0.1f);
    return *mob;
}

}  // namespace linked_herd

// Adds the herd, as an enterprise "Dairy", to the plan of a farm whose run of whole seasons
// starts in June 2020. The caller resolves the transfers (TFarmData::ResolveAllTransfers).
inline LinkedHerdMobs AddLinkedHerd(TFarm& farm, int seasons) {
    using namespace linked_herd;
    LinkedHerdMobs mobs;
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    enterprise->SetName("Dairy");
    mobs.cows = &addMob(*enterprise, "Cows", true, 0, 150, 500);
    TDairy& cows = *mobs.cows;
    TDairyMating& carried = *cows.Events().Initial().Matings().AddMating();
    carried.SetEventDate(EncodeDate(2019, 10, 20));
    setCalfRules(carried);
    for (int season = 0; season < seasons; ++season) {
        auto& mating = static_cast<TDairyMating&>(*cows.Events().AddEvent(TDairyMating::Info));
        mating.SetEventDate(EncodeDate(2020 + season, 10, 20));
        setCalfRules(mating);
    }
    for (int season = 0; season < seasons; ++season) {
        sell(cows, EncodeDate(2021 + season, 2, 15), TSaleSource::dpsEmpty, 0);
        sell(cows, EncodeDate(2021 + season, 5, 20), TSaleSource::dpsAll, 150);
    }
    mobs.calves = &addMob(*enterprise, "Heifer Calves", false, 0, 0, 35);
    mobs.bobbies = &addMob(*enterprise, "Bobbies", false, 0, 0, 35);
    for (int season = 0; season < seasons; ++season) {
        sell(*mobs.calves, EncodeDate(2021 + season, 5, 15), TSaleSource::dpsAll, 0);
        for (int month = 8; month <= 11; ++month)
            sell(*mobs.bobbies, EncodeDate(2020 + season, month, 1), TSaleSource::dpsAll, 0);
    }
    mobs.heifers = &addMob(*enterprise, "Heifers", false, 22, 50, 420);
    TDairy& heifers = *mobs.heifers;
    heifers.Events().Initial().Matings().AddMating()->SetEventDate(EncodeDate(2019, 10, 1));
    heifers.Events().Initial().Matings().GetMating(0)->SetMated(true);
    for (int season = 0; season < seasons; ++season) {
        if (season > 0) {
            auto& purchase = static_cast<TPurchase&>(
                *heifers.Events().AddEventByType(TMobEventType::etPurchase));
            purchase.SetEventDate(EncodeDate(2020 + season, 6, 5));
            purchase.SetNumber(50);
            purchase.SetLiveWt(420);
            TDairyMating& inCalf = *purchase.Matings().AddMating();
            inCalf.SetEventDate(EncodeDate(2019 + season, 10, 1));
            inCalf.SetMated(true);
        }
        auto& transfer = static_cast<TTransferOut&>(
            *heifers.Events().AddEventByType(TMobEventType::etTransferOut));
        transfer.SetEventDate(EncodeDate(2020 + season, 6, 20));
        transfer.Sell().SetVerb(TSaleVerb::svAll);
        transfer.Dest().SetName("Cows");
    }
    for (TDairy* mob : {mobs.cows, mobs.calves, mobs.bobbies, mobs.heifers})
        mob->Events().RefreshSets();
    return mobs;
}

}  // namespace verdane::bench
