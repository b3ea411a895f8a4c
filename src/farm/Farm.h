#pragma once

#include "Common/CurrencyExchange.h"
#include "Common/FarmObject.h"
#include "Common/SharedTypes.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "farm/FarmTreeAccess.h"
#include "farm/OpenFarmList.h"
#include "farm/TreeImage.h"
#include "stock/StockAccess.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TBVYearLists;
class TCalendar;
class TCloudInfo;
class TContractLists;
class TDairyBreeding;
class TDairyShareList;
class TDressingOut;
class TDSMInfo;
class TExclusions;
class TExpensePlanList;
class TFarmContext;
class TFarmData;
class TFeedList;
class TForecast;
class TGeneral;
class TLocalPrices;
class TMatingSpreadList;
class TMilkContractList;
class TNoteList;
class TPastureSiteList;
class TPastureTypeList;
class TPlan;
class TPlanList;
class TPrice;
class TPriceList;
class TTarget;
class TTaxYearList;
class TUtilisationList;

// Reads and writes the legacy bodies of the children of a farm and of its plans, named by their
// fields ("FCal", "FPlans", ...). The legacy form has no sizes, so a child whose class is not
// built yet raises the abstract-call error there; tests install their own access through
// LegacyBodiesOverride to stand in for such children with hand-built bodies.
class LegacyBodies {
public:
    virtual ~LegacyBodies() = default;
    virtual void Read(std::string_view field, TUndoObject& child, MemoryStream& s);
    virtual void Write(std::string_view field, TUndoObject& child, MemoryStream& s);
};
LegacyBodies& CurrentLegacyBodies();

class LegacyBodiesOverride {
public:
    explicit LegacyBodiesOverride(LegacyBodies& bodies);
    ~LegacyBodiesOverride();
    LegacyBodiesOverride(const LegacyBodiesOverride&) = delete;
    LegacyBodiesOverride& operator=(const LegacyBodiesOverride&) = delete;

private:
    LegacyBodies* m_previous;
};

