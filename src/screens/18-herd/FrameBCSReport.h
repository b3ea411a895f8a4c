#pragma once

#include "screens/18-herd/BCSPageParts.h"
#include "shell/FramePlotReport.h"

#include <cstdint>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TMobPeriodList;
class TMonth;
class TReportCell;
class TReportCellDraw;
class TStockPeriodList;

// The page "bcs" of an enterprise, farm, species group, mob or plan: the mean condition score
// per cow-model animal over the run as a plot, and at the end of each display month (or third)
// as a table. For a dairy mob the plot has four lines: the dry, twice-a-day, once-a-day and all
// animals of its mob periods, each broken where its animals are none; any other object, and a
// mob of another species, has one line over its stock periods. Reads the selected object's
// results (not owned); stores nothing in the farm. The selected grid group carries over to the
// next page of the class while the program runs.
class TFrameBCSReport : public TFramePlotReport {
public:
    TFrameBCSReport();
    ~TFrameBCSReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TCalendar* Cal() const { return FCal; }
    TStockPeriodList* StockPeriods() const { return FStockPeriods; }
    // A dairy mob's; null for every other object.
    TMobPeriodList* MobPeriods() const { return FMobPeriods; }
    int MaxRow() const { return FMaxRow; }

    void GetPlotCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // The left axis from 0.9 times the smallest positive start score to 1.1 times the largest.
    void SetAxisRange();

private:
    void drawLines(TPlotFrame& plot);
    void drawMobLines(TPlotFrame& plot);
    TMonth* rowMonth(int row, std::int32_t& third) const;

    TCalendar* FCal = nullptr;
    TStockPeriodList* FStockPeriods = nullptr;
    TMobPeriodList* FMobPeriods = nullptr;
    int FMaxRow = -1;
    TBCSRange m_range;
};

}  // namespace verdane
