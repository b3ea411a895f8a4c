// Conversions of older farm files into supplements: the half-month rations below 6122 and the
// purchases of crop feeds that can no longer be bought.
#include "Common/Calendar.h"
#include "Common/HalfMonths.h"
#include "Common/ReadReferences.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/Ration.h"
#include "dairy/RationItem.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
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
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "land/CropList.h"
#include "land/LandPeriodListSet.h"
#include "platform/notify/PleaseWait.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Scope.h"

#include <algorithm>
#include <vector>

namespace verdane {

namespace {

// Tells the two conversions apart: a feed that some crop of the plan uses has to stay as it is,
// while one without a crop can become a bought feed itself.
bool producedByCrop(TPlan& plan, const TFeed& feed) {
    return AnyPastoralBlock(
        plan, [&feed](TPastoralBlock& block) { return block.Crops().CountUsingFeed(feed) > 0; });
}

// Holds an intake's stock cap off while diet feeding moves between lines, so that what one
// line gives up the other gains whole; the check is as it was afterwards, also on failure.
class DietMoveUncapped {
public:
    // The old setting is read in the initializer list, before the body switches the check off.
    explicit DietMoveUncapped(TDairyIntake& intake)
        : m_intake(intake), m_was(intake.CheckInventory()) {
        m_intake.SetCheckInventory(false);
    }
    // Puts back the saved value rather than true, so a hold inside another hold leaves the check
    // off until the outer one ends.
    ~DietMoveUncapped() { m_intake.SetCheckInventory(m_was); }
    // A copy would restore the check a second time, at the wrong moment.
    DietMoveUncapped(const DietMoveUncapped&) = delete;
    DietMoveUncapped& operator=(const DietMoveUncapped&) = delete;

private:
    TDairyIntake& m_intake;
    bool m_was;
};

// While a whole farm's plans are converted, the history purge after each waits for the last:
// each purge walks the whole farm, and one at the end leaves what one after every plan would.
bool g_farmPurgePending = false;
// While set, the list's ConvertPurchasedCrops raises g_farmPurgePending and returns instead of
// purging.
bool g_farmPurgeDeferred = false;

}  // namespace

// Turns the rations into fed-out totals of the plan's supplements: amount per head times average
// mob number times days, added month by month. AmountPerHead must be meaningful for each line by
// then, which is why ConvertOldRations changes the rations to the amount rule first.
void TSupplementList::ConvertFromRations() {
    TPlan* plan = Plan();
    if (!plan || !Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    ForEachMob(*plan, [&](TMob& mob) {
        for (int half = 1; half <= HalfMonthCount; ++half) {
            TRation& ration = mob.Ration(half);
            // Two halves make a month: halves 1 and 2 give month 1, halves 3 and 4 give month 2.
            const TMonth* month = run.GetCalMonth((half + 1) / 2);
            if (!month || ration.Count() == 0) continue;
            const std::int32_t code = month->Code();
            // The second half takes what is left of the month: 16 days of 31, but 13 of a 28-day
            // February.
            const float days = static_cast<float>(half % 2 == 1 ? 15 : month->Days() - 15);
            const TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
            // Without a period set the number is 0, so the line adds nothing but its supplement is
            // still made.
            const float number = set ? set->AvgNumber() : 0.0f;
            for (int i = 0; i < ration.Count(); ++i) {
                TRationItem& line = *ration.GetRationItem(i);
                TFeed* feed = line.Feed();
                if (!feed) continue;
                TSupplement& supplement = *FindOrCreateByFeed(*feed);
                // For example, 2 a head for 100 animals in a first half gives 2 * 100 * 15 = 3000.
                const float fed = line.AmountPerHead() * number * days;
                // Added to what is there, because both halves of a month, other mobs and other
                // lines of the same feed share one total.
                supplement.SetFedOut(code, 0, TFedTo::ftTotal, false,
                                     supplement.GetFedOut(code, 0, TFedTo::ftTotal, false) + fed);
            }
        }
    });
}

// Separates purchases from crop feeds that cannot be bought. The result tells whether diet feeding
// moved to another line, not whether a feed was renamed or split.
bool TSupplementList::ConvertPurchasedCrops() {
    TPlan* plan = Plan();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!plan || !farm) return false;
    const TMonthList& months = Cal()->Run()->Months();
    std::vector<TSupplement*> supplements;
    // The pointers are gathered first because FindOrCreateByFeed below can append to the list, and
    // the appended versions are not to be visited.
    for (int i = 0; i < itemCount(); ++i) supplements.push_back(GetSupp(i));
    bool split = false;
    for (TSupplement* supplement : supplements) {
        TFeed* feed = supplement->Feed();
        if (!feed || feed->CanBuy() || !(supplement->Bought().Any() || feed->WasAutoBuy()))
            continue;
        // With no crop behind it the feed object itself changes class and name. Diets and
        // supplements that refer to it stay valid, so nothing has to be moved.
        if (!producedByCrop(*plan, *feed)) {
            feed->SetFeedClass(TFeedClass::fcBought);
            feed->SetName(feed->Name() + " bought");
            continue;
        }
        TFeed* bought = farm->Feeds().FindOrCreateBoughtVersion(*feed);
        if (!bought) continue;
        TSupplement& version = *FindOrCreateByFeed(*bought);
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            // The version may already hold purchases of its own, so each third is added to them
            // rather than stored over them.
            for (std::int32_t third = 1; third <= 3; ++third)
                version.SetBought(code, third,
                                  version.Bought().GetTotalByMonth(code, third) +
                                      supplement->Bought().GetTotalByMonth(code, third));
        }
        // Cleared only after the copy; left in place, the purchases would count under both feeds.
        supplement->Bought().Clear();
        split = true;
    }
    bool moved = false;
    if (split) {
        PleaseWait dialog("Updating feeds for " + plan->Name() + "...", itemCount());
        moved = UpdatePurchasedCrops(&dialog);
    }
    // The caller purges once for all plans, so only the request is noted here.
    if (g_farmPurgeDeferred) {
        g_farmPurgePending = true;
        return moved;
    }
    RefuseDanglingReferences(*farm);
    // One time serves both purges, so the log and the farm are cut at the same point.
    const double now = UndoNow();
    UndoLog().Purge(now);
    farm->Purge(now);
    return moved;
}

