/*
 * Keeps a plan's supplements and works out on demand what its mobs require and what the dairy
 * diets feed out. FMobDemandsIntact guards the demand series and FDairyFeedingIntact the
 * supplements' fed-out series; TouchAll clears both, and the next reader that needs them
 * calculates again. The feeding update can itself add supplements, so Count runs it before
 * counting, while the update and other inner loops use itemCount. FRefreshing marks additions made
 * by the list's own upkeep, which must not touch the plan. Extend copies months from a template
 * list, and empty supplements are purged before the list is sized or written.
 */
#include "dairy/SupplementList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "land/CropList.h"
#include "model/StdQuality.h"
#include "platform/rtl/Scope.h"

#include <algorithm>
#include <vector>

namespace verdane {

const ClassInfo& TSupplementList::Info = RegisterClass<TSupplementList>("TSupplementList");

namespace {

// Both age tests put a mob of exactly 13 months with the adults.
constexpr float AdultMonths = 13;

// Days of a third: 10 for the first two, the rest of the month for the third.
std::int32_t thirdDays(const TMonth& month, std::int32_t third) {
    // Thirds count from 1. A 31-day month gives 10, 10 and 11 days, a 28-day February 10, 10 and
    // 8.
    return third < 3 ? 10 : month.Days() - 20;
}

}  // namespace

// The base list is told to make TSupplement items, which the cast in GetSupp relies on.
TSupplementList::TSupplementList(TUndoObject* parent)
    : TFarmList(parent, &TSupplement::Info),
      FDairyCalfMobDemand(UnrecordedDailySeries()),
      FDairyCowMobDemand(UnrecordedDailySeries()),
      FLactCowMobDemand(UnrecordedDailySeries()) {}

// Defined where UndoDaily.h is included, because destroying the owned series needs their complete
// type.
TSupplementList::~TSupplementList() = default;

// Null when the parent is not a plan; callers test for it.
TPlan* TSupplementList::Plan() const {
    return dynamic_cast<TPlan*>(Parent());
}

// The stored number of items, without bringing the feeding up to date. Loops that run inside
// UpdateDairyFeeding, and const methods, need this one rather than Count.
int TSupplementList::itemCount() const {
    return TFarmList::Count();
}

// The remembered colostrum supplement goes too, since the item it points to may have been deleted
// or a new one added. The feeding flag is left alone.
void TSupplementList::markDemandsStale() {
    FMobDemandsIntact = false;
    FColostrum = nullptr;
    FColostrumKnown = false;
}

// A suppressed list does nothing here. While refreshing, the plan and the base class hear nothing,
// but the caches are still dropped because the items may have changed.
void TSupplementList::Change() {
    if (Suppressed()) return;
    if (!FRefreshing) {
        if (TPlan* plan = Plan()) plan->TouchAll();
        TFarmList::Change();
    }
    markDemandsStale();
}

// An undo can bring items back or take them away, so the caches are dropped after the base has
// restored the list.
void TSupplementList::Undo(double backTo) {
    TFarmList::Undo(backTo);
    markDemandsStale();
}

TUndoObject* TSupplementList::AddItem() {
    TUndoObject* item = TFarmList::AddItem();
    Change();
    return item;
}

// Lookups -------------------------------------------------------------------------------------

int TSupplementList::Count() {
    // Comes before the count, as the update adds a supplement for each diet feed that lacks one.
    UpdateDairyFeeding();
    return itemCount();
}

TSupplement* TSupplementList::GetSupp(int i) const {
    return static_cast<TSupplement*>(GetItem(i));
}

// Compares the feed objects themselves, not their names. The feeding is not updated first, so a
// feed that so far appears only in a diet may not be found.
TSupplement* TSupplementList::FindByFeed(const TFeed& feed) const {
    for (int i = 0; i < itemCount(); ++i)
        if (GetSupp(i)->Feed() == &feed) return GetSupp(i);
    return nullptr;
}

// The one way the list's own code adds a supplement, which keeps it to one per feed. AddItem
// announces the change before the feed is set, so whoever reacts to it sees a supplement without a
// feed.
TSupplement* TSupplementList::FindOrCreateByFeed(TFeed& feed) {
    if (TSupplement* found = FindByFeed(feed)) return found;
    auto* added = static_cast<TSupplement*>(AddItem());
    added->SetFeed(&feed);
    added->SetName(feed.Name());
    return added;
}

bool TSupplementList::GetDisplayInUse(const TFeed& feed) const {
    TSupplement* supplement = FindByFeed(feed);
    return supplement && !supplement->IsDisplayEmpty();
}

bool TSupplementList::GetBeingFed(const TFeed& feed) const {
    TSupplement* supplement = FindByFeed(feed);
    return supplement && supplement->BeingFed();
}

bool TSupplementList::GetBeingProduced(const TFeed& feed) const {
    TSupplement* supplement = FindByFeed(feed);
    return supplement && supplement->BeingProduced();
}

TSupplement* TSupplementList::Colostrum() {
    // FColostrumKnown tells "searched and not found" from "not searched yet", so a list without
    // colostrum is not searched on every call.
    if (!FColostrumKnown) {
        FColostrum = nullptr;
        // Count is read before the search because its update may add supplements and, through
        // Change, reset this cache.
        const int count = Count();
        for (int i = 0; i < count && !FColostrum; ++i)
            if (GetSupp(i)->Name() == ColostrumFeedName) FColostrum = GetSupp(i);
        FColostrumKnown = true;
    }
    return FColostrum;
}

// Demands and feeding ---------------------------------------------------------------------------

void TSupplementList::CalculateMobDemands() {
    if (FMobDemandsIntact) return;
    TPlan* plan = Plan();
    if (!plan || !Farm()) return;
    const TMonthList& months = Cal()->Run()->Months();
    // Summed first and stored at the end: a herd run started by a read below asks for the
    // demands again, and the complete sums made here are the ones that stay.
    std::vector<float> calves(static_cast<std::size_t>(months.Count()) * 3);
    std::vector<float> cows(calves.size());
    std::vector<float> lactating(calves.size());
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (std::int32_t third = 1; third <= 3; ++third) {
            // Three slots a month: the first third of the month at index 2 is slot 6.
            const std::size_t slot = static_cast<std::size_t>(m) * 3 + third - 1;
            ForEachMob(*plan, [&](TMob& mob) {
                // Filled as the lookup would fill it; a mob whose run held nothing has no
                // periods, and no empty month is made for it.
                TMobPeriodList& periods = mob.MobPeriods().AllUnits();
                if (periods.EnsureFilled().GetItemCount() == 0) return;
                const TMobPeriodSet* set = periods.GetMonthByCode(code, third);
                if (!set || !set->Any()) return;
                const float demand = set->TotalDM() * set->POnFarm();
                // The age is taken month by month, so one mob can count as calves early in the run
                // and as cows later.
                if (mob.GetAge1(code) < AdultMonths) {
                    calves[slot] += demand;
                } else {
                    cows[slot] += demand;
                    // Lactating cows are a part of the cows' demand, not a third group beside it.
                    if (mob.IsLactatingCows()) lactating[slot] += demand;
                }
            });
        }
    }
    for (TDailySingle* series :
         {FDairyCalfMobDemand.get(), FDairyCowMobDemand.get(), FLactCowMobDemand.get()})
        series->Clear();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (std::int32_t third = 1; third <= 3; ++third) {
            const std::size_t slot = static_cast<std::size_t>(m) * 3 + third - 1;
            FDairyCalfMobDemand->SetTotalByMonth(code, third, calves[slot]);
            FDairyCowMobDemand->SetTotalByMonth(code, third, cows[slot]);
            FLactCowMobDemand->SetTotalByMonth(code, third, lactating[slot]);
        }
    }
    // Set only when all three series are stored, so an early return above leaves the demands to be
    // calculated by a later call.
    FMobDemandsIntact = true;
}

