// The column dump of twenty model and stock keys, monthly over a ten-season plan of 10 pastoral
// blocks, against one whole-farm model run of the same plan. Each dump runs the model (its lists
// are touched first), so the ratio shows what reading the keys costs beyond the run.
#include "../tests/pasture/PastureModelFixture.h"
#include "console/ColumnDump.h"
#include "pasture/PastureSettings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace {

using namespace verdane;
using verdane::test::PastureFarm;
using verdane::test::PastureFarmSpec;

PastureFarmSpec tenSeasons() {
    PastureFarmSpec layout;
    layout.startCode = 202006;
    layout.months = 120;
    layout.blocks = 10;
    layout.head = 300;
    layout.growth = 40;
    layout.initialCover = 2200;
    layout.noLossNoDecay = false;
    return layout;
}

// The pasture's own readings and those per hectare or per milker wait for the plan's
// denominators; the feed and stock keys here need none.
constexpr const char* Keys =
    "model.feed.GrazeArea,model.feed.FarmArea,model.feed.HeadCount,model.feed.GrossGrowth,"
    "model.feed.EatenPastureDM,model.feed.EatenPastureME,model.feed.DeficitPastureDM,"
    "model.feed.Decay,model.feed.NetGrowth,model.feed.NetGrowth1,model.feed.DMNet,"
    "model.feed.Deficit,stock.OnFarm.Initial.Count,stock.OnFarm.Final.Count,"
    "stock.onfarm.all.number,stock.onfarm.all.demand.total.eaten.dm,"
    "stock.onfarm.all.demand.pasture.eaten.dm,stock.onfarm.all.demand.supplement.eaten.dm,"
    "stock.onfarm.all.demand.deficit.eaten.dm,stock.onfarm.all.demand.total.eaten.me";

double seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ColumnDumpOverModelRun(benchmark::State& state) {
    PastureSettingsGuard settings;
    PastureFarm farm(tenSeasons());
    double runTime = 0.0;
    double dumpTime = 0.0;
    std::size_t written = 0;
    for (auto _ : state) {
        farm.wholeFarm().Touch();
        auto start = std::chrono::steady_clock::now();
        farm.wholeFarm().EnsureFilled();
        runTime += seconds(start);

        farm.wholeFarm().Touch();
        start = std::chrono::steady_clock::now();
        TColumnDump dump;
        dump.Operand = &farm.farm;
        dump.Params = Keys;
        dump.Format = TColumnDumpFormat::cfCSV;
        std::ostringstream out;
        dump.WriteTo(out, true, true);
        dumpTime += seconds(start);
        written += out.str().size();
    }
    benchmark::DoNotOptimize(written);
    const auto n = static_cast<double>(state.iterations());
    state.counters["run_ms"] = runTime / n * 1e3;
    state.counters["dump_ms"] = dumpTime / n * 1e3;
    state.counters["dump_over_run"] = dumpTime / runTime;
}
BENCHMARK(BM_ColumnDumpOverModelRun)->Unit(benchmark::kMillisecond);

}  // namespace
