#pragma once

#include "screens/26-monitoring/MonitorMonthGrid.h"

namespace verdane {

// The "Location" page of a mob on the monitoring page: for each displayed month, or ten-day part
// of an expanded month, the mob's animals held off the farm, on the farm and in total at its
// end. A typed off-farm number becomes a relocation event on the part's first day.
class TFrameMonitorLocation : public MonitorMonthGrid {
public:
    TFrameMonitorLocation();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int RowOffFarm = 0;
    static constexpr int RowOnFarm = 1;
    static constexpr int RowTotal = 2;

    // The mob's animals held off the farm at the end of the last run step before the day; 0 at
    // the run's start.
    std::int32_t OffFarmBefore(double day) const;

protected:
    int RowCount() const override { return 3; }
    void GetMonthCell(TReportCell& Cell, TMonth& month) override;
    void GetCaptionCell(TReportCell& Cell) override;
    void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) override;
    TMonitorEventsCell EventsOf(int row, TMonth& month) const override;
    std::string EventsPrefix(bool) const override { return "Location Events"; }
};

}  // namespace verdane
