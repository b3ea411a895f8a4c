#include "dairy/ZevareCache.h"

#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace verdane {

struct TZevareCacheDay::Entry {
    TZevareData inputs;
    TZevareData solution;
    // The room it was built in; none for an entry of its own on the heap.
    EntryRoom* room = nullptr;
    // The next entry ready to be handed out again.
    Entry* nextFree = nullptr;
};

static_assert(std::is_trivially_destructible_v<TZevareCacheDay::Entry>);

// Room for every entry a cache can hold, 4 a day, and for the one a solve fills before its full
// day drops one, in one allocation: a herd run allocates many small objects between its solves,
// and entries allocated one by one among them spread the herd over more cache lines, enough to
// make a run with the cache on slower than one without. Built in place when first handed out,
// so that room never used is never touched; dropped entries are handed out again. Owned by a
// cache, which fills an entry whole before using it.
class TZevareCacheDay::EntryRoom {
public:
    static constexpr std::size_t Capacity = TZevareCache::DayCount * TZevareCacheDay::Capacity + 1;

    EntryRoom() : m_bytes(std::make_unique_for_overwrite<std::byte[]>(Capacity * sizeof(Entry))) {}

    EntryPtr take() {
        Entry* entry = m_free;
        if (entry != nullptr) {
            m_free = entry->nextFree;
        } else {
            if (m_built == Capacity) throw std::logic_error("TZevareCache entry room exhausted");
            entry = new (m_bytes.get() + m_built * sizeof(Entry)) Entry();
            ++m_built;
            entry->room = this;
        }
        return EntryPtr(entry);
    }
    void giveBack(Entry* entry) {
        entry->nextFree = m_free;
        m_free = entry;
    }

private:
    std::unique_ptr<std::byte[]> m_bytes;
    std::size_t m_built = 0;
    Entry* m_free = nullptr;
};

void TZevareCacheDay::EntryRelease::operator()(Entry* entry) const {
    if (entry->room != nullptr)
        entry->room->giveBack(entry);
    else
        delete entry;
}

TZevareCacheDay::TZevareCacheDay() = default;

TZevareCacheDay::~TZevareCacheDay() = default;

TZevareData& TZevareCacheDay::Add(const TZevareData& inputs) {
    EntryPtr entry(new Entry());
    entry->inputs.Assign(inputs);
    TZevareData& solution = entry->solution;
    store(std::move(entry));
    return solution;
}

TZevareCacheDay::EntryPtr TZevareCacheDay::store(EntryPtr entry) {
    if (FCount < Capacity) {
        FEntries[(FOldest + FCount) % Capacity] = std::move(entry);
        ++FCount;
        return nullptr;
    }
    // The oldest slot takes the newest entry and the next slot becomes the oldest.
    EntryPtr dropped = std::exchange(FEntries[FOldest], std::move(entry));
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
    FRoom.reset();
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
    // raises stores nothing. The entry a full day drops goes back to the room.
    if (!FRoom) FRoom = std::make_unique<TZevareCacheDay::EntryRoom>();
    TZevareCacheDay::EntryPtr entry = FRoom->take();
    entry->inputs.Assign(solver.Data());
    solver.Run1();
    result.Assign(solver.Data());
    entry->solution.Assign(solver.Data());
    day->store(std::move(entry));
    return false;
}

}  // namespace verdane
