/*
 * Builds a farm scenario with its inputs and derived lists, and decides when the derived part must
 * be worked out again. The constructor hands the lists fill handlers that call back into the plan.
 * A change reaches Change, which marks results stale through touchOnChange, or leaves a flag for
 * LoadEnded while the farm is being read; no result is computed at that point. The denominators
 * follow the same pattern with small caches that are refilled when asked for. Expense plan and
 * sharing scheme are pointers into the farm's lists, with a fallback found on reading. The plan
 * list adds, closes and names plans.
 */
#include "farm/Plan.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/HalfMonths.h"
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/Ration.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/FarmletData.h"
#include "farm/MonthPeriodList.h"
#include "farm/OverseerPlanFields.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/SpeciesGroupList.h"
#include "farm/TreeViewUtil.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobState.h"
#include "herd/PlanCalvingYearList.h"
#include "herd/StockPeriodListSet.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FeedWedge.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/OldCoverData.h"
#include "land/WedgeMob.h"
#include "pasture/DecayList.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/MultiBlockPastureModel.h"
#include "pasture/PastureModel.h"
#include "reports/MonthlyReportData.h"
#include "reports/QAIssueList.h"
#include "stock/BVYears.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace verdane {

// The letter given here is the one TPlan::Code returns.
const ClassInfo& TPlan::Info = RegisterClass<TPlan>("TPlan", 'P');
const ClassInfo& TPlanList::Info = RegisterClass<TPlanList>("TPlanList");

namespace {

// Keeps 0, 2 and 3 and turns everything else into 1 (cmTax), so a stored 7 or -1 becomes 1.
// Reading, writing and labelling share it, which keeps the three in agreement.
std::int32_t normalisedCapValMethod(std::int32_t stored) {
    return stored == 0 || stored == 2 || stored == 3
               ? stored
               : static_cast<std::int32_t>(TCapValMethod::cmTax);
}

// The cast is unchecked, so this may be attached only to a TUndoInteger; the constructor attaches
// it to FCapValMethod.
std::string capValMethodLabel(const TUndoObject& sender) {
    switch (static_cast<TCapValMethod>(
        normalisedCapValMethod(static_cast<const TUndoInteger&>(sender).Value()))) {
        case TCapValMethod::cmStoreFixed:
            return "Fixed Month Store Price";
        case TCapValMethod::cmStore:
            return "Store Price";
        case TCapValMethod::cmZero:
            return "Zero";
        // Leaves the switch for the shared return below, so a string is returned on every path.
        case TCapValMethod::cmTax:
            break;
    }
    return "Tax Value";
}

}  // namespace

