#include "dairy/ZevareCache.h"

#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "dairy/ZevareSolver.h"

namespace verdane {

namespace {

constexpr std::size_t RecordsPerDay = 4;

}  // namespace

TZevareCacheDay::TZevareCacheDay() = default;

TZevareCacheDay::~TZevareCacheDay() {
    Clear();
}

TZevareData& TZevareCacheDay::Add(const TZevareData& inputs) {
    Entry entry{std::make_unique<TZevareData>(), std::make_unique<TZevareData>()};
    entry.inputs->Assign(inputs);
    FList.push_back(std::move(entry));
    while (FList.size() > RecordsPerDay) FList.pop_front();
    return *FList.back().solution;
}

const TZevareData* TZevareCacheDay::FindMatch(const TZevareData& record) const {
    for (auto item = FList.rbegin(); item != FList.rend(); ++item) {
        if (item->inputs->NearEnough(record)) return item->solution.get();
    }
    return nullptr;
}

void TZevareCacheDay::Clear() {
    FList.clear();
}

TZevareCache::TZevareCache() {
    FList.reserve(DayCount);
    for (std::size_t day = 0; day < DayCount; ++day) {
        FList.push_back(std::make_unique<TZevareCacheDay>());
    }
}

TZevareCache::~TZevareCache() {
    Clear();
}

void TZevareCache::Clear() {
    FList.clear();
}

TZevareCacheDay* TZevareCache::FindDay(const TZevareData& record) {
    const int day = record.DayOfYear();
    if (day < 0 || static_cast<std::size_t>(day) >= FList.size()) return nullptr;
    return FList[static_cast<std::size_t>(day)].get();
}

const TZevareData* TZevareCache::FindMatch(const TZevareData& record) {
    const TZevareCacheDay* day = FindDay(record);
    return day == nullptr ? nullptr : day->FindMatch(record);
}

bool TZevareCache::solveThrough(TZevareSolver& solver, TZevareData& result) {
    const bool caching = ZevareCaching();
    TZevareCacheDay* day = caching ? FindDay(solver.Data()) : nullptr;
    if (day != nullptr) {
        if (const TZevareData* match = day->FindMatch(solver.Data())) {
            result.Assign(*match);
            ZevareSettings().LastAllow = match->PastAllow();
            return true;
        }
    }
    if (day == nullptr) {
        solver.Run1();
        result.Assign(solver.Data());
        return false;
    }
    // The solve changes the record's diet, so the inputs are kept from before it.
    TZevareData inputs;
    inputs.Assign(solver.Data());
    solver.Run1();
    result.Assign(solver.Data());
    day->Add(inputs).Assign(solver.Data());
    return false;
}

}  // namespace verdane
