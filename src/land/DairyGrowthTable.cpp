/*
 * Holds a constant table of monthly pasture growth rates for named dairy sites and hands it out as
 * a read-only view. Five regional rows of twelve figures come first, and each site entry copies
 * the row of its region beside its own labels. A caller receives the whole table from one function
 * and does its own searching. Nothing is computed or changed at run time.
 */
#include "land/DairyGrowthTable.h"

namespace verdane {

namespace {
// The rows of the sites whose own rates are known: Ararua, Reporoa, Ohaupo, Foxton and Lincoln
// (Light sandy loam). Every other site carries the row of its own region.
constexpr std::array<float, 12> North = {40, 33, 27, 30, 37, 34, 29, 29, 39, 47, 40, 38};
// Index 0 is January, so the 60 at index 10 is November's rate and the two 10s are June and July.
constexpr std::array<float, 12> BayOfPlenty = {40, 30, 25, 20, 15, 10, 10, 20, 35, 50, 60, 50};
constexpr std::array<float, 12> Waikato = {51, 46, 38, 31, 26, 18, 15, 30, 60, 65, 51, 53};
constexpr std::array<float, 12> LowerNorth = {54, 28, 22, 26, 17, 22, 16, 16, 29, 65, 66, 54};
// The widest swing of the five rows: from 10 in June (index 5) to 117 in November (index 10).
constexpr std::array<float, 12> South = {66, 32, 40, 27, 23, 10, 15, 30, 42, 94, 117, 80};

// Each entry stores its own copy of a regional row, so editing a row constant changes every site
// that names it, irrigated or not: Te Hana and Te Hana (Irrigated) carry equal rates. To give one
// site its own rates, replace the constant in that entry alone. Callers see the entries in this
// order, so keep a region's sites together. The array length follows from the initialisers.
constexpr DairyGrowthSite Sites[] = {
    {"Northland", "Ararua", "Ryegrass (+130 kg N)", North},
    {"Northland", "Dargaville", "Kikuyu (+130 kg N)", North},
    {"Northland", "Dargaville (Kikuyu)", "Ryegrass/kikuyu (+130 kg N)", North},
    {"Northland", "Hoteo North", "", North},
    {"Northland", "Hoteo North (Irrigated)", "Irrigated", North},
    {"Northland", "Kerikeri", "", North},
    {"Northland", "Kerikeri (Irrigated)", "Irrigated", North},
    {"Northland", "Maungaturoto", "", North},
    {"Northland", "Puketona", "New grass", North},
    {"Northland", "Puketona (Kikuyu)", "Kikuyu dominant", North},
    {"Northland", "Ruakaka", "", North},
    {"Northland", "Ruawai", "", North},
    {"Northland", "Te Hana", "", North},
    {"Northland", "Te Hana (Irrigated)", "Irrigated", North},
    {"Northland", "Waipu (Flats)", "Flats", North},
    {"Northland", "Waipu (Hill)", "Hill", North},
    {"Bay of Plenty", "Edgecumbe", "", BayOfPlenty},
    {"Bay of Plenty", "Galatea", "", BayOfPlenty},
    {"Bay of Plenty", "Maketu", "", BayOfPlenty},
    {"Bay of Plenty", "Nukuhou North", "", BayOfPlenty},
    {"Bay of Plenty", "Opotiki", "", BayOfPlenty},
    {"Bay of Plenty", "Paengaroa", "", BayOfPlenty},
    {"Bay of Plenty", "Papamoa", "", BayOfPlenty},
    {"Bay of Plenty", "Pongakawa", "", BayOfPlenty},
    {"Bay of Plenty", "Reporoa", "Pumice soil (+100 kg N)", BayOfPlenty},
    {"Bay of Plenty", "Rerewhakaaitu", "Rotomahana mud (+101 kg N)", BayOfPlenty},
    {"Bay of Plenty", "Tirohanga", "Pumice soil (+ 102 kg N)", BayOfPlenty},
    {"Bay of Plenty", "Waihau Bay", "", BayOfPlenty},
    {"Waikato", "Atiamuri", "", Waikato},
    {"Waikato", "Horsham Downs", "", Waikato},
    {"Waikato", "Matamata - Paratu Rd", "(+170 kg N)", Waikato},
    {"Waikato", "Maungateparu", "", Waikato},
    {"Waikato", "Ngatea", "", Waikato},
    {"Waikato", "Ohaupo", "", Waikato},
    {"Waikato", "Otorohanga", "", Waikato},
    {"Waikato", "Pokeno", "", Waikato},
    {"Waikato", "Pukekohe", "", Waikato},
    {"Waikato", "Taupiri", "", Waikato},
    {"Waikato", "Tirau", "", Waikato},
    {"Lower North Island", "Carterton", "", LowerNorth},
    {"Lower North Island", "Dannevirke (Brenmoor)", "", LowerNorth},
    {"Lower North Island", "Eketahuna", "", LowerNorth},
    {"Lower North Island", "Foxton", "", LowerNorth},
    {"Lower North Island", "Oaonui", "", LowerNorth},
    {"Lower North Island", "Rongotea", "", LowerNorth},
    {"South Island", "Collingwood", "", South},
    {"South Island", "Grey Valley", "", South},
    {"South Island", "Harihari", "", South},
    {"South Island", "Inangahua", "", South},
    {"South Island", "Karamea", "", South},
    {"South Island", "Kokatahi", "", South},
    {"South Island", "Lincoln (Light sandy loam)", "Irrigated new grass (+200kg N)", South},
    {"South Island", "Lincoln (heavy clay)", "Irrigated new grass (+200kg N)", South},
    {"South Island", "Motueka", "", South},
    {"South Island", "Murchison", "", South},
    {"South Island", "Nelson", "", South},
    {"South Island", "Pakahi", "", South},
    {"South Island", "Takaka", "(+60kg N)", South},
    {"South Island", "Rotomanu", "", South},
    {"South Island", "Taramakau", "", South},
    {"South Island", "Waitaha", "", South},
    {"South Island", "Westport", "", South},
    {"South Island", "Whataroa", "", South},
    {"South Island", "Woodlands", "Dry stock on new grass", South},
};

}  // namespace

std::span<const DairyGrowthSite> DairyGrowthSites() {
    // The array converts to a span that carries its length. Sites has static storage, so the view
    // and the strings it points to stay valid for the whole run and the caller frees nothing.
    return Sites;
}

}  // namespace verdane
