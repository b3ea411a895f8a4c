#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

#include <vector>

namespace verdane {

class TCalendar;
class TPlan;
class TReportCell;
class TReportCellDraw;
struct TFarmDay;

// A diagnostic plot of the whole-farm pasture model's daily growth rates (nine step series, one
// value per model day) beside a monthly table frame. Read-only; for a farm (its working plan)
// or a plan. The chosen group is one value for every such screen of the running program.
class TFrameGrowthRates : public TFramePlotReport {
public:
    TFrameGrowthRates();
    ~TFrameGrowthRates() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }

    // A series of the plot: its legend caption, its day value and its colour index.
    struct Series {
        const char* Caption;
        float (*Value)(const TFarmDay& day);
        int ColorIndex;
    };
    static const std::vector<Series>& PlotSeries();

    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 5;
    static constexpr int TableCols = 12;

    void Refresh() override;

    // The step lines of every series on a canvas in the rectangle, with axes and grid.
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
};

}  // namespace verdane
