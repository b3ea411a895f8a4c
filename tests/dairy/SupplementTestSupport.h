#pragma once

#include "../herd/MobPeriodTestSupport.h"
#include "Common/AnnualSingle.h"
#include "Common/UndoDaily.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriod.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "herd/StockPeriodListSet.h"

#include <string>

namespace verdane::test {

inline constexpr std::int32_t June = 202006;
inline constexpr std::int32_t July = 202007;

// A farm whose twelve-month run starts in June 2020, with one dairy mob whose whole-mob periods
// are filled by hand (one a third, each with the given dry animals on farm). The plan's stock run
// stands for the herd run: it only makes sure the mob's periods are filled.
class SupplementFixture : public MobPeriodFixture {
protected:
    SupplementFixture() {
        m_farm.Plan()->StockPeriods().SetOnFill([this](TPeriodList&) { list().EnsureFilled(); });
    }

    // A unit of 1 kg at 100 % DM, 10.8 MJ ME and full utilisation: a unit is a kg of standard
    // DM eaten.
    TFeed& addFeed(const std::string& name, TFeedClass feedClass = TFeedClass::fcConserved) {
        auto& feed = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
        feed.SetName(name);
        feed.SetFeedClass(feedClass);
        feed.SetUnitName("kg");
        feed.SetUnitSize(1.0f);
        feed.SetDM(100.0f);
        feed.ME2().SetMean(10.8f);
        feed.Util2().SetMean(100.0f);
        return feed;
    }
    TSupplementList& supps() { return m_farm.Plan()->Supps(); }
    TSupplement& supp(TFeed& feed) { return *supps().FindOrCreateByFeed(feed); }

    // A period for every third of the run.
    void fillThirds(std::int32_t dry) {
        const TMonthList& months = m_farm.FarmCal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            const double first = month.StartDateInt();
            addPeriod(first, first + 9, dry, 400);
            addPeriod(first + 10, first + 19, dry, 400);
            addPeriod(first + 20, month.EndDateInt(), dry, 400);
        }
    }
    // The mob's diet removes x kg DM a head a day of the feed from its dry animals in a third,
    // without the stock cap.
    void feedDry(TFeed& feed, std::int32_t code, std::int32_t third, float x) {
        m_mob->Intake().SetCheckInventory(false);
        m_mob->Intake().Feeds().FindOrCreateByType(&feed)->Dry().SetDMRemoved(code, third, x);
    }
    // The plan's stock run, which runs the herd.
    void runHerd() { m_farm.Plan()->StockPeriods().AllUnits().RunIfNeeded1(); }
    TSuppPeriod& period(TSupplement& supplement, std::int32_t code, std::int32_t third) {
        return *supplement.Periods().GetMonthByCode(code, third)->First();
    }
};

}  // namespace verdane::test
