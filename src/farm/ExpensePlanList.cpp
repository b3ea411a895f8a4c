/*
 * Holds a farm's expense plans as a typed list; Default first gives an empty list its chance to
 * fill, and yields nullptr when it is still empty afterwards.
 */
#include "farm/ExpensePlanList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TExpensePlan::Info = RegisterClass<TExpensePlan>("TExpensePlan");
const ClassInfo& TExpensePlanList::Info = RegisterClass<TExpensePlanList>("TExpensePlanList");

TExpensePlan* TExpensePlanList::GetPlan(int i) const {
    return static_cast<TExpensePlan*>(GetItem(i));
}

void TExpensePlanList::AddDefaultPlans() {}

TExpensePlan* TExpensePlanList::Default() {
    if (!Any()) AddDefaultPlans();
    return Any() ? GetPlan(0) : nullptr;
}

}  // namespace verdane
