#pragma once

#include "shell/FrameContainer.h"

namespace verdane {

// The page "pasture": the tabs "Growth", "Cover", "Quality" and "Compare Growth" over the selected
// object. The chosen tab is kept under "pastureindex".
class TFramePastureReports : public TFrameContainer {
public:
    TFramePastureReports();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
