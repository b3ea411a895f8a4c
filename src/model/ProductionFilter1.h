#pragma once

#include "model/FilterTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TVerdanePersist;

// What the production and greenhouse-gas pages show: which product, per which denominator,
// which animals. Packs into a 16-bit tag (a stored format): code bits 0-2, denominator 3-5,
// location 6-7, housing 8-9, milking 10-11.
class TProductionFilter1 {
public:
    static constexpr std::string_view SettingsKey = "productionfilter1";

    TProductionCode Code() const { return FCode; }
    void SetCode(TProductionCode code) { FCode = code; }
    TIntakeDenom Denom() const { return FDenom; }
    void SetDenom(TIntakeDenom denom) { FDenom = denom; }
    TIntakeLocation Location() const { return FLocation; }
    void SetLocation(TIntakeLocation location) { FLocation = location; }
    TIntakeHousing Housing() const { return FHousing; }
    void SetHousing(TIntakeHousing housing) { FHousing = housing; }
    TIntakeMilking Milking() const { return FMilking; }
    void SetMilking(TIntakeMilking milking) { FMilking = milking; }

    std::uint16_t Tag() const;
    // Reads the low 16 bits; a part outside its range becomes 0, so idGrazeUW never reads back.
    void SetTag(std::int32_t tag);
    // The unit of the value axis, e.g. "kg LW".
    std::string AxisLabel() const;

    void ReadSettings(TVerdanePersist& store);
    void WriteSettings(TVerdanePersist& store) const;

private:
    TProductionCode FCode = TProductionCode::pcPwt;
    TIntakeDenom FDenom = TIntakeDenom::idGraze;
    TIntakeLocation FLocation = TIntakeLocation::ilAll;
    TIntakeHousing FHousing = TIntakeHousing::ihAll;
    TIntakeMilking FMilking = TIntakeMilking::imAll;
};

}  // namespace verdane
