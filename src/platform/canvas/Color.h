#pragma once

#include <cstdint>

namespace verdane {

// A colour: red in the low byte, then green, then blue ($00BBGGRR). A value whose top byte is
// $FF names a system colour by its index in the low byte; ColorToRGB resolves it.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clInactiveCaption = 0xFF000003;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clHighlightText = 0xFF00000E;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clGrayText = 0xFF000011;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor cl3DDkShadow = 0xFF000015;
inline constexpr TColor cl3DLight = 0xFF000016;

constexpr bool IsSystemColor(TColor color) {
    return (color >> 24) == 0xFF;
}
constexpr int GetRValue(TColor color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GetGValue(TColor color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int GetBValue(TColor color) {
    return static_cast<int>((color >> 16) & 0xFF);
}
constexpr TColor RGB(int red, int green, int blue) {
    return static_cast<TColor>(red & 0xFF) | static_cast<TColor>(green & 0xFF) << 8 |
           static_cast<TColor>(blue & 0xFF) << 16;
}

// The colours of the desktop theme by system-colour index; the window layer registers one.
class SystemColorTable {
public:
    virtual ~SystemColorTable() = default;
    virtual TColor color(int index) const = 0;
};

// Registers the table that ColorToRGB asks (not owned; null restores the built-in table of a
// light desktop theme, which headless runs and tests use).
void SetSystemColors(const SystemColorTable* table);

// A system colour as red, green and blue; any other colour unchanged.
TColor ColorToRGB(TColor color);

// The built-in table's colour of a system-colour index (black outside the table), for tables
// that cover only some indices.
TColor BuiltInSystemColor(int index);

}  // namespace verdane
