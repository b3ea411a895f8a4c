/*
 * Blocks the caller in a nested event loop until a cloud request has finished, while a poll timer
 * checks for completion and for the user's cancellation. For that time an application-wide event
 * filter drops input, close requests and timers outside the progress window. The constructor
 * installs Wait as the cloud wait hook and the destructor takes it out again.
 */
#include "cloud/forms/CloudRequestWait.h"

#include "cloud/CloudConnect.h"
#include "cloud/CloudError.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace verdane {

namespace {

constexpr int PollMilliseconds = 20;

// Stops, for the length of a request, everything but repaints and the progress window.
class RequestEventFilter : public QObject {
public:
    RequestEventFilter(QWidget* allowed, const QObject* poll) : m_allowed(allowed), m_poll(poll) {}

    // Returning true swallows the event. A refused close is also marked ignored, so that its
    // sender does not take it as accepted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (event->isInputEvent()) return !isInAllowedWindow(watched);
        if (type == QEvent::Close && !isInAllowedWindow(watched)) {
            event->ignore();
            return true;
        }
        // A window's own timers are Qt's (its update requests); they keep repaints going.
        if (type == QEvent::Timer)
            return watched != m_poll && !watched->isWindowType() && !isInAllowedWindow(watched);
        return false;
    }

private:
    // Input and close requests reach a window's QWindow before its widgets.
    bool isInAllowedWindow(const QObject* object) const {
        // With no progress window nothing is let through: all input is dropped.
        if (m_allowed == nullptr) return false;
        if (object != nullptr && object == m_allowed->windowHandle()) return true;
        for (; object != nullptr; object = object->parent())
            if (object == m_allowed) return true;
        return false;
    }

    QWidget* m_allowed;
    const QObject* m_poll;
};

}  // namespace

CloudRequestWait::CloudRequestWait(WindowSource progressWindow, StateSource progressState)
    : m_progressWindow(std::move(progressWindow)), m_progressState(std::move(progressState)) {
    // The hook captures this, so it must not outlive the object; the destructor replaces it with
    // an empty one.
    SetCloudWaitHook([this](const std::function<bool()>& isFinished,
                            const std::function<void()>& cancel) { Wait(isFinished, cancel); });
}

CloudRequestWait::~CloudRequestWait() {
    SetCloudWaitHook({});
}

void CloudRequestWait::Wait(const std::function<bool()>& isFinished,
                            const std::function<void()>& cancel) const {
    if (isFinished()) return;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollMilliseconds);
    // Cancellation is passed on once, however many polls see it. The loop does not end there: it
    // runs until isFinished is true, so the worker is done when Wait returns.
    bool isCancelSent = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const TfrmCloudSyncDialog* state = m_progressState ? m_progressState() : nullptr;
        if (!isCancelSent && state != nullptr && state->CancelVisible() && state->Cancelled()) {
            cancel();
            isCancelSent = true;
        }
        if (isFinished()) loop.quit();
    });
    RequestEventFilter filter(m_progressWindow ? m_progressWindow() : nullptr, &poll);
    QCoreApplication::instance()->installEventFilter(&filter);
    poll.start();
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

}  // namespace verdane
