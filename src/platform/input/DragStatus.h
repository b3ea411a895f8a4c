#pragma once

#include <cstdint>

namespace verdane {

// Where a press-move-release drag stands: no press, pressed but not yet moved far enough, moving.
enum class TDragStatus : std::uint8_t { dsNone, dsPreDrag, dsDragging };

}  // namespace verdane
