// The live-weight tool on System 2 of 2020 with its cows doubled, "Cows" ticked. Reported: the
// tool's run over (its month feasibility reads × one forced plan run), and the run through a
// worker thread over the same run on the calling thread (at most 1.05 wanted). Times are wall
// times: the worker's run is measured as the waiting thread sees it. The pasture growth tool on
// the same farm, every block ticked: its run over (its feasibility reads × one forced plan run).
#include "Common/UndoClock.h"
#include "console/UGenerator.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "screens/17-dialogs/FModifyLwt.h"
#include "screens/17-dialogs/FModifyPGR.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace verdane;

// Seconds on a monotonic clock with an arbitrary zero, so a value means something only as a
// difference of two calls. Being wall time, it goes on counting while the calling thread is
// blocked in a join.
double autoAdjustNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the month feasibility reads of the search it passes through.
class AutoAdjustCountingAccess final : public TModifyLwtAccess {
public:
    // Keeps a reference and owns nothing: the wrapped access must outlive this object, so the
    // benchmark declares its owning pointer first.
    explicit AutoAdjustCountingAccess(TModifyLwtAccess& inner) : m_inner(inner) {}
    int reads = 0;
    bool MonthFeasible(std::int32_t code) override {
        // Counted before forwarding, so a read that ends in an exception is counted too.
        ++reads;
        return m_inner.MonthFeasible(code);
    }
    // Forwarded without counting, so here reads holds month reads alone; the pasture growth
    // wrapper below counts this call as well.
    bool DisplayFeasible() override { return m_inner.DisplayFeasible(); }
    double Snapshot() override { return m_inner.Snapshot(); }
    void UndoTo(double moment) override { m_inner.UndoTo(moment); }
    bool CowModel(int mob, std::int32_t code) override { return m_inner.CowModel(mob, code); }
    float GetDMRemoved(int mob, TDairyState state, std::int32_t code) override {
        return m_inner.GetDMRemoved(mob, state, code);
    }
    void SetDMRemoved(int mob, TDairyState state, std::int32_t code, float x) override {
        m_inner.SetDMRemoved(mob, state, code, x);
    }
    float StartLwt(int mob, std::int32_t code) override { return m_inner.StartLwt(mob, code); }
    float GetBwg(int mob, std::int32_t code) override { return m_inner.GetBwg(mob, code); }
    void SetBwg(int mob, std::int32_t code, float x) override { m_inner.SetBwg(mob, code, x); }

private:
    TModifyLwtAccess& m_inner;
};

// Times one forced plan run as the unit of cost, then the same search twice from the same farm
// state: directly through the counting access, and through the worker's Execute on a new thread.
// The farm is undone after each.
void BM_AutoAdjustLwt(benchmark::State& state) {
    // Declared before the farm, so it is destroyed after it.
    const PastureSettingsGuard pasture;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TPlan& plan = *farm.Plan();
    TEnterpriseList& enterprises = plan.Enterprises();
    // Stays -1 when no mob has the name, and then nothing is ticked below. The mob's index also
    // serves as the tool's item index, so both lists must keep the same order.
    int cows = -1;
    for (int i = 0; i < enterprises.MobCount(); ++i)
        if (enterprises.GetMob(i)->Name() == "Cows") {
            cows = i;
            enterprises.GetMob(i)->Events().Scale(2.0f);
        }
    TModifyLwt worker;
    worker.SetPlan(&plan);
    worker.FillObjectList();
    if (cows >= 0) worker.GetItem(cows)->Selected = true;
    // Read once untimed, so that work left over from building and scaling the farm does not fall
    // into the forced run measured next.
    plan.ModelPeriods().AllUnits().Display().Feasible();

    double began = autoAdjustNow();
    // Without the touch the read below could answer from results already worked out, and oneRun
    // would come out near zero.
    plan.TouchAll();
    plan.ModelPeriods().AllUnits().Display().Feasible();
    const double oneRun = autoAdjustNow() - began;

    double calling = 0;
    double threaded = 0;
    int reads = 0;
    for (auto _ : state) {
        // The moment is taken before the snapshot and the search, so that undoing to it drops all
        // that the search changed.
        const double start = UndoNow();
        farm.SaveSnapshot();
        const std::unique_ptr<TModifyLwtAccess> access = MakeModifyLwtPlanAccess(plan);
        AutoAdjustCountingAccess counting(*access);
        began = autoAdjustNow();
        ModifyLwtSearch(counting, worker.SearchRun());
        calling = autoAdjustNow() - began;
        reads = counting.reads;
        farm.Undo(start);
        // The undo changes the plan again; reading it here, outside both timed spans, lets the
        // threaded run start from worked-out results as the direct run did.
        plan.ModelPeriods().AllUnits().Display().Feasible();

        const double again = UndoNow();
        farm.SaveSnapshot();
        began = autoAdjustNow();
        // The worker is captured by reference, which holds because the join comes before the end
        // of its scope. The timed span takes in starting the thread and joining it.
        std::thread thread([&worker] { worker.Execute(); });
        thread.join();
        threaded = autoAdjustNow() - began;
        farm.Undo(again);
    }
    state.counters["feasibility_reads"] = reads;
    state.counters["ms_per_forced_run"] = 1000 * oneRun;
    // With 20 reads, 0.5 s a forced run and 12 s for the search, this is 12 / (20 × 0.5) = 1.2. A
    // zero divisor reports 0 instead.
    state.counters["tool_to_reads_runs"] = reads > 0 && oneRun > 0 ? calling / (reads * oneRun) : 0;
    state.counters["worker_to_calling"] = calling > 0 ? threaded / calling : 0;
}
// The counters are assigned, not summed, from values each iteration overwrites, so they describe a
// single iteration.
BENCHMARK(BM_AutoAdjustLwt)->Unit(benchmark::kSecond)->Iterations(1);

