/*
 * Asks the new-paddock question in a small window of fixed width, registered as the NewPaddock
 * runner during static initialization. Each button calls its handler in the plain half, which
 * closes the window through OnClose. The runner drops exec()'s result, so the choice has to be
 * read from the plain half.
 */
#include "screens/17-dialogs/qt/FrmNewPaddockDialog.h"

#include "screens/17-dialogs/FNewPaddock.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

QString newPaddockText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[maybe_unused]] const bool newPaddockRunnersRegistered = [] {
    LandDialogRunners().NewPaddock = [](TfrmNewPaddock& model) {
        FrmNewPaddockDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    return true;
}();

}  // namespace

FrmNewPaddockDialog::FrmNewPaddockDialog(TfrmNewPaddock& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(newPaddockText(TfrmNewPaddock::Caption));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QString::fromStdString(model.Label1()), this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    btnNew = new QPushButton(newPaddockText(TfrmNewPaddock::NewCaption), this);
    btnReassign = new QPushButton(newPaddockText(TfrmNewPaddock::ReassignCaption), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {btnNew, btnReassign, btnCancel}) {
        // Push buttons in a QDialog are auto-default; with that off, Enter presses none of the
        // three.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(btnNew, &QPushButton::clicked, this, [this] { m_model.btnNewClick(); });
    connect(btnReassign, &QPushButton::clicked, this, [this] { m_model.btnReassignClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    // Accepts whichever button was pressed, so the result code does not tell the answers apart.
    m_model.OnClose = [this] { accept(); };
    setFixedWidth(320);
}

FrmNewPaddockDialog::~FrmNewPaddockDialog() {
    // The callback captures this window and would dangle in the longer-lived model.
    m_model.OnClose = nullptr;
}

}  // namespace verdane
