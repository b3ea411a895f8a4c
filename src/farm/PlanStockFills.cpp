/*
 * Refills two of the plan's period lists: stock periods merge the enterprises' lists of the same
 * unit, and month periods are built from the mobs.
 */
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/MonthPeriodList.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "model/TenDailyMerge.h"
#include "platform/notify/WaitCursor.h"

#include <vector>

namespace verdane {

void TPlan::FillStockPeriods(TPeriodList& sender) {
    const WaitCursor busy;
    auto& list = static_cast<TStockPeriodList&>(sender);
    std::vector<TStockPeriodList*> sources;
    for (int e = 0; e < FEnterprises->Count(); ++e)
        sources.push_back(
            &FEnterprises->GetEnterprise(e)->StockPeriods().GetByUnit(list.UnitIndex()));
    MergeTenDaily(list, sources);
}

void TPlan::FillMonthPeriods(TPeriodList& sender) {
    auto& list = static_cast<TMonthPeriodList&>(sender);
    // The list is emptied of periods, mobs and blocks first; otherwise a second fill would add the
    // mobs again.
    list.Clear();
    list.ClearMobsAndBlocks();
    ForEachMob(*FEnterprises, [&list](TMob& mob) { list.AddMob(mob); });
    list.fillFromMobs();
}

}  // namespace verdane
