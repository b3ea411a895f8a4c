/*
 * Asks whether an import goes to the plan or the actual side, and lets neither Escape nor the
 * window's own close dismiss the question. A button's handler first tells the model of the choice
 * and then accepts, so the model knows by the time exec returns. The model is held by reference
 * and has to outlive the dialog.
 */
#include "screens/17-dialogs/qt/FrmImportChooseScenarioDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace verdane {

namespace {

// The size is passed along because a string_view need not end in a null.
QString chooseScenarioText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FrmImportChooseScenarioDialog::FrmImportChooseScenarioDialog(TfrmImportChooseScenario& model,
                                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(model) {
    setWindowTitle(chooseScenarioText(TfrmImportChooseScenario::Caption));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(chooseScenarioText(TfrmImportChooseScenario::Label1), this);
    layout->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    btnPlan = new QPushButton(chooseScenarioText(TfrmImportChooseScenario::PlanCaption), this);
    btnActual = new QPushButton(chooseScenarioText(TfrmImportChooseScenario::ActualCaption), this);
    buttons->addWidget(btnPlan);
    buttons->addWidget(btnActual);
    layout->addLayout(buttons);
    connect(btnPlan, &QPushButton::clicked, this, [this] {
        m_model.btnPlanClick();
        accept();
    });
    connect(btnActual, &QPushButton::clicked, this, [this] {
        m_model.btnActualClick();
        accept();
    });
}

void FrmImportChooseScenarioDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would turn Escape into reject, so the key stops here.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// Accepting hides the dialog without a close event: only the window's own close comes here.
void FrmImportChooseScenarioDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace verdane
