#pragma once

#include "../../land/WedgeTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "land/CoverLog.h"
#include "screens/21-pasture/PastureScreenHelpers.h"

#include <array>
#include <string>

namespace verdane::test {

// The farm of the feed wedge screens' tests: blocks North and South of six paddocks each
// (N1..N6 and S1..S6, 2 to 4.5 ha, covers from 2600 down in steps of 100 and 2550 down), one dairy
// mob in the wedge eating 12 kg a head a day, a measured cover day, a turnip crop on S6 and
// nitrogen on N2 from the tenth day of the run. Growth is 30 kg/ha/day, the post-grazing target
// 1500 and the rotation 30 days. The view days start at the run's tenth and twentieth days.
class WedgeFixture {
public:
    WedgeFixture() {
        farm.land.farm.SetName("Riverside");
        north = &farm.block("North", 30.0f);
        south = &farm.block("South", 30.0f);
        for (int i = 0; i < 6; ++i) {
            const float area = 2.0f + 0.5f * static_cast<float>(i);
            northPaddocks[static_cast<std::size_t>(i)] =
                &farm.paddock(*north, "N" + std::to_string(i + 1), area,
                              2600.0f - 100.0f * static_cast<float>(i));
            southPaddocks[static_cast<std::size_t>(i)] =
                &farm.paddock(*south, "S" + std::to_string(i + 1), area,
                              2550.0f - 100.0f * static_cast<float>(i));
        }
        mob = &farm.mob("Herd", 150.0f, 0.0f);
        farm.setIntake(
            *mob, [](std::int32_t) { return 12.0f; }, [](std::int32_t) { return 0.0f; }, 150.0f,
            0.0f);
        farm.wedge().SetPostGraze(0, 1500.0f);
        farm.wedge().SetRotation(0, 30.0f);
        farm.setGrowth([](std::int32_t) { return 30.0f; });
        TFeedList& feeds = farm.land.farm.Feeds();
        turnips = feeds.AddFeed("Turnips", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
        silage = feeds.AddFeed("Pasture silage", TFeedClass::fcConserved, "tonnes", 1000.0f, 35.0f,
                               10.5f, 80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
        bought = feeds.AddFeed("Bought maize", TFeedClass::fcBought, "tonnes", 1000.0f, 35.0f,
                               10.5f, 80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
        southPaddocks[5]->PutIntoCrop(day(10), *turnips);
        northPaddocks[1]->ApplyNitrogen(day(10));
        for (TPaddock* paddock : northPaddocks) paddock->Covers().SetMassOn(day(5), 2300.0f);
        setViewDays(day(10), day(20));
    }

    // The n-th day of the run, 1 its first.
    std::int32_t day(int n) { return farm.start() + n - 1; }
    void setViewDays(std::int32_t day1, std::int32_t day2) {
        WedgeView().WedgeDay1 = day1;
        WedgeView().WedgeDay2 = day2;
    }
    TFarm& home() { return farm.land.farm; }
    TPlan& plan() { return farm.plan(); }
    TFeedWedge& wedge() { return farm.wedge(); }

    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock* north = nullptr;
    TPastoralBlock* south = nullptr;
    std::array<TPaddock*, 6> northPaddocks{};
    std::array<TPaddock*, 6> southPaddocks{};
    TDairy* mob = nullptr;
    TFeed* turnips = nullptr;
    TFeed* silage = nullptr;
    TFeed* bought = nullptr;
};

}  // namespace verdane::test
