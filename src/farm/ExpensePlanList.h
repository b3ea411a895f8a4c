#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan of the farm's expenses by year. Not built yet: beyond its name it holds no years, and
// stored ones are passed over.
class TExpensePlan : public TLaterBody<TFarmObject> {
public:
    static const ClassInfo& Info;
    explicit TExpensePlan(TUndoObject* parent) : TLaterBody<TFarmObject>(parent) {}
};

// The farm's expense plans (its child "ExpensePlans"). The regional default plans are not built
// yet, so none of the plans held is one.
class TExpensePlanList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TExpensePlanList(TUndoObject* parent) : TFarmList(parent, &TExpensePlan::Info) {}

    TExpensePlan* GetPlan(int i) const;
    // The regional defaults; not built yet, so nothing is added.
    void AddDefaultPlans();
    // The first plan that is not a regional default, the defaults being added to an empty list;
    // nullptr while there is none.
    TExpensePlan* Default();
};

}  // namespace verdane
