#pragma once

#include <string_view>

namespace verdane {

// The "Import Destination" dialog's plain half: asked when blocks or enterprises are imported
// into a farm of more than one plan, it records whether the user chose the plan or the actual
// scenario. The choice changes nothing: blocks and enterprises go into the working plan. The
// window has no close box, so one of the two buttons ends it.
class TfrmImportChooseScenario {
public:
    static constexpr std::string_view Caption = "Import Destination";
    static constexpr std::string_view Label1 = "Import into:";
    static constexpr std::string_view PlanCaption = "Plan";
    static constexpr std::string_view ActualCaption = "Actual";

    bool IsPlan() const { return FIsPlan; }
    void btnPlanClick() { FIsPlan = true; }
    void btnActualClick() { FIsPlan = false; }

private:
    bool FIsPlan = false;
};

}  // namespace verdane
