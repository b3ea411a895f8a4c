/*
 * Builds the panes of the pasture covers page and keeps them matched to the page's layout flags.
 * Control runs both ways: button clicks, splitter drags and pane resizes are passed to the page,
 * and the page calls OnLayout, which runs placeParts to show, hide and move the parts. The growth
 * editor is a single widget that moves between the upper pane and the lower one. The height of the
 * lower pane comes from the page, while the height of the upper pane is measured here and reported
 * back.
 */
#include "screens/21-pasture/cover/qt/FramePastureWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/FrameCoverEvents.h"
#include "screens/21-pasture/cover/FramePasture.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

// Nothing reads this reference. It exists so that its initialiser runs at program start and ties
// the page class to this widget.
[[maybe_unused]] const TFrameDisplayClass& framePastureWidget =
    RegisterFrameWidget<FramePastureWidget>(TFramePasture::Class());

constexpr int CoversToolBarHeight = 24;
constexpr int CoversSplitterWidth = 3;

// Without margins or spacing, a pane's height is shared out among its visible children alone.
QVBoxLayout* coversColumn(QWidget* panel) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

// The callback, the event filters and the first layout come last, because they use panes and
// sub-frame widgets created earlier in the body.
FramePastureWidget::FramePastureWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFramePasture& page = Pasture();
    PanelWidget& display = pnlDisplayBack();
    QVBoxLayout* back = coversColumn(&display);
    m_splitter = new QSplitter(Qt::Vertical, &display);
    m_splitter->setHandleWidth(CoversSplitterWidth);
    // Dragging the handle can't squeeze either pane to nothing; only the page's flags hide one.
    m_splitter->setChildrenCollapsible(false);
    back->addWidget(m_splitter);

    m_top = new QWidget(m_splitter);
    QVBoxLayout* top = coversColumn(m_top);
    m_growthPanel = new QWidget(m_top);
    m_growthLayout = coversColumn(m_growthPanel);
    m_coverPanel = new QWidget(m_top);
    QVBoxLayout* cover = coversColumn(m_coverPanel);
    // Equal stretches: the growth editor, while shown above, takes half of pnlTop.
    top->addWidget(m_growthPanel, 1);
    top->addWidget(m_coverPanel, 1);
    m_splitter->addWidget(m_top);

    m_events = new QWidget(m_splitter);
    m_eventsLayout = coversColumn(m_events);
    m_toolBar = new PanelWidget(m_events);
    m_toolBar->setFixedHeight(CoversToolBarHeight);
    m_buttons = MakeToolFrame(*m_toolBar, 250);
    m_measurements =
        AddToolButton(*m_buttons, ToolButtonLook("Cover Measurements", 4, 130, 0).Radio());
    m_growthRate = AddToolButton(*m_buttons, ToolButtonLook("Growth Rate", 136, 110, 0).Radio());
    m_measurements->Button().OnClick = [this](TPanelButton&) { Pasture().btnMeasurementsClick(); };
    m_growthRate->Button().OnClick = [this](TPanelButton&) { Pasture().btnGrowthRateClick(); };
    m_eventsLayout->addWidget(m_toolBar);
    m_splitter->addWidget(m_events);
    // When the window grows or shrinks, the upper pane takes the difference and the events pane
    // tends to keep its height.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);

    m_cover = MakeBorrowingFrameWidget(page.FrameCover(), m_coverPanel);
    cover->addWidget(m_cover);
    // The growth widget starts in the events pane; placeParts moves it up if the page wants it
    // there.
    m_growth = MakeBorrowingFrameWidget(page.FrameGrowth(), m_events);
    m_measure = MakeBorrowingFrameWidget(page.FrameMeasure(), m_events);
    m_eventsLayout->addWidget(m_measure, 1);
    m_eventsLayout->addWidget(m_growth, 1);

    // Reports a drag of the handle. QSplitter doesn't emit this signal for setSizes, so the sizes
    // set in showEventsHeight don't come back as user moves.
    QObject::connect(m_splitter, &QSplitter::splitterMoved, this,
                     [this](int, int) { Pasture().Splitter1Moved(m_events->height()); });
    m_top->installEventFilter(this);
    m_splitter->installEventFilter(this);
    page.OnLayout = [this] { placeParts(); };
    headerChanged();
    placeParts();
}

