/*
 * Passes page-use codes on to the cloud model, cast to a signed integer.
 */
#include "shell/CloudActivitySink.h"

#include "cloud/CloudModel.h"

namespace verdane {

void TCloudActivitySink::LogActivity(TCloudModel& model, std::uint32_t code) {
    model.LogActivity(static_cast<std::int32_t>(code));
}

}  // namespace verdane
