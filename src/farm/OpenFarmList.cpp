/*
 * Holds the open farms, looks them up by name, scenario or report inclusion, and gives up their
 * cloud locks when they close. Lookups walk the list from the front, so where several farms fit,
 * list order decides. Returned farms still belong to the list and must not be used after CloseItem
 * or ClearAndUnlock.
 */
#include "farm/OpenFarmList.h"

#include "Common/ClassRegistry.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cctype>

namespace verdane::farms {

const ClassInfo& TFarmList::Info = RegisterClass<TFarmList>("farms::TFarmList");

namespace {

void removeFirst(std::string& text, std::string_view pattern) {
    const std::size_t at = text.find(pattern);
    if (at != std::string::npos) text.erase(at, pattern.size());
}

}  // namespace

// Longer endings come before the shorter ones they contain: "Hill Farms" becomes "Hill", whereas
// removing " Farm" first would leave "Hills". The search is case-sensitive.
void TCompareName::StripNames() {
    for (std::string_view pattern : {" Farming", " Farms", " Farm", " Stations", " Station"})
        removeFirst(FarmName, pattern);
}

TFarmList::TFarmList(TUndoObject* parent) : TStoreList(parent, &TFarm::Info) {}

TFarm* TFarmList::GetFarm(int i) const {
    return static_cast<TFarm*>(GetItem(i));
}

void TFarmList::CloseItem(int index) {
    TFarm* farm = GetFarm(index);
    // The lock has to go first, because the base call frees the farm.
    if (!farm->Cloud().RetainLock() && !farm->ReadOnly()) farm->Cloud().Unlock();
    TStoreList::CloseItem(index);
}

void TFarmList::ClearAndUnlock() {
    // Unlike CloseItem, this does not ask about retained locks or read-only farms.
    for (int i = 0; i < Count(); ++i) GetFarm(i)->Cloud().Unlock();
    Clear();
}

TFarm* TFarmList::FindByName1(std::string_view name, std::string_view scenario, bool exactName,
                              bool matchScenario) const {
    for (int i = 0; i < Count(); ++i) {
        TFarm* farm = GetFarm(i);
        if (!farm->Active()) continue;
        if (matchScenario && farm->ScenarioName() != scenario) continue;
        const std::string farmName = farm->Name();
        if (farmName == name) return farm;
        // The farm's name must be a prefix of the one sought: farm "Hill" is found for "HILL Top",
        // but farm "Hill Top" is not found for "Hill".
        if (!exactName && UpperCase(name.substr(0, std::min(farmName.size(), name.size()))) ==
                              UpperCase(farmName))
            return farm;
    }
    return nullptr;
}

TFarm* TFarmList::FindBestMatch(std::string_view name, std::string_view scenario) const {
    if (TFarm* farm = FindByName1(name, scenario, true, true)) return farm;
    return FindByName1(name, scenario, true, false);
}

TFarm* TFarmList::GetIncluded(int i) const {
    int k = 0;
    for (int j = 0; j < Count(); ++j) {
        TFarm* farm = GetFarm(j);
        if (!farm->IncludeInReports()) continue;
        // k counts the included farms passed so far: with A left out and B and C included, index 1
        // gives C.
        if (k == i) return farm;
        ++k;
    }
    return nullptr;
}

int TFarmList::IncludedCount() const {
    int n = 0;
    for (int j = 0; j < Count(); ++j)
        if (GetFarm(j)->IncludeInReports()) ++n;
    return n;
}

bool TFarmList::IncludesCloudModel(const TCloudModel* model) const {
    // Without this test, null would match a farm that has no model.
    if (!model) return false;
    for (int j = 0; j < Count(); ++j)
        if (GetFarm(j)->Cloud().Model() == model) return true;
    return false;
}

}  // namespace verdane::farms
