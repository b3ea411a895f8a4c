// A herd of linked mobs run to stability, as the first read of the cows' results runs it: a
// steady farm of 200 cows. 150 cows open in calf and 50 heifers in calf (the opening ones, then a
// purchase each later season) join them on 20 June; all are mated each October, the empty cows
// are sold in February and the rest culled to 150 in May. Their heifer calves go to a
// heifer-calf mob (22 % of the cows' worth), sold the next May, and the rest to a bobby mob,
// sold on the 1st of each month from August to November. Run over one and over ten seasons with
// the cow-model cache off and on, all in one benchmark run, so the counters compare like with
// like: seconds per season, passes, mob-steps (periods a pass adds over every mob) per
// processor second, cow-model evaluations (of the first run, and of a rerun after the cows are
// touched with nothing changed), the ten-to-one-season cost ratio (at most 12 wanted)
// and the cache-on to cache-off ratio (at most 1 wanted). A time is the thread's processor time
// of the run alone (building and dropping the herd are not timed). After an untimed round, each
// round runs every case once, the two cache modes back to back for each length of run; the
// seconds are each case's least time, and each ratio is the median over the rounds of that
// round's own ratio, so that a change of the shared machine's load over the seconds of the
// benchmark falls on both sides of it.
#include "ThreadClock.h"
#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "dairy/ZevareSettings.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobCluster.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "platform/rtl/DateTime.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace verdane;

void setCalfRules(TDairyMating& mating) {
    mating.SetMated(true);
    mating.CalvingMobFemale1().Initialise(true, 200, "Bobbies", "Heifer Calves");
    mating.CalvingMobMale1().Initialise(false, 200, "Bobbies", "Heifer Calves");
}

// The linked mobs of one farm whose run of whole seasons starts in June 2020.
class LinkedHerd {
public:
    explicit LinkedHerd(int seasons) {
        m_farm.SetName("Home");
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12 * seasons);
        }
        auto* enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        enterprise->SetName("Dairy");
        m_cows = &addMob(*enterprise, "Cows", true, 0, 150, 500);
        TDairyMating& carried = *m_cows->Events().Initial().Matings().AddMating();
        carried.SetEventDate(EncodeDate(2019, 10, 20));
        setCalfRules(carried);
        for (int season = 0; season < seasons; ++season) {
            auto& mating =
                static_cast<TDairyMating&>(*m_cows->Events().AddEvent(TDairyMating::Info));
            mating.SetEventDate(EncodeDate(2020 + season, 10, 20));
            setCalfRules(mating);
        }
        for (int season = 0; season < seasons; ++season) {
            sell(*m_cows, EncodeDate(2021 + season, 2, 15), TSaleSource::dpsEmpty, 0);
            sell(*m_cows, EncodeDate(2021 + season, 5, 20), TSaleSource::dpsAll, 150);
        }
        TDairy& calves = addMob(*enterprise, "Heifer Calves", false, 0, 0, 35);
        TDairy& bobbies = addMob(*enterprise, "Bobbies", false, 0, 0, 35);
        for (int season = 0; season < seasons; ++season) {
            sell(calves, EncodeDate(2021 + season, 5, 15), TSaleSource::dpsAll, 0);
            for (int month = 8; month <= 11; ++month)
                sell(bobbies, EncodeDate(2020 + season, month, 1), TSaleSource::dpsAll, 0);
        }
        TDairy& heifers = addMob(*enterprise, "Heifers", false, 22, 50, 420);
        heifers.Events().Initial().Matings().AddMating()->SetEventDate(EncodeDate(2019, 10, 1));
        heifers.Events().Initial().Matings().GetMating(0)->SetMated(true);
        for (int season = 0; season < seasons; ++season) {
            if (season > 0) {
                auto& purchase =
                    static_cast<TPurchase&>(*heifers.Events().AddEventByType(TMobEventType::etPurchase));
                purchase.SetEventDate(EncodeDate(2020 + season, 6, 5));
                purchase.SetNumber(50);
                purchase.SetLiveWt(420);
                TDairyMating& inCalf = *purchase.Matings().AddMating();
                inCalf.SetEventDate(EncodeDate(2019 + season, 10, 1));
                inCalf.SetMated(true);
            }
            auto& transfer = static_cast<TTransferOut&>(
                *heifers.Events().AddEventByType(TMobEventType::etTransferOut));
            transfer.SetEventDate(EncodeDate(2020 + season, 6, 20));
            transfer.Sell().SetVerb(TSaleVerb::svAll);
            transfer.Dest().SetName("Cows");
        }
        for (TMob* mob : {static_cast<TMob*>(m_cows), static_cast<TMob*>(&calves),
                          static_cast<TMob*>(&bobbies), static_cast<TMob*>(&heifers)})
            mob->Events().RefreshSets();
        m_root.ResolveAllTransfers();
    }
    TDairy& cows() { return *m_cows; }
    TFarmData& root() { return m_root; }

