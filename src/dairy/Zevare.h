#pragma once

#include "dairy/ZevareAlveoli.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareGrowth.h"
#include "dairy/ZevareLipid.h"
#include "dairy/ZevareMilkComposition.h"
#include "dairy/ZevareMilkYield.h"

namespace verdane {

// One evaluation of the cow model for a filled record at its pasture allowance. Owns the record
// and the five calculators; the calculators are reused from run to run, so one whose guard applies
// keeps the results of the previous run.
class TZevare {
public:
    TZevareData& Data() { return FData; }
    const TZevareData& Data() const { return FData; }
    float TargetME() const { return FTargetME; }
    void SetTargetME(float value) { FTargetME = value; }
    bool SolvingForME() const { return FSolvingForME; }
    void SetSolvingForME(bool value) { FSolvingForME = value; }
    // Set by a caller that evaluates at a bound: half of the energy gap goes to milk.
    bool SolverFailed() const { return FSolverFailed; }
    void SetSolverFailed(bool value) { FSolverFailed = value; }

    void Run();

private:
    TZevareData FData;
    TZevareAlveoli FAlveoli;
    TZevareMilkComposition FComposition;
    TZevareLipid FLipid;
    TZevareGrowth FGrow;
    TZevareMilkYield FMilkYield;
    float FTargetME = 0;
    bool FSolvingForME = true;
    bool FSolverFailed = false;
};

}  // namespace verdane
