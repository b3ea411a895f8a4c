/*
 * Turns a total typed for an event set, or for one day of it, into new head counts on the mob's
 * events. The set-wide totals for purchases, sales and transfers end in two shared loops, one for
 * acquisitions and one for disposals: change one event, count again, go on until the total fits,
 * and add an event for what is still short. The close and daily numbers are built from those
 * setters, reading the head count again between steps. Events belong to the parent list, so
 * RefreshSets has to follow the dating of a new event before this set shows it in the right place.
 */
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scope.h"
#include "stock/StockClass.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace verdane {

namespace {

// The built-in stock class whose new acquisitions weigh 100 kg in winter and spring.
constexpr std::int32_t LightStockClassIndex = 13;
// A disposal's count is a result of the herd run, so each adjustment costs a run.
constexpr int MaxDisposalAdjustments = 21;

// Any kind without a case of its own gives the transfer out class, so a new kind passed to the
// shared loops needs its own case here.
const ClassInfo& classOf(TMobEventType kind) {
    switch (kind) {
        case TMobEventType::etPurchase:
            return TPurchase::Info;
        case TMobEventType::etTransferIn:
            return TTransferIn::Info;
        case TMobEventType::etSale:
            return TSale::Info;
        default:
            return TTransferOut::Info;
    }
}

std::int32_t acquiredTotal(const TEventSet& set, TMobEventType kind) {
    return kind == TMobEventType::etPurchase ? set.GetPurchaseNumber(0)
                                             : set.GetTransferInNumber1(0);
}

std::int32_t disposedTotal(const TEventSet& set, TMobEventType kind) {
    return kind == TMobEventType::etSale ? set.GetSaleNumber(0) : set.GetTransferOutNumber1(0);
}

// Gives nullptr without a list or when the list's parent is no TMob; callers then leave out
// whatever needs the mob, such as the run or the period weights.
TMob* mobOf(const TEventList* list) {
    return list ? dynamic_cast<TMob*>(list->Parent()) : nullptr;
}

// The identities of the set's events of the kinds dated on the day, in set order. A walk that
// runs the herd looks each one up again, since the run renews its system events.
std::vector<std::int32_t> eventsOn(const std::vector<TMobEvent*>& events, double date,
                                   TMobEventType a, TMobEventType b) {
    std::vector<std::int32_t> uids;
    for (const TMobEvent* event : events)
        if (event->EventDate() == date && (event->EventType() == a || event->EventType() == b))
            uids.push_back(event->UID());
    return uids;
}

}  // namespace

// Acquisitions and disposals ------------------------------------------------------------------

void TEventSet::SetPurchaseNumber(int, std::int32_t value) {
    SetAcquiredNumber(TMobEventType::etPurchase, value);
}

void TEventSet::SetTransferInNumber1(int, std::int32_t value) {
    SetAcquiredNumber(TMobEventType::etTransferIn, value);
}

void TEventSet::SetSaleNumber(int, std::int32_t value) {
    SetDisposedNumber(TMobEventType::etSale, value);
}

void TEventSet::SetTransferOutNumber1(int, std::int32_t value) {
    SetDisposedNumber(TMobEventType::etTransferOut, value);
}

