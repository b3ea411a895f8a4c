// The whole-farm pasture model's run on a plan of 10 pastoral blocks grazed by one herd, over
// one season (12 months) and over ten (120 months), with the land and stock results filled
// before timing. One item is one block-day; the ten-to-one-season ratio of the cost per
// block-day shows whether the run's cost grows faster than the run.
// The per-block model's fill of the blocks' model periods over one season, on plans of 10 and
// of 100 blocks: the hundred-to-ten-block ratio of the cost per block-day shows whether a step
// grows faster than the blocks. Timed are the fills after the first, which makes the blocks'
// day periods that the later fills reuse.
// Each also reports the first run of a fresh farm (first_us_per_block_day), built and run in a
// forked child: what a user who opens a farm waits for, not a rerun in a warm heap.
// BM_MultiBlockFirstRuns takes the per-block model's first runs alone, of one season and of ten
// on 10 blocks, in turns, five rounds: the least and the median processor time per block-day of
// each.
#include "../tests/pasture/PastureModelFixture.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "pasture/PastureSettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

using namespace verdane;
using verdane::test::PastureFarm;
using verdane::test::PastureFarmSpec;

constexpr int Blocks = 10;

PastureFarmSpec seasons(int count, int blocks = Blocks) {
    PastureFarmSpec layout;
    layout.startCode = 202006;
    layout.months = 12 * count;
    layout.blocks = blocks;
    layout.head = 300;
    layout.growth = 40;
    layout.initialCover = 2200;
    layout.noLossNoDecay = false;
    return layout;
}

// Seconds per block-day of one run.
double runCost(PastureFarm& farm) {
    TModelPeriodList& list = farm.wholeFarm();
    const auto days = static_cast<double>(farm.runEnd() - farm.runStart() + 1);
    list.Touch();
    const auto start = std::chrono::steady_clock::now();
    list.EnsureFilled();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / (days * Blocks);
}

// Seconds per block-day of the first whole-farm run of a fresh farm of the layout, in a child.
double firstRunCost(const PastureFarmSpec& layout) {
    return bench::InFreshChild([layout] {
        PastureSettingsGuard settings;
        PastureFarm farm(layout);
        const auto days = static_cast<double>(farm.runEnd() - farm.runStart() + 1);
        return bench::WallSeconds([&farm] { farm.wholeFarm().EnsureFilled(); }) /
               (days * layout.blocks);
    });
}

// Seconds per block-day of the first per-block run of a fresh farm of the layout, in a child.
double firstBlockRunCost(const PastureFarmSpec& layout) {
    return bench::InFreshChild([layout] {
        PastureSettingsGuard settings;
        PastureFarm farm(layout);
        const auto days = static_cast<double>(farm.runEnd() - farm.runStart() + 1);
        return bench::WallSeconds([&farm] { farm.blocks.front()->ModelPeriods().EnsureFilled(); }) /
               (days * layout.blocks);
    });
}

