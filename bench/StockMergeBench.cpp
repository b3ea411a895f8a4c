// The plan's stock fill: two enterprises of five mobs, each mob's list holding six periods a
// ten-day third, merged onto the ten-daily calendar by the enterprises and then by the plan,
// over one season and over ten.

#include "Common/Calendar.h"
#include "FirstRun.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace verdane {
namespace {

constexpr int Enterprises = 2;
constexpr int MobsEach = 5;
constexpr int PeriodsPerThird = 6;

struct MergeFarm {
    TFarm farm{nullptr};
    std::vector<TEnterprise*> enterprises;
    // Periods of every source list of one plan fill: the mobs' and the enterprises'.
    double sourcePeriods = 0;

    // Filled once unless told not to (for timing a first fill).
    explicit MergeFarm(int seasons, bool filled = true) {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12 * seasons);
        }
        const TMonthList& months = farm.FarmCal()->Run()->Months();
        for (int e = 0; e < Enterprises; ++e) {
            auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
            enterprises.push_back(enterprise);
            for (int m = 0; m < MobsEach; ++m) {
                TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
                TStockPeriodList& list = mob.StockPeriods().AllUnits();
                for (int i = 0; i < months.Count(); ++i) {
                    const TMonth& month = *months.GetMonth(i);
                    for (int third = 0; third < 3; ++third) {
                        const std::int32_t first = month.StartDateInt() + 10 * third;
                        const std::int32_t last =
                            third < 2 ? first + 9 : static_cast<std::int32_t>(month.EndDateInt());
                        const std::int32_t days = last - first + 1;
                        for (int p = 0; p < PeriodsPerThird; ++p) {
                            TStockPeriod& period = list.Add();
                            period.SetStartDate(first + days * p / PeriodsPerThird);
                            period.SetEndDate(first + days * (p + 1) / PeriodsPerThird - 1);
                            const float head = static_cast<float>(50 + 10 * m);
                            period.Data().OnFarm().All().Number().SetAllTotals(
                                head * static_cast<float>(period.Days()));
                            period.Data().InclOffFarm().All().Number().SetAllTotals(
                                head * static_cast<float>(period.Days()));
                        }
                    }
                }
                list.RefreshSets();
                list.SetIntact(true);
                sourcePeriods += list.GetItemCount();
            }
        }
        if (!filled) return;
        fill();
        for (TEnterprise* enterprise : enterprises)
            sourcePeriods += enterprise->StockPeriods().AllUnits().GetItemCount();
    }

    // The enterprises' and the plan's lists filled afresh; the mobs' stay.
    int fill() {
        for (TEnterprise* enterprise : enterprises) enterprise->StockPeriods().Touch();
        farm.Plan()->StockPeriods().Touch();
        return farm.Plan()->StockPeriods().AllUnits().Count();
    }
};

double secondsPerFill(MergeFarm& f, int passes) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < passes; ++k) benchmark::DoNotOptimize(f.fill());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / passes;
}

// Milliseconds of the first fill of a fresh farm of the seasons, in a process of its own.
double firstFillMs(int seasons) {
    return bench::InFreshChild([seasons] {
               MergeFarm fresh(seasons, false);
               return bench::WallSeconds([&fresh] { benchmark::DoNotOptimize(fresh.fill()); });
           }) *
           1e3;
}

void BM_StockMergeOneSeason(benchmark::State& state) {
    state.counters["first_fill_ms"] = firstFillMs(1);
    MergeFarm f(1);
    for (auto _ : state) benchmark::DoNotOptimize(f.fill());
    state.counters["source_periods_per_second"] = benchmark::Counter(
        f.sourcePeriods * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StockMergeOneSeason);

void BM_StockMergeTenSeasons(benchmark::State& state) {
    state.counters["first_fill_ms"] = firstFillMs(10);
    MergeFarm one(1);
    MergeFarm ten(10);
    for (auto _ : state) benchmark::DoNotOptimize(ten.fill());
    state.counters["source_periods_per_second"] = benchmark::Counter(
        ten.sourcePeriods * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    constexpr int passes = 20;
    state.counters["ratio_ten_to_one_season"] =
        secondsPerFill(ten, passes) / secondsPerFill(one, 10 * passes);
}
BENCHMARK(BM_StockMergeTenSeasons);

}  // namespace
}  // namespace verdane
