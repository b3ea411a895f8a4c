/*
 * Tests the run of days kept for a paddock and the figures a day derives. TPaddockDayList finds
 * days by date and falls back to null or pasture outside its run, and ApplyDelta spreads a change
 * in cover over the days held. TPaddockDay turns its status and three covers into a text, flags,
 * and eaten and grown amounts.
 */
#include "land/PaddockDay.h"

#include "farm/Paddock.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(PaddockDayList, DaysOutsideTheRunAreNoneAndPasture) {
    TPaddockDayList days(nullptr);
    EXPECT_EQ(days.GetByDate(100), nullptr);
    for (std::int32_t d = 100; d < 105; ++d) days.Add(d).Status = TPaddockStatus::psFeedCrop;
    EXPECT_EQ(days.GetByDate(99), nullptr);
    EXPECT_EQ(days.GetByDate(105), nullptr);
    EXPECT_EQ(days.GetByDate(104)->Date, 104);
    EXPECT_EQ(days.GetStatusByDate(99), TPaddockStatus::psPasture);
    EXPECT_EQ(days.GetStatusByDate(104), TPaddockStatus::psFeedCrop);
    EXPECT_EQ(days.Last()->Date, 104);
}

TEST(PaddockDayList, ApplyDeltaRampsAChangeOverTheDaysItHolds) {
    struct Row {
        const char* name;
        std::int32_t from;
        std::vector<float> pre;
        std::vector<float> growth;
    };
    // Days 10 to 13, a change of +400 blended back from day 13; from day 8 the steps are of
    // 400 / 6 and the missing days 8 and 9 do not count.
    const float s = 400.0f / 6.0f;
    for (const Row& row :
         {Row{"inside", 10, {0, 100, 200, 300}, {100, 200, 300, 400}},
          Row{"starting before the run", 8, {0, s, 2 * s, 3 * s}, {s, 2 * s, 3 * s, 4 * s}}}) {
        SCOPED_TRACE(row.name);
        TPaddockDayList days(nullptr);
        for (std::int32_t d = 10; d <= 13; ++d) days.Add(d);
        // A change of 400 over four days rises by 100 a day. PreGraze and PostGraze take the steps
        // completed before the day and PostGrowth adds the day's own, so day 11 gets 100, 100 and
        // 200. From day 8 the span is six days, and day 13 ends at four steps, about 267.
        days.ApplyDelta(row.from, 13, 1000.0f, 1400.0f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(days.GetDay(i)->PreGraze, row.pre[i]);
            EXPECT_FLOAT_EQ(days.GetDay(i)->PostGraze, row.pre[i]);
            EXPECT_FLOAT_EQ(days.GetDay(i)->PostGrowth, row.growth[i]);
        }
    }
    TPaddockDayList days(nullptr);
    days.Add(10);
    // The start is after the end, so the span is empty and the day stays untouched.
    days.ApplyDelta(11, 10, 0.0f, 100.0f);
    EXPECT_EQ(days.GetDay(0)->PostGrowth, 0.0f);
}

TEST(PaddockDay, StatusTextsAndDerivedCovers) {
    struct Row {
        TPaddockStatus status;
        const char* text;
        bool pasture;
    };
    for (const Row& row : {Row{TPaddockStatus::psPasture, "Pasture", true},
                           Row{TPaddockStatus::psNitrogen, "Pasture (+N)", true},
                           Row{TPaddockStatus::psConservation, "Conservation", false},
                           Row{TPaddockStatus::psCashCrop, "Crop", false},
                           Row{TPaddockStatus::psFeedCrop, "Crop", false},
                           Row{TPaddockStatus::psForageCrop, "Crop", false}}) {
        SCOPED_TRACE(row.text);
        TPaddockDay day(43466);  // 1 January 2019
        day.Status = row.status;
        EXPECT_EQ(day.StatusAsString(), row.text);
        EXPECT_EQ(day.Pasture(), row.pasture);
        // Conservation counts as crop here, although its text differs.
        EXPECT_EQ(day.Crop(), !row.pasture);
        EXPECT_EQ(day.DayNumber(), 1);
    }
    TPaddockDay day(43466 + 40);
    day.PreGraze = 2000.0f;
    day.PostGraze = 1600.0f;
    day.PostGrowth = 1650.0f;
    // Eaten is 2000 - 1600 and Grown is 1650 - 1600: both are measured against the cover left
    // after grazing.
    EXPECT_EQ(day.Eaten(), 400.0f);
    EXPECT_EQ(day.Grown(), 50.0f);
    EXPECT_EQ(day.DayNumber(), 41);
}

}  // namespace
}  // namespace verdane::test
