// The events the system makes and keeps up to date in a mob's event list (TEventList, declared
// in EventList.h): temporary, locked and never written.

#include "herd/EventList.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "herd/EventSet.h"
#include "herd/MobEvent.h"
#include "herd/Purchase.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace verdane {

namespace {

struct Slot {
    const ClassInfo* eventClass;
    TMobEventType kind;
    // Days after the month's first day; negative for its last day.
    std::int32_t offset;
};

const std::array<Slot, 3>& openingSlots() {
    static const std::array<Slot, 3> slots = {{
        {&TMonthInitial::Info, TMobEventType::etMonthInitial, 0},
        {&TSubMonthInitial::Info, TMobEventType::etSubMonthInitial, 10},
        {&TSubMonthInitial::Info, TMobEventType::etSubMonthInitial, 20},
    }};
    return slots;
}

const std::array<Slot, 3>& closingSlots() {
    static const std::array<Slot, 3> slots = {{
        {&TSubMonthFinal::Info, TMobEventType::etSubMonthFinal, 9},
        {&TSubMonthFinal::Info, TMobEventType::etSubMonthFinal, 19},
        {&TMonthFinal::Info, TMobEventType::etMonthFinal, -1},
    }};
    return slots;
}

void lockAsSystemEvent(TMobEvent& event, bool canEdit) {
    event.SetCanDelete1(false);
    event.SetCanEdit(canEdit);
    event.SetTemporary(true);
    event.SetMarked(false);
}

}  // namespace

void TEventList::UnmarkAll() {
    for (int i = 0; i < Count(); ++i) GetEvent(i)->SetMarked(false);
}

void TEventList::UpdateSystemEvents() {
    // Temporary events stay marked, and are deleted at the end, unless made again.
    std::unordered_map<std::int32_t, TMobEvent*> byUID;
    byUID.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
        TMobEvent& event = *GetEvent(i);
        event.SetMarked(event.Temporary());
        byUID.emplace(event.UID(), &event);
    }

    // A stored UID is reused only for a system event of the slot's kind: a UID that now names
    // another event (a user's) leaves that event alone.
    const auto findOrAdd = [&](TMonthlyInteger& uids, std::int32_t code, const Slot& slot) {
        TMobEvent* event = nullptr;
        const auto found = byUID.find(uids.GetByCode(code));
        if (found != byUID.end() && found->second->Temporary() &&
            found->second->EventType() == slot.kind)
            event = found->second;
        if (!event) event = AddEvent(*slot.eventClass);
        return event;
    };
    // Dating an event anew gives it a new UID, so the UID is stored once it is dated.
    const auto place = [](TMobEvent& event, TMonthlyInteger& uids, std::int32_t code, double date,
                          bool canEdit) {
        event.SetEventDate(date);
        lockAsSystemEvent(event, canEdit);
        uids.SetByCode(code, event.UID());
    };

    if (Farm()) {
        const TMonthList& months = Cal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const TMonth& month = *months.GetMonth(m);
            const std::int32_t code = month.Code();
            for (int j = 1; j <= 3; ++j) {
                const Slot& slot = openingSlots()[static_cast<std::size_t>(j - 1)];
                place(*findOrAdd(MonthInitialUID(j), code, slot), MonthInitialUID(j), code,
                      month.StartDate() + slot.offset, m == 0 && j == 1);
            }
            for (int j = 1; j <= 3; ++j) {
                const Slot& slot = closingSlots()[static_cast<std::size_t>(j - 1)];
                place(*findOrAdd(MonthFinalUID(j), code, slot), MonthFinalUID(j), code,
                      slot.offset < 0 ? month.EndDate() : month.StartDate() + slot.offset, false);
            }
        }
    }

    if (CurrentEvent() && CurrentEvent()->Marked()) SetCurrentEvent(nullptr);
    DeleteItems(
        [](const TUndoObject& item) { return static_cast<const TMobEvent&>(item).Marked(); });
    RefreshSets();
}

}  // namespace verdane
