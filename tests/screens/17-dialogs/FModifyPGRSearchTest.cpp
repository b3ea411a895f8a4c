// The pasture growth search on a scripted plan: growth per block and month, feasibility as the
// test decides it from that state, snapshots and undo restoring it.
#include "screens/17-dialogs/FModifyPGR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Each block has two independent quantities: daily growth by month, which raising changes, and a
// display total, which lowering changes. Month and Display judge both through Now. Only Now goes
// back on undo; Steps, Undone and Raised go on recording everything that was tried.
class ScriptedPGRPlan final : public TModifyPGRAccess {
public:
    struct State {
        std::map<std::pair<int, std::int32_t>, float> Daily;
        std::map<int, float> Lowered;  // by block: how far its display total was lowered
    };

    std::function<bool(std::int32_t, const State&)> Month = [](std::int32_t, const State&) {
        return true;
    };
    std::function<bool(const State&)> Display = [](const State&) { return true; };
    int Watched = 0;
    std::vector<float> Steps;  // every lowering step of the watched block, in order
    std::vector<float> Undone;
    std::set<std::pair<int, std::int32_t>> Raised;
    State Now;

    bool MonthFeasible(std::int32_t code) override { return Month(code, Now); }
    bool DisplayFeasible() override { return Display(Now); }
    double Snapshot() override {
        // The length of Steps is saved with the state so that UndoTo can tell which steps came
        // after it. Steps is never shortened: a step taken back is in both lists.
        m_history.push_back({Now, Steps.size()});
        return static_cast<double>(m_history.size() - 1);
    }
    void UndoTo(double moment) override {
        while (!m_history.empty() && static_cast<double>(m_history.size() - 1) >= moment) {
            Now = m_history.back().first;
            for (std::size_t i = m_history.back().second; i < Steps.size(); ++i)
                Undone.push_back(Steps[i]);
            m_history.pop_back();
        }
    }
    // A month that is only read gets an entry with growth 0, because operator[] inserts it. Raised
    // holds just the months that were set.
    float GetDaily(int block, std::int32_t code) override { return Now.Daily[{block, code}]; }
    void SetDaily(int block, std::int32_t code, float x) override {
        Raised.insert({block, code});
        Now.Daily[{block, code}] = x;
    }
    // Reading the total also inserts a 0 into Lowered, so a rule that asks whether Lowered is
    // empty sees a difference after a mere read.
    float GetTotal(int block) override { return 1000.0f - Now.Lowered[block]; }
    void SetTotal(int block, float x) override {
        // Going from 980 to 975 logs a step of 5 and takes Lowered from 20 to 25.
        const float step = GetTotal(block) - x;
        if (block == Watched) Steps.push_back(step);
        Now.Lowered[block] += step;
    }

private:
    std::vector<std::pair<State, std::size_t>> m_history;
};

TModifyPGRRun twelveMonths(bool longTerm, std::vector<int> blocks) {
    TModifyPGRRun run;
    // Two loops, because counting on from 202012 would give 202013. Index 6 is 202012, 7 is 202101
    // and 11 is 202105.
    for (std::int32_t code = 202006; code <= 202012; ++code) run.Months.push_back(code);
    for (std::int32_t code = 202101; code <= 202105; ++code) run.Months.push_back(code);
    run.LongTerm = longTerm;
    run.Blocks = std::move(blocks);
    return run;
}

TEST(ModifyPGRSearch, AFeasibleRangeOnlyLowersTakingBackEachStepThatBreaksIt) {
    ScriptedPGRPlan plan;
    plan.Display = [](const ScriptedPGRPlan::State& s) {
        const auto it = s.Lowered.find(0);
        return it == s.Lowered.end() || it->second <= 37.0f;
    };
    ModifyPGRSearch(plan, twelveMonths(false, {0, 1}));
    // With the limit at 37, 100 fails; 20 holds and 40 fails; 25, 30 and 35 hold and 40 fails; 36
    // and 37 hold and 38 fails. A size is repeated until it breaks the range, and just that last
    // step is undone.
    EXPECT_EQ(plan.Steps, (std::vector<float>{100, 20, 20, 5, 5, 5, 5, 1, 1, 1}));
    EXPECT_EQ(plan.Undone, (std::vector<float>{100, 20, 5, 1}));
    EXPECT_FLOAT_EQ(plan.Now.Lowered[0], 37.0f);
    // The rule looks at block 0 alone, yet block 1 ends equal to it: the ticked blocks are lowered
    // and restored together.
    EXPECT_FLOAT_EQ(plan.Now.Lowered[1], 37.0f);
    EXPECT_TRUE(plan.Raised.empty());
}

