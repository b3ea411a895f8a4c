#pragma once

#include "pasture/Pools.h"

namespace verdane {

// Energy (MJ ME) and dry matter (kg DM) by pasture part, so that the quality of each part and
// of the whole follows. A plain value; never stored.
class TDiet {
public:
    TPools& ME() { return FME; }
    const TPools& ME() const { return FME; }
    TPools& DM() { return FDM; }
    const TPools& DM() const { return FDM; }

    // MJ ME per kg DM; the standard 10.8 where there is no dry matter.
    float QualGreen() const;
    float QualStem() const;
    float QualDead() const;
    float QualTotal() const;

private:
    TPools FME;
    TPools FDM;
};

}  // namespace verdane
