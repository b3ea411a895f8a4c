/*
 * Packs five on/off options into one integer for the settings store, two bits apiece, and unpacks
 * them on reading.
 */
#include "model/ProductionFilter2.h"

#include "Common/VerdanePersist.h"

namespace verdane {

namespace {

bool option(std::uint32_t tag, int shift) {
    // Both bits are compared, so 2 and 3 read as off, just as 0 does.
    return ((tag >> shift) & 3u) == 1u;
}
unsigned bit(bool on, int shift) {
    return on ? 1u << shift : 0u;
}

}  // namespace

std::uint16_t TProductionFilter2::Tag() const {
    // Only the lower bit of a pair is written: ExclAdults and ValueDeaths alone give 4 + 256 =
    // 260.
    return static_cast<std::uint16_t>(bit(FExclOffspring, 0) | bit(FExclAdults, 2) |
                                      bit(FUseModelWts, 4) | bit(FValueLostFound, 6) |
                                      bit(FValueDeaths, 8));
}

void TProductionFilter2::SetTag(std::int32_t tag) {
    const std::uint32_t bits = static_cast<std::uint32_t>(tag) & 0xFFFFu;
    FExclOffspring = option(bits, 0);
    FExclAdults = option(bits, 2);
    FUseModelWts = option(bits, 4);
    FValueLostFound = option(bits, 6);
    FValueDeaths = option(bits, 8);
}

void TProductionFilter2::ReadSettings(TVerdanePersist& store) {
    SetTag(store.GetAsInt(SettingsKey));
}

void TProductionFilter2::WriteSettings(TVerdanePersist& store) const {
    store.SetAsInt(SettingsKey, Tag());
}

}  // namespace verdane
