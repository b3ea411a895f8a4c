/*
 * Holds the figures of one milking-state group within a period and derives its shares, end weight
 * and end score. Dry, once-a-day and twice-a-day groups are the sources; lactating combines the
 * two milking groups, and all combines lactating with dry. A change to a source marks the period's
 * combinations stale, and buildFrom fills a combination from its two parts. End weight and score
 * are worked out anew on each call, descending through the period to the source groups.
 */
#include "herd/MobSubPeriod.h"

#include "herd/MobPeriod.h"

#include <algorithm>

namespace verdane {

// Both flags follow from the state alone. The combined states dsAll and dsLact get neither, so a
// change to them marks nothing stale.
TMobSubPeriod::TMobSubPeriod(TMobPeriod* period, TDairyState state)
    : FSource(state == TDairyState::dsDry || state == TDairyState::dsOAD ||
              state == TDairyState::dsTAD),
      FMilker(state == TDairyState::dsOAD || state == TDairyState::dsTAD),
      FPeriod(period),
      FState(state) {}

// A dry group affects only the whole-mob figures; a milking group affects those and the lactating
// ones.
void TMobSubPeriod::changed() {
    if (FSource) FPeriod->markAllStale();
    if (FMilker) FPeriod->markLactStale();
}

void TMobSubPeriod::SetNumberCol(std::int32_t x) {
    store(FNumberCol, x);
}
void TMobSubPeriod::SetNumberTot(std::int32_t x) {
    store(FNumberTot, x);
}
void TMobSubPeriod::SetNumberOffFarm(std::int32_t x) {
    store(FNumberOffFarm, x);
}
void TMobSubPeriod::SetPregNum(std::int32_t x) {
    store(FPregNum, x);
}
void TMobSubPeriod::SetInitialNumber(std::int32_t x) {
    store(FInitialNumber, x);
}
void TMobSubPeriod::SetInitialBCS(float x) {
    store(FInitialBCS, x);
}
void TMobSubPeriod::SetInitialLwt(float x) {
    store(FInitialLwt, x);
}
void TMobSubPeriod::SetStartBCS(float x) {
    store(FStartBCS, x);
}
void TMobSubPeriod::SetStartBwt(float x) {
    store(FStartBwt, x);
}
void TMobSubPeriod::SetStartLactDay(float x) {
    store(FStartLactDay, x);
}
void TMobSubPeriod::SetStartPregDay(float x) {
    store(FStartPregDay, x);
}
void TMobSubPeriod::SetStartPregWt(float x) {
    store(FStartPregWt, x);
}
void TMobSubPeriod::SetEndPregWt(float x) {
    store(FEndPregWt, x);
}

// Share of the whole mob in percent: 30 of 120 gives 25. An empty mob gives 0 instead of dividing
// by zero.
float TMobSubPeriod::Pct() const {
    const std::int32_t all = FPeriod->All().NumberTot();
    return all > 0 ? static_cast<float>(FNumberTot) * 100.0f / static_cast<float>(all) : 0.0f;
}

// A fraction, unlike the percentages of Pct and PregPct: 15 away of 60 gives 0.25.
float TMobSubPeriod::POffFarm() const {
    return FNumberTot > 0 ? static_cast<float>(FNumberOffFarm) / static_cast<float>(FNumberTot)
                          : 0.0f;
}

float TMobSubPeriod::PregPct() const {
    return FNumberTot > 0 ? static_cast<float>(FPregNum) * 100.0f / static_cast<float>(FNumberTot)
                          : 0.0f;
}

float TMobSubPeriod::EndBwt() {
    switch (FState) {
        case TDairyState::dsAll:
        case TDairyState::dsLact: {
            TMobSubPeriod& a = FState == TDairyState::dsAll ? FPeriod->Lact() : FPeriod->TAD();
            TMobSubPeriod& b = FState == TDairyState::dsAll ? FPeriod->Dry() : FPeriod->OAD();
            // Weighted by animals: 100 at 450 kg and 50 at 480 kg give 460. With no animals the
            // value last worked out is returned.
            if (FNumberTot > 0)
                FEndBwt = (a.EndBwt() * static_cast<float>(a.NumberTot()) +
                           b.EndBwt() * static_cast<float>(b.NumberTot())) /
                          static_cast<float>(FNumberTot);
            return FEndBwt;
        }
        default:
            // Start weight plus daily gain over the period: 450 kg gaining 0.5 a day for 10 days
            // ends at 455.
            FEndBwt = FStartBwt + FPeriod->GetBWG(FState) * static_cast<float>(FPeriod->Days());
            return FEndBwt;
    }
}

float TMobSubPeriod::EndBCS() {
    switch (FState) {
        case TDairyState::dsAll:
        case TDairyState::dsLact: {
            TMobSubPeriod& a = FState == TDairyState::dsAll ? FPeriod->Lact() : FPeriod->TAD();
            TMobSubPeriod& b = FState == TDairyState::dsAll ? FPeriod->Dry() : FPeriod->OAD();
            const std::int32_t n = a.NumberTot() + b.NumberTot();
            if (n > 0)
                FEndBCS = (a.EndBCS() * static_cast<float>(a.NumberTot()) +
                           b.EndBCS() * static_cast<float>(b.NumberTot())) /
                          static_cast<float>(n);
            break;
        }
        default:
            FEndBCS = FStartBCS + FPeriod->GetBCSG(FState) * static_cast<float>(FPeriod->Days());
            break;
    }
    // The limit applies to the returned score, not the stored one: 8.8 gaining 0.05 a day for 10
    // days stores 9.3 and returns 9. Combined groups average scores that are already limited.
    return std::clamp(FEndBCS, 1.0f, 9.0f);
}

// Reads the parts' fields directly, so a part that is itself a combination must be built first:
// lactating before all. It also writes fields directly, without going through the setters.
void TMobSubPeriod::buildFrom(const TMobSubPeriod& a, const TMobSubPeriod& b) {
    FNumberTot = a.FNumberTot + b.FNumberTot;
    FNumberCol = a.FNumberCol + b.FNumberCol;
    FNumberOffFarm = a.FNumberOffFarm + b.FNumberOffFarm;
    FPregNum = a.FPregNum + b.FPregNum;
    FNumberZevare = a.FNumberZevare + b.FNumberZevare;
    if (FNumberTot > 0) {
        const float na = static_cast<float>(a.FNumberTot);
        const float nb = static_cast<float>(b.FNumberTot);
        const float n = static_cast<float>(FNumberTot);
        // Weights a field by the animals in each part: 100 at 480 and 50 at 450 give 470. The
        // check above keeps n from being zero; an empty group keeps its earlier means.
        auto mean = [&](float TMobSubPeriod::*field) {
            return (a.*field * na + b.*field * nb) / n;
        };
        FStartBCS = mean(&TMobSubPeriod::FStartBCS);
        FStartBwt = mean(&TMobSubPeriod::FStartBwt);
        FStartLactDay = mean(&TMobSubPeriod::FStartLactDay);
        FStartPregDay = mean(&TMobSubPeriod::FStartPregDay);
        FStartPregWt = mean(&TMobSubPeriod::FStartPregWt);
        FEndPregWt = mean(&TMobSubPeriod::FEndPregWt);
    }
    FInitialNumber = a.FInitialNumber + b.FInitialNumber;
    // Initial figures have their own counts, which can differ from the start numbers after events
    // or drying off, so they need their own weights and zero check.
    if (FInitialNumber > 0) {
        const float na = static_cast<float>(a.FInitialNumber);
        const float nb = static_cast<float>(b.FInitialNumber);
        const float n = static_cast<float>(FInitialNumber);
        FInitialBCS = (a.FInitialBCS * na + b.FInitialBCS * nb) / n;
        FInitialLwt = (a.FInitialLwt * na + b.FInitialLwt * nb) / n;
    }
    FIntact = true;
}

}  // namespace verdane
