#pragma once

#include "model/FilterTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TVerdanePersist;

// What the intake page shows: which quantity, eaten or removed, all or maintenance intake, which
// animals. Packs into a 16-bit tag (a stored format): code bits 0-1, bits 2-3 unused, util 4-5,
// factor 6-7, location 8-9, housing 10-11, milking 12-13.
class TIntakeFilter {
public:
    static constexpr std::string_view SettingsKey = "intakefilter";

    TIntakeCode Code() const { return FCode; }
    void SetCode(TIntakeCode code) { FCode = code; }
    TIntakeUtil Util() const { return FUtil; }
    void SetUtil(TIntakeUtil util) { FUtil = util; }
    TIntakeFactor Factor() const { return FFactor; }
    void SetFactor(TIntakeFactor factor) { FFactor = factor; }
    TIntakeLocation Location() const { return FLocation; }
    void SetLocation(TIntakeLocation location) { FLocation = location; }
    TIntakeHousing Housing() const { return FHousing; }
    void SetHousing(TIntakeHousing housing) { FHousing = housing; }
    TIntakeMilking Milking() const { return FMilking; }
    void SetMilking(TIntakeMilking milking) { FMilking = milking; }

    std::uint16_t Tag() const;
    // Reads the low 16 bits; a part outside its range becomes 0.
    void SetTag(std::int32_t tag);
    // The value axis of the intake plots, e.g. "Daily kg DM", "Maintenance SU".
    std::string AxisLabel() const;

    // The tag kept under SettingsKey.
    void ReadSettings(TVerdanePersist& store);
    void WriteSettings(TVerdanePersist& store) const;

private:
    TIntakeCode FCode = TIntakeCode::icDM;
    TIntakeUtil FUtil = TIntakeUtil::iuEaten;
    TIntakeFactor FFactor = TIntakeFactor::ifAll;
    TIntakeLocation FLocation = TIntakeLocation::ilAll;
    TIntakeHousing FHousing = TIntakeHousing::ihAll;
    TIntakeMilking FMilking = TIntakeMilking::imAll;
};

}  // namespace verdane
