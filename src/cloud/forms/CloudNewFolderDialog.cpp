/*
 * Connects a name field and two privacy choices to a new-folder model, which receives each change
 * as it happens and decides whether OK is enabled. The handlers are connected before the
 * constructor's first Fill, so a name written by Fill passes through the model's edtNameChange as
 * well. OK and Cancel both report to the model, whose OK is what Execute returns.
 */
#include "cloud/forms/CloudNewFolderDialog.h"

#include "cloud/dialog/CloudNewFolder.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

CloudNewFolderDialog::CloudNewFolderDialog(TfrmCloudNewFolder& model, QWidget* parent)
    : TAccentForm(parent),
      m_model(model),
      m_name(new QLineEdit(this)),
      m_public(new QRadioButton(this)),
      m_private(new QRadioButton(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QString::fromUtf8(TfrmCloudNewFolder::Caption));
    SetAccent(static_cast<TFormAccent>(TfrmCloudNewFolder::Accent));
    auto* fields = new QFormLayout;
    fields->addRow(QString::fromUtf8(TfrmCloudNewFolder::NameCaption), m_name);
    auto* choices = new QGroupBox(this);
    auto* choiceLayout = new QVBoxLayout(choices);
    choiceLayout->addWidget(m_public);
    choiceLayout->addWidget(m_private);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(choices);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.edtNameChange(text.toStdString());
        m_ok->setEnabled(m_model.btnOKEnabled());
    });
    // Listening to one button is enough: the two share a parent and exclude each other, so
    // choosing the public one unchecks this one. That toggles it with false and sets index 0;
    // checking it sets index 1.
    connect(m_private, &QRadioButton::toggled, this,
            [this](bool on) { m_model.SetRadioGroup1Index(on ? 1 : 0); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    // Attached to rejected rather than to the Cancel button, so Escape and the window's close
    // button reach the model too.
    connect(this, &QDialog::rejected, this, [this] { m_model.btnCancelClick(); });
    Fill();
}

void CloudNewFolderDialog::Fill() {
    m_name->setText(QString::fromStdString(m_model.edtName()));
    m_public->setText(QString::fromStdString(m_model.RadioGroup1()[0]));
    m_private->setText(QString::fromStdString(m_model.RadioGroup1()[1]));
    (m_model.IsPrivate() ? m_private : m_public)->setChecked(true);
    m_ok->setEnabled(m_model.btnOKEnabled());
}

bool CloudNewFolderDialog::Execute() {
    Fill();
    exec();
    return m_model.OK();
}

}  // namespace verdane
