#pragma once

#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "plot/SmoothInterval.h"
#include "screens/21-pasture/reports/PlotLegendColumn.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TCalendar;
class TFarm;
class TLandPeriodList;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TPlotLegend;
class TReportCell;
class TReportCellDraw;
class TSmoothLineList;
enum class TTargetStatus : std::uint8_t;

// The pasture cover report of all farms, a pastoral block, a farm or a plan (farm unit): a plot
// of the modelled cover (dashed over future months), the target line or band, the minimum-cover
// line and the measured covers, its legend in a column beside it, and a table by month or ten-day
// part of minimum, target, start, finish and average cover and the grazing area. Read-only. Owns
// its legend and smoothing list; the result lists are taken from the selection at every refresh.
// The chosen group is one value for every such screen of the running program.
class TFrameCoverReport : public TFramePlotReport {
public:
    TFrameCoverReport();
    ~TFrameCoverReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int PlotGroup = 0;
    static constexpr int TableGroup = 1;
    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 7;

    bool InclTarget() const { return FInclTarget; }
    void SetInclTarget(bool value) { FInclTarget = value; }
    bool InclMinimum() const { return FInclMinimum; }
    // All farms shown with their years aligned: month captions without the year.
    bool IsOffset() const;
    TTargetStatus TargetStatus() const { return FTargetStatus; }
    TPlotLegend& Legend() const { return *FLegend; }
    TSmoothLineList& Lines() const { return *FLines; }
    TLandPeriodList* LandPeriods() const { return FLandPeriods; }
    TModelPeriodList* ModelPeriods() const { return FModelPeriods; }
    TFarm* Farm() const { return FFarm; }
    TPlan* Plan() const { return FPlan; }
    TPastoralBlock* Block() const { return FBlock; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    // The target is drawn in the plot (not for all farms, a block or one farm unit).
    bool TargetDrawn() const;
    // Measured covers are marked (a farm, or a plan with all units shown).
    bool MarkersDrawn() const;

    // "Smooth Minimum": "Daily", "10-Daily", "Monthly", "-", "Hide" (tags 0 to 3); the checked
    // one is the interval.
    PopupMenuModel& mnuSmooth() { return m_mnuSmooth; }
    void itmSmoothClick(int tag);

    void Refresh() override;

    // The plot onto a canvas in the rectangle, with axes and grid.
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    // The grid's callbacks.
    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

    // The target column's text for a minimum and maximum target: "lo - hi" when the whole numbers
    // differ, one number when equal and above 0, else empty.
    static std::string TargetText(float minimum, float maximum);

private:
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;
    void checkSmoothItems();

    TLandPeriodList* FLandPeriods = nullptr;
    TModelPeriodList* FModelPeriods = nullptr;
    TModelPeriodList* FModelPeriodsForMinCover = nullptr;
    TTargetStatus FTargetStatus{};
    bool FInclTarget = true;
    bool FInclMinimum = true;
    int FMaxCol = 6;
    int FMaxRow = -1;
    std::unique_ptr<TPlotLegend> FLegend;
    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TCalendar* FCal = nullptr;
    std::unique_ptr<TSmoothLineList> FLines;
    bool m_isAllFarms = false;
    bool m_isFarm = false;
    bool m_isAligned = false;
    PopupMenuModel m_mnuSmooth;
    TPlotLegendColumn m_legendColumn;
};

// The cover report as the pasture reports container's tab: unit-aware, its own page identity.
class TFrameCoverReportA : public TFrameCoverReport {
public:
    TFrameCoverReportA();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
