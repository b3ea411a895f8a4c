#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

#include <functional>
#include <vector>

namespace verdane {

class TCalendar;
class TModelData;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TReportCell;
class TReportCellDraw;

// How potential pasture growth becomes net growth for all farms, a pastoral block, a farm or a
// plan: three bar plots ("Potential", "Losses", "Net") and a table by month or ten-day part of
// the breakdown with period totals. Read-only; the data dump reads the table headless. The
// chosen group is one value for every such screen of the running program.
class TFrameNetGrowth1 : public TFramePlotReport {
public:
    TFrameNetGrowth1();
    ~TFrameNetGrowth1() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TPlan* Plan() const { return FPlan; }
    TPastoralBlock* Block() const { return FBlock; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    int MaxTotRow() const { return FMaxTotRow; }
    float YMax() const { return FYMax; }

    // The growth axis floor from daily peaks in order: each new maximum is kept x 1.1, then
    // whole tens + 10, at least 20.
    static float AxisFloor(const std::vector<float>& peaks);
    // Table column 1 to 9 of model data: daily means per hectare, period sums per hectare or,
    // with isAbsolute, the absolute totals (kg DM).
    static float ColumnValue(int col, const TModelData& data, bool isDaily, bool isAbsolute);

    // The main tool bar's caption button, naming the table's denominator.
    static constexpr const char* DenomCaption = "(/Graze Ha)";
    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 7;
    static constexpr int TableGroup = 3;
    static constexpr TColor PotentialColor = RGB(192, 220, 192);
    static constexpr TColor BoostColor = RGB(255, 191, 128);
    static constexpr TColor LossColor = RGB(166, 202, 240);
    static constexpr TColor DecayColor = RGB(222, 184, 135);

    // The sub-tool bar: the pressed radio button ("Potential", "Losses", "Net", "Table") is its
    // group's.
    int PressedButton() const { return m_pressedButton; }
    void PressSubButton(int group);
    void SubButtonClick() override;

    void Refresh() override;
    // The base colours, then the widget's buttons (OnRefreshColor).
    void RefreshColor() override;
    std::function<void()> OnRefreshColor;

    // A plot group's bars on a canvas in the rectangle, with axes and grid.
    void DrawChart(int group, Canvas& canvas, const TRect& rect, bool isPrinting);

    // The grid's callbacks.
    void GetPlotCell(int group, TReportCell& cell);
    void DrawPlotCell(int group, TReportCellDraw& cell);
    void GetPlotNoteCell(TReportCell& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;

    TModelPeriodList* FModelPeriods = nullptr;
    TPlan* FPlan = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TCalendar* FCal = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 7;
    int FMaxTotRow = 0;
    float FYMax = 20.0f;
    int m_pressedButton = 0;
    bool m_isAligned = false;
};

}  // namespace verdane
