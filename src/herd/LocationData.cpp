/*
 * Works out how many animals of a mob are off the farm at each step of the displayed period, and
 * turns edits of those numbers into relocation events. FillFromMob builds the steps and marks them
 * by what happens on their start day, and Run carries the off-farm number from step to step.
 * SetEvent and DeleteDeadEvents change the marks, which UpdateMobEvents then writes to the mob's
 * event list. The steps have to stay in date order, because several methods carry a running value
 * through them.
 */
#include "herd/LocationData.h"

#include "Common/Calendar.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

namespace {

// Sales, purchases, transfers and dry-offs to dry change the numbers a step starts from.
bool locationOtherEvent(const TMobEvent& event) {
    switch (event.EventType()) {
        case TMobEventType::etSale:
        case TMobEventType::etPurchase:
        case TMobEventType::etTransferOut:
        case TMobEventType::etTransferIn:
            return true;
        case TMobEventType::etNewDryOff: {
            // An event of this type that is not a TNewDryOff gives a null pointer and counts as no
            // change of numbers.
            const auto* dryOff = dynamic_cast<const TNewDryOff*>(&event);
            return dryOff != nullptr && dryOff->NewState() == TDryOffState::dosDry;
        }
        default:
            return false;
    }
}

bool locationIsEvent(TLPStatus status) {
    return status == TLPStatus::lpEvent || status == TLPStatus::lpOtherEvent;
}

}  // namespace

TLocationData::TLocationData() = default;
TLocationData::~TLocationData() = default;

TLocationPeriod& TLocationData::Add() {
    // Each step is allocated on its own, so the returned reference stays valid as the list grows.
    FList.push_back(std::make_unique<TLocationPeriod>(this));
    return *FList.back();
}

TLocationPeriod* TLocationData::FindByStartDay(std::int32_t day) const {
    for (const auto& period : FList)
        if (period->StartDay() == day) return period.get();
    // Callers read null as no step starting that day and pass over the event or month.
    return nullptr;
}

void TLocationData::FillFromMob(TMob& AMob) {
    Clear();
    TMobPeriodSet& periods = AMob.MobPeriods().AllUnits().Display();
    for (int i = 0; i < periods.Count(); ++i) {
        TMobPeriod& source = *periods.GetPeriod(i);
        TLocationPeriod& step = Add();
        step.SetStartDay(source.StartDateInt());
        step.SetDays(source.Days());
        step.SetNumDry(source.Dry().NumberTot());
        step.SetNumTot(source.All().NumberTot());
        step.SetNumOffFarm(source.All().NumberOffFarm());
        // Run works out its percentages from these starting numbers, while its upper limit comes
        // from NumTot.
        step.SetInitNumDry(step.NumDry());
        step.SetInitNumTot(step.NumTot());
    }
    // The marks are set in rising priority: month nodes first, then relocations, then other
    // events, each overwriting the one before on a shared day.
    if (const TCalendar* cal = AMob.Cal()) {
        const TMonthList& subMonths = cal->Display()->SubMonths();
        for (int i = 0; i < subMonths.Count(); ++i)
            if (TLocationPeriod* step = FindByStartDay(subMonths.GetMonth(i)->StartDateInt()))
                step->SetStatus(TLPStatus::lpNode);
    }
    const TEventSet& events = AMob.Events().Display();
    for (const TMobEvent* event : events.Events()) {
        const auto* relocate = dynamic_cast<const TRelocate*>(event);
        if (relocate == nullptr) continue;
        TLocationPeriod* step = FindByStartDay(relocate->DateInt());
        if (step == nullptr) continue;
        step->SetStatus(TLPStatus::lpEvent);
        step->SetEventMeasure(relocate->Measure());
        step->SetEventDirection(relocate->Direction());
        step->SetEventValue(relocate->Value());
    }
    for (const TMobEvent* event : events.Events()) {
        if (!locationOtherEvent(*event)) continue;
        if (TLocationPeriod* step = FindByStartDay(event->DateInt()))
            step->SetStatus(TLPStatus::lpOtherEvent);
    }
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        TLocationPeriod& step = *GetPeriod(i);
        if (step.Status() != TLPStatus::lpNode) continue;
        // A node gives way to an event up to two steps away on either side: an event at step 4
        // clears nodes from step 2 to step 6.
        for (int j = std::max(0, i - 2); j <= std::min(count - 1, i + 2); ++j)
            if (j != i && locationIsEvent(GetPeriod(j)->Status())) {
                step.SetStatus(TLPStatus::lpNormal);
                break;
            }
    }
}

