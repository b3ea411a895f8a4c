// Pricing every dairy class month by month over a ten-year run, with an indicator entered in the
// run's first month, against pricing that first month as often.

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/MonthCode.h"
#include "FirstRun.h"
#include "farm/Farm.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace verdane {
namespace {

constexpr int RunMonths = 120;
constexpr std::int32_t FirstMonth = 202006;

struct PricedFarm {
    DisplayCurrencyGuard nzd{TCurrency::cNZD};
    TFarm farm{nullptr};
    TDairyPrices* dairy = nullptr;
    std::vector<std::int32_t> months;

    PricedFarm() {
        farm.FarmCal()->Run()->SetStart1Code(FirstMonth);
        farm.FarmCal()->Run()->SetCount(RunMonths);
        auto* set = static_cast<TPrice*>(farm.Schedules().AddItem());
        dairy = &set->StockPrices().Dairy();
        for (std::int32_t c = FirstMonth; months.size() < RunMonths; c = NextMonthCode(c))
            months.push_back(c);
    }

    // Entering the indicator drops the cached walk, so every pass walks the run afresh.
    float price(bool wholeRun) {
        dairy->SetIndicator(FirstMonth, 6.0f + static_cast<float>(months.size() % 3));
        float total = 0.0f;
        for (std::int32_t c : months)
            for (int i = 0; i < dairy->Count(); ++i)
                total += dairy->GetClassByIndex(i)->PricePerHead(wholeRun ? c : FirstMonth, 300.0f,
                                                                 false, false);
        return total;
    }
};

double secondsOf(PricedFarm& f, bool wholeRun, int passes) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < passes; ++k) benchmark::DoNotOptimize(f.price(wholeRun));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PricePerHeadTenYearRun(benchmark::State& state) {
    // The first pricing of the run on a fresh farm, in a process of its own.
    state.counters["first_run_ms"] =
        bench::InFreshChild([] {
            PricedFarm fresh;
            return bench::WallSeconds([&fresh] { benchmark::DoNotOptimize(fresh.price(true)); });
        }) *
        1e3;
    PricedFarm f;
    for (auto _ : state) benchmark::DoNotOptimize(f.price(true));
    constexpr int passes = 200;
    const double run = secondsOf(f, true, passes);
    const double first = secondsOf(f, false, passes);
    state.counters["ratio_run_to_first_month"] = run / first;
}
BENCHMARK(BM_PricePerHeadTenYearRun);

void BM_PricePerHeadFirstMonth(benchmark::State& state) {
    PricedFarm f;
    for (auto _ : state) benchmark::DoNotOptimize(f.price(false));
}
BENCHMARK(BM_PricePerHeadFirstMonth);

}  // namespace
}  // namespace verdane
