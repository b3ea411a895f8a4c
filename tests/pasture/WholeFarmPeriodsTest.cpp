// The whole-farm model's periods: crop residues and periods without grazed area.
#include "pasture/PastureModel.h"

#include "PastureModelFixture.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "land/CropList.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

std::int32_t day(int year, int month, int dayOfMonth) {
    return static_cast<std::int32_t>(EncodeDate(year, month, dayOfMonth));
}

// A crop on the 10 ha block of the one-month farm from June 2021.
TCrop& addCrop(PastureFarm& farm, bool hasResidual, std::int32_t first, std::int32_t last,
               float area) {
    auto& feed = *static_cast<TFeed*>(farm.farm.Feeds().AddItem());
    feed.SetName(hasResidual ? "Turnips" : "Kale");
    feed.SetFeedClass(TFeedClass::fcFeed);
    feed.SetHasResidual(hasResidual);
    feed.SetResidual(1500.0f);
    TCrop& crop = farm.blocks[0]->Crops().AddCrop(feed);
    crop.SetDate1(first);
    crop.SetDate2(last);
    crop.SetArea(area);
    return crop;
}

class WholeFarmPeriodsTest : public ::testing::Test {
protected:
    PastureSettingsGuard settings;
};

TEST_F(WholeFarmPeriodsTest, ACropResidueCountsOnlyInThePeriodEndingOnTheCropsLastDay) {
    PastureFarm farm;
    addCrop(farm, true, day(2021, 6, 5), day(2021, 6, 20), 2.0f);
    addCrop(farm, false, day(2021, 6, 1), day(2021, 6, 10), 1.0f);
    TModelPeriodList& list = farm.wholeFarm();
    list.EnsureFilled();
    TModelPeriodSet& all = list.All();
    int ending = 0;
    for (int i = 0; i < all.Count(); ++i) {
        const TModelPeriod& period = *all.GetPeriod(i);
        SCOPED_TRACE(period.StartDateInt());
        const bool isLast = period.EndDateInt() == day(2021, 6, 20);
        ending += isLast ? 1 : 0;
        // 2 ha of 1500 kg DM/ha; the crop without residue adds nothing where it ends.
        EXPECT_FLOAT_EQ(period.CropResidualTot(), isLast ? 3000.0f : 0.0f);
        EXPECT_FLOAT_EQ(period.CropResidualArea(), isLast ? 2.0f : 0.0f);
    }
    EXPECT_EQ(ending, 1);
}

// A period whose whole block is under crop has no grazed area: the day loop passes it with the
// demand unmet and the demand as its deficit, while the grazed period before it runs.
TEST_F(WholeFarmPeriodsTest, AnUngrazedPeriodWithDemandLeavesTheDemandUnmet) {
    PastureFarm farm;
    addCrop(farm, false, day(2021, 6, 11), day(2021, 6, 20), 10.0f);
    TModelPeriodList& list = farm.wholeFarm();
    list.EnsureFilled();
    TModelPeriodSet& all = list.All();
    int ungrazed = 0;
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        SCOPED_TRACE(period.StartDateInt());
        TModelData& data = period.Data();
        const float demand = data.Input().Demand().Total();
        ASSERT_GT(demand, 0.0f);
        if (data.GetGrazeArea(TPeriodPos::ppMean) > 0.0f) {
            if (i == 0) EXPECT_NEAR(period.DemandMet(), 1.0f, 0.01f);
            continue;
        }
        ++ungrazed;
        EXPECT_EQ(period.DemandMet(), 0.0f);
        EXPECT_FLOAT_EQ(data.Feed().Deficit().Total(), demand);
        EXPECT_EQ(period.Controlled(), 1.0f);
    }
    EXPECT_EQ(ungrazed, 1);
}

}  // namespace
}  // namespace verdane::test
