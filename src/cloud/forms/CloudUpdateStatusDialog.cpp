/*
 * Shows a status-update model in Qt controls and sends the user's choices back to it. After a
 * choice the whole dialog is filled again, because one box may change what the model allows for
 * the others. Execute runs the model's FormShow, fills the controls, enters the modal loop and
 * returns the model's result.
 */
#include "cloud/forms/CloudUpdateStatusDialog.h"

#include "cloud/dialog/CloudUpdateStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <string>

namespace verdane {

CloudUpdateStatusDialog::CloudUpdateStatusDialog(TfrmCloudUpdateStatus& model, QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_month(new QLabel(this)),
      m_status(new QLabel(this)),
      m_updated(new QCheckBox(QString::fromUtf8(TfrmCloudUpdateStatus::UpdatedCaption), this)),
      m_verified(new QCheckBox(QString::fromUtf8(TfrmCloudUpdateStatus::VerifiedCaption), this)),
      m_monthLabel(new QLabel(QString::fromUtf8(TfrmCloudUpdateStatus::MonthCaption), this)),
      m_months(new QComboBox(this)),
      m_email(new QCheckBox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QString::fromUtf8(TfrmCloudUpdateStatus::Caption));
    QFont bold = m_month->font();
    bold.setBold(true);
    m_month->setFont(bold);
    auto* monthRow = new QHBoxLayout;
    monthRow->addWidget(m_monthLabel);
    monthRow->addWidget(m_months);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_month);
    layout->addWidget(m_status);
    layout->addWidget(m_updated);
    layout->addWidget(m_verified);
    layout->addLayout(monthRow);
    layout->addWidget(m_email);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    // The boxes use clicked, which setChecked does not emit, so the Fill that follows can set them
    // without calling these handlers again. The model has the last word: if it does not take the
    // new state, Fill puts the box back.
    connect(m_updated, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.edtUpdatedClick(checked);
        Fill();
    });
    connect(m_verified, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.edtVerifiedClick(checked);
        Fill();
    });
    // Activated, not a changed index: picking the month already shown is a choice too.
    connect(m_months, &QComboBox::activated, this, [this](int index) {
        if (m_isFilling) return;
        m_model.edtMonthChange(index);
        Fill();
    });
    connect(m_email, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.edtEmailClick(checked);
        Fill();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    // Covers Escape and the window's close button as well as Cancel, since all of them end in
    // reject.
    connect(this, &QDialog::rejected, this, [this] { m_model.btnCancelClick(); });
}

// The constructor does not call this, so month, status and the e-mail caption are blank until
// Execute or the caller does.
void CloudUpdateStatusDialog::Fill() {
    m_isFilling = true;
    m_month->setText(QString::fromStdString(m_model.lblMonth()));
    m_status->setText(QString::fromStdString(m_model.lblStatus()));
    m_status->setVisible(m_model.lblStatusVisible());
    m_updated->setChecked(m_model.edtUpdatedChecked());
    m_updated->setEnabled(m_model.edtUpdatedEnabled());
    m_verified->setChecked(m_model.edtVerifiedChecked());
    m_verified->setEnabled(m_model.edtVerifiedEnabled());
    // The list is rebuilt each time because the model may offer other months after an edit.
    // Clearing it drops the selection, so the index has to be set after the items are added; an
    // index of -1 shows no month.
    m_months->clear();
    for (const std::string& month : m_model.edtMonthItems())
        m_months->addItem(QString::fromStdString(month));
    m_months->setCurrentIndex(m_model.edtMonthIndex());
    m_months->setEnabled(m_model.edtMonthEnabled());
    m_monthLabel->setEnabled(m_model.edtMonthEnabled());
    m_email->setText(QString::fromStdString(m_model.edtEmailCaption()));
    m_email->setChecked(m_model.edtEmailChecked());
    m_email->setEnabled(m_model.edtEmailEnabled());
    m_ok->setEnabled(m_model.btnOKEnabled());
    m_cancel->setEnabled(m_model.btnCancelEnabled());
    m_isFilling = false;
}

// The order matters: Fill copies the state that FormShow leaves in the model. The answer comes
// from the model, not from the result of exec.
bool CloudUpdateStatusDialog::Execute() {
    m_model.FormShow();
    Fill();
    exec();
    return m_model.Result();
}

}  // namespace verdane
