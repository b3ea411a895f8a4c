#pragma once

#include "herd/MobEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace verdane {

class TEventList;

// A transient, sorted, non-owning view of some of a mob's events over a date range (both days
// included): a month (Subcode 0), a ten-day third of it (1-3), or one of the list's range sets
// (Code 0). Meaningful until the list next changes; the list's RefreshSets refills it.
class TEventSet {
public:
    TEventSet(TEventList* parent, std::int32_t code, std::int32_t subcode, double startDate,
              double endDate);

    std::int32_t Code() const { return FCode; }
    std::int32_t Subcode() const { return FSubcode; }
    TEventList* Parent() const { return FParent; }
    double StartDate() const { return FStartDate; }
    double EndDate() const { return FEndDate; }
    void SetRange(double startDate, double endDate);

    int Count() const { return static_cast<int>(FList.size()); }
    TMobEvent* GetEvent(int index) const { return FList.at(static_cast<std::size_t>(index)); }
    const std::vector<TMobEvent*>& Events() const { return FList; }
    void Add(TMobEvent* event) { FList.push_back(event); }
    void Clear() { FList.clear(); }
    // Date, then SortOrder, then UID.
    void SortByDate();

    std::int32_t Days() const;
    std::int32_t MidDate() const;
    int GetCountByType(TMobEventType kind) const;
    TMobEvent* FindByType(TMobEventType kind) const;
    TMobEvent* FindByDateAndType(double date, TMobEventType kind) const;

private:
    std::int32_t FCode;
    std::int32_t FSubcode;
    std::vector<TMobEvent*> FList;
    TEventList* FParent;
    double FStartDate;
    double FEndDate;
};

// The event list's cache of month and third sets by month code and sub-code. A set, once made,
// lives as long as the cache, so references to it stay valid across refreshes.
class TEventSets {
public:
    explicit TEventSets(TEventList* parent) : FParent(parent) {}

    // The set of that month code and sub-code, made empty with its range on first use. Raises
    // Error for a code that is no month.
    TEventSet& GetItem(std::int32_t code, std::int32_t subcode);
    int Count() const { return static_cast<int>(FList.size()); }
    // Empties every set and keeps them.
    void ClearContents();
    void Clear() { FList.clear(); }
    void SortByDate();

private:
    TEventList* FParent;
    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<TEventSet>> FList;
};

}  // namespace verdane
