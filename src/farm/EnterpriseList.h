#pragma once

#include "Common/FarmObject.h"
#include "finance/MilkPriceType.h"
#include "stock/StockTypes.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TEnterprise;
class TMob;

// A plan's enterprises, which own the mobs. Owned by the plan.
class TEnterpriseList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TEnterpriseList(TUndoObject* parent);

    // Named "Enterprise", then "Enterprise 2", 3, ...: the first name no enterprise bears.
    TUndoObject* AddItem() override;
    // Deletes the enterprise's mobs first, so that undo restores them with it.
    void DeleteItem(int index) override;
    TEnterprise* GetEnterprise(int index) const;

    // Exact names; nullptr when there is none.
    TEnterprise* FindByName(std::string_view name) const;
    // The first enterprise of the species, else a new one named after it.
    TEnterprise* FindOrCreateEnterprise(TSpecies species);
    // The first enterprise of the species with that name, else a new one.
    TEnterprise* FindOrCreateEnterprise1(std::string_view name, TSpecies species);
    // A visible mob by its name at the display range's first month, else by the enterprise
    // name, ": " and that name.
    TMob* FindMobByName(std::string_view name) const;
    // The enterprise of this list that a mob of another plan belongs in: the one of a mob it
    // is the extension template's list of, else one of its enterprise's name and species, else
    // one of the species, else a new one.
    TEnterprise* FindEnterpriseFor(const TMob& mob);
    TMob* FindMobByLongName(std::string_view name) const;

    // Mobs counted enterprise by enterprise, each enterprise's mobs in order.
    int MobCount() const;
    // nullptr past the end.
    TMob* GetMob(int index) const;
    int MobIndexOf(const TMob* mob) const;
    int GetCountBySpecies(TSpecies species) const;
    // The index-th enterprise (from 0) of the species; nullptr past the end.
    TEnterprise* GetEnterpriseBySpecies(TSpecies species, int index) const;
    // Some enterprise supplies a milk contract of that pricing.
    bool GetAnyMilk(TMilkPriceType pricing) const;
    // Sums of the enterprises' mob list totals over the display range.
    float PurchaseCost() const;
    float StoreIncome() const;
    float WorksIncome() const;
    float AnimalHealthCost() const;
    float Expenses() const;
    float Income() const;
    float Margin() const { return Income() - Expenses(); }
    // Over the dairy enterprises only.
    std::int32_t LactatingCowMobCount() const;

    void TouchAll();
    // Every enterprise's mob list moves by whole years (FarmYears.cpp).
    void MoveYear(std::int32_t years);
    void TouchAllFinancial();
    void RefreshSets();

    // Also drops every mob list's cached visible mobs.
    void Change() override;
    // From file version 5531 the list form; before it a count of species and mob records, which
    // can hold no mob yet.
    void ReadStream(MemoryStream& s) override;
    // Each read reports one change at its end.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

protected:
    // Readers make plain enterprises: the stored ones bring their names.
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    void readLegacy(MemoryStream& s);
};

}  // namespace verdane