// Counts the feasibility reads, of months and of the display range, of the search it passes
// through.
class AutoAdjustCountingPGRAccess final : public TModifyPGRAccess {
public:
    explicit AutoAdjustCountingPGRAccess(TModifyPGRAccess& inner) : m_inner(inner) {}
    int reads = 0;
    bool MonthFeasible(std::int32_t code) override {
        ++reads;
        return m_inner.MonthFeasible(code);
    }
    bool DisplayFeasible() override {
        // Display reads are counted together with month reads, so the ratio reported below divides
        // by both.
        ++reads;
        return m_inner.DisplayFeasible();
    }
    double Snapshot() override { return m_inner.Snapshot(); }
    void UndoTo(double moment) override { m_inner.UndoTo(moment); }
    float GetDaily(int block, std::int32_t code) override { return m_inner.GetDaily(block, code); }
    void SetDaily(int block, std::int32_t code, float x) override {
        m_inner.SetDaily(block, code, x);
    }
    float GetTotal(int block) override { return m_inner.GetTotal(block); }
    void SetTotal(int block, float x) override { m_inner.SetTotal(block, x); }

private:
    TModifyPGRAccess& m_inner;
};

void BM_AutoAdjustPGR(benchmark::State& state) {
    const PastureSettingsGuard pasture;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    TPlan& plan = *farm.Plan();
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.MobCount(); ++i)
        if (enterprises.GetMob(i)->Name() == "Cows") enterprises.GetMob(i)->Events().Scale(2.0f);
    TModifyPGR worker;
    worker.SetPlan(&plan);
    // Unlike the live-weight benchmark, nothing is ticked here: the search takes the blocks as
    // this call leaves them.
    worker.FillObjectList();
    plan.ModelPeriods().AllUnits().Display().Feasible();

    double began = autoAdjustNow();
    plan.TouchAll();
    plan.ModelPeriods().AllUnits().Display().Feasible();
    const double oneRun = autoAdjustNow() - began;

    double calling = 0;
    int reads = 0;
    for (auto _ : state) {
        const double start = UndoNow();
        farm.SaveSnapshot();
        const std::unique_ptr<TModifyPGRAccess> access = MakeModifyPGRPlanAccess(plan);
        AutoAdjustCountingPGRAccess counting(*access);
        began = autoAdjustNow();
        // Run on the calling thread through the counting access; this benchmark has no threaded
        // run to compare.
        ModifyPGRSearch(counting, worker.SearchRun());
        calling = autoAdjustNow() - began;
        reads = counting.reads;
        farm.Undo(start);
    }
    state.counters["feasibility_reads"] = reads;
    state.counters["ms_per_forced_run"] = 1000 * oneRun;
    state.counters["tool_to_reads_runs"] = reads > 0 && oneRun > 0 ? calling / (reads * oneRun) : 0;
}
BENCHMARK(BM_AutoAdjustPGR)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
