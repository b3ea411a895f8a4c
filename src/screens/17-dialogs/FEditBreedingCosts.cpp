/*
 * Copies the three breeding rates from the expense model into the fields when the form shows, and
 * writes each rate back as soon as its field is validated. OK and Cancel only set a flag, so
 * neither of them stores or restores a rate.
 */
#include "screens/17-dialogs/FEditBreedingCosts.h"

#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseModel.h"
#include "screens/17-dialogs/ValueEditorWindows.h"

namespace verdane {

TfrmEditBreedingCosts::TfrmEditBreedingCosts() {
    edtAI.Caption = "AI";
    edtET.Caption = "ET";
    edtSexed.Caption = "Sexed Semen";
    for (TCostField* field : {&edtAI, &edtET, &edtSexed}) {
        field->Suffix = "$/submission";
        field->Decimals = 2;
    }
}

void TfrmEditBreedingCosts::FormShow() {
    if (Data) {
        TExpenseBreeding& breeding = Data->Breeding();
        edtAI.Value = breeding.AI().Value();
        edtET.Value = breeding.ET().Value();
        edtSexed.Value = breeding.Sexed().Value();
    }
    // Outside the model check, so the fields follow Locked even without a model.
    for (TCostField* field : {&edtAI, &edtET, &edtSexed}) field->ReadOnly = Locked;
}

void TfrmEditBreedingCosts::edtAIValidate() {
    // Without a model, or when locked, the entry stays in the field and no rate changes.
    if (Data && !Locked) Data->Breeding().AI().SetValue(edtAI.Value);
}

void TfrmEditBreedingCosts::edtETValidate() {
    if (Data && !Locked) Data->Breeding().ET().SetValue(edtET.Value);
}

void TfrmEditBreedingCosts::edtSexedValidate() {
    if (Data && !Locked) Data->Breeding().Sexed().SetValue(edtSexed.Value);
}

void TfrmEditBreedingCosts::ShowModal() {
    FOK = false;
    if (const auto& window = ValueEditorWindows().EditBreedingCosts) window(*this);
}

}  // namespace verdane
