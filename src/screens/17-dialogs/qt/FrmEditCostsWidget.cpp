/*
 * Puts a cost model on screen as a fixed-size modal dialog and registers the call that opens it. A
 * validated field is read into the model, the model runs its own step for that field, and both
 * fields are then redrawn from the model, so a change in one can appear in the other. OK and
 * Cancel tell the model first and close the window after that.
 */
#include "screens/17-dialogs/qt/FrmEditCostsWidget.h"

#include "controls/NumPanel.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace verdane {

namespace {

[[maybe_unused]] const bool editCostsRegistered = [] {
    ValueEditorWindows().EditCosts = [](TfrmEditCosts& model) {
        FrmEditCostsWidget window(model, QApplication::activeWindow());
        window.exec();
    };
    return true;
}();

TNumPanel* costsField(QWidget* parent, int top) {
    auto* field = new TNumPanel(parent);
    field->setGeometry(12, top, 250, 21);
    field->SetCaptionWidth(90);
    field->SetFieldWidth(140);
    return field;
}

}  // namespace

FrmEditCostsWidget::FrmEditCostsWidget(TfrmEditCosts& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    edtCost = costsField(this, 12);
    edtUrea = costsField(this, 40);
    Label1 = new QLabel(this);
    Label1->setGeometry(12, 68, 250, 18);
    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    // Cancel is placed from the right edge and OK from Cancel's left side, so Cancel has to move
    // first.
    btnCancel->move(274 - btnCancel->width() - 8, 96);
    btnOK->move(btnCancel->x() - btnOK->width() - 8, 96);
    setFixedSize(274, 132);

    edtCost->OnValidate = [this](TEditPanel&) {
        ReadCostField(*edtCost, m_model.edtCost);
        m_model.edtCostValidate();
        showFields();
    };
    edtUrea->OnValidate = [this](TEditPanel&) {
        ReadCostField(*edtUrea, m_model.edtUrea);
        m_model.edtUreaValidate();
        showFields();
    };
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Enter can press the default button while a field still has the focus, so typed text is
        // validated before the model's OK step.
        edtCost->ValidateIfChanged();
        edtUrea->ValidateIfChanged();
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
}

void FrmEditCostsWidget::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as a restore from minimized;
    // refilling then could overwrite text being typed.
    if (!event->spontaneous()) {
        setWindowTitle(EditorText(m_model.Caption));
        showFields();
        Label1->setVisible(m_model.Label1Visible);
        Label1->setText(EditorText(m_model.Label1Caption));
    }
    QDialog::showEvent(event);
}

void FrmEditCostsWidget::showFields() {
    ShowCostField(*edtCost, m_model.edtCost);
    ShowCostField(*edtUrea, m_model.edtUrea);
}

}  // namespace verdane
