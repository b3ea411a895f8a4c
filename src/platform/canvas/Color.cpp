/*
 * Resolves colour values to plain red, green and blue. A system colour goes to the registered
 * table or, while none is registered, to the constant built-in one; other colours pass straight
 * through.
 */
#include "platform/canvas/Color.h"

#include <array>

namespace verdane {

namespace {

// The colours of a light desktop theme, by system-colour index.
constexpr std::array<TColor, 31> BuiltInSystemColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

const SystemColorTable* g_systemColors = nullptr;

}  // namespace

void SetSystemColors(const SystemColorTable* table) {
    g_systemColors = table;
}

TColor ColorToRGB(TColor color) {
    if (!IsSystemColor(color)) return color;
    const int index = static_cast<int>(color & 0xFF);
    // The mask drops any top byte the table returns: $FF000005 would become 5 and not be taken for
    // a system colour again.
    if (g_systemColors != nullptr) return g_systemColors->color(index) & 0xFFFFFF;
    return BuiltInSystemColor(index);
}

TColor BuiltInSystemColor(int index) {
    return index >= 0 && index < static_cast<int>(BuiltInSystemColors.size())
               ? BuiltInSystemColors[index]
               : clBlack;
}

}  // namespace verdane
