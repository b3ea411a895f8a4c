#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

#include <string>

namespace verdane {

class TCalendar;
class TFarm;
class TModelPeriodList;
class TPastureSite;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellID;

// This farm's potential pasture growth beside the farm's comparison curves from the growth-rate
// library: a plot with a legend whose curve rows close their curve, and a monthly table. For a
// farm (its working plan) or a plan. The chosen group is one value for every such screen of the
// running program.
class TFramePastureHistory : public TFramePlotReport {
public:
    TFramePastureHistory();
    ~TFramePastureHistory() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    const std::string& ThisFile() const { return FThisFile; }

    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 8;
    static constexpr int LegendCol = 6;
    static constexpr int CloseCol = 7;
    static constexpr TColor ThisFileColor = RGB(64, 64, 255);

    // A line curve's yearly total: the rate of each calendar month with a value times the
    // month's days in 2001.
    static double CurveTotal(TPastureSite& site);
    // The curve of a legend row; nullptr for "This File", empty rows and rows beyond the list.
    TPastureSite* CurveOfLegendRow(int row) const;
    // Deletes the curve of a legend row from the farm's list (undoably) and refreshes.
    void CloseCurve(int row);
    // "Add...": the growth library dialog adds curves to the farm and refreshes this screen.
    void btnLibraryClick();

    void Refresh() override;

    // The curves and this farm's line on a canvas in the rectangle, with axes and grid.
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void PlotClick(TReportCellID& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;
    int curveCount() const;
    TPastureSite* curve(int index) const;
    std::string columnCaption(int col) const;

    TModelPeriodList* FModelPeriods = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 1;
    std::string FThisFile = "This File";
};

}  // namespace verdane
