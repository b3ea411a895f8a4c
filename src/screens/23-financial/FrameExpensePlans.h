#pragma once

#include "shell/FrameList.h"

namespace verdane {

class TExpensePlanList;

// The farm's expense plans as a list, the regional industry plans under their own header, with
// the selected plan's seasons beside them. A new plan gets one blank season; a copy of a built-in
// plan is an ordinary one. The list and the plans are the farm's.
class TFrameExpensePlans : public TFrameList {
public:
    static constexpr TColor HeaderColor = 0x00808000;
    static constexpr TColor HeaderTextColor = 0x00FFFFFF;

    TFrameExpensePlans();
    ~TFrameExpensePlans() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TExpensePlanList* Plans() const { return FPlans; }

    TStoreList* GetList() override;
    // "Dairy NZ" and the industry plans, then "Other" (or a divider when there is none) and the
    // other plans, each part in region-then-name order; a plain list without industry plans.
    void FillMenu() override;
    // The base's add ("Expense Plan 1" ...), then one blank season on the new plan.
    void AddItem() override;
    // The base's copy, made an ordinary plan.
    void DuplicateItem() override;
    void Refresh() override;

private:
    TExpensePlanList* FPlans = nullptr;
};

}  // namespace verdane
