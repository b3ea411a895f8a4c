#include "platform/qt/QtNotify.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

#include <string>

namespace verdane {

namespace {

void postDetailedMessage(const std::string& text, const std::string& details) {
    const QString message = QString::fromStdString(text);
    const QString detailed = QString::fromStdString(details);
    QMetaObject::invokeMethod(
        qApp,
        [message, detailed] {
            auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                                        message, QMessageBox::Ok);
            if (!detailed.isEmpty()) box->setDetailedText(detailed);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        },
        Qt::QueuedConnection);
}

void postMessage(const std::string& text) {
    postDetailedMessage(text, {});
}

}  // namespace

QtNotify::QtNotify()
    : m_handler(postMessage, [] { QApplication::beep(); }, postDetailedMessage) {}

}  // namespace verdane
