// The plan's result fills on a ten-season farm (10 pastoral blocks in two units, crops,
// nitrogen, monthly cover measurements, a dairy herd) saved in the zipped tagged form, against
// one whole-farm pasture model run of the same plan; and the same on one season. The fills are
// refilled with every other result intact; fill_model_runs counts the model runs they start.
// Every time is processor time of the thread; each farm is measured in a process of its own.
//
// The plan's money refilled after TouchFinancial, every other result intact, is measured against
// the same model run in processor time of the thread.
//
// The herd's stock results are stand-ins made from the mobs' stored numbers, so the whole plan
// here holds no herd run.
#include "../tests/farm/PlanResultsFarm.h"
#include "../tests/platform/ScratchFolder.h"
#include "Common/TimeKeeper.h"
#include "ThreadClock.h"
#include "dairy/MilkPeriodList.h"
#include "farm/AggregatePlan.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/MonthPeriodList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "land/LandPeriodListSet.h"
#include "model/OpenFarmsCalendar.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

namespace {

using namespace verdane;
using verdane::test::PlanResultsFarm;
using verdane::test::PlanResultsLayout;

// Processor seconds of the thread since start, a ThreadSeconds reading: the machine is shared.
double seconds(double start) {
    return ThreadSeconds() - start;
}

// The process's peak resident memory so far, in MB: memory a run touches for the first time
// costs far more on some hosts than the run's own work.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

TModelPeriodList& wholeFarmModel(TPlan& plan) {
    return static_cast<TModelPeriodList&>(plan.ModelPeriods().TPeriodListSet::AllUnits());
}

// The lists this issue fills: the blocks' land and stock, the plan's land and milk, and the
// aggregate plan's stock, land and model lists.
void touchFills(TPlan& plan, TAggregatePlan& combined) {
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        blocks.GetBlock(b)->LandPeriods().Touch();
        blocks.GetBlock(b)->StockPeriods().Touch();
    }
    plan.LandPeriods().Touch();
    plan.MilkPeriods().Touch();
    combined.StockPeriods().Touch();
    combined.LandPeriods().Touch();
    combined.ModelPeriods().Touch();
}

void fillAll(TPlan& plan, TAggregatePlan& combined) {
    wholeFarmModel(plan).EnsureFilled();
    plan.ModelPeriods().AllUnitsAvg().EnsureFilled();
    plan.MilkPeriods().EnsureFilled();
    plan.MonthPeriods().EnsureFilled();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        blocks.GetBlock(b)->LandPeriods().AllUnits().EnsureFilled();
        blocks.GetBlock(b)->StockPeriods().EnsureFilled();
    }
    plan.LandPeriods().AllUnits().EnsureFilled();
    combined.StockPeriods().EnsureFilled();
    combined.LandPeriods().EnsureFilled();
    combined.ModelPeriods().EnsureFilled();
}

// The pasture model runs (whole-farm, per-block and the blocks' hooks) started so far.
std::int32_t modelRuns(const TTimeKeeperTask& task) {
    std::int32_t runs = task.Name.rfind("Run", 0) == 0 ? task.Calls : 0;
    for (int i = 0; i < task.Count(); ++i) runs += modelRuns(task.GetTask(i));
    return runs;
}

struct Timings {
    double model = 0.0;
    double whole = 0.0;
    double fills = 0.0;
    std::int32_t fillModelRuns = 0;
    double modelCpu = 0.0;
    double financialCpu = 0.0;
    // Growth of the process's peak memory over the whole plan.
    double wholePeakGrowth = 0.0;
    bool othersIntact = true;
};

// Every list fillAll fills is intact.
bool othersIntact(TPlan& plan, TAggregatePlan& combined) {
    bool intact = wholeFarmModel(plan).Intact() && plan.ModelPeriods().AllUnitsAvg().Intact() &&
                  plan.MilkPeriods().Intact() && plan.MonthPeriods().Intact() &&
                  plan.LandPeriods().AllUnits().Intact() && combined.StockPeriods().Intact() &&
                  combined.LandPeriods().Intact() && combined.ModelPeriods().Intact();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b)
        intact = intact && blocks.GetBlock(b)->LandPeriods().AllUnits().Intact() &&
                 blocks.GetBlock(b)->StockPeriods().Intact();
    return intact;
}

