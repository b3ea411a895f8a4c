/*
 * Shows the paddock-match grid in a window and, during static initialization, puts the data
 * linker's forms in force and registers the runners for both this dialog and the TfrmDLDialog one.
 * The grid belongs to the frame inside the plain half; the window lends it a widget and repaints
 * when the frame asks. Button clicks go to the plain half, which reports back through
 * OnButtonsChanged and OnClose.
 */
#include "screens/17-dialogs/qt/FrmPaddockMatchDialog.h"

#include "cloud/DataLinkerDialogs.h"
#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "screens/17-dialogs/DataLinkerForms.h"
#include "screens/17-dialogs/FDLDialog.h"
#include "screens/17-dialogs/FFramePaddockMatch.h"
#include "screens/17-dialogs/FPaddockMatch.h"
#include "screens/17-dialogs/qt/FrmDLDialogDialog.h"

#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

QString paddockMatchText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The data linker's questions go to these dialogs for the whole run; a test's own scope nests
// over them.
TDataLinkerForms& paddockMatchForms() {
    // Built on the first call, so it is complete before the scope below takes hold of it. Statics
    // are destroyed in reverse order, so the forms also outlast that scope at exit.
    static TDataLinkerForms forms;
    return forms;
}
const DataLinkerDialogsScope paddockMatchFormsInForce(paddockMatchForms());

[[maybe_unused]] const bool paddockMatchRunnersRegistered = [] {
    // This runner serves the other dialog; it is registered here because the data linker's forms
    // are put in force here too.
    TfrmDLDialog::ShowRunner() = [](TfrmDLDialog& model) {
        FrmDLDialogDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    TfrmPaddockMatch::ShowRunner() = [](TfrmPaddockMatch& model) {
        FrmPaddockMatchDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    return true;
}();

}  // namespace

FrmPaddockMatchDialog::FrmPaddockMatchDialog(TfrmPaddockMatch& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(paddockMatchText(TfrmPaddockMatch::Caption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     QColor(GetRValue(TfrmPaddockMatch::Color), GetGValue(TfrmPaddockMatch::Color),
                            GetBValue(TfrmPaddockMatch::Color)));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    // The widget takes the frame's grid by reference and does not own it, hence the explicit
    // delete in the destructor.
    FairReport = new ReportGridWidget(m_model.Frame().FairReport(), this);
    layout->addWidget(FairReport, 1);
    auto* bottom = new QHBoxLayout;
    pnlHint = new QLabel(paddockMatchText(TfrmPaddockMatch::pnlHintCaption), this);
    bottom->addWidget(pnlHint, 1);
    btnOK = new QPushButton(paddockMatchText(TfrmPaddockMatch::btnOKCaption), this);
    btnCancel = new QPushButton(paddockMatchText(TfrmPaddockMatch::btnCancelCaption), this);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    // OK() is read at the moment of closing, so the model has to set it before calling OnClose.
    m_model.OnClose = [this] { done(m_model.OK() ? Accepted : Rejected); };
    m_model.OnButtonsChanged = [this] { showButtons(); };
    // update() only queues a paint, so several requests from one handler end in a single repaint.
    m_model.Frame().OnRepaint = [this] {
        FairReport->update();
        FairReport->paintPanel().update();
    };
    showButtons();
}

FrmPaddockMatchDialog::~FrmPaddockMatchDialog() {
    // All three callbacks capture this window. The third sits on the frame, not on the model
    // itself, and is easily missed when callbacks are added or removed.
    m_model.OnClose = nullptr;
    m_model.OnButtonsChanged = nullptr;
    m_model.Frame().OnRepaint = nullptr;
    // The grid's widget borrows the frame's grid: it goes first.
    delete FairReport;
    FairReport = nullptr;
}

// Runs once from the constructor, since the model's first state comes without an OnButtonsChanged
// call, and then on each such call.
void FrmPaddockMatchDialog::showButtons() {
    btnOK->setEnabled(m_model.btnOKEnabled());
    btnCancel->setEnabled(m_model.btnCancelEnabled());
    pnlHint->setVisible(m_model.pnlHintVisible());
}

}  // namespace verdane
