// The event list's whole-mob edits: deleting by kind, scaling the mob, and the plan's year
// extension and moves.

#include "Common/Calendar.h"
#include "farm/RemoteMob.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/DestMobList.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <vector>

namespace verdane {

namespace event_list_edits {

// Rounds each number to whole head on its own, so scaled parts need not add up to the scaled
// total. Three events of 5 at a factor of 0.25 each become 1.25 and then 1, 3 in all, while 15
// scaled at once gives 3.75 and then 4.
std::int32_t scaledCount(std::int32_t n, float factor) {
    return static_cast<std::int32_t>(Round(static_cast<float>(n) * factor));
}

void scaleCalfDestinations(TDairyMating& mating, float factor) {
    mating.CalvingMobFemale1().Scale(factor);
    mating.CalvingMobMale1().Scale(factor);
}

// Answers false for an event that is not a transfer in, as well as for a transfer from a mob of
// the farm.
bool fromOffFarm(const TMobEvent& event) {
    const auto* transfer = dynamic_cast<const TTransferIn*>(&event);
    return transfer && transfer->Source().OffFarm();
}

}  // namespace event_list_edits

void TEventList::DeleteByType(TMobEventType kind) {
    // The events are picked before a partner is told, because telling partners can delete from
    // this list and shift the indexes.
    std::vector<TMobEvent*> picked;
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->EventType() == kind) picked.push_back(GetEvent(i));
    // A partner told first may delete another picked event of this list; the test below still
    // finds it hidden and leaves it.
    for (TMobEvent* event : picked)
        if (IndexOf(event) >= 0) TellPartners(*event);
    // Sorted by address only so that the binary search below works; the order means nothing for
    // the events themselves.
    std::sort(picked.begin(), picked.end());
    DeleteItems([&picked](const TUndoObject& item) {
        return std::binary_search(picked.begin(), picked.end(),
                                  static_cast<const TMobEvent*>(&item));
    });
    // The month sets hold plain pointers to events, so they are rebuilt once the deletion is done.
    RefreshSets();
}

// Removes sales that sold nothing and purchases of nobody. The date must match exactly, and other
// kinds stay even when their number is zero.
void TEventList::DeleteEmptyEventsOn(double date) {
    DeleteItems([date](const TUndoObject& item) {
        const auto& event = static_cast<const TMobEvent&>(item);
        if (event.EventDate() != date) return false;
        if (event.EventType() == TMobEventType::etSale)
            return static_cast<const TDisposeEvent&>(event).Sold() == 0;
        if (event.EventType() == TMobEventType::etPurchase)
            return static_cast<const TAcquire&>(event).Number() == 0;
        return false;
    });
}

// Deletes the first weaning in list order and stops there, so the loop never runs on over shifted
// indexes.
void TEventList::RemoveStaticWeaning() {
    for (int i = 0; i < Count(); ++i) {
        if (GetEvent(i)->EventType() != TMobEventType::etWeanIn) continue;
        // A weaning has no partner to tell.
        TFarmList::DeleteItem(i);
        return;
    }
}

// Multiplies the numbers already held, so repeated calls compound, and rounding means a second
// call may not undo the first: 5 scaled by 0.25 gives 1, and scaling that by 4 gives 4.
void TEventList::Scale(float factor) {
    FInitial->SetNumber(event_list_edits::scaledCount(FInitial->Number(), factor));
    // The opening matings sit in the opening purchase's history and not in the list, so the event
    // loop below would miss them.
    TMatingHistory& history = FInitial->Matings();
    for (int i = 0; i < history.Count(); ++i)
        event_list_edits::scaleCalfDestinations(*history.GetMating(i), factor);
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        switch (event.EventType()) {
            case TMobEventType::etSale:
            case TMobEventType::etTransferOut:
                static_cast<TDisposeEvent&>(event).Scale(factor);
                break;
            case TMobEventType::etTransferIn:
                // A transfer from a mob of the farm follows that mob.
                if (!event_list_edits::fromOffFarm(event)) break;
                // Reached only by a transfer from off the farm, whose number is scaled like that
                // of a purchase.
                [[fallthrough]];
            case TMobEventType::etPurchase:
            case TMobEventType::etWeanIn: {
                auto& acquisition = static_cast<TAcquire&>(event);
                acquisition.SetNumber(event_list_edits::scaledCount(acquisition.Number(), factor));
                break;
            }
            // A death keeps its number in its sell rule, so the rule is scaled and not the event.
            case TMobEventType::etDeath: {
                TSaleRule& sell = static_cast<TDeath&>(event).Sell();
                sell.SetNumber(event_list_edits::scaledCount(sell.Number(), factor));
                break;
            }
            case TMobEventType::etMate2:
                event_list_edits::scaleCalfDestinations(static_cast<TDairyMating&>(event), factor);
                break;
            default:
                break;
        }
    }
}

