#include "dairy/ZevareCache.h"

#include "DairyTestSupport.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

class ZevareCacheTest : public ZevareTest {};

// Stores a copy of the record with a given lactation day in the entry and returns the copy.
const TZevareData& storeRecord(TZevareCacheDay& day, int lactDay) {
    TZevareData record;
    fillMilker(record);
    record.SetLactDay(lactDay);
    TZevareData& stored = day.Add();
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

TEST_F(ZevareCacheTest, AddReturnsAClearedRecord) {
    TZevareCacheDay day;
    TZevareData& added = day.Add();
    EXPECT_EQ(added.Age(), 4.0f);
    EXPECT_EQ(added.NumberTot(), 0);
    EXPECT_EQ(day.Count(), 1u);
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
    TZevareData& stored = cache.GetDay(275).Add();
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

TEST_F(ZevareCacheTest, ClearEmptiesTheCache) {
    TZevareCache cache;
    cache.GetDay(1).Add();
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    TZevareData record;
    EXPECT_EQ(cache.FindDay(record), nullptr);
}

}  // namespace
}  // namespace verdane::test
