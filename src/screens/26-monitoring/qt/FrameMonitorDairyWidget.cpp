/*
 * Lays out the monitoring view as a row of menus over a plot area that holds at most one sub-page
 * widget. The view drives it through callbacks for changed pages, a sub-page about to be freed and
 * a changed plot height, while resizeEvent reports the available height back. Replacing a sub-page
 * has to go through the freeing callback first, because showPages makes a widget only when none is
 * held.
 */
#include "screens/26-monitoring/qt/FrameMonitorDairyWidget.h"

#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "screens/26-monitoring/FrameMonitorDairy.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameMonitorDairyWidget =
    RegisterFrameWidget<FrameMonitorDairyWidget>(TFrameMonitorDairy::Class());

}  // namespace

FrameMonitorDairyWidget::FrameMonitorDairyWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameMonitorDairy& monitor = Monitor();
    auto* back = new QVBoxLayout(&pnlDisplayBack());
    back->setContentsMargins(0, 0, 0, 0);
    back->setSpacing(0);
    m_top = new QWidget(&pnlDisplayBack());
    m_top->setFixedHeight(TFrameMonitorDairy::TopHeight);
    auto* menus = new QHBoxLayout(m_top);
    menus->setContentsMargins(0, 0, 0, 0);
    menus->setSpacing(0);
    TMenuPanel* panels[] = {&monitor.MenuPanel1(), &monitor.MenuPanel2(), &monitor.MenuPanel3()};
    for (int i = 0; i < 3; ++i) {
        m_menus[i] = new MenuPanelWidget(*panels[i], m_top);
        menus->addWidget(m_menus[i], 1);
    }
    back->addWidget(m_top);
    m_plot = new QWidget(&pnlDisplayBack());
    m_plotLayout = new QVBoxLayout(m_plot);
    m_plotLayout->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_plot, 1);
    // Takes the space left below a plot of fixed height, keeping the plot at the top. With factor
    // 0 against the plot's 1, it takes none while the plot can grow.
    back->addStretch(0);

    monitor.OnPagesChanged = [this] { showPages(); };
    monitor.OnSubPageFreeing = [this](TFrameDisplay&) {
        // Deleted at once, not later, since the widget only borrows the view that is about to go.
        // The null lets showPages make the next one.
        delete m_subPage;
        m_subPage = nullptr;
    };
    monitor.OnPlotChanged = [this] { placePlot(); };
    showPages();
}

FrameMonitorDairyWidget::~FrameMonitorDairyWidget() {
    TFrameMonitorDairy& monitor = Monitor();
    monitor.OnPagesChanged = nullptr;
    monitor.OnSubPageFreeing = nullptr;
    monitor.OnPlotChanged = nullptr;
    // Goes before the base class lets go of the monitoring view.
    delete m_subPage;
    m_subPage = nullptr;
}

TFrameMonitorDairy& FrameMonitorDairyWidget::Monitor() const {
    return static_cast<TFrameMonitorDairy&>(View());
}

void FrameMonitorDairyWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    Monitor().SetBackHeight(pnlDisplayBack().height());
}

void FrameMonitorDairyWidget::showPages() {
    TFrameMonitorDairy& monitor = Monitor();
    m_menus[1]->setVisible(monitor.MenuPanel2().Visible());
    m_menus[2]->setVisible(monitor.MenuPanel3().Visible());
    if (monitor.FrameDisplay() && !m_subPage) {
        m_subPage = MakeBorrowingFrameWidget(*monitor.FrameDisplay(), m_plot);
        m_plotLayout->addWidget(m_subPage);
        m_subPage->show();
    }
    placePlot();
}

void FrameMonitorDairyWidget::placePlot() {
    TFrameMonitorDairy& monitor = Monitor();
    if (monitor.PlotFills()) {
        // setFixedHeight sets both limits, so both must be undone: after a fixed 300 the plot
        // would otherwise stay at 300.
        m_plot->setMinimumHeight(0);
        m_plot->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_plot->setFixedHeight(monitor.PlotHeight());
    }
}

}  // namespace verdane
