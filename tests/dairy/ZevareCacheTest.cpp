#include "dairy/ZevareCache.h"

#include "DairyTestSupport.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

class ZevareCacheTest : public ZevareTest {};

// Stores the record with a given lactation day as its own solution and returns the stored one.
const TZevareData& storeRecord(TZevareCacheDay& day, int lactDay) {
    TZevareData record;
    fillMilker(record);
    record.SetLactDay(lactDay);
    TZevareData& stored = day.Add(record);
    stored.Assign(record);
    return stored;
}

TEST_F(ZevareCacheTest, HoldsAnEntryForEveryDayOfTheYear) {
    TZevareCache cache;
    EXPECT_EQ(cache.Count(), 367u);
    EXPECT_EQ(cache.GetDay(366).Count(), 0u);
    TZevareData record;
    fillMilker(record);
    EXPECT_EQ(cache.FindDay(record), &cache.GetDay(275));
    record.SetDayOfYear(367);
    EXPECT_EQ(cache.FindDay(record), nullptr);
    EXPECT_EQ(cache.FindMatch(record), nullptr);
    record.SetDayOfYear(-1);
    EXPECT_EQ(cache.FindDay(record), nullptr);
}

TEST_F(ZevareCacheTest, AddKeepsTheInputsAndReturnsAClearedRecord) {
    TZevareCacheDay day;
    TZevareData inputs;
    fillMilker(inputs);
    TZevareData& added = day.Add(inputs);
    inputs.SetLactDay(90);
    EXPECT_EQ(added.Age(), 4.0f);
    EXPECT_EQ(added.NumberTot(), 0);
    EXPECT_EQ(day.Count(), 1u);
    EXPECT_EQ(&day.GetItem(0), &added);
    EXPECT_EQ(day.GetInputs(0).numberTot, 100);
    EXPECT_EQ(day.GetInputs(0).lactDay, 60);
}

TEST_F(ZevareCacheTest, AFifthRecordDropsTheFirst) {
    TZevareCacheDay day;
    for (int lactDay = 10; lactDay <= 50; lactDay += 10) storeRecord(day, lactDay);
    EXPECT_EQ(day.Count(), 4u);
    EXPECT_EQ(day.GetItem(0).LactDay(), 20);
    EXPECT_EQ(day.GetItem(3).LactDay(), 50);
    TZevareData first;
    fillMilker(first);
    first.SetLactDay(10);
    EXPECT_EQ(day.FindMatch(first), nullptr);
    first.SetLactDay(20);
    EXPECT_EQ(day.FindMatch(first), &day.GetItem(0));
}

TEST_F(ZevareCacheTest, FindMatchPrefersTheNewest) {
    TZevareCacheDay day;
    const TZevareData& older = storeRecord(day, 30);
    storeRecord(day, 40);
    const TZevareData& newer = storeRecord(day, 30);
    TZevareData key;
    fillMilker(key);
    key.SetLactDay(30);
    EXPECT_EQ(day.FindMatch(key), &newer);
    EXPECT_NE(day.FindMatch(key), &older);
}

TEST_F(ZevareCacheTest, LiveWeightDifferingInTheLastBitMisses) {
    TZevareCacheDay day;
    storeRecord(day, 30);
    TZevareData key;
    fillMilker(key);
    key.SetLactDay(30);
    ASSERT_NE(day.FindMatch(key), nullptr);
    key.SetOpenLwt(std::nextafter(key.OpenLwt(), 0.0f));
    EXPECT_EQ(day.FindMatch(key), nullptr);
}

TEST_F(ZevareCacheTest, SameInputsOnTwoDaysAreTwoEntries) {
    TZevareCache cache;
    TZevareSolver solver;
    TZevareData result;
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    for (const int dayOfYear : {100, 101}) {
        fillMilker(solver.Data());
        solver.Data().SetDayOfYear(dayOfYear);
        EXPECT_FALSE(cache.solveThrough(solver, result));
    }
    EXPECT_EQ(cache.GetDay(100).Count(), 1u);
    EXPECT_EQ(cache.GetDay(101).Count(), 1u);
    EXPECT_EQ(result.DayOfYear(), 101);
    EXPECT_GT(result.YieldMilk(), 0.0f);
}

