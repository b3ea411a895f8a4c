#pragma once

#include "Common/SharedTypes.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/26-monitoring/FrameMonitorDairy.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TFarm;
class TMob;
class TMonth;
class TMonthList;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// What a month grid of the monitoring page is made of.
struct TMonitorGridLayout {
    // Columns left of the months.
    int CaptionCols = 2;
    // Ten-day parts of expanded months are columns, and the month headers expand and collapse.
    bool SubMonths = false;
    // How far left of a month header's right edge its expand icon sits.
    int ExpandIconOffset = 16;
    // The first caption cell's text (italic).
    std::string FirstCaption;
    // A mob page: data cells blank when zero, centred-right on "0000".
    bool IsMobPage = true;
    // An events pane below the grid follows the selected cell.
    bool HasEvents = true;
    // The caption column hides the events pane (else it leaves it as it was).
    bool CaptionHidesEvents = false;
    // The name the pane's height is kept under; empty: not kept.
    std::string PanelName;
};

// What the events pane lists for a cell.
struct TMonitorEventsCell {
    TEventTypeSet Filter = 0;
    // The type whose first event is selected; -1 none.
    std::int32_t EventType = -1;
    // The undo-log element of entering the cell.
    std::string Element;
};

// The common make of the monitoring page's month grids: one group whose column header band of
// two rows carries the caption cell and one cell per displayed month (or ten-day part), whose
// data band the sub-page fills row by row, and, on the mob pages, the events pane below the grid
// (an all-events list, owned) that follows the selected cell with its undo point. Each refresh
// asks the owning monitoring page to let the grid fill it. The object, farm and calendar are the
// model's.
class MonitorMonthGrid : public TFrameReport, public TMonitorSubPage {
public:
    explicit MonitorMonthGrid(TMonitorGridLayout layout);
    ~MonitorMonthGrid() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    const TMonitorGridLayout& Layout() const { return m_layout; }
    TMob* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    TCalendar* Cal() const { return FCal; }
    int ColCount() const { return FColCount; }
    // The displayed months, or sub-months on a sub-month page; null without a calendar.
    TMonthList* Columns() const;
    // The month (or ten-day part) of a column; null for caption columns and beyond the last.
    TMonth* ColumnMonth(int col) const;
    int MonthCount() const;
    // The column shows the present month, or its last ten-day part.
    bool IsPresentEnd(int col) const;
    // The month of the column lies in the future.
    bool IsFuture(int col) const;

    void Refresh() override;
    void TidyUp() override;

    // ---- The grid's handlers ----
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    // On a sub-month page: the month of the column expands or collapses, and the page refreshes.
    void HeaderClick(RAdudIvaruv& Sender, TReportCellID& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);

    // ---- The events pane ----
    // Null on pages without one.
    TFrameAllEventsDisplay* Frame() const { return FFrame.get(); }
    // The page has a pane below its grid (the events list, or the land page's sub-frame).
    virtual bool HasPane() const { return FFrame != nullptr; }
    // What the pane shows; null for nothing.
    virtual TFrameDisplay* PaneView() const { return m_isEventsVisible ? FFrame.get() : nullptr; }
    bool pnlEventsVisible() const { return m_isEventsVisible; }
    int pnlEventsHeight() const { return m_eventsHeight; }
    // The page resized to pageHeight pixels: the pane at most pageHeight - 100 high, at least 20.
    using TFrameReport::FrameResize;
    void FrameResize(int pageHeight);
    // The user dragged the splitter: the pane's height is kept under the page's panel name.
    void Splitter1Moved(int height);
    // The pane follows cell (col, row) of the data band; entering is true when the user entered
    // it, false at a refresh.
    virtual void FollowCell(int col, int row, bool entering);

    // The grid becomes the active control (before an edit is applied).
    std::function<void()> OnMakeActive;
    // The events pane changed what it shows.
    std::function<void()> OnPanelsChanged;
    // The view the pane shows is about to be freed (the widget frees its widget first).
    std::function<void()> OnPaneViewFreeing;

protected:
    // The sub-page's rows.
    virtual int RowCount() const = 0;
    // Fills a month cell after the common preparation (selectable, era fill, edges).
    virtual void GetMonthCell(TReportCell& Cell, TMonth& month) = 0;
    // Fills a caption cell after the second-level header style.
    virtual void GetCaptionCell(TReportCell& Cell) = 0;
    // A typed value of a month cell.
    virtual void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) = 0;
    // What the pane lists for a row of a month.
    virtual TMonitorEventsCell EventsOf(int row, TMonth& month) const = 0;
    // The pane's title prefix.
    virtual std::string EventsPrefix(bool entering) const = 0;
    // Makes a month cell editable and white; nothing while the page is read-only.
    void MakeEditable(TReportCell& Cell) const;
    void MakeActive();
    void panelsChanged();
    void setPaneVisible(bool isVisible) { m_isEventsVisible = isVisible; }

private:
    void hideEvents();

    TMonitorGridLayout m_layout;
    std::unique_ptr<TFrameAllEventsDisplay> FFrame;
    TMob* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    int FColCount = 0;
    bool m_isEventsVisible = true;
    int m_eventsHeight = 100;
};

// The monitoring grids' header colours of a past month, the present month and any other month.
TColor MonitorHeaderColor(TMonthEra era);

}  // namespace verdane
