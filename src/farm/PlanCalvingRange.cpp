/*
 * Finds the earliest and latest calving dates of a year across the dairy mobs that have calving
 * records, running each mob's periods first.
 */
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/CalvingOut.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/ReproSpread.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace verdane {

void TPlan::CalcCalvingRangeForAllMobs(std::int32_t year, std::int32_t& dmin, std::int32_t& dmax) {
    dmin = -1;
    dmax = -1;
    ForEachMob(*FEnterprises, [&](TMob& mob) {
        mob.MobPeriods().AllUnits().ForceRun(false);
        auto* dairy = dynamic_cast<TDairy*>(&mob);
        if (!dairy || dairy->CalvingOut().GetByYear(year).Records().Count() == 0) return;
        TReproSpreadYear& spread = mob.ReproSpread().GetByYear(year);
        const std::int32_t first = spread.MinDate();
        // A first date of zero or below counts as none and leaves dmin alone.
        if (first > 0 && (dmin < 0 || first < dmin)) dmin = first;
        dmax = std::max(dmax, spread.MaxDate());
    });
    if (dmin < 0) {
        // With no usable date, 2024 gives 21 June to 30 August, replacing whatever dmax held.
        dmin = static_cast<std::int32_t>(EncodeDate(year, 6, 21));
        dmax = dmin + 70;
    }
}

}  // namespace verdane
