// A mob's part in the farm's year operations: moving by whole years, dropping the first or last
// months, extending from a template mob, and wrapping the closing state into the opening.

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/FeedList.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "land/WedgeMob.h"
#include "platform/rtl/Rounding.h"
#include "stock/MobClass.h"

#include <functional>
#include <vector>

namespace verdane {

namespace mob_years {

// Keeps the whole-mob periods from filling while the extension writes the new months, and gives
// them the farm root's herd run back however it ends.
class HerdRunDetached {
public:
    // Takes the fill callback off the set for the guard's lifetime, so the guard must be a named
    // local that lasts until the last month has been written.
    explicit HerdRunDetached(TMobPeriodListSet& set) : m_set(set) { m_set.SetOnFill(nullptr); }
    // Runs on an early exit or exception as well. It installs the farm root's herd run whatever
    // callback was there before, so the guard suits sets that fill from that run.
    ~HerdRunDetached() { m_set.SetOnFill(&TFarmData::HerdRun); }
    HerdRunDetached(const HerdRunDetached&) = delete;
    HerdRunDetached& operator=(const HerdRunDetached&) = delete;

private:
    TMobPeriodListSet& m_set;
};

TSexType sexOf(const TMob& mob) {
    return mob.MobClass().Sex().Sex();
}

// The mobs of the source plan's enterprises of the species, in order.
std::vector<TMob*> mobsOfSpecies(TPlan& plan, TSpecies species) {
    std::vector<TMob*> mobs;
    ForEachMobOfSpecies(plan.Enterprises(), species, [&mobs](TMob& mob) { mobs.push_back(&mob); });
    return mobs;
}

// Gives the first match in list order, or null when nothing passes, which lets the callers fall
// through to a looser test.
TMob* firstWhere(const std::vector<TMob*>& mobs, const std::function<bool(const TMob&)>& test) {
    for (TMob* mob : mobs)
        if (test(*mob)) return mob;
    return nullptr;
}

// Copies one month of gain, with the destination month passed before the source month. If the
// source month has any non-zero sub-code, the three parts 1 to 3 are copied one by one, so
// differences within the month are kept; otherwise the single month value is enough.
void copyGain(TMob& mob, TMob& source, std::int32_t to, std::int32_t from) {
    TMonthlySingle& gains = mob.Bwg();
    TMonthlySingle& sourceGains = source.Bwg();
    if (sourceGains.AnyNonZeroSubCodes(from)) {
        for (std::int32_t s = 1; s <= 3; ++s)
            gains.SetByCode1(to, s, sourceGains.GetByCode1(from, s));
    } else {
        gains.SetByCode(to, sourceGains.GetByCode(from));
    }
}

// Copies one month of pasture removal for dry and lactating cows, then of each feed line. Unlike
// the gains, sub-codes 0 to 3 are all copied without a test.
void copyIntake(TDairy& mob, TDairy& source, std::int32_t to, std::int32_t from) {
    TDairyIntake& intake = mob.Intake();
    TDairyIntake& sourceIntake = source.Intake();
    for (TDairyState state : {TDairyState::dsDry, TDairyState::dsLact})
        for (std::int32_t s = 0; s <= 3; ++s)
            intake.Past().SetDMRemoved(state, to, s,
                                       sourceIntake.Past().GetDMRemoved(state, from, s));
    auto* farm = dynamic_cast<TFarm*>(mob.Farm());
    // Feed lines need the farm's feed list, so without a farm of this type only the pasture
    // figures are copied.
    if (!farm) return;
    TFeedList& feeds = farm->Feeds();
    TDairyFeedList& sourceLines = sourceIntake.Feeds();
    for (int i = 0; i < sourceLines.Count(); ++i) {
        TDairyFeed& sourceLine = *sourceLines.GetFeed(i);
        TFeed* sourceFeed = sourceLine.Feed();
        if (!sourceFeed) continue;
        // The source feed may belong to another plan's farm, so the line is attached to the
        // matching feed in this farm's own list. Feed and line are both found or created, so later
        // months reuse what the first one made.
        TDairyFeed* line = intake.Feeds().FindOrCreateByType(feeds.FindOrCreateMatch(*sourceFeed));
        for (std::int32_t s = 0; s <= 3; ++s) {
            line->Lact().SetDMRemoved(to, s, sourceLine.Lact().GetDMRemoved(from, s));
            line->Dry().SetDMRemoved(to, s, sourceLine.Dry().GetDMRemoved(from, s));
        }
    }
}

}  // namespace mob_years

// The sets are refreshed once the events have moved, so that they reflect the new dates. The drops
// below do it the other way round and refresh before they cut.
void TMob::MoveYear(std::int32_t years) {
    FBwg->MoveYear(years);
    FBCSG->MoveYear(years);
    FNames->MoveYear(years);
    FEvents->MoveYear(years);
    FEvents->RefreshSets();
    FFixedStartLwt1->MoveYear(years);
    FWedge->MoveYear(years);
}

void TDairy::MoveYear(std::int32_t years) {
    TMob::MoveYear(years);
    Intake().MoveYear(years);
    CalvingIn().MoveYear(years);
    CalvingOut().MoveYear(years);
    TargetMSTAD().MoveYear(years);
    TargetMSOAD().MoveYear(years);
}

// First of three steps that belong together: the flag raised here stays up through DropBefore2
// until DropBefore3 lowers it. The mating history is updated now because DropBefore2 removes the
// events it is worked out from.
void TMob::DropBefore1(std::int32_t code) {
    FDroppingFirstYear = true;
    // The farm's drop carries these matings into the opening through the month opening.
    if (dynamic_cast<TDairy*>(this))
        FEvents->Initial().Matings().UpdateMatingHistory(FEvents.get(), code);
}

// Second step, which does the cutting. The dairy calving records are held outside the event list
// and so need their own drop.
void TMob::DropBefore2(std::int32_t code) {
    FNames->DropBefore(code);
    FBwg->DropBefore(code);
    FFixedStartLwt1->DropBefore(code);
    FEvents->RefreshSets();
    FEvents->All().DropBefore(code);
    if (auto* dairy = dynamic_cast<TDairy*>(this)) {
        dairy->CalvingOut().DropBefore(code);
        dairy->CalvingIn().DropBefore(code);
    }
}

// Last step; skipping it would leave the mob marked as still dropping its first year.
void TMob::DropBefore3(std::int32_t) {
    FDroppingFirstYear = false;
}

// Cuts the far end of the run. The opening and its matings are not affected, so neither the flag
// nor the mating history is touched.
void TMob::DropAfter2(std::int32_t code) {
    FBwg->DropAfter(code);
    FFixedStartLwt1->DropAfter(code);
    FEvents->RefreshSets();
    FEvents->All().DropAfter(code);
    if (auto* dairy = dynamic_cast<TDairy*>(this)) {
        dairy->CalvingOut().DropAfter(code);
        dairy->CalvingIn().DropAfter(code);
    }
}

// Fills the last `months` months of the run from the template mob. The run must already include
// the new months, because it is read here and not lengthened.
void TMob::Extend(std::int32_t months) {
    TMob* source = FExtendTemplate;
    if (!source || !Farm() || !source->Farm()) return;
    // Done while the set still has its herd run, which the next line takes away.
    FMobPeriods->AllUnits().ForceRun(false);
    mob_years::HerdRunDetached detached(*FMobPeriods);
    const TMonthList& run = Cal()->Run()->Months();
    const TMonthRange& sourceRun = *source->Cal()->Run();
    const int n = run.Count();
    // With 24 months in the run and 12 to extend, months 12 to 23 are written. Asking for more
    // than the run holds starts at 0.
    const int first = std::max(0, n - months);
    auto* dairy = dynamic_cast<TDairy*>(this);
    auto* sourceDairy = dynamic_cast<TDairy*>(source);
    bool followNames = false;
    for (int m = first; m < n; ++m) {
        const TMonth& month = *run.GetMonth(m);
        // Months are matched by calendar month, so a new June is filled from a June of the
        // template's run. A month with no counterpart is skipped and keeps what it has.
        const TMonth* sourceMonth = sourceRun.GetSecondLastByCalMonth(month.Month());
        if (!sourceMonth) continue;
        const std::int32_t to = month.Code();
        const std::int32_t from = sourceMonth->Code();
        mob_years::copyGain(*this, *source, to, from);
        if (dairy && sourceDairy) mob_years::copyIntake(*dairy, *sourceDairy, to, from);
        // Names are followed only if both mobs carry the same name at the first new month; a mob
        // named differently keeps its own name throughout. That first month needs no write, as the
        // names already agree. If it had no source month, the flag stays false and no names are
        // copied.
        if (m == first)
            followNames = FNames->GetMostRecent1(to) == source->Names().GetMostRecent1(from);
        else if (followNames)
            FNames->SetByCode(to, source->Names().GetMostRecent1(from));
    }
    FEvents->Extend(months);
    // The loop sets a name in every followed month even where it has not changed, so repeats are
    // removed over the whole run afterwards.
    if (n > 0) FNames->RemoveDuplicates(run.First()->Code(), run.Last()->Code());
}

// Picks a template of the same sex within one enterprise, from the closest kind of match to the
// loosest. The template is left null if nothing fits, and Extend then does nothing.
void TMob::SetDefaultExtendMobFromEnterprise(TEnterprise& source) {
    FExtendTemplate = nullptr;
    std::vector<TMob*> mobs;
    for (int i = 0; i < source.Mobs().Count(); ++i) {
        TMob* mob = source.Mobs().GetMob(i);
        if (mob_years::sexOf(*mob) == mob_years::sexOf(*this)) mobs.push_back(mob);
    }
    const std::int32_t age = StartAge();
    const std::string name = Name();
    if (MixedAge())
        FExtendTemplate = mob_years::firstWhere(
            mobs, [&name](const TMob& mob) { return mob.MixedAge() && mob.Name() == name; });
    // Both bounds are included: a mob starting at age 12 accepts ages 22 to 26.
    if (!FExtendTemplate)
        FExtendTemplate = mob_years::firstWhere(mobs, [age](const TMob& mob) {
            return !mob.MixedAge() && mob.StartAge() >= age + 10 && mob.StartAge() <= age + 14;
        });
    // Takes the youngest of the older mobs, not the first one listed. The strict comparison keeps
    // the earlier mob when two have the same age.
    if (!FExtendTemplate)
        for (TMob* mob : mobs)
            if (mob->StartAge() > age &&
                (!FExtendTemplate || mob->StartAge() < FExtendTemplate->StartAge()))
                FExtendTemplate = mob;
    if (!FExtendTemplate)
        FExtendTemplate =
            mob_years::firstWhere(mobs, [age](const TMob& mob) { return mob.StartAge() == age; });
}

// Tries the enterprise of the same species and name first, then all mobs of the species in the
// source plan.
void TMob::SetDefaultExtendMob(TPlan& source) {
    FExtendTemplate = nullptr;
    if (const TEnterprise* own = Enterprise()) {
        TEnterpriseList& enterprises = source.Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TEnterprise* enterprise = enterprises.GetEnterprise(e);
            if (enterprise->Species() != Species() || enterprise->Name() != own->Name()) continue;
            SetDefaultExtendMobFromEnterprise(*enterprise);
            if (FExtendTemplate) return;
            // Only the first enterprise that matches is searched; if it yields nothing, the
            // plan-wide search takes over.
            break;
        }
    }
    const std::vector<TMob*> mobs = mob_years::mobsOfSpecies(source, Species());
    const TSexType sex = mob_years::sexOf(*this);
    const std::int32_t age = StartAge();
    const bool mixedAge = MixedAge();
    const std::string name = Name();
    // Tests run in this order over the whole plan. They differ from the search within an
    // enterprise: the age bounds are exclusive, so age 12 needs an age strictly between 22 and 26,
    // and the "older" test takes the first older mob in plan order instead of the youngest.
    const std::function<bool(const TMob&)> stages[] = {
        [&](const TMob& mob) { return mixedAge && mob.MixedAge() && mob.Name() == name; },
        [age](const TMob& mob) { return mob.StartAge() > age + 10 && mob.StartAge() < age + 14; },
        [age](const TMob& mob) { return mob.StartAge() > age; },
        [age](const TMob& mob) { return mob.StartAge() == age; },
    };
    // A stage is tried on every mob before the next begins, so a closer kind of match late in the
    // list beats a looser one near the front.
    for (const auto& stage : stages) {
        FExtendTemplate = mob_years::firstWhere(
            mobs, [&](const TMob& mob) { return mob_years::sexOf(mob) == sex && stage(mob); });
        if (FExtendTemplate) return;
    }
}

