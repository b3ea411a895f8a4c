// A 300-cow dairy mob's year of cow-model steps (each ten-day third cut into 4-day steps), with
// dry, twice-a-day and once-a-day cows filled by hand as the herd run fills them; every record is
// built and solved by asking each state's gain, as the run does. With "ZevareCache" off every
// milking record is solved; with it on, the same steps are solved once and then taken from the
// mob's caches. One cow-day is one record built and solved (or computed, for dry cows) for one
// step, as in the solver benchmark; compare the figures by ratio. The cows calve in August, so
// they are offered the default pasture diet by months since calving.
#include "Common/Calendar.h"
#include "FirstRun.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareSettings.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "platform/rtl/DateTime.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace verdane;

constexpr int StepDays = 4;

// A farm whose year's run starts in June 2020, holding one dairy mob of mature cows mated to
// calve in August.
class Herd {
public:
    Herd() {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto* enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_mob = static_cast<TDairy*>(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_mob->SetMixedAge(true);
        auto& mating = static_cast<TDairyMating&>(*m_mob->Events().AddEvent(TDairyMating::Info));
        mating.SetCalvingDate(EncodeDate(2020, 8, 1));
    }
    TDairy& mob() { return *m_mob; }

private:
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TDairy* m_mob = nullptr;
};

// The steps of the year, filled; answers the number of records they hold.
long long fillYear(TMobPeriodList& list) {
    list.MarkAsRunning();
    list.Clear();
    long long records = 0;
    int stepIndex = 0;
    for (int month = 0; month < 12; ++month) {
        const int year = 2020 + (5 + month) / 12;
        const int calendarMonth = (5 + month) % 12 + 1;
        for (int third = 0; third < 3; ++third) {
            const int first = 1 + 10 * third;
            const int last = third < 2 ? first + 9 : DaysInAMonth(year, calendarMonth);
            for (int day = first; day <= last; day += StepDays, ++stepIndex) {
                const int end = day + StepDays - 1 < last ? day + StepDays - 1 : last;
                TMobPeriod& period = list.Add();
                period.SetStartDate(EncodeDate(year, calendarMonth, day));
                period.SetEndDate(EncodeDate(year, calendarMonth, end));
                period.SetZevareCountry(true);
                // Dry in winter, milked from August; a fifth milked once a day late in the season.
                const bool winter = calendarMonth == 6 || calendarMonth == 7;
                const std::int32_t oad =
                    !winter && calendarMonth >= 1 && calendarMonth <= 5 ? 60 : 0;
                const std::int32_t tad = winter ? 0 : 280 - oad;
                const std::int32_t dry = 300 - tad - oad;
                const float lactDay = winter ? 0.0f : static_cast<float>(5 + 4 * (stepIndex % 70));
                for (TMobSubPeriod* sub : {&period.Dry(), &period.TAD(), &period.OAD()}) {
                    sub->SetStartBwt(480.0f);
                    sub->SetStartBCS(4.6f);
                }
                period.Dry().SetNumberTot(dry);
                period.TAD().SetNumberTot(tad);
                period.TAD().SetStartLactDay(lactDay);
                period.OAD().SetNumberTot(oad);
                period.OAD().SetStartLactDay(lactDay);
                records += (dry > 0) + (tad > 0) + (oad > 0);
            }
        }
    }
    list.MarkAsIntact();
    return records;
}

// Every step of the year built and each group's record solved, as the run asks for them.
long long solveSteps(TMobPeriodList& list) {
    const long long records = fillYear(list);
    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto& period = static_cast<TDairyPeriod&>(*list.GetItem(i));
        for (TDairyState group : {TDairyState::dsDry, TDairyState::dsTAD, TDairyState::dsOAD})
            if (period.GetByState(group).Any()) benchmark::DoNotOptimize(period.GetBWG(group));
    }
    return records;
}

void solveYear(benchmark::State& state, bool caching) {
    // The year's first solve on a fresh mob, in a process of its own (the cache, when on, empty).
    state.counters["first_ms"] =
        bench::InFreshChild([caching] {
            ResetZevareState();
            const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
            Herd herd;
            TMobPeriodList& list = herd.mob().MobPeriods().AllUnits();
            return bench::WallSeconds([&list] { solveSteps(list); });
        }) *
        1e3;
    ResetZevareState();
    const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
    Herd herd;
    TMobPeriodList& list = herd.mob().MobPeriods().AllUnits();
    long long records = 0;
    auto solveAll = [&] { records += solveSteps(list); };
    // With the cache on, the first solve of the steps fills it.
    if (caching) solveAll();
    records = 0;
    for (auto _ : state) solveAll();
    state.counters["cow_days_per_second"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
    ResetZevareState();
}

void BM_DairyPeriodYearCacheOff(benchmark::State& state) {
    solveYear(state, false);
}
BENCHMARK(BM_DairyPeriodYearCacheOff);

void BM_DairyPeriodYearCacheOn(benchmark::State& state) {
    solveYear(state, true);
}
BENCHMARK(BM_DairyPeriodYearCacheOn);

}  // namespace
