// The live-weight search on a scripted plan: a month is met once its gains were lowered by a
// given number of steps in total; snapshots and undo restore the scripted state.
#include "Common/MonthCode.h"
#include "screens/17-dialogs/FModifyLwt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

constexpr float ScriptLwt = 50.0f;

class ScriptedLwtPlan final : public TModifyLwtAccess {
public:
    struct State {
        std::map<std::pair<int, std::int32_t>, float> Gains;
        std::map<std::pair<int, std::int32_t>, float> Removed;  // by mob * 10 + state
    };

    // Steps of lowering month code needs before it is met (its own gain only).
    std::map<std::int32_t, float> Needed;
    std::map<int, bool> Cows;
    std::vector<int> Steps;   // the step of every lowering of a month's own gain, in order
    std::vector<int> Undone;  // the steps that were undone
    int Snapshots = 0;
    int Reads = 0;
    State Now;

    float lowered(std::int32_t code, int mob = 0) const {
        const auto it = Now.Gains.find({mob, code});
        return it == Now.Gains.end() ? 0.0f : -it->second / (0.001f * ScriptLwt);
    }

    bool MonthFeasible(std::int32_t code) override {
        ++Reads;
        const auto need = Needed.find(code);
        return need == Needed.end() || lowered(code) >= need->second - 1e-3f;
    }
    bool DisplayFeasible() override { return false; }
    double Snapshot() override {
        ++Snapshots;
        m_history.push_back({static_cast<double>(m_history.size()), {Now, Steps.size()}});
        return m_history.back().first;
    }
    void UndoTo(double moment) override {
        while (!m_history.empty() && m_history.back().first >= moment) {
            Now = m_history.back().second.first;
            for (std::size_t i = m_history.back().second.second; i < Steps.size(); ++i)
                Undone.push_back(Steps[i]);
            m_history.pop_back();
        }
    }
    bool CowModel(int mob, std::int32_t) override { return Cows[mob]; }
    float GetDMRemoved(int mob, TDairyState state, std::int32_t code) override {
        const auto it = Now.Removed.find({mob * 10 + static_cast<int>(state), code});
        return it == Now.Removed.end() ? 15.0f : it->second;
    }
    void SetDMRemoved(int mob, TDairyState state, std::int32_t code, float x) override {
        Now.Removed[{mob * 10 + static_cast<int>(state), code}] = x;
    }
    float StartLwt(int, std::int32_t) override { return ScriptLwt; }
    float GetBwg(int mob, std::int32_t code) override {
        const auto it = Now.Gains.find({mob, code});
        return it == Now.Gains.end() ? 0.0f : it->second;
    }
    void SetBwg(int mob, std::int32_t code, float x) override {
        const float before = GetBwg(mob, code);
        if (mob == 0 && m_current == code)
            Steps.push_back(static_cast<int>(std::lround((before - x) / (0.001f * ScriptLwt))));
        Now.Gains[{mob, code}] = x;
    }
    // The month whose own lowering Steps records.
    void Watch(std::int32_t code) { m_current = code; }

private:
    std::vector<std::pair<double, std::pair<State, std::size_t>>> m_history;
    std::int32_t m_current = 0;
};

TModifyLwtRun oneMobRun(std::vector<std::int32_t> months, std::vector<float>* progress = nullptr) {
    TModifyLwtRun run;
    run.Months = std::move(months);
    run.FirstRunMonth = run.Months.front();
    run.Mobs = {0};
    if (progress) run.SetProgress = [progress](float pos) { progress->push_back(pos); };
    return run;
}

struct StepCase {
    float needed;
    std::vector<int> steps;
    std::vector<int> undone;
    float kept;
};

TEST(ModifyLwtSearch, DoublesToTheMetMonthThenHalvesBackUndoingOvershootsAboveTwo) {
    const std::vector<StepCase> cases = {
        // 1+2+4+8 meets 12: the 8 is undone, 7+4 fails, 7+4+2 meets with a step of 2 kept.
        {12.0f, {1, 2, 4, 8, 4, 2}, {8}, 13.0f},
        // 9: the 8 and the following 4 both overshoot and are undone; 7+2 meets.
        {9.0f, {1, 2, 4, 8, 4, 2}, {8, 4}, 9.0f},
        // Met at once by the first step of 1.
        {1.0f, {1}, {}, 1.0f},
        // 3: 1+2 meets, the step of 2 is not undone, then a step of 1 is not tried.
        {3.0f, {1, 2}, {}, 3.0f},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.needed);
        ScriptedLwtPlan plan;
        plan.Needed[202006] = c.needed;
        plan.Watch(202006);
        ModifyLwtSearch(plan, oneMobRun({202006}));
        EXPECT_EQ(plan.Steps, c.steps);
        EXPECT_EQ(plan.Undone, c.undone);
        EXPECT_NEAR(plan.lowered(202006), c.kept, 1e-3f);
    }
}

