#pragma once

#include "shell/MainDialogs.h"
#include "shell/MenuItemState.h"

namespace verdane {

class MainCommandSite;
class TFarm;
class TPlan;

// The Modify menu's items as its opening sets them.
struct TModifyMenuState {
    TMenuItemState CalibratePasture;
    TMenuItemState ModifyPasture;
    TMenuItemState ModifyNitrogen;
    TMenuItemState ModifyWeights;
    TMenuItemState ModifyNumbers;
    TMenuItemState ModifySales;
};

// mnuModifyClick over the window's current plan and current farm: with no plan every item is
// disabled and nothing else changes. Otherwise the plan is editable when it is not locked and
// the farm not read-only; the farm's working plan's pasture model status (0 not run, 1 some
// period infeasible, 2 feasible throughout) chooses the words of the pasture and numbers
// captions and whether the three feasibility tools are offered; Sell Stock shows for
// short-term farms, Numbers for long-term ones.
TModifyMenuState ModifyMenuState(TPlan* plan, TFarm* currentFarm);

// The Modify menu's commands: the five modify tools and pasture calibration, each through its
// form of MainDialogs().
class TMainModifyCommands {
public:
    explicit TMainModifyCommands(MainCommandSite& site) : m_site(site) {}

    // ShowAutoPGR, ShowAutoNitr, ShowAutoLwt, ShowAutoNumbers and ShowAutoSale: nothing with no
    // farm open; the nitrogen, live-weight and sale tools stop with "Farm is already feasible."
    // when the current plan's all-units model periods are feasible throughout; then the tool's
    // line is logged and its form runs on the current plan.
    void ShowModifyTool(TModifyTool tool);
    void ShowAutoPGR() { ShowModifyTool(TModifyTool::PGR); }
    void ShowAutoNitr() { ShowModifyTool(TModifyTool::Nitrogen); }
    void ShowAutoLwt() { ShowModifyTool(TModifyTool::Lwt); }
    void ShowAutoNumbers() { ShowModifyTool(TModifyTool::Numbers); }
    void ShowAutoSale() { ShowModifyTool(TModifyTool::Sale); }
    // "Calibrate Pasture": the form gets the current farm's working plan, modal.
    void itmCalibratePastureClick();

private:
    MainCommandSite& m_site;
};

// Whether a plan's all-units model periods are feasible in every period (running the model when
// they are not intact).
bool FeasibleThroughout(TPlan& plan);

}  // namespace verdane