// Moves the part of the diets that stock could not cover from a feed to its bought version, for
// the supplements flagged as needing it. The dialog may be null.
bool TSupplementList::UpdatePurchasedCrops(PleaseWait* dialog) {
    TPlan* plan = Plan();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!plan || !farm) return false;
    bool feedingMoved = false;
    {
        // The herd runs anew; the pasture model waits for a reader of its results.
        const HerdFiguresScope herdFigures;
        plan->StockPeriods().AllUnits().ForceRun(true);
    }
    plan->LandPeriods().AllUnits().ForceRun(true);
    const TMonthList& months = Cal()->Run()->Months();
    for (int i = 0; i < itemCount(); ++i) {
        if (dialog) dialog->SetProgress(i);
        TSupplement& supplement = *GetSupp(i);
        if (!supplement.NeedsUpdate()) continue;
        // Cleared before the work, so a supplement is handled once per flag even when it has no
        // feed.
        supplement.SetNeedsUpdate(false);
        TFeed* feed = supplement.Feed();
        if (!feed) continue;
        TSuppPeriodList& periods = supplement.Periods();
        // Has to run while the fill handler is still attached, as the shares below are read from
        // this result.
        periods.ForceRun(true);
        // The periods keep the inventory of the old diets while the diets move.
        const TPeriodList::FillEvent fill = periods.OnFill();
        periods.SetOnFill(nullptr);
        TFeed* bought = farm->Feeds().FindOrCreateBoughtVersion(*feed);
        // A feed that is its own bought version has nowhere to move its feeding, so the loop is
        // skipped.
        for (int m = 0; m < months.Count() && bought && bought != feed; ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            const TSuppPeriodSet* set = periods.GetMonthByCode(code, 0);
            if (!set) continue;
            // A carried deficit can make the opening stock negative, which counts as no stock
            // here.
            const float open = std::max(0.0f, set->Open());
            const float deficit = set->Deficit();
            if (deficit <= 0 || open + deficit <= 0) continue;
            // The part the opening stock covers: 300 open and 100 short give 0.75, so a quarter of
            // the feeding moves. The month's share is applied to each of its thirds.
            const float share = open / (open + deficit);
            for (std::int32_t third = 1; third <= 3; ++third)
                ForEachMob(*plan, [&](TMob& mob) {
                    auto* dairy = dynamic_cast<TDairy*>(&mob);
                    TDairyFeed* line =
                        dairy ? dairy->Intake().Feeds().GetFeedByType(feed) : nullptr;
                    if (!line) return;
                    TMobPeriodList& mobPeriods = dairy->MobPeriods().AllUnits();
                    // Detached only after the early return above, so a mob without this line keeps
                    // its handler untouched.
                    const TPeriodList::FillEvent run = mobPeriods.OnFill();
                    mobPeriods.SetOnFill(nullptr);
                    // Both amounts are fixed before either line changes. With a share of 0.75, 8
                    // removed gives 2 to move.
                    const float lact = line->Lact().GetDMRemoved(code, third) * (1 - share);
                    const float dry = line->Dry().GetDMRemoved(code, third) * (1 - share);
                    if (lact > 0 || dry > 0) {
                        const DietMoveUncapped uncapped(dairy->Intake());
                        TDairyFeed& moved = *dairy->Intake().Feeds().FindOrCreateByType(bought);
                        // What is taken from the old line here is added to the new one below, so
                        // the two together feed the same as before.
                        line->Lact().SetDMRemoved(code, third,
                                                  line->Lact().GetDMRemoved(code, third) - lact);
                        line->Dry().SetDMRemoved(code, third,
                                                 line->Dry().GetDMRemoved(code, third) - dry);
                        moved.Lact().SetDMRemoved(code, third,
                                                  moved.Lact().GetDMRemoved(code, third) + lact);
                        moved.Dry().SetDMRemoved(code, third,
                                                 moved.Dry().GetDMRemoved(code, third) + dry);
                        feedingMoved = true;
                    }
                    mobPeriods.SetOnFill(run);
                });
        }
        periods.SetOnFill(fill);
    }
    return feedingMoved;
}

