/*
 * Checks a cache of cells found by month code or by date span, each with a flag telling whether
 * its value is still good. A lookup creates the cell if needed and hands out a reference, the
 * caller fills it and marks it intact, and a touch of the cache makes the cells stale again. The
 * tests hold references across later lookups, so adding cells must not move the existing ones.
 */
#include "Common/DailyCache.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(DailyCache, TouchWalksOnceBetweenLookups) {
    TDailySingleCache cache;
    TDailySingleCacheItem& cell = cache.GetByCode(202001, 2);
    EXPECT_FALSE(cell.Intact());
    cell.SetIntact(true);
    cache.Touch();
    EXPECT_FALSE(cell.Intact());
    cell.SetIntact(true);
    // No lookup has happened since the last touch, so this one is skipped and the mark made
    // through the held reference survives. The GetByDate below, though for another cell, makes the
    // next touch walk all of them again.
    cache.Touch();
    EXPECT_TRUE(cell.Intact()) << "a second touch without a lookup walks nothing";
    cache.GetByDate(1, 2);
    cache.Touch();
    EXPECT_FALSE(cell.Intact());
}

TEST(DailyCache, CellsByCodeAndBySpan) {
    TDailyBooleanCache cache;
    // A code is year * 100 + month, so 202001 is January 2020 and a bare 1 is January of year 0.
    // Years are listed in the order of first use, not sorted.
    TDailyBooleanCacheItem& january2020 = cache.GetByCode(202001, 0);
    TDailyBooleanCacheItem& plainJanuary = cache.GetByCode(1, 0);
    EXPECT_NE(&january2020, &plainJanuary);
    ASSERT_EQ(cache.YearCount(), 2);
    EXPECT_EQ(cache.GetYear(0).Year(), 2020);
    EXPECT_EQ(cache.GetYear(1).Year(), 0);
    EXPECT_EQ(&cache.GetByCode(202001, 0), &january2020);
    EXPECT_NE(&cache.GetByCode(202001, 1), &january2020);
    EXPECT_THROW(cache.GetByCode(202013, 0), Error);
    EXPECT_THROW(cache.GetByCode(202001, 4), Error);

    TDailySingleCache spans;
    // Days is end - start + 1, so 5 to 4 gives 0 and 1 to 7 gives 7; a total of 14 over the week
    // is 2 a day.
    TDailySingleCacheItem& inverted = spans.GetByDate(5, 4);
    EXPECT_EQ(inverted.Days(), 0);
    TDailySingleCacheItem& week = spans.GetByDate(1, 7);
    EXPECT_EQ(week.Days(), 7);
    week.SetTotal(14);
    EXPECT_EQ(week.Daily(), 2.0f);
    EXPECT_EQ(&spans.GetByDate(1, 7), &week);
    EXPECT_EQ(spans.ItemCount(), 2);
    EXPECT_EQ(&spans.GetItem(1), &week);
    EXPECT_THROW(spans.GetItem(2), Error);
    spans.Clear();
    EXPECT_EQ(spans.ItemCount(), 0);
}

TEST(DailyCache, TouchMarksEveryYearAndSpanCellStale) {
    TDailyByteCache cache;
    // The codes fall in years 2020, 2021 and 0, hence three years. The two spans share a start and
    // differ only in their end, which is enough to make them separate cells.
    TDailyByteCacheItem* cells[] = {&cache.GetByCode(202012, 3), &cache.GetByCode(202101, 0),
                                    &cache.GetByCode(12, 1), &cache.GetByDate(10, 20),
                                    &cache.GetByDate(10, 21)};
    for (TDailyByteCacheItem* cell : cells) {
        cell->SetValue(9);
        cell->SetIntact(true);
    }
    EXPECT_EQ(cache.YearCount(), 3);
    EXPECT_EQ(cache.ItemCount(), 2);
    cache.Touch();
    for (TDailyByteCacheItem* cell : cells) EXPECT_FALSE(cell->Intact());
    EXPECT_EQ(cells[0]->Value(), 9) << "touching keeps the value until the series refills it";
    cache.Clear();
    EXPECT_EQ(cache.YearCount(), 0);
    EXPECT_EQ(cache.ItemCount(), 0);
    EXPECT_FALSE(cache.GetByCode(202012, 3).Intact());
}

TEST(DailyCache, ACellMarkedAfterATouchStaysIntactUntilTheNextTouch) {
    TDailySingleCache cache;
    TDailySingleCacheItem& older = cache.GetByDate(1, 10);
    older.SetIntact(true);
    cache.Touch();
    TDailySingleCacheItem& newer = cache.GetByDate(11, 20);
    EXPECT_FALSE(newer.Intact()) << "a cell made after a touch is filled on its first read";
    newer.SetIntact(true);
    EXPECT_TRUE(newer.Intact());
    EXPECT_FALSE(older.Intact());
    older.SetIntact(true);
    EXPECT_TRUE(older.Intact());
    newer.Touch();
    EXPECT_FALSE(newer.Intact()) << "a cell's own touch";
    EXPECT_TRUE(older.Intact());
    TDailySingleCacheItem& month = cache.GetByCode(202003, 0);
    month.SetIntact(true);
    older.SetIntact(true);
    cache.Touch();
    EXPECT_FALSE(month.Intact());
    EXPECT_FALSE(older.Intact());
    // Clearing the mark on a cell that is already stale must leave it stale.
    month.SetIntact(false);
    EXPECT_FALSE(month.Intact());
}

}  // namespace
}  // namespace verdane::test
