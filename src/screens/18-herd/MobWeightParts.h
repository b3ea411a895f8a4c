#pragma once

#include <cstdint>

namespace verdane {

class Canvas;
class TCalendar;
class TMob;
class TMobPeriodSet;
class TPlotFrame;
class TReportCell;

// The parts the live weights and profile pages share: a mob's name column and name lines, and
// the whole-month period set of a displayed month.

// The mob's name has more than one value between the first and the last displayed month.
bool weightPageNameChanges(const TMob& mob, const TCalendar& cal);

// The month code of displayed month row; 0 outside the display range.
std::int32_t weightPageMonthCode(const TCalendar& cal, int row);

// The whole-month set of the month code in the mob's all-units list; null without periods.
TMobPeriodSet* weightPageMonthSet(TMob& mob, std::int32_t code);

// The name cell of displayed month row: the name in force, rotated, spanning the months of equal
// name (looking no further than the last displayed month), on the first row of each stretch.
void weightPageNameCell(TReportCell& Cell, const TMob& mob, const TCalendar& cal, int row);

// Dashed black lines, pen width 1, at the start of each displayed month whose name differs from
// the month before, across the left axis's range; the pen is solid again afterwards. Nothing when
// the name does not change within the display range.
void weightPageNameLines(TPlotFrame& plot, Canvas& canvas, const TMob& mob, const TCalendar& cal);

}  // namespace verdane