// FCreating is true from its member initialiser until the last statement. The values set and
// children made here may report changes, and Change must ignore them, because touchOnChange
// dereferences members that are still null at that point.
TPlan::TPlan(TUndoObject* parent)
    : TFarmObject(parent),
      FUnlocked(this),
      FCurrent(this),
      FExpensePlan(this),
      FIsActual(this),
      FIsPlan(this),
      FScheduleIndex(this),
      FSharing(this),
      FShow(this),
      FUseTaxValues(this),
      FCapValMethod(this),
      FCapValMonthCode(this),
      FFixSubstitution(this) {
    SetName("Plan");
    FActualNetMilk = std::make_unique<TDailySingle>(this);
    FActualNetFat = std::make_unique<TDailySingle>(this);
    FActualNetProtein = std::make_unique<TDailySingle>(this);
    FUseActualNet = std::make_unique<TDailyBoolean>(this);
    FActualCalfMilk = std::make_unique<TDailySingle>(this);
    FUseActualCalfMilk = std::make_unique<TDailyBoolean>(this);
    FBlocks = std::make_unique<TBlocks>(this);
    FPaddocks = std::make_unique<TPaddockList>(this);
    FOldCovers = std::make_unique<TOldCoverData>(this);
    FCovers = std::make_unique<TCoverLog>(this, &TCoverPointP::Info);
    // The handlers given to the lists capture the bare plan pointer. That holds because the lists
    // are owned by the plan and the handlers are stored in them; a handler handed to something
    // that outlives the plan would dangle.
    FCovers->SetOnBuildPaddocks([this](TCoverLogList& list) { BuildPaddockCoverLogs(list); });
    FCovers->SetOnBuildBlocks([this](TCoverLogList& list) { BuildBlockCoverLogs(list); });
    FCoverEvents = std::make_unique<TCoverEventList>(this);
    FDecay = std::make_unique<TDecayList>(this);
    // Not stored: remade from the blocks' lists, and edits on it go to them.
    FDecay->SetIsPlan(true);
    FStockPeriods = std::make_unique<TStockPeriodListSet>(this, this);
    FStockPeriods->SetOnFill([this](TPeriodList& list) { FillStockPeriods(list); });
    FLandPeriods = std::make_unique<TLandPeriodListSet>(this);
    FLandPeriods->SetOnFill([this](TPeriodList& list) { FillLandPeriods(list); });
    FModelPeriods = std::make_unique<TModelPeriodListSet>(this);
    FModelPeriods->SetOnFill([this](TPeriodList& list) { FillModelPeriods(list); });
    FModelPeriods->SetOnFillAvg([this](TPeriodList& list) { FillModelPeriodsAvg(list); });
    FEnterprises = std::make_unique<TEnterpriseList>(this);
    FSpeciesGroups = std::make_unique<TSpeciesGroupList>(this);
    FFeedWedge = std::make_unique<TFeedWedge>(this);
    FFarmlets = std::make_unique<TFarmletData>(this);
    FModel = std::make_unique<TPastureModel>(this);
    FMultiBlockModel = std::make_unique<TMultiBlockPastureModel>(this);
    FMonthlyReports = std::make_unique<TMonthlyReportData>(this);
    FFinancialPeriods = std::make_unique<TPlanFinancialPeriodList>(this);
    FFinancialPeriods->SetOnFill([this](TPeriodList& list) { FillFinancialPeriods(list); });
    FMonthPeriods = std::make_unique<TMonthPeriodList>(this);
    FMonthPeriods->SetOnFill([this](TPeriodList& list) { FillMonthPeriods(list); });
    FMilkPeriods = std::make_unique<TMilkPeriodList>(this);
    FMilkPeriods->SetOnFill([this](TPeriodList& list) { FillMilkPeriods(list); });
    FQA = std::make_unique<TQAIssueList>(this);
    FSupps = std::make_unique<TSupplementList>(this);
    FCalving = std::make_unique<TPlanCalvingYearList>(this);
    // The plan works out the range over its mobs and returns both ends through the reference
    // parameters.
    FCalving->SetCalvingRangeSource(
        [this](std::int32_t year, std::int32_t& first, std::int32_t& last) {
            CalcCalvingRangeForAllMobs(year, first, last);
        });
    FOverseer = std::make_unique<TOverseerPlanFields>(this);
    FBV = std::make_unique<TBVYears>(this);
    FTreeViewUtil = std::make_unique<TTreeViewUtil>(*this);

    // The pointers resolve in the farm's lists, which the farm creates before its plans.
    if (TFarm* farm = owningFarm()) {
        FExpensePlan.SetDataList(&farm->ExpensePlans());
        FSharing.SetDataList(&farm->DairyShares());
    }
    FCapValMethod.SetOnGetLabel(&capValMethodLabel);

    FScheduleIndex.SetValue(0);
    FFixSubstitution.SetValue(true);
    FShow.SetValue(true);
    FUnlocked.SetValue(true);
    FCapValMethod.SetValue(static_cast<std::int32_t>(TCapValMethod::cmTax));
    // The calendar is asked for only under a farm. The month code then starts at the run's last
    // month; without a farm, or with a run that has no months, it keeps the value it was
    // constructed with.
    if (Farm()) {
        if (const TMonth* last = Cal()->Run()->Months().Last())
            FCapValMonthCode.SetValue(last->Code());
    }
    // Must stay last: from here on Change does its full work and needs the members created above.
    FCreating = false;
}

