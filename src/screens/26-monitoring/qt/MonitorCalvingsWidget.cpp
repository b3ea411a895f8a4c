/*
 * Connects the calving-numbers view to the report widget; shared helpers build the controls, and
 * the view's layout callback and arrangeBars keep the grid and resolution buttons up to date.
 */
#include "screens/26-monitoring/qt/MonitorCalvingsWidget.h"

#include "screens/26-monitoring/MonitorCalvings.h"
#include "screens/26-monitoring/qt/MonitorCalvingsWidgetParts.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& monitorCalvingsWidgetClass =
    RegisterFrameWidget<MonitorCalvingsWidget>(TFrameMonitorCalvings::Class());

}  // namespace

MonitorCalvingsWidget::MonitorCalvingsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameMonitorCalvings& model = Calvings();
    monitor_calvings_widget::makeControls(*this, *this, model);
    model.OnLayoutChanged = [this] {
        monitor_calvings_widget::placeGrid(*this, *this, Calvings());
    };
}

MonitorCalvingsWidget::~MonitorCalvingsWidget() {
    TFrameMonitorCalvings& model = Calvings();
    // The callback captures this widget, so it is cleared before any control is taken down.
    model.OnLayoutChanged = nullptr;
    // The year buttons' widgets go while the view's buttons they show are alive.
    model.CalvingYears().Panel = nullptr;
    // Waiting for the base destructor to delete this child would be too late for the buttons it
    // shows.
    delete pnlYears;
}

TFrameMonitorCalvings& MonitorCalvingsWidget::Calvings() const {
    return static_cast<TFrameMonitorCalvings&>(FrameReportWidget::View());
}

void MonitorCalvingsWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    // Until makeControls has filled the pointers, only the base class's bars can be arranged.
    if (btn10Daily == nullptr) return;
    monitor_calvings_widget::showResolution(*this, Calvings());
}

}  // namespace verdane
