#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace verdane {

// The catalogue enumerations. Each is stored as one byte holding its ordinal; captions and
// derived values are looked up, never stored.

enum class TSpecies : std::uint8_t { spSheep, spBeef, spDeer, spDairy };

// "Sheep", "Beef", "Deer" or "Dairy"; empty for any other value.
std::string SpeciesToString(TSpecies species);

// A set of species.
class TSpeciesSet {
public:
    constexpr TSpeciesSet() = default;
    constexpr TSpeciesSet(std::initializer_list<TSpecies> species) {
        for (TSpecies s : species) Include(s);
    }
    constexpr bool Contains(TSpecies s) const { return (m_bits & bit(s)) != 0; }
    constexpr void Include(TSpecies s) { m_bits = static_cast<std::uint8_t>(m_bits | bit(s)); }
    constexpr void Exclude(TSpecies s) { m_bits = static_cast<std::uint8_t>(m_bits & ~bit(s)); }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr bool operator==(const TSpeciesSet&) const = default;

private:
    static constexpr std::uint8_t bit(TSpecies s) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(s));
    }
    std::uint8_t m_bits = 0;
};

// The reporting category of a mob class (the outside reporting scheme's class blocks).
enum class TVarovizoCategory : std::uint8_t {
    lcFlock,
    lcExotic,
    lcBeef,
    lcDairy,
    lcRed,
    lcWapiti,
    lcOther
};

enum class TSexType : std::uint8_t {
    sxEwe,
    sxRam,
    sxWether,
    sxHeifer,
    sxBull,
    sxSteer,
    sxHind,
    sxStag,
    sxMixedSheep,
    sxMixedBeef,
    sxMixedDeer,
    sxDairyHeifer,
    sxDairyBull,
    sxMixedDairy
};
inline constexpr int SexTypeCount = 14;

// Ordinals 0..12 are sheep, 13..25 beef, 26..28 deer, 29..36 dairy.
enum class TBreedType : std::uint8_t {
    brRomney,
    brCoopworth,
    brPerendale,
    brCorriedale,
    brMerino,
    brOxford,
    brTexel,
    brDorsetDown,
    brSuffolk,
    brPollDorset,
    brSouthdown,
    brBorderL,
    brCheviot,
    brBeefType,
    brDairyCross,
    brFriesian,
    brAngus,
    brHereford,
    brSimmental,
    brCharolais,
    brSouthDevon,
    brLimousin,
    brBlonde,
    brMaineAnjou,
    brChianina,
    brJersey,
    brRedDeer,
    brRedxWap,
    brWapiti,
    brFriesian1,
    brJersey1,
    brKiwiX,
    brFriesianX,
    brJerseyX,
    brAyrshire,
    brOtherDairy,
    brGirolando
};
inline constexpr int BreedTypeCount = 37;

// The traits of a breeding value, in the index order used everywhere. The first five are the
// production traits; the last three are fixed by breed.
enum class TBVTrait : std::uint8_t {
    bvMilkVol,
    bvFat,
    bvProtein,
    bvBCS,
    bvLwt,
    bvFert,
    bvSCC,
    bvSurv
};
inline constexpr int BVTraitCount = 8;
inline constexpr int BVProductionTraitCount = 5;

}  // namespace verdane
