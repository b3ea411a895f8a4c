// A season of one Friesian twice-a-day cow (lactation days 5 to 300 in 4-day steps, a fixed diet
// with concentrate), solved in order as the herd run solves it, the last allowance carried from
// step to step: for ME, once a day for ME, for milk solids, and as cache hits. One cow-day is one
// solved record. Compare the variants with each other (ratios).
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "FirstRun.h"
#include "dairy/ZevareCache.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace verdane;

// The switches are read from a settings store in a scratch folder, as the program reads its own.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "verdane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_folder = pattern;
        std::filesystem::create_directories(m_folder + "/app");
        m_store = std::make_unique<TVerdanePersist>(
            m_folder + "/app", m_folder + "/exe",
            std::make_unique<UserFileSecretStore>(m_folder + "/app/secrets"));
        m_scope = std::make_unique<VerdanePersistOverride>(*m_store);
    }
    ~ScratchStore() {
        m_scope.reset();
        m_store.reset();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

private:
    std::string m_folder;
    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_scope;
};

constexpr int CalvingDayOfYear = 213;  // 1 August

int monthOfDay(int dayOfYear) {
    static const int ends[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    for (int month = 0; month < 12; ++month) {
        if (dayOfYear <= ends[month]) return month + 1;
    }
    return 12;
}

int dayOfMonth(int dayOfYear) {
    static const int starts[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return dayOfYear - starts[monthOfDay(dayOfYear) - 1];
}

void fill(TZevareData& data, int lactDay, bool onceADay) {
    int dayOfYear = CalvingDayOfYear + lactDay;
    int year = 2020;
    if (dayOfYear > 365) {
        dayOfYear -= 365;
        ++year;
    }
    data.ClearX();
    data.SetBreed(TZevareBreed::mbFriesian);
    data.SetAge(5.0f);
    data.SetRegion(TZevareRegion::mrWaikato);
    data.SetLactating(true);
    data.SetHerdSize(300.0f);
    data.SetYear(year);
    data.SetMonth(monthOfDay(dayOfYear));
    data.SetDay1(dayOfMonth(dayOfYear));
    data.SetDayOfYear(dayOfYear);
    data.SetNumberTot(120);
    data.Diet().SetMaxConc(30.0f);
    data.Diet().Past().SetInputDMEaten(15.0f);
    data.Diet().Past().SetUtilisation(0.85f);
    data.Diet().Past().SetMD(11.2f);
    data.Diet().Conc().SetInputDMEaten(2.5f);
    data.Diet().Conc().SetUtilisation(0.95f);
    data.Diet().Conc().SetMD(12.5f);
    data.Diet().Conc().SetNDFPct(20.0f);
    data.SetOpenLwt(500.0f - 0.1f * static_cast<float>(lactDay < 80 ? lactDay : 80));
    data.SetOpenBCS(lactDay < 80 ? 4.8f - 0.005f * static_cast<float>(lactDay) : 4.4f);
    data.SetOpenPregWt(lactDay > 120 ? 0.1f * static_cast<float>(lactDay - 120) : 0.0f);
    data.SetPregPct(lactDay > 100 ? 90.0f : 0.0f);
    data.SetOnceADay(onceADay);
    data.SetLactDay(lactDay);
    data.SetHighestLactDay(lactDay);
    data.SetLactLength(300);
    data.SetTargetME(data.Diet().MEEaten());
    data.SetSolveFor(TZevareSolveFor::sfME);
}

std::vector<std::unique_ptr<TZevareData>> season(bool onceADay) {
    std::vector<std::unique_ptr<TZevareData>> records;
    for (int lactDay = 5; lactDay <= 300; lactDay += 4) {
        records.push_back(std::make_unique<TZevareData>());
        fill(*records.back(), lactDay, onceADay);
    }
    return records;
}

void report(benchmark::State& state, std::size_t records, long long evaluations) {
    const auto solves = static_cast<double>(state.iterations()) * static_cast<double>(records);
    state.counters["cow_days_per_second"] = benchmark::Counter(solves, benchmark::Counter::kIsRate);
    state.counters["evaluations_per_solve"] =
        benchmark::Counter(static_cast<double>(evaluations) / solves);
}

// Milliseconds of the first solve of a season's records, made and solved in a process of its
// own: the records and the solver new, as a first run makes them.
double firstSeasonMs(bool onceADay) {
    return bench::InFreshChild([onceADay] {
               const ScratchStore store;
               ResetZevareState();
               return bench::WallSeconds([onceADay] {
                   auto records = season(onceADay);
                   TZevareSolver solver;
                   for (const auto& record : records) {
                       solver.Data().Assign(*record);
                       solver.Run1();
                       benchmark::DoNotOptimize(solver.Data().YieldSolids());
                   }
               });
           }) *
           1e3;
}

void solveSeason(benchmark::State& state, bool onceADay, bool forSolids) {
    if (!forSolids) state.counters["first_season_ms"] = firstSeasonMs(onceADay);
    const ScratchStore store;
    ResetZevareState();
    auto records = season(onceADay);
    TZevareSolver solver;
    if (forSolids) {
        // Targets a little below what the ME solve gives, so that the procedure solves for them.
        for (auto& record : records) {
            solver.Data().Assign(*record);
            solver.Run();
            record->SetTargetMS(solver.Data().YieldSolids() - 0.05f);
            record->SetSolveFor(TZevareSolveFor::sfMS);
        }
    }
    ResetZevareState();
    long long evaluations = 0;
    for (auto _ : state) {
        ZevareSettings().ZevareRuns = 0;
        for (const auto& record : records) {
            solver.Data().Assign(*record);
            solver.Run1();
            benchmark::DoNotOptimize(solver.Data().YieldSolids());
        }
        evaluations += ZevareSettings().ZevareRuns;
    }
    report(state, records.size(), evaluations);
    ResetZevareState();
}

void BM_ZevareSolveME(benchmark::State& state) {
    solveSeason(state, false, false);
}
BENCHMARK(BM_ZevareSolveME);

void BM_ZevareSolveOnceADay(benchmark::State& state) {
    solveSeason(state, true, false);
}
BENCHMARK(BM_ZevareSolveOnceADay);

void BM_ZevareSolveMS(benchmark::State& state) {
    solveSeason(state, false, true);
}
BENCHMARK(BM_ZevareSolveMS);

// The season's steps answered by the cache as a rerun answers them: the first run solves each
// step through the cache with "ZevareCache" on, storing each solution under the inputs (the
// start allowance included) it was solved from; each timed rerun starts from the allowance the
// first run started from and takes every step from the cache. Compare with BM_ZevareSolveME,
// the same season solved with the cache off.
void BM_ZevareCacheHit(benchmark::State& state) {
    const ScratchStore store;
    ResetZevareState();
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    auto records = season(false);
    TZevareSolver solver;
    TZevareCache cache;
    TZevareData result;
    const float startAllow = ZevareSettings().LastAllow;
    for (const auto& record : records) {
        solver.Data().Assign(*record);
        cache.solveThrough(solver, result);
    }
    long long misses = 0;
    long long evaluations = 0;
    for (auto _ : state) {
        ZevareSettings().LastAllow = startAllow;
        ZevareSettings().ZevareRuns = 0;
        for (const auto& record : records) {
            solver.Data().Assign(*record);
            if (!cache.solveThrough(solver, result)) ++misses;
            benchmark::DoNotOptimize(result.YieldSolids());
        }
        evaluations += ZevareSettings().ZevareRuns;
    }
    if (misses > 0) state.SkipWithError("cache missed");
    report(state, records.size(), evaluations);
    ResetZevareState();
}
BENCHMARK(BM_ZevareCacheHit);

}  // namespace
