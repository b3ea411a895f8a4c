#pragma once

#include "screens/26-monitoring/MonitorMonthGrid.h"

namespace verdane {

// The "Condition Score" page of a mob on the monitoring page: the mob's condition score at the
// end of each displayed month by milking state and on average. A typed score becomes a
// condition-score event on the month's last day; the undo point is the one entering the cell
// wrote.
class TFrameMonitorBCS : public MonitorMonthGrid {
public:
    TFrameMonitorBCS();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int RowTAD = 0;
    static constexpr int RowOAD = 1;
    static constexpr int RowDry = 2;
    static constexpr int RowAverage = 3;

    void Refresh() override;

protected:
    int RowCount() const override { return 4; }
    void GetMonthCell(TReportCell& Cell, TMonth& month) override;
    void GetCaptionCell(TReportCell& Cell) override;
    void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) override;
    TMonitorEventsCell EventsOf(int row, TMonth& month) const override;
    std::string EventsPrefix(bool) const override { return "Condition Scores"; }
};

}  // namespace verdane
