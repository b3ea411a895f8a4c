/*
 * Edits one cost and, once set up for nitrogen, converts between it and a urea price whenever
 * either field is validated. The urea field's visibility is the switch for that conversion.
 */
#include "screens/17-dialogs/FEditCosts.h"

#include "screens/17-dialogs/ValueEditorWindows.h"

namespace verdane {

TfrmEditCosts::TfrmEditCosts() {
    edtUrea.Visible = false;
}

void TfrmEditCosts::SetUpNitrogen(float costPerKgN, const std::string& currencySign) {
    Caption = "Nitrogen Fertiliser";
    edtCost.Caption = "Nitrogen Cost";
    edtCost.Suffix = currencySign + "/kg N";
    edtCost.Decimals = 2;
    edtCost.Value = costPerKgN;
    edtUrea.Visible = true;
    // A cost of 1.50 per kg N shows as 1.50 * 460 = 690 per tonne of urea.
    edtUrea.Value = costPerKgN * UreaNitrogenPerTonne;
    edtUrea.Suffix = currencySign + "/t Urea";
}

void TfrmEditCosts::edtCostValidate() {
    if (edtUrea.Visible) edtUrea.Value = edtCost.Value * UreaNitrogenPerTonne;
}

void TfrmEditCosts::edtUreaValidate() {
    if (edtUrea.Visible) edtCost.Value = edtUrea.Value / UreaNitrogenPerTonne;
}

void TfrmEditCosts::ShowModal() {
    FOK = false;
    if (const auto& window = ValueEditorWindows().EditCosts) window(*this);
}

}  // namespace verdane
