/*
 * A report widget for the calf-tally view that gets its year row, resolution buttons and scroll
 * bar pointers from the same MonitorCalvingControls as the calving-numbers page.
 */
#pragma once

#include "screens/26-monitoring/qt/MonitorCalvingsWidget.h"

namespace verdane {

class TFrameMonitorCalfTally;

class MonitorCalfTallyWidget : public FrameReportWidget, public MonitorCalvingControls {
public:
    // The view must be a TFrameMonitorCalfTally.
    explicit MonitorCalfTallyWidget(HeldView view, QWidget* parent = nullptr);
    ~MonitorCalfTallyWidget() override;

    TFrameMonitorCalfTally& CalfTally() const;

protected:
    void arrangeBars() override;
};

}  // namespace verdane
