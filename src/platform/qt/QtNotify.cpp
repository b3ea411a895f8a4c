/*
 * Connects the program's notifications, pending-event waits and serial events to Qt's event loop.
 * Messages and serial tasks are queued on the application object and run later on its thread,
 * whereas the beep and the wait act at once.
 */
#include "platform/qt/QtNotify.h"

#include "platform/qt/MessageBoxTitle.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <functional>
#include <string>
#include <utility>

namespace verdane {

namespace {

void postDetailedMessage(const QString& title, const std::string& text,
                         const std::string& details) {
    const QString message = QString::fromStdString(text);
    const QString detailed = QString::fromStdString(details);
    QMetaObject::invokeMethod(
        qApp,
        [title, message, detailed] {
            // show() returns immediately, so the box must outlive this lambda; it is made on the
            // heap and WA_DeleteOnClose frees it.
            auto* box =
                new QMessageBox(QMessageBox::NoIcon,
                                title.isEmpty() ? QApplication::applicationDisplayName() : title,
                                message, QMessageBox::Ok);
            if (!detailed.isEmpty()) box->setDetailedText(detailed);
            FitTitle(*box);
            box->setAttribute(Qt::WA_DeleteOnClose);
            // Modality has to be set before show(), as it has no effect on a window already
            // visible.
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        },
        Qt::QueuedConnection);
}

}  // namespace

// The message lambdas hold their own copies of the title and never refer to this object.
QtNotify::QtNotify(std::string title)
    : m_handler([shown = QString::fromStdString(title)](
                    const std::string& text) { postDetailedMessage(shown, text, {}); },
                [] { QApplication::beep(); },
                [shown = QString::fromStdString(title)](const std::string& text,
                                                        const std::string& details) {
                    postDetailedMessage(shown, text, details);
                }),
      m_pendingEvents([] { QApplication::processEvents(); }),
      m_serialDispatch([](std::function<void()> task) {
          QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
      }) {}

}  // namespace verdane
