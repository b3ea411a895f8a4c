/*
 * Checks the compact calendar's geometry as plain functions of numbers, with no window. The tests
 * follow the way a click is resolved: edges of a grid of seven columns and eight rows, then the
 * cell of each day, then the rectangles for a whole state, and last the hit test on those
 * rectangles. An empty rectangle stands for a part that cannot be hit, and a bound of 0 for no
 * bound.
 */
#include "grid/CompactCalendar.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(CompactCalendar, ColumnAndRowEdgesRoundTheirShareOfThePanel) {
    // 160 x 130: 160 k / 7 and 130 j / 8, halves to even.
    const int columns[] = {0, 23, 46, 69, 91, 114, 137, 160};
    // The halves are 130 x 2 / 8 = 32.5, which goes to 32, and 130 x 6 / 8 = 97.5, which goes to
    // 98. Rounding halves up would give 33 for the first.
    const int rows[] = {0, 16, 32, 49, 65, 81, 98, 114, 130};
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(compactCalendarColumnX(160, k), columns[k]) << k;
    for (int j = 0; j <= 8; ++j) EXPECT_EQ(compactCalendarRowY(130, j), rows[j]) << j;
    // Column 2 and row 3 run from edge 2 to edge 3 across and from edge 3 to edge 4 down, so
    // neighbouring cells share an edge and leave no gap.
    EXPECT_EQ(compactCalendarCell(160, 130, 2, 3), (TRect{46, 49, 69, 65}));
}

