#pragma once

#include "platform/canvas/Canvas.h"
#include "plot/PlotLegend.h"

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TReportCell;
class TReportCellDraw;

// One entry of a plot group's legend column.
struct TLegendColumnItem {
    std::string Caption;
    TColor Color = clBlack;
    TLegendShape Shape = TLegendShape::lsSquare;
};

// The pasture reports' plot group: `rows` rows by `cols` columns, cell 0 spanning all but the
// last column and every row with the plot, the last column (`legendWidth` wide) listing entry k
// on row k + 1. On screen the group shows as one row, and the legend column's one cell places
// the entries where the rows would be.
struct TPlotLegendColumn {
    int Rows = 20;
    int Cols = 7;
    double LegendWidth = 1.5;
    std::vector<TLegendColumnItem> Items;

    void GetCell(TReportCell& cell) const;
    // chart draws the plot onto the canvas in the rectangle, printing when the flag says so.
    void DrawCell(TReportCellDraw& cell,
                  const std::function<void(Canvas&, const TRect&, bool)>& chart) const;
};

}  // namespace verdane
