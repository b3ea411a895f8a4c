#include "screens/22-farm/crops/qt/FrameNitrogenWidget.h"

#include "controls/DragPanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameNitrogen.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace verdane {

namespace {

// The wedge page's detail shows in it too.
[[maybe_unused]] const TFrameDisplayClass& frameNitrogenWidget =
    RegisterFrameWidget<FrameNitrogenWidget>(TFrameNitrogen::Class());

}  // namespace

FrameNitrogenWidget::FrameNitrogenWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameNitrogen& nitrogen = Nitrogen();
    auto* backLayout = new QVBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(4);
    m_map = new TDragPanel(&pnlDisplayBack());
    m_map->setFocusPolicy(Qt::StrongFocus);
    backLayout->addWidget(m_map, 1);
    auto* events = new QWidget(&pnlDisplayBack());
    events->setFixedHeight(190);
    auto* eventsLayout = new QHBoxLayout(events);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    eventsLayout->setSpacing(4);
    m_list = new MenuPanelWidget(nitrogen.MenuPanel1(), events);
    m_list->setFixedWidth(137);
    eventsLayout->addWidget(m_list);
    m_editorPanel = new QWidget(events);
    auto* editorLayout = new QVBoxLayout(m_editorPanel);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    eventsLayout->addWidget(m_editorPanel, 1);
    backLayout->addWidget(events);

    nitrogen.BindPlot(&m_map->Plot());
    m_map->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Nitrogen().PlotPanel1Paint(canvas, rect);
    };
    m_map->OnMouseDown = [this](TPlotPanel&, const MouseEvent& event) {
        Nitrogen().PlotPanel1MouseDown(event);
    };
    m_map->OnMouseMove = [this](TPlotPanel&, const MouseEvent& event) {
        Nitrogen().PlotPanel1MouseMove(event);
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
        ShowPopupMenu(Nitrogen().mnuNitrogen(), m_map->mapToGlobal(QPoint(x, y)), m_map);
    };
    nitrogen.onContentChanged = [this] { showModel(); };
    nitrogen.onFrameReleasing = [this] { releaseDetail(); };
    showModel();
}

FrameNitrogenWidget::~FrameNitrogenWidget() {
    TFrameNitrogen& nitrogen = Nitrogen();
    nitrogen.EndDrag();
    nitrogen.OnRepaintMap = nullptr;
    nitrogen.OnRubberBand = nullptr;
    nitrogen.OnPopupMenu = nullptr;
    nitrogen.onContentChanged = nullptr;
    nitrogen.onFrameReleasing = nullptr;
    nitrogen.BindPlot(nullptr);
    releaseDetail();
}

TFrameNitrogen& FrameNitrogenWidget::Nitrogen() const {
    return static_cast<TFrameNitrogen&>(View());
}

void FrameNitrogenWidget::releaseDetail() {
    delete m_detail;
    m_detail = nullptr;
}

void FrameNitrogenWidget::showModel() {
    TFrameDisplay* frame = Nitrogen().Frame();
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
