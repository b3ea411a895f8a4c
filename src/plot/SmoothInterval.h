#pragma once

#include <cstdint>

namespace verdane {

// How report plots smooth a daily series: by day, by ten-day thirds, by month, or not at all.
enum class TSmoothInterval : std::uint8_t { siDaily, siTenDaily, siMonthly, siHide };

}  // namespace verdane
