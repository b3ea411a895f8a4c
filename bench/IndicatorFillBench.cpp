// The plan's indicator fills on the steady herd farm (tests/herd/LinkedHerd.h: 150 cows and 50
// heifers in calf each season, their calves, culls and sales), over one and over ten seasons: the
// livestock production accounting, the greenhouse gas results (both over the run, as the KPIs and
// the column dump fill them) and the nitrogen balance (over the display range), each filled from
// the plan for all units with every result they read intact, against one herd run to stability
// of the same farm (the cows touched, every input unchanged, the cow-model cache off). Counters:
// each fill's processor seconds per season, the three fills' ten-to-one-season ratio (at most 12
// wanted) and the three fills over one herd run (at most 1 wanted), each ratio the median over
// the rounds of that round's own ratio, so that the shared machine's load falls on both sides.
// A timed fill that started a model run stops the benchmark with an error.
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
#include "herd/StockPeriodListSet.h"
#include "indicators/GHData.h"
#include "indicators/NBData.h"
#include "indicators/ProdData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace verdane;
using verdane::test::LinkedHerd;

constexpr int FillRounds = 7;
constexpr int FillKinds = 3;

double middleOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The three fills of the plan, each into a new data set as a screen or a dump makes it.
void fillProduction(TPlan& plan) {
    TProdData data;
    data.KPIExtract = true;
    data.FillFromPlan(plan, -1, false);
    benchmark::DoNotOptimize(data.Display.LiveWt().Gain());
}
void fillGreenhouseGas(TPlan& plan) {
    TGHData data;
    data.KPIExtract = true;
    data.FillFromPlan(plan, -1);
    benchmark::DoNotOptimize(data.Display.Data.Total().CO2E().Total());
}
void fillNitrogen(TPlan& plan) {
    TNBData data;
    data.FillFromPlan(plan, -1, 1.0f);
    benchmark::DoNotOptimize(data.Display.Net());
}
constexpr std::array<void (*)(TPlan&), FillKinds> Fills = {&fillProduction, &fillGreenhouseGas,
                                                           &fillNitrogen};

// One farm of the given seasons, its results read once so that every list a fill reads is intact.
class SteadyFarm {
public:
    explicit SteadyFarm(int seasons) : m_seasons(seasons), m_herd(seasons) { warm(); }

    int Seasons() const { return m_seasons; }
    // One rerun of the herd to stability with nothing changed; the fills' lists are warmed again.
    double HerdRun() {
        m_herd.cows().Touch();
        const double began = ThreadSeconds();
        m_herd.cows().MobPeriods().AllUnits().EnsureFilled();
        const double spent = ThreadSeconds() - began;
        warm();
        return spent;
    }
    // Processor seconds of one fill of each kind.
    std::array<double, FillKinds> Fill() {
        std::array<double, FillKinds> spent{};
        const int passes = m_herd.root().Cluster().PassCount();
        ZevareSettings().ZevareRuns = 0;
        for (int k = 0; k < FillKinds; ++k) {
            const double began = ThreadSeconds();
            Fills[static_cast<std::size_t>(k)](m_herd.plan());
            spent[static_cast<std::size_t>(k)] = ThreadSeconds() - began;
        }
        if (ZevareSettings().ZevareRuns != 0 || passes != m_herd.root().Cluster().PassCount() ||
            !m_herd.cows().MobPeriods().AllUnits().Intact())
            throw std::runtime_error("a timed fill started a model run");
        return spent;
    }

private:
    void warm() {
        for (const auto fill : Fills) fill(m_herd.plan());
    }

    int m_seasons;
    LinkedHerd m_herd;
};

// Wall seconds of the first fill of each kind on a fresh farm of the seasons, each in a process
// of its own, with the model runs of the lists it reads, which it starts.
std::array<double, FillKinds> firstFills(int seasons) {
    std::array<double, FillKinds> seconds{};
    for (std::size_t k = 0; k < FillKinds; ++k)
        seconds[k] = bench::InFreshChild([seasons, k] {
            ResetZevareState();
            const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, false);
            LinkedHerd herd(seasons);
            return bench::WallSeconds([&herd, k] { Fills[k](herd.plan()); });
        });
    return seconds;
}

void BM_IndicatorFills(benchmark::State& state) {
    const char* const kinds[FillKinds] = {"production", "ghg", "nitrogen"};
    for (const int seasons : {1, 10}) {
        const std::array<double, FillKinds> first = firstFills(seasons);
        for (std::size_t k = 0; k < FillKinds; ++k)
            state.counters["first_" + std::string(kinds[k]) + "_s_" + std::to_string(seasons)] =
                first[k];
    }
    ResetZevareState();
    const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, false);
    SteadyFarm one(1);
    SteadyFarm ten(10);
    std::array<double, FillKinds> bestOne{}, bestTen{};
    std::vector<double> tenToOne, toHerdRunOne, toHerdRunTen;
    for (auto _ : state) {
        try {
            for (int round = 0; round < FillRounds; ++round) {
                const double herdOne = one.HerdRun();
                const double herdTen = ten.HerdRun();
                const std::array<double, FillKinds> fillsOne = one.Fill();
                const std::array<double, FillKinds> fillsTen = ten.Fill();
                double sumOne = 0, sumTen = 0;
                for (std::size_t k = 0; k < FillKinds; ++k) {
                    sumOne += fillsOne[k];
                    sumTen += fillsTen[k];
                    if (round == 0 || fillsOne[k] < bestOne[k]) bestOne[k] = fillsOne[k];
                    if (round == 0 || fillsTen[k] < bestTen[k]) bestTen[k] = fillsTen[k];
                }
                tenToOne.push_back(sumOne > 0 ? sumTen / sumOne : 0.0);
                toHerdRunOne.push_back(herdOne > 0 ? sumOne / herdOne : 0.0);
                toHerdRunTen.push_back(herdTen > 0 ? sumTen / herdTen : 0.0);
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    const char* const names[FillKinds] = {"production", "ghg", "nitrogen"};
    for (std::size_t k = 0; k < FillKinds; ++k) {
        state.counters[std::string(names[k]) + "_s_per_season_1"] = bestOne[k];
        state.counters[std::string(names[k]) + "_s_per_season_10"] = bestTen[k] / ten.Seasons();
    }
    state.counters["fills_ten_to_one"] = middleOf(tenToOne);
    state.counters["fills_to_herd_run_1"] = middleOf(toHerdRunOne);
    state.counters["fills_to_herd_run_10"] = middleOf(toHerdRunTen);
    ResetZevareState();
}
BENCHMARK(BM_IndicatorFills)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
