/*
 * Packs six intake choices into one integer, which is the form in which they are saved and
 * restored, and builds the axis text from two of them.
 */
#include "model/IntakeFilter.h"

#include "Common/VerdanePersist.h"

namespace verdane {

// Each choice starts at its own fixed bit, which SetTag must mirror. icME, iuRemoved, ifMaint and
// ilOffFarm with the other two at 0 give 2 + 16 + 64 + 512 = 594.
std::uint16_t TIntakeFilter::Tag() const {
    return static_cast<std::uint16_t>(
        static_cast<unsigned>(FCode) | static_cast<unsigned>(FUtil) << 4 |
        static_cast<unsigned>(FFactor) << 6 | static_cast<unsigned>(FLocation) << 8 |
        static_cast<unsigned>(FHousing) << 10 | static_cast<unsigned>(FMilking) << 12);
}

void TIntakeFilter::SetTag(std::int32_t tag) {
    const std::uint32_t bits = static_cast<std::uint32_t>(tag) & 0xFFFFu;
    FCode = static_cast<TIntakeCode>(FilterTagPart(bits, 0, 3, 3));
    // Two bits can hold up to 3 but this enum ends at 1, so a stored 2 or 3 falls back to 0,
    // iuEaten. The last argument must follow the enum's highest ordinal.
    FUtil = static_cast<TIntakeUtil>(FilterTagPart(bits, 4, 3, 1));
    FFactor = static_cast<TIntakeFactor>(FilterTagPart(bits, 6, 3, 1));
    FLocation = static_cast<TIntakeLocation>(FilterTagPart(bits, 8, 3, 2));
    FHousing = static_cast<TIntakeHousing>(FilterTagPart(bits, 10, 3, 2));
    FMilking = static_cast<TIntakeMilking>(FilterTagPart(bits, 12, 3, 2));
}

std::string TIntakeFilter::AxisLabel() const {
    // icSU is the one code without the daily prefix, so with ifMaint it reads "Maintenance SU".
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
