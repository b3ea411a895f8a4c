#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"

namespace verdane {

// The feed wedge page of crops: the plan's pastoral blocks on the left, the crops screen of the
// chosen block (in paddock mode) beside them.
class TFrameWedgeCrops : public TFrameWedgeBase {
public:
    TFrameWedgeCrops();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
