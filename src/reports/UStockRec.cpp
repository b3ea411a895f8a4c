/*
 * Builds a stock reconciliation by adding the numbers of mobs to a list of stock classes found by
 * name. The plan, group and enterprise fills all end in FillFromMob, which works out opening and
 * closing head, events, ageing between classes and month-end head. These fills add to what the
 * list holds, so FillAllStockClasses, which empties it, has to run before them and PurgeEmpties
 * after them. Two kinds of month code are in use: display codes for the calendar shown and run
 * codes for the mob's own periods, which differ by whole years.
 */
#include "reports/UStockRec.h"

#include "Common/Calendar.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "stock/StockClassLine.h"
#include "stock/StockClassRule.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr TSexType stockRecDairyLines[] = {TSexType::sxDairyHeifer, TSexType::sxDairyBull,
                                           TSexType::sxMixedDairy};

// Month codes are year * 100 + month, so January steps back to December of the year before: 202401
// gives 202312, while 202407 gives 202406.
std::int32_t stockRecPrevCode(std::int32_t code) {
    return code % 100 == 1 ? (code / 100 - 1) * 100 + 12 : code - 1;
}

// The mob's whole-month set of a run month, when it holds animals.
TMobPeriodSet* stockRecSetWithAnimals(TMob& mob, std::int32_t runCode) {
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(runCode, 0);
    return set != nullptr && set->Any() ? set : nullptr;
}

// Event is deduced from the member pointer passed in. An event that is not of that class counts as
// 0 head.
template <class Event>
std::int32_t stockRecHead(const TMobEvent& event, std::int32_t (Event::*number)() const) {
    const auto* typed = dynamic_cast<const Event*>(&event);
    return typed != nullptr ? (typed->*number)() : 0;
}

// Sales, purchases, deaths, weanings in and transfers move head; other kinds add nothing.
bool stockRecMovesHead(TMobEventType kind) {
    switch (kind) {
        case TMobEventType::etSale:
        case TMobEventType::etPurchase:
        case TMobEventType::etDeath:
        case TMobEventType::etWeanIn:
        case TMobEventType::etTransferOut:
        case TMobEventType::etTransferIn:
            return true;
        default:
            return false;
    }
}

// Adds the head the event moves to the count of its kind.
void stockRecAddEvent(TRecStockClass& item, const TMobEvent& event) {
    switch (event.EventType()) {
        case TMobEventType::etSale:
            item.Sell += stockRecHead(event, &TDisposeEvent::Sold);
            break;
        case TMobEventType::etPurchase:
            item.Buy += stockRecHead(event, &TAcquire::Number);
            break;
        case TMobEventType::etDeath:
            item.Die += stockRecHead(event, &TDeath::Died);
            break;
        case TMobEventType::etWeanIn:
            item.Wean += stockRecHead(event, &TAcquire::Number);
            break;
        case TMobEventType::etTransferOut:
            item.TrOut += stockRecHead(event, &TDisposeEvent::Sold);
            break;
        case TMobEventType::etTransferIn:
            item.TrIn += stockRecHead(event, &TAcquire::Number);
            break;
        default:
            break;
    }
}

}  // namespace

std::int32_t TRecStockClass::GetByMonth(std::int32_t code) const {
    const auto found = m_byMonth.find(code);
    return found != m_byMonth.end() ? found->second : 0;
}

// By-month numbers play no part, and a count below 0 does not keep a class in the list.
bool TRecStockClass::Empty() const {
    for (const std::int32_t count : {Open, Close, Die, Buy, Sell, TrIn, TrOut, AgeIn, AgeOut, Wean})
        if (count > 0) return false;
    return true;
}

TRecStockClass* TRecStockClassList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return m_items[static_cast<std::size_t>(i)].get();
}

// Puts the classes in the order of the scheme's rules before any mob is read. Names first met
// later are appended after them by GetByName. Without a current scheme the list stays empty.
void TRecStockClassList::FillAllStockClasses(TSpecies) {
    Clear();
    const TStockClassScheme* scheme = StockClassSchemes().Current();
    if (scheme == nullptr) return;
    for (const TSexType sex : stockRecDairyLines) {
        const TStockClassLine* line = scheme->GetLineBySex(sex);
        if (line == nullptr) continue;
        for (int r = 0; r < line->Count(); ++r)
            m_items.push_back(std::make_unique<TRecStockClass>(line->GetRule(r)->NewStockClass()));
    }
}