void TSupplementList::UpdateDairyFeeding() {
    // The second flag stops re-entry: reads made during the update come back here and must not
    // start it again.
    if (FDairyFeedingIntact || m_updatingFeeding) return;
    TPlan* plan = Plan();
    if (!plan || !Farm()) return;
    // A reader's list would lack the feeds of the mobs not run yet (a page's first read of a
    // farm): they are run first. Inside a fill they are not, as the fill may be what a run
    // waits on; the feeding then stays to be worked out again.
    if (!TPeriodList::AnyFillRunning()) {
        // The mobs are collected first, so the walk over the enterprises is over before any run
        // starts.
        std::vector<TMob*> dairyMobs;
        ForEachMobOfSpecies(plan->Enterprises(), TSpecies::spDairy,
                            [&dairyMobs](TMob& mob) { dairyMobs.push_back(&mob); });
        for (TMob* mob : dairyMobs) mob->MobPeriods().AllUnits().EnsureFilled();
        // One of those runs may have asked for the feeding and completed it already.
        if (FDairyFeedingIntact) return;
    }
    const ScopedAssign updating(m_updatingFeeding, true);
    // Supplements added below would otherwise make Change touch the whole plan, and with it the
    // results being read here. Both flags get their old values back however the method is left.
    const ScopedAssign refreshing(FRefreshing, true);
    // The loops below only add, so amounts from an earlier update would count twice.
    for (int i = 0; i < itemCount(); ++i) GetSupp(i)->ClearFedOut();
    bool complete = true;
    const TMonthList& months = Cal()->Run()->Months();
    ForEachMobOfSpecies(plan->Enterprises(), TSpecies::spDairy, [&](TMob& each) {
        auto* mob = dynamic_cast<TDairy*>(&each);
        if (!mob) return;
        TMobPeriodList& periods = mob->MobPeriods().AllUnits();
        // A mob without current results adds nothing and keeps the feeding from being marked
        // intact. The other mobs are still summed, and the next reader tries again.
        if (!periods.Intact()) {
            complete = false;
            return;
        }
        const bool lactating = mob->IsLactatingCows();
        TDairyFeedList& lines = mob->Intake().Feeds();
        for (int l = 0; l < lines.Count(); ++l) {
            TDairyFeed& line = *lines.GetFeed(l);
            TFeed* feed = line.Feed();
            if (!feed) continue;
            TSupplement& supplement = *FindOrCreateByFeed(*feed);
            for (int m = 0; m < months.Count(); ++m) {
                const TMonth& month = *months.GetMonth(m);
                const std::int32_t code = month.Code();
                const bool adult = mob->GetAge1(code) >= AdultMonths;
                // Turns dry matter into dry matter of standard quality by energy: a feed with 1.2
                // times StdQuality makes 120 out of 100.
                const float toStdDM =
                    feed->mePerKgDryMatter(feed->ME2().GetByMonth(code, 0)) / StdQuality;
                for (std::int32_t third = 1; third <= 3; ++third) {
                    const auto* set =
                        static_cast<TDairyPeriodSet*>(periods.GetMonthByCode(code, third));
                    if (!set) continue;
                    const float days = static_cast<float>(thirdDays(month, third));
                    // Amount eaten times average number on the farm times days: 3 for 200 dry cows
                    // over a 10-day third gives 6000.
                    float dry = line.Dry().GetDMEaten(code, third) *
                                set->GetAvgNumberByStateOnFarm(TDairyState::dsDry) * days;
                    float lact = line.Lact().GetDMEaten(code, third) *
                                 set->GetAvgNumberByStateOnFarm(TDairyState::dsLact) * days;
                    dry *= toStdDM;
                    lact *= toStdDM;
                    const auto add = [&](TFedTo fedTo) {
                        // Read back and added to, because several mobs and diet lines can feed
                        // from one supplement.
                        supplement.SetFedOutUtilStdDM(
                            code, third, fedTo,
                            supplement.GetFedOutUtilStdDM(code, third, fedTo) + dry + lact);
                    };
                    if (!adult) {
                        add(TFedTo::ftCalves);
                    } else {
                        // Lactating mobs are entered twice on purpose: ftLactMobs is a part of
                        // ftAdults, and ftTotal takes only calves and adults.
                        add(TFedTo::ftAdults);
                        if (lactating) add(TFedTo::ftLactMobs);
                    }
                }
            }
        }
    });
    if (complete) FDairyFeedingIntact = true;
}

