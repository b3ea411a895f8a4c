#pragma once

#include "Common/SharedTypes.h"

#include <cstdint>

namespace verdane {

class TMobPeriod;

// The animals of one milking state in one mob period. Owned by the period; not stored. The dry,
// twice-a-day and once-a-day sub-periods are written by the herd run; the lactating and all
// sub-periods are aggregates the period rebuilds from them when stale. A setter that changes a
// value marks stale the all aggregate (for a source state) and the lactating one (for a milker);
// aggregates never mark anything.
class TMobSubPeriod {
public:
    TMobSubPeriod(TMobPeriod* period, TDairyState state);

    TMobPeriod* Period() const { return FPeriod; }
    TDairyState State() const { return FState; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }
    void Touch() { FIntact = false; }

    std::int32_t NumberCol() const { return FNumberCol; }
    void SetNumberCol(std::int32_t x);
    std::int32_t NumberTot() const { return FNumberTot; }
    void SetNumberTot(std::int32_t x);
    // Written without change notice.
    std::int32_t NumberZevare() const { return FNumberZevare; }
    void SetNumberZevare(std::int32_t x) { FNumberZevare = x; }
    std::int32_t NumberOffFarm() const { return FNumberOffFarm; }
    void SetNumberOffFarm(std::int32_t x);
    std::int32_t PregNum() const { return FPregNum; }
    void SetPregNum(std::int32_t x);
    std::int32_t InitialNumber() const { return FInitialNumber; }
    void SetInitialNumber(std::int32_t x);
    float InitialBCS() const { return FInitialBCS; }
    void SetInitialBCS(float x);
    float InitialLwt() const { return FInitialLwt; }
    void SetInitialLwt(float x);
    float StartBCS() const { return FStartBCS; }
    void SetStartBCS(float x);
    float StartBwt() const { return FStartBwt; }
    void SetStartBwt(float x);
    float StartLactDay() const { return FStartLactDay; }
    void SetStartLactDay(float x);
    float StartPregDay() const { return FStartPregDay; }
    void SetStartPregDay(float x);
    float StartPregWt() const { return FStartPregWt; }
    void SetStartPregWt(float x);
    float EndPregWt() const { return FEndPregWt; }
    void SetEndPregWt(float x);

    bool Any() const { return FNumberTot > 0; }
    std::int32_t NumberNet() const { return FNumberTot - FNumberCol; }
    std::int32_t NumberOnFarm() const { return FNumberTot - FNumberOffFarm; }
    // Share of all the period's animals, %.
    float Pct() const;
    float POffFarm() const;
    float POnFarm() const { return 1.0f - POffFarm(); }
    float PregPct() const;
    float StartLwt() const { return FStartBwt + FStartPregWt; }
    float StartPregBodyWt() const { return StartLwt(); }
    // Computed and stored on each read: a source state from its start and the period's gain,
    // an aggregate from its parts (its stored value while it has no animals).
    float EndBwt();
    // As EndBwt, answered clamped to 1..9 (the stored value is not clamped).
    float EndBCS();
    float EndLwt() { return EndBwt() + FEndPregWt; }
    float EndPregBodyWt() { return EndLwt(); }
    float MeanBCS() { return (FStartBCS + EndBCS()) / 2.0f; }
    float MeanBwt() { return (FStartBwt + EndBwt()) / 2.0f; }
    float MeanLwt() { return (StartLwt() + EndLwt()) / 2.0f; }
    float MeanPregWt() const { return (FStartPregWt + FEndPregWt) / 2.0f; }

    // Rebuilds this aggregate from two parts (see TMobPeriod::Lact and All).
    void buildFrom(const TMobSubPeriod& a, const TMobSubPeriod& b);

private:
    void changed();
    template <class T>
    void store(T& field, T x) {
        if (field == x) return;
        field = x;
        changed();
    }

    bool FSource;
    bool FMilker;
    std::int32_t FNumberCol = 0;
    std::int32_t FNumberTot = 0;
    std::int32_t FNumberZevare = 0;
    std::int32_t FNumberOffFarm = 0;
    TMobPeriod* FPeriod;
    float FEndBCS = 0.0f;
    float FEndBwt = 0.0f;
    float FEndPregWt = 0.0f;
    float FInitialBCS = 0.0f;
    float FInitialLwt = 0.0f;
    std::int32_t FInitialNumber = 0;
    bool FIntact = false;
    std::int32_t FPregNum = 0;
    float FStartBCS = 0.0f;
    float FStartBwt = 0.0f;
    float FStartLactDay = 0.0f;
    float FStartPregDay = 0.0f;
    float FStartPregWt = 0.0f;
    TDairyState FState;
};

}  // namespace verdane
