/*
 * Follows a calendar from date range to painted cell: months are built from two dates, one month
 * is laid out as a list of cells, a point is looked up among those cells, and a cell is drawn on a
 * recording canvas. Laid-out cells are read back by index, with the caption first, the seven
 * weekday letters next and the days last. Dates are compared as whole day numbers, so the expected
 * values come from the same encoding as the model's input.
 */
#include "RecordedCalls.h"
#include "controls/model/CalCellList.h"
#include "controls/model/CalMonthList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

// Turns a calendar date into a whole day number, so that it can be compared exactly with the
// integer dates of the model.
int calendarDay(int year, int month, int dayOfMonth) {
    return static_cast<int>(EncodeDate(year, month, dayOfMonth));
}

TEST(TCalMonth, StartDaysAndCaption) {
    const TCalMonth february(2024, 2);
    EXPECT_EQ(february.StartDate(), calendarDay(2024, 2, 1));
    // 2024 is a leap year, so February has 29 days, and the day numbers passed to GetDateByDay
    // count from 1.
    EXPECT_EQ(february.Days(), 29);
    EXPECT_EQ(february.AsString(), "February 2024");
    EXPECT_EQ(february.GetDateByDay(29), calendarDay(2024, 2, 29));
}

TEST(TCalMonthList, BuildsTheMonthsOfTheRange) {
    struct Row {
        const char* name;
        int date1;
        int date2;
        int selDate;
        int count;
        int selIndex;
        int firstYear;
        int firstMonth;
    };
    // A range counts each month it touches. From 20 November to 1 February that is four months,
    // and 5 January falls in the third, index 2. In the two rows with an unusable minimum the
    // range is dropped and the single month comes from selDate.
    const Row rows[] = {
        {"range across a year end", calendarDay(2023, 11, 20), calendarDay(2024, 2, 1),
         calendarDay(2024, 1, 5), 4, 2, 2023, 11},
        {"last month's first day within", calendarDay(2024, 1, 31), calendarDay(2024, 3, 1),
         calendarDay(2024, 1, 1), 3, 0, 2024, 1},
        {"minimum after maximum: the date's month", calendarDay(2024, 5, 1),
         calendarDay(2024, 4, 1), calendarDay(2020, 7, 9), 1, 0, 2020, 7},
        {"minimum 0: the date's month", 0, calendarDay(2024, 4, 1), calendarDay(2021, 3, 9), 1, 0,
         2021, 3},
        {"one day", calendarDay(2024, 4, 9), calendarDay(2024, 4, 9), calendarDay(2024, 4, 9), 1, 0,
         2024, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TCalMonthList months;
        months.Build(row.date1, row.date2, row.selDate);
        // This has to stop the row on a mismatch, since GetMonth(0) below needs at least one
        // month.
        ASSERT_EQ(months.Count(), row.count);
        EXPECT_EQ(months.SelIndex(), row.selIndex);
        EXPECT_EQ(months.GetMonth(0).Year(), row.firstYear);
        EXPECT_EQ(months.GetMonth(0).Month(), row.firstMonth);
    }
}

TEST(TCalMonthList, ASelDateOutsideTheRangeKeepsSelIndexAndSelClamps) {
    TCalMonthList months;
    months.SetSelIndex(7);
    months.Build(calendarDay(2024, 1, 1), calendarDay(2024, 3, 1), calendarDay(2025, 1, 1));
    // Build found no month for the selected date and left the 7 in place. This must be read before
    // Sel, because Sel clamps the index to the last month, 2, and stores the clamped value.
    EXPECT_EQ(months.SelIndex(), 7);
    EXPECT_EQ(months.Sel().Month(), 3);
    EXPECT_EQ(months.SelIndex(), 2);
    months.SetSelIndex(-4);
    EXPECT_EQ(months.Sel().Month(), 1);
}

TEST(LayoutCalendar, TheGridHeadersAndASixthWeekWrappingIntoTheFirstDayRow) {
    // March 2025 starts on a Saturday and has 31 days.
    const TCalMonth march(2025, 3);
    TCalCellList cells;
    // The two zero dates set no range, so the full 31 days are laid out; the last argument is the
    // day to mark as selected.
    LayoutCalendar(cells, march, 181, 127, 0, 0, 30);
    ASSERT_EQ(cells.Count(), 1 + 7 + 31);
    // Columns at 0 26 52 78 103 129 155 181; rows at 0 18 36 54 73 91 109 127.
    EXPECT_EQ(cells.GetDay(0).AsString(), "March 2025");
    EXPECT_EQ(cells.GetDay(0).Rect(), (TRect{1, 1, 180, 17}));
    std::string letters;
    for (int i = 1; i <= 7; ++i) letters += cells.GetDay(i).AsString();
    EXPECT_EQ(letters, "SMTWTFS");
    // Index 4 is the fourth weekday letter. Its column runs from 78 to 103 and its row from 18 to
    // 36, and the cell lies one pixel inside on each side.
    EXPECT_EQ(cells.GetDay(4).Rect(), (TRect{79, 19, 102, 35}));
    EXPECT_EQ(cells.GetDay(4).Day(), 0);
    // The caption and seven letters take indices 0 to 7, so day d is at 7 + d. This holds while no
    // day is cut off by a range.
    const auto dayCell = [&](int d) { return cells.GetDay(7 + d); };
    EXPECT_EQ(dayCell(1).Rect(), (TRect{156, 37, 180, 53}));  // Saturday, first day row
    EXPECT_EQ(dayCell(2).Rect(), (TRect{1, 55, 25, 72}));     // Sunday, next row
    // The 29th is the fifth Saturday and fills the last of the seven grid rows, 109 to 127. The
    // 30th therefore has no row of its own left.
    EXPECT_EQ(dayCell(29).Rect(), (TRect{156, 110, 180, 126}));
    EXPECT_EQ(dayCell(30).Rect(), (TRect{1, 37, 25, 53}));  // wraps into the first day row
    EXPECT_EQ(dayCell(31).Rect(), (TRect{27, 37, 51, 53}));
    EXPECT_TRUE(dayCell(30).Selected());
    EXPECT_FALSE(dayCell(29).Selected());
    EXPECT_EQ(dayCell(31).Date(), calendarDay(2025, 3, 31));
    EXPECT_EQ(dayCell(31).AsString(), "31");
}

TEST(LayoutCalendar, DaysOutsideTheRangeAreEmptyPlaces) {
    const TCalMonth april(2024, 4);
    TCalCellList cells;
    // The maximum carries half a day, which must neither drop the 20th nor let the 21st in.
    LayoutCalendar(cells, april, 181, 127, calendarDay(2024, 4, 10), calendarDay(2024, 4, 20) + 0.5,
                   0);
    ASSERT_EQ(cells.Count(), 8 + 11);
    // Days before the range get no cell at all, so index 8, the first after the headings, is the
    // 10th and not the 1st.
    EXPECT_EQ(cells.GetDay(8).Day(), 10);
    EXPECT_EQ(cells.GetDay(18).Day(), 20);
    // The 1st's place (Monday of the first day row) holds nothing to press.
    EXPECT_EQ(cells.DayAt(30, 40), nullptr);
    ASSERT_NE(cells.DayAt(cells.GetDay(8).Rect().Left, cells.GetDay(8).Rect().Top), nullptr);
    const TRect tenth = cells.GetDay(8).Rect();
    EXPECT_EQ(cells.DayAt(tenth.Right, tenth.Top), nullptr);    // right edge excluded
    EXPECT_EQ(cells.DayAt(tenth.Left, tenth.Bottom), nullptr);  // bottom edge excluded
    EXPECT_EQ(cells.DayAt(10, 10), nullptr);                    // the caption
}

TEST(TCalCell, DrawsItsTextCentredBoldForCaptionsAndInSelectionColours) {
    TCalCellList cells;
    // The references from Add are still used after later calls of Add, so the test depends on
    // cells keeping their address while the list grows.
    TCalCell& caption = cells.Add();
    caption.SetCaption("S");
    caption.SetRect({0, 0, 20, 20});
    TCalCell& selected = cells.Add();
    selected.SetDay(12);
    selected.SetSelected(true);
    selected.SetRect({20, 0, 40, 20});
    TCalCell& empty = cells.Add();
    EXPECT_EQ(empty.AsString(), "");
    RecordingCanvas canvas;
    caption.Draw(canvas);
    selected.Draw(canvas);
    const auto captionText = testing_support::textCall(canvas, "S");
    EXPECT_TRUE(captionText.font.Bold);
    EXPECT_EQ(captionText.font.Color, clBtnText);
    EXPECT_EQ(captionText.brush.Color, clWhite);
    // The bold letter measures 6 by 11, which puts the text at 7, 4 in the 20-pixel cell.
    EXPECT_EQ(captionText.points.at(0), (TPoint{(0 + 20 - 6) / 2, (20 - 11) / 2}));
    const auto dayText = testing_support::textCall(canvas, "12");
    EXPECT_FALSE(dayText.font.Bold);
    EXPECT_EQ(dayText.font.Color, clHighlightText);
    EXPECT_EQ(dayText.brush.Color, clHighlight);
    // Two digits measure 10, so the text starts at (20 + 40 - 10) / 2 = 25, counted from the
    // canvas origin and not from the cell.
    EXPECT_EQ(dayText.points.at(0), (TPoint{(20 + 40 - 10) / 2, (20 - 11) / 2}));
}

}  // namespace
}  // namespace verdane
