#pragma once

// A plan of pastoral blocks and a herd dealt round its farm units, with stand-in stock results.
#include "Common/Calendar.h"
#include "farm/Allocation.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/PastureTypeList.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace verdane::test {

// How long the stand-in stock periods are.
enum class StockSpan { Days, Thirds, Months };

// Six pastoral blocks of a built-in pasture type and a herd of three mobs over a season, both
// dealt round the farm units; the plan's own stock fill merges the mobs' stand-in results.
class UnitsFarm {
public:
    // `blocks` blocks dealt round the units; the mobs dealt round too, or all in `herdUnit`.
    explicit UnitsFarm(int units, int blocks = 6, int herdUnit = -1, float herdScale = 1.0f,
                       StockSpan span = StockSpan::Thirds) {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202106);
            range->SetCount(12);
        }
        farm.PastureTypes().LoadDefaults();
        auto* type = static_cast<TPastureType*>(farm.PastureTypes().GetItem(0));
        TPlan& plan = *farm.Plan();
        while (plan.Farmlets().Count() < units) plan.Farmlets().List().AddItem();
        const TMonthRange& run = *farm.FarmCal()->Run();
        for (int b = 0; b < blocks; ++b) {
            auto* block = static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
            block->SetArea(20.0f);
            block->SetPastureType(type);
            block->SetInitialUnit(b % units);
            block->PGRDaily().SetDailyBetween(run.StartDateInt(), run.EndDateInt(),
                                              40.0f + 5.0f * static_cast<float>(b % 6));
        }
        plan.Blocks().PastoralList().SetInitialCover(2500.0f);
        auto& herd = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
        const float heads[] = {120, 40, 25};
        const float demands[] = {12, 6, 5};
        for (int m = 0; m < 3; ++m) {
            TMob& mob = *herd.Mobs().AddSpeciesItem(TSpecies::spDairy);
            mob.Events().Initial().SetNumber(static_cast<std::int32_t>(heads[m]));
            mob.SetInitialUnit(herdUnit >= 0 ? herdUnit : m % units);
            standIn(mob, heads[m] * herdScale, demands[m], span);
        }
    }

    TPlan& plan() { return *farm.Plan(); }

    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();

private:
    // By day, ten-day third or month, head on the farm eating `demand` kg DM of pasture each a
    // day. As the mob's own fill, a unit the mob is never in has no periods.
    static void standIn(TMob& mob, float head, float demand, StockSpan span) {
        mob.StockPeriods().SetOnFill([&mob, head, demand, span](TPeriodList& sender) {
            auto& list = static_cast<TStockPeriodList&>(sender);
            list.Clear();
            const int unit = list.UnitIndex();
            if (unit >= 0 && unit < 1000 && !mob.Allocation().All().GetIncludes(unit)) {
                list.RefreshSets();
                return;
            }
            const TMonthList& months = list.SetsCalendar().Run()->Months();
            std::vector<std::pair<std::int32_t, std::int32_t>> spans;
            for (int m = 0; m < months.Count(); ++m) {
                const TMonth& month = *months.GetMonth(m);
                const std::int32_t first = month.StartDateInt();
                const std::int32_t last = month.EndDateInt();
                if (span == StockSpan::Months) spans.emplace_back(first, last);
                for (std::int32_t day = first; span == StockSpan::Days && day <= last; ++day)
                    spans.emplace_back(day, day);
                for (int third = 0; span == StockSpan::Thirds && third < 3; ++third)
                    spans.emplace_back(first + 10 * third,
                                       third < 2 ? first + 10 * third + 9 : last);
            }
            for (const auto& [start, end] : spans) {
                TStockPeriod& period = list.Add();
                period.SetStartDate(start);
                period.SetEndDate(end);
                const auto headDays = head * static_cast<float>(period.Days());
                for (TStockSubData* branch :
                     {&period.Data().OnFarm(), &period.Data().InclOffFarm()}) {
                    branch->All().Number().SetAllTotals(headDays);
                    TIntakeField& pasture = branch->All().Demand().Pasture();
                    pasture.Removed().DM().SetTotal(demand * headDays);
                    pasture.Removed().ME().SetTotal(demand * 10.8f * headDays);
                    pasture.Eaten().DM().SetTotal(demand * headDays);
                    pasture.Eaten().ME().SetTotal(demand * 10.8f * headDays);
                    branch->DMPot().SetTotal(15.0f * headDays);
                    branch->DMK().SetAllTotals(0.05f * headDays);
                }
            }
            list.RefreshSets();
        });
        mob.StockPeriods().Touch();
    }
};

}  // namespace verdane::test