// The latest acquisitions give way first; a shortfall is bought on the set's first day.
void TEventSet::SetAcquiredNumber(TMobEventType kind, std::int32_t target) {
    // With purchases of 10, 20 and 5 in date order and a target of 12, the total is 35: the 5
    // becomes max(0, 5 + 12 - 35) = 0, then the 20 becomes 20 + 12 - 30 = 2, and the total fits. A
    // rise goes wholly to the latest event: for a target of 40 the 5 becomes 10.
    std::int32_t total = acquiredTotal(*this, kind);
    if (total == target) return;
    // The flag marks events already tried in this call. Flags left from an earlier walk would make
    // the search below pass over events that can still change.
    for (TMobEvent* event : FList) event->SetProcessed(false);
    bool noneLeft = false;
    while (true) {
        TAcquire* latest = nullptr;
        for (auto it = FList.rbegin(); it != FList.rend() && !latest; ++it)
            if ((*it)->EventType() == kind && !(*it)->Processed())
                latest = dynamic_cast<TAcquire*>(*it);
        if (!latest) {
            noneLeft = true;
            break;
        }
        latest->SetNumber(std::max(0, latest->Number() + target - total));
        latest->SetProcessed(true);
        total = acquiredTotal(*this, kind);
        if (total == target) break;
    }
    // Every event of the kind has been tried by now, and no further acquisition could lower the
    // total.
    if (total > target) return;
    if (noneLeft && total < target) {
        auto* added = static_cast<TAcquire*>(AddEvent(classOf(kind)));
        // The date is set after AddEvent has already rebuilt the sets, so the RefreshSets at the
        // end is what files the event under its real day.
        added->SetEventDate(FStartDate);
        added->SetNumber(target - total);
        // Later sources override earlier ones: the list's opening weight, then the fixed weight of
        // the light class, then the start weight of the period holding the first day. When none
        // applies, the event keeps the weight it was made with.
        std::optional<float> weight;
        if (const float opening = FParent->Initial().LiveWt(); opening > 0) weight = opening;
        if (TMob* mob = mobOf(FParent)) {
            // The last two digits of the month code are the month, so the fixed weight applies in
            // January and from June to December.
            const std::int32_t month = added->MonthCode() % 100;
            const TStockClass* stockClass = mob->GetStockClass1(added->MonthCode());
            if (stockClass && stockClass->Index() == LightStockClassIndex &&
                (month == 1 || month >= 6))
                weight = 100.0f;
            if (TMobPeriod* period = mob->MobPeriods().AllUnits().GetByDate(FStartDate))
                if (const float start = period->All().StartLwt(); start > 0) weight = start;
        }
        if (weight) added->SetLiveWt(*weight);
    }
    FParent->RefreshSets();
}

// The earliest disposals give way first, each followed by a run; a shortfall is sold on the
// set's last day.
void TEventSet::SetDisposedNumber(TMobEventType kind, std::int32_t target) {
    // Sales of 30 and 10 with a target of 25 give a total of 40: the first becomes 30 + 25 - 40 =
    // 15, the herd is run, and the new total of 25 ends the loop if the run sells what was asked.
    std::int32_t total = disposedTotal(*this, kind);
    if (total == target) return;
    for (TMobEvent* event : FList) event->SetProcessed(false);
    TMob* mob = mobOf(FParent);
    bool noneLeft = false;
    // Reaching the limit leaves noneLeft false, so no event is added then: a shortfall is only
    // sold anew once every event of the kind has been tried.
    for (int adjustment = 0; adjustment < MaxDisposalAdjustments; ++adjustment) {
        TDisposeEvent* earliest = nullptr;
        for (TMobEvent* event : FList)
            if (event->EventType() == kind && !event->Temporary() && !event->Processed()) {
                earliest = dynamic_cast<TDisposeEvent*>(event);
                if (earliest) break;
            }
        if (!earliest) {
            noneLeft = true;
            break;
        }
        earliest->Simplify();
        // Sold() is the head the event disposed of in the run, which can differ from what its rule
        // asks for, so the new amount starts from the real result.
        earliest->Sell().SetAmount(
            static_cast<float>(std::max(0, earliest->Sold() + target - total)));
        // Without this run the total read below would still be that of the old amounts.
        if (mob) mob->MobPeriods().AllUnits().ForceRun(true);
        earliest->SetProcessed(true);
        total = disposedTotal(*this, kind);
        if (total == target) break;
    }
    if (total > target) return;
    if (noneLeft && total < target) {
        auto* added = static_cast<TDisposeEvent*>(AddEvent(classOf(kind)));
        added->SetEventDate(FEndDate);
        added->Sell().SetVerb(TSaleVerb::svNumber);
        added->Sell().SetAmount(static_cast<float>(target - total));
    }
    FParent->RefreshSets();
}

