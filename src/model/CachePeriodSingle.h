#pragma once

#include "Common/SharedTypes.h"
#include "model/CacheSingle.h"

namespace verdane {

// A value cached at the start of a period, as its mean and at its end.
class TCachePeriodSingle {
public:
    TCacheSingle& Start() { return FStart; }
    TCacheSingle& Mean() { return FMean; }
    TCacheSingle& Finish() { return FFinish; }
    // nullptr for a position outside the three.
    TCacheSingle* GetField(TPeriodPos position);
    void Touch();

private:
    TCacheSingle FStart;
    TCacheSingle FMean;
    TCacheSingle FFinish;
};

}  // namespace verdane
