#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"
#include "Common/ValueLists.h"
#include "model/CacheSingle.h"
#include "stock/StockAccess.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TBlocks;
class TBVYears;
class TCoverEventList;
class TCoverLog;
class TCoverLogList;
class TDailyBoolean;
class TDailySingle;
class TDairyShare;
class TDecayList;
class TEnterpriseList;
class TExpensePlan;
class TFarm;
class TFarmContext;
class TFarmletData;
class TFeed;
class TFeedWedge;
class TLandPeriodListSet;
class TMilkPeriodList;
class TModelPeriodListSet;
class TMonthlyReportData;
class TMonthPeriodList;
class TMultiBlockPastureModel;
class TOldCoverData;
class TOverseerPlanFields;
class TPaddockList;
class TPeriodList;
class TPastureModel;
class TPeriodList;
class TPlanCalvingYearList;
class TPlanFinancialPeriodList;
class TQAIssueList;
class TSpeciesGroupList;
class TStockPeriodListSet;
class TSupplementList;
class TTreeViewUtil;

enum class TSpecies : std::uint8_t;

// How stock capital value is priced.
enum class TCapValMethod : std::int32_t { cmStoreFixed = 0, cmTax = 1, cmStore = 2, cmZero = 3 };

// One scenario of a farm: its land, herd, supplements, covers, actual milk, the links to the
// farm's expense plan and sharing scheme, and every result list the models fill for it. Owned
// by the farm's plan list; the last plan of that list is the farm's working plan. The plan owns
// everything it holds except ExpensePlan and Sharing, which point into lists of the farm, and
// the year-extension template, which only points. Result lists are not stored; any change below
// the plan marks them stale (Change), and they are refilled when next read.
class TPlan final : public TFarmObject, public StockPlanAccess {
public:
    static const ClassInfo& Info;
    explicit TPlan(TUndoObject* parent);
    ~TPlan() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    char Code() const override { return 'P'; }
    // The name of the farm.
    std::string Caption() const override;
    bool CanDelete() const override { return false; }
    bool CanDuplicate() const override { return false; }
    bool CanRename() const override { return false; }

    // Touches every result of the plan (blocks, supplements, units, result lists, caches), then
    // passes the change up; nothing happens while the plan is being created. While the farm is
    // being read the touches wait, and LoadEnded does them once: a read changes every value.
    void Change() override;
    // The farm's read has ended: the touches and the display refresh it held back, once.
    void LoadEnded();
    bool FarmLoading() const;

    // Stored forms (PlanPersistence.cpp). The tagged form first drops the actual milk series'
    // items before the month preceding the run, also when asked for its size, which its owner
    // asks first. Tagged and JSON reads resolve the expense plan and sharing scheme and unlock the
    // plan. The legacy form branches on the file version being read and writes the current
    // layout.
    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    // Every form holds the old covers as the cover log gives them: the JSON and XML writers, and
    // the fixed-order one, copy the log back first, as the tagged one does. The JSON and XML
    // writers set the blocks' display places before the old blocks, written first.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;
    // The blocks once: OldBlocks is the pastoral list again. All three also take the paddocks
    // in no block, which are no stored child.
    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

    TFarm* owningFarm() const;
    TFarmContext* Context() const;
    bool Active() const;
    bool ShowFarmlets() const;
    bool ShowSpecies() const;
    bool ShowBlockGroups() const;

