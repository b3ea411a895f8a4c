// The inventory fill of a supplement: its period list's handler.
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriod.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "model/SimpleField.h"

#include <vector>

namespace verdane {

namespace {

// Periods of the list in date order, three a month of the run.
void addThirds(TSuppPeriodList& list, const TMonthRange& run) {
    const TMonthList& months = run.Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        const std::int32_t first = month.StartDateInt();
        for (std::int32_t third = 0; third < 3; ++third) {
            TSuppPeriod& period = list.Add();
            period.SetStartDate(first + third * 10);
            period.SetEndDate(third < 2 ? first + third * 10 + 9 : month.EndDateInt());
        }
    }
}

}  // namespace

void TSupplement::fillPeriods(TPeriodList& sender) {
    auto& list = static_cast<TSuppPeriodList&>(sender);
    TPlan* plan = Plan();
    if (plan) plan->StockPeriods().AllUnits().RunIfNeeded1();
    if (TSupplementList* supplements = List()) supplements->UpdateDairyFeeding();

    list.Clear();
    if (!Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    addThirds(list, run);
    list.RefreshSets();
    TFeed* feed = Feed();
    if (!feed) return;

    // What was entered and fed out. The dairy feeding is up to date (or stays stale) by now,
    // so the purchases are read from the series directly.
    const TMonthList& months = run.Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (std::int32_t third = 1; third <= 3; ++third) {
            TSuppPeriod& period = *static_cast<TSuppPeriod*>(list.GetItem(m * 3 + third - 1));
            period.FConsumed = GetFedOut(code, third, TFedTo::ftTotal, false);
            period.FBought = FBought->GetTotalByMonth(code, third);
            period.FSold = FSold->GetTotalByMonth(code, third);
            period.FProduced = 0;
            period.FCalfConsumed = GetFedOut(code, third, TFedTo::ftCalves, false);
        }
    }

    // Crops of the feed: the harvest when it is fed, the costs when the crop starts.
    if (plan) {
        TPastoralBlockList& blocks = plan->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TCropList& crops = blocks.GetBlock(b)->Crops();
            for (int c = 0; c < crops.Count(); ++c) {
                const TCrop& crop = *crops.GetCrop(c);
                if (crop.Feed() != feed) continue;
                if (auto* fed = static_cast<TSuppPeriod*>(list.GetItemByDate(crop.FeedingDate())))
                    fed->FProduced += crop.RawYield();
                if (auto* start = static_cast<TSuppPeriod*>(list.GetItemByDate(crop.Date1()))) {
                    start->FProdCost += crop.ProductionCostBest();
                    start->FRegrassingCost += crop.RegrassingCostBest();
                }
            }
        }
    }

    const bool colostrum = IsColostrum();
    if (colostrum && plan) {
        ForEachMob(*plan, [&](TMob& mob) {
            TStockPeriodList& stock = mob.StockPeriods().AllUnits();
            for (int m = 0; m < months.Count(); ++m) {
                const std::int32_t code = months.GetMonth(m)->Code();
                for (std::int32_t third = 1; third <= 3; ++third)
                    if (TStockPeriodSet* set = stock.GetMonthByCode(code, third))
                        static_cast<TSuppPeriod*>(list.GetItem(m * 3 + third - 1))->FProduced +=
                            set->Data().InclOffFarm().Colostrum().Total();
            }
        });
    }

    // The roll forward: old stock carries from earlier periods, new stock arrives in this one.
    // Sales are cut by what the stock cannot give; the entered sales stay as stored.
    const bool carryDeficit = !feed->AutoBuy() && !colostrum;
    float fresh = OpenOnHand();
    float old = 0;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        TSuppPeriod& period = *static_cast<TSuppPeriod*>(list.GetItem(i));
        if (colostrum) old = 0;
        old += fresh;
        fresh = 0;
        period.FOpen = old;
        fresh = period.FBought + period.FProduced;
        old = old - period.FSold - period.FConsumed;
        if (old < 0) {
            fresh += old;
            old = 0;
        }
        period.FDeficit = 0;
        if (fresh < 0) {
            period.FSold += fresh;
            fresh = 0;
            if (period.FSold < 0) {
                period.FDeficit = -period.FSold;
                period.FSold = 0;
            }
        }
        if (carryDeficit) fresh -= period.FDeficit;
        period.FClose = old + fresh;
    }
    list.RefreshSets();
}

}  // namespace verdane
