#pragma once

#include <cstdint>

namespace verdane {

// What an amount in a feed's units is converted into; stored as one byte. The feed area owns
// the conversions; the intake fields answer the four measures of what was eaten or removed.
enum class TFeedMeasure : std::uint8_t {
    fmUnits,
    fmDM,
    fmUtilDM,
    fmTDM,
    fmUtilTDM,
    fmME,
    fmUtilME,
    fmStdDM,
    fmUtilStdDM,
    fmWM,
    fmTWM
};

}  // namespace verdane