// Like the two getters below, calculates before handing out the series, so a reference kept across
// a change can show old figures until the next call.
TDailySingle& TSupplementList::DairyCalfMobDemand() {
    CalculateMobDemands();
    return *FDairyCalfMobDemand;
}

TDailySingle& TSupplementList::DairyCowMobDemand() {
    CalculateMobDemands();
    return *FDairyCowMobDemand;
}

TDailySingle& TSupplementList::LactCowMobDemand() {
    CalculateMobDemands();
    return *FLactCowMobDemand;
}

// Calves and cows make the whole; the lactating series is already inside the cows'. Sub-code 0
// asks for the month, 1 to 3 for a third.
float TSupplementList::GetDemand(std::int32_t code, std::int32_t subCode) {
    CalculateMobDemands();
    return FDairyCalfMobDemand->GetTotalByMonth(code, subCode) +
           FDairyCowMobDemand->GetTotalByMonth(code, subCode);
}

// The highest monthly demand of the display range, not of the run; 0 without a farm.
float TSupplementList::MaxDemand() {
    float most = 0;
    if (!Farm()) return most;
    const TMonthList& months = Cal()->Display()->Months();
    for (int m = 0; m < months.Count(); ++m)
        most = std::max(most, GetDemand(months.GetMonth(m)->Code(), 0));
    return most;
}

