/*
 * Shows the crops screen as a page with a map above and a crop list beside a property editor
 * below. Mouse, key and splitter events go from the controls to the TFrameCrops screen, which
 * decides what they mean and answers through callbacks that repaint the map, draw the rubber band,
 * open a menu or call showModel. The page takes turns with the base report's panel frame,
 * depending on the plot button. Splitter positions belong to the screen too: a drag reports them
 * and showLayout puts them back.
 */
#include "screens/22-farm/crops/qt/FrameCropsWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/DragPanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelFrame.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/FrameCrops.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace verdane {

namespace {

// The wedge page's detail shows in it too.
[[maybe_unused]] const TFrameDisplayClass& frameCropsWidget =
    RegisterFrameWidget<FrameCropsWidget>(TFrameCrops::Class());

}  // namespace

FrameCropsWidget::FrameCropsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameCrops& crops = Crops();
    m_page = new QWidget(&pnlDisplayBack());
    // Only a ControlAlignLayout is told to give the page the remaining client area; with another
    // layout the page is merely a child of the panel.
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
    // Lets the map take focus by click and by Tab, without which OnKeyDown would not receive keys.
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
    m_list = new MenuPanelWidget(crops.MenuPanel1(), m_splitter2);
    m_splitter2->addWidget(m_list);
    m_editorPanel = new QWidget(m_splitter2);
    auto* editorLayout = new QVBoxLayout(m_editorPanel);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter2->addWidget(m_editorPanel);
    m_splitter1->addWidget(m_events);
    // Spare height goes to the map and spare width to the editor, so the events pane and the list
    // keep their sizes when the window grows.
    m_splitter1->setStretchFactor(0, 1);
    m_splitter2->setStretchFactor(1, 1);
    // The screen is told the height of the lower pane, not the handle position. QSplitter emits
    // this signal for handle moves and not for setSizes, so showLayout does not report its own
    // sizes back.
    connect(m_splitter1, &QSplitter::splitterMoved, this, [this](int, int) {
        const QList<int> sizes = m_splitter1->sizes();
        if (sizes.size() > 1) Crops().Splitter1Moved(sizes[1]);
    });
    // The list is the first pane, so the handle position equals its width.
    connect(m_splitter2, &QSplitter::splitterMoved, this,
            [this](int position, int) { Crops().Splitter2Moved(position); });

    // The screen works on the map's plot from here on; the destructor takes the binding back
    // before the map is destroyed.
    crops.BindPlot(&m_map->Plot());
    m_map->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Crops().PlotPanel1Paint(canvas, rect);
    };
    m_map->OnMouseDown = [this](TPlotPanel&, const MouseEvent& event) {
        Crops().PlotPanel1MouseDown(event);
    };
    // The screen handles the move first, so the cursor is chosen from its updated state. A drag in
    // progress decides the shape; otherwise the option under the pointer does. While stretching
    // left, the horizontal cursor stays even if CropOption() is false, but merely hovering with
    // the same option and CropOption() false gives the arrow.
    m_map->OnMouseMove = [this](TPlotPanel&, const MouseEvent& event) {
        Crops().PlotPanel1MouseMove(event);
        switch (Crops().Dragging() != TCropDragging::cdNone ? Crops().Dragging()
                                                            : Crops().DragOption()) {
            case TCropDragging::cdStretchLeft:
            case TCropDragging::cdStretchRight:
                m_map->setCursor(Crops().CropOption() || Crops().Dragging() != TCropDragging::cdNone
                                     ? Qt::SizeHorCursor
                                     : Qt::ArrowCursor);
                break;
            case TCropDragging::cdStretchTop:
            case TCropDragging::cdStretchBottom:
                m_map->setCursor(Crops().CropOption() || Crops().Dragging() != TCropDragging::cdNone
                                     ? Qt::SizeVerCursor
                                     : Qt::ArrowCursor);
                break;
            case TCropDragging::cdTranslate:
                // Unlike the stretch cases, the hand depends on CropOption() alone, during a drag
                // as well.
                m_map->setCursor(Crops().CropOption() ? Qt::PointingHandCursor : Qt::ArrowCursor);
                break;
            case TCropDragging::cdNone:
                m_map->setCursor(Qt::ArrowCursor);
                break;
        }
    };
    m_map->OnMouseUp = [this](TPlotPanel&, const MouseEvent& event) {
        Crops().PlotPanel1MouseUp(event);
        m_map->update();
    };
    m_map->OnKeyDown = [this](TPlotPanel&, const KeyEvent& key) { Crops().PlotPanel1KeyDown(key); };
    crops.OnRepaintMap = [this] { m_map->update(); };
    crops.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            m_map->EraseRubberBand(lines);
        else
            m_map->DrawRubberBand(lines);
    };
    // The screen gives the point in map coordinates, while the menu needs global ones.
    crops.OnPopupMenu = [this](int x, int y) {
        ShowPopupMenu(Crops().mnuCrop(), m_map->mapToGlobal(QPoint(x, y)), m_map);
    };
    crops.onContentChanged = [this] { showModel(); };
    crops.onFrameReleasing = [this] { releaseDetail(); };
    showModel();
}

// The drag is ended first, while the plot and callbacks are still attached, so anything it sends
// to the map can still arrive. The callbacks capture this and are cleared before the widget goes.
FrameCropsWidget::~FrameCropsWidget() {
    TFrameCrops& crops = Crops();
    crops.EndDrag();
    crops.OnRepaintMap = nullptr;
    crops.OnRubberBand = nullptr;
    crops.OnPopupMenu = nullptr;
    crops.onContentChanged = nullptr;
    crops.onFrameReleasing = nullptr;
    crops.BindPlot(nullptr);
    releaseDetail();
}

// Shows either the page or the report's panel frame, never both. Without a page only the base part
// runs.
void FrameCropsWidget::subButtonsChanged() {
    FrameReportWidget::subButtonsChanged();
    if (m_page == nullptr) return;
    const bool isPlot = Crops().PlotButtonDown();
    m_page->setVisible(isPlot);
    PanelFrame().control().SetVisible(!isPlot);
}

void FrameCropsWidget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    showLayout();
}

// Applies the screen's pane sizes; both splitters must exist. Taking the larger of the real and
// the wanted size keeps the first pane from going negative: a height of 500 with 150 for events
// gives 350 and 150, while a height of 100 gives 0 and 150, which QSplitter then fits to the space
// it has.
void FrameCropsWidget::showLayout() {
    const TFrameCrops& crops = Crops();
    m_events->setVisible(crops.EventsVisible());
    m_events->setMinimumHeight(std::max(10, crops.MinEventsHeight()));
    const int height = std::max(m_splitter1->height(), crops.ShownEventsHeight());
    m_splitter1->setSizes({height - crops.ShownEventsHeight(), crops.ShownEventsHeight()});
    const int width = std::max(m_splitter2->width(), crops.ListWidth());
    m_splitter2->setSizes({crops.ListWidth(), width - crops.ListWidth()});
}

TFrameCrops& FrameCropsWidget::Crops() const {
    return static_cast<TFrameCrops&>(View());
}

// Must run while the hosted frame is alive, since a property widget's destructor still reaches
// into its view. Calling it twice is harmless, and the null lets showModel build a new widget.
void FrameCropsWidget::releaseDetail() {
    delete m_detail;
    m_detail = nullptr;
}

void FrameCropsWidget::showModel() {
    TFrameDisplay* frame = Crops().Frame();
    m_editorPanel->setVisible(frame != nullptr);
    // The editor widget is made once and kept across refreshes. A replaced frame is picked up only
    // if onFrameReleasing has cleared the old widget first.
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
