/*
 * Builds one farm's tree of stored children, keeps its saved and loading flags, and answers
 * questions that span its plans, enterprises and mobs. Changes in the children reach Change, which
 * clears the saved flag; setters of inputs such as terrain also touch the enterprises of every
 * plan. A read runs inside LoadingScope, which silences the calendar handler and the transfer work
 * of a rename, and whose end calls LoadEnded on the plans. Questions about other farms go through
 * the parent list or the root found by rootOfOpenFarms, and either may be absent.
 */
#include "farm/Farm.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FarmHeader.h"
#include "Common/FileVersion.h"
#include "Common/ReadReferences.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/FarmIcon.h"
#include "farm/FarmWalks.h"
#include "farm/General.h"
#include "farm/Notes.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "farm/Target.h"
#include "finance/ContractLists.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContractList.h"
#include "finance/TaxYearList.h"
#include "herd/DairyBreeding.h"
#include "herd/MatingSpreadList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/TransferLinks.h"
#include "indicators/DSMInfo.h"
#include "land/Forecast.h"
#include "land/PastureSiteList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYearLists.h"
#include "stock/BVYears.h"
#include "stock/DressingOut.h"
#include "stock/LocalPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <algorithm>
#include <limits>

namespace verdane {

const ClassInfo& TFarm::Info = RegisterClass<TFarm>("TFarm", 'F');

namespace {

// The position is the stored region code, so reordering the entries would relabel the regions of
// existing farms.
constexpr const char* DairyRegionLabels[] = {"Unassigned", "Northland", "Waikato",    "Taranaki",
                                             "Manawatu",   "HawkesBay", "Canterbury", "WestCoast",
                                             "Southland",  "Goias"};
// Indexed by the same code as the labels, but spelled for display. The two differ at code 9, which
// has a label and an empty display text.
constexpr const char* DairyRegionTexts[] = {
    "Unassigned", "Northland",  "Waikato",    "Taranaki",  "Manawatu",
    "Hawkes Bay", "Canterbury", "West Coast", "Southland", ""};

// The callback receives the base type, so the cast holds only because the constructor installs it
// on FDairyRegion, a TUndoByte. A code past the table gives an empty label instead of reading
// beyond it.
std::string dairyRegionLabel(const TUndoObject& sender) {
    const std::uint8_t region = static_cast<const TUndoByte&>(sender).Value();
    return region < std::size(DairyRegionLabels) ? DairyRegionLabels[region] : std::string();
}

// Installed on FPriceRegion alone, which is what makes the cast to TUndoInteger valid; codes other
// than 0 and 1 give an empty label.
std::string priceRegionLabel(const TUndoObject& sender) {
    switch (static_cast<const TUndoInteger&>(sender).Value()) {
        case 0:
            return "North Island";
        case 1:
            return "South Island";
        default:
            return {};
    }
}

// Taking the table as a reference to exactly four texts lets the compiler reject one of another
// length, so the bound of 4 below cannot drift from it.
std::string terrainText(std::uint8_t terrain, const char* const (&texts)[4]) {
    return terrain < 4 ? texts[terrain] : std::string();
}

// Clears the farm's loading flag in every outcome.
class LoadingScope {
public:
    // The flag is a plain bool, not a count: if two scopes overlapped on one farm, the end of the
    // inner one would end the load for the outer one too.
    explicit LoadingScope(TFarm& farm) : m_farm(farm) { m_farm.SetLoading(true); }
    ~LoadingScope() { m_farm.SetLoading(false); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    TFarm& m_farm;
};

}  // namespace

TFarm::TFarm(TUndoObject* parent) : TFarmObject(parent) {
    FImage.SetOnRebuild([this](Bitmap& bitmap) { rebuildImage(bitmap); });
    FAgHubID = std::make_unique<TUndoString>(this);
    FAllowWedge = std::make_unique<TUndoBoolean>(this);
    FCloud = std::make_unique<TCloudInfo>(this);
    FScenarioName = std::make_unique<TUndoString>(this);
    FMatingSpreads = std::make_unique<TMatingSpreadList>(this);
    FBreeding = std::make_unique<TDairyBreeding>(this);
    FCapValMonthCode = std::make_unique<TUndoInteger>(this);
    FContracts = std::make_unique<TContractLists>(this);
    FCal = std::make_unique<TCalendar>(this);
    // The farm's own context is created further down, so the UK setting has to come from the root
    // here. Both ranges are moved before hookCalendarRanges, so a half-built farm does not make
    // the root update its calendar.
    if (TFarmData* root = rootOfOpenFarms(); root && root->TempUK()) {
        FCal->Run()->SetStart1Month(1);
        FCal->Display()->SetStart1Month(1);
    }
    hookCalendarRanges();
    FDairyRegion = std::make_unique<TUndoByte>(this);
    FDairyShares = std::make_unique<TDairyShareList>(this);
    FDressingOut = std::make_unique<TDressingOut>(this);
    FDSM = std::make_unique<TDSMInfo>(this);
    FExclusions = std::make_unique<TExclusions>(this);
    FExchange = std::make_unique<TFarmCurrencyExchange>(this);
    FExpensePlans = std::make_unique<TExpensePlanList>(this);
    FFarmClass = std::make_unique<TUndoInteger>(this);
    FFeeds = std::make_unique<TFeedList>(this);
    FFileName = std::make_unique<TUndoString>(this);
    FFileNameWithPath = std::make_unique<TUndoString>(this);
    FFonterraShares = std::make_unique<TUndoSingle>(this);
    FForecast = std::make_unique<TForecast>(this);
    FPastureTypes = std::make_unique<TPastureTypeList>(this);
    FPriceRegion = std::make_unique<TUndoInteger>(this);
    FHideMinCover = std::make_unique<TUndoBoolean>(this);
    FMaxConc = std::make_unique<TUndoSingle>(this);
    FMaxTemp = std::make_unique<TUndoSingle>(this);
    FMilkContracts = std::make_unique<TMilkContractList>(this);
    FPlans = std::make_unique<TPlanList>(this);
    FGeneral = std::make_unique<TGeneral>(this);
    FTarget = std::make_unique<TTarget>(this);
    FNotes = std::make_unique<TNoteList>(this);
    FPrices = std::make_unique<TLocalPrices>(this);
    FReference = std::make_unique<TUndoBoolean>(this);
    FSchedules = std::make_unique<TPriceList>(this);
    FTaxYears = std::make_unique<TTaxYearList>(this);
    FTerrain = std::make_unique<TUndoByte>(this);
    FUtilisations = std::make_unique<TUtilisationList>(this);
    FBVYears = std::make_unique<TBVYearLists>(this);
    FContext = std::make_unique<TFarmContext>(this);
    FFutureExpansion2 = std::make_unique<TUndoInteger>(this);
    FPastureCurves = std::make_unique<TPastureSiteList>(this);
    FShowFarmlets = std::make_unique<TUndoBoolean>(this);
    FShowSpecies = std::make_unique<TUndoBoolean>(this);
    FShowBlockGroups = std::make_unique<TUndoBoolean>(this);
    FLastSelectedID = std::make_unique<TUndoString>(this);

    FDairyRegion->SetOnGetLabel(&dairyRegionLabel);
    FPriceRegion->SetOnGetLabel(&priceRegionLabel);
    SetSavedBy("");
    SetScenarioName("");
    SetFileName("");
    SetFileNameWithPath("");
    // Reads the run's months, so it needs FCal to exist; Clear sets the same starting value again.
    FCapValMonthCode->SetValue(lastRunMonthCode());
    FFutureExpansion2->SetValue(0);
    FMaxConc->SetValue(60.0f);
    // Last, since every change above marked the farm unsaved.
    FSaved.SetValue(true);
}

TFarm::~TFarm() {
    // Plans point into the farm's lists; they go first.
    FPlans.reset();
}

const ChildTable& TFarm::Children() {
    // A child's index is its place in this table, so SavedBy is at index 0 and Name at index 1;
    // the number beside the name is separate, 34 and 0 for these two. Those numbers run from 0 to
    // 47 without a repeat. ShowStockGroups is the stored name of FShowSpecies, so the two have to
    // be matched here and not by their spelling. FFutureExpansion2 has no entry.
    static const ChildTable table{{"SavedBy", 34, &ChildOf<&TFarm::FSavedBy>},
                                  {"Name", 0, &ChildOf<&TFarm::FName>},
                                  {"Cal", 1, &ChildOf<&TFarm::FCal>},
                                  {"Prices", 2, &ChildOf<&TFarm::FPrices>},
                                  {"Schedules", 3, &ChildOf<&TFarm::FSchedules>},
                                  {"TaxYears", 4, &ChildOf<&TFarm::FTaxYears>},
                                  {"Exclusions", 5, &ChildOf<&TFarm::FExclusions>},
                                  {"MilkContracts", 6, &ChildOf<&TFarm::FMilkContracts>},
                                  {"Utilisations", 7, &ChildOf<&TFarm::FUtilisations>},
                                  {"ExpensePlans", 8, &ChildOf<&TFarm::FExpensePlans>},
                                  {"AgHubID", 9, &ChildOf<&TFarm::FAgHubID>},
                                  {"AllowWedge", 10, &ChildOf<&TFarm::FAllowWedge>},
                                  {"Cloud", 11, &ChildOf<&TFarm::FCloud>},
                                  {"MatingSpreads", 12, &ChildOf<&TFarm::FMatingSpreads>},
                                  {"CapValMonthCode", 13, &ChildOf<&TFarm::FCapValMonthCode>},
                                  {"Breeding", 14, &ChildOf<&TFarm::FBreeding>},
                                  {"Contracts", 15, &ChildOf<&TFarm::FContracts>},
                                  {"General", 16, &ChildOf<&TFarm::FGeneral>},
                                  {"DairyRegion", 17, &ChildOf<&TFarm::FDairyRegion>},
                                  {"DairyShares", 18, &ChildOf<&TFarm::FDairyShares>},
                                  {"DressingOut", 19, &ChildOf<&TFarm::FDressingOut>},
                                  {"Exchange", 20, &ChildOf<&TFarm::FExchange>},
                                  {"Feeds", 21, &ChildOf<&TFarm::FFeeds>},
                                  {"FarmClass", 22, &ChildOf<&TFarm::FFarmClass>},
                                  {"FileName", 23, &ChildOf<&TFarm::FFileName>},
                                  {"FileNameWithPath", 24, &ChildOf<&TFarm::FFileNameWithPath>},
                                  {"FonterraShares", 25, &ChildOf<&TFarm::FFonterraShares>},
                                  {"Forecast", 26, &ChildOf<&TFarm::FForecast>},
                                  {"HideMinCover", 27, &ChildOf<&TFarm::FHideMinCover>},
                                  {"MaxConc", 28, &ChildOf<&TFarm::FMaxConc>},
                                  {"MaxTemp", 29, &ChildOf<&TFarm::FMaxTemp>},
                                  {"PastureTypes", 30, &ChildOf<&TFarm::FPastureTypes>},
                                  {"PriceRegion", 31, &ChildOf<&TFarm::FPriceRegion>},
                                  {"Plan", 32, &ChildOf<&TFarm::FPlans>},
                                  {"Saved", 33, &ChildOf<&TFarm::FSaved>, false},
                                  {"ScenarioName", 35, &ChildOf<&TFarm::FScenarioName>},
                                  {"Target", 36, &ChildOf<&TFarm::FTarget>},
                                  {"Terrain", 37, &ChildOf<&TFarm::FTerrain>},
                                  {"Notes", 38, &ChildOf<&TFarm::FNotes>},
                                  {"Context", 39, &ChildOf<&TFarm::FContext>},
                                  {"PastureCurves", 40, &ChildOf<&TFarm::FPastureCurves>},
                                  {"DSM", 41, &ChildOf<&TFarm::FDSM>},
                                  {"ShowFarmlets", 42, &ChildOf<&TFarm::FShowFarmlets>},
                                  {"LastSelectedID", 43, &ChildOf<&TFarm::FLastSelectedID>},
                                  {"Reference", 44, &ChildOf<&TFarm::FReference>},
                                  {"BVYears", 45, &ChildOf<&TFarm::FBVYears>},
                                  {"ShowStockGroups", 46, &ChildOf<&TFarm::FShowSpecies>},
                                  {"ShowBlockGroups", 47, &ChildOf<&TFarm::FShowBlockGroups>}};
    return table;
}

// The name sits at index 1 here, so the store object's rule for index 0 does not apply; every
// child but "Saved" is written.
bool TFarm::GetIncludeChildInJSON(int i) const {
    return TUndoObject::GetIncludeChildInJSON(i);
}

void TFarm::hookCalendarRanges() {
    // While the farm is read its calendar may be half read; the opener updates the root after.
    auto handler = [this](TMonthRange&) {
        if (FLoading) return;
        // The root is looked up at each change instead of being captured, so a farm outside any
        // root simply does nothing.
        if (TFarmData* root = rootOfOpenFarms()) root->UpdateCalendar();
    };
    FCal->Run()->SetOnChange(handler);
    FCal->Display()->SetOnChange(handler);
}

void TFarm::SetLoading(bool on) {
    // Only the step from loading to not loading counts as the end of a load, so a further call
    // with false does not run LoadEnded again. The flag is already down when the plans are called,
    // so one that asks Loading() is told the load is over.
    const bool ended = FLoading && !on;
    FLoading = on;
    if (!ended || !FPlans) return;
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->LoadEnded();
}

TFarmData* TFarm::rootOfOpenFarms() const {
    // The search starts above the farm and stops at the nearest root.
    for (TUndoObject* o = Parent(); o; o = o->Parent())
        if (auto* root = dynamic_cast<TFarmData*>(o)) return root;
    return nullptr;
}

std::int32_t TFarm::lastRunMonthCode() const {
    const TMonth* last = FCal->Run()->Months().Last();
    // A run without months gives 0 instead of a code.
    return last ? last->Code() : 0;
}

std::string TFarm::LastUsedFileName() const {
    return FGeneral->LastUsedFileName();
}

void TFarm::SetLastUsedFileName(std::string_view name) {
    FGeneral->SetLastUsedFileName(name);
}

bool TFarm::FarmLongTerm() const {
    // FGeneral is created well after FCal in the constructor; whatever asks before then gets the
    // calendar's answer.
    return FGeneral ? FGeneral->LongTerm() : FCal->LongTerm();
}

TPlan* TFarm::Plan() {
    // Reading the working plan can therefore change the farm. A method that must leave an empty
    // list empty has to go through FPlans, as WorkingPlanBV does.
    if (!FPlans->Any()) FPlans->AddItem();
    return FPlans->GetPlan(FPlans->Count() - 1);
}

int TFarm::PriceIndex() const {
    return FGeneral->PriceIndex();
}
void TFarm::SetPriceIndex(int index) {
    FGeneral->SetPriceIndex(index);
}
int TFarm::ContextRegion() const {
    return FContext->Region();
}
bool TFarm::ContextSouthIsland() const {
    return FContext->SouthIsland();
}
// An enterprise prices with its stored set, else with the farm's first.
bool TFarm::AnyEnterprisePricesWith(const TPrice& set) const {
    if (!FPlans) return false;
    // Sets are matched by address, so another set with equal contents does not count as in use.
    // All plans are searched, not just the working one.
    for (int p = 0; p < FPlans->Count(); ++p) {
        const TEnterpriseList& enterprises = FPlans->GetPlan(p)->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            if (enterprises.GetEnterprise(e)->Schedule() == &set) return true;
    }
    return false;
}

// Gives nullptr where Plan() would add a plan, and also while the plan list itself does not exist.
TBVYears* TFarm::WorkingPlanBV() {
    if (!FPlans || !FPlans->Any()) return nullptr;
    return &FPlans->GetPlan(FPlans->Count() - 1)->BV();
}

float TFarm::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    return Plan()->GetDenom(code, day1, day2, farmlet);
}

// A suspended change marks the farm unsaved when resumption passes it on.
void TFarm::Change() {
    TFarmObject::Change();
    if (Suppressed() || Suspended()) return;
    // Because FSaved has no parent, this does not come back into Change.
    FSaved.SetValue(false);
}

void TFarm::PurgeOlderThanFiveMinutes() {
    // One cutoff serves both calls, so the undo log and the farm's own history are cut at the same
    // moment; calling Now() twice could leave entries in one that the other has dropped.
    const double before = Now() - UndoHistoryLifetime;
    UndoLog().Purge(before);
    Purge(before);
}

void TFarm::SaveSnapshot() {
    PurgeOlderThanFiveMinutes();
    TFarmObject::SaveSnapshot();
}

// Stored forms ---------------------------------------------------------------------------------

std::size_t TFarm::Size() const {
    // Has to agree with what WriteStream2 writes: four bytes for each padding word, six for the
    // rest of the header, then the children. With a padding of 3, the children start after 3 * 4 +
    // 6 = 18 bytes.
    return static_cast<std::size_t>(FPadding) * 4 + 2 + 4 + ChildrenSize();
}

void TFarm::WriteStream2(MemoryStream& s) {
    WriteFarmHeader(s, FPadding);
    WriteChildren2(s);
}

void TFarm::ReadStream2(MemoryStream& s) {
    // The scopes unwind in reverse order, also when a read throws: the readers' version is put
    // back, then loading ends, then the reference scope closes. The LoadEnded calls of the plans
    // thus still run inside the reference scope, and afterRead still sees the farm as loading.
    const ReadReferenceScope references;
    const LoadingScope loading(*this);
    ReadingFileScope version;
    ReadFarmHeader2(s, version, FPadding);
    ReadChildren2(s);
    afterRead(true);
}

// Touches -----------------------------------------------------------------------------------------

void TFarm::TouchFinancial() {
    // The list is null until the constructor reaches it and again once the destructor has reset
    // it; a touch arriving at such a time has nothing to pass on.
    if (!FPlans) return;
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->TouchFinancial();
}

void TFarm::TouchAll() {
    if (!FPlans) return;
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->TouchAll();
}

void TFarm::LoadDefaultLibraries() {
    FFeeds->LoadDefaults();
    FPastureTypes->LoadDefaults();
    LoadDefaultSchedule();
    FUtilisations->LoadDefaults();
    FBVYears->LoadDefaults();
    FMatingSpreads->AddDefaultSpread();
    FExpensePlans->AddDefaultPlans();
}

void TFarm::RefreshSets() {
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->RefreshSets();
}

void TFarm::RebuildIcons() {
    FImage.Touch();
}

// Called through the handler that the constructor gave FImage. The picture depends on these four
// values, which is why Activate touches the images of the farms in the list.
void TFarm::rebuildImage(Bitmap& bitmap) {
    DrawFarmIcon(
        bitmap,
        {.LongTerm = LongTerm(), .Active = Active(), .ReadOnly = ReadOnly(), .UK = FContext->UK()});
}

// Searches the working plan in a fixed order: the plan, its pastoral blocks, then each enterprise
// followed by its own mobs, and the first match wins. An id that belongs to an object of another
// plan, or to one since deleted, is not found, and the farm stands in. Through Plan() an empty
// list gains a plan first.
TStoreObject* TFarm::LastSelectedObject() {
    const std::string id = LastSelectedID();
    TPlan* plan = Plan();
    if (id == plan->IDString()) return plan;
    const TPastoralBlockList& blocks = plan->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i)
        if (blocks.GetBlock(i)->IDString() == id) return blocks.GetBlock(i);
    TEnterpriseList& enterprises = plan->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        if (enterprise->IDString() == id) return enterprise;
        TMobList& mobs = enterprise->Mobs();
        for (int m = 0; m < mobs.Count(); ++m)
            if (mobs.GetMob(m)->IDString() == id) return mobs.GetMob(m);
    }
    return this;
}

