#include "screens/22-farm/crops/qt/FrameCropsWidget.h"

#include "controls/DragPanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/FrameCrops.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace verdane {

namespace {

// The wedge page's detail shows in it too.
[[maybe_unused]] const TFrameDisplayClass& frameCropsWidget =
    RegisterFrameWidget<FrameCropsWidget>(TFrameCrops::Class());

}  // namespace

FrameCropsWidget::FrameCropsWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameCrops& crops = Crops();
    auto* backLayout = new QVBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(4);
    m_map = new TDragPanel(&pnlDisplayBack());
    m_map->setFocusPolicy(Qt::StrongFocus);
    backLayout->addWidget(m_map, 1);
    auto* events = new QWidget(&pnlDisplayBack());
    events->setFixedHeight(116);
    auto* eventsLayout = new QHBoxLayout(events);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    eventsLayout->setSpacing(4);
    m_list = new MenuPanelWidget(crops.MenuPanel1(), events);
    m_list->setFixedWidth(121);
    eventsLayout->addWidget(m_list);
    m_editorPanel = new QWidget(events);
    auto* editorLayout = new QVBoxLayout(m_editorPanel);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    eventsLayout->addWidget(m_editorPanel, 1);
    backLayout->addWidget(events);

    crops.BindPlot(&m_map->Plot());
    m_map->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Crops().PlotPanel1Paint(canvas, rect);
    };
    m_map->OnMouseDown = [this](TPlotPanel&, const MouseEvent& event) {
        Crops().PlotPanel1MouseDown(event);
    };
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
    crops.OnPopupMenu = [this](int x, int y) {
        ShowPopupMenu(Crops().mnuCrop(), m_map->mapToGlobal(QPoint(x, y)), m_map);
    };
    crops.onContentChanged = [this] { showModel(); };
    crops.onFrameReleasing = [this] { releaseDetail(); };
    showModel();
}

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

TFrameCrops& FrameCropsWidget::Crops() const {
    return static_cast<TFrameCrops&>(View());
}

void FrameCropsWidget::releaseDetail() {
    delete m_detail;
    m_detail = nullptr;
}

void FrameCropsWidget::showModel() {
    TFrameDisplay* frame = Crops().Frame();
    m_editorPanel->setVisible(frame != nullptr);
    if (frame && !m_detail) {
        m_detail = MakeBorrowingFrameWidget(*frame, m_editorPanel);
        m_editorPanel->layout()->addWidget(m_detail);
        m_detail->show();
    }
    m_list->update();
    m_map->update();
}

}  // namespace verdane