// Defined here rather than in the header because the unique_ptr members need complete types to
// delete, and the header only declares those classes.
TPlan::~TPlan() = default;

const ChildTable& TPlan::Children() {
    // Built once, on the first call, and shared by all plans. The numbers are given explicitly and
    // do not follow position: MonthlyReports has 114 between 14 and 16, and 29 is followed by 32.
    // Moving an entry therefore does not renumber it. Members not listed, such as FPaddocks and
    // the period lists, are not reached by code that walks this table.
    static const ChildTable table(TFarmObject::Children(),
                                  {{"ActualNetMilk", 1, &ChildOf<&TPlan::FActualNetMilk>},
                                   {"ActualNetFat", 2, &ChildOf<&TPlan::FActualNetFat>},
                                   {"ActualNetProtein", 3, &ChildOf<&TPlan::FActualNetProtein>},
                                   {"UseActualNet", 4, &ChildOf<&TPlan::FUseActualNet>},
                                   {"ActualCalfMilk", 5, &ChildOf<&TPlan::FActualCalfMilk>},
                                   {"UseActualCalfMilk", 6, &ChildOf<&TPlan::FUseActualCalfMilk>},
                                   {"Unlocked", 7, &ChildOf<&TPlan::FUnlocked>},
                                   {"OldBlocks", 8,
                                    [](TUndoObject& owner) -> TUndoObject* {
                                        // This child is no member of the plan but a list inside
                                        // FBlocks, so a lambda fetches it where the other entries
                                        // use ChildOf. The Blocks entry leads to the same list,
                                        // hence the null while the flag is set.
                                        auto& plan = static_cast<TPlan&>(owner);
                                        if (plan.m_oldBlocksReadLater) return nullptr;
                                        return &plan.FBlocks->PastoralList();
                                    },
                                    false},
                                   {"OldCovers", 9, &ChildOf<&TPlan::FOldCovers>, false},
                                   {"Current", 10, &ChildOf<&TPlan::FCurrent>, false},
                                   {"Enterprises", 11, &ChildOf<&TPlan::FEnterprises>},
                                   {"ExpensePlan", 12, &ChildOf<&TPlan::FExpensePlan>},
                                   {"IsActual", 13, &ChildOf<&TPlan::FIsActual>, false},
                                   {"IsPlan", 14, &ChildOf<&TPlan::FIsPlan>, false},
                                   {"MonthlyReports", 114, &ChildOf<&TPlan::FMonthlyReports>},
                                   {"Sharing", 16, &ChildOf<&TPlan::FSharing>},
                                   {"Show", 17, &ChildOf<&TPlan::FShow>, false},
                                   {"ScheduleIndex", 18, &ChildOf<&TPlan::FScheduleIndex>},
                                   {"Supps", 19, &ChildOf<&TPlan::FSupps>},
                                   {"QA", 20, &ChildOf<&TPlan::FQA>},
                                   {"CapValMonthCode", 21, &ChildOf<&TPlan::FCapValMonthCode>},
                                   {"CapValMethod", 22, &ChildOf<&TPlan::FCapValMethod>},
                                   {"Overseer", 23, &ChildOf<&TPlan::FOverseer>},
                                   {"FeedWedge", 24, &ChildOf<&TPlan::FFeedWedge>},
                                   {"Model", 25, &ChildOf<&TPlan::FModel>},
                                   {"Calving", 26, &ChildOf<&TPlan::FCalving>},
                                   {"Covers", 27, &ChildOf<&TPlan::FCovers>},
                                   {"CoverEvents", 28, &ChildOf<&TPlan::FCoverEvents>},
                                   {"Blocks", 29, &ChildOf<&TPlan::FBlocks>},
                                   {"BV", 32, &ChildOf<&TPlan::FBV>},
                                   {"Farmlets", 33, &ChildOf<&TPlan::FFarmlets>}});
    return table;
}

