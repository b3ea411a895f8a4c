/*
 * Caches results of daily series in cells, found either by month code and sub-code or by an exact
 * span of days. The concrete caches pass factories for their own kind of year and cell to the
 * shared base, which does the finding, adding and owning; the static_casts on the way out rely on
 * that pairing. A cell handed out may be new or stale, so the caller tests Intact, fills it and
 * marks it. Touching a cache only raises a counter that its cells compare with, so the cost does
 * not grow with the number of cells.
 */
#include "Common/DailyCache.h"

#include "Common/ChunkBlocks.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"

#include <string>

namespace verdane {

namespace {

// Twelve months of 4 sub-codes make the 48 cells of FMonths; the array's size must change along
// with this.
constexpr int SubCodesPerMonth = 4;

// An instance of this template is a plain function, so its address fits the factory type while the
// cell made is of the derived kind.
template <class Cell>
std::unique_ptr<TDailyCacheItem> makeCell() {
    return std::make_unique<Cell>();
}

template <class Year>
std::unique_ptr<TDailyCacheYear> makeYear() {
    return std::make_unique<Year>();
}

}  // namespace

// Derived cells inherit this operator, and size is then the full size of the derived cell.
void* TDailyCacheItem::operator new(std::size_t size) {
    return TChunkBlocks::Take(size);
}

// The virtual destructor makes size that of the cell's real type even when deleted through the
// base, which matches the size it was taken with, as Give needs.
void TDailyCacheItem::operator delete(void* cell, std::size_t size) noexcept {
    TChunkBlocks::Give(cell, size);
}

// Years -------------------------------------------------------------------------------------------

TDailyCacheYear::TDailyCacheYear(TDailyCacheItemFactory makeCell) {
    for (auto& cell : FMonths) cell = makeCell();
}

// Clears the flag in each cell of this year alone; the cache's own Touch works through the counter
// instead.
void TDailyCacheYear::Touch() {
    for (auto& cell : FMonths) cell->Touch();
}

// The cells keep this pointer and read through it later, so the counter must outlive them.
void TDailyCacheYear::FollowTouches(const std::uint64_t* touches) {
    for (auto& cell : FMonths) cell->FollowTouches(touches);
}

TDailyCacheItem& TDailyCacheYear::Cell(std::int32_t month, std::int32_t subCode) {
    if (month < 1 || month > 12 || subCode < 0 || subCode >= SubCodesPerMonth)
        throw Error("No cached period for month " + std::to_string(month) + " and sub-code " +
                    std::to_string(subCode));
    // Cells lie month by month: month 3 with sub-code 2 is (3 - 1) * 4 + 2 = 10, and month 12 with
    // sub-code 3 is the last, 47.
    return *FMonths[static_cast<std::size_t>((month - 1) * SubCodesPerMonth + subCode)];
}

TDailyBooleanCacheYear::TDailyBooleanCacheYear()
    : TDailyCacheYear(&makeCell<TDailyBooleanCacheItem>) {}

TDailyBooleanCacheItem& TDailyBooleanCacheYear::GetMonth(std::int32_t month, std::int32_t subCode) {
    // The cast holds because the constructor filled the year with cells of this very type.
    return static_cast<TDailyBooleanCacheItem&>(Cell(month, subCode));
}

TDailySingleCacheYear::TDailySingleCacheYear()
    : TDailyCacheYear(&makeCell<TDailySingleCacheItem>) {}

TDailySingleCacheItem& TDailySingleCacheYear::GetMonth(std::int32_t month, std::int32_t subCode) {
    return static_cast<TDailySingleCacheItem&>(Cell(month, subCode));
}

TDailyByteCacheYear::TDailyByteCacheYear() : TDailyCacheYear(&makeCell<TDailyByteCacheItem>) {}

TDailyByteCacheItem& TDailyByteCacheYear::GetMonth(std::int32_t month, std::int32_t subCode) {
    return static_cast<TDailyByteCacheItem&>(Cell(month, subCode));
}

// The cache ---------------------------------------------------------------------------------------

TDailyCache::TDailyCache(YearFactory makeYear, TDailyCacheItemFactory makeCell)
    : FYearClass(makeYear), FItemClass(makeCell) {}

TDailyCache::~TDailyCache() {
    Clear();
}

void TDailyCache::Clear() {
    // The index goes first, as it points to the items without owning them. m_lastYear may stay as
    // it is, since FindOrAddYear checks it against the size.
    m_itemsBySpan.clear();
    FItems.clear();
    FYears.clear();
}

void TDailyCache::Touch() {
    // Repeated touches with no cell asked for in between count once. A cell marked intact at count
    // 3 turns stale when the count becomes 4, until it is marked again.
    if (FTouched) return;
    FTouched = true;
    ++m_touches;
}

TDailyCacheYear& TDailyCache::GetYear(int i) const {
    if (i < 0 || i >= YearCount()) throw ListIndexError(i);
    return *FYears[static_cast<std::size_t>(i)];
}

TDailyCacheItem& TDailyCache::GetItem(int i) const {
    if (i < 0 || i >= ItemCount()) throw ListIndexError(i);
    return *FItems[static_cast<std::size_t>(i)];
}

TDailyCacheYear& TDailyCache::FindOrAddYear(std::int32_t year) {
    // Asking for a cell may lead to its being marked intact, so the next Touch has to count again.
    FTouched = false;
    // Readers ask month after month: most asks are for the year found last.
    if (m_lastYear < FYears.size() && FYears[m_lastYear]->Year() == year)
        return *FYears[m_lastYear];
    // Years stand in the order they were first asked for, not sorted, hence the walk.
    for (std::size_t i = 0; i < FYears.size(); ++i)
        if (FYears[i]->Year() == year) {
            m_lastYear = i;
            return *FYears[i];
        }
    // Taken before the push, the size is the index the new year will have.
    m_lastYear = FYears.size();
    FYears.push_back(FYearClass());
    FYears.back()->SetYear(year);
    // A new cell starts as not intact, so following the present count does not make it look
    // filled.
    FYears.back()->FollowTouches(&m_touches);
    return *FYears.back();
}

TDailyCacheItem& TDailyCache::FindOrAddItem(std::int32_t day1, std::int32_t day2) {
    FTouched = false;
    const auto key = std::make_pair(day1, day2);
    // Only an identical pair of days matches; spans that overlap get cells of their own.
    if (auto found = m_itemsBySpan.find(key); found != m_itemsBySpan.end()) return *found->second;
    FItems.push_back(FItemClass());
    TDailyCacheItem& item = *FItems.back();
    item.SetDay1(day1);
    item.SetDay2(day2);
    item.FollowTouches(&m_touches);
    // The pointer stays good when FItems grows, because the vector moves its owning pointers and
    // not the cells.
    m_itemsBySpan.emplace(key, &item);
    return item;
}

TDailyCacheItem& TDailyCache::CodeCell(std::int32_t code, std::int32_t subCode) {
    // Code 202403 gives year 2024 and month 3; a plain 7 gives year 0 and month 7. The year is
    // found or added before Cell checks the month and sub-code.
    return FindOrAddYear(code / 100).Cell(code % 100, subCode);
}

// Kinds -------------------------------------------------------------------------------------------

TDailyBooleanCache::TDailyBooleanCache()
    : TDailyCache(&makeYear<TDailyBooleanCacheYear>, &makeCell<TDailyBooleanCacheItem>) {}

// A cell reached by code does not have its days set here; the series fills them.
TDailyBooleanCacheItem& TDailyBooleanCache::GetByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TDailyBooleanCacheItem&>(CodeCell(code, subCode));
}

