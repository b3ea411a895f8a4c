#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace verdane {

// One cached result of a daily series over a span of days. The series reads Intact, fills the
// value (and, for cells keyed by month code, the days) and marks the cell intact itself.
class TDailyCacheItem {
public:
    TDailyCacheItem() = default;
    virtual ~TDailyCacheItem() = default;
    TDailyCacheItem(const TDailyCacheItem&) = delete;
    TDailyCacheItem& operator=(const TDailyCacheItem&) = delete;
    // A year makes its cells by the dozen: they come from TChunkBlocks.
    static void* operator new(std::size_t size);
    static void operator delete(void* cell, std::size_t size) noexcept;

    std::int32_t Day1() const { return FDay1; }
    void SetDay1(std::int32_t day) { FDay1 = day; }
    std::int32_t Day2() const { return FDay2; }
    void SetDay2(std::int32_t day) { FDay2 = day; }
    std::int32_t Days() const { return FDay2 - FDay1 + 1; }
    // A cell of a cache is also stale after every touch of the cache since it was marked.
    bool Intact() const { return FIntact && (!m_touches || m_seenTouches == *m_touches); }
    void SetIntact(bool intact) {
        FIntact = intact;
        if (m_touches) m_seenTouches = *m_touches;
    }
    void Touch() { FIntact = false; }
    // The cache's count of touches, which the cell compares with the count when marked.
    void FollowTouches(const std::uint64_t* touches) {
        m_touches = touches;
        m_seenTouches = touches ? *touches : 0;
    }

private:
    std::int32_t FDay1 = 0;
    std::int32_t FDay2 = 0;
    bool FIntact = false;
    const std::uint64_t* m_touches = nullptr;
    std::uint64_t m_seenTouches = 0;
};

class TDailyBooleanCacheItem : public TDailyCacheItem {
public:
    bool Value() const { return FValue; }
    void SetValue(bool value) { FValue = value; }

private:
    bool FValue = false;
};

class TDailySingleCacheItem : public TDailyCacheItem {
public:
    float Total() const { return FTotal; }
    void SetTotal(float total) { FTotal = total; }
    // Total per day, divided in double; a cell of no days gives infinity or NaN.
    float Daily() const { return static_cast<float>(static_cast<double>(FTotal) / Days()); }

private:
    float FTotal = 0;
};

class TDailyByteCacheItem : public TDailyCacheItem {
public:
    std::uint8_t Value() const { return FValue; }
    void SetValue(std::uint8_t value) { FValue = value; }

private:
    std::uint8_t FValue = 0;
};

using TDailyCacheItemFactory = std::unique_ptr<TDailyCacheItem> (*)();

// The 48 cells of one year: months 1 to 12, each with sub-codes 0 (whole month) to 3.
// Owns its cells; Year is the hundreds of the month code (0 for the plain months of a
// typical-year profile).
class TDailyCacheYear {
public:
    explicit TDailyCacheYear(TDailyCacheItemFactory makeCell);
    virtual ~TDailyCacheYear() = default;
    TDailyCacheYear(const TDailyCacheYear&) = delete;
    TDailyCacheYear& operator=(const TDailyCacheYear&) = delete;

    std::int32_t Year() const { return FYear; }
    void SetYear(std::int32_t year) { FYear = year; }
    void Touch();
    void FollowTouches(const std::uint64_t* touches);
    // Raises Error for a month outside 1 to 12 or a sub-code outside 0 to 3.
    TDailyCacheItem& Cell(std::int32_t month, std::int32_t subCode);

private:
    std::array<std::unique_ptr<TDailyCacheItem>, 48> FMonths;
    std::int32_t FYear = 0;
};

class TDailyBooleanCacheYear : public TDailyCacheYear {
public:
    TDailyBooleanCacheYear();
    TDailyBooleanCacheItem& GetMonth(std::int32_t month, std::int32_t subCode);
};

class TDailySingleCacheYear : public TDailyCacheYear {
public:
    TDailySingleCacheYear();
    TDailySingleCacheItem& GetMonth(std::int32_t month, std::int32_t subCode);
};

class TDailyByteCacheYear : public TDailyCacheYear {
public:
    TDailyByteCacheYear();
    TDailyByteCacheItem& GetMonth(std::int32_t month, std::int32_t subCode);
};

// Results of a daily series by month code and sub-code (cells grouped per year) and by explicit
// span of days. Owned by its series, never stored. Touch marks every cell stale at once, by
// counting the touch that every cell compares with the count it was marked intact at; a stale
// cell is recomputed by the series on its next read. Years and span cells live until Clear or
// destruction; cells are handed out by reference and stay where they are.
class TDailyCache {
public:
    virtual ~TDailyCache();
    TDailyCache(const TDailyCache&) = delete;
    TDailyCache& operator=(const TDailyCache&) = delete;

    // Frees every year and span cell.
    void Clear();
    void Touch();
    bool Touched() const { return FTouched; }
    int YearCount() const { return static_cast<int>(FYears.size()); }
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    // Raise the list-index error outside 0..count-1.
    TDailyCacheYear& GetYear(int i) const;
    TDailyCacheItem& GetItem(int i) const;

protected:
    using YearFactory = std::unique_ptr<TDailyCacheYear> (*)();
    TDailyCache(YearFactory makeYear, TDailyCacheItemFactory makeCell);

    TDailyCacheYear& FindOrAddYear(std::int32_t year);
    TDailyCacheItem& FindOrAddItem(std::int32_t day1, std::int32_t day2);
    // The cell of month code mod 100 and sub-code in the year code div 100.
    TDailyCacheItem& CodeCell(std::int32_t code, std::int32_t subCode);

private:
    std::vector<std::unique_ptr<TDailyCacheYear>> FYears;
    // The index of the year found or added last.
    std::size_t m_lastYear = 0;
    std::vector<std::unique_ptr<TDailyCacheItem>> FItems;
    // Finds span cells without walking them all.
    std::map<std::pair<std::int32_t, std::int32_t>, TDailyCacheItem*> m_itemsBySpan;
    bool FTouched = false;
    std::uint64_t m_touches = 0;
    YearFactory FYearClass;
    TDailyCacheItemFactory FItemClass;
};

class TDailyBooleanCache : public TDailyCache {
public:
    TDailyBooleanCache();
    TDailyBooleanCacheItem& GetByCode(std::int32_t code, std::int32_t subCode);
    TDailyBooleanCacheItem& GetByDate(std::int32_t day1, std::int32_t day2);
};

class TDailySingleCache : public TDailyCache {
public:
    TDailySingleCache();
    TDailySingleCacheItem& GetByCode(std::int32_t code, std::int32_t subCode);
    TDailySingleCacheItem& GetByDate(std::int32_t day1, std::int32_t day2);
};

class TDailyByteCache : public TDailyCache {
public:
    TDailyByteCache();
    TDailyByteCacheItem& GetByCode(std::int32_t code, std::int32_t subCode);
    TDailyByteCacheItem& GetByDate(std::int32_t day1, std::int32_t day2);
};

}  // namespace verdane
