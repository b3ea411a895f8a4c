#pragma once

#include "shell/FrameDisplay.h"

#include <cstdint>

namespace verdane {

class TCloudModel;

// Counts the views' uses of their pages in the cloud model's usage counters. The window program
// registers one for its lifetime (ActivitySinkScope).
class TCloudActivitySink : public ActivitySink {
public:
    void LogActivity(TCloudModel& model, std::uint32_t code) override;
};

}  // namespace verdane