// Flags and names ---------------------------------------------------------------------------------

bool TFarm::Saved() const {
    // Read-only only covers the flag: Change still clears FSaved underneath, and that shows again
    // if the farm stops being read-only.
    return FSaved.Value() || ReadOnly();
}

bool TFarm::ReadOnly() const {
    return FReadOnly || ReadOnlySession();
}

// Takes the first farm in list order that has the same name and scenario and carries FActive; when
// none carries it, the first match counts as active. With copies A, B and C, a flag on C alone
// makes C active, and no flag at all makes A active. A group of copies therefore has an active one
// without anyone having called Activate. A farm outside a list of open farms has no rivals and is
// active.
bool TFarm::Active() const {
    const auto* list = dynamic_cast<const farms::TFarmList*>(Parent());
    if (!list) return true;
    const std::string name = Name();
    const std::string scenario = ScenarioName();
    const TFarm* first = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        const TFarm* farm = list->GetFarm(i);
        if (farm->Name() != name || farm->ScenarioName() != scenario) continue;
        if (farm->FActive) return farm == this;
        if (!first) first = farm;
    }
    return first == this;
}

void TFarm::Activate() {
    auto* list = dynamic_cast<farms::TFarmList*>(Parent());
    if (!list || Active()) return;
    const std::string name = Name();
    for (int i = 0; i < list->Count(); ++i) {
        TFarm* farm = list->GetFarm(i);
        // Matches on the name alone, while Active also compares the scenario. Another scenario of
        // the same farm loses its flag too, and Active then falls back to the first copy of it in
        // the list.
        if (farm->Name() == name) farm->FActive = false;
        farm->FImage.Touch();
    }
    FActive = true;
}

