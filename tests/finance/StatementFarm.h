#pragma once

// The plan-results farm made to earn money for the statements: its cows open in calf, so that
// the real herd run milks them, a contract of one season at a fixed price pays for the milk, and
// optionally a sharing scheme gives the sharemilker half the milk income.
#include "../farm/PlanResultsFarm.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "finance/DairyShare.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceType.h"
#include "finance/MilkPriceYearList.h"
#include "finance/ShareItem.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/MatingHistory.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <cstdint>

namespace verdane::test {

inline PlanResultsLayout statementSeason(std::int32_t cows) {
    PlanResultsLayout layout;
    layout.months = 12;
    layout.blocks = 2;
    layout.blockArea = 20.0f;
    layout.cows = cows;
    return layout;
}

// Builds the farm (new, in a root) for one season from June 2020.
inline void buildStatementFarm(TFarm& farm, std::int32_t cows, bool shareMilk) {
    PlanResultsFarm::build(farm, statementSeason(cows));
    // The built-in expense plans and the default scheme, as a new farm has them.
    farm.ExpensePlans().EnsureDefaultPlans();
    farm.DairyShares().EnsureDefaultScheme();
    TMilkContract* simple = farm.MilkContracts().AddSimpleContract();
    simple->Years()->AddDefault(TMilkPriceType::mpSimple);
    TEnterprise& herd = *farm.Plan()->Enterprises().GetEnterprise(0);
    herd.SetMilkContract(simple);
    auto& milkers = *static_cast<TDairy*>(herd.Mobs().GetMob(0));
    milkers.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    milkers.SetMixedAge(true);
    TPurchase& opening = milkers.Events().Initial();
    opening.SetLiveWt(500.0f);
    opening.SetLiveCV(0.1f);
    opening.SetBCS(4.5f);
    opening.SetBCSCV(0.1f);
    TDairyMating& carried = *opening.Matings().AddMating();
    carried.SetEventDate(EncodeDate(2019, 10, 20));
    carried.SetMated(true);
    carried.CalvingMobFemale1().Initialise(true, 150, "Bobby calves", "Heifer calves");
    carried.CalvingMobMale1().Initialise(false, 150, "Bobby calves", "Heifer calves");
    for (int i = 0; i < herd.Mobs().Count(); ++i) herd.Mobs().GetMob(i)->Events().RefreshSets();
    if (!shareMilk) return;
    TDairyShareList& schemes = farm.DairyShares();
    if (schemes.Count() == 0) schemes.AddDefaultScheme();
    auto* half = static_cast<TDairyShare*>(schemes.AddItem());
    half->SetName("Half milk");
    half->MilkIncome().SetMilker(50.0f);
    farm.Plan()->SetSharing(half);
}

}  // namespace verdane::test
