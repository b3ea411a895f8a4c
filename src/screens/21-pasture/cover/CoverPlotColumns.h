#pragma once

#include <vector>

namespace verdane {

class TMonthList;
class TPlotFrame;

// The columns shared by the plot and the table of a plot-over-table screen, in width units: two
// caption columns of together a fifth of TotWidth (two thirds and one third of it), then one
// column per month or ten-day part of its drawing width. TotWidth is 1.25 times the months'
// total width, so that the caption columns take a quarter of it.
struct TCoverPlotColumns {
    float TotWidth = 0.0f;
    float LeftMarginWidth = 0.0f;
    std::vector<double> Widths;

    static TCoverPlotColumns Of(const TMonthList& months);
    int Count() const { return static_cast<int>(Widths.size()); }
    // The left pixel of the plot's data area in a cell spanning every column: where the first
    // month column starts, less the left axis's space.
    int PlotLeft(int cellLeft, int cellWidth, int axisSpace) const;
};

// A vertical grid line of the frame's bottom axis at the right edge of every whole month and of
// every third ten-day part: at the month boundaries, not between the parts.
void DrawMonthBoundaries(TPlotFrame& plot, const TMonthList& months);

}  // namespace verdane
