/*
 * Sets a pool's state from the run's initial values and keeps one copy for replaying a pass.
 */
#include "pasture/ModelState.h"

#include "pasture/FarmDayList.h"

namespace verdane {

TModelState::TModelState(TUndoObject* parent)
    : TUndoObject(parent), FDays(std::make_unique<TFarmDayList>(this)) {}

TModelState::~TModelState() = default;

void TModelState::StartRun(bool longTerm) {
    FControlled = FInitControl;
    if (longTerm) FInitCover = 3000.0f;
    const float green = FInitCover * FInitPctGreen / 100.0f;
    const float dead = FInitCover * FInitPctDead / 100.0f;
    // Cover 3000 at 70% green and 10% dead gives 2100 green, 600 stem, 300 dead.
    FMass.SetPools(green, FInitCover - green - dead, dead);
}

void TModelState::SavePassStart() {
    FControlledTemp = FControlled;
    FMassTemp = FMass;
    // RestorePassStart leaves this field as it is.
    FFinalControl = FControlled;
}

void TModelState::RestorePassStart() {
    FControlled = FControlledTemp;
    FMass = FMassTemp;
}

}  // namespace verdane
