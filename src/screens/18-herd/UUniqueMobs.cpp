/*
 * Builds the list of distinct enterprise and mob name pairs with a linear search that appends a
 * new entry when no pair matches; the walk over a plan goes through that same search.
 */
#include "screens/18-herd/UUniqueMobs.h"

#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"

namespace verdane {

TUniqueMobList::TUniqueMobList() = default;
TUniqueMobList::~TUniqueMobList() = default;

TUniqueMob& TUniqueMobList::FindOrCreateByName(const std::string& ename, const std::string& mname) {
    for (const auto& mob : FList)
        if (mob->EntName == ename && mob->MobName == mname) return *mob;
    // Entries are held by pointer, so the returned reference stays valid while the vector grows,
    // until Clear.
    auto& created = FList.emplace_back(std::make_unique<TUniqueMob>());
    created->EntName = ename;
    created->MobName = mname;
    return *created;
}

void TUniqueMobList::FillFromFarm(TPlan* AFarm) {
    if (!AFarm) return;
    TEnterpriseList& enterprises = AFarm->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        if (!enterprise) continue;
        TMobList& mobs = enterprise->Mobs();
        // A second mob with the same two names finds the existing entry and replaces its
        // ActualMob.
        for (int m = 0; m < mobs.Count(); ++m)
            if (TMob* mob = mobs.GetMob(m))
                FindOrCreateByName(enterprise->Name(), mob->Name()).ActualMob = mob;
    }
}

}  // namespace verdane
