/*
 * Builds a page of two nested splitters over the report's display area and links it both ways to
 * the TFrameNitrogen it shows. Paint, mouse and key events on the map go to the screen object,
 * which answers through callbacks to repaint, draw the rubber band, open the menu or announce
 * changed content. A content change runs showModel, which hosts the property editor, applies the
 * pane sizes and picks plot or table. The screen object holds the pane sizes: splitter drags
 * report to it and showLayout reads them back. The constructor installs the callbacks and the
 * destructor must remove them, since they capture the widget.
 */
#include "screens/22-farm/crops/qt/FrameNitrogenWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/DragPanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelFrame.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameNitrogen.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

// The wedge page's detail shows in it too.
[[maybe_unused]] const TFrameDisplayClass& frameNitrogenWidget =
    RegisterFrameWidget<FrameNitrogenWidget>(TFrameNitrogen::Class());

}  // namespace

FrameNitrogenWidget::FrameNitrogenWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameNitrogen& nitrogen = Nitrogen();
    m_page = new QWidget(&pnlDisplayBack());
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(pnlDisplayBack().layout())) {
        layout->addWidget(m_page);
        layout->setAlign(m_page, PanelAlign::Client);
    }
    auto* pageLayout = new QVBoxLayout(m_page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter1 = new QSplitter(Qt::Vertical, m_page);
    m_splitter1->setHandleWidth(4);
    m_splitter1->setChildrenCollapsible(false);
    pageLayout->addWidget(m_splitter1);
    m_map = new TDragPanel(m_splitter1);
    m_map->setFocusPolicy(Qt::StrongFocus);
    m_splitter1->addWidget(m_map);
    m_events = new QWidget(m_splitter1);
    m_events->setMinimumHeight(10);
    auto* eventsLayout = new QHBoxLayout(m_events);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter2 = new QSplitter(Qt::Horizontal, m_events);
    m_splitter2->setHandleWidth(4);
    m_splitter2->setChildrenCollapsible(false);
    eventsLayout->addWidget(m_splitter2);
    m_list = new MenuPanelWidget(nitrogen.MenuPanel1(), m_splitter2);
    m_splitter2->addWidget(m_list);
    m_editorPanel = new QWidget(m_splitter2);
    auto* editorLayout = new QVBoxLayout(m_editorPanel);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter2->addWidget(m_editorPanel);
    m_splitter1->addWidget(m_events);
    m_splitter1->setStretchFactor(0, 1);
    m_splitter2->setStretchFactor(1, 1);
    // QSplitter emits splitterMoved for a drag but not for setSizes, so showLayout does not report
    // its own sizes back. The signal's position is measured from the top, while the screen takes
    // the height of the bottom pane, hence sizes[1].
    connect(m_splitter1, &QSplitter::splitterMoved, this, [this](int, int) {
        const QList<int> sizes = m_splitter1->sizes();
        if (sizes.size() > 1) Nitrogen().Splitter1Moved(sizes[1]);
    });
    // Here the position itself serves, because the list is the left pane and starts at 0.
    connect(m_splitter2, &QSplitter::splitterMoved, this,
            [this](int position, int) { Nitrogen().Splitter2Moved(position); });

    // The screen draws on the map's own plot, so the binding must be undone before the map goes;
    // the destructor binds nullptr.
    nitrogen.BindPlot(&m_map->Plot());
    m_map->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Nitrogen().PlotPanel1Paint(canvas, rect);
    };
    m_map->OnMouseDown = [this](TPlotPanel&, const MouseEvent& event) {
        Nitrogen().PlotPanel1MouseDown(event);
    };
    m_map->OnMouseMove = [this](TPlotPanel&, const MouseEvent& event) {
        // The screen handles the move first, so the cursor below follows the state after it.
        Nitrogen().PlotPanel1MouseMove(event);
        // A drag in progress outranks the option under the pointer: while the left edge is being
        // stretched, passing over the top edge keeps the horizontal cursor.
        switch (Nitrogen().Dragging() != TCropDragging::cdNone ? Nitrogen().Dragging()
                                                               : Nitrogen().DragOption()) {
            case TCropDragging::cdStretchLeft:
            case TCropDragging::cdStretchRight:
                m_map->setCursor(Nitrogen().CropOption() ||
                                         Nitrogen().Dragging() != TCropDragging::cdNone
                                     ? Qt::SizeHorCursor
                                     : Qt::ArrowCursor);
                break;
            case TCropDragging::cdStretchTop:
            case TCropDragging::cdStretchBottom:
                m_map->setCursor(Nitrogen().CropOption() ||
                                         Nitrogen().Dragging() != TCropDragging::cdNone
                                     ? Qt::SizeVerCursor
                                     : Qt::ArrowCursor);
                break;
            case TCropDragging::cdTranslate:
                m_map->setCursor(Nitrogen().CropOption() ? Qt::PointingHandCursor
                                                         : Qt::ArrowCursor);
                break;
            case TCropDragging::cdNone:
                m_map->setCursor(Qt::ArrowCursor);
                break;
        }
    };
    m_map->OnMouseUp = [this](TPlotPanel&, const MouseEvent& event) {
        Nitrogen().PlotPanel1MouseUp(event);
        m_map->update();
    };
    m_map->OnKeyDown = [this](TPlotPanel&, const KeyEvent& key) {
        Nitrogen().PlotPanel1KeyDown(key);
    };
    nitrogen.OnRepaintMap = [this] { m_map->update(); };
    nitrogen.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            m_map->EraseRubberBand(lines);
        else
            m_map->DrawRubberBand(lines);
    };
    nitrogen.OnPopupMenu = [this](int x, int y) {
        // The screen gives map coordinates, but the menu opens at a global position.
        ShowPopupMenu(Nitrogen().mnuNitrogen(), m_map->mapToGlobal(QPoint(x, y)), m_map);
    };
    nitrogen.onContentChanged = [this] { showModel(); };
    // The detail only borrows the screen's frame, so it must be gone before the frame is. The next
    // showModel builds a new one for whatever frame is then current.
    nitrogen.onFrameReleasing = [this] { releaseDetail(); };
    // The screen may already hold content, so the first display does not wait for a change
    // callback.
    showModel();
}

