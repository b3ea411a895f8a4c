// Mobs without animals in a plan of twenty seasons: the plan's monthly stock and money results
// (as the monthly KPIs read them), for a plan without mobs and for one of 23 and of 230 mobs that
// hold no animals and are given none. A mob that holds nothing costs next to nothing to run: the
// counters give the processor time each such mob adds per month of the run
// (ns_per_idle_mob_month; the full run of every such mob took some 300,000 ns, 20 s for the 230)
// and the 230-mob plan's cost over the plan without mobs (idle230_to_none; at most 8 wanted, it
// was some 4,000). A time is the thread's processor time of the fill alone (building the farm is
// not timed); each ratio is the median over the rounds of that round's own ratio, so that a
// change of the shared machine's load falls on both sides of it.
#include "Common/Calendar.h"
#include "ThreadClock.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/MobList.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace verdane;

constexpr int IdleRunMonths = 240;
constexpr int IdleRounds = 5;

double idleMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Processor seconds of the plan's first fill, with `mobs` mobs that hold nothing.
double idlePlanFillSeconds(int mobs) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
        range->SetStart1Code(202006);
        range->SetCount(IdleRunMonths);
    }
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    for (int i = 0; i < mobs; ++i) enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    const double began = ThreadSeconds();
    farm.Plan()->StockPeriods().AllUnits().EnsureFilled();
    farm.Plan()->FinancialPeriods().EnsureFilled();
    return ThreadSeconds() - began;
}

void BM_IdleMobs(benchmark::State& state) {
    std::vector<double> toNone;
    std::vector<double> perMobMonth;
    double none = 0;
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        idlePlanFillSeconds(1);  // an untimed round first
        for (int round = 0; round < IdleRounds; ++round) {
            const double n = idlePlanFillSeconds(0);
            const double s = idlePlanFillSeconds(23);
            const double l = idlePlanFillSeconds(230);
            toNone.push_back(l / n);
            perMobMonth.push_back((l - n) / (230.0 * IdleRunMonths));
            none = round == 0 ? n : std::min(none, n);
            small = round == 0 ? s : std::min(small, s);
            large = round == 0 ? l : std::min(large, l);
        }
    }
    state.counters["none_ms"] = none * 1e3;
    state.counters["idle23_ms"] = small * 1e3;
    state.counters["idle230_ms"] = large * 1e3;
    state.counters["idle230_to_none"] = idleMedian(toNone);
    state.counters["ns_per_idle_mob_month"] = idleMedian(perMobMonth) * 1e9;
}

BENCHMARK(BM_IdleMobs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
