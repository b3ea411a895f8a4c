// Adding pastoral blocks to a plan as a user does (a block, its area, three paddocks): the cost of
// a block added to a plan of 10 blocks against one added to a plan of 200, both measured in one
// run. Each round builds a plan of 200 blocks, timing blocks 1 to 10 and blocks 191 to 200; the
// ratio of the round is the mean cost of the later ten over the earlier ten (1 is a constant cost
// a block). Reported: the least and the median ratio over the rounds, and the median costs.
#include "ThreadClock.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace verdane;

// Seconds of adding one block with its area and three paddocks.
double addBlock(TPastoralBlockList& list) {
    const double start = ThreadSeconds();
    auto* block = static_cast<TPastoralBlock*>(list.AddItem());
    block->SetArea(100.0f);
    for (int p = 0; p < 3; ++p) block->Paddocks().List().AddPaddock()->SetArea(4.0f);
    return ThreadSeconds() - start;
}

double medianCost(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_AddBlock200To10(benchmark::State& state) {
    constexpr int Rounds = 3;
    constexpr int Measured = 10;
    constexpr int Blocks = 200;
    std::vector<double> ratios;
    std::vector<double> early;
    std::vector<double> late;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            auto farm = std::make_unique<TFarm>(nullptr);
            TPastoralBlockList& list = farm->Plan()->Blocks().PastoralList();
            double first = 0.0;
            double last = 0.0;
            for (int b = 0; b < Blocks; ++b) {
                const double took = addBlock(list);
                if (b < Measured) first += took;
                if (b >= Blocks - Measured) last += took;
            }
            ratios.push_back(last / first);
            early.push_back(first / Measured);
            late.push_back(last / Measured);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["add_200_to_10_min"] = ratios.front();
    state.counters["add_200_to_10_median"] = ratios[ratios.size() / 2];
    state.counters["ms_per_block_at_10"] = medianCost(early) * 1e3;
    state.counters["ms_per_block_at_200"] = medianCost(late) * 1e3;
}
BENCHMARK(BM_AddBlock200To10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
