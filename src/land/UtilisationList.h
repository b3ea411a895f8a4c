#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/SharedTypes.h"
#include "Common/UndoValues.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// One named utilisation pattern: the percentage of the pasture on offer that grazing animals
// use, by calendar month. Owned by the farm's utilisation list; pastoral blocks point to it.
// Legacy body: the store object, ByMonth, System (no identity).
class TUtilisation : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TUtilisation(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Month 1 (January) to 12.
    float GetByMonth(int month) const { return FByMonth.GetValue(month); }
    // Stores a value of 0 to 100 and then touches the farm when the pattern is in use; any
    // other value (NaN included) stores nothing and only notifies, so an editor shows the old one.
    void SetByMonth(int month, float value);
    bool System() const { return FSystem.Value(); }
    void SetSystem(bool system) { FSystem.SetValue(system); }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    bool NearEnough(const TUtilisation& other) const { return Name() == other.Name(); }
    bool IsInUse() const override;
    bool CanDelete() const override { return !System() && !IsInUse(); }
    char Code() const override { return '@'; }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TUndoBoolean FSystem;
    TUndoSingleArray12 FByMonth;
    TLifetimeID FLifetimeID;
};

// The farm's utilisation patterns (child "Utilisations"), created with the two built-in ones.
class TUtilisationList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TUtilisationList(TUndoObject* parent,
                              const ClassInfo* itemClass = &TUtilisation::Info);

    // A new pattern named "Utilisation", then "Utilisation 2", ...; notifies.
    TUndoObject* AddItem() override;
    TUtilisation* GetUtilisation(int index) const;
    // The first pattern with the other's name, else a new copy of it.
    TUtilisation* FindOrCreateMatch(TUtilisation& pattern);
    // The pattern named `name` + " Custom": created from the template when missing, refreshed
    // from a template other than itself when present.
    TUtilisation* FindOrCreateCustom(std::string_view name, TUtilisation* templatePattern);
    // Clears the list and adds "100%" and "Dairy Default".
    void LoadDefaults();
};

}  // namespace verdane
