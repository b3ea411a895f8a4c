#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "plot/SmoothInterval.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FramePlotReport.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TCompareItem;
class TCompareItemList;
class TPlan;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TSmoothLineList;

// The layout shared by the comparisons of one quantity across the open farms: a plot with one
// line per farm and a legend (group 0), and a table with one column per farm and a row per
// display month or ten-day third (group 1), with the difference of exactly two farms. Each
// comparison gives its values, captions and plot. Aligned farms are read at their year offsets.
// Without columns the table lists the months of the selected object's calendar.
class TFrameComparePlots : public TFramePlotReport, public TDropDownButtons {
public:
    ~TFrameComparePlots() override;

    void Refresh() override;

    TCompareItemList& Items() const { return *FItems; }
    // The comparison calendar, else the selected object's farm calendar.
    TCalendar* Cal() const;
    TPlan* Plan() const { return FPlan; }
    bool IsFarms() const { return FIsFarms; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }

    // The farm column's value in the table row; false leaves the cell blank.
    virtual bool FarmValue(const TCompareItem& item, int row, float& value) = 0;
    // The difference column's value in the row: second less first when both have values.
    virtual bool DifferenceValue(int row, float& value);

    // ---- Group 0: the plot and its legend ----
    void GetComparePlotCell(TReportCell& cell);
    void DrawComparePlotCell(TReportCellDraw& cell);
    void DrawComparePlot(TReportCellDraw& cell);

    // ---- Group 1: the table ----
    void GetCompareHeaderCell(TReportCell& cell);
    void GetCompareDataCell(TReportCell& cell);

protected:
    TFrameComparePlots(const std::string& topCaption, float leftMin, float leftMax,
                       const std::string& leftCaption, int totalRows);

    // The two caption lines of the month column's header and the left axis.
    virtual std::string UnitText() const = 0;
    virtual std::string DenomText() const = 0;
    virtual int Decimals() const = 0;
    // The comparison's own steps at the end of a refresh.
    virtual void RefreshMember() = 0;
    // Axis ranges and captions just before the plot paints.
    virtual void SetUpPlotAxes(TPlotFrame& plot) = 0;
    // The lines, drawn clipped to the plot area with the pen set up.
    virtual void PaintMember(TPlotFrame& plot) = 0;
    // Draws each smoothed line as one-day flat steps joined by straight lines.
    void PaintSmoothLines(TPlotFrame& plot, TSmoothLineList& lines);
    // The date shifted back by the farm calendar's offset years when comparing farms.
    std::int32_t ShiftedDay(const TCompareItem& item, std::int32_t day) const;
    // The pen width of the lines.
    int PenWidth(TPlotFrame& plot) const;

    std::unique_ptr<TCompareItemList> FItems;
    TPlan* FPlan = nullptr;
    bool FIsFarms = false;
    bool FShowTickBoxes = false;
    int FMaxCol = 0;
    int FColCount = 1;
    int FMaxRow = -1;
    std::vector<TSuppMonthRow> m_rows;
    bool m_isLinesStale = true;

private:
    int m_totalRows = 0;
};

// The smoothing choice of a menu tag: 0 daily, 1 ten-daily, 2 monthly.
TSmoothInterval ComparePlotsSmoothOfTag(int tag);

}  // namespace verdane