bool TFarm::IsUnique() const {
    const auto* list = dynamic_cast<const farms::TFarmList*>(Parent());
    if (!list) return true;
    const std::string name = Name();
    for (int i = 0; i < list->Count(); ++i) {
        const TFarm* farm = list->GetFarm(i);
        // The scenario is not compared, so two open scenarios of one farm make both of them not
        // unique.
        if (farm != this && farm->Name() == name) return false;
    }
    return true;
}

// SetName calls this with at least one name; the texts would not read as sentences for an empty
// vector. Several names are joined by commas without spaces.
std::string TFarm::RenameWarning(const std::vector<std::string>& names) {
    if (names.size() == 1)
        return "Renaming this farm will break existing transfers between it and " + names[0] +
               ". To avoid this, click Cancel and load " + names[0] + " before renaming this farm.";
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
    return "Renaming this farm will break existing transfers between it and the following unloaded "
           "farms: " +
           list +
           ". To avoid this, click Cancel and load the other farms before renaming this farm.";
}

void TFarm::SetName(std::string_view name) {
    if (name == Name()) return;
    FHasDefaultName = false;
    // The partners in other farms of this farm's transfers carry the new name along; the
    // farms those lead to but that are not open are named in the warning.
    const bool linked = Active() && !FLoading;
    // Filled before the name changes and applied after it, so that a refusal can still leave the
    // farm and its partners as they were.
    TTransferPartners found;
    if (linked) {
        // Every plan is walked, since mobs outside the working plan can hold transfers as well.
        TPlanList& plans = Plans();
        for (int p = 0; p < plans.Count(); ++p) {
            ForEachMob(*plans.GetPlan(p),
                       [&](TMob& mob) { CollectTransferPartners(mob, TLinkLevel::llFarm, found); });
        }
    }
    // The question comes up only when some partner farm is not open; with all of them open the
    // rename goes ahead unasked.
    if (linked && !found.UnloadedFarms.empty() &&
        !QuestionHandler::Confirm(RenameWarning(found.UnloadedFarms))) {
        Change();
        return;
    }
    TFarmObject::SetName(name);
    // Name() is read again after the base class has set it, so the partners receive the name as
    // stored and not the raw argument.
    if (linked) RenameTransferPartners(found, TLinkLevel::llFarm, Name(), this);
    if (!FLoading)
        if (TFarmData* root = rootOfOpenFarms()) root->ResolveAllTransfers();
}

