#include "dairy/ZevareCache.h"

#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"

#include <stdexcept>
#include <utility>

namespace verdane {

struct TZevareCacheDay::Entry {
    TZevareData inputs;
    TZevareData solution;
};

TZevareCacheDay::TZevareCacheDay() = default;

TZevareCacheDay::~TZevareCacheDay() = default;

TZevareData& TZevareCacheDay::Add(const TZevareData& inputs) {
    auto entry = std::make_unique<Entry>();
    entry->inputs.Assign(inputs);
    TZevareData& solution = entry->solution;
    store(std::move(entry));
    return solution;
}

std::unique_ptr<TZevareCacheDay::Entry> TZevareCacheDay::store(std::unique_ptr<Entry> entry) {
    if (FCount < Capacity) {
        FEntries[(FOldest + FCount) % Capacity] = std::move(entry);
        ++FCount;
        return nullptr;
    }
    // The oldest slot takes the newest entry and the next slot becomes the oldest.
    std::unique_ptr<Entry> dropped = std::exchange(FEntries[FOldest], std::move(entry));
    FOldest = (FOldest + 1) % Capacity;
    return dropped;
}

const TZevareCacheDay::Entry& TZevareCacheDay::at(std::size_t index) const {
    if (index >= FCount) throw std::out_of_range("TZevareCacheDay index");
    return *FEntries[(FOldest + index) % Capacity];
}

const TZevareData& TZevareCacheDay::GetItem(std::size_t index) const {
    return at(index).solution;
}

const TZevareData& TZevareCacheDay::GetInputs(std::size_t index) const {
    return at(index).inputs;
}

const TZevareData* TZevareCacheDay::FindMatch(const TZevareData& record) const {
    for (std::size_t index = FCount; index-- > 0;) {
        const Entry& entry = *FEntries[(FOldest + index) % Capacity];
        if (entry.inputs.NearEnough(record)) return &entry.solution;
    }
    return nullptr;
}

void TZevareCacheDay::Clear() {
    for (auto& entry : FEntries) entry.reset();
    FOldest = 0;
    FCount = 0;
}

TZevareCache::TZevareCache() : FList(DayCount) {}

TZevareCache::~TZevareCache() {
    Clear();
}

void TZevareCache::Clear() {
    FList.clear();
    FSpare.reset();
}

TZevareCacheDay* TZevareCache::FindDay(const TZevareData& record) {
    const int day = record.DayOfYear();
    if (day < 0 || static_cast<std::size_t>(day) >= FList.size()) return nullptr;
    return &FList[static_cast<std::size_t>(day)];
}

const TZevareData* TZevareCache::FindMatch(const TZevareData& record) {
    const TZevareCacheDay* day = FindDay(record);
    return day == nullptr ? nullptr : day->FindMatch(record);
}

bool TZevareCache::solveThrough(TZevareSolver& solver, TZevareData& result) {
    TZevareCacheDay* day = ZevareCaching() ? FindDay(solver.Data()) : nullptr;
    if (day == nullptr) {
        solver.Run1();
        result.Assign(solver.Data());
        return false;
    }
    if (const TZevareData* match = day->FindMatch(solver.Data())) {
        result.Assign(*match);
        ZevareSettings().LastAllow = match->PastAllow();
        return true;
    }
    // The solve changes the record's diet, so the inputs are kept from before it. A solve that
    // raises stores nothing.
    std::unique_ptr<TZevareCacheDay::Entry> entry = std::move(FSpare);
    if (!entry) entry = std::make_unique<TZevareCacheDay::Entry>();
    entry->inputs.Assign(solver.Data());
    solver.Run1();
    result.Assign(solver.Data());
    entry->solution.Assign(solver.Data());
    FSpare = day->store(std::move(entry));
    return false;
}

}  // namespace verdane