// Sums over the supplements ---------------------------------------------------------------------

float TSupplementList::GetFedOutUtilStdDM(std::int32_t code, std::int32_t subCode, TFedTo fedTo) {
    // Runs before the loop, as it can add supplements that belong in the sum.
    UpdateDairyFeeding();
    float total = 0;
    for (int i = 0; i < itemCount(); ++i)
        if (GetSupp(i)->Feed()) total += GetSupp(i)->GetFedOutUtilStdDM(code, subCode, fedTo);
    return total;
}

namespace {

// Sums one figure of the display periods, chosen by member pointer. With anyClass the class is
// ignored and supplements without a feed count too; otherwise they are left out.
float sumOver(TSupplementList& list, int count, bool anyClass, TFeedClass feedClass,
              float (TSuppPeriodSet::*value)() const) {
    float total = 0;
    for (int i = 0; i < count; ++i) {
        TSupplement& supplement = *list.GetSupp(i);
        const TFeed* feed = supplement.Feed();
        if (!anyClass && (!feed || feed->FeedClass() != feedClass)) continue;
        total += (supplement.Periods().Display().*value)();
    }
    return total;
}

}  // namespace

float TSupplementList::Cost() {
    // The class passed here has no effect, since anyClass is true.
    return sumOver(*this, itemCount(), true, TFeedClass::fcBought, &TSuppPeriodSet::Cost);
}

float TSupplementList::Income() {
    return sumOver(*this, itemCount(), true, TFeedClass::fcBought, &TSuppPeriodSet::SellIncome);
}

float TSupplementList::GetCostByClass(TFeedClass feedClass) {
    return sumOver(*this, itemCount(), false, feedClass, &TSuppPeriodSet::Cost);
}

float TSupplementList::GetIncomeByClass(TFeedClass feedClass) {
    return sumOver(*this, itemCount(), false, feedClass, &TSuppPeriodSet::SellIncome);
}

float TSupplementList::TotRawDMSold() {
    float total = 0;
    for (int i = 0; i < itemCount(); ++i) total += GetSupp(i)->TotRawDMSold();
    return total;
}

// Upkeep ---------------------------------------------------------------------------------------

void TSupplementList::Refresh() {
    {
        // Covers both the additions and the deletions, so bringing the list in line with the crops
        // does not touch the plan.
        const ScopedAssign refreshing(FRefreshing, true);
        IncludeCrops();
        // Walks backwards so that a deletion does not shift the items still to be visited.
        for (int i = itemCount() - 1; i >= 0; --i)
            if (!GetSupp(i)->Feed()) DeleteItem(i);
        markDemandsStale();
    }
    FIntact = true;
}

// Only marks things stale; nothing is calculated until a reader asks. The periods are touched as
// well because each keeps its own filled inventory.
void TSupplementList::TouchAll() {
    FIntact = false;
    FMobDemandsIntact = false;
    FDairyFeedingIntact = false;
    for (int i = 0; i < itemCount(); ++i) GetSupp(i)->Periods().Touch();
}

// Gives each crop's feed a supplement even if none of it is fed or traded yet. Crops of the same
// feed share one.
void TSupplementList::IncludeCrops() {
    TPlan* plan = Plan();
    if (!plan) return;
    TPastoralBlockList& blocks = plan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TCropList& crops = blocks.GetBlock(b)->Crops();
        for (int c = 0; c < crops.Count(); ++c)
            if (TFeed* feed = crops.GetCrop(c)->Feed()) FindOrCreateByFeed(*feed);
    }
}

