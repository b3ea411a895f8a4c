#pragma once

#include "Common/FarmObject.h"
#include "Common/PlainLists.h"
#include "Common/SharedTypes.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TMob;

// A non-owning list of mobs (the cached visible mobs, screens' selections).
class TAuxMobList : public TAuxList<TMob> {
public:
    TMob* GetMob(int i) const { return GetItem(i); }
};

// The mobs of one enterprise, owned; every mob it makes is a dairy mob whatever species is
// asked. Each stored form writes the count, then per mob its species byte and its body; every
// reader empties the list first and, once the mobs are read, resolves their other-mob links and
// gives an aged mob the breeds and sex of the mob it ages from.
class TMobList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMobList(TUndoObject* parent);

    // Appends a new dairy mob and marks the list changed; the species is not used.
    TMob* AddSpeciesItem(TSpecies species);
    TMob* GetMob(int index) const;
    // The mobs whose Visible is true, kept until TouchVisible.
    const TAuxMobList& Visible();
    void TouchVisible() { m_visible.Touch(); }
    void Change() override;

    // Finders; names compare exactly and the first match in list order wins.
    TMob* FindByInitialName(std::string_view name) const;
    TMob* FindByName(std::string_view name, std::int32_t code) const;
    TMob* FindByExtendedName(std::string_view name) const;
    // The initial name, else the name at the code, else the name over the run.
    TMob* FindByName1(std::string_view name, std::int32_t code) const;
    TMob* MobByName(std::string_view name) const;
    // The names of the mobs that are not mixed-age.
    void FindAgeingMobs(std::vector<std::string>& names) const;
    // Adds the qualified names of the other mobs of a like class with a name at the code.
    void FindLikeMobs(const TMob& mob, std::vector<std::string>& names, bool withFarm,
                      bool withEnterprise, std::int32_t code) const;
    // Touches every mob's financial periods.
    void TouchAllFinancial();
    // Every mob moved by whole years.
    void MoveYear(std::int32_t years);
    // Deletes, front to back, every mob that can be deleted.
    void DeleteEmptyMobs();
    // The capital value at the position of every mob's display set, summed in list order.
    float GetCapitalValue(TPeriodPos when) const;

    // Sums over the mobs' display event sets, in list order.
    float StoreIncome() const;
    float PurchaseCost() const;
    float WorksIncome() const;
    // Every works sale counts, priced or not.
    std::int32_t WorksNumber() const;
    // The works carcass weight per head sold; 0 without head.
    float WorksMeanCwt() const;
    // The mobs of lactating cows.
    std::int32_t LactatingCowMobCount() const;
    // The mobs' money over the display range, summed in list order.
    float AnimalHealthCost() const;
    float Expenses() const;
    float Income() const;
    float Margin() const { return Income() - Expenses(); }
    // The first mob the cow model runs in the display range's last month; nullptr when none.
    TMob* FirstMilkingMob() const;

    // Calf mobs for the calves of the cows' run, found by name or created.
    TMob* FindOrCreateBobbyCalves(const TMob& cows, double date);
    TMob* FindOrCreateHeiferCalves(const TMob& cows, double date);
    TMob* FindOrCreateSeasonalCalves(const TMob& cows, bool isFemale, std::string_view name);

    // Unlinks the mob from the mobs that age from it before the list hides it.
    void DeleteItem(int index) override;

    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

    // Resolves the other-mob links and calf destinations and gives an aged mob the breeds and
    // sex of its source mob; every reader ends with it, and so does one that adds mobs itself.
    void ResolveMobLinks();

private:
    TMob* createCalfMob(const TMob& cows, TSexType sex, std::string_view name);
    std::int32_t calfStartAge(double date) const;

    TAuxMobList m_visible;
};

}  // namespace verdane