// Deaths --------------------------------------------------------------------------------------

void TEventSet::SetDeathNumber1(std::int32_t value) {
    auto isDeath = [](const TMobEvent& event) {
        return event.EventType() == TMobEventType::etDeath;
    };
    // Runs on every way out, the early returns included, so deaths of 0 never outlast the call. It
    // is declared after isDeath, which it holds by reference and which must therefore outlive it.
    const OnExit cleanUp([this, &isDeath] {
        deleteWhere([&isDeath](const TMobEvent& event) {
            return isDeath(event) && static_cast<const TDisposeEvent&>(event).Sell().Number() == 0;
        });
        FParent->RefreshSets();
    });
    if (DeathNumber1() == value) return;
    DeleteAllByType(TMobEventType::etDeath);
    // A short set gets a single death, five days after its start: a third that starts on the 11th
    // has it on the 16th. A value of 0 also passes here, and the guard then deletes the event.
    if (Days() <= 14) {
        auto* death = static_cast<TDeath*>(AddEvent(TDeath::Info));
        death->SetEventDate(FStartDate + 5);
        death->Sell().SetNumber(value);
        return;
    }
    int year = 0, month = 0, day = 0;
    DecodeDate(FStartDate, year, month, day);
    // A set from 1 July to 30 June gets twelve deaths, from 16 July to 16 June. They are added
    // through the parent list, which leaves one rebuild after the loop in place of one for each
    // event.
    for (double date = EncodeDate(year, month, 16); date < FEndDate; date = IncMonth(date, 1)) {
        auto* death = static_cast<TDeath*>(FParent->AddEvent(TDeath::Info));
        death->SetEventDate(date);
        death->Sell().SetNumber(0);
    }
    // Fills FList with the new deaths, which the loop below collects from it.
    FParent->RefreshSets();

    // Each death's head count is the opening number of the whole-mob period holding it;
    // all are read before any number changes, since a change makes the periods stale.
    TMob* mob = mobOf(FParent);
    auto openingOn = [mob](double date) -> float {
        if (!mob) return 0.0f;
        TMobPeriod* period = mob->MobPeriods().AllUnits().GetByDate(date);
        return period ? static_cast<float>(period->All().InitialNumber()) : 0.0f;
    };
    const float opening = openingOn(FStartDate);
    std::vector<std::pair<TDeath*, float>> deaths;
    // Walks a copy, because reading a period may run the herd and the run may change the set's own
    // list.
    for (TMobEvent* event : std::vector<TMobEvent*>(FList))
        if (auto* death = dynamic_cast<TDeath*>(event))
            deaths.emplace_back(death, openingOn(death->EventDate()));

    // The first guess is the monthly rate that compounds to the total over twelve months: 12
    // deaths out of 100 give 1 - 0.88^(1/12), about 0.0106. The fixed 0.02 stands when there is no
    // opening head or the value is not below it, where the root would have no use. The search
    // below then fits the rate to the months the set really has.
    float rate = 0.02f;
    if (opening > 0 && opening > static_cast<float>(value))
        rate = static_cast<float>(1.0 -
                                  std::pow(1.0 - static_cast<double>(value) / opening, 1.0 / 12.0));
    // The fractions of a death are carried from month to month.
    auto apply = [&deaths, this](float r) {
        float carry = 0.0f;
        for (auto& [death, head] : deaths) {
            // At a rate of 0.01 and 140 head each month, 1.4 gives 1 and carries 0.4, then 1.8
            // gives 2 and carries -0.2, then 1.2 gives 1. Without the carry, small mobs would
            // round to no deaths at all.
            const float expected = r * head + carry;
            const auto number = static_cast<std::int32_t>(Round(expected));
            death->Sell().SetNumber(number);
            carry = expected - static_cast<float>(number);
        }
        return DeathNumber1();
    };
    std::int32_t total = apply(rate);
    if (total == value) return;

    bool matched = false;
    // Each round climbs while the total is too low, halves the step, descends while it is too
    // high, and halves again. From 0.02 the rate climbs by 0.01 and comes back by 0.005. The loop
    // tests keep the rate between 0 and 1, and the search gives up once the step is 0.00001 or
    // less.
    float step = rate / 2.0f;
    while (step > 0.00001f && !matched) {
        while (!matched && total < value && rate + step <= 1.0f) {
            rate += step;
            total = apply(rate);
            matched = total == value;
        }
        step /= 2.0f;
        while (!matched && total > value && rate >= step) {
            rate -= step;
            total = apply(rate);
            matched = total == value;
        }
        step /= 2.0f;
    }
    // Rounding can make the total jump past the value at every rate tried. Each death then moves
    // by at most one head, in set order, and the total is read again each time so that changes
    // stop once it fits.
    if (!matched) {
        for (auto& [death, head] : deaths) {
            if (DeathNumber1() > value) death->Sell().SetNumber(death->Sell().Number() - 1);
            if (DeathNumber1() < value) death->Sell().SetNumber(death->Sell().Number() + 1);
        }
    }
}

