#pragma once

#include <cstdint>

namespace verdane {

// How text sits across its box.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// A panel's bevel: raised draws the highlight colour top and left and the shadow colour bottom
// and right; lowered swaps them.
enum class TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };

}  // namespace verdane
