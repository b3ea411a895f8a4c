/*
 * Connects the calf-tally view to the report widget, leaving the building of controls, grid
 * placement and resolution display to the shared monitor_calvings_widget helpers.
 */
#include "screens/26-monitoring/qt/MonitorCalfTallyWidget.h"

#include "screens/26-monitoring/MonitorCalfTally.h"
#include "screens/26-monitoring/qt/MonitorCalvingsWidgetParts.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& monitorCalfTallyWidgetClass =
    RegisterFrameWidget<MonitorCalfTallyWidget>(TFrameMonitorCalfTally::Class());

}  // namespace

MonitorCalfTallyWidget::MonitorCalfTallyWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameMonitorCalfTally& model = CalfTally();
    // The widget is passed twice, as the report widget and as the holder of the control pointers.
    monitor_calvings_widget::makeControls(*this, *this, model);
    model.OnLayoutChanged = [this] {
        monitor_calvings_widget::placeGrid(*this, *this, CalfTally());
    };
}

MonitorCalfTallyWidget::~MonitorCalfTallyWidget() {
    TFrameMonitorCalfTally& model = CalfTally();
    model.OnLayoutChanged = nullptr;
    // The year buttons' widgets go while the view's buttons they show are alive.
    model.CalvingYears().Panel = nullptr;
    // Deleting a child by hand also removes it from its parent, so it is not deleted a second
    // time.
    delete pnlYears;
}

TFrameMonitorCalfTally& MonitorCalfTallyWidget::CalfTally() const {
    return static_cast<TFrameMonitorCalfTally&>(FrameReportWidget::View());
}

void MonitorCalfTallyWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    // The buttons are null until makeControls has made them, and the bars may be arranged before
    // that.
    if (btn10Daily == nullptr) return;
    monitor_calvings_widget::showResolution(*this, CalfTally());
}

}  // namespace verdane
