#pragma once

#include "screens/17-dialogs/CostField.h"

namespace verdane {

class TExpenseModel;

// "Breeding Costs": the cost per submission of AI, ET and sexed semen of an expense year's
// model rates. Validating a field writes its value at once; the caller takes a snapshot first
// and undoes it when OK is false.
class TfrmEditBreedingCosts {
public:
    static constexpr const char* Caption = "Breeding Costs";

    TfrmEditBreedingCosts();

    TExpenseModel* Data = nullptr;
    bool Locked = false;
    bool OK() const { return FOK; }
    int Left = 0;
    int Top = 0;
    TCostField edtAI;
    TCostField edtET;
    TCostField edtSexed;

    // Fills the three fields from the model, read-only when locked.
    void FormShow();
    // The field's Value was entered: it goes into the model.
    void edtAIValidate();
    void edtETValidate();
    void edtSexedValidate();
    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }
    // The registered window, modally; without one OK stays false.
    void ShowModal();

private:
    bool FOK = false;
};

}  // namespace verdane
