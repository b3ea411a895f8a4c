#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <optional>

namespace verdane {

enum class TFormAccent : std::uint8_t { acGray, acWhite, acLight, acMedium, acDark };

// The four colours of an accent form and whether its title-bar border shows.
struct TAccentColors {
    TColor Color1 = 0xF8F8F8;
    TColor Color2 = 0xF0F0F0;
    TColor Color3 = 0xC0C0C0;
    TColor Color4 = 0xA0A0A0;
    bool IsBorderShown = false;
};

// Where the desktop's accent colour comes from: 0xAARRGGBB, or nothing when the desktop has none.
class AccentSource {
public:
    virtual ~AccentSource() = default;
    virtual std::optional<std::uint32_t> systemAccent() const = 0;
};

// From the system value: Color4 to Color1 lightened by 0, 70, 90 and 95 % and the border shown;
// without one the built-in greys and no border.
TAccentColors AccentColors(std::optional<std::uint32_t> systemValue);

// The form colour of an accent.
TColor AccentFormColor(TFormAccent accent, const TAccentColors& colors);

}  // namespace verdane
