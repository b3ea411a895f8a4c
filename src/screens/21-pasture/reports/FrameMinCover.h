#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "shell/FramePlotReport.h"

#include <cstdint>

namespace verdane {

class TCalendar;
class TMob;
class TStockData;
class TStockPeriodList;
class TReportCell;
class TReportCellDraw;

// The minimum pasture cover the stock of all farms, an enterprise, a farm, a mob or a plan need,
// month by month: the cover weighted by the dry matter eaten as stepped bars, and a table of it
// with the accessibility K. A mob whose name changes in the display range gets a rotated name
// column and a dashed line at each change. Read-only. The chosen group is one value for every
// such screen of the running program.
class TFrameMinCover : public TFramePlotReport {
public:
    TFrameMinCover();
    ~TFrameMinCover() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int PlotGroup = 0;
    static constexpr int TableGroup = 1;
    static constexpr TColor BarColor = RGB(197, 215, 185);

    TStockPeriodList* StockPeriods() const { return FStockPeriods; }
    TCalendar* Cal() const { return FCal; }
    bool DynamicMobName() const { return FDynamicMobName; }

    // Minimum cover of stock results: MinCov over the dry matter eaten; 0 without eating.
    static float MinimumCover(const TStockData& data);
    // Accessibility K per head per day.
    static float Accessibility(const TStockData& data);
    // The display months (0 on) after the first whose mob name differs from the month before's.
    std::vector<int> NameChangeMonths() const;

    void Refresh() override;
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetLegendCell(TReportCell& cell);
    void DrawLegendCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    void setUpPlot(TPlotFrame& plot, bool isPrinting) const;

    TStockPeriodList* FStockPeriods = nullptr;
    bool FDynamicMobName = false;
    TCalendar* FCal = nullptr;
    TMob* m_mob = nullptr;
};

}  // namespace verdane