TEST(ModifyLwtSearch, ReportsProgressByMonthAndIterationAndCarriesTheStep) {
    ScriptedLwtPlan plan;
    plan.Needed[202006] = 12.0f;
    plan.Needed[202007] = 1.0f;
    std::vector<float> progress;
    plan.Watch(202007);
    ModifyLwtSearch(plan, oneMobRun({202006, 202007}, &progress));
    // Six steps in the first month (iterations 0..5); the second month starts with the first
    // good step of the first, 8, which meets it and is undone, and halves back: 4 is undone
    // likewise, 2 stays.
    const std::vector<float> expected = {0.0f / 16, 1.0f / 16, 2.0f / 16, 3.0f / 16, 4.0f / 16,
                                         5.0f / 16, 8.0f / 16, 9.0f / 16, 10.0f / 16};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]);
    EXPECT_EQ(plan.Steps, (std::vector<int>{8, 4, 2}));
    EXPECT_EQ(plan.Undone, (std::vector<int>{8, 4}));
}

TEST(ModifyLwtSearch, SkipsAFeasibleMonthWithoutASnapshotAndThePreviousMonthBeforeTheRun) {
    ScriptedLwtPlan plan;
    plan.Needed[202006] = 1.0f;
    ModifyLwtSearch(plan, oneMobRun({202006, 202007}));
    // One step for 202006 (its previous month lies before the run and is left alone), none for
    // the feasible 202007.
    EXPECT_EQ(plan.Snapshots, 1);
    EXPECT_NEAR(plan.lowered(202006), 1.0f, 1e-3f);
    EXPECT_EQ(plan.Now.Gains.count({0, 202005}), 0U);
    EXPECT_EQ(plan.Now.Gains.count({0, 202007}), 0U);
}

TEST(ModifyLwtSearch, AGainAtMinusFiveKgADayIsStuckAndTheMonthIsGivenUpAfterOneStep) {
    ScriptedLwtPlan plan;
    plan.Needed[202006] = 1000.0f;
    plan.Now.Gains[{0, 202006}] = -5.0f;
    ModifyLwtSearch(plan, oneMobRun({202006}));
    EXPECT_EQ(plan.Snapshots, 1);
    // A gain just above the limit still moves: the month is not stuck at once.
    ScriptedLwtPlan moving;
    moving.Needed[202006] = 1000.0f;
    moving.Now.Gains[{0, 202006}] = -4.0f;
    ModifyLwtSearch(moving, oneMobRun({202006}));
    EXPECT_GT(moving.Snapshots, 1);
}

TEST(ModifyLwtSearch, TheCowModelLowersDryAndLactatingDMRemovedOfBothMonths) {
    ScriptedLwtPlan plan;
    plan.Cows[0] = true;
    plan.Needed[202007] = 1.0f;  // never met: the gains do not move
    TModifyLwtRun run = oneMobRun({202007});
    run.FirstRunMonth = 202006;
    int mobs = 0;
    int checks = 0;
    run.AfterMob = [&mobs] { ++mobs; };
    run.Terminated = [&checks] { return ++checks > 0; };
    ModifyLwtSearch(plan, run);
    // Terminated after the first mob of the first step: one step of 0.1 kg DM for both states in
    // both months, no progress of the mob and no further read of feasibility.
    for (const std::int32_t code : {202006, 202007})
        for (const TDairyState state : {TDairyState::dsDry, TDairyState::dsLact})
            EXPECT_NEAR(plan.GetDMRemoved(0, state, code), 14.9f, 1e-4f);
    EXPECT_EQ(plan.GetDMRemoved(0, TDairyState::dsDry, 202005), 15.0f);
    EXPECT_EQ(plan.Reads, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(mobs, 0);
}

}  // namespace
}  // namespace verdane::test
