/*
 * Adds an events panel below the reconciliation grid and keeps it in step with the page. A
 * splitter move or a resize goes to the page, which holds the panel's height and visibility;
 * OnPanelsChanged brings them back through showPanels.
 */
#include "screens/18-herd/qt/FrameMobRecWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "screens/18-herd/FrameMobRec.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QResizeEvent>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameMobRecWidget =
    RegisterFrameWidget<FrameMobRecWidget>(TFrameMobRec::Class());

}  // namespace

FrameMobRecWidget::FrameMobRecWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameMobRec& page = MobRec();
    btnPlot().Button().SetCaption(page.FairReport().GetGroups(0).Caption);
    btnTable().Button().SetCaption(page.FairReport().GetGroups(1).Caption);
    // The callback reports the height reached by dragging, so that the page can keep it.
    m_events =
        new HerdEventsPanelWidget(*this, [this](int height) { MobRec().Splitter1Moved(height); });
    page.OnPanelsChanged = [this] { showPanels(); };
    page.OnMakeActive = [this] { FairReport().setFocus(); };
    showPanels();
}

// The hooks capture this and the event widgets borrow the page's views, so both are let go while
// the page is still alive.
FrameMobRecWidget::~FrameMobRecWidget() {
    TFrameMobRec& page = MobRec();
    page.OnPanelsChanged = nullptr;
    page.OnMakeActive = nullptr;
    m_events->releaseViews();
}

TFrameMobRec& FrameMobRecWidget::MobRec() const {
    return static_cast<TFrameMobRec&>(View());
}

// The page gets the height here, as the events panel shares the vertical space with the grid.
void FrameMobRecWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    MobRec().FrameResize(event->size().height());
}

void FrameMobRecWidget::showPanels() {
    // The panel is null until the constructor has made it; an earlier call does nothing.
    if (m_events == nullptr) return;
    TFrameMobRec& page = MobRec();
    m_events->showPanel(page.pnlEventsVisible(), page.pnlEventsHeight());
    m_events->showView(page.pnlEventsVisible() ? &page.Frame() : nullptr);
}

}  // namespace verdane
