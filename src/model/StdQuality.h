#pragma once

namespace verdane {

// The standard pasture quality, in MJ ME per kg DM: converts energy to standard dry matter, and
// stands in wherever a quality cannot be computed (no dry matter, empty pools).
inline constexpr float StdQuality = 10.8f;

}  // namespace verdane
