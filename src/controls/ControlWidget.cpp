#include "controls/ControlWidget.h"

#include "controls/MeasuringCanvas.h"
#include "controls/PopupMenu.h"
#include "controls/model/Control.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace verdane {

namespace {

class WidgetTimer : public HostTimer {
public:
    WidgetTimer(QWidget& widget, int milliseconds, std::function<void()> onTick)
        : m_timer(new QTimer(&widget)) {
        m_timer->setSingleShot(true);
        m_timer->setInterval(milliseconds);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(onTick));
    }
    ~WidgetTimer() override { delete m_timer; }
    WidgetTimer(const WidgetTimer&) = delete;
    WidgetTimer& operator=(const WidgetTimer&) = delete;

    void start() override { m_timer->start(); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer* m_timer;
};

}  // namespace

class ControlWidget::Host : public ControlHost {
public:
    explicit Host(ControlWidget& widget) : m_widget(widget) {}

    void invalidate() override { m_widget.update(); }
    TPoint clientToScreen(TPoint point) const override {
        const QPoint global = m_widget.mapToGlobal(QPoint(point.X, point.Y));
        return {global.x(), global.y()};
    }
    HostTimer& makeTimer(int milliseconds, std::function<void()> onTick) override {
        m_timers.push_back(std::make_unique<WidgetTimer>(m_widget, milliseconds, std::move(onTick)));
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

private:
    ControlWidget& m_widget;
    std::vector<std::unique_ptr<WidgetTimer>> m_timers;
    std::unique_ptr<MeasuringCanvas> m_measuring;
};

ControlWidget::ControlWidget(std::unique_ptr<TControl> control, QWidget* parent)
    : QWidget(parent), m_control(std::move(control)), m_host(std::make_unique<Host>(*this)) {
    m_control->setHost(m_host.get());
    syncFromControl();
}

ControlWidget::~ControlWidget() {
    m_control->setHost(nullptr);
    m_host.reset();
}

void ControlWidget::syncFromControl() {
    if (m_isSyncing) return;
    m_isSyncing = true;
    const TRect& bounds = m_control->BoundsRect();
    const QRect wanted(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    if (geometry() != wanted) setGeometry(wanted);
    if (isEnabled() != m_control->Enabled()) setEnabled(m_control->Enabled());
    const QString hint = QString::fromStdString(m_control->Hint());
    if (toolTip() != hint) setToolTip(hint);
    // A child shows with its parent unless hidden on purpose; a new top-level window stays
    // hidden until shown.
    const bool isHiddenOnPurpose = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!m_control->Visible() && !isHiddenOnPurpose)
        QWidget::setVisible(false);
    else if (m_control->Visible() && isHiddenOnPurpose)
        QWidget::setVisible(true);
    m_isSyncing = false;
    update();
}

void ControlWidget::syncBoundsToControl() {
    if (m_isSyncing) return;
    const QRect g = geometry();
    m_control->SetBounds(g.x(), g.y(), g.width(), g.height());
}

void ControlWidget::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!m_isSyncing) m_control->SetVisible(visible);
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
    if (event->button() == Qt::LeftButton) m_control->DblClick();
    m_control->MouseDown(MouseEventFromQt(*event, true));
}

}  // namespace verdane
