#pragma once

#include "screens/25-environment/ComparedFarms.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TFarmContext;
class TMonth;
class TPlan;
class TReportCell;
class TReportCellDraw;

// The farm summary: on all farms the farms included in reports side by side, on a farm or plan
// that one farm. The grid's one group holds the cover and net growth plots with the farms'
// legend over a monthly table of cover, net growth and demand, then the farms' key indicators
// (milk solids, the closing condition score, profit before tax) with their difference for
// exactly two farms. Read-only; nothing is owned.
class TFrameCompareFarm : public TFramePlotReport {
public:
    static constexpr int PlotRows = 16;

    TFrameCompareFarm();
    ~TFrameCompareFarm() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    // The plot frame's aspect ratio is free before and after the inherited queueing.
    void AddToPrintQueue(bool ANewItem) override;

    int FarmCount() const { return m_farms.FarmCount(); }
    TPlan* FarmPlan(int index) const { return m_farms.FarmPlan(index); }
    std::string FarmCaption(int index) const { return m_farms.FarmCaption(index); }
    bool YearsAligned() const { return m_farms.YearsAligned(); }
    TCalendar* Cal() const { return FCal; }
    float CovMin() const { return FCovMin; }
    float CovMax() const { return FCovMax; }
    float PGRMax() const { return FPGRMax; }
    int MaxRow() const { return FMaxRow; }

    void FindCoverRange();
    void FindGrowthMax();

    // ---- The grid's callbacks ----
    void GetHeaderCell(TReportCell& Cell);
    void GetTableCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawGroupCaption(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);

    // One farm's key indicators over the display months; a value not set stays blank.
    struct TIndicators {
        float MilkSolids = 0;
        float MilkSolidsPerHa = 0;
        bool HasPerCow = false;
        float MilkSolidsPerCow = 0;
        float BCS = 0;
        float Profit = 0;
        bool HasArea = false;
        float ProfitPerHa = 0;
    };
    TIndicators Indicators(int farm) const;

private:
    int monthCount() const;
    TMonth* displayMonth(int index) const;
    void getMonthlyCell(TReportCell& Cell, int group, int farm);
    void getIndicatorHeader(TReportCell& Cell);
    void getIndicatorCell(TReportCell& Cell, int farm);
    void drawCoverPlot(TReportCellDraw& Cell);
    void drawGrowthPlot(TReportCellDraw& Cell);

    TComparedFarms m_farms;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    float FCovMin = 0;
    float FCovMax = 0;
    float FPGRMax = 0;
    std::int32_t FMaxRow = 0;
    // Each farm's indicators, worked out once a refresh for the cells to read.
    std::vector<TIndicators> m_indicators;
};

}  // namespace verdane
