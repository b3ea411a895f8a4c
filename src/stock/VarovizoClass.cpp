/*
 * Derives a reporting class's name, plural and code from its index alone. Blocks splits the
 * indexes into seven adjoining ranges, and blockOf finds the range that the name and code are
 * worked out from. Categories of the same species share one name table, so a name alone does not
 * identify a class.
 */
#include "stock/VarovizoClass.h"

#include "platform/rtl/FormatFloat.h"

#include <array>

namespace verdane {

namespace {

constexpr std::array<const char*, 12> SheepNames{
    "MA Ewe", "2th Ewe", "Ewe Lamb/Hogget", "MA Wether", "2th Wether", "Wether Lamb/Hogget",
    "MA Ram", "2th Ram", "Ram Lamb/Hogget", "MA Mixed",  "Mixed 2th",  "Mixed Lamb/Hogget"};

constexpr std::array<const char*, 15> BeefNames{
    "MA Cow",         "2yr Heifer", "Yearling Heifer", "Heifer Calf",    "2Yr+ Steer",
    "Yearling Steer", "Steer Calf", "MA Bull",         "Yearling Bull",  "Bull Calf",
    "Dry Cow",        "Dry Heifer", "MA Mixed",        "Mixed Yearling", "Mixed Calf"};

constexpr std::array<const char*, 13> DairyNames{
    "MA Cow",         "2yr Heifer",     "Yearling Heifer", "Heifer Calf",   "2Yr+ Steer",
    "Yearling Steer", "Steer Calf",     "MA Bull",         "Yearling Bull", "Bull Calf",
    "MA Mixed",       "Mixed Yearling", "Mixed Calf"};

constexpr std::array<const char*, 10> DeerNames{
    "MA Hind",       "Yearling Hind", "Weaner Hind", "MA Stag",        "Breeding Stag",
    "Yearling Stag", "Weaner Stag",   "MA Mixed",    "Mixed Yearling", "Mixed Weaner"};

// A category block: its first index, its names and how many of them are numbered.
struct Block {
    std::int32_t first;
    const char* const* names;
    std::int32_t count;
    std::int32_t numbered;
    // Added to the whole index, not to the position in the block: index 24 gives 24 + 276 = 300,
    // and index 12 gives 200.
    std::int32_t offset;
};

// Each first must equal the previous first plus its count, or indexes would be lost or claimed
// twice.
constexpr std::array<Block, 7> Blocks{{
    {0, SheepNames.data(), 12, 9, 100},
    {12, SheepNames.data(), 12, 9, 188},
    {24, BeefNames.data(), 15, 12, 276},
    {39, DairyNames.data(), 13, 10, 361},
    {52, DeerNames.data(), 10, 7, 448},
    {62, DeerNames.data(), 10, 7, 538},
    {72, DeerNames.data(), 10, 7, 628},
}};

const Block* blockOf(std::int32_t index) {
    for (const Block& block : Blocks)
        if (index >= block.first && index < block.first + block.count) return &block;
    return nullptr;
}

// The indexes whose names end in "Calf" in the beef and dairy blocks; they must follow any change
// to those tables.
bool isCalfClass(std::int32_t index) {
    switch (index) {
        case 27:
        case 30:
        case 33:
        case 38:
        case 42:
        case 45:
        case 48:
        case 51:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string TVarovizoClass::Name() const {
    const Block* block = blockOf(FIndex);
    return block ? block->names[FIndex - block->first] : "";
}

std::string TVarovizoClass::PluralName() const {
    std::string name = Name();
    // Without this return an unknown index would get the plural "s".
    if (name.empty()) return name;
    if (isCalfClass(FIndex)) {
        // "Heifer Calf" loses its "f", gains "ve", and the "s" below makes it "Heifer Calves".
        name.pop_back();
        name += "ve";
    }
    if (name != "MA Mixed") name += "s";
    return name;
}

std::string TVarovizoClass::Code() const {
    const Block* block = blockOf(FIndex);
    // Beef has 12 numbered names, so index 35 gives 311 while index 36, "MA Mixed", gives 0.
    const bool numbered = block && FIndex - block->first < block->numbered;
    return FormatFloat("0000", numbered ? FIndex + block->offset : 0);
}

}  // namespace verdane
