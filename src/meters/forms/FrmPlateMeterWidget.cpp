/*
 * Runs the plate-meter import modally: the model is given its plan and proposed date before the
 * base window first shows it, and dates entered there go back to it through enterDate.
 */
#include "meters/forms/FrmPlateMeterWidget.h"

#include "meters/FPlateMeter.h"

#include <memory>

namespace verdane::meters {

namespace {

std::unique_ptr<TfrmPlateMeter> newPlateMeterForm(TPlan& plan, std::int32_t date) {
    auto form = std::make_unique<TfrmPlateMeter>();
    form->SetPlan(&plan);
    form->SetDate(date);
    return form;
}

}  // namespace

FrmPlateMeterWidget::FrmPlateMeterWidget(TPlan& plan, std::int32_t date, QWidget* parent)
    : MeterImportWidget(newPlateMeterForm(plan, date), TfrmPlateMeter::Caption, parent) {}

TfrmPlateMeter& FrmPlateMeterWidget::Model() const {
    return static_cast<TfrmPlateMeter&>(form());
}

void FrmPlateMeterWidget::enterDate(std::int32_t day) {
    // No refresh is needed here, because the base window's date handler calls showModel right
    // after this.
    Model().EnterDate(day);
}

bool ShowPlateMeterImport(TPlan& plan, std::int32_t date, QWidget* parent) {
    FrmPlateMeterWidget dialog(plan, date, parent);
    dialog.exec();
    return !dialog.Model().Cancelled();
}

}  // namespace verdane::meters