std::string TFarm::NamePlusScenario() const {
    const std::string scenario = ScenarioName();
    return scenario.empty() ? Name() : Name() + " - " + scenario;
}

std::int32_t TFarm::SavedByAsInt() const {
    // Capping each part while it is read keeps a long run of digits from overflowing: the largest
    // product below is 1000000000 * 100000, which fits easily in 64 bits.
    constexpr std::int64_t PartLimit = 1000000000;
    std::int64_t parts[4] = {0, 0, 0, 0};
    int part = 0;
    for (char c : SavedBy()) {
        if (c == '.') {
            // Leaves the loop at the fourth dot, before a fifth part could be written past the end
            // of the array.
            if (++part == 4) break;
        } else if (c >= '0' && c <= '9') {
            parts[part] = std::min(parts[part] * 10 + (c - '0'), PartLimit);
        }
    }
    const std::int64_t value = parts[0] * 100000 + parts[1] * 10000 + parts[2] * 100 + parts[3];
    // The sum can exceed 32 bits, so it is held at the largest value before it is narrowed; a
    // plain cast would lose the high bits.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

bool TFarm::GetAnyBySpecies(TSpeciesSet species) const {
    for (int i = 0; i < FPlans->Count(); ++i) {
        TEnterpriseList& enterprises = FPlans->GetPlan(i)->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            if (species.Contains(enterprises.GetEnterprise(e)->Species())) return true;
    }
    return false;
}

void TFarm::ClearTreeViewCounts() {
    // Only the working plan is reset; counts in the other plans keep their values.
    TEnterpriseList& enterprises = Plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        enterprise->SetTreeViewCount(0);
        TMobList& mobs = enterprise->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) mobs.GetMob(m)->SetTreeViewCount(0);
    }
}

