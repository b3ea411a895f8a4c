#pragma once

#include "shell/FrameContainer.h"

namespace verdane {

// The page "supplements" of a farm or plan: the tabs "Inventory", "Feeding", "Summary" and
// "Financial" over the plan's supplements. The chosen tab is kept under "supplementsindex".
class TFrameSupplements : public TFrameContainer {
public:
    TFrameSupplements();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
