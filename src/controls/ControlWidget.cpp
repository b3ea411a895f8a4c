#include "controls/ControlWidget.h"

#include "controls/MeasuringCanvas.h"
#include "controls/PopupMenu.h"
#include "controls/model/Control.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <vector>

namespace verdane {

// A single-shot QTimer of the widget, deleted with its host.
class ControlWidgetTimer : public HostTimer {
public:
    ControlWidgetTimer(QWidget& widget, int milliseconds, std::function<void()> onTick)
        : m_timer(new QTimer(&widget)) {
        m_timer->setSingleShot(true);
        m_timer->setInterval(milliseconds);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(onTick));
    }
    ~ControlWidgetTimer() override { delete m_timer; }
    ControlWidgetTimer(const ControlWidgetTimer&) = delete;
    ControlWidgetTimer& operator=(const ControlWidgetTimer&) = delete;

    void start() override { m_timer->start(); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer* m_timer;
};

class ControlWidget::Host : public ControlHost {
public:
    explicit Host(ControlWidget& widget) : m_widget(widget) {}

    void invalidate() override {
        m_widget.controlInvalidated();
        m_widget.update();
    }
    TPoint clientToScreen(TPoint point) const override {
        const QPoint global = m_widget.mapToGlobal(QPoint(point.X, point.Y));
        return {global.x(), global.y()};
    }
    HostTimer& makeTimer(int milliseconds, std::function<void()> onTick) override {
        m_timers.push_back(
            std::make_unique<ControlWidgetTimer>(m_widget, milliseconds, std::move(onTick)));
        return *m_timers.back();
    }
    void popupMenu(PopupMenuModel& menu, TPoint screenPoint) override {
        ShowPopupMenu(menu, QPoint(screenPoint.X, screenPoint.Y), &m_widget);
    }
    std::vector<TControl*> siblings() const override {
        std::vector<TControl*> found;
        const QWidget* parent = m_widget.parentWidget();
        if (parent == nullptr) return found;
        for (QObject* child : parent->children()) {
            auto* widget = dynamic_cast<ControlWidget*>(child);
            if (widget != nullptr && widget != &m_widget) found.push_back(&widget->control());
        }
        return found;
    }
    void controlChanged() override { m_widget.syncFromControl(); }
    Canvas* measuringCanvas() override {
        if (!m_measuring) m_measuring = std::make_unique<MeasuringCanvas>();
        return &m_measuring->canvas();
    }
    bool hasFocus() const override { return m_widget.hasFocus(); }
    bool setFocus() override {
        if (m_widget.focusPolicy() == Qt::NoFocus || !m_widget.isEnabled()) return false;
        m_widget.setFocus(Qt::OtherFocusReason);
        return true;
    }
    void setCursor(TCursor cursor) override {
        switch (cursor) {
            case TCursor::crDefault:
                m_widget.unsetCursor();
                break;
            case TCursor::crDrag:
                m_widget.setCursor(Qt::DragMoveCursor);
                break;
            case TCursor::crSizeNWSE:
                m_widget.setCursor(Qt::SizeFDiagCursor);
                break;
            case TCursor::crHSplit:
                m_widget.setCursor(Qt::SplitHCursor);
                break;
            case TCursor::crVSplit:
                m_widget.setCursor(Qt::SplitVCursor);
                break;
        }
    }
    std::vector<TControl*> children() const override {
        std::vector<TControl*> found;
        for (QObject* child : m_widget.children())
            if (auto* widget = dynamic_cast<ControlWidget*>(child))
                found.push_back(&widget->control());
        return found;
    }
    TRect parentClientRect() const override {
        const QWidget* parent = m_widget.parentWidget();
        if (parent == nullptr) return {};
        return {0, 0, parent->width(), parent->height()};
    }
    void realignParent() override {
        QWidget* parent = m_widget.parentWidget();
        if (parent == nullptr || parent->layout() == nullptr) return;
        parent->layout()->invalidate();
        parent->layout()->activate();
    }
    TRect windowBounds() const override {
        const QRect g = m_widget.window()->geometry();
        return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
    }
    void setWindowBounds(const TRect& bounds) override {
        m_widget.window()->setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    // Qt keeps the mouse with the pressed widget until the release.
    void captureMouse(bool) override {}

private:
    ControlWidget& m_widget;
    std::vector<std::unique_ptr<ControlWidgetTimer>> m_timers;
    std::unique_ptr<MeasuringCanvas> m_measuring;
};

ControlWidget::ControlWidget(std::unique_ptr<TControl> control, QWidget* parent)
    : QWidget(parent),
      m_owned(std::move(control)),
      m_control(m_owned.get()),
      m_host(std::make_unique<Host>(*this)) {
    m_control->setHost(m_host.get());
    syncFromControl();
}

ControlWidget::ControlWidget(TControl& control, QWidget* parent)
    : QWidget(parent), m_control(&control), m_host(std::make_unique<Host>(*this)) {
    m_control->setHost(m_host.get());
    syncFromControl();
}

ControlWidget::~ControlWidget() {
    m_control->setHost(nullptr);
    m_host.reset();
}

void ControlWidget::requestParentLayout() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) return;
    if (parent->layout() != nullptr) parent->layout()->invalidate();
    QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
}