bool TFarm::AnyEnterprises() const {
    for (int i = 0; i < FPlans->Count(); ++i)
        if (FPlans->GetPlan(i)->Enterprises().Any()) return true;
    return false;
}

// Calendar codes ----------------------------------------------------------------------------------

std::int32_t TFarm::CalDelta() const {
    const TFarmData* root = rootOfOpenFarms();
    if (!root || !root->AlignYears()) return 0;
    // A run starting in 2023, with 2021 the earliest start among the open farms, gives (2023 -
    // 2021) * 100 = 200. Taking that off each code puts both farms on the same years.
    return (FCal->Run()->StartYear() - root->EarliestStartYear()) * 100;
}

std::int32_t TFarm::RunCode1() const {
    return FCal->Run()->Start1Code() - CalDelta();
}

std::int32_t TFarm::RunCode2() const {
    return lastRunMonthCode() - CalDelta();
}

std::int32_t TFarm::DisplayCode1() const {
    return FCal->Display()->Start1Code() - CalDelta();
}

std::int32_t TFarm::DisplayCode2() const {
    const TMonth* last = FCal->Display()->Months().Last();
    // A display range without months ends at 0 less the shift, the same rule that lastRunMonthCode
    // gives the run.
    return (last ? last->Code() : 0) - CalDelta();
}

