#pragma once

#include "platform/canvas/Color.h"
#include "screens/26-monitoring/MonitorMonthGrid.h"

#include <vector>

namespace verdane {

// One rectangle of a milking-state bar under a month cell's number.
struct TMonitorStateBar {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    TColor Color = 0;
};

// The "Milking Frequency" page of a lactating-cow mob on the monitoring page: for each displayed
// month the cows milked twice a day, once a day, dry and in total at the month's end, with bars
// of how each state was spread over the month's run steps. A typed twice- or once-a-day number
// replaces the month's dry-off events by at most two on its last day.
class TFrameMonitorFrequency : public MonitorMonthGrid {
public:
    TFrameMonitorFrequency();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int RowTAD = 0;
    static constexpr int RowOAD = 1;
    static constexpr int RowDry = 2;
    static constexpr int RowTotal = 3;
    // $F0CAA6 lightened by 20: the colour of a part that holds every animal of its step.
    static TColor BarBaseColor();

    void Refresh() override;

    // The bars of a row's state in the month's cell at (left, top, right, bottom); none for the
    // total row.
    std::vector<TMonitorStateBar> StateBars(const TMonth& month, int row, int left, int top,
                                            int right, int bottom) const;
    // The cell's background, the bars, then its number and frame.
    void DrawDataCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);

protected:
    int RowCount() const override { return 4; }
    void GetMonthCell(TReportCell& Cell, TMonth& month) override;
    void GetCaptionCell(TReportCell& Cell) override;
    void MonthAfterEdit(TReportCellEdit& Cell, TMonth& month) override;
    TMonitorEventsCell EventsOf(int row, TMonth& month) const override;
    std::string EventsPrefix(bool entering) const override {
        return entering ? "Milking Frequency" : "Drying Off";
    }
};

}  // namespace verdane
