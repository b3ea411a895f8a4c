/*
 * Checks a row of day flags over an inclusive span of dates, used to mark where periods begin.
 * Flags are set by date, through Add or for the 1st, 11th and 21st of each month through
 * BuildTenDailyPeriods, and read by index from the start of the span. Both setters work on the
 * same flags, so their results merge and a date set twice counts once.
 */
#include "Common/DateCache.h"

#include "TestDays.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace verdane {
namespace {

using test::day;

// Walks the indexes upwards, so the dates come out in ascending order and can be compared directly
// with a sorted list.
std::vector<std::int32_t> flaggedDates(const TDateCache& cache) {
    std::vector<std::int32_t> dates;
    for (std::int32_t i = 0; i < cache.Count(); ++i) {
        if (cache.GetValue(i)) dates.push_back(cache.GetDate(i));
    }
    return dates;
}

// Days 1, 11 and 21 of every month from June 2020 to May 2021.
std::vector<std::int32_t> tenDailyStartsOfSeason() {
    std::vector<std::int32_t> dates;
    for (int offset = 0; offset < 12; ++offset) {
        // Offsets 0 to 6 are June to December 2020 and 7 to 11 are January to May 2021. For the
        // month, offset 7 gives (5 + 7) % 12 + 1 = 1.
        const int year = offset < 7 ? 2020 : 2021;
        const int month = (5 + offset) % 12 + 1;
        for (int dayOfMonth : {1, 11, 21}) dates.push_back(day(year, month, dayOfMonth));
    }
    return dates;
}

TEST(DateCache, SpanIsInclusiveAndStartsClear) {
    const TDateCache cache(day(2020, 6, 1), day(2021, 5, 31));
    // February 2021 has 28 days, so the season has 365 days and its last index is 364.
    EXPECT_EQ(cache.Count(), 365);
    EXPECT_EQ(cache.GetDate(0), day(2020, 6, 1));
    EXPECT_EQ(cache.GetDate(364), day(2021, 5, 31));
    EXPECT_EQ(flaggedDates(cache), std::vector<std::int32_t>{});
}

TEST(DateCache, TenDailyPeriodsOfASeason) {
    TDateCache cache(day(2020, 6, 1), day(2021, 5, 31));
    cache.BuildTenDailyPeriods();
    EXPECT_EQ(flaggedDates(cache).size(), 36u);
    EXPECT_EQ(flaggedDates(cache), tenDailyStartsOfSeason());
}

TEST(DateCache, AddedBoundariesMergeWithTheTenDailyOnes) {
    TDateCache cache(day(2020, 6, 1), day(2021, 5, 31));
    cache.BuildTenDailyPeriods();
    // 11 June is already flagged, so the count stays at 12 * 3 = 36; 5 June below is new and makes
    // it 37.
    cache.Add(day(2020, 6, 11));
    EXPECT_EQ(flaggedDates(cache).size(), 36u);
    cache.Add(day(2020, 6, 5));
    const std::vector<std::int32_t> dates = flaggedDates(cache);
    ASSERT_EQ(dates.size(), 37u);
    EXPECT_EQ(dates[0], day(2020, 6, 1));
    EXPECT_EQ(dates[1], day(2020, 6, 5));
    EXPECT_EQ(dates[2], day(2020, 6, 11));
    // Index 0 is 1 June, so 5 June is at index 4.
    EXPECT_EQ(cache.GetValue(4), true);
    EXPECT_EQ(cache.GetValue(3), false);
}

TEST(DateCache, AddSetsTheFirstAndLastDays) {
    TDateCache cache(day(2020, 6, 5), day(2020, 6, 9));
    cache.Add(day(2020, 6, 5));
    cache.Add(day(2020, 6, 9));
    EXPECT_EQ(flaggedDates(cache), (std::vector<std::int32_t>{day(2020, 6, 5), day(2020, 6, 9)}));
}

TEST(DateCache, DaysOutsideTheSpanAreIgnored) {
    TDateCache cache(day(2020, 6, 1), day(2020, 6, 30));
    cache.Add(day(2020, 5, 31));
    cache.Add(day(2020, 7, 1));
    cache.Add(day(1900, 1, 1));
    EXPECT_EQ(flaggedDates(cache), std::vector<std::int32_t>{});
    EXPECT_EQ(cache.GetValue(-1), false);
    // June has 30 days, indexes 0 to 29, so 30 is the first index past the end. Indexes out of
    // range answer false and do not throw.
    EXPECT_EQ(cache.GetValue(30), false);
}

TEST(DateCache, TenDailyPeriodsOfPartialMonthsKeepToTheSpan) {
    struct Row {
        const char* name;
        std::int32_t startDate;
        std::int32_t endDate;
        std::vector<std::int32_t> flagged;
    };
    // The start of the span is not a boundary in itself: from 15 June the first flag is on the
    // 21st. Boundaries on the first or last day of the span do count, as the new year row shows at
    // both ends.
    const std::vector<Row> rows = {
        {"mid-June to mid-July",
         day(2020, 6, 15),
         day(2020, 7, 15),
         {day(2020, 6, 21), day(2020, 7, 1), day(2020, 7, 11)}},
        {"ends before the 21st",
         day(2020, 6, 1),
         day(2020, 6, 20),
         {day(2020, 6, 1), day(2020, 6, 11)}},
        {"leap February",
         day(2020, 2, 1),
         day(2020, 2, 29),
         {day(2020, 2, 1), day(2020, 2, 11), day(2020, 2, 21)}},
        {"across the new year",
         day(2020, 12, 21),
         day(2021, 1, 1),
         {day(2020, 12, 21), day(2021, 1, 1)}},
        {"a single day", day(2020, 6, 11), day(2020, 6, 11), {day(2020, 6, 11)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDateCache cache(row.startDate, row.endDate);
        cache.BuildTenDailyPeriods();
        EXPECT_EQ(flaggedDates(cache), row.flagged);
    }
}

TEST(DateCache, EndBeforeStartGivesAnEmptySpan) {
    TDateCache cache(day(2020, 6, 30), day(2020, 6, 1));
    // The inclusive length would be 1 - 30 + 1 = -28, but the count stops at 0, and building,
    // adding and reading then have no effect.
    EXPECT_EQ(cache.Count(), 0);
    cache.BuildTenDailyPeriods();
    cache.Add(day(2020, 6, 11));
    EXPECT_EQ(cache.GetValue(0), false);
}

}  // namespace
}  // namespace verdane
