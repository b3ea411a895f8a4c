#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "herd/DairyMating.h"
#include "herd/MobList.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

namespace verdane {

namespace {

// The cow mobs: dairy heifers, and the heifer sex a new dairy mob starts with, so that a mob
// made here counts as well as one read from a file.
bool isCowMob(const TMob& mob) {
    const TSexType sex = mob.MobClass().Sex().Sex();
    return sex == TSexType::sxDairyHeifer || sex == TSexType::sxHeifer;
}

}  // namespace

std::string TEnterprise::CalvingSeasonAsString() const {
    bool spring = false;
    bool autumn = false;
    bool other = false;
    for (int i = 0; i < FMobs->Count(); ++i) {
        const auto* mob = dynamic_cast<const TDairy*>(FMobs->GetMob(i));
        if (!mob || !isCowMob(*mob)) continue;
        mob->forEachMating([&](const TDairyMating& mating) {
            const std::int32_t month = mating.CalvingCalMonth();
            if (month >= 2 && month <= 6)
                autumn = true;
            else if (month >= 7 && month <= 11)
                spring = true;
            else
                other = true;
        });
    }
    if (other) return "Other";
    if (spring && autumn) return "Spring and Autumn";
    if (spring) return "Spring";
    if (autumn) return "Autumn";
    return "";
}

}  // namespace verdane
