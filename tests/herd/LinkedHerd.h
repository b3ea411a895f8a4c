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

class LinkedHerd {
public:
    explicit LinkedHerd(int seasons) {
        m_farm.SetName("Home");
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12 * seasons);
        }
        m_enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_enterprise->SetName("Dairy");
        TEnterprise& enterprise = *m_enterprise;
        m_cows = &AddMob(enterprise, "Cows", true, 0, 150, 500);
        TDairyMating& carried = *m_cows->Events().Initial().Matings().AddMating();
        carried.SetEventDate(EncodeDate(2019, 10, 20));
        setCalfRules(carried);
        for (int season = 0; season < seasons; ++season) {
            auto& mating =
                static_cast<TDairyMating&>(*m_cows->Events().AddEvent(TDairyMating::Info));
            mating.SetEventDate(EncodeDate(2020 + season, 10, 20));
            setCalfRules(mating);
        }
        for (int season = 0; season < seasons; ++season) {
            Sell(*m_cows, EncodeDate(2021 + season, 2, 15), TSaleSource::dpsEmpty, 0);
            Sell(*m_cows, EncodeDate(2021 + season, 5, 20), TSaleSource::dpsAll, 150);
        }
        m_calves = &AddMob(enterprise, "Heifer Calves", false, 0, 0, 35);
        m_bobbies = &AddMob(enterprise, "Bobbies", false, 0, 0, 35);
        for (int season = 0; season < seasons; ++season) {
            Sell(*m_calves, EncodeDate(2021 + season, 5, 15), TSaleSource::dpsAll, 0);
            for (int month = 8; month <= 11; ++month)
                Sell(*m_bobbies, EncodeDate(2020 + season, month, 1), TSaleSource::dpsAll, 0);
        }
        m_heifers = &AddMob(enterprise, "Heifers", false, 22, 50, 420);
        TDairy& heifers = *m_heifers;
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
        for (TMob* mob : {static_cast<TMob*>(m_cows), static_cast<TMob*>(m_calves),
                          static_cast<TMob*>(m_bobbies), static_cast<TMob*>(m_heifers)})
            mob->Events().RefreshSets();
        m_root.ResolveAllTransfers();
    }
    LinkedHerd(const LinkedHerd&) = delete;
    LinkedHerd& operator=(const LinkedHerd&) = delete;

    TFarmData& root() { return m_root; }
    TFarm& farm() { return m_farm; }
    TPlan& plan() { return *m_farm.Plan(); }
    TEnterprise& enterprise() { return *m_enterprise; }
    TDairy& cows() { return *m_cows; }
    TDairy& calves() { return *m_calves; }
    TDairy& bobbies() { return *m_bobbies; }
    TDairy& heifers() { return *m_heifers; }

    // A sale of every animal of the source on the day, less the kept number.
    static TSale& Sell(TDairy& mob, double day, TSaleSource source, std::int32_t keep) {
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
    static TDairy& AddMob(TEnterprise& enterprise, std::string_view name, bool mixedAge,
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

private:
    static void setCalfRules(TDairyMating& mating) {
        mating.SetMated(true);
        mating.CalvingMobFemale1().Initialise(true, 200, "Bobbies", "Heifer Calves");
        mating.CalvingMobMale1().Initialise(false, 200, "Bobbies", "Heifer Calves");
    }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TEnterprise* m_enterprise = nullptr;
    TDairy* m_cows = nullptr;
    TDairy* m_calves = nullptr;
    TDairy* m_bobbies = nullptr;
    TDairy* m_heifers = nullptr;
};

}  // namespace verdane::test
