/*
 * Fills each day's per-state figures lazily: the reading getters call Update, which runs the
 * cache's handler when the day is stale. Finalise then turns the added sums into means. A day goes
 * stale through its own flag or because the cache's touch count has moved on. The run has no gaps,
 * so a day's position is its date minus the start day.
 */
#include "herd/HerdCache.h"

#include "Common/SharedTypes.h"
#include "herd/Herd.h"
#include "platform/rtl/Error.h"

namespace verdane {

void THerdCacheSubDay::Clear() {
    FBCS = 0;
    FNumber = 0;
    FLactDay = 0;
    FLactNum = 0;
    FPregNum = 0;
    FPregDay = 0;
    FPregWt = 0;
    FBodyWt = 0;
}

// Lactation and pregnancy days are averaged over the animals in that condition, but weights and
// condition score over the whole sub-day. With 10 animals, 4 of them pregnant at a conceptus
// weight of 20, FPregWt becomes 80 / 10 = 8, so LiveWt can add it to the mean body weight. Call it
// once per fill, as a second call divides again.
void THerdCacheSubDay::Finalise() {
    FLactDay = FLactNum > 0 ? FLactDay / static_cast<float>(FLactNum) : 0.0f;
    FPregDay = FPregNum > 0 ? FPregDay / static_cast<float>(FPregNum) : 0.0f;
    if (FNumber > 0) {
        const auto count = static_cast<float>(FNumber);
        FPregWt /= count;
        FBodyWt /= count;
        FBCS /= count;
    } else {
        FPregWt = 0;
        FBodyWt = 0;
        FBCS = 0;
    }
}

float THerdCacheSubDay::LactPct() const {
    return FNumber <= 0 ? 0.0f
                        : static_cast<float>(FLactNum) * 100.0f / static_cast<float>(FNumber);
}

float THerdCacheSubDay::PregPct() const {
    return FNumber <= 0 ? 0.0f
                        : static_cast<float>(FPregNum) * 100.0f / static_cast<float>(FNumber);
}

void THerdCacheDay::Clear() {
    FDry.Clear();
    FTAD.Clear();
    FOAD.Clear();
    FLact.Clear();
    FAll.Clear();
}

void THerdCacheDay::Finalise() {
    FDry.Finalise();
    FTAD.Finalise();
    FOAD.Finalise();
    FLact.Finalise();
    FAll.Finalise();
}

bool THerdCacheDay::Intact() const {
    return FIntact && (!FParent || m_touchCount == FParent->TouchCount());
}

// Storing the touch count beside the flag lets a later TouchAll outdate this day without visiting
// it.
void THerdCacheDay::SetIntact(bool on) {
    FIntact = on;
    if (FParent) m_touchCount = FParent->TouchCount();
}

void THerdCacheDay::Update() {
    if (!Intact() && FParent && FParent->OnUpdate()) FParent->OnUpdate()(*this);
}

// Must not call Update: the handler writes through here while the day is still stale, and would be
// entered again without end.
THerdCacheSubDay& THerdCacheDay::RawByState(TDairyState d) {
    switch (d) {
        case TDairyState::dsAll:
            return FAll;
        case TDairyState::dsDry:
            return FDry;
        case TDairyState::dsLact:
            return FLact;
        case TDairyState::dsOAD:
            return FOAD;
        case TDairyState::dsTAD:
            return FTAD;
    }
    throw Error("invalid state HerdCacheDay.GetByState");
}

THerdCacheSubDay& THerdCacheDay::GetByState(TDairyState d) {
    Update();
    return RawByState(d);
}

THerdCacheSubDay& THerdCacheDay::Dry() {
    Update();
    return FDry;
}

THerdCacheSubDay& THerdCacheDay::TAD() {
    Update();
    return FTAD;
}

THerdCacheSubDay& THerdCacheDay::OAD() {
    Update();
    return FOAD;
}

THerdCacheSubDay& THerdCacheDay::Lact() {
    Update();
    return FLact;
}

THerdCacheSubDay& THerdCacheDay::All() {
    Update();
    return FAll;
}

THerdCacheDay& THerdCache::GetDay(std::int32_t d) {
    if (!FList.empty() && d >= FStartDay && d <= EndDay())
        return FList[static_cast<std::size_t>(d - FStartDay)];
    // With a run of 100 to 104, asking for 107 appends 105, 106 and 107, each unfilled until read.
    // A start day of 0 skips this and starts a run at d.
    if (FStartDay != 0 && d > EndDay()) {
        while (EndDay() < d) FList.emplace_back(this, EndDay() + 1);
        return FList.back();
    }
    FList.clear();
    FStartDay = d;
    FList.emplace_back(this, d);
    return FList.back();
}

void THerdCache::SetStartDay(std::int32_t v) {
    if (v == FStartDay) return;
    if (v < FStartDay) {
        if (FStartDay - v >= 100) {
            FList.clear();
            return;
        }
        while (FStartDay > v) FList.emplace_front(this, --FStartDay);
        return;
    }
    if (v < EndDay()) {
        // The start day moves with each drop to keep positions and dates in step: a run from 100
        // moved to 103 loses 100, 101 and 102.
        while (FStartDay < v) {
            FList.pop_front();
            ++FStartDay;
        }
        return;
    }
    FList.clear();
}

std::int32_t THerdCache::herdDay() const {
    return FParent ? FParent->Day() : 0;
}

void THerdCache::TouchToday() {
    const std::int32_t d = herdDay();
    if (!FList.empty() && d >= FStartDay && d <= EndDay())
        FList[static_cast<std::size_t>(d - FStartDay)].SetIntact(false);
}

void THerdCache::TouchTodayOnwards() {
    const std::int32_t d = herdDay();
    if (FList.empty() || EndDay() < d) return;
    // A herd day before the run touches it from the first day; the test also keeps a negative
    // difference out of the unsigned index.
    const std::size_t from = d <= FStartDay ? 0 : static_cast<std::size_t>(d - FStartDay);
    for (std::size_t i = from; i < FList.size(); ++i) FList[i].SetIntact(false);
}

}  // namespace verdane