    // Empties the pastoral blocks, the old and the current covers, the enterprises, the monthly
    // reports and the farm units.
    void Clear();
    // The generic copy, then the enterprises' milk contracts are resolved.
    void Assign(TUndoObject& source) override;
    // The species of the enterprises, each once in enterprise order, joined by "/".
    std::string SpeciesList() const;
    // Blocks (of every kind) and mobs whose initial unit lies beyond the farm units move to
    // unit 0.
    void EnsureValidUnits();
    void ResolveMilkContracts();
    // Gives every mob not yet on wedge numbers its herd numbers in its wedge groups, with the
    // herd run taking the herd's numbers meanwhile, and switches every mob to wedge numbers.
    void UpdateWedgeNumbers();
    // After a legacy read, binds the plan's feed references again: every pastoral block's pasture
    // type and its crops' feeds, and the diet lines of every dairy mob (not of an enterprise that
    // is importing).
    void ResolveFeedsEtc();
    // The plan-wide actions (PlanActions.cpp). StripActuals strips the chosen kinds of actual
    // records, covers then milk then calving, as one undoable step (the entry names the kind, or
    // "Actuals" for several), with the plan's change notice held until each kind is done;
    // stripped covers leave each block, as its growth input, the potential growth the block model
    // gave with them. Raises Error, changing nothing, on a locked plan (or one of a read-only
    // farm).
    void StripActuals(bool covers, bool milk, bool calving);
    // Runs every mob's all-units stock list, touched first when always is set.
    void RunAllMobs(bool always);
    // Clears the sold number of every disposal event of every mob.
    void ClearSoldNumbers();
    // Shifts by whole years the six actual milk series, the pastoral blocks, the enterprises,
    // the supplements and both cover forms (FarmYears.cpp).
    void MoveYear(std::int32_t years);
    // Drops the cached visible crops and nitrogen applications of every pastoral block.
    void TouchVisible();
    // Touches without notifying a change.
    void TouchAll();
    // TouchAll without the enterprises, species groups and blocks; the herd run calls it.
    void TouchAllExceptEnterprises();
    void TouchDenominators();
    void TouchFinancial();
    // Fills the financial periods at once when they are stale.
    void RefreshFinancial();
    void RefreshSets();
    void DisplayRangeChanged();
    // Fill handlers: every enterprise's stock of the sender's unit on the ten-daily calendar,
    // with the wait cursor shown; the sales and purchases of every mob of every enterprise by run
    // month.
    void FillStockPeriods(TPeriodList& sender);
    void FillMonthPeriods(TPeriodList& sender);

    // The farm's default expense plan when none is set (none when the farm has no expense plans).
    // Reading writes nothing: the pointer stays unset, and the built-in plans are the farm's from
    // its creation (New) or its conversion from a file older than expense plans.
    TExpensePlan* ExpensePlan();
    void SetExpensePlan(TExpensePlan* plan);
    bool UsingExpensePlan(const TExpensePlan* plan) const;
    // The farm's first scheme when none is set (none for a farm without schemes, whose farmer
    // takes every amount as under "No Sharing"); the pointer itself stays unset.
    TDairyShare* Sharing();
    void SetSharing(TDairyShare* scheme);

