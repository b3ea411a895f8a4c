#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TMob;
class TPlan;

// A mob as the screens know it across plans: the pair of its enterprise's name and its own.
// ActualMob and TargetMob point into farm trees and are not owned; either may be null.
class TUniqueMob {
public:
    std::string EntName;
    std::string MobName;
    TMob* ActualMob = nullptr;
    // Nothing in the list sets it; readers take null as no mob.
    TMob* TargetMob = nullptr;

    std::string Name() const { return EntName + ": " + MobName; }
};

// The distinct (enterprise name, mob name) pairs in the order first met, owned. Matching is by
// exact, case-sensitive names only, so mobs of one name in one enterprise share an entry.
class TUniqueMobList {
public:
    TUniqueMobList();
    ~TUniqueMobList();
    TUniqueMobList(const TUniqueMobList&) = delete;
    TUniqueMobList& operator=(const TUniqueMobList&) = delete;

    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TUniqueMob* GetUniqueMob(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    TUniqueMob& FindOrCreateByName(const std::string& ename, const std::string& mname);
    // Every mob of every enterprise of the plan, hidden ones too; each entry's ActualMob becomes
    // the last mob met with its names. Entries already listed stay. A null plan does nothing.
    void FillFromFarm(TPlan* AFarm);

private:
    std::vector<std::unique_ptr<TUniqueMob>> FList;
};

}  // namespace verdane
