/*
 * Turns a panel size and a month into rectangles, and a mouse point back into the part it lies on.
 * compactCalendarRects builds its cells from shared column and row edges, leaving out the arrows
 * and days that the date bounds forbid, and compactCalendarHitTest then searches those rectangles.
 * No state is kept between calls, so the rectangles must be built again when the size, month,
 * bounds or check mark changes.
 */
#include "grid/CompactCalendar.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

#include <cmath>

namespace verdane {

namespace {

constexpr int calendarColumns = 7;
constexpr int calendarRows = 8;
constexpr int firstDayRow = 3;
constexpr int dayRowCount = 5;

bool isInCalendarRect(const TRect& rect, int x, int y) {
    return rect.Left <= x && x < rect.Right && rect.Top <= y && y < rect.Bottom;
}

double calendarDay(double date) {
    return std::floor(date);
}

}  // namespace

// Every edge is rounded from the full width, so neighbouring cells share it and the last one meets
// the panel's edge: width 100 gives 0, 14, 29 and so on to 100.
int compactCalendarColumnX(int width, int k) {
    return static_cast<int>(Round(static_cast<double>(width) * k / calendarColumns));
}

int compactCalendarRowY(int height, int j) {
    return static_cast<int>(Round(static_cast<double>(height) * j / calendarRows));
}

TRect compactCalendarCell(int width, int height, int col, int row) {
    return {compactCalendarColumnX(width, col), compactCalendarRowY(height, row),
            compactCalendarColumnX(width, col + 1), compactCalendarRowY(height, row + 1)};
}

TPoint compactCalendarDayPlace(int day, int firstWeekday) {
    // With the 1st on a Saturday (6), day 31 has index 36: column 1, and 36 / 7 = 5 wraps to row
    // 3, where the cell is free because that week began at column 6.
    const int index = firstWeekday + day - 1;
    return {index % calendarColumns, firstDayRow + (index / calendarColumns) % dayRowCount};
}

std::array<TPoint, 3> compactCalendarArrow(const TRect& cell, bool pointsLeft) {
    // Half the cell's height is also the inset from both sides, so the cell must be wider than
    // high for the tip to point outwards.
    const int c = (cell.Bottom - cell.Top) / 2;
    const int top = cell.Top + c / 3;
    const int bottom = cell.Bottom - c / 3;
    const int middle = (top + bottom) / 2;
    const int nearX = cell.Left + c;
    const int farX = cell.Right - c;
    if (pointsLeft) return {TPoint{nearX, middle}, TPoint{farX, top}, TPoint{farX, bottom}};
    return {TPoint{farX, middle}, TPoint{nearX, top}, TPoint{nearX, bottom}};
}

bool compactCalendarCanStepBack(double firstOfMonth, double minDate) {
    return !(minDate > 0 && !(firstOfMonth > calendarDay(minDate)));
}

bool compactCalendarCanStepOn(double firstOfMonth, double maxDate) {
    // A MaxDate of 15 May less a month is 15 April, so a calendar showing April can step on and
    // one showing May cannot.
    return !(maxDate > 0 && calendarDay(IncMonth(maxDate, -1)) < firstOfMonth);
}

bool compactCalendarDayAllowed(double day, double minDate, double maxDate) {
    if (minDate > 0 && day < calendarDay(minDate)) return false;
    if (maxDate > 0 && day > calendarDay(maxDate)) return false;
    return true;
}

double compactCalendarClamp(double date, double minDate, double maxDate) {
    // Compared with the time of day, unlike the day test above; MaxDate comes last and wins if the
    // bounds cross.
    if (minDate > 0 && date < minDate) date = minDate;
    if (maxDate > 0 && date > maxDate) date = maxDate;
    return date;
}

CompactCalendarRects compactCalendarRects(const CompactCalendarState& state) {
    CompactCalendarRects rects;
    if (state.HasCaption) rects.CheckBox = compactCalendarCell(state.Width, state.Height, 0, 0);
    if (state.HasCaption && !state.Checked) return rects;
    const double first = EncodeDate(state.Year, state.Month, 1);
    if (compactCalendarCanStepBack(first, state.MinDate))
        rects.LeftArrow = compactCalendarCell(state.Width, state.Height, 0, 1);
    if (compactCalendarCanStepOn(first, state.MaxDate))
        rects.RightArrow = compactCalendarCell(state.Width, state.Height, 6, 1);
    const int firstWeekday = DayOfWeek(first) - 1;
    const int days = DaysInAMonth(state.Year, state.Month);
    for (int day = 1; day <= days; ++day) {
        // A skipped day keeps its empty rectangle, which no point can hit.
        if (!compactCalendarDayAllowed(first + day - 1, state.MinDate, state.MaxDate)) continue;
        const TPoint place = compactCalendarDayPlace(day, firstWeekday);
        const TRect cell = compactCalendarCell(state.Width, state.Height, place.X, place.Y);
        rects.Days[static_cast<std::size_t>(day - 1)] = {cell.Left + 1, cell.Top + 1,
                                                         cell.Right - 1, cell.Bottom - 1};
    }
    return rects;
}

CompactCalendarHit compactCalendarHitTest(const CompactCalendarRects& rects, int x, int y) {
    if (isInCalendarRect(rects.CheckBox, x, y)) return {CompactCalendarPart::CheckBox, 0};
    if (isInCalendarRect(rects.LeftArrow, x, y)) return {CompactCalendarPart::LeftArrow, 0};
    if (isInCalendarRect(rects.RightArrow, x, y)) return {CompactCalendarPart::RightArrow, 0};
    for (std::size_t i = 0; i < rects.Days.size(); ++i)
        if (isInCalendarRect(rects.Days[i], x, y))
            return {CompactCalendarPart::Day, static_cast<int>(i) + 1};
    return {};
}

}  // namespace verdane
