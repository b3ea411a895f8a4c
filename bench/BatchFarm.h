#pragma once

// The farms of the batch benchmark and of the memory and first-run measurements: the plan-result
// farm's ten pastoral blocks (growth rates, crops, nitrogen, covers, a cover target, maize and
// barley) with the cluster benchmark's linked herd of 200 cows in place of its stand-in mobs, the
// cows fed maize in late summer. A variant number moves the growth rate and the block area so
// that the farms of a batch differ; the large farm of the page benchmark has 400 blocks.
#include "../tests/farm/PlanResultsFarm.h"
#include "../tests/herd/LinkedHerd.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <string>

namespace verdane::bench {

inline void BuildBatchFarm(TFarmData& root, TFarm& farm, int seasons, int variant,
                           int blocks = 10) {
    farm.SetName("Batch " + std::to_string(variant + 1));
    test::PlanResultsLayout layout;
    layout.months = 12 * seasons;
    layout.blocks = blocks;
    layout.blockArea = 18.0f + static_cast<float>(variant % 4);
    layout.growth = 40.0f + 2.5f * static_cast<float>(variant % 5);
    layout.herd = false;
    test::PlanResultsFarm::build(farm, layout);
    const test::LinkedHerdMobs mobs = test::AddLinkedHerd(farm, seasons);
    if (TFeed* maize = farm.Feeds().FindByName("Maize")) {
        TDairyIntake& intake = mobs.cows->Intake();
        intake.SetCheckInventory(false);
        TDairyFeed& fed = *intake.Feeds().FindOrCreateByType(maize);
        for (int season = 0; season < seasons; ++season)
            for (const int month : {1, 2, 3})
                for (int third = 1; third <= 3; ++third)
                    fed.Lact().SetDMRemoved((2021 + season) * 100 + month, third, 3.0f);
    }
    root.ResolveAllTransfers();
}

}  // namespace verdane::bench
