/*
 * Shows the days question as a modal window and carries the answer back to the model. The field is
 * filled once from the model in the constructor and written back only on OK. A file-scope scope
 * object registers the window with ReproQuickWindowScope.
 */
#include "screens/18-herd/events/qt/frmReproQuickDialog.h"

#include "controls/NumPanel.h"
#include "screens/18-herd/events/frmReproQuick.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdane {

TfrmReproQuickDialog::TfrmReproQuickDialog(TfrmReproQuick& model, QWidget* owner)
    : QDialog(owner), m_model(model) {
    setWindowTitle(TfrmReproQuick::Caption);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QString::fromStdString(model.Label1()), this);
    edtDays = new TNumPanel(this);
    edtDays->SetCaption(model.edtDaysCaption());
    edtDays->SetCaptionWidth(130);
    edtDays->SetDecimals(0);
    edtDays->setMinimumSize(200, 22);
    edtDays->SetAsInteger(model.Days());
    Label2 = new QLabel(QString::fromStdString(model.Label2()), this);
    auto* daysRow = new QHBoxLayout();
    daysRow->addWidget(edtDays);
    daysRow->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addLayout(daysRow);
    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnOK->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The days are stored before btnOKClick runs, so the model's handler works with the entered
    // number. Cancel does not store them.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.SetDays(edtDays->AsInteger());
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
    // Comes last, because the size hint must count all the rows added above.
    setFixedSize(sizeHint());
}

namespace {

// The window program shows the quick reproduction dialog through this.
class ReproQuickDialogWindow : public ReproQuickWindow {
public:
    void ShowModal(TfrmReproQuick& dialog) override {
        QWidget* mainWindow = QApplication::activeWindow();
        TfrmReproQuickDialog window(dialog, mainWindow);
        // Subtracting the dialog's own centre turns the target centre into a top-left corner:
        // centre (599, 499) and a 300 by 120 dialog give (450, 440). Without an active window the
        // position is left to Qt.
        if (mainWindow != nullptr)
            window.move(mainWindow->frameGeometry().center() - window.rect().center());
        window.exec();
    }
};

ReproQuickDialogWindow reproQuickDialogWindow;
// Declared after the window object, so it is destroyed first and the registration ends while the
// object still exists.
const ReproQuickWindowScope reproQuickDialogWindowScope(reproQuickDialogWindow);

}  // namespace

}  // namespace verdane
