/*
 * Works out which farm, plan, enterprise, mob, block, context or calendar belongs to the selected
 * object, by its one-letter type code and then a cast or a walk up its owners. The static casts
 * rely on each code standing for one class. Selecting an object sets the root's current farm
 * before the change event fires, so listeners already see the new farm. The selected object is
 * only pointed to, so the selection has to be moved or cleared before that object is destroyed.
 */
#include "farm/Selection.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"

#include <string_view>

namespace verdane {

namespace {

bool isOneOf(char code, std::string_view codes) {
    return codes.find(code) != std::string_view::npos;
}

// The nearest owner above the object whose type code is `code`.
TStoreObject* ownerWithCode(const TUndoObject* object, char code) {
    // The walk starts at the parent, so the object itself never matches, and owners that are not
    // store objects are passed over.
    for (TUndoObject* o = object->Parent(); o; o = o->Parent())
        if (auto* store = dynamic_cast<TStoreObject*>(o); store && store->Code() == code)
            return store;
    return nullptr;
}

}  // namespace

void TSelection::SetSelObject(TStoreObject* object) {
    if (object == FSelObject) return;
    FSelObject = object;
    const char code = Code();
    // With nothing or the root selected there is no one farm to follow, so the current farm stays
    // as it was.
    if (code != TypeCode::NoSelection && code != TypeCode::AllFarms) {
        if (TFarmData* root = verdane::FarmData()) {
            // A farm unit has no farm of its own in the selection; its plan's farm becomes
            // current, so that selecting a unit of another farm does not make the first farm
            // current.
            TFarm* farm = Farm();
            if (code == 'U') {
                TPlan* plan = GetParentPlan(object);
                farm = plan ? plan->owningFarm() : nullptr;
            }
            root->SetCurrent(farm);
        }
    }
    Change();
}

void TSelection::SetSelUnit(int unit) {
    if (unit == FSelUnit) return;
    FSelUnit = unit;
    Change();
}

void TSelection::Clear() {
    FSelObject = nullptr;
    FSelUnit = -1;
}

void TSelection::Change() {
    if (FOnChange) FOnChange(*this);
}

char TSelection::Code() const {
    // '?' is in none of the code strings tested below, so an empty selection falls through them
    // before FSelObject is used.
    return FSelObject ? FSelObject->Code() : '?';
}

std::string TSelection::Name() const {
    return FSelObject ? FSelObject->Name() : std::string();
}

TFarmData* TSelection::FarmData() const {
    const char code = Code();
    if (code == TypeCode::AllFarms) return static_cast<TFarmData*>(FSelObject);
    if (isOneOf(code, "BEFGMPW")) return FSelObject->GetAncestor<TFarmData>();
    return nullptr;
}

TFarm* TSelection::Farm() const {
    const char code = Code();
    if (code == TypeCode::Farm) return static_cast<TFarm*>(FSelObject);
    // 'U' is not listed, so a farm unit gives nullptr here; SetSelObject therefore finds its farm
    // through the plan.
    if (isOneOf(code, "BEGMPW")) return FSelObject->GetAncestor<TFarm>();
    return nullptr;
}

TPlan* TSelection::Plan() const {
    const char code = Code();
    if (code == TypeCode::Plan) return static_cast<TPlan*>(FSelObject);
    // The farm lies above its plan, so it is asked for it directly; the codes below search upwards
    // instead.
    if (code == TypeCode::Farm) return static_cast<TFarm*>(FSelObject)->Plan();
    if (isOneOf(code, "BEGMW")) return GetParentPlan(FSelObject);
    return nullptr;
}

TStoreObject* TSelection::Enterprise() const {
    const char code = Code();
    if (code == TypeCode::Enterprise) return FSelObject;
    if (code == TypeCode::Mob) return ownerWithCode(FSelObject, 'E');
    return nullptr;
}

TStoreObject* TSelection::Mob() const {
    return Code() == 'M' ? FSelObject : nullptr;
}

TStoreObject* TSelection::Block() const {
    return Code() == 'B' ? FSelObject : nullptr;
}

TUndoObject* TSelection::List() const {
    return isOneOf(Code(), "BEM") ? FSelObject->Parent() : nullptr;
}

TFarmContext* TSelection::Context() const {
    const char code = Code();
    if (code == TypeCode::AllFarms) return &static_cast<TFarmData*>(FSelObject)->Context();
    if (isOneOf(code, "BEFGMPW")) {
        TFarm* farm = Farm();
        return farm ? &farm->Context() : nullptr;
    }
    // Other codes, a farm unit and no selection among them, fall back to the root's context, while
    // a listed object outside a farm gives nullptr.
    TFarmData* root = verdane::FarmData();
    return root ? &root->Context() : nullptr;
}

TCalendar* TSelection::Cal() const {
    const char code = Code();
    if (code == TypeCode::NoSelection) return nullptr;
    if (code == TypeCode::AllFarms) return &static_cast<TFarmData*>(FSelObject)->Cal();
    // There is no fallback to the root's calendar here: a farm unit, for which Farm gives nullptr,
    // has no calendar.
    TFarm* farm = Farm();
    return farm ? farm->FarmCal() : nullptr;
}

}  // namespace verdane
