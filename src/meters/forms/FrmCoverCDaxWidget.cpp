/*
 * Runs the cover day's import as a modal dialog: the model gets its plan and day first, the base
 * window drives it, and the outcome is read from the model after exec, before the dialog goes.
 */
#include "meters/forms/FrmCoverCDaxWidget.h"

#include "meters/FCoverCDAX.h"

#include <memory>

namespace verdane::meters {

namespace {

std::unique_ptr<TfrmCoverCDax> newCoverCDaxForm(TPlan& plan, TCoverPoint& day) {
    auto form = std::make_unique<TfrmCoverCDax>();
    form->SetPlan(&plan);
    form->SetEvent(&day);
    return form;
}

}  // namespace

FrmCoverCDaxWidget::FrmCoverCDaxWidget(TPlan& plan, TCoverPoint& day, QWidget* parent)
    : MeterImportWidget(newCoverCDaxForm(plan, day), TfrmCoverCDax::Caption, parent) {}

TfrmCoverCDax& FrmCoverCDaxWidget::Model() const {
    // Holds because the constructor hands the base window a model of this very type.
    return static_cast<TfrmCoverCDax&>(form());
}

bool ShowCoverCDaxImport(TPlan& plan, TCoverPoint& day, QWidget* parent) {
    FrmCoverCDaxWidget dialog(plan, day, parent);
    dialog.exec();
    return !dialog.Model().Cancelled();
}

}  // namespace verdane::meters