void BM_PastureModelRun(benchmark::State& state) {
    PastureSettingsGuard settings;
    const PastureFarmSpec layout = seasons(static_cast<int>(state.range(0)));
    state.counters["first_us_per_block_day"] = firstRunCost(layout) * 1e6;
    PastureFarm farm(layout);
    const auto days = farm.runEnd() - farm.runStart() + 1;
    // The first fill makes the run's periods, which the timed refills reuse: left untimed, so
    // that a run too slow for a second iteration is not a first run reported as a rerun.
    farm.wholeFarm().EnsureFilled();
    for (auto _ : state) {
        farm.wholeFarm().Touch();
        farm.wholeFarm().EnsureFilled();
    }
    state.SetItemsProcessed(state.iterations() * days * Blocks);
}
BENCHMARK(BM_PastureModelRun)->ArgName("seasons")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Both lengths in one run, so the ratio compares like with like.
void BM_PastureModelTenToOneSeason(benchmark::State& state) {
    PastureSettingsGuard settings;
    state.counters["first_us_per_block_day_1"] = firstRunCost(seasons(1)) * 1e6;
    state.counters["first_us_per_block_day_10"] = firstRunCost(seasons(10)) * 1e6;
    PastureFarm one(seasons(1));
    PastureFarm ten(seasons(10));
    runCost(one);
    runCost(ten);
    double oneCost = 0.0;
    double tenCost = 0.0;
    for (auto _ : state) {
        oneCost += runCost(one);
        tenCost += runCost(ten);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["us_per_block_day_1"] = oneCost / n * 1e6;
    state.counters["us_per_block_day_10"] = tenCost / n * 1e6;
    state.counters["ratio"] = tenCost / oneCost;
}
BENCHMARK(BM_PastureModelTenToOneSeason)->Unit(benchmark::kMillisecond);

// Seconds per block-day of one per-block run, started by reading one block's list.
double blockRunCost(PastureFarm& farm) {
    for (TPastoralBlock* block : farm.blocks) block->ModelPeriods().Touch();
    const auto days = static_cast<double>(farm.runEnd() - farm.runStart() + 1);
    const auto start = std::chrono::steady_clock::now();
    farm.blocks.front()->ModelPeriods().EnsureFilled();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count() / (days * static_cast<double>(farm.blocks.size()));
}

void BM_MultiBlockRun(benchmark::State& state) {
    PastureSettingsGuard settings;
    const int blocks = static_cast<int>(state.range(0));
    state.counters["first_us_per_block_day"] = firstBlockRunCost(seasons(1, blocks)) * 1e6;
    PastureFarm farm(seasons(1, blocks));
    const auto days = farm.runEnd() - farm.runStart() + 1;
    blockRunCost(farm);
    for (auto _ : state) blockRunCost(farm);
    state.SetItemsProcessed(state.iterations() * days * blocks);
}
BENCHMARK(BM_MultiBlockRun)->ArgName("blocks")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Both plan sizes in one run, so the ratio compares like with like. The first runs, one fresh
// process each, are taken in turns three times a size and the median of each size compared
// (first_ratio): one first run alone is at the mercy of what else the machine does then.
void BM_MultiBlockHundredToTenBlocks(benchmark::State& state) {
    PastureSettingsGuard settings;
    constexpr int FirstRuns = 3;
    std::array<double, FirstRuns> firstTen{};
    std::array<double, FirstRuns> firstHundred{};
    for (int i = 0; i < FirstRuns; ++i) {
        firstTen[static_cast<std::size_t>(i)] = firstBlockRunCost(seasons(1, 10));
        firstHundred[static_cast<std::size_t>(i)] = firstBlockRunCost(seasons(1, 100));
    }
    const auto median = [](std::array<double, FirstRuns> costs) {
        std::sort(costs.begin(), costs.end());
        return costs[FirstRuns / 2];
    };
    state.counters["first_us_per_block_day_10"] = median(firstTen) * 1e6;
    state.counters["first_us_per_block_day_100"] = median(firstHundred) * 1e6;
    state.counters["first_ratio"] = median(firstHundred) / median(firstTen);
    PastureFarm ten(seasons(1, 10));
    PastureFarm hundred(seasons(1, 100));
    blockRunCost(ten);
    blockRunCost(hundred);
    double tenCost = 0.0;
    double hundredCost = 0.0;
    for (auto _ : state) {
        tenCost += blockRunCost(ten);
        hundredCost += blockRunCost(hundred);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["us_per_block_day_10"] = tenCost / n * 1e6;
    state.counters["us_per_block_day_100"] = hundredCost / n * 1e6;
    state.counters["ratio"] = hundredCost / tenCost;
}
BENCHMARK(BM_MultiBlockHundredToTenBlocks)->Unit(benchmark::kMillisecond);

// Processor seconds (the thread's, its page faults included) per block-day of the first per-block
// run of a fresh farm of the layout, in a child: on a loaded machine the wall time counts the
// other processes too.
double firstBlockRunProcessorCost(const PastureFarmSpec& layout) {
    return bench::InFreshChild([layout] {
        PastureSettingsGuard settings;
        PastureFarm farm(layout);
        const auto days = static_cast<double>(farm.runEnd() - farm.runStart() + 1);
        const double start = ThreadSeconds();
        farm.blocks.front()->ModelPeriods().EnsureFilled();
        return (ThreadSeconds() - start) / (days * layout.blocks);
    });
}

void BM_MultiBlockFirstRuns(benchmark::State& state) {
    PastureSettingsGuard settings;
    constexpr int Rounds = 5;
    std::vector<double> one;
    std::vector<double> ten;
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round) {
            one.push_back(firstBlockRunProcessorCost(seasons(1)));
            ten.push_back(firstBlockRunProcessorCost(seasons(10)));
        }
    for (auto* costs : {&one, &ten}) std::sort(costs->begin(), costs->end());
    state.counters["first_us_per_block_day_1_min"] = one.front() * 1e6;
    state.counters["first_us_per_block_day_1_median"] = one[one.size() / 2] * 1e6;
    state.counters["first_us_per_block_day_10_min"] = ten.front() * 1e6;
    state.counters["first_us_per_block_day_10_median"] = ten[ten.size() / 2] * 1e6;
}
BENCHMARK(BM_MultiBlockFirstRuns)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
