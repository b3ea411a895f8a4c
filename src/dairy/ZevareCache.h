#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace verdane {

class TZevareData;
class TZevareSolver;

// The last solved records of one day of the year, oldest first, at most 4: adding a fifth drops
// the oldest. Each solution is stored beside a copy of the record as it was before the solve
// (the solve changes what the cow eats), and a match compares against those inputs. Owns its
// records.
class TZevareCacheDay {
public:
    TZevareCacheDay();
    ~TZevareCacheDay();
    TZevareCacheDay(const TZevareCacheDay&) = delete;
    TZevareCacheDay& operator=(const TZevareCacheDay&) = delete;

    std::size_t Count() const { return FList.size(); }
    // Stores a copy of the inputs and returns a new cleared record for their solution, for the
    // caller to fill.
    TZevareData& Add(const TZevareData& inputs);
    // The newest stored solution whose inputs match exactly (NearEnough), or none.
    const TZevareData* FindMatch(const TZevareData& record) const;
    void Clear();
    // The stored solution at the index, and the inputs it was solved from.
    const TZevareData& GetItem(std::size_t index) const { return *FList.at(index).solution; }
    const TZevareData& GetInputs(std::size_t index) const { return *FList.at(index).inputs; }

private:
    struct Entry {
        std::unique_ptr<TZevareData> inputs;
        std::unique_ptr<TZevareData> solution;
    };
    std::deque<Entry> FList;
};

// Solved records by the day of the year (0 to 366) of a step's first day, so that a step whose
// inputs equal an earlier solve takes the stored solution. Owns its 367 day entries.
class TZevareCache {
public:
    static constexpr std::size_t DayCount = 367;
    TZevareCache();
    ~TZevareCache();
    TZevareCache(const TZevareCache&) = delete;
    TZevareCache& operator=(const TZevareCache&) = delete;

    std::size_t Count() const { return FList.size(); }
    void Clear();
    TZevareCacheDay& GetDay(std::size_t index) { return *FList.at(index); }
    // The entry of the record's DayOfYear; none for a day outside 0 to 366.
    TZevareCacheDay* FindDay(const TZevareData& record);
    const TZevareData* FindMatch(const TZevareData& record);

    // How a dairy step uses the cache for the solver's filled record: with "ZevareCache" on, a
    // match is copied into the result and its allowance becomes LastAllow; otherwise the solver
    // runs (Run1), its record is copied into the result and, with caching on, stored with the
    // inputs it was solved from. True on a match.
    bool solveThrough(TZevareSolver& solver, TZevareData& result);

private:
    std::vector<std::unique_ptr<TZevareCacheDay>> FList;
};

}  // namespace verdane
