#pragma once

#include "shell/FramePlotReport.h"

#include <array>
#include <cstdint>
#include <memory>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TMob;
class TPlotData;
class TReportCell;
class TReportCellDraw;
class TUniqueMob;
class TUniqueMobList;

// The page "stock by mob" of a farm: one tab per mob of its working plan (by enterprise and mob
// name) with the mob's live weight and intake plotted over the display range, actual up to the
// calendar's current month and forecast after it, and its month-end numbers, weights, gains and
// intakes as an actual row and a plan row. Nothing sets a plan counterpart yet, so the plan rows
// and series stay empty. Owns its unique mobs and the three series; the mobs are the farm's.
class TFrameFarmStockByMob : public TFramePlotReport {
public:
    TFrameFarmStockByMob();
    ~TFrameFarmStockByMob() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    // None: false. One: it is printed. Several: the user ticks the mobs to print.
    bool ChooseGroupsToPrint() override;

    bool AllMobs() const { return FAllMobs; }
    void SetAllMobs(bool value) { FAllMobs = value; }
    int SelMob() const { return FSelMob; }
    void SetSelMob(int value) { FSelMob = value; }
    const TUniqueMobList& UniqueMobs() const { return *FUniqueMobs; }
    // The tabs the page shows: one per unique mob, or one without AllMobs; the grid keeps an
    // empty group when there are none.
    int GroupCount() const { return m_groupCount; }
    // 0 plan, 1 actual, 2 forecast: the series of the plot drawn last.
    const TPlotData& PlotData(int i) const { return *FPlotData.at(static_cast<std::size_t>(i)); }

    // ---- The grid's handlers ----
    void GetGroupHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawGroupHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GetColHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    // The three series of a group's live-weight plot (else its intake plot), and the left
    // axis's range over them.
    void FillPlotData(int group, bool isLiveWeight);
    void GetAxisRange(bool isLiveWeight, float& minimum, float& maximum) const;

private:
    TUniqueMob* UniqueMob(int group) const;
    // The month code from which the actual curve counts as forecast.
    std::int32_t firstForecastCode() const;
    void fillSeries(TPlotData& series, TMob* mob, std::int32_t firstCode, bool isLiveWeight);
    void drawPlot(TReportCellDraw& Cell, bool isLiveWeight);
    void DrawLegendCell(TReportCellDraw& Cell);

    TCalendar* FCal = nullptr;
    bool FAllMobs = true;
    int FSelMob = 0;
    std::array<std::unique_ptr<TPlotData>, 3> FPlotData;
    std::unique_ptr<TUniqueMobList> FUniqueMobs;
    int m_groupCount = 0;
};

}  // namespace verdane