// Only a successful search is kept: with no TFarm above, the result is null and the next call
// searches again. Callers must therefore handle null. Once found, the farm is not looked up again,
// so the answer would not follow a plan moved to another farm.
TFarm* TPlan::owningFarm() const {
    // Kept once found, as Farm() keeps it: every change asks while a farm is read.
    if (!m_owningFarm) m_owningFarm = dynamic_cast<TFarm*>(Farm());
    return m_owningFarm;
}

std::string TPlan::Caption() const {
    const TFarm* farm = owningFarm();
    return farm ? farm->Name() : std::string();
}

TFarmContext* TPlan::Context() const {
    TFarm* farm = owningFarm();
    return farm ? &farm->Context() : nullptr;
}

bool TPlan::Active() const {
    const TFarm* farm = owningFarm();
    return farm && farm->Active();
}

bool TPlan::ShowFarmlets() const {
    const TFarm* farm = owningFarm();
    return farm && farm->ShowFarmlets();
}

bool TPlan::ShowSpecies() const {
    const TFarm* farm = owningFarm();
    return farm && farm->ShowSpecies();
}

bool TPlan::ShowBlockGroups() const {
    const TFarm* farm = owningFarm();
    return farm && farm->ShowBlockGroups();
}

// A suppressed change is no change; a suspended one touches when resumption passes it on.
void TPlan::Change() {
    // The creation test comes first because the plan may be half built. A suspended change skips
    // the touches and goes straight to the base class.
    if (FCreating || Suppressed()) return;
    if (Suspended()) return TFarmObject::Change();
    // An edit means the plan no longer stands as the optimiser left it, so the mark goes even when
    // the touches below are put off.
    FJustOptimised = false;
    if (FarmLoading())
        m_touchesPending = true;
    else
        touchOnChange();
    // Passed up during a farm read as well; only the touches wait.
    TFarmObject::Change();
}

bool TPlan::FarmLoading() const {
    const TFarm* farm = owningFarm();
    return farm && farm->Loading();
}

void TPlan::LoadEnded() {
    // The blocks are told of the end of the read whether or not the plan itself has touches
    // waiting.
    FBlocks->LoadEnded();
    if (!m_touchesPending) return;
    // Cleared before the touches run, so a further call finds nothing pending and a thousand
    // values read still cost one round.
    m_touchesPending = false;
    touchOnChange();
}

// Runs for each change that gets through, so it must stay cheap: it marks things stale and fills
// nothing. A new derived list or cache that depends on the plan's inputs needs its touch here, or
// it would go on showing old results after an edit.
void TPlan::touchOnChange() {
    FFarmlets->TouchAll();
    FBlocks->TouchAll();
    FSupps->TouchAll();
    FSpeciesGroups->Touch();
    FStockPeriods->Touch();
    FLandPeriods->Touch();
    FFinancialPeriods->Touch();
    FMonthPeriods->Touch();
    FMilkPeriods->Touch();
    FModelPeriods->Touch();
    TouchDenominators();
    FCalving->Touch();
    FFeedWedge->Touch();
    // The blocks' visible lists follow a count instead of being touched one by one.
    FBlocks->TouchVisible();
    touchAnnualCosts();
    FTreeViewUtil->Touch();
    FFarmlets->TouchTreeViewUtils();
}

// The supplements, cover events and paddocks in no block are not cleared here.
void TPlan::Clear() {
    FBlocks->PastoralList().Clear();
    FOldCovers->Clear();
    FCovers->Clear();
    FEnterprises->Clear();
    FMonthlyReports->Clear();
    FFarmlets->Clear();
}

void TPlan::Assign(TUndoObject& source) {
    TFarmObject::Assign(source);
    // Must follow the generic copy, since it works on the enterprises that copy has brought in.
    ResolveMilkContracts();
}

