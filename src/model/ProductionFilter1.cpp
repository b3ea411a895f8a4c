/*
 * Packs five page choices into one integer for the settings store and unpacks them again with a
 * range check on each part; the axis label follows from the product code alone.
 */
#include "model/ProductionFilter1.h"

#include "Common/VerdanePersist.h"

namespace verdane {

std::uint16_t TProductionFilter1::Tag() const {
    // Each part starts where the one before it ends: code 1, denominator 2 and location 1 give 1 +
    // 16 + 64 = 81.
    return static_cast<std::uint16_t>(
        static_cast<unsigned>(FCode) | static_cast<unsigned>(FDenom) << 3 |
        static_cast<unsigned>(FLocation) << 6 | static_cast<unsigned>(FHousing) << 8 |
        static_cast<unsigned>(FMilking) << 10);
}

void TProductionFilter1::SetTag(std::int32_t tag) {
    // Drops the upper half first, so a negative number is read by its low 16 bits alone.
    const std::uint32_t bits = static_cast<std::uint32_t>(tag) & 0xFFFFu;
    FCode = static_cast<TProductionCode>(FilterTagPart(bits, 0, 7, 4));
    FDenom = static_cast<TIntakeDenom>(FilterTagPart(bits, 3, 7, 4));
    FLocation = static_cast<TIntakeLocation>(FilterTagPart(bits, 6, 3, 2));
    FHousing = static_cast<TIntakeHousing>(FilterTagPart(bits, 8, 3, 2));
    FMilking = static_cast<TIntakeMilking>(FilterTagPart(bits, 10, 3, 2));
}

std::string TProductionFilter1::AxisLabel() const {
    switch (FCode) {
        case TProductionCode::pcPwt:
            return "kg Product";
        case TProductionCode::pcLwt:
            return "kg LW";
        case TProductionCode::pcCwt:
            return "kg CW";
        case TProductionCode::pcFwt:
            return "kg FW";
        case TProductionCode::pcVwt:
            return "kg Velvet";
    }
    // A code without a label above gives an empty string.
    return {};
}

void TProductionFilter1::ReadSettings(TVerdanePersist& store) {
    SetTag(store.GetAsInt(SettingsKey));
}

void TProductionFilter1::WriteSettings(TVerdanePersist& store) const {
    store.SetAsInt(SettingsKey, Tag());
}

}  // namespace verdane
