#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class TAreaData;
class TCalendar;
class TLandPeriodList;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;

// An entry of the land-use legend.
struct TLandUseLegendItem {
    std::string Caption;
    TColor Color;
};

// How the land of a farm, plan, farm unit, block or all open farms is used through the display
// range: group "Plot", a stacked area chart of the land uses drawn in the grid with its legend,
// and group "Table", month by month (or by ten-day third) with an "Average" row of the display
// range. Read-only; follows the view's farm unit. The land periods and calendar are the
// selected object's (not owned). The chosen group is one value for every land-use screen of the
// running program: restored when a screen is made, kept when it goes.
class TFrameLandUse : public TFramePlotReport {
public:
    TFrameLandUse();
    ~TFrameLandUse() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TLandPeriodList* Periods() const { return FPeriods; }
    TCalendar* Cal() const { return FCal; }
    const std::vector<TLandUseLegendItem>& Legend() const { return FLegend; }
    bool ShowUndev() const { return FShowUndev; }
    bool ShowEffec() const { return FShowEffec; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }

    // The seven stacked series, bottom-drawn first: each a caption of the legend's colour and its
    // height for a period's areas.
    struct Series {
        const char* ColorOf;
        float (*Height)(const TAreaData& area);
    };
    static const std::vector<Series>& ChartSeries();
    // The legend's colour of a caption ("Other", "Forestry", "Pasture", ...).
    static TColor LegendColor(const std::string& caption);
    // The table's value of column 1 to 11 for an area.
    static float ColumnValue(int col, const TAreaData& area);

    void Refresh() override;

    // The chart on a canvas in the rectangle: axes, the stacked bars of every series, the grid
    // lines over them.
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    // The grid's callbacks: the plot group's cells and the chart, the table's bands.
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 7;

private:
    // The month code and sub-code of a data row.
    void rowPeriod(int row, std::int32_t& code, std::int32_t& subCode) const;
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;
    void showBands(bool isShown);

    TLandPeriodList* FPeriods = nullptr;
    TCalendar* FCal = nullptr;
    std::vector<TLandUseLegendItem> FLegend;
    bool FShowUndev = false;
    bool FShowEffec = false;
    int FMaxCol = 11;
    int FMaxRow = -1;
    bool m_isAligned = false;
};

}  // namespace verdane
