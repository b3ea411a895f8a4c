/*
 * Asks whether to add newly available data now or later. Each button only informs the plain half,
 * which then closes the window through OnClose.
 */
#include "screens/17-dialogs/qt/FrmDLDialogDialog.h"

#include "screens/17-dialogs/FDLDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

QString dlDialogText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FrmDLDialogDialog::FrmDLDialogDialog(TfrmDLDialog& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(dlDialogText(TfrmDLDialog::Caption));
    auto* layout = new QVBoxLayout(this);
    // The message breaks its lines with carriage returns.
    QString text = QString::fromStdString(m_model.lblText1());
    // For example, "a\rb" becomes "a\nb", which the label shows as two lines.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblText1 = new QLabel(text, this);
    lblText1->setWordWrap(true);
    layout->addWidget(lblText1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnYes = new QPushButton(dlDialogText(TfrmDLDialog::btnYes), this);
    btnNo = new QPushButton(dlDialogText(TfrmDLDialog::btnNo), this);
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    layout->addLayout(buttons);
    connect(btnYes, &QPushButton::clicked, this, [this] { m_model.btnYesClick(); });
    connect(btnNo, &QPushButton::clicked, this, [this] { m_model.btnNoClick(); });
    // OK() is read at the moment of closing, so the plain half must have settled its answer before
    // it calls OnClose; that answer becomes the dialog's result.
    m_model.OnClose = [this] { done(m_model.OK() ? Accepted : Rejected); };
}

// The plain half is not owned and may outlive the window, so the hook that captures `this` is
// removed.
FrmDLDialogDialog::~FrmDLDialogDialog() {
    m_model.OnClose = nullptr;
}

}  // namespace verdane
