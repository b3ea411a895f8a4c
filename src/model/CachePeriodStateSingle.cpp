/*
 * Finds a cached number in two steps, dairy state first and period position second.
 */
#include "model/CachePeriodStateSingle.h"

namespace verdane {

TCacheSingle* TCachePeriodStateSingle::GetField(TDairyState state, TPeriodPos position) {
    switch (state) {
        case TDairyState::dsAll:
            // An unknown position comes back as nullptr from the group itself, so it needs no test
            // here.
            return FAll.GetField(position);
        case TDairyState::dsDry:
            return FDry.GetField(position);
        case TDairyState::dsLact:
            return FLact.GetField(position);
        default:
            return nullptr;
    }
}

void TCachePeriodStateSingle::Touch() {
    FDry.Touch();
    FLact.Touch();
    FAll.Touch();
}

}  // namespace verdane
