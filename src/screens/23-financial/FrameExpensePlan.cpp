/*
 * Finds the selected expense plan and its farm's working plan, and passes the expense plan, the
 * lock, colour changes and tidying on to the inner frame made in the constructor. FExp and FPlan
 * are set by Refresh and are null until then, or when the selection is no expense plan.
 */
#include "screens/23-financial/FrameExpensePlan.h"

#include "Common/FarmObject.h"
#include "farm/Farm.h"
#include "finance/ExpensePlan.h"
#include "screens/23-financial/FrameExpenseYears.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameExpensePlan::Class() {
    return DeclareFrameDisplayClass<TFrameExpensePlan>("TFrameExpensePlan", TFrameReport::Class(),
                                                       {{}, "expenses"});
}

TFrameExpensePlan::TFrameExpensePlan() : FFrame(std::make_unique<TFrameExpenseYears>()) {
    Editable = true;
    FFinancial = true;
    HideTabs = true;
}

TFrameExpensePlan::~TFrameExpensePlan() = default;

void TFrameExpensePlan::Refresh() {
    TFrameReport::Refresh();
    Title().SetPageName("");
    FExp = dynamic_cast<TExpensePlan*>(SelObject());
    auto* farm = dynamic_cast<TFarm*>(FExp ? FindFarm(FExp) : nullptr);
    FPlan = farm ? farm->Plan() : nullptr;
    FCanEdit = true;
    // The lock goes in before the inner frame is refreshed, so that refresh already works with the
    // new state.
    FFrame->SetLocked(Locked());
    if (FFrame->SelObject() == FExp)
        FFrame->Refresh();
    else
        FFrame->SetSelObject(FExp);
}

void TFrameExpensePlan::RefreshColor() {
    TFrameReport::RefreshColor();
    if (FFrame) FFrame->RefreshColor();
}

void TFrameExpensePlan::TidyUp() {
    TFrameReport::TidyUp();
    FFrame->TidyUp();
}

}  // namespace verdane