TDailyBooleanCacheItem& TDailyBooleanCache::GetByDate(std::int32_t day1, std::int32_t day2) {
    return static_cast<TDailyBooleanCacheItem&>(FindOrAddItem(day1, day2));
}

TDailySingleCache::TDailySingleCache()
    : TDailyCache(&makeYear<TDailySingleCacheYear>, &makeCell<TDailySingleCacheItem>) {}

TDailySingleCacheItem& TDailySingleCache::GetByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TDailySingleCacheItem&>(CodeCell(code, subCode));
}

// The span's days are already set on the cell, so Daily can divide by them: a total of 70 over
// days 10 to 16 is 7 days, giving 10 a day.
TDailySingleCacheItem& TDailySingleCache::GetByDate(std::int32_t day1, std::int32_t day2) {
    return static_cast<TDailySingleCacheItem&>(FindOrAddItem(day1, day2));
}

TDailyByteCache::TDailyByteCache()
    : TDailyCache(&makeYear<TDailyByteCacheYear>, &makeCell<TDailyByteCacheItem>) {}

TDailyByteCacheItem& TDailyByteCache::GetByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TDailyByteCacheItem&>(CodeCell(code, subCode));
}

// A span asked for the first time comes back with value 0 and not intact, so Intact must be tested
// before the value is used.
TDailyByteCacheItem& TDailyByteCache::GetByDate(std::int32_t day1, std::int32_t day2) {
    return static_cast<TDailyByteCacheItem&>(FindOrAddItem(day1, day2));
}

}  // namespace verdane
