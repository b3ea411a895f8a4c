// A herd of linked mobs run to stability, as the first read of the cows' results runs it: a
// steady farm of 200 cows. 150 cows open in calf and 50 heifers in calf (the opening ones, then a
// purchase each later season) join them on 20 June; all are mated each October, the empty cows
// are sold in February and the rest culled to 150 in May. Their heifer calves go to a
// heifer-calf mob (22 % of the cows' worth), sold the next May, and the rest to a bobby mob,
// sold on the 1st of each month from August to November. Run over one and over ten seasons with
// the cow-model cache off and on, all in one benchmark run, so the counters compare like with
// like: seconds per season, passes, mob-steps (periods a pass adds over every mob) per
// processor second, cow-model evaluations (of the first run, and of a rerun after the cows are
// touched with nothing changed), the ten-to-one-season cost ratio (at most 12 wanted)
// and the cache-on to cache-off ratio (at most 1 wanted). A time is the thread's processor time
// of the run alone (building and dropping the herd are not timed). After an untimed round, each
// round runs every case once, the two cache modes back to back for each length of run; the
// seconds are each case's least time, and each ratio is the median over the rounds of that
// round's own ratio, so that a change of the shared machine's load over the seconds of the
// benchmark falls on both sides of it. The first run of a fresh herd (cache on, built and run in
// a forked child, wall seconds) is reported for one and for ten seasons beside the reruns.
#include "../tests/herd/LinkedHerd.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "dairy/ZevareSettings.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/MobCluster.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace verdane;
using verdane::test::LinkedHerd;

struct Result {
    double seconds = 0;
    long long passes = 0;
    long long steps = 0;
    long long zevareRuns = 0;
    // Evaluations of the rerun after the cows are touched (not timed).
    long long rerunZevareRuns = 0;
    void add(const Result& r) {
        seconds += r.seconds;
        passes += r.passes;
        steps += r.steps;
        zevareRuns += r.zevareRuns;
        rerunZevareRuns += r.rerunZevareRuns;
    }
};

// A one-season run takes some 25 ms, which a shared machine scatters by half; the cache changes a
// run's cost by far less, so its ratio needs many rounds (some 2 s each).
constexpr int Repeats = 11;

// The middle value, or the mean of the two middle ones.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
}

Result runToStability(int seasons, bool caching) {
    ResetZevareState();
    const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
    LinkedHerd herd(seasons);
    const double began = ThreadSeconds();
    herd.cows().MobPeriods().AllUnits().EnsureFilled();
    Result result;
    result.seconds = ThreadSeconds() - began;
    const TMobCluster& cluster = herd.root().Cluster();
    result.passes = cluster.PassCount();
    for (int i = 0; i < cluster.Count(); ++i)
        result.steps += static_cast<long long>(cluster.GetMob(i)->MobPeriods().AllUnits().Count()) *
                        result.passes;
    result.zevareRuns = ZevareSettings().ZevareRuns;
    // A touch of the cows reruns the cluster with every input unchanged: the cache's saving.
    herd.cows().Touch();
    herd.cows().MobPeriods().AllUnits().EnsureFilled();
    result.rerunZevareRuns = ZevareSettings().ZevareRuns;
    ResetZevareState();
    return result;
}

void BM_ClusterToStability(benchmark::State& state) {
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    Result oneOff, tenOff, oneOn, tenOn;
    std::vector<double> onToOff1, onToOff10, tenToOneOff, tenToOneOn;
    for (auto _ : state) {
        // The first run of a process finds an unused heap and runs some 5 % faster than any
        // later one, so an untimed round goes first: no case gains from its place in the order.
        runToStability(1, false);
        runToStability(10, false);
        Result best[4];
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            Result round[4];
            for (const int seasons : {1, 10}) {
                // Each round swaps which cache mode runs first.
                for (int turn = 0; turn < 2; ++turn) {
                    const bool caching = (repeat + turn) % 2 != 0;
                    const int k = (caching ? 2 : 0) + (seasons == 10 ? 1 : 0);
                    round[k] = runToStability(seasons, caching);
                    if (repeat == 0 || round[k].seconds < best[k].seconds) best[k] = round[k];
                }
            }
            onToOff1.push_back(ratio(round[2].seconds, round[0].seconds));
            onToOff10.push_back(ratio(round[3].seconds, round[1].seconds));
            tenToOneOff.push_back(ratio(round[1].seconds, round[0].seconds));
            tenToOneOn.push_back(ratio(round[3].seconds, round[2].seconds));
        }
        oneOff.add(best[0]);
        tenOff.add(best[1]);
        oneOn.add(best[2]);
        tenOn.add(best[3]);
    }
    const double n = static_cast<double>(state.iterations());
    for (const int seasons : {1, 10}) {
        const double first = bench::InFreshChild([seasons] {
            ResetZevareState();
            LinkedHerd herd(seasons);
            return bench::WallSeconds(
                [&herd] { herd.cows().MobPeriods().AllUnits().EnsureFilled(); });
        });
        state.counters["first_s_per_season_" + std::to_string(seasons)] = first / seasons;
    }
    state.counters["s_per_season_1_off"] = oneOff.seconds / n;
    state.counters["s_per_season_10_off"] = tenOff.seconds / n / 10;
    state.counters["passes_1"] = static_cast<double>(oneOff.passes) / n;
    state.counters["passes_10"] = static_cast<double>(tenOff.passes) / n;
    state.counters["mob_steps_per_second"] =
        ratio(static_cast<double>(oneOff.steps + tenOff.steps), oneOff.seconds + tenOff.seconds);
    state.counters["zevare_runs_1_off"] = static_cast<double>(oneOff.zevareRuns) / n;
    state.counters["zevare_runs_1_on"] = static_cast<double>(oneOn.zevareRuns) / n;
    state.counters["zevare_rerun_1_off"] = static_cast<double>(oneOff.rerunZevareRuns) / n;
    state.counters["zevare_rerun_1_on"] = static_cast<double>(oneOn.rerunZevareRuns) / n;
    state.counters["ten_to_one_off"] = median(tenToOneOff);
    state.counters["ten_to_one_on"] = median(tenToOneOn);
    state.counters["cache_on_to_off_1"] = median(onToOff1);
    state.counters["cache_on_to_off_10"] = median(onToOff10);
}
BENCHMARK(BM_ClusterToStability)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
