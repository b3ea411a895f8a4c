/*
 * Walks go through two early-stopping searches, one over enterprises and their mobs and one over
 * pastoral blocks. The visiting forms wrap the caller's function in a test that fails on purpose,
 * so order and stopping are decided in one place. The plan forms just pass on the plan's
 * enterprise list.
 */
#include "farm/FarmWalks.h"

#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/MobList.h"

namespace verdane {

void ForEachMob(const TEnterpriseList& enterprises, const std::function<void(TMob&)>& visit) {
    // Returning false after each visit keeps AnyMob going to the last mob; its result is ignored.
    AnyMob(enterprises, [&visit](TMob& mob) {
        visit(mob);
        return false;
    });
}

void ForEachMob(TPlan& plan, const std::function<void(TMob&)>& visit) {
    ForEachMob(plan.Enterprises(), visit);
}

bool AnyMob(const TEnterpriseList& enterprises, const std::function<bool(TMob&)>& test) {
    for (int e = 0; e < enterprises.Count(); ++e) {
        const TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        // An enterprise without mobs is passed over, and with no match at all the answer is false.
        for (int m = 0; m < mobs.Count(); ++m)
            if (test(*mobs.GetMob(m))) return true;
    }
    return false;
}

bool AnyMob(TPlan& plan, const std::function<bool(TMob&)>& test) {
    return AnyMob(plan.Enterprises(), test);
}

void ForEachMobOfSpecies(const TEnterpriseList& enterprises, TSpecies species,
                         const std::function<void(TMob&)>& visit) {
    for (int e = 0; e < enterprises.Count(); ++e) {
        const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
        // This walk has its own loop because it skips whole enterprises, judging by the
        // enterprise's species and not the mob's.
        if (enterprise.Species() != species) continue;
        const TMobList& mobs = enterprise.Mobs();
        for (int m = 0; m < mobs.Count(); ++m) visit(*mobs.GetMob(m));
    }
}

void ForEachPastoralBlock(TPlan& plan, const std::function<void(TPastoralBlock&)>& visit) {
    AnyPastoralBlock(plan, [&visit](TPastoralBlock& block) {
        visit(block);
        return false;
    });
}

bool AnyPastoralBlock(TPlan& plan, const std::function<bool(TPastoralBlock&)>& test) {
    const TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b)
        if (test(*blocks.GetBlock(b))) return true;
    return false;
}

}  // namespace verdane
