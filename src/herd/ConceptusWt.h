#pragma once

#include <array>
#include <cstdint>

namespace verdane {

// The weight of the pregnant uterus and its contents on each day of a pregnancy, as a whole
// percentage of the calf's birth weight: 6 % x (e^(0.0124 d) - 1), truncated. One table serves
// the process; it is made when the program starts.
class TConceptusWt {
public:
    static constexpr std::int32_t LastDay = 279;

    TConceptusWt();
    // kg on pregnancy day d; 0 outside days 0 to 279.
    float ConceptusWt(std::int32_t d, float ABirthWt) const;
    std::uint8_t Percent(std::int32_t d) const { return FCache.at(static_cast<std::size_t>(d)); }

private:
    std::array<std::uint8_t, LastDay + 1> FCache{};
};

// The process-wide table.
const TConceptusWt& ConceptusWtTable();

}  // namespace verdane
