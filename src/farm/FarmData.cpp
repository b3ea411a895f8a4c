/*
 * Keeps the open farms together with a combined plan, a shared calendar and one mob cluster, and
 * tells the interface when they change. Changes are gathered by a short timer before the combined
 * lists are touched and listeners called; those made while a worker owns the model are only
 * flagged, and WorkerChangesDone replays them. Opening or closing a farm recomputes the shared
 * calendar from the farms still open. Herd runs enter through HerdRun and use the cluster with
 * notification suppressed.
 */
#include "farm/FarmData.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "Common/WorkerOwnsModel.h"
#include "dairy/MilkPeriodList.h"
#include "farm/ActionLog.h"
#include "farm/AggregatePlan.h"
#include "farm/CloudStateAccess.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmWalks.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Proxy.h"
#include "farm/RemoteMob.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobCluster.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/Purchase.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "land/LandPeriodListSet.h"
#include "land/PastureLibrary.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/ProcessState.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace verdane {

const ClassInfo& TFarmData::Info = RegisterClass<TFarmData>("TFarmData", 'A');

namespace {

constexpr int ChangeTimerInterval = 100;  // milliseconds

// The code offset of a month: its code shifted back by the calendar's year offset.
std::int32_t firstRunCodeOffset(const TCalendar& cal) {
    // One year is 100 in a month code, so 202207 with an offset of 2 years becomes 202007.
    return cal.Run()->Start1Code() - cal.OffsetYears() * 100;
}

std::int32_t lastRunCodeOffset(const TCalendar& cal) {
    // A run without months counts as ending where it starts.
    const TMonth* last = cal.Run()->Months().Last();
    return (last ? last->Code() : cal.Run()->Start1Code()) - cal.OffsetYears() * 100;
}

void setOffsetYears(TPlan& plan, std::int32_t years) {
    plan.LandPeriods().AllUnits().SetOffsetYears(years);
    plan.StockPeriods().AllUnits().SetOffsetYears(years);
    plan.ModelPeriods().AllUnits().SetOffsetYears(years);
    plan.FinancialPeriods().SetOffsetYears(years);
    plan.MilkPeriods().SetOffsetYears(years);
}

}  // namespace

// The proxy and the action log must exist before the cloud state, which is handed raw pointers to
// both. FCreating is cleared last because Change sends no notification while it is set.
TFarmData::TFarmData(TUndoObject* parent) : TStoreObject(parent) {
    FChangeTimer = MakeChangeTimer();
    FProxy = std::make_unique<TProxy>();
    FFarms = std::make_unique<farms::TFarmList>(this);
    FActionLog = std::make_unique<TActionLog>();
    FContext = std::make_unique<TFarmContext>(nullptr);
    FContext->SetRegion(0);
    FCal = std::make_unique<TCalendar>(this);
    FCombined = std::make_unique<TAggregatePlan>(this);
    FCluster = std::make_unique<TMobCluster>(this);
    FLastUsedDir = VerdanePersist().GetAsString("DataDir");
    FCloudData = CreateCloudState(true, FProxy.get(), FActionLog.get());
    FPastureLibrary = std::make_unique<TPastureLibrary>(this);
    FTimeKeeper = std::make_unique<TTimeKeeper>();
    FCreating = false;
}

// Exact reverse of construction, so the cloud state goes before the action log and proxy it was
// given. The timer goes last, as Change uses it without a null check.
TFarmData::~TFarmData() {
    FTimeKeeper.reset();
    FPastureLibrary.reset();
    FCloudData.reset();
    FCluster.reset();
    FCombined.reset();
    FCal.reset();
    FContext.reset();
    FActionLog.reset();
    FFarms.reset();
    FProxy.reset();
    FChangeTimer.reset();
}

const ChildTable& TFarmData::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Farms", 1, &ChildOf<&TFarmData::FFarms>}});
    return table;
}

// Change notification -------------------------------------------------------------------------

