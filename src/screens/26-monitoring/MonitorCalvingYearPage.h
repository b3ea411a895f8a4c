#pragma once

#include "Common/SharedTypes.h"
#include "screens/26-monitoring/MonitorCalvingsParts.h"
#include "screens/26-monitoring/MonitorSubPage.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TCalvingYears;
class TFarm;
class TPlan;
class TPlanCalvingPeriodList;
class TReportCell;
class TReportCellEdit;
class TReportCellID;

// What the calving-numbers and calf-tally sub-pages of the monitoring page share: a plan's
// calving year shown by its periods at a resolution (ten-daily, weekly or daily) that the next
// page of the kind starts with, the one-group grid of 26 columns with a two-row header and a
// two-row total band, the horizontal scroll over the periods, the events panel under its own
// panel key, and the host page's panel height.
class TMonitorCalvingYearPage : public TFrameReport, public TMonitorSubPage {
public:
    // The resolution is read from and written back to the one the kind remembers; the events
    // panel keeps its height under the panel key.
    TMonitorCalvingYearPage(TTimeRes& lastTimeRes, const char* panelKey);
    ~TMonitorCalvingYearPage() override;

    void TidyUp() override;
    // The events panel "pnlEvents".
    const TMonitorEventsPanel& EventsPanel() const { return m_events; }
    void FrameResize(int frameHeight) { m_events.FrameResize(frameHeight); }
    void Splitter1Moved(int eventsHeight) { m_events.Save(eventsHeight); }

    TTimeRes TimeRes() const { return FTimeRes; }
    // Stores and refreshes when the value differs.
    void SetTimeRes(TTimeRes value);
    // A resolution button's click: that button down, the others up.
    void btnTimeClick(TTimeRes value) { SetTimeRes(value); }

    TCalvingYears& CalvingYears() const { return *FCalvingYears; }
    std::int32_t Year() const { return FYear; }
    TPlan* Plan() const { return FPlan; }
    TPlanCalvingPeriodList* Periods() const { return FPeriods; }
    // Period columns start at 2; the total column follows the last.
    int PeriodCount() const;

    // Header panel, tool bar and its margin, warning panel, and the scroll bar while shown.
    int HeaderHeight() const;
    // The three bands' pixel heights on the grid's screen.
    int TableHeight() const;

    // The grid panel's client width, from the widget; a change lays the scroll bar out again.
    int PanelWidth() const { return m_panelWidth; }
    void SetPanelWidth(int width);
    TMonitorCalvingScroll& Scroll() { return m_scroll; }
    const TMonitorCalvingScroll& Scroll() const { return m_scroll; }

    virtual void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) = 0;
    virtual void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) = 0;
    virtual void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell) = 0;
    virtual void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) = 0;
    virtual void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) = 0;

    // The host page's panel height: the table and header heights and 1.
    std::function<void(int Height)> OnSetPanelHeight;
    // The scroll bar or the grid's place changed.
    std::function<void()> OnLayoutChanged;

protected:
    void layOut();
    // Asks the host for the table and header heights and 1.
    void askPanelHeight();

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TTimeRes FTimeRes;
    std::unique_ptr<TCalvingYears> FCalvingYears;
    std::int32_t FYear = 0;
    TPlanCalvingPeriodList* FPeriods = nullptr;
    TMonitorCalvingScroll m_scroll;
    TMonitorEventsPanel m_events;
    int m_panelWidth = 0;

private:
    TTimeRes& m_lastTimeRes;
};

}  // namespace verdane
