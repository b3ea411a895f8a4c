/*
 * Decides what the Object menu offers for a selection in the farm tree. One function enables the
 * New items from the selection's type code. The others work out which stock classes the New > Mob
 * submenu shows: a species is taken from the selected mob or enterprise, then each entry is tested
 * against the stock-class catalogue.
 */
#include "shell/MainObjectMenu.h"

#include "Common/TypeCode.h"
#include "farm/Enterprise.h"
#include "farm/Selection.h"
#include "herd/Mob.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"
#include "stock/StockTypes.h"

#include <cstring>

namespace verdane {

TObjectMenuState ObjectMenuState(bool anyFarm, char selectionCode) {
    TObjectMenuState state;
    const bool selected = anyFarm && selectionCode != TypeCode::NoSelection;
    state.NewObject.Enabled = selected;
    if (!selected) return state;
    // The zero test is needed because strchr also matches the string's terminator, so a code of
    // '\0' would otherwise count as found.
    const bool holdsBlocksAndEnterprises =
        selectionCode != '\0' && std::strchr("BEKMP", selectionCode);
    state.NewBlock.Enabled = holdsBlocksAndEnterprises;
    state.NewEnterprise.Enabled = holdsBlocksAndEnterprises;
    state.NewMob.Enabled = selectionCode == TypeCode::Enterprise || selectionCode == TypeCode::Mob;
    return state;
}

std::optional<TSpecies> NewMobSpecies(const TSelection& selection) {
    if (selection.Code() == TypeCode::Mob)
        if (auto* mob = dynamic_cast<TMob*>(selection.Mob())) return mob->Species();
    if (selection.Code() == TypeCode::Enterprise)
        if (auto* enterprise = dynamic_cast<TEnterprise*>(selection.Enterprise()))
            return enterprise->Species();
    return std::nullopt;
}

bool NewMobItemVisible(int stockClassIndex, TSpecies species) {
    TStockClassList& classes = StockClasses();
    // An index outside the catalogue hides the item instead of reaching GetItem.
    if (stockClassIndex < 0 || stockClassIndex >= classes.Count()) return false;
    return classes.GetItem(stockClassIndex)->Species() == species;
}

std::vector<bool> NewMobVisibility(const std::vector<TNewMobEntry>& entries,
                                   std::optional<TSpecies> species) {
    std::vector<bool> visible(entries.size(), false);
    if (!species) return visible;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A separator's own StockClass is not read. With class 4, separator, class 7, the
        // separator is judged by class 7 and shows or hides with it. A last separator, or one
        // followed by another separator, stays hidden.
        const bool leadsIn =
            entries[i].Separator && i + 1 < entries.size() && !entries[i + 1].Separator;
        if (entries[i].Separator && !leadsIn) continue;
        visible[i] = NewMobItemVisible(leadsIn ? entries[i + 1].StockClass : entries[i].StockClass,
                                       *species);
    }
    return visible;
}

}  // namespace verdane
