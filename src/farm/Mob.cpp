/*
 * Keeps a mob's names, starting unit, identity and contract references as child objects, and an
 * allocation that is rebuilt from the starting unit. Whatever may change that unit (the setter,
 * undo and both readers) ends by touching the allocation, whose update handler then asks the mob
 * for the unit again.
 */
#include "farm/Mob.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "farm/Allocation.h"
#include "farm/Enterprise.h"
#include "finance/ContractPointer.h"

namespace verdane {

const ClassInfo& TMob::Info = RegisterClass<TMob>("TMob", 'M');

TMob::TMob(TUndoObject* parent)
    : TFarmObject(parent),
      FNames(std::make_unique<TMonthlyString>(this)),
      FInitialUnit(this),
      FLifetimeID(this),
      FAllocation(std::make_unique<TAllocation>(this)),
      FContractOn(std::make_unique<TContractPointer>(this)),
      FContractOff(std::make_unique<TContractPointer>(this)) {
    // The handler reads InitialUnit() and not the raw value, so a negative stored unit reaches the
    // allocation as 0. Capturing this is sound because the mob owns the allocation.
    FAllocation->SetOnUpdate(
        [this](TAllocation& allocation) { allocation.RebuildFromInitialUnit(InitialUnit()); });
}

// Defined here because the header only forward-declares TAllocation and TContractPointer, and
// unique_ptr needs the complete types to delete them.
TMob::~TMob() = default;

const ChildTable& TMob::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Names", 17, &ChildOf<&TMob::FNames>},
                                   {"ContractOn", 22, &ChildOf<&TMob::FContractOn>},
                                   {"ContractOff", 23, &ChildOf<&TMob::FContractOff>},
                                   {"InitialUnit", 130, &ChildOf<&TMob::FInitialUnit>},
                                   {"LifetimeID", 135, &ChildOf<&TMob::FLifetimeID>}});
    return table;
}

std::string TMob::Name() const {
    if (!Farm()) return FNames->Initial();
    const TMonthRange& display = *Cal()->Display();
    const TMonth* last = display.Months().Last();
    // A display range without months falls back to its start code at both ends, giving the name of
    // that single month.
    return FNames->GetComboString(display.Start1Code(), last ? last->Code() : display.Start1Code());
}

TEnterprise* TMob::Enterprise() const {
    return const_cast<TMob*>(this)->GetAncestor<TEnterprise>();
}

std::string TMob::LongName() const {
    const TEnterprise* enterprise = Enterprise();
    return (enterprise ? enterprise->Name() : std::string()) + ": " + Name();
}

std::string TMob::Caption() const {
    const TEnterprise* enterprise = Enterprise();
    return (enterprise ? enterprise->Caption() : std::string()) + " : " + Name();
}

std::int32_t TMob::InitialUnit() const {
    const std::int32_t unit = FInitialUnit.Value();
    return unit < 0 ? 0 : unit;
}

void TMob::SetInitialUnit(std::int32_t unit) {
    FInitialUnit.SetValue(unit);
    FAllocation->TouchAll();
}

// Deleting unit 2 sends a mob on unit 2 to 0 and one on 3 to 2, while one on 1 is not written at
// all.
void TMob::AdjustForUnitDeletion(std::int32_t unit) {
    const std::int32_t current = InitialUnit();
    if (current == unit)
        SetInitialUnit(0);
    else if (current > unit)
        SetInitialUnit(current - 1);
}

TContract* TMob::ContractOn() const {
    return FContractOn->Contract();
}

void TMob::SetContractOn(TContract* contract) {
    FContractOn->SetContract(contract);
}

TContract* TMob::ContractOff() const {
    return FContractOff->Contract();
}

void TMob::SetContractOff(TContract* contract) {
    FContractOff->SetContract(contract);
}

// The base class goes first, so the allocation is touched only once the older unit is back.
void TMob::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    FAllocation->TouchAll();
}

void TMob::ReadStream2(MemoryStream& s) {
    // Cleared before the read, so the previous identity cannot linger if the stream brings none.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    FAllocation->Clear();
    FAllocation->TouchAll();
}

char TMob::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    const char end = TFarmObject::ReadJSON(s);
    FAllocation->Clear();
    FAllocation->TouchAll();
    return end;
}

}  // namespace verdane