FrameNitrogenWidget::~FrameNitrogenWidget() {
    TFrameNitrogen& nitrogen = Nitrogen();
    // The drag ends while the callbacks and the plot are still connected; after the lines below
    // the screen could no longer reach the map.
    nitrogen.EndDrag();
    nitrogen.OnRepaintMap = nullptr;
    nitrogen.OnRubberBand = nullptr;
    nitrogen.OnPopupMenu = nullptr;
    nitrogen.onContentChanged = nullptr;
    nitrogen.onFrameReleasing = nullptr;
    nitrogen.BindPlot(nullptr);
    releaseDetail();
}

void FrameNitrogenWidget::subButtonsChanged() {
    FrameReportWidget::subButtonsChanged();
    // The base class has done its part by now; without the page there is nothing to switch.
    if (m_page == nullptr) return;
    const bool isPlot = Nitrogen().PlotButtonDown();
    m_page->setVisible(isPlot);
    PanelFrame().control().SetVisible(!isPlot);
}

void FrameNitrogenWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    // A resize lets the splitters share out the space themselves, so the sizes held by the screen
    // are applied again.
    showLayout();
}

void FrameNitrogenWidget::showLayout() {
    const TFrameNitrogen& nitrogen = Nitrogen();
    m_events->setVisible(nitrogen.EventsVisible());
    m_events->setMinimumHeight(std::max(10, nitrogen.MinEventsHeight()));
    // The maximum keeps the map's share from going negative. With a height of 600 and 200 for the
    // events the panes get 400 and 200; with a height of 150 they are asked for 0 and 200, and
    // QSplitter scales that to fit.
    const int height = std::max(m_splitter1->height(), nitrogen.ShownEventsHeight());
    m_splitter1->setSizes({height - nitrogen.ShownEventsHeight(), nitrogen.ShownEventsHeight()});
    const int width = std::max(m_splitter2->width(), nitrogen.ListWidth());
    m_splitter2->setSizes({nitrogen.ListWidth(), width - nitrogen.ListWidth()});
}

TFrameNitrogen& FrameNitrogenWidget::Nitrogen() const {
    // The cast is unchecked and relies on the constructor's precondition.
    return static_cast<TFrameNitrogen&>(View());
}

void FrameNitrogenWidget::releaseDetail() {
    // Deleting a child widget also takes it out of its parent and layout. The null lets showModel
    // build again and makes a second call harmless.
    delete m_detail;
    m_detail = nullptr;
}

void FrameNitrogenWidget::showModel() {
    TFrameDisplay* frame = Nitrogen().Frame();
    m_editorPanel->setVisible(frame != nullptr);
    // An existing detail is kept, so a change of content alone does not rebuild the editor. A
    // different frame is picked up only after releaseDetail has run.
    if (frame && !m_detail) {
        m_detail = MakeBorrowingFrameWidget(*frame, m_editorPanel);
        m_editorPanel->layout()->addWidget(m_detail);
        m_detail->show();
    }
    showLayout();
    subButtonsChanged();
    m_list->update();
    m_map->update();
}

}  // namespace verdane