// Adds one mob to the list. A mob of another species, or one grazed off while IncludeOffFarm is
// false, adds nothing.
void TRecStockClassList::FillFromMob(TCalendar& cal, TMob& mob, TSpecies species,
                                     bool IncludeOffFarm, bool InitialAgeing, bool IsOffset) {
    if (mob.Species() != species) return;
    if (!IncludeOffFarm && mob.Ownership() == TOwnership::osGrazedOff) return;
    const TMonthList& months = cal.Display()->Months();
    if (months.Count() == 0) return;
    const std::int32_t offset = IsOffset && mob.Cal() != nullptr ? mob.Cal()->OffsetYears() : 0;
    // Moves a display month to the mob's own years: with an offset of 2, display code 202407 reads
    // run code 202607.
    const auto runCode = [offset](std::int32_t displayCode) { return displayCode + offset * 100; };

    const std::int32_t firstCode = runCode(months.First()->Code());
    // Opening head is first booked to the class the mob has in the first month itself; the ageing
    // loop below may move it to the class before.
    if (TMobPeriodSet* set = stockRecSetWithAnimals(mob, firstCode))
        GetByName(mob.GetNewStockClass(firstCode)).Open += set->First()->All().InitialNumber();

    const std::int32_t lastCode = runCode(months.Last()->Code());
    if (TMobPeriodSet* set = stockRecSetWithAnimals(mob, lastCode))
        GetByName(mob.GetNewStockClass(lastCode)).Close += set->Last()->All().NumberTot();

    const std::int32_t displayStart = cal.Display()->StartDateInt();
    const std::int32_t displayEnd = cal.Display()->EndDateInt();
    for (TMobEvent* event : mob.Events().All().Events()) {
        // The date is moved back by the offset to be compared with the display window, while the
        // class is still looked up by the event's unshifted month code.
        const double date =
            offset != 0 ? IncMonth(event->EventDate(), -12 * offset) : event->EventDate();
        const std::int32_t day = DateOf(date);
        // Testing the kind before GetByName keeps an event that moves no head from adding a class
        // to the list. Both end days of the window count.
        if (day < displayStart || day > displayEnd || !stockRecMovesHead(event->EventType()))
            continue;
        stockRecAddEvent(GetByName(mob.GetNewStockClass(event->MonthCode())), *event);
    }

    // Ageing is a change of class name between a month and the one before it. The head at the
    // start of the month leaves the old class and enters the new one.
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = runCode(months.GetMonth(i)->Code());
        TMobPeriodSet* set = stockRecSetWithAnimals(mob, code);
        if (set == nullptr) continue;
        const std::string now = mob.GetNewStockClass(code);
        const std::string before = mob.GetNewStockClass(stockRecPrevCode(code));
        const std::int32_t number = set->First()->All().InitialNumber();
        // Without InitialAgeing a change at the very start of the display is left out, and the
        // opening head stays in the new class.
        if (now == before || number <= 0 || (!InitialAgeing && i == 0)) continue;
        TRecStockClass& oldClass = GetByName(before);
        oldClass.AgeOut += number;
        // The opening step booked this head to the new class, so it is moved back to let the
        // ageing show. With 50 head going from class A to B, A gets Open 50 and AgeOut 50, and B
        // gets AgeIn 50 and Open 0.
        if (i == 0) oldClass.Open += number;
        TRecStockClass& newClass = GetByName(now);
        newClass.AgeIn += number;
        if (i == 0) newClass.Open -= number;
    }

    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t displayCode = months.GetMonth(i)->Code();
        const std::int32_t code = runCode(displayCode);
        // The head is read by run code but stored under the display code, the key by which the
        // rows ask for it.
        if (TMobPeriodSet* set = stockRecSetWithAnimals(mob, code))
            GetByName(mob.GetNewStockClass(code))
                .AddByMonth(displayCode, set->Last()->All().NumberTot());
    }
}

void TRecStockClassList::FillFromEnterprise(TCalendar& cal, TEnterprise& enterprise,
                                            TSpecies species, bool IncludeOffFarm,
                                            bool InitialAgeing, bool IsOffset) {
    TMobList& mobs = enterprise.Mobs();
    for (int i = 0; i < mobs.Count(); ++i)
        FillFromMob(cal, *mobs.GetMob(i), species, IncludeOffFarm, InitialAgeing, IsOffset);
}

void TRecStockClassList::FillFromGroup(TCalendar& cal, TSpeciesGroup& group, TSpecies species,
                                       bool IncludeOffFarm, bool InitialAgeing, bool IsOffset) {
    for (int e = 0; e < group.Count(); ++e) {
        TEnterprise& enterprise = *group.GetEnterprise(e);
        // Enterprises of other species are skipped here, whereas FillFromPlan passes every
        // enterprise on and relies on the species test in FillFromMob.
        if (enterprise.Species() == species)
            FillFromEnterprise(cal, enterprise, species, IncludeOffFarm, InitialAgeing, IsOffset);
    }
}

void TRecStockClassList::FillFromPlan(TCalendar& cal, TPlan& plan, TSpecies species,
                                      bool IncludeOffFarm, bool InitialAgeing, bool IsOffset) {
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e)
        FillFromEnterprise(cal, *enterprises.GetEnterprise(e), species, IncludeOffFarm,
                           InitialAgeing, IsOffset);
}

// Never fails: an unknown name gets a new class at the end of the list. Items are held by pointer,
// so a reference returned earlier stays valid when a later call adds a class, as the ageing step
// needs.
TRecStockClass& TRecStockClassList::GetByName(const std::string& name) {
    for (const auto& item : m_items)
        if (item->Name == name) return *item;
    return *m_items.emplace_back(std::make_unique<TRecStockClass>(name));
}

// Meant for after the last fill, since it also removes scheme classes that no mob has used yet.
// The order of the rest is kept.
void TRecStockClassList::PurgeEmpties() {
    std::erase_if(m_items,
                  [](const std::unique_ptr<TRecStockClass>& item) { return item->Empty(); });
}

}  // namespace verdane