// Closing and daily numbers -------------------------------------------------------------------

void TEventSet::SetCloseNumber(std::int32_t value) {
    // To go from 100 to 130 with 20 sold and none bought, sales drop to max(0, 20 + 100 - 130) =
    // 0, which gives 120, and purchases then rise to 10. The number is read again after each step
    // because a change of sales need not move it by the same amount.
    std::int32_t number = CloseNumber();
    if (number == value) return;
    if (number < value) {
        SetSaleNumber(0, std::max(0, GetSaleNumber(0) + number - value));
        number = CloseNumber();
    }
    if (number < value) {
        SetPurchaseNumber(0, value + GetPurchaseNumber(0) - number);
        number = CloseNumber();
    }
    // Not an else branch: it also takes back an overshoot from the steps above. From 130 to 100
    // with 10 bought and 20 sold, purchases go to 0 and sales to 120 + 20 - 100 = 40.
    if (number > value) {
        SetPurchaseNumber(0, std::max(0, value + GetPurchaseNumber(0) - number));
        number = CloseNumber();
    }
    if (number > value) SetSaleNumber(0, number + GetSaleNumber(0) - value);
}

// Uses only events of that day. From 100 to 90 with 4 bought, purchases go to max(0, 4 + 90 - 100)
// = 0, the number becomes 96, and sales rise by the remaining 6. Going up, sales are cut first and
// purchases make up the rest.
void TEventSet::SetNumberOn(double date, std::int32_t value) {
    const std::int32_t number = GetNumberOn(date);
    if (number == value) return;
    if (value < number) {
        SetPurchasesOn(date, std::max(0, GetPurchasesOn(date) + value - number));
        const std::int32_t now = GetNumberOn(date);
        if (now != value) SetSalesOn(date, std::max(0, GetSalesOn(date) + now - value));
    } else {
        SetSalesOn(date, std::max(0, GetSalesOn(date) - (value - number)));
        const std::int32_t now = GetNumberOn(date);
        if (now != value) SetPurchasesOn(date, std::max(0, value + GetPurchasesOn(date) - now));
    }
}