void ControlWidget::syncFromControl() {
    if (m_isSyncing) return;
    m_isSyncing = true;
    const TRect& bounds = m_control->BoundsRect();
    const QRect wanted(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    bool isParentAffected = m_control->Align() != m_syncedAlign;
    m_syncedAlign = m_control->Align();
    if (geometry() != wanted) {
        setGeometry(wanted);
        isParentAffected = true;
    }
    if (isEnabled() != m_control->Enabled()) setEnabled(m_control->Enabled());
    const QString hint = QString::fromStdString(m_control->Hint());
    if (toolTip() != hint) setToolTip(hint);
    // A child shows with its parent unless hidden on purpose; a new top-level window stays
    // hidden until shown.
    const bool isHiddenOnPurpose = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!m_control->Visible() && !isHiddenOnPurpose) {
        QWidget::setVisible(false);
        isParentAffected = true;
    } else if (m_control->Visible() && isHiddenOnPurpose) {
        QWidget::setVisible(true);
        isParentAffected = true;
    }
    m_isSyncing = false;
    if (isParentAffected) requestParentLayout();
    update();
}

void ControlWidget::syncBoundsToControl() {
    if (m_isSyncing) return;
    const QRect g = geometry();
    m_control->SetBounds(g.x(), g.y(), g.width(), g.height());
}

void ControlWidget::setVisible(bool visible) {
    const bool wasHidden = isHidden();
    QWidget::setVisible(visible);
    if (m_isSyncing) return;
    m_control->SetVisible(visible);
    if (wasHidden != isHidden()) requestParentLayout();
}

QSize ControlWidget::sizeHint() const {
    return QSize(m_control->Width(), m_control->Height());
}

void ControlWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    m_control->Paint(canvas);
}

void ControlWidget::resizeEvent(QResizeEvent*) {
    syncBoundsToControl();
}

void ControlWidget::moveEvent(QMoveEvent*) {
    syncBoundsToControl();
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_isClicked = true;
    m_control->MouseDown(MouseEventFromQt(*event));
}

void ControlWidget::mouseMoveEvent(QMouseEvent* event) {
    m_control->MouseMove(MouseEventFromQt(*event));
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = event->button() == Qt::LeftButton && m_isClicked &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_isClicked = false;
    const QPointer<ControlWidget> guard(this);
    if (isClick) m_control->Click();
    if (!guard.isNull()) m_control->MouseUp(MouseEventFromQt(*event));
}

void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    m_isClicked = false;
    const QPointer<ControlWidget> guard(this);
    if (event->button() == Qt::LeftButton) m_control->DblClick();
    if (!guard.isNull()) m_control->MouseDown(MouseEventFromQt(*event, true));
}

void ControlWidget::keyPressEvent(QKeyEvent* event) {
    if (focusPolicy() == Qt::NoFocus) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_control->KeyDown(KeyEventFromQt(*event));
}

void ControlWidget::wheelEvent(QWheelEvent* event) {
    if (m_control->MouseWheel(WheelEventFromQt(*event)))
        event->accept();
    else
        event->ignore();
}

void ControlWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_control->Enter();
}

void ControlWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_control->Exit();
}

}  // namespace verdane
