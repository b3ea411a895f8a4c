#pragma once

// A farm for the plan's result fills: pastoral blocks in two farm units with growth rates,
// crops, nitrogen and paddock covers, monthly cover measurements of the plan, a cover target,
// and a dairy herd of milking cows, heifer calves and bobby calves. The herd's stock results
// are stand-ins made from each mob's stored initial number (the herd run is built elsewhere),
// installed again after every open. Shared by the tests and the benchmarks.
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockSubData.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <string>

namespace verdane::test {

struct PlanResultsLayout {
    std::int32_t startCode = 202006;
    std::int32_t months = 120;
    int blocks = 10;
    float blockArea = 20.0f;  // ha each
    float growth = 45.0f;     // kg DM/ha/day
    std::int32_t cows = 200;
    bool herd = true;  // the three stand-in mobs; a caller that adds its own herd clears it
};

class PlanResultsFarm {
public:
    // Fills `farm` (new, in a root) with the layout.
    static void build(TFarm& farm, const PlanResultsLayout& layout) {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(layout.startCode);
            range->SetCount(layout.months);
        }
        farm.FarmCal()->Display()->SetCount(12);
        auto* type = static_cast<TPastureType*>(farm.PastureTypes().AddItem());
        type->SetNoLoss(true);
        type->SetNoDecay(true);
        TFeed* maize =
            farm.Feeds().AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                 80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
        TFeed* barley =
            farm.Feeds().AddFeed("Barley", TFeedClass::fcCashCrop, "tonnes", 1000.0f, 35.0f, 10.5f,
                                 80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 0.0f, 0.0f, 0.0f, 0);
        TPlan& plan = *farm.Plan();
        const TMonthRange& run = *farm.FarmCal()->Run();
        const int seasons = (layout.months + 11) / 12;
        const int firstYear = layout.startCode / 100;
        while (plan.Farmlets().Count() < 2) plan.Farmlets().List().AddItem();
        for (int b = 0; b < layout.blocks; ++b) {
            auto* block = static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
            block->SetName("Block " + std::to_string(b + 1));
            block->SetArea(layout.blockArea);
            block->SetPastureType(type);
            block->SetInitialUnit(b % 2);
            block->PGRDaily().SetDailyBetween(run.StartDateInt(), run.EndDateInt(), layout.growth);
            for (int s = 0; s < seasons; ++s) {
                const int year = firstYear + s;
                TCrop& crop = block->Crops().AddCrop(b % 3 == 0 ? *barley : *maize);
                // Sown a day apart, block by block, within November on a plan of many blocks.
                crop.SetDate1(EncodeDate(year, 11, 5 + b % 20));
                crop.SetDate2(EncodeDate(year + 1, 2, 14));
                crop.SetArea(2.0f);
                auto& nitrogen = *static_cast<TNitrogen*>(block->Nitrogen().AddItem());
                nitrogen.SetDate1(EncodeDate(year, 9, 8));
                nitrogen.SetDays(30);
                nitrogen.SetArea(layout.blockArea);
                nitrogen.SetRate(25.0f);
                nitrogen.SetResponse(10.0f);
            }
        }
        plan.Blocks().PastoralList().SetInitialCover(2200.0f);
        TTarget& target = farm.Target();
        const TMonthList& months = run.Months();
        for (int i = -1; i < months.Count(); ++i) {
            const std::int32_t code =
                i < 0 ? months.GetMonth(0)->PrevCode() : months.GetMonth(i)->Code();
            target.SetTargetCover(code, 2000.0f + 20.0f * static_cast<float>(code % 100));
            target.SetRangeBelow(code, 300.0f);
            target.SetRangeAbove(code, 300.0f);
            if (i >= 0)
                plan.Covers()
                    .FindOrCreateOn(months.GetMonth(i)->StartDateInt() + 14)
                    ->SetMass(2100.0f);
        }
        if (!layout.herd) return;
        auto& herd = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
        herd.SetName("Dairy");
        for (const auto& [name, number] : {std::pair{"Cows", layout.cows},
                                           {"Heifer calves", layout.cows / 4},
                                           {"Bobby calves", layout.cows / 10}}) {
            TMob& mob = *herd.Mobs().AddSpeciesItem(TSpecies::spDairy);
            mob.SetName(name);
            mob.Events().Initial().SetNumber(number);
        }
    }

    // Every mob's stock results by ten-day third from its initial number: head on the farm,
    // pasture demand, and milk from August to May for the first (milking) mob.
    static void standInHerd(TPlan& plan) {
        TEnterpriseList& enterprises = plan.Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
            for (int i = 0; i < mobs.Count(); ++i) {
                TMob* mob = mobs.GetMob(i);
                const bool milking = i == 0;
                mob->StockPeriods().SetOnFill([mob, milking](TPeriodList& sender) {
                    fillStock(static_cast<TStockPeriodList&>(sender),
                              static_cast<float>(mob->Events().Initial().Number()), milking);
                });
                mob->StockPeriods().Touch();
            }
        }
    }

private:
    static void fillStock(TStockPeriodList& list, float head, bool milking) {
        list.Clear();
        const TMonthList& months = list.SetsCalendar().Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            const bool inMilk = milking && month.Month() != 6 && month.Month() != 7;
            for (int third = 0; third < 3; ++third) {
                TStockPeriod& period = list.Add();
                const std::int32_t start = month.StartDateInt() + 10 * third;
                period.SetStartDate(start);
                period.SetEndDate(third < 2 ? start + 9 : month.EndDateInt());
                const auto headDays = head * static_cast<float>(period.Days());
                for (TStockSubData* branch :
                     {&period.Data().OnFarm(), &period.Data().InclOffFarm()}) {
                    branch->All().Number().SetAllTotals(headDays);
                    branch->All().Demand().Pasture().Removed().DM().SetTotal(
                        (milking ? 12.0f : 5.0f) * headDays);
                    branch->DMPot().SetTotal(15.0f * headDays);
                    branch->DMK().SetAllTotals(0.05f * headDays);
                    if (!inMilk) continue;
                    branch->GrossMilk().SetTotal(18.0f * headDays);
                    branch->GrossMilkFat().SetTotal(0.8f * headDays);
                    branch->GrossMilkProtein().SetTotal(0.65f * headDays);
                }
            }
        }
        list.RefreshSets();
    }
};

}  // namespace verdane::test