std::string TPlan::SpeciesList() const {
    std::string list;
    std::vector<TSpecies> seen;
    for (int i = 0; i < FEnterprises->Count(); ++i) {
        const TSpecies species = FEnterprises->GetEnterprise(i)->Species();
        if (std::find(seen.begin(), seen.end(), species) != seen.end()) continue;
        seen.push_back(species);
        // The separator goes in front of each name but the first, so species A, B, A give "A/B"
        // and a plan without enterprises gives an empty string.
        list += (list.empty() ? "" : "/") + SpeciesToString(species);
    }
    return list;
}

void TPlan::EnsureValidUnits() {
    // Units count from 0, so with 3 farm units the valid ones are 0 to 2 and a block or mob on
    // unit 3 goes to 0. Negative units are left as they are.
    const std::int32_t count = FFarmlets->Count();
    // The loop has no count of its own: it ends when GetByIndex returns null for the first index
    // past the last group.
    for (int group = 0; TBlockGroup* blocks = FBlocks->GetByIndex(group); ++group) {
        TBlockList& list = blocks->List();
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetBlock(i)->InitialUnit() >= count) list.GetBlock(i)->SetInitialUnit(0);
    }
    ForEachMob(*FEnterprises, [count](TMob& mob) {
        if (mob.InitialUnit() >= count) mob.SetInitialUnit(0);
    });
}

void TPlan::UpdateWedgeNumbers() {
    // Held for the whole walk, not per mob, and released when the function returns or throws.
    WedgeNumbersUpdatingGuard updating;
    ForEachMob(*FEnterprises, [](TMob& mob) {
        // The numbers are filled before the switch is set. A mob already switched is not filled
        // again, so its wedge numbers survive a second call.
        if (!mob.WedgeNumbers()) mob.Wedge().FillNumbersFromMob();
        mob.SetWedgeNumbers(true);
    });
}

void TPlan::ResolveMilkContracts() {
    for (int i = 0; i < FEnterprises->Count(); ++i)
        FEnterprises->GetEnterprise(i)->ResolveMilkContract();
}

void TPlan::ResolveFeedsEtc() {
    TPastoralBlockList& blocks = FBlocks->PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        blocks.GetBlock(b)->ResolvePastureType();
        blocks.GetBlock(b)->Crops().ResolveFeeds();
    }
    for (int e = 0; e < FEnterprises->Count(); ++e) {
        TEnterprise* enterprise = FEnterprises->GetEnterprise(e);
        // This test covers the intake loop only; the ration pass below goes through ForEachMob
        // without it.
        if (enterprise->Importing()) continue;
        TMobList& mobs = enterprise->Mobs();
        for (int m = 0; m < mobs.Count(); ++m)
            if (auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m))) dairy->Intake().ResolveFeeds();
    }
    ForEachMob(*FEnterprises, [](TMob& mob) {
        // Half months are numbered from 1, so the last one is HalfMonthCount itself.
        for (int half = 1; half <= HalfMonthCount; ++half) mob.Ration(half).ResolveFeeds();
    });
    // The qualified call takes the item count of the base list, whatever TSupplementList declares
    // under that name.
    for (int i = 0; i < FSupps->TFarmList::Count(); ++i) FSupps->GetSupp(i)->ResolveFeed();
}

void TPlan::TouchVisible() {
    TPastoralBlockList& blocks = FBlocks->PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        blocks.GetBlock(b)->Crops().TouchVisible();
        blocks.GetBlock(b)->Nitrogen().TouchVisible();
    }
}

void TPlan::touchAnnualCosts() {
    for (TCacheSingle& cost : FModelCosts) cost.Touch();
}

// The window starts are left alone. windowDenominator also tests Intact, so an old start cannot
// bring back an old value.
void TPlan::TouchDenominators() {
    FDenomArea.Touch();
    FDenomCows.Cache.Touch();
    FDenomMS.Cache.Touch();
    FDenomVol.Cache.Touch();
}