// One farm scenario, the content of one farm file: its calendar, its plans (the last is the
// working plan), general options, context, target covers, notes, cloud identity and the
// farm-wide databases the plans refer to. Owned by the list of open farms of a root of open
// farms (or created alone by readers and tests). Every object field is created by the
// constructor, in a fixed order because some constructors read others, and freed by the
// destructor. "Saved" and "SavedBy" have no parent, so setting them reports no change.
// Invariant: once Plan() has been read, the plan list is never empty.
class TFarm : public TFarmObject,
              public FarmAccess,
              public ExchangeOwner,
              public GeneralFarmAccess,
              public StockFarmAccess {
public:
    static const ClassInfo& Info;
    explicit TFarm(TUndoObject* parent);
    ~TFarm() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    bool GetIncludeChildInJSON(int i) const override;

    char Code() const override { return 'F'; }
    std::string Caption() const override { return Name(); }
    bool CanDelete() const override { return false; }
    bool CanDuplicate() const override { return false; }
    bool CanRename() const override { return false; }
    // Asks before a rename that would break transfers into farms that are not open; a refusal
    // keeps the name and reports a change.
    void SetName(std::string_view name) override;
    // The working plan's denominator.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;
    // Passes the change up, then marks the farm unsaved.
    void Change() override;
    // Purges history older than five minutes, then takes the snapshot.
    void SaveSnapshot() override;

    // The tagged form: the farm header (padding words, file version, file-type code), then the
    // children. Reading marks the farm as loading and puts the readers' file version back in
    // every outcome.
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    std::size_t Size() const override;
    // The legacy form (FarmLegacy.cpp): the farm header with its signature, then the children in
    // their fixed order. Writing always writes the current layout with the version of
    // WriteFileVersion(); reading branches on the file's version and puts the readers' file
    // version back in every outcome.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The legacy reader's last step: the values old mobs kept that need the herd run (deaths
    // before 6109, gains that held the conceptus before 6120) are converted, once the farm's
    // transfers are resolved, from periods all read before any value is converted.
    void ConvertLegacyMobValues();
    // The legacy form unzipped, or as the entry "data" of a zip archive: SavedBy becomes this
    // program's version text first, and the farm is saved after.
    void SaveToFile(const std::string& fileName);
    void SaveToZipFile(const std::string& fileName);
    // The zipped legacy form with the old file version 6605, for older versions of the program.
    void SaveInOldFormat(const std::string& fileName);
    // JSON: writing stamps SavedBy with this program's version text; reading applies the
    // post-read steps and puts the readers' file version back in every outcome.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;

    // Reads a farm file of any readable form (FarmFile.cpp). The file names follow the path
    // opened, not what the file held; the farm counts as saved unless it was converted.
    void LoadFromFile(const std::string& fileName) override;
    // A load with `padding` words in front of the header (cache files); an empty stored name
    // becomes `farmName`. Padding and the name go back to 0 and empty in every outcome.
    void LoadFromFileWithPadding(const std::string& fileName, std::string_view farmName,
                                 int padding);
    // The zipped tagged form with `padding` words; SavedBy and Saved are left alone.
    void SaveToFileWithPadding(const std::string& fileName, int padding);

    // FarmAccess, ExchangeOwner, GeneralFarmAccess and StockFarmAccess.
    TCalendar* FarmCal() override { return FCal.get(); }
    bool FarmLongTerm() const override;
    TFarmCurrencyExchange& Exchange() override { return *FExchange; }
    void TouchFinancial() override;
    void TouchAll() override;
    void TouchImage() override { FImage.Touch(); }
    TBVYearLists& BVYears() override { return *FBVYears; }
    TBVYears* WorkingPlanBV() override;
    bool FarmReference() const override { return Reference(); }
    int PriceIndex() const override;
    void SetPriceIndex(int index) override;
    int ContextRegion() const override;
    bool ContextSouthIsland() const override;
    int FarmDairyRegion() const override { return DairyRegion(); }
    // Enterprises hold no price set yet, so no set is in use.
    bool AnyEnterprisePricesWith(const TPrice& set) const override;

    // The working plan: the last of the list, added when the list is empty.
    TPlan* Plan();
    TPlanList& Plans() { return *FPlans; }
    TGeneral& General() { return *FGeneral; }
    TFarmContext& Context() const { return *FContext; }
    TCloudInfo& Cloud() { return *FCloud; }
    TForecast& Forecast() { return *FForecast; }
    TDSMInfo& DSM() { return *FDSM; }
    TNoteList& Notes() { return *FNotes; }
    TTarget& Target() { return *FTarget; }
    TLocalPrices& Prices() { return *FPrices; }
    TPriceList& Schedules() { return *FSchedules; }
    TExpensePlanList& ExpensePlans() { return *FExpensePlans; }
    TDairyShareList& DairyShares() { return *FDairyShares; }
    TMatingSpreadList& MatingSpreads() { return *FMatingSpreads; }
    TDairyBreeding& Breeding() { return *FBreeding; }
    TContractLists& Contracts() { return *FContracts; }
    TDressingOut& DressingOut() { return *FDressingOut; }
    TExclusions& Exclusions() { return *FExclusions; }
    TFeedList& Feeds() { return *FFeeds; }
    TMilkContractList& MilkContracts() { return *FMilkContracts; }
    TPastureTypeList& PastureTypes() { return *FPastureTypes; }
    TTaxYearList& TaxYears() { return *FTaxYears; }
    TUtilisationList& Utilisations() { return *FUtilisations; }
    TPastureSiteList& PastureCurves() { return *FPastureCurves; }
    TTreeImage& Image() { return FImage; }
    farms::TCompareName& CompareName() { return FCompareName; }

    // The root of open farms above the farm; nullptr for a farm outside any root.
    TFarmData* rootOfOpenFarms() const;

    // Saved also while the farm is read-only.
    bool Saved() const;
    void SetSaved(bool saved) { FSaved.SetValue(saved); }
    std::string SavedBy() const { return FSavedBy.Value(); }
    void SetSavedBy(std::string_view text) { FSavedBy.SetValue(text); }
    // Opened read-only, or every farm is in a read-only second session.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    std::string ScenarioName() const { return FScenarioName->Value(); }
    void SetScenarioName(std::string_view name) { FScenarioName->SetValue(name); }
    std::string FileName() const { return FFileName->Value(); }
    void SetFileName(std::string_view name) { FFileName->SetValue(name); }
    std::string FileNameWithPath() const { return FFileNameWithPath->Value(); }
    void SetFileNameWithPath(std::string_view name) { FFileNameWithPath->SetValue(name); }
    // The farm's remembered file, kept by its general options.
    std::string LastUsedFileName() const;
    void SetLastUsedFileName(std::string_view name);
    std::string AgHubID() const { return FAgHubID->Value(); }
    void SetAgHubID(std::string_view id) { FAgHubID->SetValue(id); }
    std::string LastSelectedID() const { return FLastSelectedID->Value(); }
    void SetLastSelectedID(std::string_view id) { FLastSelectedID->SetValue(id); }
    // The object of the working plan the tree last selected, found by LastSelectedID: the plan
    // or one of its pastoral blocks; the farm itself when nothing matches.
    TStoreObject* LastSelectedObject();

    // Stored value, but 0 in a UK context.
    std::uint8_t DairyRegion() const;
    // A new value touches the enterprises of every plan.
    void SetDairyRegion(std::uint8_t region);
    std::string DairyRegionAsString() const;
    // The dairy region that the context's region lies in.
    void InitDairyRegion();
    std::uint8_t Terrain() const { return FTerrain->Value(); }
    void SetTerrain(std::uint8_t terrain);
    std::string TerrainAsString() const;
    std::string TerrainAsString1() const;
    float MaxTemp() const { return FMaxTemp->Value(); }
    void SetMaxTemp(float temperature);
    float MaxConc() const { return FMaxConc->Value(); }
    void SetMaxConc(float value) { FMaxConc->SetValue(value); }
    float FonterraShares() const { return FFonterraShares->Value(); }
    void SetFonterraShares(float shares);
    std::int32_t PriceRegion() const { return FPriceRegion->Value(); }
    void SetPriceRegion(std::int32_t region) { FPriceRegion->SetValue(region); }
    std::int32_t CapValMonthCode() const { return FCapValMonthCode->Value(); }
    void SetCapValMonthCode(std::int32_t code) { FCapValMonthCode->SetValue(code); }
    std::int32_t FarmClass() const { return FFarmClass->Value(); }
    bool AllowWedge() const { return FAllowWedge->Value(); }
    void SetAllowWedge(bool on) { FAllowWedge->SetValue(on); }
    bool HideMinCover() const { return FHideMinCover->Value(); }
    void SetHideMinCover(bool on) { FHideMinCover->SetValue(on); }
    bool Reference() const { return FReference->Value(); }
    void SetReference(bool on) { FReference->SetValue(on); }
    bool ShowFarmlets() const { return FShowFarmlets->Value(); }
    void SetShowFarmlets(bool on) { FShowFarmlets->SetValue(on); }
    bool ShowSpecies() const { return FShowSpecies->Value(); }
    void SetShowSpecies(bool on) { FShowSpecies->SetValue(on); }
    bool ShowBlockGroups() const { return FShowBlockGroups->Value(); }
    void SetShowBlockGroups(bool on) { FShowBlockGroups->SetValue(on); }
    bool IncludeInReports() const { return FIncludeInReports; }
    void SetIncludeInReports(bool on);
    bool AutoRun() const { return FAutoRun; }
    void SetAutoRun(bool on);
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    bool Converted() const { return FConverted; }
    void SetConverted(bool on) { FConverted = on; }
    bool HasDefaultName() const { return FHasDefaultName; }
    void SetHasDefaultName(bool on) { FHasDefaultName = on; }
    bool Silent() const { return FSilent; }
    void SetSilent(bool on) { FSilent = on; }
    bool Loading() const { return FLoading; }
    // The end of a load lets each plan do the touches it held back.
    void SetLoading(bool on);
    bool Extending() const { return FExtending; }
    // The year operations (FarmYears.cpp). Extend adds months at the run's end from the
    // templates; DropFirstYear cuts months at the start and carries the modelled state there
    // into the initial values; DropLastYear cuts months at the end; MoveYear shifts every
    // plan's and the target's month-coded series by whole years.
    void SetExtensionSourcesFromSelf();
    // Also counts in ExtendWarning1 the transfers out in the new months whose destination mob
    // it could not set; the caller sets the counter to 0 first.
    void Extend(std::int32_t months);
    std::int32_t ExtendWarning1() const { return FExtendWarning1; }
    void SetExtendWarning1(std::int32_t count) { FExtendWarning1 = count; }
    void DropFirstYear(std::int32_t months);
    void DropLastYear(std::int32_t months);
    void MoveYear(std::int32_t years);
    std::int32_t Padding() const { return FPadding; }
    void SetPadding(std::int32_t count) { FPadding = count; }
    std::string TmpName() const { return FTmpName; }
    void SetTmpName(std::string_view name) { FTmpName = name; }

    // The one copy among open farms of the same name and scenario that is active.
    bool Active() const;
    void Activate();
    // No other open farm has the same name.
    bool IsUnique() const;
    // The name, then " - " and the scenario when there is one.
    std::string NamePlusScenario() const;
    // The version text SavedBy as one number: 8.0.2.11 gives 800211.
    std::int32_t SavedByAsInt() const;
    bool AnyEnterprises() const;
    // An enterprise of some plan has a species of the set.
    bool GetAnyBySpecies(TSpeciesSet species) const;
    // The tree-view counts of the working plan's enterprises and of their mobs to 0.
    void ClearTreeViewCounts();

    // Year shift for aligned comparison: 100 per year the run starts after the earliest open farm
    // when the root aligns years, else 0.
    std::int32_t CalDelta() const;
    std::int32_t RunCode1() const;
    std::int32_t RunCode2() const;
    std::int32_t DisplayCode1() const;
    std::int32_t DisplayCode2() const;
    bool GetInRunRange(std::int32_t code) const;
    bool GetInDisplayRange(std::int32_t code) const;

    // Back to an empty new farm (new-farm and generator commands).
    void Clear();
    // A new farm's default libraries in order: feeds (none), pasture types, one price set,
    // utilisation patterns, breeding-value years, the mating spread and the expense plans.
    void LoadDefaultLibraries();
    // Forgets what identifies the farm, for the metadata dump.
    void ClearMetadata();
    // Empties the price sets and adds one set named "Schedule 1".
    void LoadDefaultSchedule();
    void RefreshSets();
    void RebuildIcons();
    void PurgeOlderThanFiveMinutes();

    // Texts of the renaming question; `names` are the farms, not open, that transfers lead to.
    static std::string RenameWarning(const std::vector<std::string>& names);

private:
    std::int32_t lastRunMonthCode() const;
    // After the children of the tagged or JSON form: references resolved, the name rule and the
    // capital-value month; the working plan's breeding values resolve after the tagged form only.
    void afterRead(bool tagged);
    // Hand-priced contracts renamed, then the enterprises' contracts resolved: of the working
    // plan only, or of every plan.
    void resolveMilkContracts(bool workingPlanOnly);
    // Every enterprise of every plan re-links its wedge grazing records.
    void resolveWedgeGrazings();
    // Raises FileError when a range of the calendar starts outside the years 1900 to 2200, so
    // that the root's range over all open farms stays small.
    void checkCalendarYears() const;
    // A farm read from a file is refused when its run is reckoned to take more memory than the
    // file's size allows (farm/RunCost.h).
    void checkRunCost();
    // Legacy step for files before 6302; firstRead is the first set the file held.
    void takeCarriedLocalPrices(TUndoObject* firstRead);
    void hookCalendarRanges();
    void rebuildImage(Bitmap& bitmap);

    TUndoBoolean FSaved{nullptr};
    TUndoString FSavedBy{nullptr};
    TTreeImage FImage;
    std::unique_ptr<TUndoString> FAgHubID;
    std::unique_ptr<TUndoBoolean> FAllowWedge;
    std::unique_ptr<TCloudInfo> FCloud;
    bool FExpanded = true;
    std::unique_ptr<TForecast> FForecast;
    std::unique_ptr<TUndoString> FFileName;
    std::unique_ptr<TUndoString> FFileNameWithPath;
    bool FAutoRun = true;
    std::unique_ptr<TPlanList> FPlans;
    std::unique_ptr<TMatingSpreadList> FMatingSpreads;
    std::unique_ptr<TDairyBreeding> FBreeding;
    std::unique_ptr<TUndoInteger> FCapValMonthCode;
    std::unique_ptr<TContractLists> FContracts;
    bool FConverted = false;
    std::unique_ptr<TUndoByte> FDairyRegion;
    std::unique_ptr<TDairyShareList> FDairyShares;
    std::unique_ptr<TDressingOut> FDressingOut;
    std::unique_ptr<TDSMInfo> FDSM;
    std::unique_ptr<TExclusions> FExclusions;
    std::unique_ptr<TFarmCurrencyExchange> FExchange;
    std::unique_ptr<TExpensePlanList> FExpensePlans;
    std::unique_ptr<TUndoInteger> FFarmClass;
    std::unique_ptr<TFeedList> FFeeds;
    std::unique_ptr<TUndoSingle> FFonterraShares;
    std::unique_ptr<TUndoBoolean> FHideMinCover;
    std::unique_ptr<TUndoInteger> FPriceRegion;
    std::unique_ptr<TGeneral> FGeneral;
    bool FIncludeInReports = true;
    std::unique_ptr<TUndoSingle> FMaxConc;
    std::unique_ptr<TUndoSingle> FMaxTemp;
    std::unique_ptr<TMilkContractList> FMilkContracts;
    std::unique_ptr<TCalendar> FCal;
    std::unique_ptr<TNoteList> FNotes;
    std::unique_ptr<TUndoString> FScenarioName;
    std::unique_ptr<TTarget> FTarget;
    std::unique_ptr<TUndoByte> FTerrain;
    std::unique_ptr<TPastureTypeList> FPastureTypes;
    std::unique_ptr<TLocalPrices> FPrices;
    std::unique_ptr<TUndoBoolean> FReference;
    std::unique_ptr<TPriceList> FSchedules;
    std::unique_ptr<TTaxYearList> FTaxYears;
    std::unique_ptr<TUtilisationList> FUtilisations;
    std::unique_ptr<TBVYearLists> FBVYears;
    std::unique_ptr<TUndoInteger> FFutureExpansion2;
    std::unique_ptr<TFarmContext> FContext;
    std::unique_ptr<TPastureSiteList> FPastureCurves;
    bool FActive = false;
    bool FHasDefaultName = false;
    bool FSilent = false;
    bool FReadOnly = false;
    std::int32_t FPadding = 0;
    std::string FTmpName;
    farms::TCompareName FCompareName;
    bool FLoading = false;
    std::unique_ptr<TUndoBoolean> FShowFarmlets;
    std::unique_ptr<TUndoBoolean> FShowSpecies;
    std::unique_ptr<TUndoBoolean> FShowBlockGroups;
    std::unique_ptr<TUndoString> FLastSelectedID;
    bool FExtending = false;
    std::int32_t FExtendWarning1 = 0;
    // The read that is loading the farm moved feeding of crop feeds onto their bought versions,
    // which the load tells the user once it ends.
    bool m_purchasedCropsSplit = false;
};

}  // namespace verdane