void TFarmData::Change() {
    // The base class is told in every case; the tests below hold back only the notification of
    // listeners.
    TStoreObject::Change();
    if (Suppressed() || Suspended() || FCreating || FTemporary) return;
    if (WorkerOwnsModel()) {
        FChangedOnWorker = true;
        return;
    }
    UndoLog().Ratify();
    // Switching the timer off and on restarts the wait, so a burst of changes ends in one
    // notification: changes at 0, 60 and 120 ms lead to a single call at about 220 ms.
    FChangeTimer->SetEnabled(false);
    FChangeTimer->SetOnTimer([this] { ChangeTimerTimer(); });
    FChangeTimer->SetInterval(ChangeTimerInterval);
    FChangeTimer->SetEnabled(true);
}

// Call this once the worker no longer owns the model; before that, StatusChanged would merely set
// its flag again.
void TFarmData::WorkerChangesDone() {
    if (FChangedOnWorker) {
        FChangedOnWorker = false;
        FCombined->StockPeriods().Touch();
        FCombined->LandPeriods().Touch();
        FCombined->FinancialPeriods().Touch();
        FCombined->ModelPeriods().Touch();
    }
    // All three flags are taken and cleared before the first handler runs, so anything a handler
    // causes to be flagged anew is kept for the next call.
    const bool status = std::exchange(FStatusChangedOnWorker, false);
    const bool tree = std::exchange(FTreeChangedOnWorker, false);
    const bool added = std::exchange(FTreeAddedOnWorker, false);
    if (status) StatusChanged();
    if (tree && FOnTreeChange) FOnTreeChange(*this);
    if (added && FOnTreeRebuild) FOnTreeRebuild(*this);
}

void TFarmData::ChangeTimerTimer() {
    // Makes the timer fire once per burst; the next Change starts it again.
    FChangeTimer->SetEnabled(false);
    // Touched before FOnChange, so that listeners reading the combined plan do not meet lists from
    // before the change.
    FCombined->StockPeriods().Touch();
    FCombined->LandPeriods().Touch();
    FCombined->FinancialPeriods().Touch();
    FCombined->ModelPeriods().Touch();
    if (FOnChange) FOnChange(*this);
}

void TFarmData::StatusChanged() {
    if (WorkerOwnsModel()) {
        FStatusChangedOnWorker = true;
        return;
    }
    if (FOnStatusChange) FOnStatusChange(*this);
}

// The open farms --------------------------------------------------------------------------------

bool TFarmData::Any() const {
    return FFarms->Any();
}

// Repairs FCurrent as well as reading it. A pointer that is null or no longer in the list is
// replaced by the first farm, and null comes back only when no farm is open.
TFarm* TFarmData::Current() {
    if (!FFarms->Any()) {
        FCurrent = nullptr;
        return nullptr;
    }
    if (FFarms->Count() == 1 || !FCurrent || FFarms->IndexOf(FCurrent) < 0)
        FCurrent = FFarms->GetFarm(0);
    return FCurrent;
}

// Picks the first farm in list order that is not current, not the one after it: with A, B and C
// open, both B and C lead to A, and A leads to B.
TFarm* TFarmData::NextCurrent() const {
    if (FFarms->Count() <= 1) return nullptr;
    for (int i = 0; i < FFarms->Count(); ++i)
        if (FFarms->GetFarm(i) != FCurrent) return FFarms->GetFarm(i);
    return nullptr;
}

// Uses the first open farm whichever one is current, and the root's own context when none is open.
TFarmContext& TFarmData::Context() const {
    return FFarms->Any() ? FFarms->GetFarm(0)->Context() : *FContext;
}

// Reads the shared run as UpdateCalendar last left it; the farms are not searched here.
std::int32_t TFarmData::EarliestStartYear() const {
    return FCal->Run()->StartYear();
}

// True when no farm is open.
bool TFarmData::AllSaved() const {
    for (int i = 0; i < FFarms->Count(); ++i)
        if (!FFarms->GetFarm(i)->Saved()) return false;
    return true;
}

// Comparing with the first name is enough, since equal to it means equal to each other.
bool TFarmData::AllSameFarm() const {
    if (FFarms->Count() < 2) return true;
    const std::string first = FFarms->GetFarm(0)->Name();
    for (int i = 1; i < FFarms->Count(); ++i)
        if (FFarms->GetFarm(i)->Name() != first) return false;
    return true;
}