float TPlan::DenomArea() {
    if (!FDenomArea.Intact()) {
        // Unit -1 stands for the whole farm. The area is summed on the first request after a touch
        // and then served from the cache.
        FDenomArea.SetValue(FBlocks->GetAreaFarm(-1));
        FDenomArea.SetIntact(true);
    }
    return FDenomArea.Value();
}

// With a run of 30 months, index 14 gives 14 / 12 * 12 = 12, the window 12 to 23. Index 26 gives
// 24, which would end at 35, so the start moves back to 18 and the window is 18 to 29. The last
// two windows can thus overlap. A run of 8 months gives 0, and the window is then longer than the
// run.
std::int32_t TPlan::DenomWindowStart(std::int32_t c) const {
    const TMonthRange& run = *Cal()->Run();
    // Signed 64-bit, so that count - 12 can go below zero for a short run and be raised to 0 by
    // the max.
    const std::int64_t count = run.Count();
    std::int64_t index = MonthsBetweenCodes(run.Start1Code(), c);
    if (index < 0 || index >= count) index = 0;
    std::int64_t start = index / 12 * 12;
    if (start + 11 > count - 1) start = std::max<std::int64_t>(0, count - 12);
    return static_cast<std::int32_t>(start);
}

// Each cache holds one window only. Months of the same window share the value, while a month of
// another window replaces it, so requests that alternate between two years sum anew each time.
float TPlan::windowDenominator(WindowCache& cache, std::int32_t c,
                               float (TPlan::*sum)(std::int32_t windowStart)) {
    const std::int32_t start = DenomWindowStart(c);
    if (cache.Cache.Intact() && cache.WindowStart == start) return cache.Cache.Value();
    // The sum runs before the cache is written, so an exception from it does not leave a
    // half-updated entry marked intact.
    const float value = (this->*sum)(start);
    cache.Cache.SetValue(value);
    cache.Cache.SetIntact(true);
    cache.WindowStart = start;
    return value;
}

float TPlan::GetDenomCows(std::int32_t c) {
    return windowDenominator(FDenomCows, c, &TPlan::sumDenomCows);
}
float TPlan::GetDenomMS(std::int32_t c) {
    return windowDenominator(FDenomMS, c, &TPlan::sumDenomMS);
}
float TPlan::GetDenomVol(std::int32_t c) {
    return windowDenominator(FDenomVol, c, &TPlan::sumDenomVol);
}

void TPlan::TouchAll() {
    FSupps->TouchAll();
    FStockPeriods->Touch();
    FLandPeriods->Touch();
    FMonthPeriods->Touch();
    FMilkPeriods->Touch();
    FEnterprises->TouchAll();
    FSpeciesGroups->Touch();
    FBlocks->TouchAll();
    FModelPeriods->Touch();
    FFinancialPeriods->Touch();
    TouchDenominators();
}

void TPlan::TouchAllExceptEnterprises() {
    FSupps->TouchAll();
    FStockPeriods->Touch();
    FLandPeriods->Touch();
    FMonthPeriods->Touch();
    FMilkPeriods->Touch();
    FModelPeriods->Touch();
    FFinancialPeriods->Touch();
    TouchDenominators();
}

// For changes that alter money alone: the stock, land, milk and model lists are not touched here,
// so switching an expense plan does not by itself make them stale.
void TPlan::TouchFinancial() {
    FEnterprises->TouchAllFinancial();
    FFinancialPeriods->Touch();
    FSupps->TouchAll();
    touchAnnualCosts();
}

void TPlan::RefreshFinancial() {
    if (!FFinancialPeriods->Intact()) FFinancialPeriods->EnsureFilled();
}

void TPlan::RefreshSets() {
    FSupps->TouchAll();
    FModelPeriods->RefreshSets();
    FStockPeriods->RefreshSets();
    FLandPeriods->RefreshSets();
    FEnterprises->RefreshSets();
    FBlocks->RefreshSets();
    FMonthPeriods->RefreshSets();
    FFinancialPeriods->RefreshSets();
    FMilkPeriods->RefreshSets();
    // Comes last, so the financial periods are stale on return even though their sets have just
    // been refreshed.
    TouchFinancial();
}

