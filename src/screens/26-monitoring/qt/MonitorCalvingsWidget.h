#pragma once

#include "shell/qt/FrameReportWidget.h"

class QPushButton;
class QScrollBar;

namespace verdane {

class CalvingYearsPanelWidget;
class TFrameMonitorCalvings;

// The controls the calving-numbers and calf-tally pages add to the report widget: the
// calving-year row "pnlYears" and the buttons "10-Daily", "Weekly" and "Daily" in the first tool
// bar, and the horizontal scroll bar at the bottom of the grid panel. The buttons hand their
// clicks to the view and show its resolution; the bar and the grid follow the view's scroll
// state, and the panel's width goes to the view.
class MonitorCalvingControls {
public:
    CalvingYearsPanelWidget* pnlYears = nullptr;
    QPushButton* btn10Daily = nullptr;
    QPushButton* btnWeekly = nullptr;
    QPushButton* btnDaily = nullptr;
    QScrollBar* FScrollBar = nullptr;
};

class MonitorCalvingsWidget : public FrameReportWidget, public MonitorCalvingControls {
public:
    // The view must be a TFrameMonitorCalvings.
    explicit MonitorCalvingsWidget(HeldView view, QWidget* parent = nullptr);
    ~MonitorCalvingsWidget() override;

    TFrameMonitorCalvings& Calvings() const;

protected:
    void arrangeBars() override;
};

}  // namespace verdane
