/*
 * Reads a mob's names and period sets by displayed month. The page functions first turn a row
 * number into a month code, where 0 stands for no month and gives an untouched cell or a null set.
 * The name column and the plot's name lines find a change of name in the same way, by comparing a
 * month with the one before it.
 */
#include "screens/18-herd/MobWeightParts.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "grid/ReportCell.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "platform/canvas/Canvas.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

namespace verdane {

bool weightPageNameChanges(const TMob& mob, const TCalendar& cal) {
    const TMonthList& months = cal.Display()->Months();
    // An empty display range has no first or last month to take a code from.
    if (months.Count() == 0) return false;
    return mob.Names().GetHasMultipleValues(months.First()->Code(), months.Last()->Code());
}

std::int32_t weightPageMonthCode(const TCalendar& cal, int row) {
    const TMonthList& months = cal.Display()->Months();
    if (row < 0 || row >= months.Count()) return 0;
    return months.GetMonth(row)->Code();
}

TMobPeriodSet* weightPageMonthSet(TMob& mob, std::int32_t code) {
    if (code == 0) return nullptr;
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
    return set && set->Count() > 0 ? set : nullptr;
}

void weightPageNameCell(TReportCell& Cell, const TMob& mob, const TCalendar& cal, int row) {
    const TMonthList& months = cal.Display()->Months();
    const std::int32_t code = weightPageMonthCode(cal, row);
    if (code == 0) return;
    const TMonthlyString& names = mob.Names();
    const std::string name = names.GetMostRecent1(code);
    // Row 0 has no month before it, so its name is written even if it began before the display
    // range. With names A, A, B in rows 0 to 2, rows 0 and 2 get text and row 1 is left as it
    // came.
    if (row > 0 && names.GetMostRecent1(months.GetMonth(row - 1)->Code()) == name) return;
    Cell.RotateText = true;
    Cell.ShrinkText = false;
    Cell.SetText(name);
    Cell.RowSpan = names.GetDuration(code, months.Last()->Code());
}

void weightPageNameLines(TPlotFrame& plot, Canvas& canvas, const TMob& mob, const TCalendar& cal) {
    if (!weightPageNameChanges(mob, cal)) return;
    const TMonthRange& display = *cal.Display();
    const TMonthList& months = display.Months();
    const TMonthlyString& names = mob.Names();
    TPlotAxis& left = plot.AxisLeft();
    TPlotAxis& bottom = plot.AxisBottom();
    const int top = left.Position(left.MaxValue());
    const int base = left.Position(left.MinValue());
    canvas.pen() = Pen{plot.ProcessColor(clBlack), 1, PenStyle::Dash};
    for (int i = 1; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        if (names.GetMostRecent1(code) == names.GetMostRecent1(months.GetMonth(i - 1)->Code()))
            continue;
        // The bottom axis is given days since the display range's first day: a month that starts
        // 31 days after it is placed at 31.
        const int x = bottom.Position(
            static_cast<float>(months.GetMonth(i)->StartDateInt() - display.StartDateInt()));
        canvas.moveTo(x, base);
        canvas.lineTo(x, top);
    }
    canvas.pen().Style = PenStyle::Solid;
}

}  // namespace verdane
