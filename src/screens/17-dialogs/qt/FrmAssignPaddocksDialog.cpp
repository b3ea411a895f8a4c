/*
 * Shows the unassigned paddocks' plain half in a modal window and registers the runner that opens
 * it. Clicks go to the plain half, which answers through two hooks: OnChange refreshes the labels,
 * OK and the checklist, and OnClose ends the modal loop.
 */
#include "screens/17-dialogs/qt/FrmAssignPaddocksDialog.h"

#include "controls/MenuPanelWidget.h"
#include "screens/17-dialogs/FAssignPaddocks.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

// The initialiser is there for its side effect, storing the runner at start-up; the bool itself is
// not read.
[[maybe_unused]] const bool assignPaddocksRunnerRegistered = [] {
    LandDialogRunners().AssignPaddocks = [](TfrmAssignPaddocks& model) {
        FrmAssignPaddocksDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    return true;
}();

}  // namespace

FrmAssignPaddocksDialog::FrmAssignPaddocksDialog(TfrmAssignPaddocks& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QString::fromUtf8(TfrmAssignPaddocks::Caption.data(),
                                     static_cast<qsizetype>(TfrmAssignPaddocks::Caption.size())));
    auto* layout = new QVBoxLayout(this);
    Panel2 = new QLabel(this);
    Panel2->setWordWrap(true);
    layout->addWidget(Panel2);
    MenuPanel1 = new MenuPanelWidget(model.MenuPanel1(), this);
    layout->addWidget(MenuPanel1, 1);
    auto* bottom = new QHBoxLayout;
    lblCount = new QLabel(this);
    lblArea = new QLabel(this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bottom->addWidget(lblCount);
    bottom->addWidget(lblArea);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    // Neither button closes the window itself; it stays open until the plain half calls OnClose.
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    m_model.OnChange = [this] { showModel(); };
    // The dialog's result is Accepted whichever button led here, and the runner ignores it, so the
    // outcome has to be taken from the plain half.
    m_model.OnClose = [this] { accept(); };
    resize(360, 360);
    showModel();
}

// The plain half outlives the window and both hooks capture `this`, so they are cleared before a
// later change could call into a destroyed window.
FrmAssignPaddocksDialog::~FrmAssignPaddocksDialog() {
    m_model.OnChange = nullptr;
    m_model.OnClose = nullptr;
}

void FrmAssignPaddocksDialog::showModel() {
    Panel2->setText(QString::fromStdString(m_model.Panel2Caption()));
    lblCount->setText(QString::fromStdString(m_model.lblCount()));
    lblArea->setText(QString::fromStdString(m_model.lblArea()));
    btnOK->setEnabled(m_model.OKEnabled());
    MenuPanel1->update();
}

}  // namespace verdane
