/*
 * Holds the cow model's constant tables and answers lookups by breed, region, slope and month. The
 * plain lookups go through entryOf, which turns an ordinal past the end into entry 0, while the
 * heat-stress lookup does its own checks and answers 0. Nothing here changes at run time, so calls
 * may come in any order.
 */
#include "dairy/ZevareTables.h"

#include <array>
#include <cstddef>

namespace verdane {

namespace {

// Returns a reference into the table, so the table must outlive the result, as the constants below
// do. It must also have at least one entry, since entry 0 is the fallback.
template <typename Table, typename Enum>
const auto& entryOf(const Table& table, Enum value) {
    // The unsigned cast turns a negative ordinal into a huge index, so one comparison covers both
    // ends: in a table of 8, ordinal 9 gives entry 0.
    const auto index = static_cast<std::size_t>(value);
    return table[index < table.size() ? index : 0];
}

struct BreedIntake {
    double k;
    double r;
};

// Indexed by TZevareBreed.
constexpr std::array<BreedIntake, 8> IntakeFactors = {
    {{1.9, 30}, {2.15, 12}, {2.11, 21}, {2.0, 26}, {2.13, 17}, {2.0, 15}, {2.0, 5}, {1.9, 30}}};

// Indexed by TZevareRegion.
constexpr std::array<double, 9> Latitudes = {41, 36, 38, 39.3, 40, 39.3, 43.5, 43.5, 46};

// Indexed by TZevareSlope; the entries must stay in the enum's order.
constexpr std::array<double, 4> TerrainFactors = {1.0, 1.5, 2.0, 2.5};

// Indexed by TZevareBreed, like IntakeFactors.
constexpr std::array<double, 8> HybridVigour = {1.0, 1.0, 1.04, 1.02, 1.02, 1.0, 1.0, 1.0};

using MonthRow = std::array<unsigned char, 12>;
// Regions mrNorthland to mrSouthland, each a Friesian then a Jersey row.
using HeatTable = std::array<std::array<MonthRow, 2>, 8>;

// The month entries are unsigned char, so a new value must fit 0 to 255.
constexpr HeatTable HeatBase = {{
    {{{57, 66, 38, 13, 1, 0, 0, 0, 0, 2, 6, 30}, {8, 11, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3}}},
    {{{60, 75, 44, 8, 0, 0, 0, 0, 0, 0, 3, 21}, {10, 15, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
    {{{13, 23, 11, 1, 0, 0, 0, 0, 0, 0, 0, 3}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {{{37, 50, 27, 4, 0, 0, 0, 0, 0, 1, 2, 16}, {6, 9, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
    {{{41, 39, 25, 7, 1, 0, 0, 0, 1, 2, 11, 25}, {11, 9, 4, 0, 0, 0, 0, 0, 0, 0, 1, 4}}},
    {{{53, 55, 30, 8, 1, 0, 0, 0, 1, 6, 14, 32}, {18, 18, 7, 1, 0, 0, 0, 0, 0, 1, 2, 9}}},
    {{{51, 56, 25, 1, 0, 0, 0, 0, 0, 1, 6, 21}, {11, 13, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2}}},
    {{{24, 29, 11, 1, 0, 0, 0, 0, 0, 0, 2, 10}, {5, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}}},
}};

constexpr HeatTable HeatPerDegree = {{
    {{{23, 23, 22, 15, 5, 1, 0, 0, 2, 6, 10, 18}, {12, 14, 8, 3, 0, 0, 0, 0, 0, 0, 1, 6}}},
    {{{22, 23, 21, 13, 3, 0, 0, 0, 1, 3, 7, 16}, {13, 15, 10, 2, 0, 0, 0, 0, 0, 0, 0, 4}}},
    {{{6, 8, 5, 1, 0, 0, 0, 0, 0, 0, 0, 2}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {{{17, 19, 15, 7, 1, 0, 0, 0, 1, 2, 4, 11}, {7, 10, 5, 1, 0, 0, 0, 0, 0, 0, 0, 3}}},
    {{{16, 18, 14, 7, 2, 0, 0, 0, 2, 5, 7, 13}, {6, 6, 4, 1, 0, 0, 0, 0, 0, 1, 2, 4}}},
    {{{14, 16, 12, 6, 2, 0, 0, 0, 2, 5, 7, 12}, {8, 9, 5, 2, 0, 0, 0, 0, 0, 1, 2, 5}}},
    {{{21, 23, 16, 4, 0, 0, 0, 0, 1, 2, 7, 13}, {10, 13, 6, 0, 0, 0, 0, 0, 0, 0, 1, 4}}},
    {{{12, 12, 7, 2, 0, 0, 0, 0, 0, 1, 4, 8}, {5, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2}}},
}};

}  // namespace

double ZevareIntakeK(TZevareBreed breed) {
    return entryOf(IntakeFactors, breed).k;
}

double ZevareIntakeR(TZevareBreed breed) {
    return entryOf(IntakeFactors, breed).r;
}

// Entry 0 belongs to mrNone, so an unknown region also gives 41.
double ZevareLatitudeOf(TZevareRegion region) {
    return entryOf(Latitudes, region);
}

double ZevareTerrainFactorOf(TZevareSlope slope) {
    return entryOf(TerrainFactors, slope);
}

double ZevareHybridVigourOf(TZevareBreed breed) {
    return entryOf(HybridVigour, breed);
}

// For region ordinal 1, Jersey, month 2, Base gives 11 and PerDegree gives 14.
int ZevareHeatStress(HeatStressTable table, TZevareRegion region, HeatStressRow row, int month) {
    const auto regionIndex = static_cast<std::size_t>(region);
    // These tables have no mrNone row, so region 0 must leave here: the subtraction below would
    // wrap it to a huge index.
    if (regionIndex < 1 || regionIndex > 8 || month < 1 || month > 12) return 0;
    const HeatTable& values = table == HeatStressTable::Base ? HeatBase : HeatPerDegree;
    // A row other than the two named ones reads as Friesian.
    const auto rowIndex = static_cast<std::size_t>(row) < 2 ? static_cast<std::size_t>(row) : 0;
    return values[regionIndex - 1][rowIndex][static_cast<std::size_t>(month - 1)];
}

}  // namespace verdane