private:
    // A sale of every animal of the source on the day, less the kept number.
    static void sell(TDairy& mob, double day, TSaleSource source, std::int32_t keep) {
        auto& sale = static_cast<TSale&>(*mob.Events().AddEventByType(TMobEventType::etSale));
        sale.SetEventDate(day);
        sale.SetSource(source);
        sale.Sell().SetVerb(TSaleVerb::svAll);
        if (keep > 0) {
            sale.Keep().SetActive(true);
            sale.Keep().SetVerb(TSaleVerb::svNumber);
            sale.Keep().SetNumber(keep);
        }
    }

    TDairy& addMob(TEnterprise& enterprise, std::string_view name, bool mixedAge,
                   std::int32_t startAge, std::int32_t number, float liveWt) {
        auto* mob = static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob->Names().SetByCode(202006, name);
        mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        mob->SetMixedAge(mixedAge);
        mob->SetStartAge(startAge);
        TPurchase& opening = mob->Events().Initial();
        opening.SetNumber(number);
        opening.SetLiveWt(liveWt);
        opening.SetLiveCV(0.1f);
        opening.SetBCS(4.5f);
        opening.SetBCSCV(0.1f);
        return *mob;
    }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TDairy* m_cows = nullptr;
};

struct Result {
    double seconds = 0;
    long long passes = 0;
    long long steps = 0;
    long long zevareRuns = 0;
    // Evaluations of the rerun after the cows are touched (not timed).
    long long rerunZevareRuns = 0;
    void add(const Result& r) {
        seconds += r.seconds;
        passes += r.passes;
        steps += r.steps;
        zevareRuns += r.zevareRuns;
        rerunZevareRuns += r.rerunZevareRuns;
    }
};

// A one-season run takes some 25 ms, which a shared machine scatters by half; the cache changes a
// run's cost by far less, so its ratio needs many rounds (some 2 s each).
constexpr int Repeats = 11;

// The middle value, or the mean of the two middle ones.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
}

Result runToStability(int seasons, bool caching) {
    ResetZevareState();
    const ZevareSwitchGuard cache(ZevareSwitchGuard::Switch::ZevareCache, caching);
    LinkedHerd herd(seasons);
    const double began = ThreadSeconds();
    herd.cows().MobPeriods().AllUnits().EnsureFilled();
    Result result;
    result.seconds = ThreadSeconds() - began;
    const TMobCluster& cluster = herd.root().Cluster();
    result.passes = cluster.PassCount();
    for (int i = 0; i < cluster.Count(); ++i)
        result.steps += static_cast<long long>(cluster.GetMob(i)->MobPeriods().AllUnits().Count()) *
                        result.passes;
    result.zevareRuns = ZevareSettings().ZevareRuns;
    // A touch of the cows reruns the cluster with every input unchanged: the cache's saving.
    herd.cows().Touch();
    herd.cows().MobPeriods().AllUnits().EnsureFilled();
    result.rerunZevareRuns = ZevareSettings().ZevareRuns;
    ResetZevareState();
    return result;
}

void BM_ClusterToStability(benchmark::State& state) {
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    Result oneOff, tenOff, oneOn, tenOn;
    std::vector<double> onToOff1, onToOff10, tenToOneOff, tenToOneOn;
    for (auto _ : state) {
        // The first run of a process finds an unused heap and runs some 5 % faster than any
        // later one, so an untimed round goes first: no case gains from its place in the order.
        runToStability(1, false);
        runToStability(10, false);
        Result best[4];
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            Result round[4];
            for (const int seasons : {1, 10}) {
                // Each round swaps which cache mode runs first.
                for (int turn = 0; turn < 2; ++turn) {
                    const bool caching = (repeat + turn) % 2 != 0;
                    const int k = (caching ? 2 : 0) + (seasons == 10 ? 1 : 0);
                    round[k] = runToStability(seasons, caching);
                    if (repeat == 0 || round[k].seconds < best[k].seconds) best[k] = round[k];
                }
            }
            onToOff1.push_back(ratio(round[2].seconds, round[0].seconds));
            onToOff10.push_back(ratio(round[3].seconds, round[1].seconds));
            tenToOneOff.push_back(ratio(round[1].seconds, round[0].seconds));
            tenToOneOn.push_back(ratio(round[3].seconds, round[2].seconds));
        }
        oneOff.add(best[0]);
        tenOff.add(best[1]);
        oneOn.add(best[2]);
        tenOn.add(best[3]);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["s_per_season_1_off"] = oneOff.seconds / n;
    state.counters["s_per_season_10_off"] = tenOff.seconds / n / 10;
    state.counters["passes_1"] = static_cast<double>(oneOff.passes) / n;
    state.counters["passes_10"] = static_cast<double>(tenOff.passes) / n;
    state.counters["mob_steps_per_second"] =
        ratio(static_cast<double>(oneOff.steps + tenOff.steps), oneOff.seconds + tenOff.seconds);
    state.counters["zevare_runs_1_off"] = static_cast<double>(oneOff.zevareRuns) / n;
    state.counters["zevare_runs_1_on"] = static_cast<double>(oneOn.zevareRuns) / n;
    state.counters["zevare_rerun_1_off"] = static_cast<double>(oneOff.rerunZevareRuns) / n;
    state.counters["zevare_rerun_1_on"] = static_cast<double>(oneOn.rerunZevareRuns) / n;
    state.counters["ten_to_one_off"] = median(tenToOneOff);
    state.counters["ten_to_one_on"] = median(tenToOneOn);
    state.counters["cache_on_to_off_1"] = median(onToOff1);
    state.counters["cache_on_to_off_10"] = median(onToOff10);
}
BENCHMARK(BM_ClusterToStability)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
