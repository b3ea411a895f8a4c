#pragma once

#include "Common/SharedTypes.h"
#include "model/CacheSingle.h"

namespace verdane {

// One value cached per dairy state.
class TCacheLactStateSingle {
public:
    TCacheSingle& Dry() { return FDry; }
    TCacheSingle& Lact() { return FLact; }
    TCacheSingle& All() { return FAll; }
    TCacheSingle& TAD() { return FTAD; }
    TCacheSingle& OAD() { return FOAD; }
    // nullptr for a state outside the five.
    TCacheSingle* GetByState(TDairyState state);
    void Touch();
    // Every state but all animals.
    void TouchExceptAll();

private:
    TCacheSingle FDry;
    TCacheSingle FLact;
    TCacheSingle FAll;
    TCacheSingle FTAD;
    TCacheSingle FOAD;
};

}  // namespace verdane
