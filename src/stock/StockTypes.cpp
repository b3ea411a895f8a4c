/*
 * Maps a species to its fixed caption; a value outside the enum passes the switch and gives an
 * empty string.
 */
#include "stock/StockTypes.h"

namespace verdane {

std::string SpeciesToString(TSpecies species) {
    switch (species) {
        case TSpecies::spSheep:
            return "Sheep";
        case TSpecies::spBeef:
            return "Beef";
        case TSpecies::spDeer:
            return "Deer";
        case TSpecies::spDairy:
            return "Dairy";
    }
    return {};
}

}  // namespace verdane
