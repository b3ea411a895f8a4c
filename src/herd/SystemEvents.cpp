// The events the system makes and keeps up to date in a mob's event list (TEventList, declared
// in EventList.h): temporary, locked and never written.

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/FarmData.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingUtil.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MobEvent.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "model/Stability.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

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

const char* const kCalfEventComment = "(edit via numbers screen)";

// A view of calf periods read afresh: the herd run changes the calf records' model numbers
// without notice, so a view that looks intact may be stale.
TCalfPeriodList& refilled(TCalvingInYear& year, TCalfPeriodList& (TCalvingInYear::*view)()) {
    (year.*view)().Touch();
    return (year.*view)();
}

// The system's events of one kind by day: only events the system made (temporary) are taken
// over, never one the user entered on that day.
template <class Event>
class SystemEventsByDay {
public:
    SystemEventsByDay(TEventList& list, TMobEventType kind) : m_list(list) {
        for (int i = 0; i < list.Count(); ++i) {
            TMobEvent& event = *list.GetEvent(i);
            if (event.Temporary() && event.EventType() == kind)
                m_byDay.emplace(event.EventDate(), static_cast<Event*>(&event));
        }
    }
    template <class Each>
    void forEach(Each each) {
        for (auto& entry : m_byDay) each(*entry.second);
    }
    // The event of the day; a new one is added (and `added` set) when there is none.
    Event& take(double day, bool& added) {
        added = false;
        auto found = m_byDay.find(day);
        if (found != m_byDay.end()) return *found->second;
        added = true;
        auto& event = static_cast<Event&>(*m_list.AddEvent(Event::Info));
        event.SetEventDate(day);
        m_byDay.emplace(day, &event);
        return event;
    }

private:
    TEventList& m_list;
    std::unordered_map<double, Event*> m_byDay;
};

void weaningUnsettled(TEventList& list) {
    if (auto* root = dynamic_cast<TFarmData*>(list.Root()))
        root->Stability().Weaning().MakeUnstable();
}

void lockAsCalfEvent(TMobEvent& event) {
    lockAsSystemEvent(event, false);
    event.SetComment(kCalfEventComment);
}

// The calves of the calving-in records weaned into the mob, by third of a month or by record day.
void updateWeanings(TEventList& list, TDairy& mob, std::int32_t firstYear, std::int32_t lastYear) {
    SystemEventsByDay<TWeanIn> weanings(list, TMobEventType::etWeanIn);
    const bool female = mob.MobClass().Sex().IsFemale();
    const auto lock = [&](TWeanIn& weaning) {
        weaning.SetLiveCV(0.15f);
        weaning.SetIsFemale1(female);
        lockAsCalfEvent(weaning);
    };
    const bool byDay = VerdanePersist().GetAsBool("DailyCalfTransfers");
    if (byDay) {
        weanings.forEach([](TWeanIn& weaning) {
            weaning.SetNumber(0);
            weaning.SetBirthMob({});
        });
    }
    for (std::int32_t y = firstYear; y <= lastYear; ++y) {
        TCalfPeriodList& periods =
            refilled(mob.CalvingIn().Years().GetByYear(y), &TCalvingInYear::SubMonths);
        for (int p = 0; p < periods.Count(); ++p) {
            const TCalfPeriod& period = *periods.GetPeriod(p);
            if (!byDay) {
                if (period.NumActual() <= 0) continue;
                bool added = false;
                TWeanIn& weaning = weanings.take(period.Date2(), added);
                if (added) weaningUnsettled(list);
                weaning.SetNumber(period.NumActual());
                weaning.SetLiveWt(period.WtActual());
                weaning.SetBirthMob(period.SourceMobNames());
                lock(weaning);
                continue;
            }
            for (int r = 0; r < period.Count(); ++r) {
                const TCalfRecord& record = *period.GetRecord(r);
                if (record.NumBest() <= 0) continue;
                bool added = false;
                TWeanIn& weaning = weanings.take(record.DateInt(), added);
                if (added) {
                    weaningUnsettled(list);
                    weaning.SetNumber(0);
                    weaning.SetBirthMob({});
                }
                const float before = static_cast<float>(weaning.Number()) * weaning.LiveWt();
                weaning.SetNumber(weaning.Number() + record.NumBest());
                if (weaning.Number() > 0)
                    weaning.SetLiveWt((before + record.TotWtBest()) /
                                      static_cast<float>(weaning.Number()));
                weaning.SetBirthMob(weaning.BirthMob() + record.SourceMobNames());
                lock(weaning);
            }
        }
    }
}

// The bobby calves of the calving-in records sold to works, by third of a month.
void updateBobbySales(TEventList& list, TDairy& mob, std::int32_t firstYear,
                      std::int32_t lastYear) {
    SystemEventsByDay<TSale> sales(list, TMobEventType::etSale);
    for (std::int32_t y = firstYear; y <= lastYear; ++y) {
        TCalfPeriodList& periods =
            refilled(mob.CalvingIn().Years().GetByYear(y), &TCalvingInYear::SaleSubMonths);
        for (int p = 0; p < periods.Count(); ++p) {
            const TCalfPeriod& period = *periods.GetPeriod(p);
            if (period.NumActual() <= 0) continue;
            bool added = false;
            TSale& sale = sales.take(period.Date2(), added);
            sale.SetRuleType(TSaleRuleType::rtRandom);
            sale.Sell().SetVerb(TSaleVerb::svNumber);
            sale.Sell().SetNumber(period.NumActual());
            if (period.AnyActualWts()) sale.SetActualSoldLiveWt(period.WtActual());
            if (period.AnyActualPrices()) sale.SetActualPricePerHead(period.PriceActual());
            sale.SetSaleDest(TSaleDest::sdWorks);
            lockAsCalfEvent(sale);
        }
    }
}

}  // namespace

void TEventList::RemoveSystemEvents() {
    if (CurrentEvent() && CurrentEvent()->Temporary()) SetCurrentEvent(nullptr);
    DeleteItems(
        [](const TUndoObject& item) { return static_cast<const TMobEvent&>(item).Temporary(); });
    RefreshSets();
}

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

    auto* dairy = dynamic_cast<TDairy*>(Parent());
    if (Farm() && dairy) {
        const TCalvingUtil& calving = dairy->Calving();
        const std::int32_t firstYear = calving.YearOf(Cal()->Run()->StartDate());
        const std::int32_t lastYear = calving.YearOf(Cal()->Run()->EndDate());
        updateWeanings(*this, *dairy, firstYear, lastYear);
        if (dairy->SellBobbies()) updateBobbySales(*this, *dairy, firstYear, lastYear);
    }

    if (CurrentEvent() && CurrentEvent()->Marked()) SetCurrentEvent(nullptr);
    DeleteItems(
        [](const TUndoObject& item) { return static_cast<const TMobEvent&>(item).Marked(); });
    RefreshSets();
}

}  // namespace verdane
