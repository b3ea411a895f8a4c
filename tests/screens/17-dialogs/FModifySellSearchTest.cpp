// The sell search on a scripted plan: a month is met once the mobs' sales of the month before
// reach a given total.
#include "Common/MonthCode.h"
#include "screens/17-dialogs/FModifySell.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Plays a plan from three maps, so that ModifySellSearch can be followed month by month without a
// farm. The search asks whether a month is met, reads closing numbers and writes sales of the
// month before; those written sales then decide the next answer to the same question. The tests
// fill the maps first, start the search with a range of month codes, the ticked mobs and two
// callbacks, and afterwards read the sales and the rounds back out of the plan.
class ScriptedSellPlan final : public TModifySellAccess {
public:
    // Sales of the month before that month code needs in total; months not listed are met.
    std::map<std::int32_t, std::int32_t> Needed;
    // Keyed by mob index and month code, as Sales is; a pair that is not listed counts as zero
    // head.
    std::map<std::pair<int, std::int32_t>, std::int32_t> Closing;
    std::map<std::pair<int, std::int32_t>, std::int32_t> Sales;
    std::vector<std::int32_t> Reads;

    bool MonthFeasible(std::int32_t code) override {
        Reads.push_back(code);
        const auto need = Needed.find(code);
        if (need == Needed.end()) return true;
        std::int32_t sold = 0;
        // The sales of the mobs are added together, so two mobs at 10 head meet a need of 20.
        for (const auto& [key, n] : Sales)
            if (key.second == PrevMonthCode(code)) sold += n;
        return sold >= need->second;
    }
    bool DisplayFeasible() override { return false; }
    double Snapshot() override { return 0; }
    void UndoTo(double) override {}
    std::int32_t ClosingNumber(int mob, std::int32_t code) override {
        const auto it = Closing.find({mob, code});
        return it == Closing.end() ? 0 : it->second;
    }
    std::int32_t GetSaleNumber(int mob, std::int32_t code) override {
        const auto it = Sales.find({mob, code});
        return it == Sales.end() ? 0 : it->second;
    }
    void SetSaleNumber(int mob, std::int32_t code, std::int32_t value) override {
        Sales[{mob, code}] = value;
    }
};

struct SellCase {
    const char* name;
    std::int32_t closing;
    std::int32_t sold;  // already sold in the month before
    std::int32_t needed;
    std::vector<std::int32_t> rounds;  // the sale after every round
};

TEST(ModifySellSearch, RaisesThePreviousMonthsSaleInStepsOfFivePercentOfItsClosingNumber) {
    // A round's target is a further 5 % of the closing number, cut to whole head: 33 gives 1.65,
    // 3.3 and 4.95, so 1, 3 and 4. A sale of 12 outlasts the targets 5 and 10 and gives way to 15.
    const SellCase cases[] = {
        {"met at 15 %", 100, 0, 15, {5, 10, 15}},
        {"truncated targets", 33, 0, 4, {1, 3, 4}},
        {"a larger sale is kept", 100, 12, 15, {12, 12, 15}},
        {"given up at 100 %", 20, 0, 1000, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                            11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const SellCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSellPlan plan;
        plan.Needed[202007] = c.needed;
        plan.Closing[{0, 202006}] = c.closing;
        if (c.sold > 0) plan.Sales[{0, 202006}] = c.sold;
        std::vector<std::int32_t> rounds;
        TModifySellRun run{
            {202006, 202007}, {0}, {}, [&] { rounds.push_back(plan.GetSaleNumber(0, 202006)); }};
        ModifySellSearch(plan, run);
        EXPECT_EQ(rounds, c.rounds);
    }
}

TEST(ModifySellSearch, AOneMonthRangeSellsNothing) {
    ScriptedSellPlan plan;
    plan.Needed[202006] = 10;
    plan.Closing[{0, 202005}] = 100;
    // The first month of the range has no month before it to sell in, so its shortfall is not even
    // asked about.
    ModifySellSearch(plan, {{202006}, {0}, {}, {}});
    EXPECT_TRUE(plan.Sales.empty());
    EXPECT_TRUE(plan.Reads.empty());
}

TEST(ModifySellSearch, SkipsMetMonthsSellsOnlyTickedMobsAndStopsWhenTerminated) {
    ScriptedSellPlan plan;
    plan.Needed[202008] = 20;
    for (int mob = 0; mob < 3; ++mob) plan.Closing[{mob, 202007}] = 100;
    int steps = 0;
    bool terminate = false;
    TModifySellRun run{
        {202006, 202007, 202008}, {0, 2}, [&] { return terminate; }, [&] { ++steps; }};
    // June has no predecessor in the range, July is met, and August needs 20: the first round
    // sells 5 + 5, the second 10 + 10.
    ModifySellSearch(plan, run);
    // Two ticked mobs: 10 % of each is enough.
    EXPECT_EQ(plan.Sales, (std::map<std::pair<int, std::int32_t>, std::int32_t>{
                              {{0, 202007}, 10}, {{2, 202007}, 10}}));
    EXPECT_EQ(steps, 2);

    ScriptedSellPlan stopped;
    stopped.Needed[202007] = 1000;
    stopped.Closing[{0, 202006}] = 100;
    steps = 0;
    terminate = true;
    ModifySellSearch(stopped, {{202006, 202007}, {0}, [&] { return terminate; }, [&] { ++steps; }});
    EXPECT_EQ(steps, 0);
    // Termination takes effect after the first raise but before the step callback, hence a sale of
    // 5 and no step.
    EXPECT_EQ(stopped.GetSaleNumber(0, 202006), 5);
}

}  // namespace
}  // namespace verdane::test
