#include "screens/24-production/FrameSummaries.h"

#include "screens/24-production/FrameCompareProduction.h"
#include "screens/25-environment/FrameCompareFarm.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

// No activity code of its own: each tab counts its page's.
const TFrameDisplayClass& TFrameSummaries::Class() {
    return DeclareFrameDisplayClass<TFrameSummaries>("TFrameSummaries", TFrameContainer::Class(),
                                                     {"Summaries", "summaries", 0});
}

TFrameSummaries::TFrameSummaries() {
    AddFrame(TFrameCompareFarm::Class(), "Farm");
    AddFrame(TFrameCompareProduction::Class(), "Production");
}

}  // namespace verdane