// The page's callback goes first, so no layout request can reach a widget that is being torn down.
// The filters go next, because the panes outlive this destructor body and are deleted later by the
// QWidget base. Deleting the three sub-frame widgets here also takes them out of their parents, so
// they aren't deleted twice.
FramePastureWidget::~FramePastureWidget() {
    Pasture().OnLayout = nullptr;
    m_top->removeEventFilter(this);
    m_splitter->removeEventFilter(this);
    delete m_measure;
    delete m_growth;
    delete m_cover;
}

TFramePasture& FramePastureWidget::Pasture() const {
    return static_cast<TFramePasture&>(View());
}

void FramePastureWidget::headerChanged() {
    FrameDisplayWidget::headerChanged();
    // m_top is null until the constructor has built the panes; before that only the base handling
    // applies.
    if (m_top == nullptr) return;
    if (HeaderPanel().Visible() != Pasture().HeaderPanelVisible()) {
        HeaderPanel().SetVisible(Pasture().HeaderPanelVisible());
        arrangeBars();
    }
}

// A resize of the upper pane stores the new height in the page before FrameResize runs, so the
// page lays out with the current value. Events are only observed here and still go on to the base
// filter.
bool FramePastureWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_top && event->type() == QEvent::Resize) {
        Pasture().SetTopHeight(m_top->height());
        Pasture().FrameResize();
    }
    if (watched == m_splitter && event->type() == QEvent::Resize) showEventsHeight();
    return FrameDisplayWidget::eventFilter(watched, event);
}

// Gives the events pane the page's height but leaves at least 20 pixels to the upper pane where
// possible. With a splitter 600 high, total is 597: a wanted height of 200 gives sizes 397 and
// 200, and a wanted 700 is cut to 577. If total is below 20, the events pane gets 0.
void FramePastureWidget::showEventsHeight() {
    const int total = m_splitter->height() - CoversSplitterWidth;
    if (!m_events->isVisible() || total <= 0) return;
    const int events = std::min(Pasture().EventsHeight(), std::max(total - 20, 0));
    // Setting sizes only on a difference avoids needless resize events, which would lead back into
    // the filter.
    if (m_events->height() != events) m_splitter->setSizes({total - events, events});
}

void FramePastureWidget::placeParts() {
    if (m_growth == nullptr || m_measure == nullptr) return;
    const TFramePasture& page = Pasture();
    m_toolBar->setVisible(page.ToolBarVisible());
    m_toolBar->Panel().SetColor(page.ToolBarColor());
    m_measurements->Button().SetDown(page.MeasurementsDown());
    m_growthRate->Button().SetDown(page.GrowthRateDown());
    QWidget* growthHome = page.GrowthInTop() ? m_growthPanel : m_events;
    // Adding the widget to the other layout also takes it out of its old layout and parent. The
    // move comes before the setVisible calls because a change of parent can hide a widget.
    if (m_growth->parentWidget() != growthHome) {
        if (page.GrowthInTop())
            m_growthLayout->addWidget(m_growth);
        else
            m_eventsLayout->addWidget(m_growth, 1);
    }
    m_growthPanel->setVisible(page.GrowthPanelVisible());
    m_growth->setVisible(page.GrowthVisible());
    m_measure->setVisible(page.MeasureVisible());
    m_events->setVisible(page.EventsVisible());
    // Has to follow the setVisible call on the events pane, since it does nothing while that pane
    // is hidden.
    showEventsHeight();
    // The splitter may have moved pnlTop's edge since the page last laid out.
    if (m_top->isVisible() && m_top->height() != page.TopHeight()) {
        Pasture().SetTopHeight(m_top->height());
        Pasture().FrameResize();
    }
}

}  // namespace verdane
