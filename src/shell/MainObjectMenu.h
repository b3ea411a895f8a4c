#pragma once

#include "shell/MenuItemState.h"

#include <cstdint>
#include <optional>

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

}  // namespace verdane
