// The event list's look-ups of kinds, matings and lactations.

#include "Common/Calendar.h"
#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "herd/CalvingUtil.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

namespace {

// Both limits are exclusive, so a calving exactly on either date does not count, and neither does
// a mating that is not marked as mated.
bool calvesBetween(const TDairyMating& mating, double after, double before) {
    return mating.Mated() && mating.CalvingDate() > after && mating.CalvingDate() < before;
}

bool anyCalvesBetween(const TMatingHistory& history, double after, double before) {
    for (int i = 0; i < history.Count(); ++i)
        if (calvesBetween(*history.GetMating(i), after, before)) return true;
    return false;
}

}  // namespace

// Dates are compared for exact equality, and the first match in list order is returned.
TMobEvent* TEventList::FindEventOn(TMobEventType kind, double date) const {
    for (int i = 0; i < Count(); ++i) {
        TMobEvent* event = GetEvent(i);
        if (event->EventType() == kind && event->EventDate() == date) return event;
    }
    return nullptr;
}

int TEventList::BuyEventCount() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->EventType() == TMobEventType::etPurchase) ++count;
    return count;
}

TTransferOut* TEventList::AutoDraftIfExists(double date) const {
    for (int i = 0; i < Count(); ++i) {
        auto* transfer = dynamic_cast<TTransferOut*>(GetEvent(i));
        if (transfer && transfer->EventDate() == date &&
            transfer->RuleType() == TSaleRuleType::rtEarly)
            return transfer;
    }
    return nullptr;
}

// Adds the matings in the list to those in the opening history, so a year held in both counts
// twice. Matings kept in m_unmadeMatings are not counted.
int TEventList::MatingCountByCalvingYear(std::int32_t year) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i) {
        const auto* mating = dynamic_cast<const TDairyMating*>(GetEvent(i));
        if (mating && mating->CalvingYear() == year) ++count;
    }
    const TMatingHistory& history = FInitial->Matings();
    for (int i = 0; i < history.Count(); ++i)
        if (history.GetMating(i)->CalvingYear() == year) ++count;
    return count;
}

// The list is searched before the opening history, so an event wins when both have the year; null
// means neither has it.
TDairyMating* TEventList::FindMatingByCalvingYear1(std::int32_t year) const {
    for (int i = 0; i < Count(); ++i) {
        // The kind by its type code: a cast would search each event's class tree.
        TMobEvent* event = GetEvent(i);
        if (event->EventType() != TMobEventType::etMate2) continue;
        auto* mating = static_cast<TDairyMating*>(event);
        if (mating->CalvingYear() == year) return mating;
    }
    return FInitial->Matings().FindByCalvingYear(year);
}

// Adds a real mating when none is found, and so changes the mob's data; MatingByCalvingYear serves
// callers that must leave it unchanged.
TDairyMating* TEventList::FindOrCreateMatingByCalvingYear(std::int32_t year) {
    if (TDairyMating* found = FindMatingByCalvingYear1(year)) return found;
    const auto* dairy = dynamic_cast<const TDairy*>(Parent());
    const TCalvingUtil calving = dairy ? dairy->Calving() : TCalvingUtil();
    const double matingDate = calving.DefaultMatingDate(year);
    TDairyMating* mating = nullptr;
    // A mating date before the start of the run belongs to the opening history, since the list
    // holds what happens from then on. The farm is tested first, so the calendar is not read
    // without one.
    if (Farm() && matingDate < Cal()->Run()->StartDate())
        mating = FInitial->Matings().AddMating();
    else
        mating = static_cast<TDairyMating*>(AddEventByType(TMobEventType::etMate2));
    mating->SetEventDate(matingDate);
    if (dairy && dairy->CalvingYearRound()) mating->SetMated(true);
    return mating;
}

// Gives a mating for any year without adding it to the list or the history. One made here is owned
// by m_unmadeMatings through a unique_ptr, so its address stays the same when that vector grows.
TDairyMating& TEventList::MatingByCalvingYear(std::int32_t year) {
    if (TDairyMating* found = FindMatingByCalvingYear1(year)) return *found;
    const auto* dairy = dynamic_cast<const TDairy*>(Parent());
    const TCalvingUtil calving = dairy ? dairy->Calving() : TCalvingUtil();
    const bool yearRound = dairy && dairy->CalvingYearRound();
    // Made and dated with notification stopped here: the list and the mob are not changed.
    const SuppressGuard quiet(*this);
    TDairyMating* mating = nullptr;
    // A held mating is reused only if the year and the year-round setting both match, which keeps
    // repeated calls from piling up copies.
    for (const UnmadeMating& held : m_unmadeMatings)
        if (held.year == year && held.yearRound == yearRound) mating = held.mating.get();
    if (!mating) {
        // One made under another year-round setting stays with the list: views read before the
        // change may still refer to its spread until they are rebuilt.
        auto made = std::make_unique<TDairyMating>(this);
        mating = made.get();
        m_unmadeMatings.push_back({year, yearRound, std::move(made)});
    }
    // The date is set again on a reused mating too, so it follows the mob's present calving
    // settings.
    mating->SetEventDate(calving.DefaultMatingDate(year));
    if (yearRound) mating->SetMated(true);
    return *mating;
}

// The last year of the run whose mating calves before the run ends. For a run from 2022 to 2025
// with matings calving in 2023 and 2024, the answer is 2024. With none at all it is the start
// year, 2022, and without a farm it is 0.
std::int32_t TEventList::LastCalvingYearWithCalvingInRange() const {
    if (!Farm()) return 0;
    const TMonthRange& run = *Cal()->Run();
    const std::int32_t first = run.StartYear();
    const std::int32_t last = run.EndYear();
    const double end = run.EndDate();
    std::int32_t answer = first;
    for (std::int32_t year = first; year <= last; ++year) {
        const TDairyMating* mating = FindMatingByCalvingYear1(year);
        if (mating && mating->CalvingDate() < end) answer = year;
    }
    return answer;
}

// Tells whether a calving falls where its lactation could reach the displayed months. The window
// opens 12 months before the display: for one starting on 1 July 2024, calvings after 1 July 2023
// count.
bool TEventList::AnyLactation() const {
    if (!Farm()) return false;
    const TMonthRange& display = *Cal()->Display();
    const double before = display.EndDate();
    const double after = IncMonth(display.StartDate(), -12);
    if (anyCalvesBetween(FInitial->Matings(), after, before)) return true;
    for (int i = 0; i < Count(); ++i) {
        const TMobEvent& event = *GetEvent(i);
        // Animals bought or transferred in bring their own mating history, which is searched apart
        // from the mob's matings.
        if (event.EventType() == TMobEventType::etPurchase ||
            event.EventType() == TMobEventType::etTransferIn) {
            if (anyCalvesBetween(static_cast<const TAcquire&>(event).Matings(), after, before))
                return true;
        } else if (event.EventType() == TMobEventType::etMate2) {
            if (calvesBetween(static_cast<const TDairyMating&>(event), after, before)) return true;
        }
    }
    return false;
}

}  // namespace verdane
