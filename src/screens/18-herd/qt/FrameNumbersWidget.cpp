/*
 * Puts the lactation-state bar and the bobby label on the first tool bar and an events panel under
 * the grid. The page chooses among its event list, two calving screens and nothing; showPanels
 * maps that choice to one view. Moves of the splitter and resizes travel to the page, and its
 * OnPanelsChanged hook calls showPanels in return.
 */
#include "screens/18-herd/qt/FrameNumbersWidget.h"

#include "controls/ControlWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelFrame.h"
#include "screens/18-herd/FrameNumbers.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QLabel>
#include <QResizeEvent>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameNumbersWidget =
    RegisterFrameWidget<FrameNumbersWidget>(TFrameNumbers::Class());

}  // namespace

FrameNumbersWidget::FrameNumbersWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameNumbers& numbers = Numbers();
    // The positions fit the 320 given here: the bar runs from 4 to 4 + 208 = 212, the label starts
    // at 216 after a gap of 4 and ends at 316.
    m_barFrame = MakeToolFrame(pnlToolBar1(), 320);
    m_bar = new ControlWidget(numbers.BarLactState(), m_barFrame);
    numbers.BarLactState().SetBounds(4, 3, 208, 24);
    m_barFrame->addChild(m_bar);
    m_bobby = new QLabel(QStringLiteral("(Bobby Calves)"), m_barFrame);
    m_bobby->setGeometry(216, 8, 100, 16);

    m_events =
        new HerdEventsPanelWidget(*this, [this](int height) { Numbers().Splitter1Moved(height); });
    numbers.OnPanelsChanged = [this] { showPanels(); };
    numbers.OnMakeActive = [this] { FairReport().setFocus(); };
    showPanels();
}

// Clears the hooks that capture this, then deletes the widgets that borrow the page's views, all
// before the base class lets go of the page.
FrameNumbersWidget::~FrameNumbersWidget() {
    TFrameNumbers& numbers = Numbers();
    numbers.OnPanelsChanged = nullptr;
    numbers.OnMakeActive = nullptr;
    m_events->releaseViews();
}

TFrameNumbers& FrameNumbersWidget::Numbers() const {
    return static_cast<TFrameNumbers&>(View());
}

void FrameNumbersWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    Numbers().FrameResize(event->size().height());
}

void FrameNumbersWidget::showPanels() {
    if (m_events == nullptr) return;
    TFrameNumbers& numbers = Numbers();
    // Bar and label are switched separately, and their fixed positions mean that hiding one does
    // not shift the other.
    m_bar->setVisible(numbers.ShowLactState());
    m_bobby->setVisible(numbers.lblBobbyVisible());
    m_events->showPanel(numbers.pnlEventsVisible(), numbers.pnlEventsHeight());
    // The view is chosen apart from the panel's visibility. A calving screen shown once keeps its
    // widget, so switching back to it builds nothing new.
    switch (numbers.EventsView()) {
        case TNumbersEventsView::Events:
            m_events->showView(&numbers.Frame());
            break;
        case TNumbersEventsView::CalvingOut:
            m_events->showView(numbers.FrameCalvingOut());
            break;
        case TNumbersEventsView::CalvingIn:
            m_events->showView(numbers.FrameCalvingIn());
            break;
        // Null hides whichever view was showing last; without this call it would stay visible in
        // the panel.
        case TNumbersEventsView::None:
            m_events->showView(nullptr);
            break;
    }
}

}  // namespace verdane