bool TFarmData::HideMinCover() const {
    for (int i = 0; i < FFarms->Count(); ++i)
        if (FFarms->GetFarm(i)->HideMinCover()) return true;
    return false;
}

std::string TFarmData::CloudUserName() const {
    return FCloudData ? FCloudData->UserName() : std::string();
}

TFarm* TFarmData::AddFarm() {
    auto* farm = static_cast<TFarm*>(FFarms->AddItem());
    // Naming happens in the loading state, which is ended on failure too before the exception goes
    // on.
    farm->SetLoading(true);
    try {
        farm->SetName(FFarms->UniqueName("Farm", true));
    } catch (...) {
        farm->SetLoading(false);
        throw;
    }
    farm->SetLoading(false);
    // Set after naming, so a new farm counts as saved. UpdateCalendar keeps it so by not asking
    // for a working plan.
    farm->SetSaved(true);
    FCurrent = farm;
    UpdateCalendar();
    return farm;
}

void TFarmData::CloseCurrent() {
    TFarm* current = Current();
    if (!current) return;
    FFarms->CloseItem(FFarms->IndexOf(current));
    // The farm is gone, so the pointer must not outlive it; the next Current() falls back to the
    // first farm.
    FCurrent = nullptr;
    UpdateCalendar();
    // Remaining farms may hold transfers whose other end was in the closed farm.
    ResolveAllTransfers();
}

namespace {

// Visits the mobs of every plan of each farm, not just the working plan.
template <class Visit>
void forEachOpenMob(const farms::TFarmList& farms, Visit visit) {
    for (int f = 0; f < farms.Count(); ++f) {
        TPlanList& plans = farms.GetFarm(f)->Plans();
        for (int p = 0; p < plans.Count(); ++p) {
            ForEachMob(*plans.GetPlan(p), visit);
        }
    }
}

// Marks again the transfer in that each transfer out of the mob reaches.
void markReachedTransfersIn(TMob& mob) {
    TEventList& events = mob.Events();
    // Events of other kinds, and destinations that are null or not a transfer in, fail the casts
    // and are passed over.
    for (int i = 0; i < events.Count(); ++i)
        if (auto* transfer = dynamic_cast<TTransferOut*>(events.GetEvent(i)))
            if (auto* reached = dynamic_cast<TTransferIn*>(transfer->Dest().Event().Target()))
                reached->SetMarked(true);
}

}  // namespace

void TFarmData::RunMobs(TPeriodList& sender) {
    // A list for one unit is built by itself; only the list with a negative unit index starts a
    // cluster run.
    if (sender.UnitIndex() >= 0) {
        static_cast<TMobPeriodList&>(sender).BuildForUnit(sender.UnitIndex());
        return;
    }
    FTreeChanged = false;
    {
        // The run's own edits would otherwise start the change timer. The guard ends before the
        // handlers below, so changes they make are notified normally.
        const SuppressGuard quiet(*this);
        FCluster->BuildAroundMob(dynamic_cast<TMob*>(sender.Parent()));
        FCluster->RunMobs();
    }
    if (WorkerOwnsModel()) {
        // The tree belongs to the interface thread: told when the worker has ended.
        FTreeChangedOnWorker = FTreeChangedOnWorker || FTreeChanged;
        // Or-ed with the earlier value, so a later run that changes nothing does not erase what a
        // previous one recorded.
        FTreeAddedOnWorker = FTreeAddedOnWorker || FTreeAddedTo;
        return;
    }
    if (FTreeChanged && FOnTreeChange) FOnTreeChange(*this);
    if (FTreeAddedTo && FOnTreeRebuild) FOnTreeRebuild(*this);
}

// The root is found from the list's owner. Without one, a unit list can still be built, but a
// whole-mob list needs the root's cluster and is marked not intact instead.
void TFarmData::HerdRun(TPeriodList& sender) {
    TUndoObject* owner = sender.Parent();
    if (TFarmData* root = owner ? owner->GetAncestor<TFarmData>() : nullptr) {
        root->RunMobs(sender);
    } else if (sender.UnitIndex() >= 0) {
        static_cast<TMobPeriodList&>(sender).BuildForUnit(sender.UnitIndex());
    } else {
        sender.SetIntact(false);
    }
}