void TMob::CopyArraysByMonth(TMob& other) {
    if (!Farm() || !other.Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    // An empty run has no last month to take a code from, so there is nothing to copy.
    if (run.Count() <= 0 || other.Cal()->Run()->Count() <= 0) return;
    const std::int32_t first = run.Start1Code();
    const std::int32_t last = run.Months().Last()->Code();
    FBwg->UpdateFrom(other.Bwg(), first, first, last);
    FNames->UpdateFrom(other.Names(), first, first, last);
    FFixedStartLwt1->UpdateFrom(other.FixedStartLwt1(), other.Cal()->Run()->Start1Code(), first,
                                last);
}

// Reads the final figures as they stand, so they must be up to date before the call. Both the
// means and their variation go into the opening.
void TMob::Wrap() {
    TPurchase& opening = FEvents->Initial();
    opening.SetLiveWt(FFinalWeight);
    opening.SetLiveCV(FFinalWeightCV);
    opening.SetBCS(FFinalBCS);
    opening.SetBCSCV(FFinalBCSCV);
    // The closing number can be fractional while the opening holds whole animals, hence the
    // rounding.
    opening.SetNumber(static_cast<std::int32_t>(Round(FFinalNumber)));
    if (auto* dairy = dynamic_cast<TDairy*>(this))
        opening.Matings().AssignWithWrap(dairy->FinalMatings(), 1);
}

void TMobList::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) GetMob(i)->MoveYear(years);
}

void TMobList::DeleteEmptyMobs() {
    // The index moves on only when a mob is kept. After mob 1 of 0, 1, 2 is deleted, the old mob 2
    // sits at index 1 and must be tested there; the count is read again each time for the same
    // reason.
    for (int i = 0; i < Count();) {
        if (GetMob(i)->CanBeDeleted())
            DeleteItem(i);
        else
            ++i;
    }
}

}  // namespace verdane
