#pragma once

#include "platform/canvas/Canvas.h"

#include <array>

namespace verdane {

// The geometry of the grid's compact calendar drop-down: a panel divided into 7 columns and
// 8 rows (row 0 the optional-date check box, row 1 the month title between the two arrows, row 2
// the weekday initials from Sunday, rows 3 to 7 the days). Rectangles are right- and
// bottom-exclusive; an empty one cannot be hit.

// x of column edge k (0..7) and y of row edge j (0..8).
int compactCalendarColumnX(int width, int k);
int compactCalendarRowY(int height, int j);
TRect compactCalendarCell(int width, int height, int col, int row);

// Column (X) and row (Y) of day `day` (1..31) of a month whose 1st falls on `firstWeekday`
// (Sunday 0). Weeks run on from row 3; a sixth week wraps back to row 3, into the leading cells
// the first week left empty.
TPoint compactCalendarDayPlace(int day, int firstWeekday);

// The filled triangle of an arrow in its cell: tip, then the two corners of its base.
std::array<TPoint, 3> compactCalendarArrow(const TRect& cell, bool pointsLeft);

// Bounds of 0 mean none. The left arrow steps back unless the shown month's 1st is not after
// MinDate; the right arrow steps on unless MaxDate less a month lies before that 1st.
bool compactCalendarCanStepBack(double firstOfMonth, double minDate);
bool compactCalendarCanStepOn(double firstOfMonth, double maxDate);
// A day (whole day number) before MinDate's day or after MaxDate's cannot be chosen.
bool compactCalendarDayAllowed(double day, double minDate, double maxDate);
// The date raised to MinDate and lowered to MaxDate, each when above 0.
double compactCalendarClamp(double date, double minDate, double maxDate);

// What a painting of the calendar leaves to hit: the check box's cell (with a caption), the
// arrows that can step, and day d at Days[d - 1] (its cell shrunk by a pixel on every side) for
// the days of the month that can be chosen. Without a caption or when checked the calendar is
// shown; otherwise only the check box.
struct CompactCalendarRects {
    TRect CheckBox;
    TRect LeftArrow;
    TRect RightArrow;
    std::array<TRect, 31> Days{};
};

struct CompactCalendarState {
    int Width = 0;
    int Height = 0;
    int Year = 0;
    int Month = 1;
    bool HasCaption = false;
    bool Checked = true;
    double MinDate = 0;
    double MaxDate = 0;
};

CompactCalendarRects compactCalendarRects(const CompactCalendarState& state);

enum class CompactCalendarPart { None, CheckBox, LeftArrow, RightArrow, Day };

struct CompactCalendarHit {
    CompactCalendarPart Part = CompactCalendarPart::None;
    // For Day: 1..31.
    int Day = 0;
    bool operator==(const CompactCalendarHit&) const = default;
};

CompactCalendarHit compactCalendarHitTest(const CompactCalendarRects& rects, int x, int y);

}  // namespace verdane