bool TFarm::GetInRunRange(std::int32_t code) const {
    // Both ends belong to the range. The code must already be shifted by CalDelta, as the two ends
    // are; a raw calendar code fits only while the shift is 0.
    return RunCode1() <= code && code <= RunCode2();
}

bool TFarm::GetInDisplayRange(std::int32_t code) const {
    return DisplayCode1() <= code && code <= DisplayCode2();
}

// Setters with side effects
// -------------------------------------------------------------------------

std::uint8_t TFarm::DairyRegion() const {
    // The stored region is masked and not erased, so it shows again if the context stops being UK.
    return FContext->UK() ? 0 : FDairyRegion->Value();
}

void TFarm::SetDairyRegion(std::uint8_t region) {
    if (region == DairyRegion()) return;
    FDairyRegion->SetValue(region);
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->Enterprises().TouchAll();
}

std::string TFarm::DairyRegionAsString() const {
    const std::uint8_t region = DairyRegion();
    return region < std::size(DairyRegionTexts) ? DairyRegionTexts[region] : std::string();
}

void TFarm::InitDairyRegion() {
    // Stays in place for a context region outside 1 to 8, so an earlier dairy region is then
    // replaced by unassigned and not kept.
    TDairyRegion region = TDairyRegion::drUnassigned;
    // The two numberings do not run in step, so a cast or an offset would not do: context region 6
    // is West Coast, while entry 6 of the dairy labels is Canterbury. Regions 2 and 3 share
    // Waikato, and Hawkes Bay is not reached from here.
    switch (FContext->Region()) {
        case 1:
            region = TDairyRegion::drNorthland;
            break;
        case 2:
        case 3:
            region = TDairyRegion::drWaikato;
            break;
        case 4:
            region = TDairyRegion::drTaranaki;
            break;
        case 5:
            region = TDairyRegion::drManawatu;
            break;
        case 6:
            region = TDairyRegion::drWestCoast;
            break;
        case 7:
            region = TDairyRegion::drCanterbury;
            break;
        case 8:
            region = TDairyRegion::drSouthland;
            break;
        default:
            break;
    }
    SetDairyRegion(static_cast<std::uint8_t>(region));
}

