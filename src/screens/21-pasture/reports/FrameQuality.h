#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

namespace verdane {

class TCalendar;
class TModelPeriodList;
class TModelPeriodSet;
class TReportCell;
class TReportCellDraw;

// How the modelled cover of all farms, a pastoral block, a farm or a plan is made up of green
// leaf, dead material and stem, with its energy quality: a stacked plot over the display range and
// a table of the start and of each month's or ten-day part's finish values. Read-only and
// unit-aware. The chosen group is one value for every such screen of the running program.
class TFrameQuality : public TFramePlotReport {
public:
    TFrameQuality();
    ~TFrameQuality() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int PlotGroup = 0;
    static constexpr int TableGroup = 1;
    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 7;
    static constexpr TColor GreenColor = RGB(144, 238, 144);
    static constexpr TColor DeadColor = RGB(222, 184, 135);
    static constexpr TColor StemColor = RGB(255, 255, 0);
    static constexpr TColor ControlColor = RGB(255, 0, 255);

    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    // The magenta control line and the right axis: a block or a farm in diagnostic mode.
    bool InclControl() const { return FInclControl; }
    // All farms shown with their years aligned: month captions without the year.
    bool IsOffset() const { return m_isAllFarms && m_isAligned; }

    void Refresh() override;
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;
    // Row 1 on: the month's or part's set; nullptr outside the run or without a list.
    TModelPeriodSet* setOfRow(int row) const;

    TModelPeriodList* FModelPeriods = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = 0;
    int FMaxCol = 5;
    bool FInclControl = false;
    bool m_isAllFarms = false;
    bool m_isAligned = false;
};

}  // namespace verdane
