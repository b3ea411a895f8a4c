/*
 * Decides which modify tools the menu offers and runs the one chosen. ModifyMenuState derives
 * visibility, enabling and captions from the plan, the farm and the model status, and then
 * disables the items whose maker is empty. ShowModifyTool does not rely on that menu state: it
 * tests the farm, maker and plan again, and for some tools feasibility, before it logs and opens
 * the dialog. The menu goes by the model's Status(), the click by the feasibility of the plan's
 * model periods.
 */
#include "shell/MainModifyCommands.h"

#include "farm/ActionLog.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/notify/Notify.h"
#include "shell/MainCommandSite.h"

#include <string>

namespace verdane {

namespace {

// What a click on a tool needs besides its maker: whether a feasible plan refuses it, and the line
// for the action log.
struct ModifyToolRow {
    bool checksFeasibility;
    const char* logLine;
};

// The tools that check feasibility are those the menu enables only while the status is not
// msFeasible. PGR and Numbers also serve a feasible plan, so they skip the check.
ModifyToolRow modifyToolRow(TModifyTool tool) {
    switch (tool) {
        case TModifyTool::PGR:
            return {false, "Modify PGR"};
        case TModifyTool::Nitrogen:
            return {true, "Modify Nitrogen"};
        case TModifyTool::Lwt:
            return {true, "Modify Lwt"};
        case TModifyTool::Numbers:
            return {false, "Modify Numbers"};
        case TModifyTool::Sale:
            break;
    }
    return {true, "Modify Sales"};
}

// The words before " Pasture Growth..." and " Numbers..." for the model status.
std::pair<const char*, const char*> modifyWords(TModelStatus status) {
    // The two words are opposites once the status is known: an infeasible plan gets "Increase
    // Pasture Growth..." and "Reduce Numbers...", a feasible one the reverse. An unknown status
    // gives no direction, hence "Adjust" for both.
    switch (status) {
        case TModelStatus::msUnknown:
            return {"Adjust", "Adjust"};
        case TModelStatus::msNotFeasible:
            return {"Increase", "Reduce"};
        case TModelStatus::msFeasible:
            break;
    }
    return {"Reduce", "Increase"};
}

}  // namespace

TModifyMenuState ModifyMenuState(TPlan* plan, TFarm* currentFarm) {
    TModifyMenuState state;
    TMenuItemState* items[] = {&state.CalibratePasture, &state.ModifyPasture, &state.ModifyNitrogen,
                               &state.ModifyWeights,    &state.ModifyNumbers, &state.ModifySales};
    // Everything starts disabled, so the early return without a plan or farm leaves no tool
    // usable.
    for (TMenuItemState* item : items) item->Enabled = false;
    if (!plan || !currentFarm) return state;

    const bool editable = !plan->Locked() && !currentFarm->ReadOnly();
    const TModelStatus status = currentFarm->Plan()->Model().Status();
    const bool longTerm = currentFarm->General().LongTerm();

    state.CalibratePasture.Visible = editable;
    state.CalibratePasture.Enabled = editable;
    // Exactly one of sales and numbers is visible, depending on whether the farm is long-term.
    state.ModifySales.Visible = !longTerm;
    state.ModifyNumbers.Visible = longTerm;

    const bool optimisable = editable && !plan->JustOptimised();
    // An unknown status counts as not feasible here. With an editable plan that is feasible and
    // not just optimised, pasture and numbers are enabled while nitrogen, weights and sales are
    // not.
    const bool infeasibleOrUnknown = editable && status != TModelStatus::msFeasible;
    state.ModifyPasture.Enabled = optimisable;
    state.ModifyNumbers.Enabled = optimisable;
    state.ModifyNitrogen.Enabled = infeasibleOrUnknown;
    state.ModifyWeights.Enabled = infeasibleOrUnknown;
    state.ModifySales.Enabled = infeasibleOrUnknown;

    const auto [pastureWord, numbersWord] = modifyWords(status);
    state.ModifyPasture.Caption = std::string(pastureWord) + " Pasture Growth...";
    state.ModifyNumbers.Caption = std::string(numbersWord) + " Numbers...";
    state.ModifyWeights.Caption = "Reduce Pasture Offered/Live Weights...";

    // The maker tests come last because RequireForm only disables: a registered maker cannot bring
    // back an item that the rules above turned off. Visibility stays as set.
    const TMainDialogMakers& makers = MainDialogs();
    RequireForm(state.CalibratePasture, static_cast<bool>(makers.CalibratePasture),
                "the pasture calibration form");
    RequireForm(state.ModifyPasture, static_cast<bool>(makers.ModifyPGR),
                "the pasture growth tool");
    RequireForm(state.ModifyNitrogen, static_cast<bool>(makers.ModifyNitrogen),
                "the nitrogen tool");
    RequireForm(state.ModifyWeights, static_cast<bool>(makers.ModifyLwt), "the live-weight tool");
    RequireForm(state.ModifyNumbers, static_cast<bool>(makers.ModifyNumbers), "the numbers tool");
    RequireForm(state.ModifySales, static_cast<bool>(makers.ModifySell), "the stock sale tool");
    return state;
}

bool FeasibleThroughout(TPlan& plan) {
    return plan.ModelPeriods().AllUnits().All().Feasible();
}

void TMainModifyCommands::ShowModifyTool(TModifyTool tool) {
    TFarmData& root = m_site.Root();
    if (root.None()) return;
    // A reference to the registered maker, not a copy; an empty one ends the command without a
    // message.
    const auto& make = MainDialogs().Modify(tool);
    TPlan* plan = m_site.CurrentPlan();
    if (!make || !plan) return;
    const ModifyToolRow row = modifyToolRow(tool);
    if (row.checksFeasibility && FeasibleThroughout(*plan)) {
        NotifyHandler::Message("Farm is already feasible.");
        return;
    }
    // Logged after the checks, so a refused click leaves no line.
    root.ActionLog().LogToFile(row.logLine);
    // The dialog lives for this one call and is destroyed on return, after Execute has finished.
    std::unique_ptr<TModifyDialog> form = make();
    form->SetPlan(plan);
    form->Execute();
}

void TMainModifyCommands::itmCalibratePastureClick() {
    TFarmData& root = m_site.Root();
    const auto& make = MainDialogs().CalibratePasture;
    if (!make || root.None()) return;
    root.ActionLog().LogToFile("Calibrate Pasture");
    std::unique_ptr<TCalibratePastureDialog> form = make();
    // The plan comes from the root's current farm, not from m_site.CurrentPlan() as in
    // ShowModifyTool; the root.None() test above must therefore stay ahead of this line.
    form->SetPlan(root.Current()->Plan());
    form->ShowModal();
}

}  // namespace verdane
