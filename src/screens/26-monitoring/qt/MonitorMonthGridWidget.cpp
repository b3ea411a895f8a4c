/*
 * Registers one widget class for six monitoring pages and ties it to the page's MonitorMonthGrid.
 * Changes in the grid arrive through its callbacks, and showPanels then copies the pane's state to
 * the events panel. Splitter moves and resizes travel the other way, into the grid.
 */
#include "screens/26-monitoring/qt/MonitorMonthGridWidget.h"

#include "controls/ReportGridWidget.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "screens/26-monitoring/FrameMonitorBCS.h"
#include "screens/26-monitoring/FrameMonitorFrequency.h"
#include "screens/26-monitoring/FrameMonitorLand.h"
#include "screens/26-monitoring/FrameMonitorLocation.h"
#include "screens/26-monitoring/FrameMonitorMilk.h"
#include "screens/26-monitoring/FrameMonitorTransactions.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QResizeEvent>

namespace verdane {

namespace {

// The references exist for their initialisers: each registration runs during static
// initialisation, so nothing has to call it.
[[maybe_unused]] const TFrameDisplayClass& monitorLocationWidget =
    RegisterFrameWidget<MonitorMonthGridWidget>(TFrameMonitorLocation::Class());
[[maybe_unused]] const TFrameDisplayClass& monitorFrequencyWidget =
    RegisterFrameWidget<MonitorMonthGridWidget>(TFrameMonitorFrequency::Class());
[[maybe_unused]] const TFrameDisplayClass& monitorTransactionsWidget =
    RegisterFrameWidget<MonitorMonthGridWidget>(TFrameMonitorTransactions::Class());
[[maybe_unused]] const TFrameDisplayClass& monitorBCSWidget =
    RegisterFrameWidget<MonitorMonthGridWidget>(TFrameMonitorBCS::Class());
[[maybe_unused]] const TFrameDisplayClass& monitorMilkWidget =
    RegisterFrameWidget<MonitorMonthGridWidget>(TFrameMonitorMilk::Class());
[[maybe_unused]] const TFrameDisplayClass& monitorLandWidget =
    RegisterFrameWidget<MonitorMonthGridWidget>(TFrameMonitorLand::Class());

}  // namespace

MonitorMonthGridWidget::MonitorMonthGridWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    MonitorMonthGrid& grid = Grid();
    // HasPane is asked once, here. m_events then stays null or set for the widget's whole life,
    // and the other methods test it instead of asking again.
    if (grid.HasPane())
        m_events =
            new HerdEventsPanelWidget(*this, [this](int height) { Grid().Splitter1Moved(height); });
    grid.OnPanelsChanged = [this] { showPanels(); };
    grid.OnMakeActive = [this] { FairReport().setFocus(); };
    // The events panel must let go of its views before the grid frees the pane's view, or it would
    // keep using a dead one.
    grid.OnPaneViewFreeing = [this] {
        if (m_events) m_events->releaseViews();
    };
    // The callbacks report only later changes, so the starting state is fetched here.
    showPanels();
}

MonitorMonthGridWidget::~MonitorMonthGridWidget() {
    MonitorMonthGrid& grid = Grid();
    // The callbacks capture this. They are cleared before the views are released, so the grid
    // cannot call into a widget that is being destroyed.
    grid.OnPanelsChanged = nullptr;
    grid.OnMakeActive = nullptr;
    grid.OnPaneViewFreeing = nullptr;
    if (m_events) m_events->releaseViews();
}

MonitorMonthGrid& MonitorMonthGridWidget::Grid() const {
    // The cast is unchecked and relies on the constructor's precondition.
    return static_cast<MonitorMonthGrid&>(View());
}

void MonitorMonthGridWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    if (m_events) Grid().FrameResize(event->size().height());
}

void MonitorMonthGridWidget::showPanels() {
    if (!m_events) return;
    MonitorMonthGrid& grid = Grid();
    m_events->showPanel(grid.pnlEventsVisible(), grid.pnlEventsHeight());
    m_events->showView(grid.PaneView());
}

}  // namespace verdane
