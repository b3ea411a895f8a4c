/*
 * Connects a modal dialog to a scenario model that holds the choices and decides whether they are
 * accepted. Fill copies the model into the fields, typing sends the name back at each change, and
 * confirm writes base and name before it calls the model's OK. Execute returns the model's
 * Confirmed, not the dialog's result code.
 */
#include "shell/qt/NewScenarioDialog.h"

#include "shell/FNewScenario.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace verdane {

NewScenarioDialog::NewScenarioDialog(TfrmNewScenario& model, QWidget* parent)
    : QDialog(parent),
      m_model(model),
      m_base(new QComboBox(this)),
      m_name(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QString::fromUtf8(TfrmNewScenario::Caption));
    resize(311, 127);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Base Scenario"), m_base);
    fields->addRow(QStringLiteral("New Scenario Name"), m_name);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.SetName(text.toStdString());
        m_ok->setEnabled(m_model.OKEnabled());
    });
    connect(m_ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    // Escape and the window's close box reject the dialog without passing through cancel(), so the
    // model is told here. The Cancel button reaches the model twice, by cancel() and by this
    // signal, so the model's Cancel must bear being repeated.
    connect(this, &QDialog::rejected, this, [this] { m_model.Cancel(); });
}

void NewScenarioDialog::Fill() {
    m_base->clear();
    for (const std::string& caption : m_model.Captions())
        m_base->addItem(QString::fromStdString(caption));
    const auto& farms = m_model.Farms();
    // The position among the farms serves as the combo box index, so Captions and Farms must keep
    // the same order. A base that is not in the list gives -1, which selects nothing.
    const auto at = std::find(farms.begin(), farms.end(), m_model.Base());
    m_base->setCurrentIndex(at == farms.end() ? -1
                                              : static_cast<int>(std::distance(farms.begin(), at)));
    m_name->setText(QString::fromStdString(m_model.NameText()));
    // textChanged comes only when the text differs from what the field held, so a refill with the
    // same name relies on this line.
    m_ok->setEnabled(m_model.OKEnabled());
}

bool NewScenarioDialog::Execute() {
    Fill();
    exec();
    return m_model.Confirmed();
}

void NewScenarioDialog::confirm() {
    m_model.SetBaseIndex(m_base->currentIndex());
    m_model.SetName(m_name->text().toStdString());
    m_model.OK();
    // When the model does not confirm, the dialog stays open with the fields as typed.
    if (m_model.Confirmed()) accept();
}

void NewScenarioDialog::cancel() {
    m_model.Cancel();
    reject();
}

}  // namespace verdane