TEST_F(ZevareCacheTest, CachingOffAddsNothing) {
    TZevareCache cache;
    TZevareSolver solver;
    TZevareData result;
    fillMilker(solver.Data());
    EXPECT_FALSE(cache.solveThrough(solver, result));
    EXPECT_GT(result.PastAllow(), 0.0f);
    EXPECT_EQ(cache.GetDay(275).Count(), 0u);
}

TEST_F(ZevareCacheTest, AMatchIsCopiedAndSetsTheLastAllowance) {
    TZevareCache cache;
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    TZevareData inputs;
    fillMilker(inputs);
    TZevareData& stored = cache.GetDay(275).Add(inputs);
    fillMilker(stored);
    stored.SetPastAllow(42.0f);
    stored.SetYieldMilk(23.0f);
    TZevareSolver solver;
    fillMilker(solver.Data());
    TZevareData result;
    EXPECT_TRUE(cache.solveThrough(solver, result));
    EXPECT_EQ(ZevareSettings().ZevareRuns, 0);
    EXPECT_EQ(ZevareSettings().LastAllow, 42.0f);
    EXPECT_EQ(result.YieldMilk(), 23.0f);
    EXPECT_EQ(result.PastAllow(), 42.0f);
}

// The solve changes what the cow eats, so the stored solution differs from its inputs; a step
// with the same inputs must still find it, and answer what a fresh solve answers.
TEST_F(ZevareCacheTest, ARepeatedStepTakesTheSolutionOfItsInputs) {
    struct Row {
        const char* name;
        TZevareSolveFor solveFor;
        float pasture;
        bool solutionDiffers;  // the solve changes a compared field
    };
    const Row rows[] = {
        {"energy, more pasture than the cow eats", TZevareSolveFor::sfME, 22.0f, true},
        {"energy, usual diet", TZevareSolveFor::sfME, 16.0f, false},
        {"milk solids", TZevareSolveFor::sfMS, 16.0f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetZevareState();
        const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
        const auto fill = [&](TZevareData& data) {
            fillMilker(data);
            data.Diet().Past().SetInputDMEaten(row.pasture);
            data.SetSolveFor(row.solveFor);
            data.SetTargetMS(1.8f);
        };
        TZevareSolver fresh;
        fill(fresh.Data());
        fresh.Run1();
        // Each solve starts from the last allowance: both start from none.
        ZevareSettings().LastAllow = 0.0f;
        TZevareCache cache;
        TZevareSolver solver;
        TZevareData first;
        fill(solver.Data());
        ASSERT_FALSE(cache.solveThrough(solver, first));
        if (row.solutionDiffers) {
            EXPECT_NE(cache.GetDay(275).GetItem(0).key(), cache.GetDay(275).GetInputs(0));
        }
        const int runs = ZevareSettings().ZevareRuns;
        TZevareData again;
        // The same step of another run, which starts from a cleared solver too.
        ZevareSettings().LastAllow = 0.0f;
        fill(solver.Data());
        EXPECT_TRUE(cache.solveThrough(solver, again));
        EXPECT_EQ(ZevareSettings().ZevareRuns, runs);
        EXPECT_EQ(cache.GetDay(275).Count(), 1u);
        for (const TZevareData* answer : {&first, &again}) {
            EXPECT_EQ(answer->YieldSolids(), fresh.Data().YieldSolids());
            EXPECT_EQ(answer->BWG(), fresh.Data().BWG());
            EXPECT_EQ(answer->Diet().Past().DMEaten(), fresh.Data().Diet().Past().DMEaten());
            EXPECT_EQ(answer->PastAllow(), fresh.Data().PastAllow());
        }
        // Another target is another step when solving for milk solids.
        ZevareSettings().LastAllow = 0.0f;
        fill(solver.Data());
        solver.Data().SetTargetMS(1.6f);
        EXPECT_EQ(cache.solveThrough(solver, again), row.solveFor == TZevareSolveFor::sfME);
    }
}

// A false-position solve starts from the last allowance, and its answer depends on it: the same
// step from another start point is solved again, so that what the cache answers is always what
// the solver would.
TEST_F(ZevareCacheTest, TheSameStepFromAnotherStartPointIsSolvedAgain) {
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    TZevareCache cache;
    TZevareSolver solver;
    TZevareData result;
    fillMilker(solver.Data());
    ASSERT_FALSE(cache.solveThrough(solver, result));
    ZevareSettings().LastAllow = 40.0f;
    fillMilker(solver.Data());
    EXPECT_FALSE(cache.solveThrough(solver, result));
    EXPECT_EQ(cache.GetDay(275).Count(), 2u);
    ZevareSettings().LastAllow = 40.0f;
    fillMilker(solver.Data());
    EXPECT_TRUE(cache.solveThrough(solver, result));
}

// Solves past the fourth of a day fill again the entries the day drops: each kept entry still
// holds its own inputs and solution.
TEST_F(ZevareCacheTest, SolvesBeyondAFullDayKeepTheLastFourWithTheirOwnSolutions) {
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    const int lactDays[] = {30, 40, 50, 60, 70, 80};
    TZevareCache cache;
    TZevareSolver solver;
    TZevareData results[6];
    const auto solve = [&](int lactDay, TZevareData& result) {
        // Each as the first solve of a run, which starts from a cleared solver.
        ZevareSettings().LastAllow = 0.0f;
        fillMilker(solver.Data());
        solver.Data().SetLactDay(lactDay);
        return cache.solveThrough(solver, result);
    };
    for (int i = 0; i < 6; ++i) ASSERT_FALSE(solve(lactDays[i], results[i]));
    const TZevareCacheDay& day = cache.GetDay(275);
    ASSERT_EQ(day.Count(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(lactDays[i + 2]);
        EXPECT_EQ(day.GetInputs(i).lactDay, lactDays[i + 2]);
        EXPECT_EQ(day.GetItem(i).LactDay(), lactDays[i + 2]);
        EXPECT_EQ(day.GetItem(i).YieldSolids(), results[i + 2].YieldSolids());
        TZevareData again;
        EXPECT_TRUE(solve(lactDays[i + 2], again));
        EXPECT_EQ(again.YieldSolids(), results[i + 2].YieldSolids());
        EXPECT_EQ(again.PastAllow(), results[i + 2].PastAllow());
    }
    TZevareData dropped;
    EXPECT_FALSE(solve(lactDays[0], dropped));
    EXPECT_EQ(day.GetInputs(3).lactDay, lactDays[0]);
    EXPECT_EQ(day.GetInputs(0).lactDay, lactDays[3]);
}

// A cache's solves fill its storage in runs of entries; a cache made after another is dropped
// builds its entries in the storage the dropped one leaves, and finds only its own solves there.
TEST_F(ZevareCacheTest, SolvesOverManyRunsOfStorageKeepTheirOwnInputsAfterACacheIsDropped) {
    const ZevareSwitchGuard caching(ZevareSwitchGuard::Switch::ZevareCache, true);
    constexpr int Days = 150;  // more than one run of entries
    TZevareSolver solver;
    const auto solve = [&](TZevareCache& cache, int day, int lactDay) {
        ZevareSettings().LastAllow = 0.0f;
        fillMilker(solver.Data());
        solver.Data().SetDayOfYear(day);
        solver.Data().SetLactDay(lactDay);
        TZevareData result;
        return cache.solveThrough(solver, result);
    };
    {
        TZevareCache first;
        for (int day = 1; day <= Days; ++day) ASSERT_FALSE(solve(first, day, day));
        for (int day = 1; day <= Days; ++day) {
            SCOPED_TRACE(day);
            const TZevareCacheDay& entry = first.GetDay(static_cast<std::size_t>(day));
            ASSERT_EQ(entry.Count(), 1u);
            EXPECT_EQ(entry.GetInputs(0).lactDay, day);
            EXPECT_EQ(entry.GetItem(0).LactDay(), day);
        }
    }
    TZevareCache second;
    for (int day = 1; day <= Days; ++day) {
        SCOPED_TRACE(day);
        ASSERT_FALSE(solve(second, day, day + 1));
        const TZevareCacheDay& entry = second.GetDay(static_cast<std::size_t>(day));
        EXPECT_EQ(entry.GetInputs(0).lactDay, day + 1);
        EXPECT_TRUE(solve(second, day, day + 1));
        EXPECT_FALSE(solve(second, day, day));
    }
}

TEST_F(ZevareCacheTest, ClearEmptiesTheCache) {
    TZevareCache cache;
    cache.GetDay(1).Add(TZevareData());
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    TZevareData record;
    EXPECT_EQ(cache.FindDay(record), nullptr);
}

}  // namespace
}  // namespace verdane::test
