/*
 * Shows the schedule model's grid above a status bar in a modal window. The model belongs to the
 * caller and supplies the position, while this window reports showing and closing to it.
 */
#include "screens/17-dialogs/qt/FrmScheduleWidget.h"

#include "controls/ReportGridWidget.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QShowEvent>
#include <QStatusBar>

namespace verdane {

namespace {

constexpr int scheduleStatusHeight = 19;

[[maybe_unused]] const bool scheduleRegistered = [] {
    ValueEditorWindows().Schedule = [](TfrmSchedule& model) {
        FrmScheduleWidget window(model, QApplication::activeWindow());
        window.exec();
    };
    return true;
}();

}  // namespace

FrmScheduleWidget::FrmScheduleWidget(TfrmSchedule& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QString::fromUtf8(TfrmSchedule::Caption));
    FairReport1 = new ReportGridWidget(m_model.FairReport1(), this);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    resize(TfrmSchedule::Width, TfrmSchedule::Height);
}

FrmScheduleWidget::~FrmScheduleWidget() {
    delete FairReport1;
    FairReport1 = nullptr;
}

// Accepting, rejecting and closing the window all come through done(), so the model's closing step
// runs before the dialog is hidden.
void FrmScheduleWidget::done(int result) {
    m_model.FormClose();
    QDialog::done(result);
}

void FrmScheduleWidget::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // FormShow runs first, then the model's place is fitted to the work area around it, and
        // only then are Left and Top used for the window.
        m_model.FormShow();
        m_model.KeepInWorkArea(WorkAreaAt({m_model.Left, m_model.Top}));
        setGeometry(m_model.Left, m_model.Top, TfrmSchedule::Width, TfrmSchedule::Height);
        FairReport1->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void FrmScheduleWidget::resizeEvent(QResizeEvent* event) {
    // At a height of 350 the grid gets 331 pixels and the status bar the last 19.
    FairReport1->setGeometry(0, 0, width(), height() - scheduleStatusHeight);
    StatusBar1->setGeometry(0, height() - scheduleStatusHeight, width(), scheduleStatusHeight);
    QDialog::resizeEvent(event);
}

}  // namespace verdane
