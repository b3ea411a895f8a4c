#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// How often an expense line is paid; stored as one byte.
enum class TExpFreq : std::uint8_t { efMonth, efTwoMonth, efQuarter, efSixMonth, efYear, efCustom };

// The unit of an expense line's value; stored as one byte.
enum class TExpDenom : std::uint8_t {
    edModel,
    edTotal,
    edPerMS,
    edPerCow,
    edPerHa,
    edPerLitre,
    edNone
};

// The model cost an expense line takes when its unit is edModel.
enum class TExpModel : std::uint8_t {
    emNone,
    emCons,
    emCash,
    emForage,
    emBoughtFeed,
    emCalfFeed,
    emGrazing,
    emNitrogen,
    emRegrassing,
    emHealth,
    emShed,
    emBreeding
};

// JSON labels of stored values. A frequency above efCustom has none (empty); a unit above
// edNone reads "None".
std::string ExpFreqLabel(std::uint8_t value);
std::string ExpDenomLabel(std::uint8_t value);

}  // namespace verdane
