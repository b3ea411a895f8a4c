#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace verdane {

class TZevareData;
class TZevareSolver;
struct TZevareKey;

// The last solved records of one day of the year, oldest first, at most 4: adding a fifth drops
// the oldest. Each solution is stored beside the key of the record as it was before the solve
// (the solve changes what the cow eats), and a match compares against those inputs. Owns its
// entries, held in a ring so that storing into a full day moves no other entry.
class TZevareCacheDay {
public:
    // One stored solve: the inputs and their solution (defined in ZevareCache.cpp).
    struct Entry;
    // A cache's room for its entries (defined in ZevareCache.cpp).
    class EntryRoom;
    // Gives an entry back to the room it was built in, or to the heap.
    struct EntryRelease {
        void operator()(Entry* entry) const;
    };
    using EntryPtr = std::unique_ptr<Entry, EntryRelease>;
    static constexpr std::size_t Capacity = 4;

    TZevareCacheDay();
    ~TZevareCacheDay();
    TZevareCacheDay(const TZevareCacheDay&) = delete;
    TZevareCacheDay& operator=(const TZevareCacheDay&) = delete;

    std::size_t Count() const { return FCount; }
    // Stores a copy of the inputs and returns a new cleared record for their solution, for the
    // caller to fill.
    TZevareData& Add(const TZevareData& inputs);
    // Takes a filled entry as the newest and gives back the one it drops (none while the day
    // holds fewer than 4), for the caller to fill again.
    EntryPtr store(EntryPtr entry);
    // The newest stored solution whose inputs match exactly (NearEnough), or none.
    const TZevareData* FindMatch(const TZevareData& record) const;
    const TZevareData* FindMatch(const TZevareKey& inputs) const;
    void Clear();
    // The stored solution at the index, and the key of the inputs it was solved from;
    // std::out_of_range past the last.
    const TZevareData& GetItem(std::size_t index) const;
    const TZevareKey& GetInputs(std::size_t index) const;

private:
    const Entry& at(std::size_t index) const;

    std::array<EntryPtr, Capacity> FEntries;
    std::size_t FOldest = 0;
    std::size_t FCount = 0;
};

// Solved records by the day of the year (0 to 366) of a step's first day, so that a step whose
// inputs equal an earlier solve takes the stored solution. Owns its 367 day entries and the room
// its solves' entries are built in: entries the days drop go back to the room and are filled
// again by later solves, and the room's storage is kept for the next cache when this one goes.
class TZevareCache {
public:
    static constexpr std::size_t DayCount = 367;
    TZevareCache();
    ~TZevareCache();
    TZevareCache(const TZevareCache&) = delete;
    TZevareCache& operator=(const TZevareCache&) = delete;

    std::size_t Count() const { return FList.size(); }
    void Clear();
    TZevareCacheDay& GetDay(std::size_t index) { return FList.at(index); }
    // The entry of the record's DayOfYear; none for a day outside 0 to 366.
    TZevareCacheDay* FindDay(const TZevareData& record);
    const TZevareData* FindMatch(const TZevareData& record);

    // How a dairy step uses the cache for the solver's filled record: with "ZevareCache" on, a
    // match is copied into the result and its allowance becomes LastAllow; otherwise the solver
    // runs (Run1), its record is copied into the result and, with caching on, stored with the
    // inputs it was solved from. True on a match.
    bool solveThrough(TZevareSolver& solver, TZevareData& result);

private:
    // Made on the first store; declared before the days, whose entries it holds, so that it
    // outlives them.
    std::unique_ptr<TZevareCacheDay::EntryRoom> FRoom;
    std::vector<TZevareCacheDay> FList;
};

}  // namespace verdane