void TSupplementList::PurgeEmptySupplements() {
    // Change returns at once while the list is suppressed, so tidying up before a save does not
    // touch the plan.
    const SuppressGuard quiet(*this);
    for (int i = itemCount() - 1; i >= 0; --i) {
        TSupplement& supplement = *GetSupp(i);
        // An empty supplement stays as long as a mob still uses it.
        if (supplement.IsEmpty() && !supplement.InUseByMobs()) DeleteItem(i);
    }
}

void TSupplementList::PurgeSupplementForFeed(const TFeed& feed) {
    for (int i = itemCount() - 1; i >= 0; --i)
        if (GetSupp(i)->Feed() == &feed) DeleteItem(i);
}

void TSupplementList::UnmarkAll() {
    for (int i = 0; i < itemCount(); ++i) GetSupp(i)->SetMarked(false);
}

// Years -----------------------------------------------------------------------------------------

void TSupplementList::Extend(std::int32_t months) {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // Without a template list that has a farm there is nothing to copy from, and the list stays as
    // it is.
    if (!FExtendTemplate || !farm || !FExtendTemplate->Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    const TMonthRange& source = *FExtendTemplate->Cal()->Run();
    {
        // Posing as intact keeps reads of this list from starting UpdateDairyFeeding, which would
        // clear the fed-out amounts being copied. The old value returns at the end of the block.
        const ScopedAssign held(FDairyFeedingIntact, true);
        const TMonthList& runMonths = run.Months();
        // Only the last months of the run are filled: 12 added to a run of 24 start at index 12.
        // The lower bound of 0 covers a request longer than the run.
        for (int m = std::max(0, runMonths.Count() - months); m < runMonths.Count(); ++m) {
            const TMonth& month = *runMonths.GetMonth(m);
            // Matched by calendar month, so January is filled from a January; a month the template
            // lacks is skipped.
            const TMonth* from = source.GetSecondLastByCalMonth(month.Month());
            if (!from) continue;
            const std::int32_t fromCode = from->Code();
            for (int i = 0; i < FExtendTemplate->itemCount(); ++i) {
                TSupplement& original = *FExtendTemplate->GetSupp(i);
                if (!original.Feed()) continue;
                // The template can belong to another farm object, so its feed is matched to one in
                // this farm's own list instead of being referred to directly.
                TFeed* feed = farm->Feeds().FindOrCreateMatch(*original.Feed());
                if (!feed) continue;
                TSupplement& copy = *FindOrCreateByFeed(*feed);
                for (std::int32_t third = 1; third <= 3; ++third) {
                    const float fed = original.GetFedOut(fromCode, third, TFedTo::ftTotal, false);
                    // Zero feeding is not written, whereas purchases and sales below are passed on
                    // whatever they are.
                    if (fed > 0) copy.SetFedOut(month.Code(), third, TFedTo::ftTotal, false, fed);
                    copy.SetBought(month.Code(), third, original.GetBought(fromCode, third));
                    copy.SetSold(month.Code(), third, original.GetSold(fromCode, third));
                }
            }
        }
    }
    // Runs after the hold has ended and adds any crop feeds the copy did not bring in.
    Refresh();
}

void TSupplementList::DropAfter(std::int32_t code) {
    FDairyCalfMobDemand->DropAfter(code);
    FDairyCowMobDemand->DropAfter(code);
    for (int i = 0; i < itemCount(); ++i) GetSupp(i)->DropAfter(code);
}

void TSupplementList::DropBefore(std::int32_t code) {
    FDairyCalfMobDemand->DropBefore(code);
    FDairyCowMobDemand->DropBefore(code);
    for (int i = 0; i < itemCount(); ++i) GetSupp(i)->DropBefore(code);
}

void TSupplementList::MoveYear(std::int32_t years) {
    for (int i = 0; i < itemCount(); ++i) GetSupp(i)->MoveYear(years);
}

// Stored forms ---------------------------------------------------------------------------------

std::size_t TSupplementList::Size() const {
    // Purges although const, so that the size agrees with what WriteStream2 writes after the same
    // purge. Asking for the size can therefore delete items, and indexes taken before it may no
    // longer hold.
    const_cast<TSupplementList*>(this)->PurgeEmptySupplements();
    return TFarmList::Size();
}

void TSupplementList::WriteStream2(MemoryStream& s) {
    // Has to come before the base class writes, so that the items purged here do not reach the
    // stream.
    PurgeEmptySupplements();
    TFarmList::WriteStream2(s);
}

}  // namespace verdane
