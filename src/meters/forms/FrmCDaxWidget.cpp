/*
 * Joins the shared import window to a TfrmCDax model that already has its plan and date, and hands
 * back the model's event once the modal dialog ends.
 */
#include "meters/forms/FrmCDaxWidget.h"

#include "meters/FCDAX.h"

#include <memory>

namespace verdane::meters {

namespace {

std::unique_ptr<TfrmCDax> newCDaxForm(TPlan& plan, std::int32_t date) {
    auto form = std::make_unique<TfrmCDax>();
    form->SetPlan(&plan);
    form->SetDate(date);
    return form;
}

}  // namespace

FrmCDaxWidget::FrmCDaxWidget(TPlan& plan, std::int32_t date, QWidget* parent)
    : MeterImportWidget(newCDaxForm(plan, date), TfrmCDax::Caption, parent) {}

TfrmCDax& FrmCDaxWidget::Model() const {
    // The cast holds because the constructor passes the base class nothing but a TfrmCDax.
    return static_cast<TfrmCDax&>(form());
}

void FrmCDaxWidget::enterDate(std::int32_t day) {
    Model().EnterDate(day);
}

TCoverPoint* ShowCDaxImport(TPlan& plan, std::int32_t date, QWidget* parent) {
    FrmCDaxWidget dialog(plan, date, parent);
    dialog.exec();
    return dialog.Model().Cancelled() ? nullptr : dialog.Model().Event();
}

}  // namespace verdane::meters
