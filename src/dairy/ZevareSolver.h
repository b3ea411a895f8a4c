#pragma once

#include "dairy/Zevare.h"
#include "dairy/ZevareData.h"

namespace verdane {

// Finds the pasture allowance at which the modelled cow meets her ME target (sfME) or a
// milk-solids target (sfMS), by bisection or false position (Illinois) between the process-wide
// bounds, starting false position from the process-wide LastAllow, and evaluates at a bound with
// the energy gap split between milk and condition when no allowance in range meets the target.
// Owns the record to solve and the one-day run; every evaluation counts in ZevareRuns.
class TZevareSolver {
public:
    TZevareData& Data() { return FData; }
    const TZevareData& Data() const { return FData; }
    // The one-day run, whose record holds the last evaluation.
    const TZevare& Zevare() const { return FZevare; }
    float TargetLWG() const { return FTargetLWG; }
    void SetTargetLWG(float value) { FTargetLWG = value; }
    float TargetBCSG() const { return FTargetBCSG; }
    void SetTargetBCSG(float value) { FTargetBCSG = value; }
    int Cycles() const { return FCycles; }
    float PastDM1() const { return FPastDM1; }
    void SetPastDM1(float value) { FPastDM1 = value; }
    bool Lactating() const { return FLactating; }
    void SetLactating(bool value) { FLactating = value; }

    // LastAllow back to 0.
    static void Reset();
    // The allowance the next solve starts from: LastAllow within the bounds for false position,
    // none (0) for bisection and under "FastTrack", which do not read it.
    static float StartPoint();
    void Run();
    void Run1();

    struct Difference {
        double value;
        bool converged;
    };
    Difference Evaluate(float x);
    void EvaluateAtBound(float x);
    // The allowance beyond which more pasture gives no more feed supply, at most MaxAllow.
    double upperBound(double threshold) const;
    void SolveBisection();
    void SolveFalsePosition();
    void Solve();
    void SolveOnceADay();

private:
    void prepare(float x);

    TZevareData FData;
    float FTargetLWG = 0;
    float FTargetBCSG = 0;
    TZevare FZevare;
    int FCycles = 0;
    float FPastDM1 = 0;
    bool FLactating = true;
    float FStartPoint = 0;
};

}  // namespace verdane
