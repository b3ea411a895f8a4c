#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class TDailyByte;
class TPlan;
class TUndoObject;

// The farm units an owner is in at some day of one range of the calendar. Plain data, kept by
// an allocation and refilled by it after a touch.
class TAllocationCache {
public:
    bool Intact() const { return FIntact; }
    void SetIntact(bool on) { FIntact = on; }
    const std::bitset<256>& UnitSet() const { return FUnitSet; }
    int UnitCount() const { return FUnitCount; }
    void Clear();
    void Add(int unit);
    // True for any negative unit (the whole farm), false above 255.
    bool GetIncludes(int unit) const;
    // The owner never changes unit within the range, or is in none.
    bool Exclusive() const { return FUnitCount < 2; }
    void Touch() { FIntact = false; }

private:
    bool FIntact = false;
    std::bitset<256> FUnitSet;
    int FUnitCount = 0;
};

// Which farm unit a block or mob is in, day by day, derived from its initial unit and kept in
// memory only. The owner creates it, binds OnUpdate to its rebuild and touches it whenever its
// initial unit changes; the series and the caches are rebuilt on the next read. The plan (for
// the number of units) and its calendar (for the ranges) are found above the owner when asked.
class TAllocation {
public:
    using UpdateEvent = std::function<void(TAllocation& sender)>;

    explicit TAllocation(TUndoObject* owner);
    ~TAllocation();
    TAllocation(const TAllocation&) = delete;
    TAllocation& operator=(const TAllocation&) = delete;

    void SetOnUpdate(UpdateEvent handler) { FOnUpdate = std::move(handler); }
    TPlan* Plan() const;

    // The unit of each day (carry forward: a value holds until the next change). Rebuilt first
    // when stale; the flag is set before the rebuild so that its own reads do not start another.
    TDailyByte& Units();
    // The unit on a day; 0 before the first change.
    std::uint8_t GetByDate(std::int32_t day);
    // The unit on the first day of the month (part 0) or of its ten-day part 1 to 3.
    std::uint8_t GetByMonth1(std::int32_t code, std::int32_t part);
    // The units over the run range and over the display range.
    const TAllocationCache& All();
    const TAllocationCache& Display();

    // Empties the series and touches both caches.
    void Clear();
    void TouchAll();
    // The standard rebuild of blocks and mobs: the initial unit (a negative one reads as 0)
    // from the run's first day on.
    void RebuildFromInitialUnit(std::int32_t initialUnit);

private:
    void fill(TAllocationCache& cache, bool runRange);

    TUndoObject* m_owner;
    std::unique_ptr<TDailyByte> FUnits;
    TAllocationCache FAll;
    TAllocationCache FDisplay;
    bool FIntact = false;
    UpdateEvent FOnUpdate;
};

}  // namespace verdane
