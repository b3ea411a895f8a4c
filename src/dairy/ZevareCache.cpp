#include "dairy/ZevareCache.h"

#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace verdane {

struct TZevareCacheDay::Entry {
    TZevareKey inputs;
    TZevareData solution;
    // The room it was built in; none for an entry of its own on the heap.
    EntryRoom* room = nullptr;
    // The next entry ready to be handed out again.
    Entry* nextFree = nullptr;
};

static_assert(std::is_trivially_destructible_v<TZevareCacheDay::Entry>);

namespace {

// Storage for a run of entries, built in place as they are first handed out.
constexpr std::size_t ChunkEntries = 64;
using Chunk = std::unique_ptr<std::byte[]>;

Chunk newChunk() {
    return std::make_unique_for_overwrite<std::byte[]>(ChunkEntries *
                                                       sizeof(TZevareCacheDay::Entry));
}

// The chunks of caches gone, kept for the caches made after them, up to a limit: a herd is often
// built, run and dropped many times over (a batch of farms, a benchmark), and a new cache that
// takes warm storage spares the memory system pages it would otherwise fault in again on every
// run. One list per thread, so that no lock is needed.
class SpareChunks {
public:
    // Some 2.5 MB: room for about 4,000 solves.
    static constexpr std::size_t Limit = 64;

    ~SpareChunks() { s_gone = true; }

    static Chunk take() {
        if (!s_gone) {
            std::vector<Chunk>& list = local().m_list;
            if (!list.empty()) {
                Chunk chunk = std::move(list.back());
                list.pop_back();
                return chunk;
            }
        }
        return newChunk();
    }
    // Keeps the chunk, or frees it once the list is full or gone at the thread's end.
    static void giveBack(Chunk chunk) {
        if (s_gone) return;
        std::vector<Chunk>& list = local().m_list;
        if (list.size() < Limit) list.push_back(std::move(chunk));
    }

private:
    static SpareChunks& local() {
        thread_local SpareChunks spares;
        return spares;
    }

    static thread_local bool s_gone;
    std::vector<Chunk> m_list;
};

thread_local bool SpareChunks::s_gone = false;

}  // namespace

// Room for a cache's entries, in chunks of 64 taken as the cache grows: a herd run allocates many
// small objects between its solves, and entries allocated one by one among them spread the herd
// over more cache lines, enough to make a run with the cache on slower than one without. Entries
// are built in place when first handed out, so that room never used is never touched; dropped
// entries are handed out again, and the chunks outlive the room as spares. Owned by a cache, which
// fills an entry whole before using it.
class TZevareCacheDay::EntryRoom {
public:
    EntryRoom() = default;
    ~EntryRoom() {
        for (Chunk& chunk : m_chunks) SpareChunks::giveBack(std::move(chunk));
    }
    EntryRoom(const EntryRoom&) = delete;
    EntryRoom& operator=(const EntryRoom&) = delete;

    EntryPtr take() {
        Entry* entry = m_free;
        if (entry != nullptr) {
            m_free = entry->nextFree;
        } else {
            if (m_chunks.empty() || m_builtInLast == ChunkEntries) {
                m_chunks.push_back(SpareChunks::take());
                m_builtInLast = 0;
            }
            entry = new (m_chunks.back().get() + m_builtInLast * sizeof(Entry)) Entry();
            ++m_builtInLast;
            entry->room = this;
        }
        return EntryPtr(entry);
    }
    void giveBack(Entry* entry) {
        entry->nextFree = m_free;
        m_free = entry;
    }

private:
    std::vector<Chunk> m_chunks;
    std::size_t m_builtInLast = 0;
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
    entry->inputs = inputs.key();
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

const TZevareKey& TZevareCacheDay::GetInputs(std::size_t index) const {
    return at(index).inputs;
}

const TZevareData* TZevareCacheDay::FindMatch(const TZevareData& record) const {
    return FCount == 0 ? nullptr : FindMatch(record.key());
}

const TZevareData* TZevareCacheDay::FindMatch(const TZevareKey& inputs) const {
    for (std::size_t index = FCount; index-- > 0;) {
        const Entry& entry = *FEntries[(FOldest + index) % Capacity];
        if (entry.inputs == inputs) return &entry.solution;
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
    const TZevareKey inputs = solver.Data().key();
    if (const TZevareData* match = day->FindMatch(inputs)) {
        result.Assign(*match);
        ZevareSettings().LastAllow = match->PastAllow();
        return true;
    }
    // The solve changes the record's diet, so the inputs are kept from before it. A solve that
    // raises stores nothing. The entry a full day drops goes back to the room.
    if (!FRoom) FRoom = std::make_unique<TZevareCacheDay::EntryRoom>();
    TZevareCacheDay::EntryPtr entry = FRoom->take();
    entry->inputs = inputs;
    solver.Run1();
    result.Assign(solver.Data());
    entry->solution.Assign(solver.Data());
    day->store(std::move(entry));
    return false;
}

}  // namespace verdane
