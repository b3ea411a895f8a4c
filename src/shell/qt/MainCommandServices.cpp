/*
 * Carries out the main window's commands through Qt's application-wide services, and tells the
 * caller what kind of control has the focus. The object is a child of the window it refers to, so
 * Qt deletes it along with that window.
 */
#include "shell/qt/MainCommandServices.h"

#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "shell/qt/PermanentForms.h"
#include "shell/qt/frmAbout2.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>
#include <QWidget>

namespace verdane {

MainCommandServices::MainCommandServices(QWidget& window) : QObject(&window), m_window(window) {}

void MainCommandServices::OpenURL(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")) return;
    QDesktopServices::openUrl(url);
}

void MainCommandServices::OpenDocument(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void MainCommandServices::ShowAboutBox() {
    TfrmAbout2 about(&m_window);
    about.exec();
}

void MainCommandServices::ShowPrintPreview() {
    // The qualified name picks the free function; unqualified, the call would find this method and
    // recurse.
    verdane::ShowPrintPreview();
}

void MainCommandServices::ProcessMessages() {
    QApplication::processEvents();
}

TFocusedControl MainCommandServices::FocusedControl(bool& gridCanUseClipboard) const {
    // Set first so that every return leaves a defined value; only a focused report grid can turn
    // it true.
    gridCanUseClipboard = false;
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return TFocusedControl::Other;
    if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
        qobject_cast<QPlainTextEdit*>(focused))
        return TFocusedControl::TextEdit;
    if (auto* grid = dynamic_cast<ReportGridWidget*>(focused)) {
        gridCanUseClipboard = grid->grid().CanUseClipboard();
        return TFocusedControl::ReportGrid;
    }
    return TFocusedControl::Other;
}

}  // namespace verdane
