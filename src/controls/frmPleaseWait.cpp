#include "controls/frmPleaseWait.h"

#include "platform/notify/PleaseWait.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QShowEvent>

namespace verdane {

TfrmPleaseWait::TfrmPleaseWait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Please Wait"));
    setFixedSize(345, 56);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    lblMessage = new QLabel(QStringLiteral("This may take a few moments..."), this);
    QFont message(QStringLiteral("Tahoma"));
    message.setPixelSize(13);
    lblMessage->setFont(message);
    lblMessage->setWordWrap(true);
    lblMessage->setGeometry(0, 0, 345, 46);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(0, 46, 345, 10);
}

std::string TfrmPleaseWait::Message() const {
    return lblMessage->text().toStdString();
}

void TfrmPleaseWait::SetMessage(const std::string& message) {
    lblMessage->setText(QString::fromStdString(message));
}

int TfrmPleaseWait::Progress() const {
    return ProgressBar1->value();
}

void TfrmPleaseWait::SetProgress(int progress) {
    ProgressBar1->setValue(progress);
}

int TfrmPleaseWait::ProgressMax() const {
    return ProgressBar1->maximum();
}

void TfrmPleaseWait::SetProgressMax(int progressMax) {
    ProgressBar1->setMaximum(progressMax);
}

void TfrmPleaseWait::showEvent(QShowEvent* event) {
    if (const QWidget* owner = parentWidget()) {
        // The frame's corner goes where the client comes out centred on the owner's client.
        const QRect area = owner->window()->geometry();
        const QPoint frameOffset = pos() - geometry().topLeft();
        move(area.x() + (area.width() - width()) / 2 + frameOffset.x(),
             area.y() + (area.height() - height()) / 2 + frameOffset.y());
    }
    QDialog::showEvent(event);
}

std::unique_ptr<PleaseWaitHandler> RegisterPleaseWait(TfrmPleaseWait& form) {
    return std::make_unique<PleaseWaitHandler>(
        [&form](const std::string& message, int progressMax) {
            form.SetMessage(message);
            form.SetProgressMax(progressMax);
            form.show();
            QCoreApplication::processEvents();
        },
        [&form](int progress) {
            form.SetProgress(progress);
            QCoreApplication::processEvents();
        },
        [&form] { form.hide(); });
}

}  // namespace verdane
