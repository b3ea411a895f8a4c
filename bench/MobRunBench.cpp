// The herd run of one mob over one and over ten seasons: a 200-cow dairy mob opening in calf
// from last season's mating, mated each October, with the cow-model cache off; and a mob of 50
// young dairy bulls, which never enter the cow model (heifers would at 22 months, in the second
// of ten seasons). A mob-step is one period the run adds; the
// counters give mob-steps per processor second, periods per season, cow-model evaluations per
// step and the ten-to-one-season cost ratio, which shows whether a step's cost grows with the
// length of the run. Each figure is of a rerun, once the first run has made the system events.
// Compare the figures by ratio. The first run of a fresh mob over one and over ten seasons, in a
// forked child (processor seconds), is reported beside them (first_ms_1, first_ms_10).
#include "Common/Calendar.h"
#include "Common/UndoObject.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "dairy/Dairy.h"
#include "dairy/ZevareSettings.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace verdane;

// This thread's processor time in seconds: on a busy machine wall time would mostly measure
// the other programs.
enum class Kind { Cows, Bulls };

// A farm whose run of whole seasons starts in June 2020, holding the one mob.
class Farm {
public:
    Farm(Kind kind, int seasons) {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12 * seasons);
        }
        auto* enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_mob = static_cast<TDairy*>(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        TPurchase& opening = m_mob->Events().Initial();
        if (kind == Kind::Bulls) {
            m_mob->MobClass().Sex().SetSex(TSexType::sxDairyBull);
            m_mob->SetMixedAge(false);
            m_mob->SetStartAge(3);
            opening.SetNumber(50);
            opening.SetLiveWt(100);
        } else {
            m_mob->SetMixedAge(true);
            opening.SetNumber(200);
            opening.SetLiveWt(500);
            TDairyMating& carried = *opening.Matings().AddMating();
            carried.SetEventDate(EncodeDate(2019, 10, 20));
            carried.SetMated(true);
            for (int season = 0; season < seasons; ++season) {
                auto& mating =
                    static_cast<TDairyMating&>(*m_mob->Events().AddEvent(TDairyMating::Info));
                mating.SetEventDate(EncodeDate(2020 + season, 10, 20));
                mating.SetMated(true);
            }
            m_mob->Events().RefreshSets();
        }
        opening.SetLiveCV(0.1f);
        opening.SetBCS(4.5f);
        opening.SetBCSCV(0.1f);
    }
    TDairy& mob() { return *m_mob; }

private:
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TDairy* m_mob = nullptr;
};

struct Result {
    double seconds = 0;
    long long periods = 0;
    long long zevareRuns = 0;
};

// Processor seconds of the first run of a fresh mob, which also makes the system events.
double firstRun(Kind kind, int seasons) {
    Farm farm(kind, seasons);
    TDairy& mob = farm.mob();
    const SuppressGuard quiet(mob);
    const double began = ThreadSeconds();
    mob.RunMob();
    return ThreadSeconds() - began;
}

Result runSeasons(Kind kind, int seasons) {
    Farm farm(kind, seasons);
    TDairy& mob = farm.mob();
    const SuppressGuard quiet(mob);
    // The first run makes the system events; the timed one reruns, as every pass of a cluster
    // after the first does.
    mob.RunMob();
    ZevareSettings().ZevareRuns = 0;
    const double began = ThreadSeconds();
    mob.RunMob();
    Result result;
    result.seconds = ThreadSeconds() - began;
    result.periods = mob.MobPeriods().AllUnits().Count();
    result.zevareRuns = ZevareSettings().ZevareRuns;
    return result;
}

void MobRun(benchmark::State& state, Kind kind) {
    ResetZevareState();
    const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, false);
    for (const int seasons : {1, 10})
        state.counters["first_ms_" + std::to_string(seasons)] =
            bench::InFreshChild([kind, seasons] { return firstRun(kind, seasons); }) * 1e3;
    Result one;
    Result ten;
    for (auto _ : state) {
        const Result oneSeason = runSeasons(kind, 1);
        const Result tenSeasons = runSeasons(kind, 10);
        for (auto [total, part] : {std::pair{&one, &oneSeason}, std::pair{&ten, &tenSeasons}}) {
            total->seconds += part->seconds;
            total->periods += part->periods;
            total->zevareRuns += part->zevareRuns;
        }
        state.SetIterationTime(oneSeason.seconds + tenSeasons.seconds);
    }
    const double periods = static_cast<double>(one.periods + ten.periods);
    const double seconds = one.seconds + ten.seconds;
    state.counters["mob_steps_per_second"] = seconds > 0 ? periods / seconds : 0;
    state.counters["periods_per_season"] =
        static_cast<double>(one.periods) / static_cast<double>(state.iterations());
    state.counters["zevare_runs_per_step"] =
        periods > 0 ? static_cast<double>(one.zevareRuns + ten.zevareRuns) / periods : 0;
    state.counters["ten_to_one"] = one.seconds > 0 ? ten.seconds / one.seconds : 0;
    ResetZevareState();
}

void CowMobRun(benchmark::State& state) {
    MobRun(state, Kind::Cows);
}
void BullMobRun(benchmark::State& state) {
    MobRun(state, Kind::Bulls);
}
BENCHMARK(BullMobRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CowMobRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
