#pragma once

#include "Common/FarmObject.h"
#include "farm/TreeImage.h"
#include "stock/StockTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

struct ClassInfo;
class Bitmap;
class TEnterprise;
class TMob;
class TPeriodList;
class TPlan;
class TStockFinancialPeriodList;
class TStockPeriodListSet;

// The plan's enterprises of one species, listed (not owned) for the farm tree, reports and the
// console. The list is refilled lazily: a touch marks it stale and the owning group list's
// GetGroup refills it. Not stored; it cannot be deleted, duplicated, renamed or scaled.
class TSpeciesGroup : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TSpeciesGroup(TUndoObject* parent);
    ~TSpeciesGroup() override;

    char Code() const override { return 'G'; }
    // The plan's caption, " : " and the group's name.
    std::string Caption() const override;
    bool CanDelete() const override { return false; }
    bool CanDuplicate() const override { return false; }
    bool CanRename() const override { return false; }
    bool CanScale() const override { return false; }

    TSpecies Species() const { return FSpecies; }
    void SetSpecies(TSpecies species) { FSpecies = species; }
    bool Intact() const { return FIntact; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }

    // The plan's enterprises of the species, in plan order.
    void FillEnterprises();
    // Over the list as it stands; none of these refill it.
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    TEnterprise* GetEnterprise(int index) const;
    int IndexOf(const TEnterprise* enterprise) const;
    int MobCount() const;
    // nullptr past the end.
    TMob* GetMob(int index) const;
    bool GetVisibleForUnit(int unit) const;
    bool GetVisibleForUnitAll(int unit) const;
    bool GetAnyForUnit(int unit) const;
    int GetCountForUnit(int unit) const;

    // Clears the enterprise list's intact flag and touches the result lists.
    void Touch();
    // The summed stock of the group's enterprises per farm unit, and their money per run month.
    TStockPeriodListSet& StockPeriods() const { return *FStockPeriods; }
    TStockFinancialPeriodList& FinancialPeriods() const { return *FFinancialPeriods; }
    // Fill handlers: the enterprises' stock of the sender's unit on the ten-daily calendar, and
    // per run month the month's money of every enterprise.
    void FillStockPeriods(TPeriodList& sender);
    void FillFinancialPeriods(TPeriodList& sender);
    // 'S', 'B', 'D' 0 unless the group is of sheep, beef or deer; 'A', 'E', 'F', 'G' the working
    // plan's areas; 'B', 'D', 'H', 'M', 'N', 'S', 'X' the mean numbers on the farm of the unit's
    // stock list over the days; 'T' 1; any other code 0.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;
    // 21 x 16: the animal of the species in silver on a white rounded frame.
    TTreeImage& Image() { return FImage; }
    void RebuildImage(Bitmap& bitmap);

private:
    std::vector<TEnterprise*> FList;
    std::unique_ptr<TStockPeriodListSet> FStockPeriods;
    std::unique_ptr<TStockFinancialPeriodList> FFinancialPeriods;
    bool FIntact = false;
    TSpecies FSpecies = TSpecies::spDairy;
    bool FExpanded = false;
    TTreeImage FImage;
};

// The plan's four species groups: sheep, beef, deer and dairy, in that order. Owned by the
// plan, which creates it with itself; owns the groups.
class TSpeciesGroupList : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TSpeciesGroupList(TUndoObject* parent);
    ~TSpeciesGroupList() override;

    char Code() const override { return 'g'; }

    // The group at the index, its enterprises refilled first when stale; nullptr outside 0..3.
    TSpeciesGroup* GetGroup(int index) const;
    int Count() const { return static_cast<int>(FList.size()); }
    int IndexOf(const TSpeciesGroup* group) const;
    void Touch();
    // Frees the groups.
    void Clear();

private:
    std::vector<std::unique_ptr<TSpeciesGroup>> FList;
};

}  // namespace verdane
