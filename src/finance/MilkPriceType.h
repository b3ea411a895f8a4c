#pragma once

#include <cstdint>

namespace verdane {

// How a milk contract prices milk; stored as one byte. A season answers its own kind (0 to 3);
// a contract of kind mpAutoFonterra holds Fonterra-style seasons.
enum class TMilkPriceType : std::uint8_t {
    mpFonterra = 0,
    mpSimple = 1,
    mpBrazil = 2,
    mpOpenCountry = 3,
    mpAutoFonterra = 4
};

}  // namespace verdane
