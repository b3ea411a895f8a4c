#pragma once

#include "shell/FrameContainer.h"

namespace verdane {

// The page "summaries": the farm summary and the production summary of the selected farm or
// plan as the tabs "Farm" and "Production". The chosen tab is kept under "summariesindex".
class TFrameSummaries : public TFrameContainer {
public:
    TFrameSummaries();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