void TLocationData::Run() {
    std::int64_t offFarm = 0;
    for (const auto& step : FList) {
        if (step->Status() == TLPStatus::lpEvent) {
            const double value = step->EventValue();
            std::int64_t moved = 0;
            switch (step->EventMeasure()) {
                case TRelocateMeasure::rmNumber:
                    moved = Round(value);
                    break;
                case TRelocateMeasure::rmPctDries:
                    // With 200 dry animals at the start, a value of 25 moves 50.
                    moved = Round(value * step->InitNumDry() / 100);
                    break;
                case TRelocateMeasure::rmPctTotal:
                    moved = Round(value * step->InitNumTot() / 100);
                    break;
                case TRelocateMeasure::rmAll:
                    moved = step->InitNumTot();
                    break;
                case TRelocateMeasure::rmNone:
                    break;
            }
            switch (step->EventDirection()) {
                case TRelocateDirection::rdSendOff:
                    offFarm += moved;
                    break;
                case TRelocateDirection::rdBringBack:
                    offFarm -= moved;
                    break;
                case TRelocateDirection::rdSetTo:
                    // Replaces the running number instead of adding to it, so rmNone, with nothing
                    // moved, sets it to zero.
                    offFarm = moved;
                    break;
            }
        }
        // The running number itself is limited, so a drop lasts: 80 off farm become 60 when the
        // total falls to 60, and stay 60 when it rises again. The inner max keeps the upper bound
        // from going below the lower, which std::clamp requires.
        offFarm = std::clamp<std::int64_t>(offFarm, 0, std::max(0, step->NumTot()));
        step->SetNumOffFarm(static_cast<std::int32_t>(offFarm));
    }
}

void TLocationData::SetEvent(int index, std::int32_t onFarm) {
    TLocationPeriod& step = *GetPeriod(index);
    step.SetStatus(TLPStatus::lpEvent);
    step.SetEventDirection(TRelocateDirection::rdSetTo);
    step.SetEventMeasure(TRelocateMeasure::rmNumber);
    // The caller gives the number on the farm, the event stores the number off it: 90 of 120 on
    // farm becomes 30. More than the total gives zero.
    step.SetEventValue(static_cast<float>(std::max(0, step.NumTot() - onFarm)));
    Run();
}

void TLocationData::DeleteDeadEvents() {
    std::int32_t previous = 0;
    for (const auto& step : FList) {
        // An event that leaves the off-farm number as it was in the step before has no effect;
        // before the first step that number is zero. NumOffFarm has to be up to date from Run. The
        // step is marked rather than reset, because UpdateMobEvents finds the event to delete by
        // this mark.
        if (step->Status() == TLPStatus::lpEvent && step->NumOffFarm() == previous)
            step->SetStatus(TLPStatus::lpDeletedEvent);
        previous = step->NumOffFarm();
    }
}

void TLocationData::UpdateMobEvents(TMob& AMob) {
    FNewEvent = nullptr;
    const TCalendar* cal = AMob.Cal();
    if (cal == nullptr) return;
    TEventList& list = AMob.Events();
    bool isAdded = false;
    std::int32_t day = cal->Display()->StartDateInt();
    for (const auto& step : FList) {
        // Dates are counted from the start of the displayed calendar by adding up the step
        // lengths, so the steps have to follow on without gaps.
        const std::int32_t date = day;
        day += step->Days();
        if (step->Status() == TLPStatus::lpEvent) {
            // A relocation already on that date is reused, so that saving again does not add a
            // second one.
            auto* relocate = dynamic_cast<TRelocate*>(
                list.Display().FindByDateAndType(date, TMobEventType::etRelocate));
            if (relocate == nullptr) {
                relocate = static_cast<TRelocate*>(list.AddEvent(TRelocate::Info));
                isAdded = true;
            }
            relocate->SetEventDate(date);
            // Compared before the setters below, which would wipe out the difference. FNewEvent
            // ends up as the last event that differed, or null when none did.
            if (relocate->Direction() != step->EventDirection() ||
                relocate->Measure() != step->EventMeasure() ||
                relocate->Value() != step->EventValue())
                FNewEvent = relocate;
            relocate->SetDirection(step->EventDirection());
            relocate->SetMeasure(step->EventMeasure());
            relocate->SetValue(step->EventValue());
        } else if (step->Status() == TLPStatus::lpDeletedEvent) {
            TMobEvent* relocate = list.Display().FindByDateAndType(date, TMobEventType::etRelocate);
            // The event is found in the displayed set but deleted by its position in the whole
            // list, so the index is looked up there.
            const int index = relocate != nullptr ? list.IndexOf(relocate) : -1;
            if (index >= 0) list.DeleteItem(index);
        }
    }
    // One refresh after the loop serves all the added events.
    if (isAdded) list.RefreshSets();
}

}  // namespace verdane
