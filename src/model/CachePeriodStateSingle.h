#pragma once

#include "Common/SharedTypes.h"
#include "model/CachePeriodSingle.h"

namespace verdane {

// Period values cached for dry, lactating and all animals.
class TCachePeriodStateSingle {
public:
    TCachePeriodSingle& Dry() { return FDry; }
    TCachePeriodSingle& Lact() { return FLact; }
    TCachePeriodSingle& All() { return FAll; }
    // The group of dsAll, dsDry or dsLact, then its cache for the position; nullptr for
    // another state (once or twice a day) or position.
    TCacheSingle* GetField(TDairyState state, TPeriodPos position);
    void Touch();

private:
    TCachePeriodSingle FDry;
    TCachePeriodSingle FLact;
    TCachePeriodSingle FAll;
};

}  // namespace verdane
