/*
 * Turns a class index into names, sex, species and defaults by reading one row of a constant
 * table. A class object stores only its index, and each getter goes through rowOf, which supplies
 * a stand-by row when the index is out of range. Plurals are built from the name, with the
 * irregular ones chosen by index. The row order is therefore fixed: the index lists below and the
 * band table in StockClassList.cpp both count on it.
 */
#include "stock/StockClass.h"

#include <array>

namespace verdane {

namespace {

struct StockClassRow {
    const char* name;
    const char* ageCaption;
    TSexType sex;
    TSpecies species;
    // Differs from the row index where the mixed classes are concerned: they follow the deer in
    // the table but are numbered within their species here. "Mixed Lamb" is row 30 with number 10,
    // and the beef "Heifer Calf" is row 9 with number 13.
    std::int32_t dbIndex;
    float defaultLwt;
    // Counted at 1 July, so -2 means a birth about 1 September and -6 one about 1 January. Later
    // year classes step by twelve: 10 and 22 for cattle, 6, 18 and 30 for deer. The adult rows
    // hold 0, which is not a real age.
    std::int32_t defaultAge2;
    // False in exactly the rows whose age caption is "Adult".
    bool canAge;
};

using S = TSexType;
constexpr TSpecies Sheep = TSpecies::spSheep;
constexpr TSpecies Beef = TSpecies::spBeef;
constexpr TSpecies Deer = TSpecies::spDeer;
constexpr TSpecies Dairy = TSpecies::spDairy;

// A row's position is its class index, so rows can't be moved or inserted without changing every
// list of indices. Names don't identify a row: "Cow" is both row 12 (beef) and row 40 (dairy).
constexpr std::array<StockClassRow, 47> Classes{{
    {"Ewe Lamb", "Lamb", S::sxEwe, Sheep, 1, 28, -2, true},
    {"Ewe Hogget", "Hogget", S::sxEwe, Sheep, 2, 50, 10, true},
    {"Ewe", "Adult", S::sxEwe, Sheep, 3, 62, 0, false},
    {"Ram Lamb", "Lamb", S::sxRam, Sheep, 4, 28, -2, true},
    {"Ram Hogget", "Hogget", S::sxRam, Sheep, 5, 50, 10, true},
    {"Ram", "Adult", S::sxRam, Sheep, 6, 72, 0, false},
    {"Wether Lamb", "Lamb", S::sxWether, Sheep, 7, 28, -2, true},
    {"Wether Hogget", "Hogget", S::sxWether, Sheep, 8, 50, 10, true},
    {"Wether", "Adult", S::sxWether, Sheep, 9, 55, 0, false},
    {"Heifer Calf", "Calf", S::sxHeifer, Beef, 13, 180, -2, true},
    {"1-Year Heifer", "1-Year", S::sxHeifer, Beef, 14, 380, 10, true},
    {"2-Year Heifer", "2-Year", S::sxHeifer, Beef, 15, 450, 22, true},
    {"Cow", "Adult", S::sxHeifer, Beef, 16, 480, 0, false},
    {"Bull Calf", "Calf", S::sxBull, Beef, 17, 200, -2, true},
    {"1-Year Bull", "1-Year", S::sxBull, Beef, 18, 420, 10, true},
    {"2-Year Bull", "2-Year", S::sxBull, Beef, 19, 550, 22, true},
    {"Bull", "Adult", S::sxBull, Beef, 20, 600, 0, false},
    {"Steer Calf", "Calf", S::sxSteer, Beef, 21, 190, -2, true},
    {"1-Year Steer", "1-Year", S::sxSteer, Beef, 22, 400, 10, true},
    {"2-Year Steer", "2-Year", S::sxSteer, Beef, 23, 500, 22, true},
    {"Steer", "Adult", S::sxSteer, Beef, 24, 500, 0, false},
    {"Hind Fawn", "Fawn", S::sxHind, Deer, 27, 35, -6, true},
    {"1-Year Hind", "1-Year", S::sxHind, Deer, 28, 55, 6, true},
    {"2-Year Hind", "2-Year", S::sxHind, Deer, 29, 70, 18, true},
    {"Hind", "Adult", S::sxHind, Deer, 30, 100, 0, false},
    {"Stag Fawn", "Fawn", S::sxStag, Deer, 31, 40, -6, true},
    {"1-Year Stag", "1-Year", S::sxStag, Deer, 32, 55, 6, true},
    {"2-Year Stag", "2-Year", S::sxStag, Deer, 33, 70, 18, true},
    {"3-Year Stag", "3-Year", S::sxStag, Deer, 34, 120, 30, true},
    {"Stag", "Adult", S::sxStag, Deer, 35, 120, 0, false},
    {"Mixed Lamb", "Lamb", S::sxMixedSheep, Sheep, 10, 28, -2, true},
    {"Mixed Hogget", "Hogget", S::sxMixedSheep, Sheep, 11, 50, 10, true},
    {"Mixed Calf", "Calf", S::sxMixedBeef, Beef, 25, 190, -2, true},
    {"Mixed Fawn", "Fawn", S::sxMixedDeer, Deer, 36, 37, -6, true},
    {"Mixed Sheep", "Adult", S::sxMixedSheep, Sheep, 12, 55, 0, false},
    {"Mixed Cattle", "Adult", S::sxMixedBeef, Beef, 26, 500, 0, false},
    {"Mixed Deer", "Adult", S::sxMixedDeer, Deer, 37, 100, 0, false},
    {"Heifer Calf", "Calf", S::sxDairyHeifer, Dairy, 38, 180, -2, true},
    {"1-Year Heifer", "1-Year", S::sxDairyHeifer, Dairy, 39, 220, 10, true},
    {"2-Year Heifer", "2-Year", S::sxDairyHeifer, Dairy, 40, 350, 22, true},
    {"Cow", "Adult", S::sxDairyHeifer, Dairy, 41, 495, 0, false},
    {"Bull Calf", "Calf", S::sxDairyBull, Dairy, 42, 200, -2, true},
    {"1-Year Bull", "1-Year", S::sxDairyBull, Dairy, 43, 300, 10, true},
    {"2-Year Bull", "2-Year", S::sxDairyBull, Dairy, 44, 490, 22, true},
    {"Bull", "Adult", S::sxDairyBull, Dairy, 45, 600, 0, false},
    {"Mixed Calf", "Calf", S::sxMixedDairy, Dairy, 46, 180, -2, true},
    {"Mixed Cattle", "Adult", S::sxMixedDairy, Dairy, 47, 495, 0, false},
}};

// Its empty name is what lets PluralName recognise an unknown class.
constexpr StockClassRow UnknownStockClass{"", "", S::sxEwe, Sheep, 0, 0, 0, true};

// Both ends are tested while the index is still signed; only then is it cast for the array access.
const StockClassRow& rowOf(std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(Classes.size())
               ? Classes[static_cast<std::size_t>(index)]
               : UnknownStockClass;
}

// The rows named "... Calf": heifer, bull, steer and mixed for beef, then heifer, bull and mixed
// for dairy. Fawns and lambs take a plain "s".
bool isCalfClass(std::int32_t index) {
    switch (index) {
        case 9:
        case 13:
        case 17:
        case 32:
        case 37:
        case 41:
        case 45:
            return true;
        default:
            return false;
    }
}

// "Mixed Sheep", "Mixed Cattle" (beef), "Mixed Deer" and "Mixed Cattle" (dairy), whose names
// already read as plurals.
bool keepsNameInPlural(std::int32_t index) {
    return index == 34 || index == 35 || index == 36 || index == 46;
}

}  // namespace

std::string TStockClass::Name() const {
    return rowOf(FIndex).name;
}

std::string TStockClass::PluralName() const {
    std::string name = Name();
    // Without the test for an empty name, an unknown class would have the plural "s".
    if (name.empty() || keepsNameInPlural(FIndex)) return name;
    if (isCalfClass(FIndex)) {
        // Only the "f" is replaced here, and the shared return adds the "s": "Bull Calf" becomes
        // "Bull Cal", "Bull Calve", then "Bull Calves".
        name.pop_back();
        name += "ve";
    }
    return name + "s";
}

std::string TStockClass::AgeCaption() const {
    return rowOf(FIndex).ageCaption;
}
TSexType TStockClass::Sex() const {
    return rowOf(FIndex).sex;
}
TSpecies TStockClass::Species() const {
    return rowOf(FIndex).species;
}
std::int32_t TStockClass::DBIndex() const {
    return rowOf(FIndex).dbIndex;
}
float TStockClass::DefaultLwt() const {
    return rowOf(FIndex).defaultLwt;
}
std::int32_t TStockClass::DefaultAge2() const {
    return rowOf(FIndex).defaultAge2;
}
bool TStockClass::CanAge() const {
    return rowOf(FIndex).canAge;
}

}  // namespace verdane