TStability& TFarmData::Stability() const {
    return FCluster->Stability();
}

// Each pass must cover all open mobs before the next begins, because a transfer out in one farm
// can reach a transfer in of another. In a single loop, a mob's transfers in would be resolved
// before later mobs had resolved the transfers out that reach them.
void TFarmData::ResolveAllTransfers() {
    forEachOpenMob(*FFarms, [](TMob& mob) { mob.MarkTransfersIn(); });
    forEachOpenMob(*FFarms, [](TMob& mob) { mob.ResolveTransfersOut(); });
    // A herd run that a transfer's number started renews the system events of its mobs, which
    // clears the marks of their other events: what a transfer out reached is not deleted.
    forEachOpenMob(*FFarms, markReachedTransfersIn);
    forEachOpenMob(*FFarms, [](TMob& mob) { mob.ResolveTransfersIn(); });
}

bool TFarmData::AnyNonDairy() const {
    for (int f = 0; f < FFarms->Count(); ++f) {
        TPlanList& plans = FFarms->GetFarm(f)->Plans();
        for (int p = 0; p < plans.Count(); ++p) {
            TEnterpriseList& enterprises = plans.GetPlan(p)->Enterprises();
            for (int e = 0; e < enterprises.Count(); ++e)
                if (enterprises.GetEnterprise(e)->Species() != TSpecies::spDairy) return true;
        }
    }
    return false;
}

bool TFarmData::GetAnyBySpecies(TSpeciesSet species) const {
    for (int f = 0; f < FFarms->Count(); ++f)
        if (FFarms->GetFarm(f)->GetAnyBySpecies(species)) return true;
    return false;
}

void TFarmData::CloseAll() {
    while (FFarms->Any()) FFarms->CloseItem(0);
    // UpdateCalendar returns early with no farms, so the shared calendar keeps its last range.
    // Listeners are then called directly, without the timer.
    FCurrent = nullptr;
    UpdateCalendar();
    if (FOnChange) FOnChange(*this);
}

void TFarmData::MarkAllAsSaved() {
    for (int i = 0; i < FFarms->Count(); ++i) FFarms->GetFarm(i)->SetSaved(true);
}

void TFarmData::TouchAll() {
    for (int i = 0; i < FFarms->Count(); ++i) FFarms->GetFarm(i)->TouchAll();
    // The combined plan is not part of any farm and has to be touched separately.
    FCombined->TouchAll();
}

void TFarmData::TouchAllFinancial() {
    for (int i = 0; i < FFarms->Count(); ++i) FFarms->GetFarm(i)->TouchFinancial();
    // The combined plan is touched whole, although the farms are touched only in their financial
    // part.
    FCombined->TouchAll();
}

void TFarmData::RebuildIcons() {
    for (int i = 0; i < FFarms->Count(); ++i) FFarms->GetFarm(i)->RebuildIcons();
}

void TFarmData::RefreshSets() {
    FCombined->RefreshSets();
}

void TFarmData::SetAlignYears(bool on) {
    if (on == FAlignYears) return;
    // Must be set before UpdateCalendar, which reads it to choose the offsets.
    FAlignYears = on;
    UpdateCalendar();
    Change();
}

// Calendars -------------------------------------------------------------------------------------

