#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace verdane {

class THerd;
class THerdCache;
class THerdCacheDay;
enum class TDairyState : std::uint8_t;

// The sums of one dairy state on one day; after Finalise, the means.
class THerdCacheSubDay {
public:
    explicit THerdCacheSubDay(THerdCacheDay* AParent) : FParent(AParent) {}

    void Clear();
    void Finalise();
    // One cell's share: n animals of the given body weight and condition, and, when pregnant or
    // lactating, their days and conceptus weight.
    // Inline: the day's fill adds every cell two or three times.
    void AddCell(std::int32_t n, float bwt, float bcs, bool pregnant, std::int32_t pregDay,
                 float pregWt, bool lactating, std::int32_t lactDay) {
        const auto count = static_cast<float>(n);
        FNumber += n;
        FBodyWt += count * bwt;
        FBCS += count * bcs;
        if (pregnant) {
            FPregNum += n;
            FPregDay += count * static_cast<float>(pregDay);
            FPregWt += count * pregWt;
        }
        if (lactating) {
            FLactNum += n;
            FLactDay += count * static_cast<float>(lactDay);
        }
    }

    float BCS() const { return FBCS; }
    std::int32_t Number() const { return FNumber; }
    float LactDay() const { return FLactDay; }
    std::int32_t LactNum() const { return FLactNum; }
    std::int32_t PregNum() const { return FPregNum; }
    float PregDay() const { return FPregDay; }
    float PregWt() const { return FPregWt; }
    float BodyWt() const { return FBodyWt; }
    float LiveWt() const { return FBodyWt + FPregWt; }
    float LactPct() const;
    float PregPct() const;
    THerdCacheDay* Parent() const { return FParent; }

private:
    float FBCS = 0;
    std::int32_t FNumber = 0;
    float FLactDay = 0;
    std::int32_t FLactNum = 0;
    std::int32_t FPregNum = 0;
    float FPregDay = 0;
    float FPregWt = 0;
    float FBodyWt = 0;
    THerdCacheDay* FParent;
};

// One day of the herd cache: its five sub-days, filled by the cache's update handler when first
// read after an invalidation.
class THerdCacheDay {
public:
    THerdCacheDay(THerdCache* AParent, std::int32_t ADateInt)
        : FDateInt(ADateInt), FParent(AParent) {}
    THerdCacheDay(const THerdCacheDay&) = delete;
    THerdCacheDay& operator=(const THerdCacheDay&) = delete;

    bool Intact() const;
    void SetIntact(bool on);
    std::int32_t DateInt() const { return FDateInt; }

    void Clear();
    void Finalise();
    void Update();
    // Raises "invalid state HerdCacheDay.GetByState" for a value outside the five states.
    THerdCacheSubDay& GetByState(TDairyState d);
    THerdCacheSubDay& Dry();
    THerdCacheSubDay& TAD();
    THerdCacheSubDay& OAD();
    THerdCacheSubDay& Lact();
    THerdCacheSubDay& All();
    // The sub-days without filling the day (the update handler writes through these).
    THerdCacheSubDay& RawByState(TDairyState d);

private:
    bool FIntact = false;
    // The cache's touch count when the day was filled: a later TouchAll leaves it stale.
    std::uint32_t m_touchCount = 0;
    std::int32_t FDateInt;
    THerdCacheSubDay FDry{this};
    THerdCacheSubDay FTAD{this};
    THerdCacheSubDay FOAD{this};
    THerdCacheSubDay FLact{this};
    THerdCacheSubDay FAll{this};
    THerdCache* FParent;
};

// A run of consecutive days of per-state sums of the herd, from StartDay on (0: empty). Days are
// made on request and filled by OnUpdate when read; the herd invalidates them as it changes.
class THerdCache {
public:
    using UpdateEvent = std::function<void(THerdCacheDay&)>;

    explicit THerdCache(THerd* AParent) : FParent(AParent) {}
    THerdCache(const THerdCache&) = delete;
    THerdCache& operator=(const THerdCache&) = delete;

    // The cached day d; past the end the run grows to d, otherwise (empty, or before the start)
    // it restarts at d.
    THerdCacheDay& GetDay(std::int32_t d);
    THerdCacheDay& GetItem(int i) { return FList.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FList.size()); }
    std::int32_t StartDay() const { return FStartDay; }
    void SetStartDay(std::int32_t v);
    std::int32_t EndDay() const { return FStartDay + Count() - 1; }
    THerdCacheDay* Last() { return FList.empty() ? nullptr : &FList.back(); }
    const UpdateEvent& OnUpdate() const { return FOnUpdate; }
    void SetOnUpdate(UpdateEvent handler) { FOnUpdate = std::move(handler); }

    // Every day at once, whatever the length of the run: temporary herds are cleared at every
    // draft.
    void TouchAll() { ++m_touchCount; }
    std::uint32_t TouchCount() const { return m_touchCount; }
    // The herd's current day.
    void TouchToday();
    // From the herd's current day to the end; earlier days keep their values.
    void TouchTodayOnwards();

private:
    std::int32_t herdDay() const;

    // A deque keeps each day in place while days are added or dropped at either end.
    std::deque<THerdCacheDay> FList;
    std::int32_t FStartDay = 0;
    UpdateEvent FOnUpdate;
    THerd* FParent;
    std::uint32_t m_touchCount = 0;
};

}  // namespace verdane
