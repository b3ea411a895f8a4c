#pragma once

#include "Common/UndoObject.h"
#include "pasture/Pools.h"

#include <memory>

namespace verdane {

class TFarmDayList;

// The working state of one pasture pool between the days of a pasture model run: the run's
// initial values, the current pools and controlled share, the copies a replay restores, the
// sums of the current model period and the pool's day records. Owned by a pastoral block (or by
// the whole-farm model, for its one pool); only the models read and write it. Not stored and
// never undone: the fields are plain values. The day list is never null.
class TModelState : public TUndoObject {
public:
    explicit TModelState(TUndoObject* parent);
    ~TModelState() override;

    float FInitCover = 0.0f;
    float FInitPctGreen = 0.0f;
    float FInitPctDead = 0.0f;
    float FInitControl = 0.0f;
    float FControlled = 0.0f;
    float FControlledTemp = 0.0f;
    float FFinalControl = 0.0f;
    float FDecay = 0.0f;
    float FEaten = 0.0f;
    float FEatenStdDM = 0.0f;
    float FDeficitDM = 0.0f;
    float FDeficit = 0.0f;
    float FMEIntakeSum = 0.0f;
    float FMEDemandSum = 0.0f;
    bool FWedgeModel = false;
    bool FAnyActuals = false;

    TPools& Mass() { return FMass; }
    const TPools& Mass() const { return FMass; }
    TPools& MassTemp() { return FMassTemp; }
    TPools& Target() { return FTarget; }
    TFarmDayList& Days() const { return *FDays; }

    // The start of a run from the initial values: the initial share, and the initial cover (3000
    // on a long-term farm) split green and dead by the initial percentages, the rest stem.
    void StartRun(bool longTerm);
    // The start of a pass: the share and pools a replay goes back to.
    void SavePassStart();
    // Back to the share and pools of the pass start.
    void RestorePassStart();

private:
    TPools FMass;
    TPools FMassTemp;
    TPools FTarget;
    std::unique_ptr<TFarmDayList> FDays;
};

}  // namespace verdane