// The farm-level steps -------------------------------------------------------------------------

void ConvertOldRations(TFarm& farm) {
    // Two passes: the rations of all plans follow the amount rule before any of them is turned
    // into feeding.
    TPlanList& plans = farm.Plans();
    for (int p = 0; p < plans.Count(); ++p)
        ForEachMob(*plans.GetPlan(p), [](TMob& mob) {
            for (int half = 1; half <= HalfMonthCount; ++half)
                mob.Ration(half).ConvertToAmountRule();
        });
    for (int p = 0; p < plans.Count(); ++p) plans.GetPlan(p)->Supps().ConvertFromRations();
}

bool ConvertPurchasedCrops(TFarm& farm) {
    TPlanList& plans = farm.Plans();
    bool moved = false;
    {
        // The deferral ends with this block, before the purge below.
        const ScopedAssign deferred(g_farmPurgeDeferred, true);
        g_farmPurgePending = false;
        // The call comes first in the test, so each plan is converted even after one has reported
        // a move.
        for (int p = 0; p < plans.Count(); ++p)
            if (plans.GetPlan(p)->Supps().ConvertPurchasedCrops()) moved = true;
    }
    // Nothing is pending when no plan's list got as far as its purge.
    if (!g_farmPurgePending) return moved;
    g_farmPurgePending = false;
    // The purge frees what the read and its conversions deleted: nothing may still name it.
    RefuseDanglingReferences(farm);
    const double now = UndoNow();
    UndoLog().Purge(now);
    farm.Purge(now);
    return moved;
}

namespace {

// The variable exists for its initializer, which registers the reset at start-up so that neither
// flag outlives a process state reset.
[[maybe_unused]] const bool farmPurgeResetRegistered =
    RegisterProcessStateReset("SupplementConversions.FarmPurge", [] {
        g_farmPurgePending = false;
        g_farmPurgeDeferred = false;
    });

}  // namespace

}  // namespace verdane
