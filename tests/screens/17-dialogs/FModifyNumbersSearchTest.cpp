// The numbers search on a scripted plan: each enterprise holds one head count, scaled as the
// event lists scale (rounded half to even); the display range is feasible while the total head
// count stays within a capacity.
#include "screens/17-dialogs/FModifyNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

class ScriptedNumbersPlan final : public TModifyNumbersAccess {
public:
    std::vector<std::int64_t> Heads;
    std::int64_t Capacity = std::numeric_limits<std::int64_t>::max();
    std::vector<float> Factors;  // every scaling of enterprise 0, in order
    int Undos = 0;

    std::int64_t total() const {
        std::int64_t sum = 0;
        for (const std::int64_t n : Heads) sum += n;
        return sum;
    }
    bool MonthFeasible(std::int32_t) override { return DisplayFeasible(); }
    bool DisplayFeasible() override { return total() <= Capacity; }
    double Snapshot() override {
        m_history.push_back(Heads);
        return static_cast<double>(m_history.size() - 1);
    }
    void UndoTo(double moment) override {
        ++Undos;
        const auto at = static_cast<std::size_t>(moment);
        Heads = m_history.at(at);
        m_history.resize(at);
    }
    void Scale(int enterprise, float factor) override {
        if (enterprise == 0) Factors.push_back(factor);
        auto& n = Heads.at(static_cast<std::size_t>(enterprise));
        n = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(n) * factor));
    }
    std::int64_t LargestNumber(int enterprise) override {
        return Heads.at(static_cast<std::size_t>(enterprise));
    }

private:
    std::vector<std::vector<std::int64_t>> m_history;
};

int doublings(const std::vector<float>& factors) {
    int n = 0;
    while (n < static_cast<int>(factors.size()) && factors[static_cast<std::size_t>(n)] == 2.0f)
        ++n;
    return n;
}

struct NumbersCase {
    const char* name;
    bool raise;
    std::int64_t heads;
    std::int64_t capacity;
    int doublings;
    std::int64_t lowest;  // the kept head count lies in [lowest, capacity]
    bool bisected;
    TModifyNumbersOutcome outcome;
};

// A search that finds no answer puts the numbers back as they were: no stock at all, or two
// million times the stock, is no target a user can act on.
TEST(ModifyNumbersSearch, DoublesUntilTheRangeFailsThenBisectsFromOneHalf) {
    using enum TModifyNumbersOutcome;
    const NumbersCase cases[] = {
        {"raise, fails at the fourth doubling", true, 100, 1040, 4, 1040 - 8, true, Met},
        {"raise, feasible to the last doubling", true, 1, 1 << 22, 21, 1, false, NoLimit},
        {"lower to a third", false, 900, 300, 0, 300 - 5, true, Met},
        {"lower, nothing is feasible", false, 900, -1, 0, 900, true, NoFeasibleNumbers},
    };
    for (const NumbersCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedNumbersPlan plan;
        plan.Heads = {c.heads};
        plan.Capacity = c.capacity;
        EXPECT_EQ(ModifyNumbersSearch(plan, {c.raise, {0}, {}}), c.outcome);
        EXPECT_EQ(doublings(plan.Factors), c.doublings);
        const std::vector<float> trials(plan.Factors.begin() + c.doublings, plan.Factors.end());
        const bool met = c.outcome == Met;
        if (!c.bisected) {
            EXPECT_TRUE(trials.empty());
        } else {
            // The trials, each undone, then the kept factor when one was found; without one,
            // a last undo back to the start.
            ASSERT_GE(trials.size(), 2u);
            EXPECT_EQ(trials.front(), 0.5f);
            EXPECT_LE(trials.size() - (met ? 1 : 0), 21u);
            EXPECT_EQ(plan.Undos, static_cast<int>(met ? trials.size() - 1 : trials.size() + 1));
        }
        if (met) {
            EXPECT_LE(plan.Heads[0], c.capacity);
            EXPECT_GE(plan.Heads[0], c.lowest);
            EXPECT_EQ(ModifyNumbersUnmetText(c.outcome), "");
        } else {
            EXPECT_EQ(plan.Heads[0], c.heads) << "left as it was";
            EXPECT_NE(ModifyNumbersUnmetText(c.outcome).find("cannot be met"), std::string::npos);
        }
    }
}

TEST(ModifyNumbersSearch, TheFirstTrialGivesBackTheNumbersBeforeTheLastDoubling) {
    ScriptedNumbersPlan plan;
    plan.Heads = {100};
    plan.Capacity = 450;
    std::vector<std::int64_t> seen;
    TModifyNumbersRun run{true, {0}, [&] { seen.push_back(plan.Heads[0]); }};
    ModifyNumbersSearch(plan, run);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ((std::vector<std::int64_t>(seen.begin(), seen.begin() + 4)),
              (std::vector<std::int64_t>{200, 400, 800, 400}));
    EXPECT_EQ(seen.back(), plan.Heads[0]);
    EXPECT_LE(plan.Heads[0], 450);
    EXPECT_GT(plan.Heads[0], 440);
}

TEST(ModifyNumbersSearch, ADoublingThatWouldPassTheLargest32BitNumberIsNotMade) {
    // 1 500 head doubled 21 times would be 3 145 728 000.
    ScriptedNumbersPlan plan;
    plan.Heads = {1500, 10};
    std::int64_t largestSeen = 0;
    TModifyNumbersRun run{true, {0, 1}, [&] {
                              for (const std::int64_t n : plan.Heads)
                                  largestSeen = std::max(largestSeen, n);
                          }};
    // Feasible up to the largest number: there is no limit to find, and nothing changes.
    EXPECT_EQ(ModifyNumbersSearch(plan, run), TModifyNumbersOutcome::NoLimit);
    EXPECT_EQ(doublings(plan.Factors), 20);
    EXPECT_EQ(plan.Factors.size(), 20u);
    EXPECT_EQ(largestSeen, 1500LL << 20);
    EXPECT_LE(largestSeen, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(plan.Heads, (std::vector<std::int64_t>{1500, 10}));
}

TEST(ModifyNumbersSearch, ScalesOnlyTheTickedEnterprises) {
    ScriptedNumbersPlan plan;
    plan.Heads = {100, 50};
    plan.Capacity = 100;
    ModifyNumbersSearch(plan, {false, {1}, {}});
    EXPECT_EQ(plan.Heads[0], 100);
    EXPECT_EQ(plan.Heads[1], 0);
}

}  // namespace
}  // namespace verdane::test
