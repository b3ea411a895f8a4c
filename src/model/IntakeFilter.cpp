#include "model/IntakeFilter.h"

#include "Common/VerdanePersist.h"

namespace verdane {

namespace {

// The two bits at `shift`, or 0 when they hold more than `highest`.
std::uint8_t part(std::uint32_t tag, int shift, std::uint8_t highest) {
    const auto value = static_cast<std::uint8_t>((tag >> shift) & 3u);
    return value > highest ? 0 : value;
}

}  // namespace

std::uint16_t TIntakeFilter::Tag() const {
    return static_cast<std::uint16_t>(
        static_cast<unsigned>(FCode) | static_cast<unsigned>(FUtil) << 4 |
        static_cast<unsigned>(FFactor) << 6 | static_cast<unsigned>(FLocation) << 8 |
        static_cast<unsigned>(FHousing) << 10 | static_cast<unsigned>(FMilking) << 12);
}

void TIntakeFilter::SetTag(std::int32_t tag) {
    const std::uint32_t bits = static_cast<std::uint32_t>(tag) & 0xFFFFu;
    FCode = static_cast<TIntakeCode>(part(bits, 0, 3));
    FUtil = static_cast<TIntakeUtil>(part(bits, 4, 1));
    FFactor = static_cast<TIntakeFactor>(part(bits, 6, 1));
    FLocation = static_cast<TIntakeLocation>(part(bits, 8, 2));
    FHousing = static_cast<TIntakeHousing>(part(bits, 10, 2));
    FMilking = static_cast<TIntakeMilking>(part(bits, 12, 2));
}

std::string TIntakeFilter::AxisLabel() const {
    std::string label = FCode == TIntakeCode::icSU ? "" : "Daily ";
    if (FFactor == TIntakeFactor::ifMaint) label += "Maintenance ";
    switch (FCode) {
        case TIntakeCode::icDM:
            label += "kg DM";
            break;
        case TIntakeCode::icSM:
            label += "kg Std DM";
            break;
        case TIntakeCode::icME:
            label += "MJ ME";
            break;
        case TIntakeCode::icSU:
            label += "SU";
            break;
    }
    return label;
}

void TIntakeFilter::ReadSettings(TVerdanePersist& store) {
    SetTag(store.GetAsInt(SettingsKey));
}

void TIntakeFilter::WriteSettings(TVerdanePersist& store) const {
    store.SetAsInt(SettingsKey, Tag());
}

}  // namespace verdane
