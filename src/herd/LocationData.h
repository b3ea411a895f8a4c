#pragma once

#include "herd/Relocate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TLocationData;
class TMob;

// What a step of the location model is: an ordinary step, a draggable node at the start of a
// displayed month or ten-day part, a step starting with a relocation, a relocation that changes
// nothing and is to go, or a step starting with another event that moves or dries animals.
enum class TLPStatus : std::uint8_t {
    lpNormal = 0,
    lpNode = 1,
    lpEvent = 2,
    lpDeletedEvent = 3,
    lpOtherEvent = 4
};

// One run step of a mob within the display range: its numbers on and off the farm and the
// relocation it starts with. Owned by its model (Parent()).
class TLocationPeriod {
public:
    explicit TLocationPeriod(TLocationData* parent) : FParent(parent) {}

    TLocationData* Parent() const { return FParent; }
    std::int32_t StartDay() const { return FStartDay; }
    void SetStartDay(std::int32_t day) { FStartDay = day; }
    std::int32_t Days() const { return FDays; }
    void SetDays(std::int32_t days) { FDays = days; }
    std::int32_t NumDry() const { return FNumDry; }
    void SetNumDry(std::int32_t n) { FNumDry = n; }
    std::int32_t NumTot() const { return FNumTot; }
    void SetNumTot(std::int32_t n) { FNumTot = n; }
    std::int32_t NumOffFarm() const { return FNumOffFarm; }
    void SetNumOffFarm(std::int32_t n) { FNumOffFarm = n; }
    std::int32_t NumOnFarm() const { return FNumTot - FNumOffFarm; }
    // Writes the off-farm number as the total less n.
    void SetNumOnFarm(std::int32_t n) { FNumOffFarm = FNumTot - n; }
    std::int32_t NumLact() const { return FNumTot - FNumDry; }
    // The numbers the step's percentage and all-animals measures apply to.
    std::int32_t InitNumDry() const { return FInitNumDry; }
    void SetInitNumDry(std::int32_t n) { FInitNumDry = n; }
    std::int32_t InitNumTot() const { return FInitNumTot; }
    void SetInitNumTot(std::int32_t n) { FInitNumTot = n; }
    TLPStatus Status() const { return FStatus; }
    void SetStatus(TLPStatus status) { FStatus = status; }
    TRelocateMeasure EventMeasure() const { return FEventMeasure; }
    void SetEventMeasure(TRelocateMeasure measure) { FEventMeasure = measure; }
    float EventValue() const { return FEventValue; }
    void SetEventValue(float value) { FEventValue = value; }
    TRelocateDirection EventDirection() const { return FEventDirection; }
    void SetEventDirection(TRelocateDirection direction) { FEventDirection = direction; }

private:
    TLocationData* FParent;
    std::int32_t FStartDay = 0;
    std::int32_t FDays = 0;
    std::int32_t FNumDry = 0;
    std::int32_t FNumTot = 0;
    std::int32_t FNumOffFarm = 0;
    std::int32_t FInitNumDry = 0;
    std::int32_t FInitNumTot = 0;
    TLPStatus FStatus = TLPStatus::lpNormal;
    TRelocateMeasure FEventMeasure = TRelocateMeasure::rmNone;
    float FEventValue = 0;
    TRelocateDirection FEventDirection = TRelocateDirection::rdSendOff;
};

// The stock location model of one dairy mob: its run steps over the display range, how many of
// its animals each holds off the farm, and which steps carry relocations. Filled from the mob's
// run and events, edited step by step, and written back as the mob's relocation events. Never
// stored; owns its steps. NewEvent is a back link to the relocation the last write-back made or
// changed (none when it made or changed nothing).
class TLocationData {
public:
    TLocationData();
    ~TLocationData();
    TLocationData(const TLocationData&) = delete;
    TLocationData& operator=(const TLocationData&) = delete;

    TLocationPeriod& Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TLocationPeriod* GetPeriod(int index) const {
        return FList.at(static_cast<std::size_t>(index)).get();
    }
    // The first step starting on the day; none when no step does.
    TLocationPeriod* FindByStartDay(std::int32_t day) const;
    TRelocate* NewEvent() const { return FNewEvent; }

    // Refills the steps from the mob's display-range run and marks nodes and events; the
    // off-farm numbers are the run's.
    void FillFromMob(TMob& AMob);
    // Recomputes the off-farm numbers from the event steps, each step clamped to 0..NumTot.
    void Run();
    // The step becomes a set-to relocation for that on-farm number; then Run.
    void SetEvent(int index, std::int32_t onFarm);
    // Event steps whose off-farm number equals the previous step's become deleted events.
    void DeleteDeadEvents();
    // Event steps become the mob's relocations on their dates (reused or added); deleted-event
    // steps delete theirs.
    void UpdateMobEvents(TMob& AMob);

private:
    std::vector<std::unique_ptr<TLocationPeriod>> FList;
    TRelocate* FNewEvent = nullptr;
};

}  // namespace verdane
