#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"
#include "platform/canvas/Color.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TEntExclusions;
class TMilkContract;
class TMilkProdSeason;
class TMob;
class TMobList;
class TMonthPeriodList;
class TPeriodList;
class TPlan;
class TStockFinancialPeriodList;
class TStockPeriodListSet;

// One entry of the pick list of the mobs a mob may age from: the text shown and its mob.
struct AgeingItem {
    std::string text;
    TMob* mob = nullptr;
};
using AgeingItems = std::vector<AgeingItem>;

// The mobs of one species that a plan runs, with what concerns the herd as a whole: the milk
// contract it supplies, the price set its stock is valued with, report exclusions, the milk of
// the seasons before the run and its result lists. Owned by the plan's enterprise list; owns its
// mob list. The species is not stored: an enterprise read from the tagged or JSON form is dairy.
class TEnterprise : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TEnterprise(TUndoObject* parent);
    ~TEnterprise() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'E'; }
    bool CanScale() const override { return true; }
    // The plan's caption, " : " and the name.
    std::string Caption() const override;

    // Asks before a rename would break transfers to farms that are not open; then the transfers
    // of all open farms are resolved again.
    void SetName(std::string_view name) override;
    // The warning a rename (or, while merging, a merge) gives for the farms named, which
    // transfers of this enterprise lead to but which are not open; empty for no farm.
    static std::string RenameWarning(const std::vector<std::string>& farms, bool merging);

    TSpecies Species() const { return FSpecies; }
    void SetSpecies(TSpecies species) { FSpecies = species; }
    std::int32_t Category() const { return FCategory.Value(); }
    void SetCategory(std::int32_t category) { FCategory.SetValue(category); }
    bool HarrowbyShow() const { return FHarrowbyShow.Value(); }
    void SetHarrowbyShow(bool on) { FHarrowbyShow.SetValue(on); }
    // A pale colour by the enterprise's position in its list (modulo 8); position 0 outside one.
    TColor HarrowbyColor() const;

    TMilkContract* MilkContract() const;
    void SetMilkContract(TMilkContract* contract);
    // The stored price set, else the farm's first, else none.
    TUndoObject* Schedule() const;
    void SetSchedule(TUndoObject* schedule);
    std::int32_t ScheduleIndex() const { return FSchedule.PIndex(); }
    void ResolveMilkContract();
    void ResolveSchedule();
    // Re-links the paddocks of every mob's wedge grazing records, once the plan's blocks are read.
    void Resolve();
    // Files before 6515: each year's calf rules take their mob's most recent name at the run's
    // first month, then every mob's names before that month are dropped.
    void ConvertCalfDestinations();

    TMobList& Mobs() const { return *FMobs; }
    // Adds, named with the plan's name, the mobs of a like class that `mob` may age from, in
    // list order: for a mixed-age mob the mixed-age ones; otherwise every other mob but a
    // single-age one no older at the start, and no mixed-age one when `mob` starts below 6
    // months.
    void FillAgeingList(AgeingItems& items, const TMob& mob) const;
    TEntExclusions& Exclusions() const { return *FExclusions; }
    // In long-term mode each read first rebuilds both records from the modelled year.
    TMilkProdSeason& MilkLastSeason();
    TMilkProdSeason& MilkThisSeason();
    // Before the first year of the run is dropped (months 12): the dropped months' net milk
    // becomes the records of the seasons before the new start. Any other count changes nothing.
    void CopyBackMilkProduction(std::int32_t months);
    // The records from the gross milk of the last 12 run months, unless still current; the
    // enterprise's change notice makes them stale.
    void EstablishLongTermPriorMilk();
    TStockPeriodListSet& StockPeriods() const { return *FStockPeriods; }
    TStockFinancialPeriodList& FinancialPeriods() const { return *FFinancialPeriods; }
    TMonthPeriodList& MonthPeriods() const { return *FMonthPeriods; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // Over the mixed-age mobs' display-range stock including off farm: the number-weighted
    // mean live weight, and sold plus died head per 100 opening head; 0 without animals.
    float AvgMatureWt() const;
    float AvgReplacementRate() const;

    // Fill handlers of the enterprise's lists: its mobs' stock of the sender's unit on the
    // ten-daily calendar (a grazed-off mob's only in the part including off farm), sales and
    // purchases by run month, and money by run month with the milk income of the contract the
    // enterprise supplies.
    void FillStockPeriods(TPeriodList& sender);
    void FillMonthPeriods(TPeriodList& sender);
    void FillFinancialPeriods(TPeriodList& sender);

    bool IsBreeding() const { return false; }
    float PeakCowsMilked() const { return 0.0f; }
    // No mobs, or any visible mob.
    bool Visible() const;
    // For a negative unit true; for an enterprise without mobs, whether the unit is its default
    // unit; else whether a mob is in the unit at some time of the display range (Unit...All: of
    // the run range).
    bool GetVisibleForUnit(int unit) const;
    bool GetVisibleForUnitAll(int unit) const;
    // A mob that is not empty and, for a unit that is not negative, is in it at some time of
    // the run range.
    bool GetAnyStock(int unit) const;
    // Some mob's periods of the month are pregnant or lactating.
    bool GetIsBreedingByMonth(std::int32_t code) const;
    std::int32_t DefaultUnit() const { return FDefaultUnit; }
    void SetDefaultUnit(std::int32_t unit) { FDefaultUnit = unit; }
    std::int32_t TreeViewCount() const { return FTreeViewCount; }
    void SetTreeViewCount(std::int32_t count) { FTreeViewCount = count; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    bool Importing() const { return FImporting; }
    void SetImporting(bool on) { FImporting = on; }
    bool Loading() const { return FLoading; }
    void SetLoading(bool on) { FLoading = on; }
    bool Merging() const { return FMerging; }
    // Copies every mob of the other enterprise into this one, keeps their ageing links among the
    // copies, then gives the other enterprise this one's name; deleting it is the caller's task.
    void MergeFrom(TEnterprise& other);
    // By the calving months of the cow mobs' matings: "Other" for any in December or January,
    // else "Spring and Autumn", "Spring" (July to November) or "Autumn" (February to June);
    // empty without matings.
    std::string CalvingSeasonAsString() const;

    void Change() override;
    // The enterprise's own lists and every mob's periods, stock and money lists.
    void TouchAll();
    // Every mob's Extend, then the exclusions' (FarmYears.cpp).
    void Extend(std::int32_t months);
    void TouchAllExceptMobs();
    // Every mob's money lists, then the enterprise's.
    void TouchFinancial();
    void RecoverMemory() override;
    void RefreshSets();
    // 'A', 'E', 'F', 'G' the working plan's areas; 'H', 'M', 'N', 'X' the mean numbers on the
    // farm of the unit's stock list over the days; 'T' 1; any other code 0.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;

    // Each read starts from a cleared identity and resolves the two references after it.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TPlan* owningPlan() const;
    void readLegacy(MemoryStream& s);
    void resolvePointers();
    // Adds the milk payments of the contract's seasons to the list's periods.
    void addMilkIncome(TStockFinancialPeriodList& list, float farmShare);

    std::unique_ptr<TStockPeriodListSet> FStockPeriods;
    bool FExpanded = false;
    std::unique_ptr<TEntExclusions> FExclusions;
    TUndoBoolean FHarrowbyShow;
    TUndoInteger FCategory;
    std::unique_ptr<TStockFinancialPeriodList> FFinancialPeriods;
    std::unique_ptr<TMonthPeriodList> FMonthPeriods;
    bool FRunning = false;
    std::unique_ptr<TMobList> FMobs;
    TSpecies FSpecies = TSpecies::spDairy;
    TUndoInteger FFutureExpansion1;
    TLifetimeID FLifetimeID;
    bool FImporting = false;
    bool FPriorMilkIntact = false;
    std::unique_ptr<TMilkProdSeason> FMilkLastSeason;
    std::unique_ptr<TMilkProdSeason> FMilkThisSeason;
    TUndoObjectPointer FMilkContract;
    TUndoObjectPointer FSchedule;
    std::int32_t FDefaultUnit = -1;
    std::int32_t FTreeViewCount = 0;
    bool FLoading = false;
    bool FMerging = false;
};

}  // namespace verdane
