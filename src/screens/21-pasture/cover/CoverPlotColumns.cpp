/*
 * Shares a cover plot's width between a left margin and the months, and draws lines at selected
 * month ends.
 */
#include "screens/21-pasture/cover/CoverPlotColumns.h"

#include "Common/Calendar.h"
#include "plot/PlotFrame.h"

namespace verdane {

TCoverPlotColumns TCoverPlotColumns::Of(const TMonthList& months) {
    TCoverPlotColumns columns;
    float total = 0.0f;
    for (int i = 0; i < months.Count(); ++i) total += months.GetMonth(i)->Width();
    // The margin is a fifth of the whole: months totalling 120 give 150 overall and a margin of
    // 30, split into columns of 20 and 10.
    columns.TotWidth = total * 5.0f / 4.0f;
    columns.LeftMarginWidth = columns.TotWidth / 5.0f;
    columns.Widths.push_back(columns.LeftMarginWidth * 2.0 / 3.0);
    columns.Widths.push_back(columns.LeftMarginWidth / 3.0);
    for (int i = 0; i < months.Count(); ++i) columns.Widths.push_back(months.GetMonth(i)->Width());
    return columns;
}

int TCoverPlotColumns::PlotLeft(int cellLeft, int cellWidth, int axisSpace) const {
    // Without months the total is zero, so the division below is avoided.
    if (TotWidth <= 0.0f) return cellLeft - axisSpace;
    return cellLeft +
           static_cast<int>(static_cast<double>(cellWidth) * LeftMarginWidth / TotWidth) -
           axisSpace;
}

void DrawMonthBoundaries(TPlotFrame& plot, const TMonthList& months) {
    float end = 0.0f;
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        end += month.Width();
        // Every month's width is added, but a line is drawn just where the sub-code is 0 or 3.
        if (month.SubCode() == 0 || month.SubCode() == 3)
            plot.AxisBottom().DrawGridLine(plot.AxisBottom().Position(end));
    }
}

}  // namespace verdane