// One open of the saved farm: the whole plan from the open, then one model run alone and one
// refill of this lists alone.
Timings measure(const std::string& path) {
    Timings t;
    const double peakBefore = peakMegabytes();
    double start = ThreadSeconds();
    TFarmData root(nullptr);
    OpenFarmsCalendar calendar(root.Cal());
    TFarm& farm = OpenFarmFile(root, path);
    TPlan& plan = *farm.Plan();
    PlanResultsFarm::standInHerd(plan);
    fillAll(plan, root.Combined());
    t.whole = seconds(start);
    t.wholePeakGrowth = peakMegabytes() - peakBefore;

    wholeFarmModel(plan).Touch();
    start = ThreadSeconds();
    const double modelStart = ThreadSeconds();
    wholeFarmModel(plan).EnsureFilled();
    t.modelCpu = ThreadSeconds() - modelStart;
    t.model = seconds(start);

    // The first money fill runs the herd, whose end makes the plan's other results stale.
    plan.RefreshFinancial();
    plan.TouchFinancial();
    plan.RefreshFinancial();

    // The steps above may leave other results stale (a herd run touches the plan's lists): the
    // refill below is to find every list but this intact.
    fillAll(plan, root.Combined());
    touchFills(plan, root.Combined());
    const std::int32_t runsBefore = modelRuns(root.TimeKeeper().Session());
    start = ThreadSeconds();
    fillAll(plan, root.Combined());
    t.fills = seconds(start);
    t.fillModelRuns = modelRuns(root.TimeKeeper().Session()) - runsBefore;

    // The money refilled with every other result intact.
    t.othersIntact = othersIntact(plan, root.Combined());
    plan.TouchFinancial();
    const double financialStart = ThreadSeconds();
    plan.RefreshFinancial();
    t.financialCpu = ThreadSeconds() - financialStart;
    t.othersIntact = t.othersIntact && othersIntact(plan, root.Combined());
    return t;
}

static_assert(std::is_trivially_copyable_v<Timings>);

// One measure in a child process, so that each farm starts from the memory a fresh program has.
// Run in turn in one process, the second farm would reuse pages the first had touched, and on
// some hosts a page touched for the first time costs far more than the work done in it.
Timings measureApart(const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(pipeEnds[0]);
        int status = 1;
        try {
            const Timings t = measure(path);
            if (write(pipeEnds[1], &t, sizeof t) == static_cast<ssize_t>(sizeof t)) status = 0;
        } catch (...) {
        }
        _exit(status);
    }
    close(pipeEnds[1]);
    Timings t;
    const ssize_t got = read(pipeEnds[0], &t, sizeof t);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof t) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the measure of " + path + " failed");
    return t;
}

std::string saveFarm(const verdane::testing::ScratchFolder& folder, std::int32_t months) {
    PlanResultsLayout layout;
    layout.months = months;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    PlanResultsFarm::build(farm, layout);
    const std::string path = folder / ("Results" + std::to_string(months) + ".vdnd");
    farm.SaveToZipFile2(path);
    return path;
}

void BM_PlanResults(benchmark::State& state) {
    PastureSettingsGuard settings;
    verdane::testing::ScratchFolder folder;
    const std::string tenSeasons = saveFarm(folder, 120);
    const std::string oneSeason = saveFarm(folder, 12);
    // The farms' making leaves freed memory the children would otherwise start in.
    malloc_trim(0);
    Timings ten;
    Timings one;
    for (auto _ : state) {
        Timings a;
        Timings b;
        try {
            a = measureApart(tenSeasons);
            b = measureApart(oneSeason);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (!a.othersIntact || !b.othersIntact) {
            state.SkipWithError("the money refill found or left other results stale");
            return;
        }
        ten.model += a.model;
        ten.whole += a.whole;
        ten.fills += a.fills;
        ten.modelCpu += a.modelCpu;
        ten.financialCpu += a.financialCpu;
        ten.fillModelRuns += a.fillModelRuns;
        ten.wholePeakGrowth += a.wholePeakGrowth;
        one.wholePeakGrowth += b.wholePeakGrowth;
        one.fillModelRuns += b.fillModelRuns;
        one.modelCpu += b.modelCpu;
        one.financialCpu += b.financialCpu;
        one.model += b.model;
        one.whole += b.whole;
        one.fills += b.fills;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["model_ms"] = ten.model / n * 1e3;
    state.counters["whole_over_model"] = ten.whole / ten.model;
    state.counters["fills_over_model"] = ten.fills / ten.model;
    state.counters["whole_10_over_1"] = ten.whole / one.whole;
    state.counters["fills_10_over_1"] = ten.fills / one.fills;
    // Model runs started by the refills of both farms: none is wanted.
    state.counters["fill_model_runs"] = ten.fillModelRuns + one.fillModelRuns;
    state.counters["financial_over_model"] = ten.financialCpu / ten.modelCpu;
    state.counters["financial_10_over_1"] = ten.financialCpu / one.financialCpu;
    state.counters["whole_10_peak_growth_mb"] = ten.wholePeakGrowth / n;
    state.counters["whole_1_peak_growth_mb"] = one.wholePeakGrowth / n;
}
BENCHMARK(BM_PlanResults)->Unit(benchmark::kMillisecond);

}  // namespace
