#include "controls/model/AccentColors.h"

#include "Common/VerdanePalette.h"

namespace verdane {

TAccentColors AccentColors(std::optional<std::uint32_t> systemValue) {
    TAccentColors colors;
    if (!systemValue) return colors;
    // Red in bits 16 to 23 and blue in bits 0 to 7 become the canvas's order.
    const TColor base =
        RGB(static_cast<int>((*systemValue >> 16) & 0xFF),
            static_cast<int>((*systemValue >> 8) & 0xFF), static_cast<int>(*systemValue & 0xFF));
    colors.Color4 = LightenColor(base, 0);
    colors.Color3 = LightenColor(base, 70);
    colors.Color2 = LightenColor(base, 90);
    colors.Color1 = LightenColor(base, 95);
    colors.IsBorderShown = true;
    return colors;
}

TColor AccentFormColor(TFormAccent accent, const TAccentColors& colors) {
    switch (accent) {
        case TFormAccent::acGray:
            return clBtnFace;
        case TFormAccent::acWhite:
            return clWhite;
        case TFormAccent::acLight:
            return colors.Color1;
        case TFormAccent::acMedium:
            return colors.Color2;
        case TFormAccent::acDark:
            return colors.Color3;
    }
    return colors.Color1;
}

}  // namespace verdane
