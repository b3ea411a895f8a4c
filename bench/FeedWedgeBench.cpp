// One season of the feed wedge with ten grazing groups (five mobs' milkers and dries) over 20
// and over 200 paddocks, stocked in proportion. The model's growth and the mobs' intakes are
// filled before timing; each timed run rebuilds the paddock days and grazings. Counters: paddock
// days per second at each size, the per-paddock-day cost at 200 over that at 20 (the per-shift
// paddock sort is the only step that grows faster than the paddocks), and the 200-paddock season
// over its budget of 0.25 s.
#include "../tests/land/WedgeTestSupport.h"
#include "land/FWPaddockList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace verdane;
using verdane::test::WedgeFarm;

std::unique_ptr<WedgeFarm> season(int paddocks) {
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
    farm->wedge().Run();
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

void BM_FeedWedgeSeason(benchmark::State& state) {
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

}  // namespace
