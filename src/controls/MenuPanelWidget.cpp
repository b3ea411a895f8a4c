/*
 * Hosts a menu panel in Qt with two child widgets, one for the panel's inner surface and a real
 * scroll bar that mirrors the panel's own. The panel's scroll state is the master: its changes are
 * copied to the Qt bar, and the user's moves of the Qt bar are sent back as positions. Layout is
 * rebuilt both from a queued call and right before painting.
 */
#include "controls/MenuPanelWidget.h"

#include "controls/PopupMenu.h"
#include "controls/model/MenuPanel.h"
#include "platform/qt/PainterCanvas.h"

#include <QContextMenuEvent>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace verdane {

class MenuPanelWidget::SurfaceWidget : public ControlWidget {
public:
    SurfaceWidget(TMenuPanel& panel, QWidget* parent)
        : ControlWidget(panel.Inner(), parent), m_panel(panel) {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        // Without a menu of its own the request goes on to the panel's widget.
        if (m_panel.PopupMenu() == nullptr) {
            event->ignore();
            return;
        }
        ShowPopupMenu(*m_panel.PopupMenu(), event->globalPos(), this);
    }

private:
    TMenuPanel& m_panel;
};

MenuPanelWidget::MenuPanelWidget(QWidget* parent)
    : ControlWidget(std::make_unique<TMenuPanel>(), parent) {
    setUp();
}

MenuPanelWidget::MenuPanelWidget(TMenuPanel& panel, QWidget* parent)
    : ControlWidget(panel, parent) {
    setUp();
}

void MenuPanelWidget::setUp() {
    TMenuPanel& panel = Panel();
    m_surface = new SurfaceWidget(panel, this);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    panel.ScrollBar().onStateChanged = [this] { mirrorScrollBar(); };
    QObject::connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_isMirroring) return;
        Panel().ScrollBar().SetPosition(value);
        Panel().FocusSurface();
    });
    // The callback reports later changes only, so the present state is copied once here.
    mirrorScrollBar();
}

MenuPanelWidget::~MenuPanelWidget() {
    // The panel may be owned elsewhere and outlive this widget, which the callback points to.
    Panel().ScrollBar().onStateChanged = nullptr;
    // The surface's control belongs to the panel, which goes before the child widgets would.
    delete m_surface;
}

TMenuPanel& MenuPanelWidget::Panel() const {
    return static_cast<TMenuPanel&>(control());
}

QWidget& MenuPanelWidget::Surface() const {
    return *m_surface;
}

void MenuPanelWidget::mirrorScrollBar() {
    const TMyFlatScrollBar& bar = Panel().ScrollBar();
    // The setters below emit valueChanged. Lowering the maximum from 50 to 30 with the bar at 50
    // would send 30 to the panel and move the focus before setValue runs.
    m_isMirroring = true;
    m_scrollBar->setRange(bar.Min(), bar.MaxPosition());
    m_scrollBar->setPageStep(bar.PageSize());
    m_scrollBar->setSingleStep(bar.SmallChange());
    m_scrollBar->setValue(bar.Position());
    const TRect& bounds = bar.BoundsRect();
    m_scrollBar->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    m_scrollBar->setVisible(bar.Visible());
    m_isMirroring = false;
}

void MenuPanelWidget::controlInvalidated() {
    // Several invalidations before the event loop runs share one rebuild.
    if (m_isLayoutQueued) return;
    m_isLayoutQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so an invalidation raised during Rebuild queues another pass.
            m_isLayoutQueued = false;
            Panel().Rebuild();
        },
        Qt::QueuedConnection);
}

void MenuPanelWidget::paintEvent(QPaintEvent*) {
    TMenuPanel& panel = Panel();
    // A paint can come before the queued rebuild, so the layout is brought up to date here.
    panel.Rebuild();
    QPainter painter(this);
    PainterCanvas canvas(painter);
    panel.PaintFace(canvas);
}

}  // namespace verdane
