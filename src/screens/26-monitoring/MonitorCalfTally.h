#pragma once

#include "Common/SharedTypes.h"
#include "screens/26-monitoring/MonitorCalvingsParts.h"
#include "screens/26-monitoring/MonitorSubPage.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TCalfPeriodList;
class TCalvingInYear;
class TCalvingYears;
class TDairy;
class TFarm;
class TPlan;
class TPlanCalvingPeriodList;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// One calf mob's two grid rows: its calving-in periods of the calving year at the page's
// resolution (not owned). Owned by its list.
class TCalfMob {
public:
    TDairy* Mob = nullptr;
    TCalfPeriodList* Periods = nullptr;
    int ColCount = 0;
    std::string Name1;
    std::string Name2;
};

// The plan's calf mobs in enterprise and mob order.
class TCalfMobList {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside the list.
    TCalfMob& GetMob(int i) const;
    int ColCount() const { return FColCount; }
    TCalfMob& Add();
    void Clear();
    // The plan's mobs that are not mixed-age, not grazed off, younger than 6 months at the
    // first display month and older than 0 at the last.
    void Fill(TPlan& plan, std::int32_t year, TTimeRes res);

private:
    std::vector<std::unique_ptr<TCalfMob>> FList;
    int FColCount = 0;
};

// The periods of a calving-in year at a resolution: ten-daily, weekly or daily.
TCalfPeriodList& CalfPeriodsAt(TCalvingInYear& year, TTimeRes res);

// The "Calf Tally" sub-page of the monitoring page for a plan: for one calving year and the
// plan's calving periods, the cows calving singles and twins, the calves born into each calf
// mob and the calves no calf mob took ("Calf Deaths"), each with running totals. The twin count
// and the calves born are typed in, each after an undo-log entry and a snapshot of the plan.
// Scrolling, the year row, the resolution and the host's panel height work as on the
// calving-numbers page; its remembered resolution is its own.
class TFrameMonitorCalfTally : public TFrameReport, public TMonitorSubPage {
public:
    TFrameMonitorCalfTally();
    ~TFrameMonitorCalfTally() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static TTimeRes LastTimeRes();
    static void ResetLastTimeRes();

    void Refresh() override;
    void TidyUp() override;
    // The events panel "pnlEvents" under the panel key "MonitorCalfTally".
    const TMonitorEventsPanel& EventsPanel() const { return m_events; }
    void FrameResize(int frameHeight) { m_events.FrameResize(frameHeight); }
    void Splitter1Moved(int eventsHeight) { m_events.Save(eventsHeight); }

    TTimeRes TimeRes() const { return FTimeRes; }
    void SetTimeRes(TTimeRes value);
    void btnTimeClick(TTimeRes value) { SetTimeRes(value); }

    TCalvingYears& CalvingYears() const { return *FCalvingYears; }
    std::int32_t Year() const { return FYear; }
    TPlan* Plan() const { return FPlan; }
    TPlanCalvingPeriodList* Periods() const { return FPeriods; }
    TCalfMobList& Mobs() { return FMobs; }
    int PeriodCount() const;
    // Calves of plan period i less those born into the calf mobs that have that period.
    std::int32_t DeadInPeriod(int i) const;

    int HeaderHeight() const;
    int TableHeight() const;
    int PanelWidth() const { return m_panelWidth; }
    void SetPanelWidth(int width);
    TMonitorCalvingScroll& Scroll() { return m_scroll; }
    const TMonitorCalvingScroll& Scroll() const { return m_scroll; }

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);

    std::function<void(int Height)> OnSetPanelHeight;
    std::function<void()> OnLayoutChanged;

private:
    TMonthEra periodEra(int col) const;
    bool isLastPresentPeriod(int col) const;
    void layOut();
    std::int32_t mobTotals() const;

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TCalfMobList FMobs;
    TTimeRes FTimeRes;
    std::unique_ptr<TCalvingYears> FCalvingYears;
    std::int32_t FYear = 0;
    TPlanCalvingPeriodList* FPeriods = nullptr;
    TMonitorCalvingScroll m_scroll;
    TMonitorEventsPanel m_events{"MonitorCalfTally"};
    int m_panelWidth = 0;
};

}  // namespace verdane
