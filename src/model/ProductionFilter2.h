#pragma once

#include <cstdint>
#include <string_view>

namespace verdane {

class TVerdanePersist;

// The options of the production and greenhouse-gas pages. Packs into a 16-bit tag (a stored
// format), two bits per option, 1 for set: ExclOffspring bits 0-1, ExclAdults 2-3,
// UseModelWts 4-5, ValueLostFound 6-7, ValueDeaths 8-9.
class TProductionFilter2 {
public:
    static constexpr std::string_view SettingsKey = "productionfilter2";

    bool ValueDeaths() const { return FValueDeaths; }
    void SetValueDeaths(bool on) { FValueDeaths = on; }
    bool ValueLostFound() const { return FValueLostFound; }
    void SetValueLostFound(bool on) { FValueLostFound = on; }
    bool UseModelWts() const { return FUseModelWts; }
    void SetUseModelWts(bool on) { FUseModelWts = on; }
    bool ExclAdults() const { return FExclAdults; }
    void SetExclAdults(bool on) { FExclAdults = on; }
    bool ExclOffspring() const { return FExclOffspring; }
    void SetExclOffspring(bool on) { FExclOffspring = on; }

    std::uint16_t Tag() const;
    // Reads the low 16 bits; an option is set exactly when its two bits hold 1.
    void SetTag(std::int32_t tag);

    void ReadSettings(TVerdanePersist& store);
    void WriteSettings(TVerdanePersist& store) const;

private:
    bool FValueDeaths = false;
    bool FValueLostFound = false;
    bool FUseModelWts = false;
    bool FExclAdults = false;
    bool FExclOffspring = false;
};

}  // namespace verdane
