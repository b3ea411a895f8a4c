// The whole-farm model's periods: crop residues and periods without grazed area.
#include "PastureModelFixture.h"
#include "TestDays.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/PastureModel.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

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

// Land periods of the block and the plan: 10 ha of pasture until the crop's first day, then the
// whole block under crop, with no grazed area.
void fillCroppedLand(TPeriodList& list, std::int32_t runFirst, std::int32_t cropFirst,
                     std::int32_t runLast) {
    auto& land = static_cast<TLandPeriodList&>(list);
    land.Clear();
    for (const bool isCropped : {false, true}) {
        TLandPeriod& period = land.Add();
        const std::int32_t first = isCropped ? cropFirst : runFirst;
        const std::int32_t last = isCropped ? runLast : cropFirst - 1;
        period.SetStartDate(first);
        period.SetEndDate(last);
        period.SetDays(last - first + 1);
        const auto days = static_cast<float>(last - first + 1);
        TAreaData& area = period.Data().Area();
        area.SetPastoral(10.0f);
        area.SetFeedCrop(isCropped ? 10.0f : 0.0f);
        area.GrazeArea().SetAllTotals(isCropped ? 0.0f : 10.0f * days);
        period.Data().PGRAdjusted().SetTotal(50.0f * 10.0f * days);
        period.Data().PGRSimple().SetTotal(50.0f * 10.0f * days);
    }
    land.RefreshSets();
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

// Periods whose whole block is under crop have no grazed area: the day loop passes them with the
// demand unmet and their net dry-matter demand as their deficit, while the grazed period before
// them runs.
TEST_F(WholeFarmPeriodsTest, AnUngrazedPeriodWithDemandLeavesTheDemandUnmet) {
    PastureFarm farm;
    addCrop(farm, false, day(2021, 6, 11), day(2021, 6, 30), 10.0f);
    const std::int32_t first = farm.runStart(), cropped = day(2021, 6, 11), last = farm.runEnd();
    for (TLandPeriodListSet* land : {&farm.blocks[0]->LandPeriods(), &farm.plan().LandPeriods()}) {
        land->SetOnFill([=](TPeriodList& list) { fillCroppedLand(list, first, cropped, last); });
        land->AllUnits().Touch();
        land->AllUnits().EnsureFilled();
    }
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
            if (i == 0) {
                EXPECT_NEAR(period.DemandMet(), 1.0f, 0.01f);
            }
            continue;
        }
        ++ungrazed;
        EXPECT_EQ(period.DemandMet(), 0.0f);
        EXPECT_GT(data.Feed().DMNet().Total(), 0.0f);
        EXPECT_FLOAT_EQ(data.Feed().Deficit().Total(), data.Feed().DMNet().Total());
        EXPECT_EQ(period.Controlled(), 1.0f);
    }
    EXPECT_EQ(ungrazed, 2);  // the thirds from the 11th and the 21st
}

}  // namespace
}  // namespace verdane::test
