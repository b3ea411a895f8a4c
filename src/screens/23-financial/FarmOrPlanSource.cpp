/*
 * Finds the plan behind a selected object by its type code, confirming a farm with a cast as well;
 * a null selection or one that is no store object gives null.
 */
#include "screens/23-financial/FarmOrPlanSource.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "farm/Farm.h"
#include "farm/Plan.h"

namespace verdane {

TPlan* FarmOrPlanOf(TUndoObject* selected) {
    auto* named = dynamic_cast<TStoreObject*>(selected);
    if (named == nullptr) return nullptr;
    switch (named->Code()) {
        case TypeCode::Farm:
            if (auto* farm = dynamic_cast<TFarm*>(named)) return farm->Plan();
            return nullptr;
        case TypeCode::Plan:
            return GetParentPlan(named);
        default:
            return nullptr;
    }
}

}  // namespace verdane
