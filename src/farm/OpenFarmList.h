#pragma once

#include "Common/StoreList.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TCloudModel;
class TFarm;

// The list of open farms and the comparison captions live apart from the base of farm-object
// lists, verdane::TFarmList, which bears the same name.
namespace farms {

// The captions under which a farm appears in comparisons across open farms. Owned by its farm;
// not part of the tree.
class TCompareName {
public:
    std::string FarmName;
    std::string ScenarioName;
    std::string ShortName;

    // Removes from FarmName the first " Farming", then the first " Farms", " Farm", " Stations"
    // and " Station", in this order.
    void StripNames();
};

// The open farms, owned by the root of open farms.
class TFarmList : public TStoreList {
public:
    static const ClassInfo& Info;
    explicit TFarmList(TUndoObject* parent);

    TFarm* GetFarm(int i) const;
    // Releases the farm's cloud model lock, unless the lock is retained or the farm is read-only,
    // then frees the farm.
    void CloseItem(int index) override;
    // Releases every farm's lock, then empties the list.
    void ClearAndUnlock();
    // The first active farm whose name equals name, or (exactName false) whose name begins name
    // ignoring case; with matchScenario, only farms of that scenario. nullptr when none.
    TFarm* FindByName1(std::string_view name, std::string_view scenario, bool exactName,
                       bool matchScenario) const;
    // The active farm of that name and scenario, else of that name and any scenario.
    TFarm* FindBestMatch(std::string_view name, std::string_view scenario) const;
    // The i-th farm included in reports; nullptr past the last.
    TFarm* GetIncluded(int i) const;
    int IncludedCount() const;
    bool IncludesCloudModel(const TCloudModel* model) const;
};

}  // namespace farms
}  // namespace verdane
