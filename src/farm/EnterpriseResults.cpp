/*
 * Combines the results of an enterprise's mobs into figures for the whole enterprise: two averages
 * over the display range, and the contents of its stock, month and financial period lists. Each
 * fill receives a plain TPeriodList and downcasts it without a check, so the caller must pass the
 * list kind that the method expects. Stock periods are merged from the mobs' lists of the same
 * unit, month periods are left to the list once it knows its mobs, and financial periods are
 * summed month by month. Milk is the exception, since it is worked out at enterprise level after
 * the mobs' other money has been added.
 */
#include "Common/Calendar.h"
#include "farm/Enterprise.h"
#include "farm/MonthPeriodList.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/MilkContract.h"
#include "finance/MilkPriceYearList.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "model/TenDailyMerge.h"

#include <unordered_set>
#include <vector>

namespace verdane {

namespace {

// The display-range stock of a mob, including the animals off the farm.
TStockSubData& displayStock(TMob& mob) {
    return mob.StockPeriods().AllUnits().Display().Data().InclOffFarm();
}

}  // namespace

// Weights each mixed-age mob by its daily head count, so large mobs count for more. With 100 head
// at 60 and 300 head at 50 the result is 21000 / 400 = 52.5, not 55. Without any mixed-age animals
// it is 0.
float TEnterprise::AvgMatureWt() const {
    float weight = 0.0f;
    float number = 0.0f;
    for (int i = 0; i < FMobs->Count(); ++i) {
        TMob& mob = *FMobs->GetMob(i);
        if (!mob.MixedAge()) continue;
        TStockSubData& stock = displayStock(mob);
        const float daily = stock.All().Number().Daily();
        weight += stock.LiveWt().DailyPerHead() * daily;
        number += daily;
    }
    return number > 0.0f ? weight / number : 0.0f;
}

// A percentage taken from the summed counts, not a mean of the mobs' own rates: 25 out of 100 and
// 75 out of 300 give 100 * 100 / 400 = 25. Sales and deaths both count as leaving, and a zero
// initial count gives 0.
float TEnterprise::AvgReplacementRate() const {
    float out = 0.0f;
    float initial = 0.0f;
    for (int i = 0; i < FMobs->Count(); ++i) {
        TMob& mob = *FMobs->GetMob(i);
        if (!mob.MixedAge()) continue;
        TStockSubData& stock = displayStock(mob);
        out += stock.Sold().Count() + stock.Died().Count();
        initial += stock.Initial().Count();
    }
    return initial > 0.0f ? out * 100.0f / initial : 0.0f;
}

void TEnterprise::FillStockPeriods(TPeriodList& sender) {
    auto& list = static_cast<TStockPeriodList&>(sender);
    std::vector<TPeriodList*> sources;
    std::unordered_set<const TPeriodList*> grazedOff;
    for (int i = 0; i < FMobs->Count(); ++i) {
        TMob& mob = *FMobs->GetMob(i);
        // The source must have the same unit as the target list, or periods of different lengths
        // would be merged.
        TStockPeriodList& mobList = mob.StockPeriods().GetByUnit(list.UnitIndex());
        sources.push_back(&mobList);
        // Keyed by the mob's list because the merge step sees only a period, whose Parent() leads
        // back to that list and not to the mob.
        if (mob.Ownership() == TOwnership::osGrazedOff) grazedOff.insert(&mobList);
    }
    detail::MergeSteps steps;
    steps.addPeriod = [&list]() -> TPeriod& { return list.Add(); };
    // This step captures locals by reference, so it is valid only while this call runs.
    steps.addSource = [&list, &grazedOff](TPeriod& source, bool firstOfList) {
        auto& from = static_cast<TStockPeriod&>(source);
        const bool onFarm = !grazedOff.contains(source.Parent());
        TStockPeriodSet& matched =
            list.FindOrCreateToMatch(from.StartDateInt(), from.EndDateInt(), firstOfList);
        from.withData([&](TStockData& added) {
            for (int i = 0; i < matched.Count(); ++i) {
                matched.GetPeriod(i)->withData([&](TStockData& into) {
                    // Every mob counts here, but a grazed-off mob is kept out of the on-farm
                    // figures below. If an owned mob holds 100 head in both figures and a
                    // grazed-off mob holds 40, the totals are 140 including off farm and 100 on
                    // farm.
                    into.InclOffFarm().AddFrom(added.InclOffFarm());
                    if (onFarm) into.OnFarm().AddFrom(added.OnFarm());
                });
            }
        });
    };
    detail::mergeTenDaily(list, sources, {}, steps);
}

void TEnterprise::FillMonthPeriods(TPeriodList& sender) {
    auto& list = static_cast<TMonthPeriodList&>(sender);
    list.Clear();
    // The mobs are dropped as well as the periods, because the loop below registers the
    // enterprise's current mobs again on every fill, before the list fills itself from them.
    list.ClearMobsAndBlocks();
    for (int i = 0; i < FMobs->Count(); ++i) list.AddMob(*FMobs->GetMob(i));
    list.fillFromMobs();
}

// The mobs' milk money is replaced by the enterprise's own, computed from its contract.
void TEnterprise::FillFinancialPeriods(TPeriodList& sender) {
    auto& list = static_cast<TStockFinancialPeriodList&>(sender);
    // A percentage: the farm keeps all milk income unless the plan has a sharing agreement that
    // sets the farmer's part.
    float farmShare = 100.0f;
    if (TPlan* plan = owningPlan())
        if (TDairyShare* sharing = plan->Sharing()) farmShare = sharing->MilkIncome().Farmer();
    list.Clear();
    const TMonthList& months = list.SetsCalendar().Run()->Months();
    // The mobs' money, filled in mob order as the first month's lookups would fill it; a mob
    // whose list holds no period (its run held nothing) adds nothing, and is not asked for
    // empty months.
    std::vector<TStockFinancialPeriodList*> sources;
    if (months.Count() > 0)
        for (int m = 0; m < FMobs->Count(); ++m) {
            TStockFinancialPeriodList& money = FMobs->GetMob(m)->FinancialPeriods();
            if (money.EnsureFilled().GetItemCount() > 0) sources.push_back(&money);
        }
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        // A mob may have no set for this month, in which case it adds nothing to the period.
        for (TStockFinancialPeriodList* money : sources)
            if (TStockFinancialPeriodSet* set = money->GetMonthByCode(month.Code(), 0))
                period.Data().AddFromWithoutMilk(set->DataToAdd(), false);
        // Leaves milk empty as the starting point for the enterprise's own milk income. It stays
        // empty when the conditions after the loop are not met.
        period.Data().Milk().Clear();
    }
    TMilkContract* contract = MilkContract();
    if (FSpecies == TSpecies::spDairy && contract && contract->Years() &&
        contract->Years()->Count() > 0)
        addMilkIncome(list, farmShare);
    // Comes last so that the sets are refreshed from periods that already include the milk income.
    list.RefreshSets();
}

}  // namespace verdane
