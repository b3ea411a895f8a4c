// The column dump of twenty model and stock keys, monthly over a ten-season plan of 10 pastoral
// blocks, against one whole-farm model run of the same plan. Each dump runs the model (its lists
// are touched first), so the ratio shows what reading the keys costs beyond the run. Times are
// the thread's processor time, so other work on the machine does not count. The first dump of
// a fresh farm (built in a forked child; its dump runs the model for the first time) is
// reported in wall milliseconds.
#include "../tests/pasture/PastureModelFixture.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "console/ColumnDump.h"
#include "pasture/PastureSettings.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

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

// Model and stock keys, half of them per hectare or per head: those divide by the plan's
// denominators (its blocks' area, its land list's areas, its stock list's head), which each
// cell looks up for its month.
constexpr const char* Keys =
    "model.Pasture.Cover.DM.Daily,model.Pasture.FinishCover,"
    "model.Pasture.Growth.Net2.DailyPerTotalHa,model.Pasture.Growth.Pot2.DailyPerEffectiveHa,"
    "model.Pasture.Growth.Decay2.DailyPerGrazeHa,model.Feed.GrossGrowth.PerFarmHa,"
    "model.Feed.EatenPastureDM.DailyPerHead,model.Feed.DeficitPastureDM.PerHead,"
    "model.Feed.NetGrowth.DailyPerTotalHa,model.Feed.DMNet,model.Feed.HeadCount.Daily,"
    "model.Feed.GrazeArea.Daily,stock.OnFarm.All.Number.Daily,stock.OnFarm.Final.Count,"
    "stock.OnFarm.All.Demand.Pasture.Eaten.DM.DailyPerHead,"
    "stock.OnFarm.All.Demand.Pasture.Removed.DM.DailyPerTotalHa,"
    "stock.OnFarm.All.Demand.Pasture.Eaten.ME.PerHead,stock.OnFarm.DMPot.DailyPerHead,"
    "stock.OnFarm.DMK.DailyPerGrazeHa,stock.OnFarm.All.Demand.Total.Eaten.DM.PerEffectiveHa";

// The plan's stock month by month at the fixture's rates, in place of its one period over the
// run: a month's set holds the periods that start in it.
void stockByMonth(PastureFarm& farm, const PastureFarmSpec& layout) {
    TStockPeriodList& stock = farm.plan().StockPeriods().AllUnits();
    stock.Clear();
    const TMonthList& months = farm.farm.FarmCal()->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        TStockPeriod& period = stock.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        period.SetDays(month.Days());
        const float headDays = layout.head * static_cast<float>(month.Days());
        TStockSubData& onFarm = period.Data().OnFarm();
        onFarm.All().Number().SetAllTotals(headDays);
        onFarm.All().Demand().Pasture().Removed().DM().SetTotal(layout.demand * headDays);
        onFarm.All().Demand().Pasture().Eaten().ME().SetTotal(layout.demand * 10.8f * headDays);
        onFarm.DMPot().SetTotal(layout.potential * headDays);
        onFarm.DMK().SetAllTotals(layout.accessibility * headDays);
    }
    stock.RefreshSets();
    stock.SetIntact(true);
}

// The dump of the keys, CSV.
std::size_t dumpKeys(PastureFarm& farm, std::ostringstream& out) {
    TColumnDump dump;
    dump.Operand = &farm.farm;
    dump.Params = Keys;
    dump.Format = TColumnDumpFormat::cfCSV;
    dump.WriteTo(out, true, true);
    return out.str().size();
}

void BM_ColumnDumpOverModelRun(benchmark::State& state) {
    PastureSettingsGuard settings;
    state.counters["first_dump_ms"] = bench::InFreshChild([] {
                                          PastureSettingsGuard fresh;
                                          PastureFarm farm(tenSeasons());
                                          stockByMonth(farm, tenSeasons());
                                          std::ostringstream out;
                                          return bench::WallSeconds([&] { dumpKeys(farm, out); });
                                      }) *
                                      1e3;
    PastureFarm farm(tenSeasons());
    stockByMonth(farm, tenSeasons());
    // The first fill also makes the blocks' own model lists, which a touch of the whole-farm
    // list leaves intact: made here, neither timing holds them.
    farm.wholeFarm().EnsureFilled();
    double runTime = 0.0;
    double dumpTime = 0.0;
    std::size_t written = 0;
    for (auto _ : state) {
        farm.wholeFarm().Touch();
        double start = ThreadSeconds();
        farm.wholeFarm().EnsureFilled();
        runTime += ThreadSeconds() - start;

        farm.wholeFarm().Touch();
        start = ThreadSeconds();
        std::ostringstream out;
        written += dumpKeys(farm, out);
        dumpTime += ThreadSeconds() - start;
        // A key no tree answers would be timed as a cheap "not found" cell.
        const std::string text = out.str();
        if (const std::size_t at = text.find(" not found"); at != std::string::npos) {
            const std::size_t from = text.rfind('"', at) + 1;
            state.SkipWithError(text.substr(from, at + 10 - from).c_str());
            return;
        }
    }
    benchmark::DoNotOptimize(written);
    const auto n = static_cast<double>(state.iterations());
    state.counters["run_ms"] = runTime / n * 1e3;
    state.counters["dump_ms"] = dumpTime / n * 1e3;
    state.counters["dump_over_run"] = dumpTime / runTime;
}
BENCHMARK(BM_ColumnDumpOverModelRun)->Unit(benchmark::kMillisecond);

}  // namespace
