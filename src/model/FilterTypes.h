#pragma once

#include <cstdint>

namespace verdane {

// The choices of the intake, production and greenhouse-gas pages; each is packed into a filter
// tag (a stored format), so ordinals never change.
enum class TIntakeCode : std::uint8_t { icDM, icSM, icME, icSU };
enum class TIntakeUtil : std::uint8_t { iuEaten, iuRemoved };
enum class TIntakeFactor : std::uint8_t { ifAll, ifMaint };
enum class TIntakeLocation : std::uint8_t { ilAll, ilOnFarm, ilOffFarm };
enum class TIntakeHousing : std::uint8_t { ihAll, ihShed, ihField };
enum class TIntakeMilking : std::uint8_t { imAll, imLact, imDry };
enum class TProductionCode : std::uint8_t { pcPwt, pcLwt, pcCwt, pcFwt, pcVwt };
enum class TIntakeDenom : std::uint8_t { idTotal, idHead, idArea, idGraze, idIntake, idGrazeUW };

// The bits of a filter tag at `shift` under `mask`, or 0 when they hold more than `highest`.
constexpr std::uint8_t FilterTagPart(std::uint32_t tag, int shift, std::uint32_t mask,
                                     std::uint8_t highest) {
    const auto value = static_cast<std::uint8_t>((tag >> shift) & mask);
    return value > highest ? 0 : value;
}

}  // namespace verdane
