// One season of the feed wedge with ten grazing groups (five mobs' milkers and dries) over 20
// and over 200 paddocks, stocked in proportion. The model's growth and the mobs' intakes are
// filled before timing; each timed run rebuilds the paddock days and grazings. Counters: paddock
// days per second at each size, the per-paddock-day cost at 200 over that at 20 (the per-shift
// paddock sort is the only step that grows faster than the paddocks), and the 200-paddock season
// over its budget of 0.25 s.
//
// Then the dries' pasture intake written back, day by day over one ten-day third as the wedge
// screens write a range, for a heifer mob outside the cow model: each day fits the mob's gain to
// the intake, and each step of that fit is a herd run. Counters: one herd run and one day's
// write in processor milliseconds, and a day's write in herd runs.
#include "../tests/land/WedgeTestSupport.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "dairy/ZevareSettings.h"
#include "farm/FarmData.h"
#include "herd/EventList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "land/FWPaddockList.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace verdane;
using verdane::test::WedgeFarm;

// The wedge's season, run once unless told not to (for timing a first run).
std::unique_ptr<WedgeFarm> season(int paddocks, bool run = true) {
    auto farm = std::make_unique<WedgeFarm>();
    const int blocks = 4;
    for (int b = 0; b < blocks; ++b) {
        TPastoralBlock& block =
            farm->block("Block " + std::to_string(b + 1), 4.0f * paddocks / blocks);
        for (int p = b; p < paddocks; p += blocks)
            farm->paddock(block, "P" + std::to_string(p + 1), 4.0f, 1800.0f + 37.0f * (p % 23));
    }
    const float scale = static_cast<float>(paddocks) / 20.0f;
    for (int m = 0; m < 5; ++m) {
        const float milkers = (40.0f + 5.0f * m) * scale;
        const float dries = (10.0f + 2.0f * m) * scale;
        TDairy& mob = farm->mob("Mob " + std::to_string(m + 1), milkers, dries);
        farm->setIntake(
            mob, [m](std::int32_t) { return 14.0f + 0.5f * m; },
            [m](std::int32_t) { return 7.0f + 0.25f * m; }, milkers, dries);
    }
    farm->wedge().SetRotation(0, 25.0f);
    farm->setGrowth([](std::int32_t day) { return 25.0f + static_cast<float>(day % 30); });
    if (run) farm->wedge().Run();
    return farm;
}

// Seconds per paddock day, over `runs` runs.
double secondsPerPaddockDay(WedgeFarm& farm, int runs, double& seasonSeconds) {
    const int paddocks = farm.wedge().Paddocks().Count();
    const int days = farm.end() - farm.start() + 1;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        farm.wedge().TouchGrazing();
        farm.wedge().Run();
        benchmark::DoNotOptimize(farm.wedge().Paddocks().GetPaddock(0)->Paddock->Cover());
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seasonSeconds = elapsed / runs;
    return seasonSeconds / (static_cast<double>(paddocks) * days);
}

// Seconds of the first season's run of a fresh wedge of that many paddocks, in a child.
double firstSeason(int paddocks) {
    return bench::InFreshChild([paddocks] {
        verdane::test::WedgeViewGuard view;
        auto farm = season(paddocks, false);
        return bench::WallSeconds([&farm] { farm->wedge().Run(); });
    });
}

void BM_FeedWedgeSeason(benchmark::State& state) {
    state.counters["first_season_ms_20"] = firstSeason(20) * 1e3;
    state.counters["first_season_ms_200"] = firstSeason(200) * 1e3;
    verdane::test::WedgeViewGuard view;
    auto small = season(20);
    auto large = season(200);
    double small20 = 0.0, large200 = 0.0, season20 = 0.0, season200 = 0.0;
    int rounds = 0;
    for (auto _ : state) {
        small20 += secondsPerPaddockDay(*small, 10, season20);
        large200 += secondsPerPaddockDay(*large, 2, season200);
        ++rounds;
    }
    small20 /= rounds;
    large200 /= rounds;
    state.counters["paddockDaysPerSecond20"] = 1.0 / small20;
    state.counters["paddockDaysPerSecond200"] = 1.0 / large200;
    state.counters["costRatio200over20"] = large200 / small20;
    state.counters["season200OverBudget"] = season200 / 0.25;
}
BENCHMARK(BM_FeedWedgeSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fifty 9-month heifers from June 2020: too young to calve in the run, so only dries, and never
// run by the cow model.
class HeiferFarm {
public:
    HeiferFarm() {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto* enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_mob = static_cast<TDairy*>(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(false);
        m_mob->SetStartAge(9);
        TPurchase& opening = m_mob->Events().Initial();
        opening.SetNumber(50);
        opening.SetLiveWt(250);
        opening.SetLiveCV(0.1f);
        opening.SetBCS(4.5f);
        opening.SetBCSCV(0.1f);
        m_mob->Events().RefreshSets();
        for (std::int32_t code = 202006; code != 202106; code = NextMonthCode(code))
            m_mob->SetBwg(code, 0.6f);
    }
    TDairy& mob() { return *m_mob; }
    float demand(std::int32_t code, std::int32_t third) {
        return m_mob->MobPeriods()
            .AllUnits()
            .GetMonthByCode(code, third)
            ->GetAvgDailyDMPerHead(TEnergyFactor::efTotal);
    }

private:
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TDairy* m_mob = nullptr;
};

void BM_FeedWedgeDriesIntakeOutsideTheCowModel(benchmark::State& state) {
    // The first herd run of a fresh mob, read as the first gain edit's reading is.
    state.counters["first_herd_run_ms"] = bench::InFreshChild([] {
                                              ResetZevareState();
                                              HeiferFarm fresh;
                                              return bench::WallSeconds([&fresh] {
                                                  benchmark::DoNotOptimize(fresh.demand(202010, 2));
                                              });
                                          }) *
                                          1e3;
    ResetZevareState();
    HeiferFarm farm;
    TDairy& mob = farm.mob();
    constexpr std::int32_t October = 202010;
    const auto first = static_cast<std::int32_t>(EncodeDate(2020, 10, 11));
    double runSeconds = 0.0, daySeconds = 0.0;
    int runs = 0, days = 0;
    for (auto _ : state) {
        // One herd run: a gain edit read back.
        for (const float gain : {0.7f, 0.6f}) {
            const double began = ThreadSeconds();
            mob.SetBwg1(October, 2, gain);
            benchmark::DoNotOptimize(farm.demand(October, 2));
            runSeconds += ThreadSeconds() - began;
            ++runs;
        }
        // The third's intake 10 % above what the planned gain eats, written day by day.
        const float intake = farm.demand(October, 2) * 1.1f;
        const double began = ThreadSeconds();
        for (std::int32_t day = first; day < first + 10; ++day) {
            mob.Wedge().Dries().SetIntake(day, intake);
            ++days;
        }
        daySeconds += ThreadSeconds() - began;
        mob.SetBwg1(October, 2, 0.6f);
    }
    const double perRun = runSeconds / runs;
    const double perDay = daySeconds / days;
    state.counters["herdRunMs"] = perRun * 1e3;
    state.counters["dayOfIntakeMs"] = perDay * 1e3;
    state.counters["herdRunsPerDay"] = perDay / perRun;
}
BENCHMARK(BM_FeedWedgeDriesIntakeOutsideTheCowModel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