void TFarmData::UpdateCalendar() {
    const int n = FFarms->Count();
    for (int i = 0; i < n; ++i) {
        TFarm* farm = FFarms->GetFarm(i);
        TCalendar& cal = *farm->FarmCal();
        // With alignment on, a farm starting in 2022 against a shared start of 2020 gets offset 2,
        // so its 202207 is treated as 202007. This reads the shared run before it is rewritten
        // below.
        const std::int32_t offset = FAlignYears ? cal.Run()->StartYear() - EarliestStartYear() : 0;
        cal.SetOffsetYears(offset);
        // A farm without a plan yet has no result lists to shift; asking for its working plan
        // here would add one and mark the farm unsaved.
        if (farm->Plans().Any())
            setOffsetYears(*farm->Plans().GetPlan(farm->Plans().Count() - 1), offset);
    }
    if (n == 0) return;

    // The run spans all farms, the window only the months they share. Runs 202007-202206 and
    // 202107-202306 give a run of 202007-202306, 36 months, and a window of 202107-202206, 12
    // months.
    std::int32_t runStart = 0, runEnd = 0, windowStart = 0, windowEnd = 0;
    for (int i = 0; i < n; ++i) {
        const TCalendar& cal = *FFarms->GetFarm(i)->FarmCal();
        const std::int32_t first = firstRunCodeOffset(cal);
        const std::int32_t last = lastRunCodeOffset(cal);
        if (i == 0) {
            runStart = windowStart = first;
            runEnd = windowEnd = last;
            continue;
        }
        runStart = std::min(runStart, first);
        runEnd = std::max(runEnd, last);
        windowStart = std::max(windowStart, first);
        windowEnd = std::min(windowEnd, last);
    }
    TMonthRange& run = *FCal->Run();
    run.SetStart1Code(runStart);
    run.SetCount(MonthsBetweenCodes(runStart, runEnd) + 1);
    FCal->SetCurrent1Code(0);

    TMonthRange& display = *FCal->Display();
    display.SetStart1Code(windowStart);
    // Only a shared window of exactly 24 months shows 24; any other length, 18 or 36 included,
    // shows 12.
    display.SetCount(MonthsBetweenCodes(windowStart, windowEnd) + 1 == 24 ? 24 : 12);
    const TMonth* last = display.Months().Last();
    // Twelve months can reach past a short run: a lone farm with 6 months fails this test, and the
    // display becomes the 6-month run.
    if (!run.GetMonthCodeInRange(display.Start1Code()) || !last ||
        !run.GetMonthCodeInRange(last->Code())) {
        display.SetStart1Code(run.Start1Code());
        display.SetCount(run.Count());
    }
}

// True as soon as one farm lacks part of the displayed months. Without offsets, runs 202007-202206
// and 202207-202406 share nothing, the display becomes 202207-202306, and the first farm ends too
// early.
bool TFarmData::RangeWarning() const {
    const TMonthRange& display = *FCal->Display();
    const std::int32_t d1 = display.Start1Code();
    const TMonth* last = display.Months().Last();
    const std::int32_t d2 = last ? last->Code() : d1;
    for (int i = 0; i < FFarms->Count(); ++i) {
        const TFarm* farm = FFarms->GetFarm(i);
        if (d1 < farm->RunCode1() || farm->RunCode2() < d2) return true;
    }
    return false;
}

// Comparison captions
// ------------------------------------------------------------------------------

void TFarmData::BuildCompareNames() {
    // Holds pointers to the farms' own name records, so the short names chosen below land in the
    // farms.
    std::vector<farms::TCompareName*> names;
    for (int i = 0; i < FFarms->Count(); ++i) {
        TFarm* farm = FFarms->GetFarm(i);
        if (!farm->IncludeInReports()) continue;
        farms::TCompareName& name = farm->CompareName();
        name.FarmName = farm->Name();
        name.ScenarioName = farm->ScenarioName();
        name.ShortName = farm->Name() + " " + farm->ScenarioName();
        // Done before the names are compared, so the tests below see the stripped form.
        name.StripNames();
        names.push_back(&name);
    }
    if (names.empty()) return;
    if (names.size() == 1) {
        names[0]->ShortName = names[0]->FarmName;
        return;
    }
    // Compares every pair. Farms A, A, B are neither all different nor all equal, so they keep
    // farm plus scenario; A, B use farm names, and A, A use scenario names. An empty name also
    // leaves the combined form.
    bool allDiffer = true;
    bool allEqual = true;
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i]->FarmName == names[j]->FarmName)
                allDiffer = false;
            else
                allEqual = false;
        }
    for (farms::TCompareName* name : names) {
        if (allDiffer && !name->FarmName.empty())
            name->ShortName = name->FarmName;
        else if (allEqual && !name->ScenarioName.empty())
            name->ShortName = name->ScenarioName;
    }
}

}  // namespace verdane
