/*
 * Asks which kinds of actuals to strip and passes the answer to m_model, which does the work. The
 * model's ticks set the boxes when the window is built, and OK copies the boxes back before
 * starting the strip. Cancel closes the dialog without touching the model.
 */
#include "screens/17-dialogs/qt/FrmStripActualsWidget.h"

#include "platform/notify/Notify.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

namespace verdane {

namespace {

// The parent is whichever window is active when the dialog is asked for. It may be null, and
// showEvent then leaves the placing to the system.
[[maybe_unused]] const bool stripActualsDialogRegistered = [] {
    MainDialogs().StripActuals = []() -> std::unique_ptr<TStripActualsDialog> {
        return std::make_unique<FrmStripActualsWidget>(QApplication::activeWindow());
    };
    return true;
}();

// The callers' tops of 24, 54 and 84 leave 10 pixels between boxes 20 high.
QCheckBox* stripActualsBox(const char* caption, int top, bool ticked, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setGeometry(24, top, 140, 20);
    box->setChecked(ticked);
    return box;
}

}  // namespace

FrmStripActualsWidget::FrmStripActualsWidget(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(TfrmStripActuals::Caption));
    FillEditorBackground(*this, clWhite);
    cbxCovers = stripActualsBox("Covers", 24, m_model.cbxCovers, this);
    cbxMilk = stripActualsBox("Milk Production", 54, m_model.cbxMilk, this);
    cbxCalving = stripActualsBox("Calving Spread", 84, m_model.cbxCalving, this);
    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    btnOK->move(8, 140);
    // Placed from its own width, so its right edge keeps the same 8-pixel margin that OK has on
    // the left.
    btnCancel->move(TfrmStripActuals::ClientWidth - 8 - btnCancel->width(), 140);
    setFixedSize(TfrmStripActuals::ClientWidth, TfrmStripActuals::ClientHeight);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmStripActualsWidget::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, for example on restoring a minimised window,
    // and must not move a dialog the user has placed. With a parent at x 100 and 800 wide, a
    // dialog 200 wide goes to 100 + 300 = 400.
    if (!event->spontaneous())
        if (const QWidget* owner = parentWidget()) {
            const QRect area = owner->window()->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    QDialog::showEvent(event);
}

void FrmStripActualsWidget::btnOKClick() {
    m_model.cbxCovers = cbxCovers->isChecked();
    m_model.cbxMilk = cbxMilk->isChecked();
    m_model.cbxCalving = cbxCalving->isChecked();
    try {
        m_model.btnOKClick();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does. The kinds stripped before the failure stay, each undoable.
        NotifyHandler::Message(error.what());
    }
    // Reached after a reported failure too, so the dialog closes either way.
    accept();
}

}  // namespace verdane