TEST(ModifyPGRSearch, RaisingAProblemMonthRaisesTheTwoBeforeItWithinTheRangeOrWrapped) {
    struct Case {
        bool LongTerm;
        int Problem;
        std::set<int> Raised;
    };
    // Problem and Raised are indices into the months. The two before index 0 are -2 and -1:
    // dropped in a short-term run, wrapped to 10 and 11 in a long-term one.
    for (const Case& c : {Case{false, 0, {0}}, Case{true, 0, {10, 11, 0}}, Case{false, 1, {0, 1}},
                          Case{true, 1, {11, 0, 1}}, Case{false, 5, {3, 4, 5}}}) {
        ScriptedPGRPlan plan;
        plan.Watched = 1;
        const TModifyPGRRun run = twelveMonths(c.LongTerm, {1});
        const std::int32_t problem = run.Months[static_cast<std::size_t>(c.Problem)];
        plan.Month = [problem](std::int32_t code, const ScriptedPGRPlan::State& s) {
            const auto it = s.Daily.find({1, problem});
            return code != problem || (it != s.Daily.end() && it->second >= 1.0f);
        };
        // Any lowering breaks it again, so the raised growth stays.
        plan.Display = [&plan, problem](const ScriptedPGRPlan::State& s) {
            return plan.Month(problem, s) && s.Lowered.empty();
        };
        int updates = 0;
        TModifyPGRRun counted = run;
        counted.Update = [&updates] { ++updates; };
        ModifyPGRSearch(plan, counted);
        std::set<std::pair<int, std::int32_t>> expected;
        for (const int index : c.Raised)
            expected.insert({1, run.Months[static_cast<std::size_t>(index)]});
        EXPECT_EQ(plan.Raised, expected) << c.LongTerm << " " << c.Problem;
        // A month that was merely read and left at 0 would fail here too.
        for (const auto& [key, daily] : plan.Now.Daily) EXPECT_FLOAT_EQ(daily, 1.0f);
        EXPECT_EQ(plan.Undone, (std::vector<float>{100, 20, 5, 1}));
        EXPECT_EQ(updates, 5);  // one round of raising, four lowering steps
    }
}

TEST(ModifyPGRSearch, AfterOneHundredRoundsStillInfeasibleItDoesNotLower) {
    ScriptedPGRPlan plan;
    plan.Month = [](std::int32_t code, const ScriptedPGRPlan::State&) { return code != 202009; };
    plan.Display = [](const ScriptedPGRPlan::State&) { return false; };
    int updates = 0;
    TModifyPGRRun run = twelveMonths(false, {0});
    run.Update = [&updates] { ++updates; };
    ModifyPGRSearch(plan, run);
    EXPECT_EQ(updates, 100);
    // One unit a round gives 100 after 100 rounds, also for 202007, two months before the problem.
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_FLOAT_EQ((plan.Now.Daily[{0, 202009}]), 100.0f);
    EXPECT_FLOAT_EQ((plan.Now.Daily[{0, 202007}]), 100.0f);
    EXPECT_TRUE(plan.Steps.empty());
}

TEST(ModifyPGRSearch, TerminationStopsRaisingAndEachStepSizeTriesOnceAndIsTakenBack) {
    ScriptedPGRPlan plan;
    plan.Month = [](std::int32_t code, const ScriptedPGRPlan::State& s) {
        const auto it = s.Daily.find({0, 202006});
        return code != 202006 || (it != s.Daily.end() && it->second >= 1.0f);
    };
    plan.Display = [&plan](const ScriptedPGRPlan::State& s) { return plan.Month(202006, s); };
    int updates = 0;
    TModifyPGRRun run = twelveMonths(false, {0});
    run.Terminated = [] { return true; };
    run.Update = [&updates] { ++updates; };
    ModifyPGRSearch(plan, run);
    // Four lowering steps are made without a single update, whereas a run that is not terminated
    // reports one for each step.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(plan.Steps, (std::vector<float>{100, 20, 5, 1}));
    EXPECT_EQ(plan.Undone, (std::vector<float>{100, 20, 5, 1}));
    EXPECT_FLOAT_EQ(plan.Now.Lowered[0], 0.0f);
}

}  // namespace
}  // namespace verdane::test
