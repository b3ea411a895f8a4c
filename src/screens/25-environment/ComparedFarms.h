#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TPlotFrame;
class TReportCell;
class TFarm;
class TFarmContext;
class TFarmData;
class TPlan;
class TReportCellDraw;
class TUndoObject;

// The farms a summary across farms sets side by side, by the selected object's type code: on
// all farms ('A') the open farms included in reports, on a farm ('F') or a plan ('P') that one
// farm, on any other object none. It also gives the calendar whose display range the summary
// shows and the context of its money. Nothing is owned.
class TComparedFarms {
public:
    // Takes the selection; on all farms the farms' short names are built again.
    void Select(TUndoObject* selected);

    char Code() const { return m_code; }
    int FarmCount() const;
    // The working plan of the farm at index (the selected plan on 'P'); null outside the list.
    TPlan* FarmPlan(int index) const;
    std::string FarmCaption(int index) const;
    bool YearsAligned() const;
    // The root's calendar on all farms, the farm's or the plan's otherwise; null for none.
    TCalendar* Cal() const { return m_cal; }
    TFarmContext* Context() const { return m_context; }
    TFarmData* Root() const { return m_root; }

private:
    char m_code = '\0';
    TFarmData* m_root = nullptr;
    TFarm* m_farm = nullptr;
    TPlan* m_plan = nullptr;
    TCalendar* m_cal = nullptr;
    TFarmContext* m_context = nullptr;
};

// The grid both summaries start from: one selected, read-only group without border, 30 pixels
// before it, columns at most 50 wide, no column header, a plot band of plotRows rows.
void SetUpComparedGrid(RAdudIvaruv& grid, int plotRows);
// The plot frame of the summaries across farms: white, a grey grid, free aspect; the left axis
// "kgDM/ha/d" up to 3000 with rotated captions and grid lines, grid lines on the bottom axis.
void SetUpComparedPlot(TPlotFrame& plot);

// The plot band of both summaries: a = 0.45 x its columns, rounded to the nearest whole
// number with halves to even.
int ComparedPlotSplit(int columns);

// The month header of a summary's table, from column 2 on: the short caption when the display
// range has fewer than 13 months ("mmm" when years are aligned), else the month's initial.
std::string ComparedMonthCaption(TCalendar& cal, int monthIndex, bool yearsAligned);

// A cell of the month header row: first-level parchment headers, column 0 over two columns
// (width 3) and column 1 (width 3), then the months, the last with a shadowed right side.
void InitComparedHeaderCell(TReportCell& cell, TCalendar* cal, bool yearsAligned, bool printing);

// An owner-drawn group caption over n farm rows: the caption bold in the upper half and the unit
// below it; with one farm the caption alone fills the cell. Nothing for n = 0.
void DrawComparedGroupCaption(TReportCellDraw& cell, int farmCount, const std::string& caption,
                              const std::string& unit);

// A monthly table cell of farm `farm` of n in a group of rows, as both summaries style them:
// data cell, row shading, the second farm italic, the top side in the group's first row and the
// bottom side in its last, the last month column's right side and the table's last row shadowed.
void InitComparedMonthCell(TReportCell& cell, int farm, int farmCount, int lastCol, int lastRow,
                           bool printing);

// The day, counted from the display start, at which the plan's run starts, its years moved back
// by its calendar's offset.
float ComparedRunStart(TCalendar& display, TPlan& plan);
// The month of the plan's run holding the code lies in the future.
bool ComparedDashed(TPlan& plan, std::int32_t monthCode);
// Sets the bottom axis over the display range in days and paints the frame into the cell: the
// lines drawLines draws, clipped to the plot area, with the grid again on top; solid grid lines
// when the cell is drawn for output.
void PaintComparedPlot(TPlotFrame& plot, TReportCellDraw& cell, TCalendar& cal,
                       const std::function<void(TPlotFrame&)>& drawLines);
// A solid pen half a millimetre wide in the colour as the frame processes it.
void SetComparedPen(TPlotFrame& plot, TColor color);
// The bold caption over the plot.
void SetComparedTopCaption(TPlotFrame& plot, const char* caption);

}  // namespace verdane
