#pragma once

#include "screens/17-dialogs/CostField.h"

#include <string>

namespace verdane {

class TExpenseModel;

// "Costs": a one-value cost editor; for nitrogen it shows the urea price beside the cost per kg
// of nitrogen and keeps the two in step (urea carries 46 % nitrogen, 460 kg N a tonne). The
// caller reads edtCost's value after OK.
class TfrmEditCosts {
public:
    static constexpr float UreaNitrogenPerTonne = 460.0f;

    TfrmEditCosts();

    std::string Caption = "Costs";
    // Not used by the form.
    TExpenseModel* Data = nullptr;
    bool OK() const { return FOK; }
    TCostField edtCost;
    // Hidden until the caller shows it.
    TCostField edtUrea;
    bool Label1Visible = false;
    // The note the caller shows there.
    std::string Label1Caption;

    // The nitrogen editor: caption "Nitrogen Fertiliser", the cost per kg N with 2 decimals and
    // the urea price beside it.
    void SetUpNitrogen(float costPerKgN, const std::string& currencySign);
    // While the urea field shows, each validated field sets the other.
    void edtCostValidate();
    void edtUreaValidate();
    void btnOKClick() { FOK = true; }
    void btnCancelClick() { FOK = false; }
    // The registered window, modally; without one OK stays false.
    void ShowModal();

private:
    bool FOK = false;
};

}  // namespace verdane
