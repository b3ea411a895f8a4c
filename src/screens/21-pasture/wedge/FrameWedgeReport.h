#pragma once

#include "platform/canvas/Canvas.h"
#include "shell/FrameReport.h"

#include <functional>
#include <memory>

namespace verdane {

class TFarm;
class TFeedWedge;
class TFrameWedgeDay;
class TPlan;
class TReportCell;
class TReportCellDraw;

// One view day's feed wedge as a report page: a day view of its own (without owner, with its
// show-selected option off, so selected paddocks are drawn as the others) drawn into the single
// cell of a plot group. The farm, its plan and wedge belong to the farm.
class TFrameWedgeDayReport : public TFrameReport {
public:
    explicit TFrameWedgeDayReport(bool isCurrent);
    ~TFrameWedgeDayReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarm* Farm() const { return FFarm; }
    TPlan* Plan() const { return FPlan; }
    TFeedWedge* Wedge() const { return FWedge; }
    bool IsCurrent() const { return FIsCurrent; }
    TFrameWedgeDay& WedgeDay() const { return *FWedgeDay; }
    float PrintPlotScale() const { return FPrintPlotScaler; }

    void Refresh() override;

    void GetPlotCell(TReportCell& cell);
    // On screen on a grey page, printed on white without frame lines: the day's chart inset by
    // 5 % of the cell on every side.
    void DrawPlotCell(TReportCellDraw& cell);
    // The chart's rectangle in a cell's.
    static TRect ChartRect(const TRect& cell);

protected:
    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    bool FIsCurrent;
    std::unique_ptr<TFrameWedgeDay> FWedgeDay;
};

// View day 1.
class TFrameWedgeDayReport1 : public TFrameWedgeDayReport {
public:
    TFrameWedgeDayReport1();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// View day 2.
class TFrameWedgeDayReport2 : public TFrameWedgeDayReport {
public:
    TFrameWedgeDayReport2();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The page "feed wedge ": the current-day and forecast-day reports stacked, printed and copied
// as report pages. Owns both day reports.
class TFrameWedgeReport : public TFrameReport {
public:
    TFrameWedgeReport();
    ~TFrameWedgeReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFeedWedge* Wedge() const { return FWedge; }
    TFrameWedgeDayReport1& WedgeDay1() const { return *FWedgeDay1; }
    TFrameWedgeDayReport2& WedgeDay2() const { return *FWedgeDay2; }
    float PrintPlotScale() const { return FPrintPlotScaler; }

    void Refresh() override;
    // Both days' charts onto the print queue, the forecast day on the current day's item.
    void AddToPrintQueue(bool ANewItem) override;

    // The widget lays the two day reports out again.
    std::function<void()> onLayOut;

private:
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::unique_ptr<TFrameWedgeDayReport1> FWedgeDay1;
    std::unique_ptr<TFrameWedgeDayReport2> FWedgeDay2;
};

}  // namespace verdane
