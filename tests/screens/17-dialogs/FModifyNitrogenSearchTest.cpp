// The nitrogen search on a scripted plan: events per block and month, feasibility as the test
// decides it from them, snapshots and undo restoring them.
#include "screens/17-dialogs/FModifyNitrogen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

struct ScriptedEvent {
    float Rate = 0;
    float Response = 0;
    bool AutoCreated = false;
};

// The rules in Month and Display judge Now, ModifyNitrogenSearch changes Now through the
// overrides, and the tests compare the result with the logs Tries, Factors and Sorts. Only Now is
// saved and undone, so the logs also keep what was done in tries that were taken back.
class ScriptedNitrogenPlan final : public TModifyNitrogenAccess {
public:
    using State = std::map<std::pair<int, std::int32_t>, ScriptedEvent>;

    // Both rules are feasible by default, so a test that sets neither gives the search nothing to
    // solve. They are handed Now at each call and can change their answer as events are added or
    // scaled.
    std::function<bool(std::int32_t, const State&)> Month = [](std::int32_t, const State&) {
        return true;
    };
    std::function<bool(const State&)> Display = [](const State&) { return true; };
    std::set<std::int32_t> Covers;
    std::set<std::pair<int, std::int32_t>> NoPasture;
    std::vector<std::int32_t> Tries;  // the month of every event added to block 0
    std::vector<float> Factors;
    int Sorts = 0;
    bool ThrowOnScale = false;
    State Now;

    bool MonthFeasible(std::int32_t code) override { return Month(code, Now); }
    bool DisplayFeasible() override { return Display(Now); }
    double Snapshot() override {
        m_history.push_back(Now);
        return static_cast<double>(m_history.size() - 1);
    }
    void UndoTo(double moment) override {
        // Copies go back newest first, down to and including the one numbered moment. With copies
        // 0, 1 and 2, UndoTo(1) restores 2, then 1, and leaves only 0; the next snapshot is
        // numbered 1 again. The empty check has to come first, as size() - 1 is unsigned and would
        // wrap.
        while (!m_history.empty() && static_cast<double>(m_history.size() - 1) >= moment) {
            Now = m_history.back();
            m_history.pop_back();
        }
    }
    bool CoverIn(std::int32_t code) override { return Covers.count(code) > 0; }
    float PastureArea(int block, std::int32_t code) override {
        return NoPasture.count({block, code}) ? 0.0f : 10.0f;
    }
    void ClearAutoCreated(int block) override {
        for (auto& [key, event] : Now)
            if (key.first == block) event.AutoCreated = false;
    }
    void AddEvent(int block, std::int32_t code, float response) override {
        // Logging block 0 alone keeps the list to one entry per month tried when several blocks
        // get an event. A test that reads Tries needs block 0 in its run.
        if (block == 0) Tries.push_back(code);
        ScriptedEvent& event = Now[{block, code}];
        // An event already stored for this block and month is replaced, so adding twice still
        // leaves one event at 45.
        event = {45.0f, response, true};
    }
    void ScaleAutoCreated(const std::vector<int>& blocks, float factor) override {
        if (ThrowOnScale) throw std::runtime_error("scale");
        Factors.push_back(factor);
        // The factor multiplies the rate as it stands: 0.5 and then 0.25 with no undo between them
        // would give 45 * 0.125.
        for (auto& [key, event] : Now)
            if (event.AutoCreated && std::count(blocks.begin(), blocks.end(), key.first) > 0)
                event.Rate *= factor;
    }
    void SortByDate() override { ++Sorts; }

private:
    std::vector<State> m_history;
};

TModifyNitrogenRun displayFrom(std::int32_t first, bool longTerm, std::vector<int> blocks) {
    TModifyNitrogenRun run;
    std::int32_t code = first;
    // December needs a jump of 89 to reach January of the next year: 202012 + 89 = 202101.
    for (int i = 0; i < 12; ++i, code = code % 100 == 12 ? code + 89 : code + 1)
        run.Months.push_back(code);
    run.LongTerm = longTerm;
    run.Blocks = std::move(blocks);
    return run;
}

