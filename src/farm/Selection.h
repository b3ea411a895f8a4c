#pragma once

#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TFarm;
class TFarmContext;
class TFarmData;
class TPlan;
class TStoreObject;
class TUndoObject;

// The current selection of the farm tree: the selected object and farm unit, and what follows
// from them by the selected object's type code (root, farm, plan, enterprise, mob, block, list,
// context, calendar). Selecting keeps the process root's current farm in step. Created by the
// farm tree; not part of the object tree and owns nothing.
class TSelection {
public:
    using TNotifyEvent = std::function<void(TSelection& sender)>;

    TStoreObject* SelObject() const { return FSelObject; }
    void SetSelObject(TStoreObject* object);
    // -1 for the whole farm.
    int SelUnit() const { return FSelUnit; }
    void SetSelUnit(int unit);
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

    // Nothing selected, unit -1; fires no event.
    void Clear();
    void Change();

    // '?' when nothing is selected.
    char Code() const;
    bool Exists() const { return FSelObject != nullptr; }
    bool None() const { return FSelObject == nullptr; }
    std::string Name() const;
    TFarmData* FarmData() const;
    TFarm* Farm() const;
    TPlan* Plan() const;
    // Enterprises, mobs and blocks as the store objects of codes "E", "M" and "B".
    TStoreObject* Enterprise() const;
    TStoreObject* Mob() const;
    TStoreObject* Block() const;
    TUndoObject* List() const;
    TFarmContext* Context() const;
    TCalendar* Cal() const;

private:
    TStoreObject* FSelObject = nullptr;
    int FSelUnit = -1;
    TNotifyEvent FOnChange;
};

}  // namespace verdane
