#include "controls/cePopupPanel.h"

#include "platform/qt/PainterCanvas.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <QtGui/qevent.h>

namespace verdane {

namespace {

const QEvent::Type closeRequest = static_cast<QEvent::Type>(QEvent::User + 0x1401);

// The stand-in for a thread mouse hook: installed on the application while a popup is open.
class PopupHook : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

PopupHook* g_hook = nullptr;
QPointer<TcePopupPanel> g_openPopup;

bool isCountedPress(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

bool PopupHook::eventFilter(QObject* watched, QEvent* event) {
    TcePopupPanel* popup = g_openPopup.data();
    if (popup == nullptr) return false;
    if (isCountedPress(event->type()) && watched->isWidgetType()) {
        const QWidget* target = static_cast<QWidget*>(watched);
        if (target != popup && !popup->isAncestorOf(target)) {
            QEvent request(closeRequest);
            QCoreApplication::sendEvent(popup, &request);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::ApplicationStateChange &&
        watched == QCoreApplication::instance()) {
        const auto state = static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
        if (state != Qt::ApplicationActive)
            popup->Hide();
        else
            popup->Show();
    }
    return false;
}

void installHook() {
    if (g_hook != nullptr) return;
    g_hook = new PopupHook;
    QCoreApplication::instance()->installEventFilter(g_hook);
}

void removeHook() {
    if (g_hook == nullptr) return;
    QCoreApplication::instance()->removeEventFilter(g_hook);
    delete g_hook;
    g_hook = nullptr;
}

}  // namespace

TcePopupPanel::TcePopupPanel()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(160, 160);
    m_focusConnection =
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget* from, QWidget* to) { FocusMoved(from, to); });
}

TcePopupPanel::~TcePopupPanel() {
    // QWidget's destructor frees the children next, and a focused child hands the focus on: the
    // change must not reach this half-destroyed popup.
    QObject::disconnect(m_focusConnection);
    if (g_openPopup == this) {
        removeHook();
        g_openPopup = nullptr;
    }
}

TcePopupPanel* TcePopupPanel::OpenPopup() {
    return g_openPopup.data();
}

void TcePopupPanel::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    update();
}

void TcePopupPanel::SetRaisedBevel(bool isRaised) {
    if (isRaised == m_hasRaisedBevel) return;
    m_hasRaisedBevel = isRaised;
    update();
}

bool TcePopupPanel::contains(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

void TcePopupPanel::Show() {
    m_isShown = true;
    installHook();
    g_openPopup = this;
    // A modal dialog blocks the input of every window outside its own: a popup that a field of
    // the dialog opens joins the dialog's windows.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this || (modal != nullptr && isAncestorOf(modal))) modal = nullptr;
    if (windowHandle() == nullptr) create();
    if (QWindow* window = windowHandle())
        window->setTransientParent(modal != nullptr ? modal->windowHandle() : nullptr);
    // A window shown anew comes on top; the stay-on-top hint keeps it there.
    show();
}

void TcePopupPanel::Hide() {
    hide();
    if (QWidget::mouseGrabber() != nullptr && contains(QWidget::mouseGrabber()))
        QWidget::mouseGrabber()->releaseMouse();
    if (!m_isShown) return;
    m_isShown = false;
    // A popup that a later one replaced as the open one leaves the hook to that one.
    if (g_openPopup == this) {
        removeHook();
        g_openPopup = nullptr;
    }
    if (OnHide) OnHide(*this);
}

void TcePopupPanel::FocusMoved(QWidget* from, QWidget* to) {
    if (!contains(from) || contains(to)) return;
    Hide();
    DoExit();
}

bool TcePopupPanel::event(QEvent* event) {
    if (event->type() == closeRequest) {
        Hide();
        return true;
    }
    return QWidget::event(event);
}

void TcePopupPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    const int w = width();
    const int h = height();
    canvas.brush() = {m_color, BrushStyle::Solid};
    canvas.fillRect({0, 0, w, h});
    if (!m_hasRaisedBevel) return;
    canvas.pen() = {clBtnHighlight, 1, PenStyle::Solid};
    canvas.moveTo(0, h - 1);
    canvas.lineTo(0, 0);
    canvas.lineTo(w - 1, 0);
    canvas.pen() = {clBtnShadow, 1, PenStyle::Solid};
    canvas.lineTo(w - 1, h - 1);
    canvas.lineTo(-1, h - 1);
}

}  // namespace verdane