    // Unlocked, unless the farm is opened read-only.
    bool Locked() const;
    void SetLocked(bool locked);
    static std::string OverrideLabel() { return "Actual"; }
    bool Show() const { return FShow.Value(); }
    void SetShow(bool show) { FShow.SetValue(show); }
    bool UseBlockAvg() const { return FUseBlockAvg; }
    void SetUseBlockAvg(bool on);
    // A stored value outside cmStoreFixed, cmStore and cmZero reads as cmTax; writes are
    // normalised the same way.
    TCapValMethod CapValMethod() const;
    void SetCapValMethod(TCapValMethod method);
    std::int32_t CapValMonthCode() const { return FCapValMonthCode.Value(); }
    void SetCapValMonthCode(std::int32_t code);
    std::int32_t ScheduleIndex() const { return FScheduleIndex.Value(); }
    void SetScheduleIndex(std::int32_t index) { FScheduleIndex.SetValue(index); }
    // The price schedule of the first enterprise that has a valid one; else 0 when the farm has
    // price schedules, and -1 when it has none (PlanPersistence.cpp).
    std::int32_t ScheduleIndex1() const;
    // The name of the enterprises' price schedule, "(multiple)" when they differ, empty with none.
    std::string ScheduleName() const;
    bool JustOptimised() const { return FJustOptimised; }
    void SetJustOptimised(bool on) { FJustOptimised = on; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    TPlan* ExtendTemplate() const { return FExtendTemplate; }
    void SetExtendTemplate(TPlan* plan) { FExtendTemplate = plan; }
    bool FixSubstitution() const { return FFixSubstitution.Value(); }
    bool RunningFinancials() const { return FRunningFinancials; }
    TImportFlags& ImportFlags() { return FImportFlags; }

    TDailySingle& ActualNetMilk() { return *FActualNetMilk; }
    TDailySingle& ActualNetFat() { return *FActualNetFat; }
    TDailySingle& ActualNetProtein() { return *FActualNetProtein; }
    TDailyBoolean& UseActualNet() { return *FUseActualNet; }
    TDailySingle& ActualCalfMilk() { return *FActualCalfMilk; }
    TDailyBoolean& UseActualCalfMilk() { return *FUseActualCalfMilk; }
    TBlocks& Blocks() { return *FBlocks; }
    TPaddockList& Paddocks() { return *FPaddocks; }
    TOldCoverData& OldCovers() { return *FOldCovers; }
    TCoverLog& Covers() { return *FCovers; }
    // Null while the plan is being made.
    TCoverLog* CoverLog() const { return FCovers.get(); }
    // The cover logs below the plan's: its paddocks (those in no block first, then every
    // pastoral block's) and its pastoral blocks.
    void BuildPaddockCoverLogs(TCoverLogList& list);
    void BuildBlockCoverLogs(TCoverLogList& list);
    TCoverEventList& CoverEvents() { return *FCoverEvents; }
    TDecayList& Decay() { return *FDecay; }
    TStockPeriodListSet& StockPeriods() { return *FStockPeriods; }
    TLandPeriodListSet& LandPeriods() { return *FLandPeriods; }
    TModelPeriodListSet& ModelPeriods() { return *FModelPeriods; }
    TEnterpriseList& Enterprises() { return *FEnterprises; }
    TSpeciesGroupList& SpeciesGroups() { return *FSpeciesGroups; }
    TFeedWedge& FeedWedge() { return *FFeedWedge; }
    TFarmletData& Farmlets() { return *FFarmlets; }
    TPastureModel& Model() { return *FModel; }
    TMultiBlockPastureModel& MultiBlockModel() { return *FMultiBlockModel; }
    TMonthlyReportData& MonthlyReports() { return *FMonthlyReports; }
    TPlanFinancialPeriodList& FinancialPeriods() { return *FFinancialPeriods; }
    TMonthPeriodList& MonthPeriods() { return *FMonthPeriods; }
    TMilkPeriodList& MilkPeriods() { return *FMilkPeriods; }
    TQAIssueList& QA() { return *FQA; }
    TSupplementList& Supps() { return *FSupps; }
    TPlanCalvingYearList& Calving() { return *FCalving; }
    // The earliest planned start of calving above 0 of the calving year over the mated mobs,
    // else over the female mobs; 0 when none. Asking creates missing matings.
    std::int32_t GetPSC(std::int32_t year);
    // The first and last day of the calving year's matings and calvings over the mobs with
    // calving records that year, each mob's run forced first; 21 June of the year and 70 days
    // later when no mob gives a first day (PlanCalvingRange.cpp).
    void CalcCalvingRangeForAllMobs(std::int32_t year, std::int32_t& dmin, std::int32_t& dmax);
    TOverseerPlanFields& Overseer() { return *FOverseer; }
    TBVYears& BV() override { return *FBV; }
    TTreeViewUtil& TreeViewUtil() { return *FTreeViewUtil; }

    // The denominator of the plan's results by code over the days day1..day2 for a farm unit
    // (-1 all): 'A' total and 'F' farm area of the unit's blocks, 'E' and 'G' the mean daily
    // effective and pasture area of the unit's land list, 'H', 'M', 'N' and 'X' the on-farm
    // head counts of its stock list, 'T' 1; 0 for any other code or a unit without a list
    // (PlanResults.cpp).
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;
    // "Feasible" when the display range of the all-units model results is, else "Not Feasible".
    std::string Status();
    // The top of the growth-rate axis: the display range's highest monthly adjusted growth per
    // grazing hectare rounded down to tens plus 10, at least 80.
    float PGRAxisRange();
    // Fill handlers (PlanFills.cpp): the blocks' land of the list's unit on the ten-daily
    // calendar, split at the plan's cover dates, with the other blocks' areas and the target
    // covers; the milk by ten-day third from the stock results and the actual milk entered.
    void FillLandPeriods(TPeriodList& sender);
    void FillMilkPeriods(TPeriodList& sender);
    // The money by run month (PlanFinancialFill.cpp): the supplements' feed money by feed class
    // with its interest, the enterprises' stock money, the blocks' nitrogen, then the nearest
    // expense season's lines; not re-entered while it runs.
    void FillFinancialPeriods(TPeriodList& sender);

    // The farm area of all blocks (hectares), cached.
    float DenomArea();
    // The cows, kg milk solids and litres of the year window of month code c, each cached with
    // the window it was computed for.
    float GetDenomCows(std::int32_t c);
    float GetDenomMS(std::int32_t c);
    float GetDenomVol(std::int32_t c);
    // The first run-month index (from 0) of the block of twelve run months that holds month
    // code c (the first block when the run has no such month), moved back to end on the run's
    // last month when it reaches beyond it, and not below 0.
    std::int32_t DenomWindowStart(std::int32_t c) const;
    // A denominator cached with the first month index of its year window.
    struct WindowCache {
        TCacheSingle Cache;
        std::int32_t WindowStart = 0;
    };
    TCacheSingle& DenomAreaCache() { return FDenomArea; }
    WindowCache& DenomCowsCache() { return FDenomCows; }
    WindowCache& DenomMSCache() { return FDenomMS; }
    WindowCache& DenomVolCache() { return FDenomVol; }

    // The eleven annual model cost totals of the financial fill.
    enum class AnnualCost {
        Conservation,
        CashCrop,
        Forage,
        Feed,
        CalfFeed,
        Grazing,
        Nitrogen,
        Regrassing,
        Health,
        Breeding,
        ShedCost
    };
    TCacheSingle& ModelCost(AnnualCost cost) { return FModelCosts[static_cast<std::size_t>(cost)]; }
    // The model's cost of an expense line from the financial results as a whole amount: of the
    // month with code c, or for c = 0 the annual figure (the display range scaled to twelve
    // months), cached.
    float GetModelConservation(std::int32_t c) { return modelCost(AnnualCost::Conservation, c); }
    float GetModelCashCrop(std::int32_t c) { return modelCost(AnnualCost::CashCrop, c); }
    float GetModelForage(std::int32_t c) { return modelCost(AnnualCost::Forage, c); }
    float GetModelFeed(std::int32_t c) { return modelCost(AnnualCost::Feed, c); }
    float GetModelCalfFeed(std::int32_t c) { return modelCost(AnnualCost::CalfFeed, c); }
    float GetModelGrazing(std::int32_t c) { return modelCost(AnnualCost::Grazing, c); }
    float GetModelNitrogen(std::int32_t c) { return modelCost(AnnualCost::Nitrogen, c); }
    float GetModelRegrassing(std::int32_t c) { return modelCost(AnnualCost::Regrassing, c); }
    float GetModelHealth(std::int32_t c) { return modelCost(AnnualCost::Health, c); }
    float GetModelShedCost(std::int32_t c) { return modelCost(AnnualCost::ShedCost, c); }
    float GetModelBreeding(std::int32_t c) { return modelCost(AnnualCost::Breeding, c); }

    // The fills of the model period lists (PlanModel.cpp): the whole-farm list runs the
    // whole-farm model after refilling the block average; the block average merges the model
    // periods of the pastoral blocks of the list's unit (all for a negative unit).
    void FillModelPeriods(TPeriodList& list);
    void FillModelPeriodsAvg(TPeriodList& list);
    // True outside long-term mode; else the whole-farm model's start cover of its first period
    // and finish cover of its last lie within the sustainability tolerance.
    bool Sustainable();
    // The per-block model's test: on a long-term farm, the blocks' summed start covers of their
    // first model periods and finish covers of their last within 20 kg DM/ha a block.
    bool Sustainable1();
    // Some enterprise has stock in the farm unit (any unit for a negative one).
    bool GetAnyStock(int unit);

    // Whole-plan figures of the display range for reports and exports (PlanStatistics.cpp).
    // Born per 100 female mixed-age head at the start, over the enterprises of the species.
    float GetBirthPct(TSpecies species);
    // Died and sold per 100 female mixed-age head at the start, at most 50.
    float GetReplacementPct(TSpecies species);
    // Birth dates are not modelled for the whole plan.
    double GetBirthDate() const { return 0; }
    // The number-weighted mean date and live weight of the wean-ins of mobs under 12 months
    // old at the start; 0 when none are weaned in.
    double GetWeanDate(TSpecies species);
    float GetWeanWt(TSpecies species);
    float DisplayTotalWool() const { return 0; }
    float DisplayTotalVelvet() const { return 0; }
    // The model's gross milk solids, fat and litres.
    float DisplayTotalMS();
    float DisplayTotalMilkFat();
    float DisplayTotalMilkVol();
    // Days in milk of the dairy heifer mobs' cows dried off, weighted by the head dried, and of
    // those still milking on the last day, weighted by the head milking; 0 without any.
    float DisplayLactLength();
    // Female mixed-age dairy mobs' live-weight breeding value base + 504.2, weighted by the
    // opening number.
    float DisplayDairyWt();
    // The once-a-day milking pattern code: 1, or the code of the last matching change of the
    // lactating dairy mobs (5, 4 and 2 for once a day by lactation day, 3 for back to twice a
    // day by day 60).
    std::int32_t DisplayOADMilk();
    // 1 when a lactating or mixed-age dairy mob that is not grazed off eats the feed, else 6.
    std::int32_t OverseerAnimalTypeFedTo(const TFeed* feed);
    // ME eaten on the farm (MJ) / 6000.
    float GetRevisedStockUnits();
    // The latest of the run's first year and every mob's last calving year calving in the run.
    std::int32_t LastCalvingYearWithCalvingInRange();
    // Some enterprise of the species has stock in the farm unit.
    bool GetAnyBySpecies(TSpecies species, int unit);
    // Without actual net milk in the third, the model's gross milk solids per current milker;
    // with it, the third's actual net fat plus protein: two different units, kept as they are.
    float GetBestMilkSolids(std::int32_t code, std::int32_t subCode);

    float tmpInitCover = 0.0f;
    float tmpInitControl = 0.0f;
    float tmpInitPctGreen = 0.0f;
    float tmpInitPctDead = 0.0f;

private:
    void beforeWriteStream2();
    template <class Strip>
    void stripKind(Strip strip);
    void stripCovers();
    void afterRead();
    void touchAnnualCosts();
    void touchOnChange();
    float modelCost(AnnualCost cost, std::int32_t c);
    // What the bought and calf-feed supplements fed to calves in the month cost.
    float calfFeedCost(std::int32_t code);
    float windowDenominator(WindowCache& cache, std::int32_t c,
                            float (TPlan::*sum)(std::int32_t windowStart));
    // The sums behind the window caches, over the twelve run months from windowStart.
    float sumDenomCows(std::int32_t windowStart);
    float sumDenomMS(std::int32_t windowStart);
    float sumDenomVol(std::int32_t windowStart);

    std::unique_ptr<TDailySingle> FActualNetMilk;
    std::unique_ptr<TDailySingle> FActualNetFat;
    std::unique_ptr<TDailySingle> FActualNetProtein;
    std::unique_ptr<TDailyBoolean> FUseActualNet;
    std::unique_ptr<TDailySingle> FActualCalfMilk;
    std::unique_ptr<TDailyBoolean> FUseActualCalfMilk;
    TUndoBoolean FUnlocked;
    std::unique_ptr<TBlocks> FBlocks;
    std::unique_ptr<TPaddockList> FPaddocks;
    std::unique_ptr<TOldCoverData> FOldCovers;
    std::unique_ptr<TCoverLog> FCovers;
    std::unique_ptr<TCoverEventList> FCoverEvents;
    bool FCreating = true;
    TUndoBoolean FCurrent;
    std::unique_ptr<TDecayList> FDecay;
    std::unique_ptr<TStockPeriodListSet> FStockPeriods;
    std::unique_ptr<TLandPeriodListSet> FLandPeriods;
    std::unique_ptr<TModelPeriodListSet> FModelPeriods;
    std::unique_ptr<TEnterpriseList> FEnterprises;
    std::unique_ptr<TSpeciesGroupList> FSpeciesGroups;
    TPlan* FExtendTemplate = nullptr;
    bool FExpanded = false;
    TUndoObjectPointer FExpensePlan;
    std::unique_ptr<TFeedWedge> FFeedWedge;
    bool FJustOptimised = false;
    bool m_touchesPending = false;
    // While a tagged body is read whose blocks entry comes again inside its later TBlocks
    // entry, the earlier one is left unread; and while the tree is walked for a snapshot or a
    // purge, which the blocks need once.
    bool m_oldBlocksReadLater = false;
    mutable TFarm* m_owningFarm = nullptr;
    TUndoBoolean FIsActual;
    TUndoBoolean FIsPlan;
    std::unique_ptr<TFarmletData> FFarmlets;
    std::unique_ptr<TPastureModel> FModel;
    std::unique_ptr<TMultiBlockPastureModel> FMultiBlockModel;
    std::unique_ptr<TMonthlyReportData> FMonthlyReports;
    std::unique_ptr<TPlanFinancialPeriodList> FFinancialPeriods;
    std::unique_ptr<TMonthPeriodList> FMonthPeriods;
    std::unique_ptr<TMilkPeriodList> FMilkPeriods;
    TUndoInteger FScheduleIndex;
    TImportFlags FImportFlags;
    std::unique_ptr<TQAIssueList> FQA;
    TUndoObjectPointer FSharing;
    TUndoBoolean FShow;
    std::unique_ptr<TSupplementList> FSupps;
    TUndoBoolean FUseTaxValues;
    TUndoInteger FCapValMethod;
    TUndoInteger FCapValMonthCode;
    TCacheSingle FDenomArea;
    WindowCache FDenomCows;
    WindowCache FDenomMS;
    WindowCache FDenomVol;
    std::unique_ptr<TPlanCalvingYearList> FCalving;
    std::unique_ptr<TOverseerPlanFields> FOverseer;
    TUndoBoolean FFixSubstitution;
    std::unique_ptr<TBVYears> FBV;
    bool FRunningFinancials = false;
    std::array<TCacheSingle, 11> FModelCosts;
    std::unique_ptr<TTreeViewUtil> FTreeViewUtil;
    bool FUseBlockAvg = false;
};

// The nearest owner of the object that is a plan (the object itself when it is one); nullptr
// when there is none.
TPlan* GetParentPlan(TUndoObject* object);

// The plans of a farm; the last is the working plan. One plan is named "Farm"; two are named
// "Plan" and "Actual".
class TPlanList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPlanList(TUndoObject* parent);

    // Adds a plan named "Plan".
    TUndoObject* AddItem() override;
    TPlan* GetPlan(int index) const;
    // Closes the last plan for good.
    void DeleteLast();
    // Closes the first plans for good until one is left.
    void KeepLast();
    void LockAll(bool locked);
    // The highest maximum cover of the plans' all-units model results; 0 without plans.
    float MaxCover() const;
    // At least one plan; the first named "Plan", the second "Actual"; then UpdateNames.
    void Normalise();
    void UpdateNames();

    // JSON holds the first plan alone, as one object (PlanPersistence.cpp); a plan is added first
    // when the list is empty, and reading reads into the first plan.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Object; }
};

}  // namespace verdane
