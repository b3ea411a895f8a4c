#pragma once

#include "shell/MenuItemState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace verdane {

class TSelection;
enum class TSpecies : std::uint8_t;

// The Object menu's items as its opening sets them.
struct TObjectMenuState {
    TMenuItemState NewObject;
    TMenuItemState NewBlock;
    TMenuItemState NewEnterprise;
    TMenuItemState NewMob;
};

// mnuObjectClick: "New" is enabled when a farm is open and something is selected, and only then
// are the others set: New Block and New Enterprise for the type codes 'B', 'E', 'K', 'M' and
// 'P', New Mob for 'E' and 'M'.
TObjectMenuState ObjectMenuState(bool anyFarm, char selectionCode);

// The species whose stock classes New > Mob offers: the selected enterprise's, or the selected
// mob's; nothing for other selections.
std::optional<TSpecies> NewMobSpecies(const TSelection& selection);

// itmNewMobClick: an item of the New > Mob submenu (separators included) carrying a stock-class
// index is visible exactly when that catalogue class has the species.
bool NewMobItemVisible(int stockClassIndex, TSpecies species);

// One entry of the New > Mob submenu: a class item with its catalogue index, or a separator.
struct TNewMobEntry {
    bool Separator = false;
    int StockClass = 0;
};
// The visibility of each entry for the species (none: every entry hidden). A separator stands
// for the class it leads into, the item after it.
std::vector<bool> NewMobVisibility(const std::vector<TNewMobEntry>& entries,
                                   std::optional<TSpecies> species);

}  // namespace verdane
