#pragma once

// A steady farm of linked dairy mobs, run to stability when its results are first read: 150
// cows open in calf and 50 heifers in calf (the opening ones, then a purchase each later season)
// are transferred to them on 20 June; all are mated each October, the empty cows are sold in
// February and the rest culled to 150 in May. Their heifer calves go to a heifer-calf mob, sold
// the next May, and the rest to a bobby mob, sold on the 1st of each month from August to
// November. The run of whole seasons starts in June 2020. Used by the benchmarks and the tests.
#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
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

namespace verdane::test {

// The mobs of the herd, as AddLinkedHerd makes them.
struct LinkedHerdMobs {
    TEnterprise* enterprise = nullptr;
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

}  // namespace linked_herd

// A sale of every animal of the source on the day, less the kept number.
inline TSale& SellLinked(TDairy& mob, double day, TSaleSource source, std::int32_t keep) {
    auto& sale = static_cast<TSale&>(*mob.Events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(day);
    sale.SetSource(source);
    sale.Sell().SetVerb(TSaleVerb::svAll);
    if (keep > 0) {
        sale.Keep().SetActive(true);
        sale.Keep().SetVerb(TSaleVerb::svNumber);
        sale.Keep().SetNumber(keep);
    }
    return sale;
}

// A dairy heifer mob opening on the run's first day with the head, weight and age.
inline TDairy& AddLinkedMob(TEnterprise& enterprise, std::string_view name, bool mixedAge,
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

// Adds the herd, as an enterprise "Dairy", to the plan of a farm whose run of whole seasons
// starts in June 2020. The caller resolves the transfers (TFarmData::ResolveAllTransfers).
inline LinkedHerdMobs AddLinkedHerd(TFarm& farm, int seasons) {
    LinkedHerdMobs mobs;
    mobs.enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    mobs.enterprise->SetName("Dairy");
    TEnterprise& enterprise = *mobs.enterprise;
    mobs.cows = &AddLinkedMob(enterprise, "Cows", true, 0, 150, 500);
    TDairy& cows = *mobs.cows;
    TDairyMating& carried = *cows.Events().Initial().Matings().AddMating();
    carried.SetEventDate(EncodeDate(2019, 10, 20));
    linked_herd::setCalfRules(carried);
    for (int season = 0; season < seasons; ++season) {
        auto& mating = static_cast<TDairyMating&>(*cows.Events().AddEvent(TDairyMating::Info));
        mating.SetEventDate(EncodeDate(2020 + season, 10, 20));
        linked_herd::setCalfRules(mating);
    }
    for (int season = 0; season < seasons; ++season) {
        SellLinked(cows, EncodeDate(2021 + season, 2, 15), TSaleSource::dpsEmpty, 0);
        SellLinked(cows, EncodeDate(2021 + season, 5, 20), TSaleSource::dpsAll, 150);
    }
    mobs.calves = &AddLinkedMob(enterprise, "Heifer Calves", false, 0, 0, 35);
    mobs.bobbies = &AddLinkedMob(enterprise, "Bobbies", false, 0, 0, 35);
    for (int season = 0; season < seasons; ++season) {
        SellLinked(*mobs.calves, EncodeDate(2021 + season, 5, 15), TSaleSource::dpsAll, 0);
        for (int month = 8; month <= 11; ++month)
            SellLinked(*mobs.bobbies, EncodeDate(2020 + season, month, 1), TSaleSource::dpsAll, 0);
    }
    mobs.heifers = &AddLinkedMob(enterprise, "Heifers", false, 22, 50, 420);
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

// The herd on a farm "Home" of its own, with the transfers resolved.
class LinkedHerd {
public:
    explicit LinkedHerd(int seasons) {
        m_farm.SetName("Home");
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12 * seasons);
        }
        m_mobs = AddLinkedHerd(m_farm, seasons);
        m_root.ResolveAllTransfers();
    }
    LinkedHerd(const LinkedHerd&) = delete;
    LinkedHerd& operator=(const LinkedHerd&) = delete;

    TFarmData& root() { return m_root; }
    TFarm& farm() { return m_farm; }
    TPlan& plan() { return *m_farm.Plan(); }
    TEnterprise& enterprise() { return *m_mobs.enterprise; }
    TDairy& cows() { return *m_mobs.cows; }
    TDairy& calves() { return *m_mobs.calves; }
    TDairy& bobbies() { return *m_mobs.bobbies; }
    TDairy& heifers() { return *m_mobs.heifers; }

    static TSale& Sell(TDairy& mob, double day, TSaleSource source, std::int32_t keep) {
        return SellLinked(mob, day, source, keep);
    }
    static TDairy& AddMob(TEnterprise& enterprise, std::string_view name, bool mixedAge,
                          std::int32_t startAge, std::int32_t number, float liveWt) {
        return AddLinkedMob(enterprise, name, mixedAge, startAge, number, liveWt);
    }

private:
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    LinkedHerdMobs m_mobs;
};

}  // namespace verdane::test
