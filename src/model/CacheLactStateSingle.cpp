/*
 * Maps a dairy state to its cached number and drops the five numbers, either together or sparing
 * the one for all animals.
 */
#include "model/CacheLactStateSingle.h"

namespace verdane {

TCacheSingle* TCacheLactStateSingle::GetByState(TDairyState state) {
    switch (state) {
        case TDairyState::dsAll:
            return &FAll;
        case TDairyState::dsDry:
            return &FDry;
        case TDairyState::dsLact:
            return &FLact;
        case TDairyState::dsOAD:
            return &FOAD;
        case TDairyState::dsTAD:
            return &FTAD;
    }
    return nullptr;
}

void TCacheLactStateSingle::Touch() {
    FAll.Touch();
    TouchExceptAll();
}

// FAll keeps both its value and its intact flag here.
void TCacheLactStateSingle::TouchExceptAll() {
    FDry.Touch();
    FLact.Touch();
    FTAD.Touch();
    FOAD.Touch();
}

}  // namespace verdane