// Fills the last months of the run with copies of the template mob's events. With 36 months in the
// run and 12 asked for, first is 24 and months 24 to 35 are filled; asking for more than the run
// holds starts at 0. With zero months no event is added, but the calf destinations are still
// carried forward.
void TEventList::Extend(std::int32_t months) {
    const auto* mob = dynamic_cast<const TMob*>(Parent());
    TMob* templateMob = mob ? mob->ExtendTemplate() : nullptr;
    if (!templateMob || !Farm() || !templateMob->Farm()) return;
    TEventList& source = templateMob->Events();
    // GetMonthByCode below reads the template's sets, so they must be up to date first.
    source.RefreshSets();
    const TMonthRange& run = *Cal()->Run();
    const TMonthRange& sourceRun = *templateMob->Cal()->Run();
    const TMonthList& runMonths = run.Months();
    const int n = runMonths.Count();
    const int first = std::max(0, n - months);
    for (int m = first; m < n; ++m) {
        const TMonth& month = *runMonths.GetMonth(m);
        // The source is looked up by calendar month, so a July is filled from a July; a month with
        // no counterpart gets no copies.
        const TMonth* sourceMonth = sourceRun.GetSecondLastByCalMonth(month.Month());
        if (!sourceMonth) continue;
        const std::int32_t shift = TCalendar::MonthsBetweenCodes(sourceMonth->Code(), month.Code());
        // The template may be this mob: its set is copied before anything is added.
        const std::vector<TMobEvent*> picked =
            source.GetMonthByCode(sourceMonth->Code(), 0).Events();
        for (TMobEvent* event : picked) {
            const TMobEventType kind = event->EventType();
            if (event->Temporary() || kind == TMobEventType::etWeight ||
                kind == TMobEventType::etBCS)
                continue;
            // The same test as in Scale: only transfers from off the farm are repeated here.
            if (kind == TMobEventType::etTransferIn && !event_list_edits::fromOffFarm(*event))
                continue;
            TMobEvent* copy = AddEventByType(kind);
            if (!copy) continue;
            // Assign goes first, because the shift has to act on the values taken from the source
            // event.
            copy->Assign(*event);
            copy->Extend(shift);
        }
    }
    const TMatingHistory& sourceMatings = source.Initial().Matings();
    for (int i = 0; i < sourceMatings.Count(); ++i) {
        const TDairyMating& mating = *sourceMatings.GetMating(i);
        // Calf destinations pass from each opening mating to the one calving a year later. That
        // mating is only looked up, never made, and it must calve within the run.
        TDairyMating* next = FindMatingByCalvingYear1(mating.CalvingYear() + 1);
        if (!next || !run.GetDateInRange(next->CalvingDate())) continue;
        next->CalvingMobFemale1().Assign2(mating.CalvingMobFemale1());
        next->CalvingMobMale1().Assign2(mating.CalvingMobMale1());
    }
    // The bring-back is dated on the first day of the first filled month, which is the date
    // TEventSet::DropBefore looks for when it removes one.
    if (first < n) {
        auto* bringBack = static_cast<TRelocate*>(AddEventByType(TMobEventType::etRelocate));
        bringBack->SetEventDate(runMonths.GetMonth(first)->StartDate());
        bringBack->SetDirection(TRelocateDirection::rdBringBack);
        bringBack->SetMeasure(TRelocateMeasure::rmAll);
    }
    RefreshSets();
}

// Moves the opening purchase, its matings and the events by whole years; a negative number moves
// them back.
void TEventList::MoveYear(std::int32_t years) {
    const std::int32_t months = 12 * years;
    FInitial->SetEventDate(IncMonth(FInitial->EventDate(), months));
    FInitial->Matings().MoveYear(years);
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        // A temporary event keeps its date, but the matings an acquisition carries move either
        // way.
        if (!event.Temporary()) event.SetEventDate(IncMonth(event.EventDate(), months));
        if (auto* acquisition = dynamic_cast<TAcquire*>(&event))
            acquisition->Matings().MoveYear(years);
    }
}

}  // namespace verdane
