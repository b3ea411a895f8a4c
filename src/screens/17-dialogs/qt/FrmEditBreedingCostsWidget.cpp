/*
 * Edits three breeding costs in a modal window over a plain half it does not own. The first
 * showing fills the panels from the plain half's cost fields; each validated panel then writes its
 * value back and runs the matching validator. OK first settles any edit still pending, then tells
 * the plain half and closes.
 */
#include "screens/17-dialogs/qt/FrmEditBreedingCostsWidget.h"

#include "controls/NumPanel.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QShowEvent>

namespace verdane {

namespace {

[[maybe_unused]] const bool breedingCostsRegistered = [] {
    ValueEditorWindows().EditBreedingCosts = [](TfrmEditBreedingCosts& model) {
        FrmEditBreedingCostsWidget window(model, QApplication::activeWindow());
        window.exec();
    };
    return true;
}();

TNumPanel* breedingCostField(QWidget* parent, int top) {
    auto* field = new TNumPanel(parent);
    field->setGeometry(12, top, 250, 21);
    field->SetCaptionWidth(90);
    field->SetFieldWidth(140);
    field->SetReadOnlyColor(EditorReadOnlyColor);
    return field;
}

}  // namespace

FrmEditBreedingCostsWidget::FrmEditBreedingCostsWidget(TfrmEditBreedingCosts& model,
                                                       QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QString::fromUtf8(TfrmEditBreedingCosts::Caption));
    edtAI = breedingCostField(this, 12);
    edtET = breedingCostField(this, 40);
    edtSexed = breedingCostField(this, 68);
    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    // Cancel is placed first because OK is measured from it: Cancel starts at 274 - 75 - 8 = 191
    // and OK at 191 - 75 - 8 = 108.
    btnCancel->move(274 - btnCancel->width() - 8, 104);
    btnOK->move(btnCancel->x() - btnOK->width() - 8, 104);
    setFixedSize(274, 140);

    // Ties a panel to its field and validator. The field is captured by reference into the plain
    // half, which must therefore outlive the window. The value is stored before the validator
    // runs, so the validator sees the new one.
    const auto bind = [this](TNumPanel* panel, TCostField& field,
                             void (TfrmEditBreedingCosts::*validate)()) {
        panel->OnValidate = [this, panel, &field, validate](TEditPanel&) {
            ReadCostField(*panel, field);
            (m_model.*validate)();
        };
    };
    bind(edtAI, m_model.edtAI, &TfrmEditBreedingCosts::edtAIValidate);
    bind(edtET, m_model.edtET, &TfrmEditBreedingCosts::edtETValidate);
    bind(edtSexed, m_model.edtSexed, &TfrmEditBreedingCosts::edtSexedValidate);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Enter presses the default button without moving the focus, so the field being edited may
        // not have been validated yet.
        for (TNumPanel* panel : {edtAI, edtET, edtSexed}) panel->ValidateIfChanged();
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
}

void FrmEditBreedingCostsWidget::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored; reloading then would overwrite the user's edits.
    if (!event->spontaneous()) {
        m_model.FormShow();
        ShowCostField(*edtAI, m_model.edtAI);
        ShowCostField(*edtET, m_model.edtET);
        ShowCostField(*edtSexed, m_model.edtSexed);
        // The position is read after FormShow, so a place chosen there takes effect.
        move(m_model.Left, m_model.Top);
    }
    QDialog::showEvent(event);
}

}  // namespace verdane