void TFarm::SetTerrain(std::uint8_t terrain) {
    // An equal value returns before the loop, so setting the same terrain again does not touch the
    // enterprises of every plan. SetMaxTemp works in the same way.
    if (terrain == FTerrain->Value()) return;
    FTerrain->SetValue(terrain);
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->Enterprises().TouchAll();
}

std::string TFarm::TerrainAsString() const {
    static const char* const texts[4] = {"Flat", "Flat/Rolling", "Rolling", "Steep"};
    return terrainText(FTerrain->Value(), texts);
}

// A second wording for the same four codes. The words overlap without agreeing: "Rolling" is code
// 1 here and code 2 in TerrainAsString, so a text must not be turned back into a code without
// knowing which method gave it.
std::string TFarm::TerrainAsString1() const {
    static const char* const texts[4] = {"Flat", "Rolling", "Easy hill", "Steep hill"};
    return terrainText(FTerrain->Value(), texts);
}

void TFarm::SetMaxTemp(float temperature) {
    if (temperature == FMaxTemp->Value()) return;
    FMaxTemp->SetValue(temperature);
    for (int i = 0; i < FPlans->Count(); ++i) FPlans->GetPlan(i)->Enterprises().TouchAll();
}

void TFarm::SetFonterraShares(float shares) {
    if (shares == FFonterraShares->Value()) return;
    FFonterraShares->SetValue(shares);
    // A change of shares reaches the plans' financial side only; the enterprises are not touched
    // as they are for region, terrain or temperature.
    TouchFinancial();
}

