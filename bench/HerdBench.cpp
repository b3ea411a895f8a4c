// A cohort herd of 200 cows in 30 cells stepped day by day through whole seasons, as the herd
// run steps it: five dairy states read each day, a mating laid each season, a monthly draft of
// two cows (replaced in the lightest cell) and the monthly smoothing, and the automatic dry-off
// after 300 days in milk. One herd-day is one day stepped. The ten-to-one-season ratio shows
// whether a day's cost grows with the length of the run; compare the figures by ratio. The
// first run of each length in a forked child (first_ms_1, first_ms_10: processor time of a
// herd whose memory the process never used before) is reported beside the reruns.
#include "Common/SharedTypes.h"
#include "FirstRun.h"
#include "ThreadClock.h"
#include "herd/AutoDryOff.h"
#include "herd/DairyMating.h"
#include "herd/Herd.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "platform/rtl/DateTime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace verdane;

// This thread's processor time in seconds: on a busy machine wall time would mostly measure
// the other programs.
constexpr int SeasonDays = 365;

// Runs the seasons and answers the processor seconds they took.
double runSeasons(int seasons, double& sink) {
    THerd herd(nullptr);
    const auto start = static_cast<std::int32_t>(EncodeDate(2020, 6, 1));
    herd.SetDay(start);
    herd.SetBirthWt(35);
    herd.SetNormal(450, 0.1f, 4.5f, 0.1f, 200);
    TMatingHistory history(nullptr);
    TDairyMating& mating = *history.AddMating();
    mating.SetMated(true);
    mating.SetNumMated(200);
    TMatingRecordList& records = mating.Spread().Records();
    records.ZeroAll();
    records.FindByDay(0)->Methods().NM().SetConcPct(100);
    records.FindByDay(0)->SetSubmPct(100);
    // In milk from six days before the start, as every later season is.
    mating.SetEventDate(start - 6 - 279);
    herd.ApplyMating(start - 6 - 279, mating, 0);
    TAutoDryOff dryOff(nullptr);
    dryOff.DaysAfterCalving().SetValue(300);
    THerd sold(nullptr);

    const double began = ThreadSeconds();
    for (int day = 0; day < seasons * SeasonDays; ++day) {
        const std::int32_t d = start + day;
        herd.SetDay(d);
        // As the mob run does, the day cache forgets the days two months behind.
        THerdCache& cache = herd.Cache();
        if (d - 62 > cache.StartDay() && d - 62 < cache.EndDay()) cache.SetStartDay(d - 62);
        if (day % SeasonDays == 80) {
            mating.SetEventDate(d);
            herd.ApplyMating(d, mating, 0);
        }
        if (day % 30 == 29) {
            herd.UnflagAll();
            herd.UnmarkAll();
            herd.FlagByState(TDairyState::dsAll);
            herd.MarkForDrafting(0, 2, TDraftRule::drRandom);
            std::int32_t avgLactDay = 0;
            herd.DraftMarked(sold, avgLactDay);
            herd.GetCell(0)->SetNumber(herd.GetCell(0)->Number() +
                                       sold.GetNumber(TDairyState::dsAll));
            herd.Smooth();
        }
        herd.AutoDryOff(dryOff, false);
        sink += static_cast<double>(herd.GetNumber(TDairyState::dsAll)) +
                herd.GetLwtMean(TDairyState::dsLact) + herd.GetPregNum(TDairyState::dsDry) +
                herd.GetLactDay(TDairyState::dsTAD) + herd.GetBCSMean(TDairyState::dsOAD);
    }
    return ThreadSeconds() - began;
}

void HerdSeasons(benchmark::State& state) {
    for (const int seasons : {1, 10})
        state.counters["first_ms_" + std::to_string(seasons)] =
            verdane::bench::InFreshChild([seasons] {
                double sink = 0;
                return runSeasons(seasons, sink);
            }) *
            1e3;
    double one = 0;
    double ten = 0;
    double sink = 0;
    for (auto _ : state) {
        const double oneSeason = runSeasons(1, sink);
        const double tenSeasons = runSeasons(10, sink);
        one += oneSeason;
        ten += tenSeasons;
        state.SetIterationTime(oneSeason + tenSeasons);
    }
    benchmark::DoNotOptimize(sink);
    const double herdDays = static_cast<double>(state.iterations()) * 11 * SeasonDays;
    state.counters["herd_days_per_s"] = herdDays / (one + ten);
    state.counters["ten_to_one"] = one > 0 ? ten / one : 0;
}
BENCHMARK(HerdSeasons)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