TEST(ModifyNitrogenSearch, TriesLandFourThreeFiveTwoSixAndOneMonthsBeforeTheProblem) {
    ScriptedNitrogenPlan plan;
    plan.Month = [](std::int32_t code, const ScriptedNitrogenPlan::State&) {
        return code != 202102;
    };
    plan.Display = [](const ScriptedNitrogenPlan::State&) { return false; };
    std::int32_t first = 0;
    TModifyNitrogenRun run = displayFrom(202006, false, {0});
    run.FirstProblemMonth = [&first](std::int32_t code) { first = code; };
    ModifyNitrogenSearch(plan, run);
    EXPECT_EQ(first, 202102);
    const std::vector<std::int32_t> order{202010, 202011, 202009, 202012, 202008, 202101};
    // The months are gone through twice, which the event count below cannot show: twelve adds
    // leave six entries in the map.
    std::vector<std::int32_t> twice = order;
    twice.insert(twice.end(), order.begin(), order.end());
    EXPECT_EQ(plan.Tries, twice);
    // Never feasible: all six stay at 45 and no rate is lowered.
    EXPECT_EQ(plan.Now.size(), 6U);
    for (const auto& [key, event] : plan.Now) EXPECT_FLOAT_EQ(event.Rate, 45.0f);
    EXPECT_TRUE(plan.Factors.empty());
    EXPECT_EQ(plan.Sorts, 1);
}

TEST(ModifyNitrogenSearch, AProblemInTheFirstMonthPutsShortTermTriesOnItAndWrapsLongTerm) {
    for (const bool longTerm : {false, true}) {
        ScriptedNitrogenPlan plan;
        plan.Month = [](std::int32_t code, const ScriptedNitrogenPlan::State&) {
            return code != 202006;
        };
        plan.Display = [](const ScriptedNitrogenPlan::State&) { return false; };
        ModifyNitrogenSearch(plan, displayFrom(202006, longTerm, {0}));
        // The problem is at index 0 of twelve months, so four months back is index -4. A
        // short-term run holds that at 0, which is 202006; a long-term run wraps it to 8, which is
        // 202102. Three back wraps to 9, 202103.
        const std::vector<std::int32_t> once =
            longTerm ? std::vector<std::int32_t>{202102, 202103, 202101, 202104, 202012, 202105}
                     : std::vector<std::int32_t>(6, 202006);
        ASSERT_EQ(plan.Tries.size(), 12U) << longTerm;
        EXPECT_EQ(std::vector<std::int32_t>(plan.Tries.begin(), plan.Tries.begin() + 6), once)
            << longTerm;
    }
}

TEST(ModifyNitrogenSearch, ACoverPointOrNoPastureAreaAddsNothingThere) {
    ScriptedNitrogenPlan plan;
    plan.Month = [](std::int32_t code, const ScriptedNitrogenPlan::State&) {
        return code != 202102;
    };
    plan.Display = [](const ScriptedNitrogenPlan::State&) { return false; };
    // The cover point rules out 202010 for both blocks, the missing area only block 1 in 202011.
    // That leaves five events for block 0 and four for block 1.
    plan.Covers = {202010};
    plan.NoPasture = {{1, 202011}};
    ModifyNitrogenSearch(plan, displayFrom(202006, false, {0, 1}));
    std::set<std::pair<int, std::int32_t>> made;
    for (const auto& [key, event] : plan.Now) made.insert(key);
    std::set<std::pair<int, std::int32_t>> expected;
    for (const std::int32_t code : {202011, 202009, 202012, 202008, 202101}) {
        expected.insert({0, code});
        if (code != 202011) expected.insert({1, code});
    }
    EXPECT_EQ(made, expected);
}

