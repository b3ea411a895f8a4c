#pragma once

#include "platform/canvas/Color.h"

#include <functional>

namespace verdane {

class RAdudIvaruv;
class TFrameReport;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TMobPeriodList;
class TStockPeriodList;

// What the two condition score pages share: the plot group's cells and frame, the score of a
// stock period, the axis range, the one-line plot of a stock list and the table's frames.

inline constexpr int BCSPlotGroup = 0;
inline constexpr int BCSTableGroup = 1;
inline constexpr int BCSPlotRows = 20;
inline constexpr int BCSLegendCol = 6;

// The smallest positive start score (a, from 10 down) and the largest (c) of a list's run.
struct TBCSRange {
    float Lowest = 10;
    float Highest = 0;
    void Add(TStockPeriodList& periods);
    // A dairy mob's lines: the start and end scores of the dry, twice-a-day, once-a-day and
    // all-animal parts of each period of the run that the cow model runs and that hold
    // animals, so that no line runs off the axis (the herd's mean alone leaves the dry cows'
    // score above its top).
    void Add(TMobPeriodList& periods);
    float AxisMin() const { return 0.9f * Lowest; }
    float AxisMax() const { return 1.1f * Highest; }
};

// The score per cow-model animal on the farm at the start (or the end) of a stock period.
float BCSStartScore(TStockPeriodList& periods, int index);
float BCSEndScore(TStockPeriodList& periods, int index);

// The two groups "Plot" and "Table" of the pages' grid, read-only, no paging.
void SetUpBCSGrid(TFrameReport& view);
// A cell of the plot group: white, no frame, owner-drawn; the plot spans columns 0-5 and the 20
// rows; column 6 is the legend.
void InitBCSPlotCell(TReportCell& cell, bool printing);
// The plot frame's look and its axes: days of the display range along the bottom, labelled by
// month from its first month; the score from range.AxisMin() to range.AxisMax() up the left.
void SetUpBCSPlot(TPlotFrame& plot, bool printing, const TBCSRange& range, int startMonth,
                  int startYear, float displayDays);
// Paints the plot cell: white, then the frame and the lines drawLines draws, clipped to the plot
// area, with the grid again on top.
void DrawBCSPlot(TPlotFrame& plot, TReportCellDraw& cell,
                 const std::function<void(TPlotFrame&)>& drawLines);
// The pen of a line: solid, 0.5 mm wide, in the colour as the frame processes it.
void SetBCSPen(TPlotFrame& plot, TColor color);
// One continuous line over every period of the run, from xStart days after the display start.
void DrawBCSStockLine(TPlotFrame& plot, TStockPeriodList& periods, float xStart, TColor color);

// The frames and colours of the table: header cells (first-level, parchment, light grey) and
// data cells of a row of a month or third.
void InitBCSTableHeader(TReportCell& cell, int lastCol);
void InitBCSTableData(TReportCell& cell, int lastCol, int lastRow, bool tenDaily, int third,
                      bool printing);

}  // namespace verdane
