/*
 * Detects a running session by connecting to a local socket and marks this process by listening on
 * it. Claim probes through AnotherRuns first and only then removes the old socket name and
 * listens; the mark lasts as long as m_server listens.
 */
#include "shell/qt/SingleInstance.h"

#include "platform/qt/MessageBoxTitle.h"

#include <QLocalSocket>
#include <QMessageBox>

#include <unistd.h>

namespace verdane {

namespace {

constexpr int instanceConnectMilliseconds = 300;

}  // namespace

TSingleInstance::TSingleInstance(std::string name) : m_name(std::move(name)) {
    // Limits the socket to the same user; it has to be set before listen to take effect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
}

std::string TSingleInstance::DefaultName() {
    return "VerdaneDairy-" + std::to_string(static_cast<unsigned long>(getuid()));
}

bool TSingleInstance::AnotherRuns() const {
    // Our own server is not another session, so it is not probed.
    if (m_server.isListening()) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(m_name));
    // Blocks the caller for at most 300 milliseconds.
    const bool answered = socket.waitForConnected(instanceConnectMilliseconds);
    socket.abort();
    return answered;
}

bool TSingleInstance::Claim() {
    if (m_server.isListening()) return true;
    // Listening would replace the socket of a session that runs; one left behind by a session
    // that ended answers nobody and is taken over.
    if (AnotherRuns()) return false;
    const QString name = QString::fromStdString(m_name);
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

bool AskSecondSession(const std::string& question, QWidget* parent) {
    QString text = QString::fromStdString(question);
    text.replace('\r', '\n');
    return ShowMessageBox(QMessageBox::Warning, parent, "Verdane Dairy", text,
                          QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace verdane