void TFarm::SetIncludeInReports(bool on) {
    if (on == FIncludeInReports) return;
    FIncludeInReports = on;
    // FIncludeInReports is a plain bool and not an undo value, so it reports nothing by itself and
    // the farm has to be told.
    Change();
}

void TFarm::SetAutoRun(bool on) {
    FAutoRun = on;
    // Switching on reports a change even when the flag was on already; switching off reports none.
    if (on) Change();
}

// Clearing
// ------------------------------------------------------------------------------------------

void TFarm::LoadDefaultSchedule() {
    // Emptied first, so that the set added next is certain to be at index 0, where it gets its
    // name.
    FSchedules->Clear();
    FSchedules->AddItem();
    FSchedules->GetPrice(0)->SetName("Schedule 1");
}

void TFarm::Clear() {
    // The calendar goes first, because the capital-value month further down is taken from the last
    // month of the run.
    FCal->SetToDefault();
    // By now the farm has its own context, so this asks it directly, where the constructor had to
    // ask the root.
    if (FContext->UK()) {
        FCal->Run()->SetStart1Month(1);
        FCal->Display()->SetStart1Month(1);
    }
    FDSM->Clear();
    FMatingSpreads->Clear();
    FBreeding->SetDefaults();
    FContracts->Clear();
    // Contracts, dairy shares, milk contracts and tax years are emptied before their defaults are
    // added, so clearing twice does not double them.
    FContracts->AddDefaultContracts();
    FDairyShares->Clear();
    FDairyShares->AddDefaultScheme();
    FTarget->Clear();
    FConverted = false;
    FExclusions->Clear();
    FFeeds->Clear();
    FPastureTypes->Clear();
    FPlans->Clear();
    FGeneral->Clear();
    FMilkContracts->Clear();
    FMilkContracts->AddDefaultContracts();
    FNotes->Clear();
    FPrices->Clear();
    // Price sets and pasture types are left empty here; LoadDefaultLibraries is the method that
    // gives them contents.
    FSchedules->Clear();
    SetSavedBy("");
    SetScenarioName("");
    FTaxYears->Clear();
    FTaxYears->AddDefaultYears();
    FTerrain->SetValue(0);
    FPriceRegion->SetValue(0);
    FFonterraShares->SetValue(0.0f);
    FCapValMonthCode->SetValue(lastRunMonthCode());
    // The plans are already cleared, so no mob is left with a transfer and SetName has no unloaded
    // partner to ask about. Moved above that step, it could bring up the rename question in the
    // middle of clearing.
    SetName("");
    FPlans->Normalise();
    FPastureCurves->Clear();
}

void TFarm::ClearMetadata() {
    // With the loading flag up, SetName neither collects partners nor asks, and leaves the
    // transfers of the other open farms unresolved, so wiping the name does not spread to them.
    // The end of the scope still calls LoadEnded on each plan.
    const LoadingScope loading(*this);
    SetName("");
    SetScenarioName("");
    FCloud->SetFarmID(0);
    FCloud->SetModelID(0);
    FCloud->SetMonthCode(0);
    FCloud->SetStatus(0);
    FCloud->SetIsMonitoring(false);
    FCloud->SetIsCloud(false);
    FCloud->SetPricesUpdated(0.0);
    FCloud->SetPaddocksUpdated(0.0);
    FCloud->SetCoversUpdated(0.0);
    SetFileName("");
    SetFileNameWithPath("");
}

}  // namespace verdane
