/*
 * Joins the live weights page to its Qt controls. The constructor puts a right-hand panel with
 * plot and legend, plus the events panel, on the display back, then connects them both ways: paint
 * and drag callbacks go to the page, and the page's hooks return to repaint, draw rubber bands or
 * rearrange panels. Sizes and visibility are the page's decision; showPanels only copies them to
 * the controls. The destructor undoes the hooks and the plot binding, so the page must still be
 * alive at that point.
 */
#include "screens/18-herd/qt/FrameLiveWeightsWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/DragPanel.h"
#include "controls/LegendPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/FrameLiveWeights.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QResizeEvent>

namespace verdane {

namespace {

// Registration is a side effect of initialising this reference at program start; nothing reads the
// name, hence maybe_unused.
[[maybe_unused]] const TFrameDisplayClass& frameLiveWeightsWidget =
    RegisterFrameWidget<FrameLiveWeightsWidget>(TFrameLiveWeights::Class());

constexpr int LiveWeightsLegendHeight = 32;

// Reuses the layout already on the widget, so that several callers can add children to one layout.
// A widget holds one layout at a time, so it should come here with none or with a
// ControlAlignLayout.
ControlAlignLayout& liveWeightsLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

}  // namespace

FrameLiveWeightsWidget::FrameLiveWeightsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameLiveWeights& page = LiveWeights();
    // Group 0 names the plot button and group 1 the table button, so the report needs both groups
    // by now.
    btnPlot().Button().SetCaption(page.FairReport().GetGroups(0).Caption);
    btnTable().Button().SetCaption(page.FairReport().GetGroups(1).Caption);
    m_events = new HerdEventsPanelWidget(
        *this, [this](int height) { LiveWeights().Splitter1Moved(height); });

    m_right = new PanelWidget(&pnlDisplayBack());
    m_right->Panel().SetAlign(PanelAlign::Right);
    m_right->Panel().SetBevelOuter(TPanelBevel::bvNone);
    liveWeightsLayoutOf(pnlDisplayBack()).addWidget(m_right);
    ControlAlignLayout& right = liveWeightsLayoutOf(*m_right);
    m_legend = new TLegendPanel(m_right);
    m_legend->setFixedHeight(LiveWeightsLegendHeight);
    right.addWidget(m_legend);
    right.setAlign(m_legend, PanelAlign::Bottom);
    m_plot = new TDragPanel(m_right);
    right.addWidget(m_plot);
    right.setAlign(m_plot, PanelAlign::Client);

    m_plot->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        LiveWeights().pltLwtPaint(canvas, rect);
    };
    // The page is told by a bool whether its plot sent the event, and so needs no widget type.
    m_plot->OnDragStart = [this](TDragPanel* sender) { LiveWeights().DragStart(sender == m_plot); };
    m_plot->OnDragMove = [this](TDragPanel* sender) { LiveWeights().DragMove(sender == m_plot); };
    m_plot->OnDragEnd = [this](TDragPanel* sender) { LiveWeights().DragEnd(sender == m_plot); };
    m_plot->OnDragClick = [this](TDragPanel* sender) { LiveWeights().DragClick(sender == m_plot); };
    m_plot->OnDragCancel = [this](TDragPanel* sender) {
        LiveWeights().DragCancel(sender == m_plot);
    };
    page.OnRepaintPlot = [this] {
        m_plot->update();
        m_legend->setVisible(LiveWeights().LegendPanelLwtVisible());
        m_legend->update();
    };
    page.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            m_plot->EraseRubberBand(lines);
        else
            m_plot->DrawRubberBand(lines);
    };
    page.OnPanelsChanged = [this] { showPanels(); };
    page.OnMakeActive = [this] { FairReport().setFocus(); };
    // The page receives pointers into m_plot and m_legend; they are valid only while those widgets
    // live, so the destructor takes them back.
    page.BindPlot(&m_plot->Plot(), &m_plot->Handles(), &m_legend->Legend());
    showPanels();
}

// The child widgets die after this body, in the base destructors. The hooks capture this and the
// binding points into the children, so both must be cleared first.
FrameLiveWeightsWidget::~FrameLiveWeightsWidget() {
    TFrameLiveWeights& page = LiveWeights();
    page.OnRepaintPlot = nullptr;
    page.OnRubberBand = nullptr;
    page.OnPanelsChanged = nullptr;
    page.OnMakeActive = nullptr;
    page.BindPlot(nullptr, nullptr, nullptr);
    m_events->releaseViews();
}

TFrameLiveWeights& FrameLiveWeightsWidget::LiveWeights() const {
    return static_cast<TFrameLiveWeights&>(View());
}

void FrameLiveWeightsWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    LiveWeights().FrameResize(event->size().width());
}

void FrameLiveWeightsWidget::showPanels() {
    if (m_events == nullptr || m_right == nullptr) return;
    TFrameLiveWeights& page = LiveWeights();
    // An unchanged width is not set again, which spares a needless layout pass when only the
    // events panel changed.
    if (m_right->Panel().Width() != page.pnlRightWidth())
        m_right->Panel().SetWidth(page.pnlRightWidth());
    m_legend->setVisible(page.LegendPanelLwtVisible());
    m_events->showPanel(page.pnlEventsVisible(), page.pnlEventsHeight());
    // A null view hides the widgets in the events panel without deleting them.
    m_events->showView(page.pnlEventsVisible() ? &page.Frame() : nullptr);
}

}  // namespace verdane
