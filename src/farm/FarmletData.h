#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Color.h"

#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TFarmletData;
class TPlan;
class TTreeViewUtil;
class TUnitIntake;

// One farm unit (farmlet) of a plan: a named part of the farm that blocks and mobs belong to.
// Owned by the unit list of its plan's unit data, or, as the whole-farm unit, by the unit data
// itself. Its icon is drawn on first use and kept until the colour changes.
class TFarmlet : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TFarmlet(TUndoObject* parent);
    ~TFarmlet() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'U'; }

    // The whole-farm unit reads as an empty name while the farm does not show farm units.
    std::string Name() const override;
    // Rebuilds the abbreviation from the new name (" and " counts as "&").
    void SetName(std::string_view name) override;
    // The stored abbreviation, else the first character of the name.
    std::string Abbrev() const;
    void SetAbbrev(std::string_view abbrev) { FAbbrev.SetValue(abbrev); }
    // The name with every "&" doubled.
    std::string Caption() const override;

    TColor Color() const { return static_cast<TColor>(FColor.Value()); }
    // An equal value does nothing; another marks the icon stale.
    void SetColor(TColor color);
    // The system's inactive-caption colour for the whole-farm unit.
    TColor HeaderColor() const;
    TColor TreeColor() const;
    TColor TextColor() const;
    TColor ContrastColor() const;
    // 14 x 12: the unit's colour (lightened for the whole farm) under a hill and a horizon.
    const Bitmap& GetBitmap();

    bool IsWholeFarm() const { return FIsWholeFarm; }
    void SetIsWholeFarm(bool on) { FIsWholeFarm = on; }
    // -1 for the whole-farm unit, else the position in the unit list.
    int SelfIndex() const;
    TFarmletData* Data() const;

    TUnitIntake& Intake() { return *FIntake; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }
    bool ShowSpecies() const { return FShowSpecies.Value(); }
    void SetShowSpecies(bool on) { FShowSpecies.SetValue(on); }
    bool ShowBlockGroups() const { return FShowBlockGroups.Value(); }
    void SetShowBlockGroups(bool on) { FShowBlockGroups.SetValue(on); }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    float TempMass() const { return FTempMass; }
    void SetTempMass(float mass) { FTempMass = mass; }
    bool IncludeInReport() const { return FIncludeInReport; }
    void SetIncludeInReport(bool on) { FIncludeInReport = on; }
    TTreeViewUtil& TreeViewUtil() { return *FTreeViewUtil; }

    void Touch();
    // Only a unit of a list of more than one unit that no block or mob of the plan is in at any
    // time of the run.
    bool CanDelete() const override;
    bool CanDuplicate() const override { return false; }
    bool CanRename() const override { return !FIsWholeFarm; }
    bool CanScale() const override { return false; }

    // Each read replaces the identity with the stored one.
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    Bitmap FBitmap;
    bool FBitmapIntact = false;
    TUndoColor FColor;
    TUndoString FAbbrev;
    bool FIsWholeFarm = false;
    std::unique_ptr<TUnitIntake> FIntake;
    bool FExpanded = false;
    float FTempMass = 0.0f;
    bool FIncludeInReport = true;
    std::unique_ptr<TTreeViewUtil> FTreeViewUtil;
    TLifetimeID FLifetimeID;
    TUndoBoolean FShowSpecies;
    TUndoBoolean FShowBlockGroups;
};

// The farm units of a plan, in order; a unit is addressed by its position.
class TFarmletList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TFarmletList(TUndoObject* parent);

    // Named "Farmlet n" with the first free n, in the first colour no unit has.
    TUndoObject* AddItem() override;
    // Moves the blocks (of every kind) and mobs of later units down by one, and those of the
    // deleted unit to unit 0.
    void DeleteItem(int index) override;
    TFarmlet* GetUnit(int index) const;
    TColor NextColor() const;

protected:
    // Readers make plain units: the stored ones bring their names and colours.
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;
};

// A plan's farm units with the built-in whole-farm unit, which stands for all of them and is
// never in the list. Owned by the plan. Invariant: the list holds at least one unit after
// construction and after every tagged or JSON read; any index outside it means the whole farm.
class TFarmletData : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TFarmletData(TUndoObject* parent);
    ~TFarmletData() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'u'; }

    TFarmletList& List() const { return *FList; }
    TFarmlet& WholeFarm() const { return *FWholeFarm; }
    int Count() const { return FList->Count(); }
    // The whole-farm unit for any index outside the list.
    TFarmlet* GetUnit(int index) const;
    int IndexOf(const TFarmlet* unit) const { return FList->IndexOf(unit); }
    void EnsureAtLeastOneUnitExists();
    // Empties the list; the whole-farm unit stays.
    void Clear();
    void TouchAll();
    // Marks the tree-row widths of the whole-farm unit and of every unit stale.
    void TouchTreeViewUtils();
    void ResetTempMass();
    bool ImagesIntact() const { return FImagesIntact; }
    void SetImagesIntact(bool on) { FImagesIntact = on; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    bool Creating() const { return FCreating; }

    void Change() override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

    static constexpr TColor WholeFarmColor = 0xDBCDBF;

private:
    void afterRead();

    std::unique_ptr<TFarmletList> FList;
    std::unique_ptr<TFarmlet> FWholeFarm;
    bool FImagesIntact = false;
    bool FExpanded = false;
    bool FCreating = true;
};

}  // namespace verdane
