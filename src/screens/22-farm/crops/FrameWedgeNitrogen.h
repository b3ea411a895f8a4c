#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"

namespace verdane {

// The feed wedge page of nitrogen: the plan's pastoral blocks on the left, the nitrogen screen
// of the chosen block (in paddock mode) beside them.
class TFrameWedgeNitrogen : public TFrameWedgeBase {
public:
    TFrameWedgeNitrogen();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
