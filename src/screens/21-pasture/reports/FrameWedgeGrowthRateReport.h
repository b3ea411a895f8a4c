#pragma once

#include "platform/canvas/Canvas.h"
#include "shell/FramePlotReport.h"

namespace verdane {

class TCalendar;
class TFeedWedge;
class TPlan;
class TReportCell;
class TReportCellDraw;

// The feed wedge's growth-rate report of a farm's working plan: its net pasture growth as a step
// line by model period, and a table of potential and net growth by month. Read-only.
class TFrameWedgeGrowthRateReport : public TFramePlotReport {
public:
    TFrameWedgeGrowthRateReport();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int PlotGroup = 0;
    static constexpr int TableGroup = 1;
    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 7;

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    // The growth axis maximum for the highest daily growth rate: 1.1 x that, at least 88.
    static float AxisMax(float highest);
    // The highest daily growth rate of the plan's pasture model over the display range.
    float HighestGrowthRate() const;

    void Refresh() override;
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TFeedWedge* FFeedWedge = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 2;
};

}  // namespace verdane
