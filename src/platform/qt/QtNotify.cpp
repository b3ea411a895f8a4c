#include "platform/qt/QtNotify.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <string>

namespace verdane {

namespace {

void postMessage(const std::string& text) {
    const QString message = QString::fromStdString(text);
    QMetaObject::invokeMethod(
        qApp,
        [message] {
            auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                                        message, QMessageBox::Ok);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        },
        Qt::QueuedConnection);
}

}  // namespace

QtNotify::QtNotify() : m_handler(postMessage, [] { QApplication::beep(); }) {}

}  // namespace verdane