TEST(ModifyNitrogenSearch, TheFirstTryThatMeetsTheRangeIsKeptAndItsRateBisected) {
    ScriptedNitrogenPlan plan;
    // An old event of an unselected block still marked auto-created, and one of the selected
    // block that is not.
    plan.Now[{1, 202007}] = {30.0f, 5.0f, true};
    // This event carries the mark too and is in the ticked block, so it can end at 30 only if the
    // mark is cleared before the kept factor is applied. Block 1 is spared because it is not in
    // the run.
    plan.Now[{0, 202007}] = {30.0f, 5.0f, true};
    // Met by 202011 with a rate of at least 10.
    const auto met = [](const ScriptedNitrogenPlan::State& s) {
        const auto it = s.find({0, 202011});
        return it != s.end() && it->second.Rate >= 10.0f;
    };
    plan.Month = [met](std::int32_t code, const ScriptedNitrogenPlan::State& s) {
        return code != 202102 || met(s);
    };
    plan.Display = met;
    TModifyNitrogenRun run = displayFrom(202006, false, {0});
    run.Response = 10.0f;
    ModifyNitrogenSearch(plan, run);
    EXPECT_EQ(plan.Tries, (std::vector<std::int32_t>{202010, 202011}));
    ASSERT_LE(plan.Factors.size(), 22U);
    // The factors are relative to the full 45, so the event must be back at 45 before each trial.
    // A rate of 10 needs about 0.222: 0.5 and 0.25 meet it, 0.125 gives 5.625 and fails, and
    // halfway back up 0.1875 gives 8.4375, which fails as well.
    EXPECT_FLOAT_EQ(plan.Factors.at(0), 0.5f);
    EXPECT_FLOAT_EQ(plan.Factors.at(1), 0.25f);  // 45 / 2 met, 45 / 4 met
    EXPECT_FLOAT_EQ(plan.Factors.at(2), 0.125f);
    EXPECT_FLOAT_EQ(plan.Factors.at(3), 0.1875f);
    const float best = plan.Factors.back();
    EXPECT_GE(45.0f * best, 10.0f);
    EXPECT_LT(45.0f * best, 10.5f);
    const ScriptedEvent& made = plan.Now.at({0, 202011});
    EXPECT_TRUE(made.AutoCreated);
    EXPECT_FLOAT_EQ(made.Response, 10.0f);
    EXPECT_FLOAT_EQ(plan.Now.at({0, 202007}).Rate, 30.0f);
    // The unselected block keeps what an earlier run gave it.
    EXPECT_FLOAT_EQ(plan.Now.at({1, 202007}).Rate, 30.0f);
    EXPECT_EQ(plan.Sorts, 1);
}

// A range feasible at the start gets no nitrogen and keeps every rate, earlier runs' events
// still marked auto-created included; the events are sorted all the same, also after a throw.
TEST(ModifyNitrogenSearch, AFeasibleRangeOnlySortsAndAThrowStillSorts) {
    ScriptedNitrogenPlan plan;
    plan.Now[{0, 202007}] = {30.0f, 5.0f, true};
    ModifyNitrogenSearch(plan, displayFrom(202006, false, {0}));
    EXPECT_TRUE(plan.Tries.empty());
    EXPECT_TRUE(plan.Factors.empty());
    EXPECT_FLOAT_EQ(plan.Now.at({0, 202007}).Rate, 30.0f);
    EXPECT_EQ(plan.Sorts, 1);

    ScriptedNitrogenPlan throwing;
    throwing.ThrowOnScale = true;
    // Any first event meets both rules, whichever month it lands in, so the search goes from its
    // first try to scaling, where the exception is thrown.
    throwing.Display = [](const ScriptedNitrogenPlan::State& s) { return !s.empty(); };
    throwing.Month = [](std::int32_t code, const ScriptedNitrogenPlan::State& s) {
        return code != 202102 || !s.empty();
    };
    EXPECT_THROW(ModifyNitrogenSearch(throwing, displayFrom(202006, false, {0})),
                 std::runtime_error);
    EXPECT_EQ(throwing.Sorts, 1);
}

}  // namespace
}  // namespace verdane::test