TEST(CompactCalendar, DaysRunFromTheWeekdayOfTheFirstAndASixthWeekWrapsToRowThree) {
    struct Row {
        const char* name;
        int day;
        int firstWeekday;
        TPoint place;
    };
    // The places follow from n = day - 1 + firstWeekday, with Sunday as 0: the column is n % 7 and
    // the row 3 + (n / 7) % 5. Day 30 after a Saturday first has n = 35, so column 0 and row 3
    // again. That cell is free, because a month reaching a sixth week starts on a Friday or
    // Saturday.
    const Row rows[] = {
        {"first on a Sunday", 1, 0, {0, 3}},
        {"first on a Saturday", 1, 6, {6, 3}},
        {"second week", 2, 6, {0, 4}},
        {"fifth week", 29, 6, {6, 7}},
        {"sixth week wraps", 30, 6, {0, 3}},
        {"sixth week wraps on", 31, 6, {1, 3}},
        {"a month of 28 from a Sunday", 28, 0, {6, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(compactCalendarDayPlace(row.day, row.firstWeekday), row.place);
    }
}

TEST(CompactCalendar, AugustTwentyTwentyPutsTheThirtiethAndThirtyFirstUnderSundayAndMonday) {
    CompactCalendarState state{160, 130, 2020, 8, false, true, 0, 0};
    const CompactCalendarRects rects = compactCalendarRects(state);
    // Days is indexed by day - 1. The 1st is a Saturday, so its cell is column 6, row 3, {137, 49,
    // 160, 65}, drawn in by a pixel on each side. The arrows below fill their cells in full.
    EXPECT_EQ(rects.Days[0], (TRect{138, 50, 159, 64}));
    EXPECT_EQ(rects.Days[29], (TRect{1, 50, 22, 64}));
    EXPECT_EQ(rects.Days[30], (TRect{24, 50, 45, 64}));
    EXPECT_EQ(rects.CheckBox, TRect{});
    EXPECT_EQ(rects.LeftArrow, (TRect{0, 16, 23, 32}));
    EXPECT_EQ(rects.RightArrow, (TRect{137, 16, 160, 32}));
    // September has 30 days: the 31st is not there to hit.
    state.Month = 9;
    EXPECT_EQ(compactCalendarRects(state).Days[30], TRect{});
}

TEST(CompactCalendar, ArrowsAreTrianglesInsideTheirCells) {
    // c = 8: x at 8 and 15 from the left, y at 2 and 14 and their mean 8.
    const TRect cell{0, 16, 23, 32};
    const auto left = compactCalendarArrow(cell, true);
    // The tip comes first, then the upper and the lower corner of the base. The right arrow uses
    // the same two x values with tip and base exchanged.
    EXPECT_EQ(left[0], (TPoint{8, 24}));
    EXPECT_EQ(left[1], (TPoint{15, 18}));
    EXPECT_EQ(left[2], (TPoint{15, 30}));
    const auto right = compactCalendarArrow(cell, false);
    EXPECT_EQ(right[0], (TPoint{15, 24}));
    EXPECT_EQ(right[1], (TPoint{8, 18}));
    EXPECT_EQ(right[2], (TPoint{8, 30}));
}

TEST(CompactCalendar, BoundsDisableArrowsAndDays) {
    const double august = EncodeDate(2020, 8, 1);
    const double september = EncodeDate(2020, 9, 1);
    const double midAugust = EncodeDate(2020, 8, 15);
    struct Row {
        const char* name;
        bool actual;
        bool expected;
    };
    // The calls run while the table is being built, and the loop only compares their results.
    // Stepping is judged by month, so a MinDate of 15 August already stops a step back from 1
    // August.
    const Row rows[] = {
        {"no lower bound", compactCalendarCanStepBack(august, 0), true},
        {"in the month of MinDate", compactCalendarCanStepBack(august, midAugust), false},
        {"MinDate the first", compactCalendarCanStepBack(september, september), false},
        {"a month after MinDate", compactCalendarCanStepBack(september, midAugust), true},
        {"no upper bound", compactCalendarCanStepOn(september, 0), true},
        {"MaxDate a month on", compactCalendarCanStepOn(august, EncodeDate(2020, 9, 15)), true},
        {"in the month of MaxDate", compactCalendarCanStepOn(september, EncodeDate(2020, 9, 15)),
         false},
        {"a day before MinDate", compactCalendarDayAllowed(midAugust - 1, midAugust, 0), false},
        {"MinDate itself, with a time", compactCalendarDayAllowed(midAugust, midAugust + 0.5, 0),
         true},
        {"a day after MaxDate", compactCalendarDayAllowed(midAugust + 1, 0, midAugust), false},
        {"no bounds", compactCalendarDayAllowed(midAugust, 0, 0), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
    CompactCalendarState state{160, 130, 2020, 8, false, true, midAugust, 0};
    const CompactCalendarRects rects = compactCalendarRects(state);
    EXPECT_EQ(rects.LeftArrow, TRect{});
    // Index 13 is the 14th, the last day before MinDate, and index 14 is the 15th, which is
    // MinDate itself.
    EXPECT_EQ(rects.Days[13], TRect{});
    EXPECT_NE(rects.Days[14], TRect{});
    EXPECT_EQ(compactCalendarClamp(august, midAugust, 0), midAugust);
    EXPECT_EQ(compactCalendarClamp(september, 0, midAugust), midAugust);
    EXPECT_EQ(compactCalendarClamp(september, 0, 0), september);
}

TEST(CompactCalendar, AnUncheckedOptionalDateLeavesOnlyTheCheckBoxToHit) {
    CompactCalendarState state{160, 130, 2020, 8, true, false, 0, 0};
    CompactCalendarRects rects = compactCalendarRects(state);
    EXPECT_EQ(rects.CheckBox, (TRect{0, 0, 23, 16}));
    EXPECT_EQ(rects.LeftArrow, TRect{});
    EXPECT_EQ(rects.Days[0], TRect{});
    EXPECT_EQ(compactCalendarHitTest(rects, 5, 5),
              (CompactCalendarHit{CompactCalendarPart::CheckBox, 0}));
    EXPECT_EQ(compactCalendarHitTest(rects, 140, 55), CompactCalendarHit{});
    state.Checked = true;
    // The hit test sees nothing but the rectangles, so they have to be computed again after the
    // state changes.
    rects = compactCalendarRects(state);
    EXPECT_EQ(compactCalendarHitTest(rects, 140, 55),
              (CompactCalendarHit{CompactCalendarPart::Day, 1}));
    EXPECT_EQ(compactCalendarHitTest(rects, 5, 20),
              (CompactCalendarHit{CompactCalendarPart::LeftArrow, 0}));
    EXPECT_EQ(compactCalendarHitTest(rects, 150, 20),
              (CompactCalendarHit{CompactCalendarPart::RightArrow, 0}));
    // A day's rectangle is its cell less a pixel on every side, and right and bottom exclusive.
    EXPECT_EQ(compactCalendarHitTest(rects, 137, 55), CompactCalendarHit{});
    EXPECT_EQ(compactCalendarHitTest(rects, 159, 55), CompactCalendarHit{});
    // The last pixel inside the rectangle of the 1st, {138, 50, 159, 64}.
    EXPECT_EQ(compactCalendarHitTest(rects, 158, 63),
              (CompactCalendarHit{CompactCalendarPart::Day, 1}));
}

}  // namespace
}  // namespace verdane