void TEventSet::SetPurchasesOn(double date, std::int32_t value) {
    std::int32_t change = value - GetPurchasesOn(date);
    if (change == 0) return;
    // The first event takes as much of the change as it can. With 5 and 10 bought and a value of
    // 8, the change is -7: the 5 goes to 0, the change becomes -2, and the 10 goes to 8. An event
    // that is no longer found by its UID is passed over.
    for (const std::int32_t uid :
         eventsOn(FList, date, TMobEventType::etPurchase, TMobEventType::etTransferIn)) {
        auto* acquisition = dynamic_cast<TAcquire*>(FParent->FindByUID(uid));
        if (!acquisition) continue;
        acquisition->SetNumber(std::max(0, acquisition->Number() + change));
        change = value - GetPurchasesOn(date);
        if (change == 0) break;
    }
    // Only a rise can call for a new event; a negative rest means that the day's events could not
    // be lowered further.
    if (change >= 1) {
        auto* purchase = static_cast<TPurchase*>(FParent->AddEvent(TPurchase::Info));
        purchase->SetEventDate(date);
        purchase->SetNumber(change);
        FParent->RefreshSets();
    }
}

void TEventSet::SetSalesOn(double date, std::int32_t value) {
    std::int32_t change = value - GetSalesOn(date);
    if (change == 0) return;
    for (const std::int32_t uid :
         eventsOn(FList, date, TMobEventType::etSale, TMobEventType::etTransferOut)) {
        auto* disposal = dynamic_cast<TDisposeEvent*>(FParent->FindByUID(uid));
        if (!disposal) continue;
        // Read before the rule is altered, so that the new count builds on what the event took.
        // The verb is then set to a head count, since the rule may have named its amount in
        // another way.
        const std::int32_t sold = disposal->Sold();
        disposal->Sell().SetVerb(TSaleVerb::svNumber);
        disposal->Sell().SetNumber(std::max(0, sold + change));
        change = value - GetSalesOn(date);
        if (change == 0) break;
    }
    if (change >= 1) {
        auto* sale = static_cast<TSale*>(FParent->AddEvent(TSale::Info));
        sale->SetEventDate(date);
        sale->Sell().SetVerb(TSaleVerb::svNumber);
        sale->Sell().SetNumber(change);
        const TMob* mob = mobOf(FParent);
        // A finishing mob sells its animals above the weight and others those below it; a mob of
        // mixed age, or a list without a mob, sells at random.
        TSaleRuleType ruleType = TSaleRuleType::rtBelowWt;
        if (!mob || mob->MixedAge())
            ruleType = TSaleRuleType::rtRandom;
        else if (mob->Finishing())
            ruleType = TSaleRuleType::rtAboveWt;
        sale->SetRuleType(ruleType);
        FParent->RefreshSets();
    }
}

// An event already there is reused, so setting the same day again does not pile up relocations. A
// value of 0 keeps the event and switches its measure to none.
void TEventSet::SetNumberOffFarmOn(double date, std::int32_t value) {
    auto* relocation =
        dynamic_cast<TRelocate*>(FParent->FindEventOn(TMobEventType::etRelocate, date));
    if (!relocation)
        relocation = static_cast<TRelocate*>(FParent->AddEventByType(TMobEventType::etRelocate));
    relocation->SetEventDate(date);
    if (value != 0) {
        relocation->SetMeasure(TRelocateMeasure::rmNumber);
        relocation->SetValue(static_cast<float>(value));
    } else {
        relocation->SetMeasure(TRelocateMeasure::rmNone);
    }
}

// Transfers in of the day keep their weights. No event is added or moved, so the sets need no
// rebuild.
void TEventSet::SetPurchaseWtOn(double date, float weight) {
    for (TMobEvent* event : FList)
        if (event->EventType() == TMobEventType::etPurchase && event->EventDate() == date)
            if (auto* purchase = dynamic_cast<TAcquire*>(event)) purchase->SetLiveWt(weight);
}

void TEventSet::SetSaleTypeOn(double date, TSaleRuleType ruleType) {
    for (TMobEvent* event : FList)
        if (event->EventDate() == date)
            if (auto* sale = dynamic_cast<TSale*>(event)) sale->SetRuleType(ruleType);
}

}  // namespace verdane
