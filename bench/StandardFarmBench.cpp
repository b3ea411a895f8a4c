// The five standard farms: generating each, and running it (land, stock, model and financial
// lists forced) over one season and over ten (the season extended from itself by 108 months).
// Reported: ms per generation, ms per one-season run, the ten-to-one-season run ratio (at most 12
// wanted, as for the other model runs) and generation over one run. Times are the thread's
// processor time; each figure is the least of a few rounds.
// BM_System2TenToOneSeason: System 2's first run over one season and over ten, each opened from
// its farm file in a fresh process (the generator's own reads leave results of the one-season
// farm made, which its run would reuse), in turns, five rounds: the least and the median ratio of
// the rounds, and the median run times.
#include "FirstRun.h"
#include "ThreadClock.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace verdane;

constexpr int Rounds = 3;

struct Figures {
    double generate = 0;
    double run = 0;
};

// One system made on a fresh farm and run over `seasons`.
Figures generateAndRun(int system, int seasons) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    Figures figures;
    double began = ThreadSeconds();
    TFarmGenerator().FillStandardFarm(farm, system, false, 2020);
    figures.generate = ThreadSeconds() - began;
    if (seasons > 1) {
        farm.SetExtensionSourcesFromSelf();
        farm.Extend(12 * (seasons - 1));
    }
    TPlan& plan = *farm.Plan();
    began = ThreadSeconds();
    plan.LandPeriods().AllUnits().EnsureFilled();
    plan.StockPeriods().AllUnits().EnsureFilled();
    plan.ModelPeriods().AllUnits().EnsureFilled();
    plan.FinancialPeriods().EnsureFilled();
    figures.run = ThreadSeconds() - began;
    return figures;
}

void BM_StandardFarms(benchmark::State& state) {
    // The first one-season run of each system, each in a process of its own.
    double first = 0;
    for (int system = 1; system <= 5; ++system)
        first += bench::InFreshChild([system] { return generateAndRun(system, 1).run; });
    state.counters["first_ms_per_one_season_run"] = 1000 * first / 5;
    double generate = 0, one = 0, ten = 0;
    for (auto _ : state) {
        for (int system = 1; system <= 5; ++system) {
            Figures best1, best10;
            for (int round = 0; round < Rounds; ++round) {
                const Figures f1 = generateAndRun(system, 1);
                const Figures f10 = generateAndRun(system, 10);
                if (round == 0 || f1.run < best1.run) best1.run = f1.run;
                if (round == 0 || f1.generate < best1.generate) best1.generate = f1.generate;
                if (round == 0 || f10.run < best10.run) best10.run = f10.run;
            }
            generate += best1.generate;
            one += best1.run;
            ten += best10.run;
        }
    }
    const double runs = static_cast<double>(state.iterations()) * 5;
    state.counters["ms_per_generation"] = 1000 * generate / runs;
    state.counters["ms_per_one_season_run"] = 1000 * one / runs;
    state.counters["ten_to_one_season"] = one > 0 ? ten / one : 0;
    state.counters["generation_to_run"] = one > 0 ? generate / one : 0;
}
BENCHMARK(BM_StandardFarms)->Unit(benchmark::kSecond)->Iterations(1);

// A farm file's path as a fresh-process measure captures it: by value.
using FarmPath = std::array<char, 200>;

// The system made over `seasons` and saved as a farm file; an empty path on failure.
FarmPath savedSystem(int system, int seasons) {
    FarmPath path{};
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "standardbench.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return std::string();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return pattern;
    }();
    const std::string file =
        folder + "/system" + std::to_string(system) + "-" + std::to_string(seasons) + ".vdnd";
    if (folder.empty() || file.size() >= path.size()) return path;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, system, false, 2020);
    if (seasons > 1) {
        farm.SetExtensionSourcesFromSelf();
        farm.Extend(12 * (seasons - 1));
    }
    farm.SaveToZipFile2(file);
    std::copy(file.begin(), file.end(), path.begin());
    return path;
}

// Processor seconds of the first run of the farm file, opened in a fresh process: the land,
// stock, pasture model and financial lists, as a user who opens the farm waits for them.
double firstRunOfFile(const FarmPath& path) {
    return bench::InFreshChild([path] {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.LoadFromFile(path.data());
        TPlan& plan = *farm.Plan();
        const double began = ThreadSeconds();
        plan.LandPeriods().AllUnits().EnsureFilled();
        plan.StockPeriods().AllUnits().EnsureFilled();
        plan.ModelPeriods().AllUnits().EnsureFilled();
        plan.FinancialPeriods().EnsureFilled();
        return ThreadSeconds() - began;
    });
}

void BM_System2TenToOneSeason(benchmark::State& state) {
    constexpr int Rounds = 5;
    const FarmPath oneSeason = savedSystem(2, 1);
    const FarmPath tenSeasons = savedSystem(2, 10);
    if (!oneSeason[0] || !tenSeasons[0]) {
        state.SkipWithError("the farm files could not be written");
        return;
    }
    std::vector<double> ratios;
    std::vector<double> one;
    std::vector<double> ten;
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round) {
            one.push_back(firstRunOfFile(oneSeason));
            ten.push_back(firstRunOfFile(tenSeasons));
            ratios.push_back(ten.back() / one.back());
        }
    for (auto* values : {&ratios, &one, &ten}) std::sort(values->begin(), values->end());
    state.counters["ten_to_one_min"] = ratios.front();
    state.counters["ten_to_one_median"] = ratios[ratios.size() / 2];
    state.counters["ms_one_season_median"] = 1000 * one[one.size() / 2];
    state.counters["ms_ten_seasons_median"] = 1000 * ten[ten.size() / 2];
}
BENCHMARK(BM_System2TenToOneSeason)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