void TPlan::DisplayRangeChanged() {
    FJustOptimised = false;
}

TExpensePlan* TPlan::ExpensePlan() {
    // The unchecked cast relies on the pointer being tied to the farm's expense plans in the
    // constructor and on SetExpensePlan accepting nothing else.
    if (auto* chosen = static_cast<TExpensePlan*>(FExpensePlan.Reference())) return chosen;
    TFarm* farm = owningFarm();
    return farm ? farm->ExpensePlans().Default() : nullptr;
}

void TPlan::SetExpensePlan(TExpensePlan* plan) {
    // Compares with the stored pointer, not with ExpensePlan(). Choosing the default plan while
    // none is set is therefore a real change, and passing null returns to the fallback.
    if (plan == FExpensePlan.Reference()) return;
    FExpensePlan.SetReference(plan);
    TouchFinancial();
}

bool TPlan::UsingExpensePlan(const TExpensePlan* plan) const {
    // Counts an explicit choice only: a plan that merely falls back on the farm's default is not
    // reported as using it.
    return plan && FExpensePlan.Reference() == plan;
}

TDairyShare* TPlan::Sharing() {
    if (auto* scheme = static_cast<TDairyShare*>(FSharing.Reference())) return scheme;
    TFarm* farm = owningFarm();
    // Any is tested first because GetShare(0) needs at least one scheme.
    return farm && farm->DairyShares().Any() ? farm->DairyShares().GetShare(0) : nullptr;
}

void TPlan::SetSharing(TDairyShare* scheme) {
    if (scheme == FSharing.Reference()) return;
    FSharing.SetReference(scheme);
    TouchFinancial();
}

bool TPlan::Locked() const {
    const TFarm* farm = owningFarm();
    return !FUnlocked.Value() || (farm && farm->ReadOnly());
}

void TPlan::SetLocked(bool locked) {
    // Changes the plan's own flag only. Under a read-only farm, Locked stays true even after
    // SetLocked(false).
    FUnlocked.SetValue(!locked);
}

void TPlan::SetUseBlockAvg(bool on) {
    if (on == FUseBlockAvg) return;
    FUseBlockAvg = on;
    // FUseBlockAvg is a plain bool that cannot report its own change, so the plan is told here.
    // The equality test above keeps a repeated setting from making every result stale.
    Change();
}

TCapValMethod TPlan::CapValMethod() const {
    return static_cast<TCapValMethod>(normalisedCapValMethod(FCapValMethod.Value()));
}

void TPlan::SetCapValMethod(TCapValMethod method) {
    const std::int32_t value = normalisedCapValMethod(static_cast<std::int32_t>(method));
    // The normalised value is compared with the raw stored one. A stored 7 already reads as cmTax,
    // yet setting cmTax still replaces it with 1.
    if (value == FCapValMethod.Value()) return;
    TouchFinancial();
    FCapValMethod.SetValue(value);
}

void TPlan::SetCapValMonthCode(std::int32_t code) {
    // There is no equality test here, so setting the same month again also makes the financial
    // results stale.
    TouchFinancial();
    FCapValMonthCode.SetValue(code);
}

void TPlan::BuildPaddockCoverLogs(TCoverLogList& list) {
    // The handler can run again on a filled list; without the clearing, each log would appear
    // twice.
    list.Clear();
    for (int i = 0; i < FPaddocks->Count(); ++i) list.Add(&FPaddocks->GetPaddock(i)->Covers());
    TPastoralBlockList& blocks = Blocks().PastoralList();
    // GetPastoralBlock is indexed up to PastoralCount, whereas the walks that use GetBlock run up
    // to Count. Keep each getter with its own count.
    for (int b = 0; b < blocks.PastoralCount(); ++b) {
        TPaddockList& paddocks = blocks.GetPastoralBlock(b)->Paddocks().List();
        for (int i = 0; i < paddocks.Count(); ++i) list.Add(&paddocks.GetPaddock(i)->Covers());
    }
}

void TPlan::BuildBlockCoverLogs(TCoverLogList& list) {
    list.Clear();
    TPastoralBlockList& blocks = Blocks().PastoralList();
    for (int b = 0; b < blocks.PastoralCount(); ++b)
        list.Add(&blocks.GetPastoralBlock(b)->Covers());
}

// Compares each ancestor's own class, which TPlan being final makes the same test as a cast: a
// failed cast searches the whole class tree of every ancestor on the way, and readers ask often.
TPlan* GetParentPlan(TUndoObject* object) {
    // The search starts at the object itself, and a null object falls straight through to nullptr.
    // The loop condition also keeps typeid from dereferencing null. If TPlan stopped being final,
    // plans of a derived class would be passed over.
    for (TUndoObject* o = object; o; o = o->Parent())
        if (typeid(*o) == typeid(TPlan)) return static_cast<TPlan*>(o);
    return nullptr;
}

// TPlanList -----------------------------------------------------------------------------------

TPlanList::TPlanList(TUndoObject* parent) : TFarmList(parent, &TPlan::Info) {}

TUndoObject* TPlanList::AddItem() {
    // The cast holds because the list is constructed with TPlan's class information as its item
    // class.
    auto* plan = static_cast<TPlan*>(TFarmList::AddItem());
    plan->SetName("Plan");
    return plan;
}

TPlan* TPlanList::GetPlan(int index) const {
    return static_cast<TPlan*>(GetItem(index));
}

void TPlanList::DeleteLast() {
    if (Any()) CloseItem(Count() - 1);
}

// Closes the front item again and again, so of three plans the first two go and the third remains.
// An empty list is left empty. The loop depends on CloseItem shortening the list.
void TPlanList::KeepLast() {
    while (Count() > 1) CloseItem(0);
}

void TPlanList::LockAll(bool locked) {
    for (int i = 0; i < Count(); ++i) GetPlan(i)->SetLocked(locked);
}

// The names set here are provisional for a single plan: it is called "Plan" first and UpdateNames
// then makes it "Farm". With three or more plans the first two keep the names given here and the
// others keep their own.
void TPlanList::Normalise() {
    if (!Any()) AddItem();
    GetPlan(0)->SetName("Plan");
    if (Count() >= 2) GetPlan(1)->SetName("Actual");
    UpdateNames();
}

// Acts on one or two plans only; an empty list or a longer one is left alone.
void TPlanList::UpdateNames() {
    if (Count() == 1) {
        GetPlan(0)->SetName("Farm");
    } else if (Count() == 2) {
        GetPlan(0)->SetName("Plan");
        GetPlan(1)->SetName("Actual");
    }
}

}  // namespace verdane

namespace verdane {

std::int32_t TPlan::GetPSC(std::int32_t year) {
    // Holds the search both passes share; the argument decides which mobs count. The filter is
    // asked first, so GetPSC is not called for a mob that does not count.
    auto earliest = [this, year](auto counts) {
        std::int32_t best = 0;
        ForEachMob(*FEnterprises, [&](TMob& mob) {
            if (!counts(mob)) return;
            const std::int32_t psc = mob.GetPSC(year);
            // 0 means no date, both for a mob and for the best so far, so it must not win as the
            // smallest. Mobs giving 0, 240 and 215 leave 0, then 240, then 215.
            if (psc > 0 && (best == 0 || psc < best)) best = psc;
        });
        return best;
    };
    // The female mobs are searched only when this pass yields 0, which happens with no mated mob
    // and also when none of the mated mobs has a date above 0.
    if (const std::int32_t mated = earliest([year](const TMob& mob) { return mob.GetMated(year); }))
        return mated;
    return earliest([](const TMob& mob) { return mob.MobClass().Sex().IsFemale(); });
}

}  // namespace verdane
