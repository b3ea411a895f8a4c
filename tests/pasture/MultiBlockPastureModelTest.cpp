/*
 * Checks the pasture model that steps all blocks of a farm together through a run of day periods.
 * Most tests build a small farm from a spec, set covers, crops, stock or land on it, call
 * fillResults() and then read a block's model periods. That read is what starts a run, and one run
 * fills the lists of all blocks, so the order of setup, Touch() and first read matters. Expected
 * values are worked by hand from round areas and covers, or taken from a second farm that is run
 * from new. The later tests look at the state kept per block between passes, at warnings, and at
 * what a failed or suppressed run leaves behind.
 */
#include "pasture/MultiBlockPastureModel.h"

#include "../farm/FarmTestSupport.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "PastureModelFixture.h"
#include "TestDays.h"
#include "UnitsFarm.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Allocation.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/FarmletData.h"
#include "farm/General.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/Warnings.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/PastureTypeList.h"
#include "model/CoverField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/LentTree.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/FarmDayList.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/ModelState.h"
#include "pasture/ModelValues.h"
#include "pasture/PastureDayStep.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Pasture that neither grows nor is grazed keeps its cover: only the events under test move it.
PastureFarmSpec still(int blocks, float area = 10.0f) {
    // Only the block count, area, growth and head are set here; the run's length and start and the
    // initial cover stay at the spec's defaults.
    PastureFarmSpec layout;
    layout.blocks = blocks;
    layout.blockArea = area;
    layout.growth = 0;
    layout.head = 0;
    return layout;
}

// Covers are in kg DM/ha. A model list that is already filled keeps its old results until it is
// touched, so the tests set covers before the first read or touch the list as well.
void setCover(TPastoralBlock& block, float cover) {
    block.Paddocks().List().SetInitialCover(cover);
}

// The lookup also brings a touched list up to date: tests that change a setting and call Touch()
// read the new results through here with no other call. Some tests call it just for that and drop
// the result.
TModelPeriod& periodOn(TPastoralBlock& block, std::int32_t date) {
    TModelPeriod* period = block.ModelPeriods().GetByDate(date);
    // A day outside the run has no period. Throwing fails the test with a message, where
    // dereferencing the null pointer would be undefined.
    if (!period) throw Error("no model period on the day");
    return *period;
}

// The cover at the close of the day, after that day's cover events and returning crops: on the day
// of an event it already shows the new value.
float finalCover(TPastoralBlock& block, std::int32_t date) {
    return periodOn(block, date).Data().Pasture().FinalCover();
}

// Members are built in the order declared and destroyed in reverse, and a test's own farm is a
// local of the test body. Both settings objects therefore exist before any farm and outlive it.
// Tests may write to pastureSettings() directly, as the one on passes does.
class MultiBlockPastureModelTest : public ::testing::Test {
protected:
    PastureSettingsGuard settings;
    ScratchSettings scratch;
};

// Cover events --------------------------------------------------------------------------------

TEST_F(MultiBlockPastureModelTest, AFarmCoverScalesTheUnmeasuredBlocks) {
    PastureFarm farm(still(2));
    TPastoralBlock& measured = *farm.blocks[0];
    TPastoralBlock& unmeasured = *farm.blocks[1];
    setCover(measured, 2200);
    setCover(unmeasured, 1000);
    const std::int32_t date = day(2021, 6, 10);
    farm.plan().Covers().SetMassOn(date, 2000);
    measured.Covers().SetMassOn(date, 2500);
    farm.fillResults();
    // The replay grows the days up to the event linearly to the cover it was set to.
    EXPECT_FLOAT_EQ(finalCover(unmeasured, farm.runStart()), 1050);
    // The block has to gain 500 kg by the 10th, the tenth day of the run, which is 50 a day: 1000
    // + 50 after the first day and 1000 + 9 x 50 after the 9th.
    EXPECT_FLOAT_EQ(finalCover(unmeasured, date - 1), 1450);
    // (2000 x 20 - 25000) / (35000 - 25000) = 1.5.
    EXPECT_FLOAT_EQ(unmeasured.Covers().GetByDate(date)->Computed(), 1500);
    EXPECT_FLOAT_EQ(finalCover(measured, date), 2500);
    EXPECT_FLOAT_EQ(finalCover(unmeasured, date), 1500);
    // The point is looked up through its base type, and the blocks' average is a member of the
    // derived farm point. A pointer cast gives null on a mismatch, so the assertion can stop the
    // test before the read.
    auto* farmPoint = dynamic_cast<TCoverPointP*>(farm.plan().Covers().GetByDate(date));
    ASSERT_NE(farmPoint, nullptr);
    // The blocks must add up to the farm cover again: (2500 x 10 + 1500 x 10) / 20 = 2000.
    EXPECT_FLOAT_EQ(farmPoint->BlockAvg(), 2000);
    // The flag is set on the block that has no measurement of its own: the farm's cover is enough
    // to count as an actual for it.
    EXPECT_TRUE(unmeasured.ModelState().FAnyActuals);
}

// Nine of ten blocks measured at 2500 under a farm cover of 2000: the tenth would have to hold
// -2500. It goes to 0, and the days fitted up to the event stay at 0 or above.
TEST_F(MultiBlockPastureModelTest, UnmeasuredBlocksAreNeverScaledBelowZero) {
    PastureFarm farm(still(10));
    const std::int32_t date = day(2021, 6, 22);
    farm.plan().Covers().SetMassOn(date, 2000);
    for (std::size_t b = 0; b < 9; ++b) farm.blocks[b]->Covers().SetMassOn(date, 2500);
    farm.fillResults();
    TPastoralBlock& unmeasured = *farm.blocks[9];
    EXPECT_FLOAT_EQ(finalCover(*farm.blocks[0], date), 2500);
    // 0 up to what a float keeps of a refit to 0 beside 22,500 kg DM of measured blocks.
    EXPECT_NEAR(unmeasured.Covers().GetByDate(date)->Computed(), 0.0f, 0.01f);
    // Paired with the tolerance above, this makes the check one-sided: a rounding remainder may
    // leave the block slightly above 0 but not below it.
    EXPECT_GE(unmeasured.Covers().GetByDate(date)->Computed(), 0.0f);
    EXPECT_NEAR(finalCover(unmeasured, date), 0.0f, 0.01f);
    // The event day alone would not show a dip on the way to it, so the whole run is scanned, in
    // the published period as well as in the day record that the model state keeps.
    for (std::int32_t d = farm.runStart(); d <= farm.runEnd(); ++d) {
        SCOPED_TRACE(d - farm.runStart());
        EXPECT_GE(finalCover(unmeasured, d), 0.0f);
        EXPECT_GE(unmeasured.ModelState().Days().GetByDate(d)->FCoverPost2, 0.0f);
    }
}

TEST_F(MultiBlockPastureModelTest, AnEventWithoutMeasuredBlocksRestartsEachFromItsOwnCover) {
    PastureFarm farm(still(2));
    setCover(*farm.blocks[0], 2200);
    setCover(*farm.blocks[1], 1800);
    const std::int32_t date = day(2021, 6, 10);
    // The point exists but has no mass set, so there is a farm event on the day with no measured
    // value behind it.
    TCoverPoint& unmeasuredFarm = *farm.plan().Covers().FindOrCreateOn(date);
    farm.fillResults();
    // With nothing measured on the farm or its blocks, the average is left at 0 and is not filled
    // from the computed covers.
    EXPECT_FLOAT_EQ(dynamic_cast<TCoverPointP&>(unmeasuredFarm).BlockAvg(), 0);
    for (TPastoralBlock* block : farm.blocks) {
        // Each block is compared with its own day before. A rescale to a common farm figure would
        // pull 2200 and 1800 together and fail here.
        const float own = finalCover(*block, date - 1);
        EXPECT_FLOAT_EQ(block->Covers().GetByDate(date)->Computed(), own);
        EXPECT_FLOAT_EQ(finalCover(*block, date), own);
    }
    // The loop only compares the model with itself. This ties it to a known number: still pasture
    // must end where it began.
    EXPECT_FLOAT_EQ(finalCover(*farm.blocks[0], date), 2200);
}

// After a run every cover point without a measured mass shows the model's cover of its day.
TEST_F(MultiBlockPastureModelTest, UnmeasuredBlockPointsCarryTheFinalCoverOfTheirDay) {
    // The default farm grows and is grazed, so its cover moves from day to day and a point filled
    // from the wrong day would show a different value.
    PastureFarm farm;
    TPastoralBlock& block = *farm.blocks[0];
    const std::int32_t unmeasured = day(2021, 6, 20);
    const std::int32_t measured = day(2021, 6, 25);
    // This point gets no mass and lies five days before the measured one. The replay towards the
    // 25th therefore also changes the cover of the 20th, and the point has to carry the value left
    // after the replay.
    block.Covers().FindOrCreateOn(unmeasured);
    block.Covers().SetMassOn(measured, 2600);
    farm.fillResults();
    block.ModelPeriods().EnsureFilled();
    TCoverPoint& point = *block.Covers().GetByDate(unmeasured);
    EXPECT_GT(point.Computed(), 0.0f);
    EXPECT_FLOAT_EQ(point.Computed(), finalCover(block, unmeasured));
    EXPECT_FLOAT_EQ(finalCover(block, measured), 2600);
    // The run writes computed covers to points without a mass only; the entered 2600 must come
    // through unchanged.
    EXPECT_FLOAT_EQ(block.Covers().GetByDate(measured)->Mass(), 2600);
}

// Neither the points a run makes for the blocks' computed covers nor the initial composition it
// stores refill the blocks' land periods.
TEST_F(MultiBlockPastureModelTest, WhatARunWritesRefillsNoLandPeriods) {
    PastureFarm farm(still(2));
    setCover(*farm.blocks[0], 2200);
    setCover(*farm.blocks[1], 1800);
    const std::int32_t date = day(2021, 6, 10);
    farm.plan().Covers().SetMassOn(date, 2100);
    farm.fillResults();
    int fills = 0;
    for (TPastoralBlock* block : farm.blocks) {
        // The blocks have no point on the event day yet. The run has to make one to hold the
        // computed cover, and making it is a change that could mark the block's land as stale.
        ASSERT_FALSE(block->Covers().GetAnyOn(date));
        // The handler is wrapped, not replaced: the old one is copied into the lambda before
        // SetOnFill() runs, so a refill would still do its work and be counted besides.
        block->LandPeriods().SetOnFill(
            [&fills, fill = block->LandPeriods().OnFill()](TPeriodList& list) {
                ++fills;
                fill(list);
            });
    }
    // Counting starts after fillResults(), so just what happens during the model run is seen.
    farm.blocks[0]->ModelPeriods().EnsureFilled();
    EXPECT_EQ(fills, 0);
    // (2100 x 20) / (2200 x 10 + 1800 x 10) scales both blocks.
    EXPECT_FLOAT_EQ(farm.blocks[0]->Covers().GetByDate(date)->Computed(), 2310);
    // The factor is 42000 / 40000 = 1.05, which takes 2200 to 2310 and 1800 to 1890.
    EXPECT_FLOAT_EQ(finalCover(*farm.blocks[1], date), 1890);
}

// Crop residue ---------------------------------------------------------------------------------

class ResidueTest : public MultiBlockPastureModelTest {
protected:
    // Tests vary only the name and the residual. The flag and the value are set apart, because a
    // feed can be without a residual, which is not the same as having a residual of 0 kg.
    TFeed& feed(const char* name, bool hasResidual, float residual) {
        TFeed& added =
            *farmOf().Feeds().AddFeed(name, TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                      80.0f, 70.0f, 45.0f, 18.0f, 250.0f, 300.0f, 40.0f, 0.0f, 0);
        added.SetHasResidual(hasResidual);
        added.SetResidual(residual);
        return added;
    }
    // The crop starts 60 days before it returns. For a return on 12 June that is 13 April, before
    // the run begins, so the land is under crop from the run's first day and the return is the one
    // crop event inside the run.
    TCrop& crop(TPastoralBlock& block, TFeed& feed, std::int32_t returns, float area) {
        TCrop& added = block.Crops().AddCrop(feed);
        added.SetDate1(returns - 60);
        added.SetDate2(returns);
        added.SetArea(area);
        return added;
    }
    // Each derived fixture owns its farm, as the farms differ in layout and in the settings they
    // need. The helpers reach it through this call, which must not be used before the derived
    // members are built.
    virtual TFarm& farmOf() = 0;
};

class OneBlockResidueTest : public ResidueTest {
protected:
    TFarm& farmOf() override { return farm.farm; }
    // One block of 15 ha: with a crop on 5 ha, 10 ha stay in pasture, which gives the weights used
    // in the residue sums.
    PastureFarm farm{still(1, 15.0f)};
};

TEST_F(OneBlockResidueTest, ACropReturnsAtItsResidualMixedByArea) {
    TPastoralBlock& block = *farm.blocks[0];
    setCover(block, 2400);
    const std::int32_t returns = day(2021, 6, 12);
    crop(block, feed("Kale", true, 1800), returns, 5);
    farm.fillResults();
    TModelPeriod& period = periodOn(block, returns);
    // The returning area and its mass are kept as separate sums, 5 ha and 5 x 1800 = 9000 kg DM,
    // so that several crops returning on one day could be added up before the mix.
    EXPECT_EQ(period.CropResidualArea(), 5.0f);
    EXPECT_EQ(period.CropResidualTot(), 9000.0f);
    // (2400 x 10 + 1800 x 5) / 15 = 2250: the pasture that stayed and the land that returned,
    // weighted by area.
    EXPECT_FLOAT_EQ(period.Data().Pasture().FinalCover(), 2250);
    TFeedData& feedData = period.Data().Feed();
    // The change is booked per hectare as 2250 - 2400. It is negative because the residual lies
    // below the standing pasture and dilutes it.
    EXPECT_FLOAT_EQ(feedData.CropResidualDM().Total(), -150);
    EXPECT_FLOAT_EQ(feedData.CropResidual1().DM().Total(), -150);
    // The energy follows the sign of the dry matter: the same -150 valued at 10.8 per kg.
    EXPECT_FLOAT_EQ(feedData.CropResidual1().ME().Total(), -150 * 10.8f);
    // Nothing grows or grazes here, so the days on either side prove that the whole step falls on
    // the return day and is applied once.
    EXPECT_FLOAT_EQ(finalCover(block, returns - 1), 2400);
    EXPECT_FLOAT_EQ(finalCover(block, returns + 1), 2250);
}

TEST_F(OneBlockResidueTest, ACropWithoutResidualCountsItsAreaApart) {
    TPastoralBlock& block = *farm.blocks[0];
    setCover(block, 2400);
    const std::int32_t returns = day(2021, 6, 12);
    crop(block, feed("Oats", false, 0), returns, 4);
    farm.fillResults();
    TModelPeriod& period = periodOn(block, returns);
    // The area goes to a counter of its own. In the residual area it would count as land returning
    // with 0 kg DM and pull the cover down.
    EXPECT_EQ(period.CropResidualDefaultArea(), 4.0f);
    EXPECT_EQ(period.CropResidualArea(), 0.0f);
    // Without "FarmResidual" such land does not change the cover.
    EXPECT_FLOAT_EQ(period.Data().Pasture().FinalCover(), 2400);
}

// With "FarmResidual" each block mixes in the farm's mean cover as it stands when its turn
// comes, so the later block sees the earlier one's mixed cover.
class FarmResidueTest : public ResidueTest {
protected:
    TFarm& farmOf() override { return farm.farm; }
    // Declared before the farm, so the setting is already in place while the farm is built and
    // stays until the farm is gone.
    ScratchSettings residueAtFarmMean{"[GENERAL]\nfarmresidual=1\n"};
    PastureFarm farm{still(2)};
};

TEST_F(FarmResidueTest, TheLaterBlockMixesInTheEarlierBlocksMixedCover) {
    struct Row {
        const char* name;
        float firstCover, secondCover;
    };
    // Running the same pair of covers in both orders shows that the result depends on the order of
    // the blocks and not just on their covers.
    const Row rows[] = {{"low first", 2000, 3000}, {"high first", 3000, 2000}};
    const std::int32_t returns = day(2021, 6, 12);
    TFeed& oats = feed("Oats", false, 0);
    crop(*farm.blocks[0], oats, returns, 5);
    crop(*farm.blocks[1], oats, returns, 5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The farm is reused for the second row. Without the touch the lists could still count as
        // filled and answer with the first row's results.
        for (TPastoralBlock* block : farm.blocks) block->ModelPeriods().Touch();
        setCover(*farm.blocks[0], row.firstCover);
        setCover(*farm.blocks[1], row.secondCover);
        farm.fillResults();
        TPastoralBlock& first = *farm.blocks[0];
        TPastoralBlock& second = *farm.blocks[1];
        const float firstBefore = finalCover(first, returns - 1);
        const float secondBefore = finalCover(second, returns - 1);
        // Low first: the farm mean is 2500, so the first block gets (2000 x 10 + 2500 x 5) / 15 =
        // 2166.67.
        const float firstMixed =
            (firstBefore * 10 + (firstBefore * 10 + secondBefore * 10) / 20 * 5) / 15;
        // The mean is taken again with the first block's new cover. Low first: (2166.67 + 3000) /
        // 2 = 2583.33, so the second block gets (3000 x 10 + 2583.33 x 5) / 15 = 2861.11 and not
        // the 2833.33 that the old mean of 2500 would give.
        const float secondMixed =
            (secondBefore * 10 + (firstMixed * 10 + secondBefore * 10) / 20 * 5) / 15;
        EXPECT_NEAR(finalCover(first, returns), firstMixed, 0.01f);
        EXPECT_NEAR(finalCover(second, returns), secondMixed, 0.01f);
    }
    // The farm still holds the last row, high first. There the first block goes to 2833.33 and the
    // mean to 2416.667, so the second block must be 2138.89. The written-out numbers check the
    // formulas in the loop as well.
    EXPECT_NEAR(finalCover(*farm.blocks[1], returns), (2000 * 10 + 2416.667f * 5) / 15, 0.01f);
}

// Grazing and growth ---------------------------------------------------------------------------

// The 30 head are in unit 0: a block of another unit grazes none of them.
TEST_F(MultiBlockPastureModelTest, BlocksOfAUnitShareItsAnimalsByMass) {
    struct Row {
        const char* name;
        float firstCover, secondCover;
        bool sameUnit;
        // The share is the block's mass over the mass of its unit: 1000 / (1000 + 3000) = 0.25 on
        // equal areas. A block alone in its unit has share 1. A unit without any mass has nothing
        // to divide by, and each of its blocks gets 1.
        float firstShare, secondShare;
        float secondHead;  // per grazing hectare
    };
    const Row rows[] = {
        {"one unit", 1000, 3000, true, 0.25f, 0.75f, 3},
        {"a unit of its own", 1000, 3000, false, 1, 1, 0},
        {"a unit without mass", 0, 0, true, 1, 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout = still(2);
        layout.head = 30;
        PastureFarm farm(layout);
        if (!row.sameUnit) {
            // The plan needs a second unit before a block can be put into unit 1. The animals stay
            // in unit 0.
            farm.plan().Farmlets().List().AddItem();
            farm.blocks[1]->SetInitialUnit(1);
        }
        setCover(*farm.blocks[0], row.firstCover);
        setCover(*farm.blocks[1], row.secondCover);
        farm.fillResults();
        const std::int32_t first = farm.runStart();
        EXPECT_FLOAT_EQ(periodOn(*farm.blocks[0], first).Prop(), row.firstShare);
        EXPECT_FLOAT_EQ(periodOn(*farm.blocks[1], first).Prop(), row.secondShare);
        // 30 head on the block's own 10 ha. The number is not cut by the block's share, which is
        // held apart in Prop(), so it is 3 in every row.
        EXPECT_FLOAT_EQ(periodOn(*farm.blocks[0], first).Data().Input().Number(), 3);
        TModelPeriod& second = periodOn(*farm.blocks[1], first);
        EXPECT_FLOAT_EQ(second.Data().Input().Number(), row.secondHead);
        // A block in a unit without animals must have exact zeros, not small remainders of the
        // other unit's grazing.
        if (row.secondHead == 0) {
            EXPECT_EQ(second.Eaten(), 0.0f);
            EXPECT_EQ(second.Data().Feed().DMNet().Total(), 0.0f);
        }
    }
}

// Each unit's blocks graze that unit's animals only: whatever the number of units, the blocks
// together eat what the herd removes, and no block's cover falls below 0.
TEST_F(MultiBlockPastureModelTest, TheBlocksEatWhatTheHerdRemovesWhateverTheUnits) {
    for (const int units : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(units) + " units");
        UnitsFarm farm(units);
        TPlan& plan = farm.plan();
        ASSERT_EQ(plan.Farmlets().Count(), units);
        // What the herd removes, before the model hands its eaten quality over.
        const HerdFiguresScope herdFigures;
        // Read before the blocks' model periods are used in this pass of the loop, so the figure
        // is the herd's own demand and not something the model has already written back.
        const double removed = plan.StockPeriods()
                                   .AllUnits()
                                   .All()
                                   .Data()
                                   .OnFarm()
                                   .All()
                                   .Demand()
                                   .Pasture()
                                   .Removed()
                                   .DM()
                                   .Total();
        ASSERT_GT(removed, 0.0);
        // The plan's own per-unit fill: each unit's list holds its mobs, together the herd.
        double byUnits = 0.0;
        for (int u = 0; u < units; ++u) {
            const double unitRemoved = plan.StockPeriods()
                                           .GetByUnit(u)
                                           .All()
                                           .Data()
                                           .OnFarm()
                                           .All()
                                           .Demand()
                                           .Pasture()
                                           .Removed()
                                           .DM()
                                           .Total();
            // If a unit's list held the whole herd, the sum below could be wrong in a way that is
            // hard to read. Requiring each unit to be clearly below the total catches that first;
            // with a single unit both are equal by definition.
            if (units > 1) {
                EXPECT_LT(unitRemoved, removed * 0.999) << "unit " << u;
            }
            byUnits += unitRemoved;
        }
        EXPECT_NEAR(byUnits, removed, removed * 1e-6);
        double eaten = 0.0;
        float lowest = 1e9f;
        TPastoralBlockList& blocks = plan.Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TModelPeriodSet& all = blocks.GetBlock(b)->ModelPeriods().All();
            for (int i = 0; i < all.Count(); ++i) {
                TModelPeriod& period = *all.GetPeriod(i);
                // Eaten() is per hectare and day, so it takes the grazed area and the days of the
                // period to reach kg DM that can be compared with the herd's total.
                eaten += static_cast<double>(period.Eaten()) *
                         period.Data().GetGrazeArea(TPeriodPos::ppMean) * period.Days();
                lowest = std::min(lowest, period.Data().Pasture().FinalCover());
            }
        }
        EXPECT_NEAR(eaten, removed, removed * 0.001);
        EXPECT_GE(lowest, 0.0f);
    }
}

// A run lends its blocks' day periods their trees one block at a time (all blocks together only
// on a day that needs them together): the trees it holds do not grow with the days of a third,
// which once were all held until the third ended.
TEST_F(MultiBlockPastureModelTest, ARunLendsItsBlocksTreesOneDayAtATime) {
    PastureFarmSpec layout;
    layout.months = 12;
    layout.blocks = 40;
    PastureFarm farm(layout);
    using Loan = TLentTree<TModelData, TModelValues>;
    // The count is static and shared by the whole process, so trees left in the pool by earlier
    // tests are already in it and have to be allowed for.
    const std::size_t before = Loan::Pooled();
    farm.blocks.front()->ModelPeriods().EnsureFilled();
    // With 40 blocks the limit is 42 trees, or the earlier count if that was higher. Holding even
    // ten days of all blocks at once would take 400.
    EXPECT_LE(Loan::Pooled(), std::max<std::size_t>(before, layout.blocks + 2));
}

// The values of a grazed block's day, written over the whole run (inputs, passes, means), stay
// in the block of memory their first store made: none is moved to a larger one, which would leave
// the first unused for the rest of the run. The blocks were made for 64 values, and a day of a
// grazed block holds up to 68: a fifth of the days moved, which left some 77 MB unused on a farm
// of 400 blocks over ten seasons.
TEST_F(MultiBlockPastureModelTest, ADaysValuesStayInTheRoomOfTheirFirstStore) {
    struct Case {
        const char* farm;
        float head;
        float growth;
    } const cases[] = {
        {"grazed", 30.0f, 50.0f}, {"hard grazed", 90.0f, 30.0f}, {"ungrazed", 0.0f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farm);
        PastureFarmSpec layout;
        layout.months = 12;
        layout.blocks = 3;
        layout.head = c.head;
        layout.growth = c.growth;
        PastureFarm farm(layout);
        // Periods by the floats their values' block has room for.
        std::map<std::size_t, int> rooms;
        for (TPastoralBlock* block : farm.blocks) {
            TModelPeriodList& list = block->ModelPeriods();
            list.EnsureFilled();
            // Periods that still hold a lent tree are passed over, because their values are not
            // yet in a stored block whose capacity could be read.
            for (int i = 0; i < list.Count(); ++i)
                if (const TModelPeriod& period = *list.GetPeriod(i); !period.holdsTree())
                    ++rooms[period.valuesCapacity()];
        }
        std::string seen;
        int periods = 0;
        for (const auto& [room, count] : rooms) {
            seen += " " + std::to_string(count) + " in room for " + std::to_string(room) + ";";
            periods += count;
        }
        // Three blocks over twelve months give more than 1080 day periods. The check keeps the
        // next one from passing on a handful of periods while the rest were skipped.
        EXPECT_GT(periods, 3 * 360);
        // One distinct capacity over all days means that none was moved to a larger block. On
        // failure the text lists how many periods sit in each size.
        EXPECT_EQ(rooms.size(), 1u) << seen;
        // The EXPECT checks above do not stop the test, so an empty map can get this far, and
        // begin() of an empty map must not be dereferenced.
        if (!rooms.empty()) {
            EXPECT_GE(rooms.begin()->first, TModelValues::FirstRoom);
        }
    }
}

// Twelve blocks dealt round the units and the whole herd in the first, heavy enough that its
// blocks run short: for every unit the animals remove what its blocks give plus the deficit
// its blocks book, and the blocks together book the farm's removed dry matter once, as the
// whole-farm model does. Each block once booked its unit's whole removal, and the pasture a
// short unit did not give was found nowhere.
TEST_F(MultiBlockPastureModelTest, EachUnitsAnimalsRemoveWhatItsBlocksGiveAndBookShort) {
    for (const int units : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(units) + " units");
        UnitsFarm farm(units, 12, 0, 6.0f);
        TPlan& plan = farm.plan();
        // The scope object ends with each call, so the herd's figures are asked for only while the
        // lambda runs and the block reads in between happen outside it. A unit of -1 stands for
        // the whole farm.
        const auto removedOf = [&plan](int unit) {
            // What the herd removes, before the model hands its eaten quality over.
            const HerdFiguresScope herdFigures;
            TStockPeriodList& list =
                unit < 0 ? plan.StockPeriods().AllUnits() : plan.StockPeriods().GetByUnit(unit);
            return static_cast<double>(
                list.All().Data().OnFarm().All().Demand().Pasture().Removed().DM().Total());
        };
        TPastoralBlockList& blocks = plan.Blocks().PastoralList();
        double booked = 0.0;
        double shortfall = 0.0;
        for (int u = 0; u < units; ++u) {
            double eaten = 0.0;
            double deficit = 0.0;
            for (int b = 0; b < blocks.Count(); ++b) {
                TPastoralBlock& block = *blocks.GetBlock(b);
                // Each block is counted under the unit it starts in, so over all units every block
                // that belongs to one of them is added exactly once.
                if (block.InitialUnit() != u) continue;
                TModelPeriodSet& all = block.ModelPeriods().All();
                for (int i = 0; i < all.Count(); ++i) {
                    TModelPeriod& period = *all.GetPeriod(i);
                    eaten += static_cast<double>(period.Eaten()) *
                             period.Data().GetGrazeArea(TPeriodPos::ppMean) * period.Days();
                    // The deficit and the net dry matter are already totals for the period, so
                    // they are added as they stand, while Eaten() has to be multiplied by area and
                    // days.
                    deficit += period.Data().Feed().Deficit().Total();
                    booked += period.Data().Feed().DMNet().Total();
                    EXPECT_GE(period.Data().Pasture().FinalCover(), 0.0f);
                }
            }
            const double removed = removedOf(u);
            // The fixed 1 kg is for the units without animals: their removal is 0, and a purely
            // relative tolerance would then allow no rounding at all.
            EXPECT_NEAR(eaten + deficit, removed, removed * 0.001 + 1.0) << "unit " << u;
            shortfall += deficit;
        }
        const double farmRemoved = removedOf(-1);
        ASSERT_GT(farmRemoved, 0.0);
        EXPECT_NEAR(booked, farmRemoved, farmRemoved * 0.001);
        // This makes sure the case is a real one: with the herd confined to the first unit's
        // blocks, more than 5 % of the demand must go unmet. With one unit all twelve blocks serve
        // the herd, so no shortage is asked for.
        if (units > 1) {
            EXPECT_GT(shortfall, farmRemoved * 0.05);
        }
        // The qualified call takes the base class's version of AllUnits() even if a derived class
        // has its own. That list holds the whole-farm results, which the sum of the blocks is
        // compared with.
        TModelPeriodSet& whole =
            static_cast<TModelPeriodList&>(plan.ModelPeriods().TPeriodListSet::AllUnits()).All();
        double wholeRemoved = 0.0;
        for (int i = 0; i < whole.Count(); ++i)
            wholeRemoved += whole.GetPeriod(i)->Data().Feed().DMNet().Total();
        EXPECT_NEAR(wholeRemoved, booked, farmRemoved * 0.001);
    }
}

// 30 head on 10 ha eating 12 kg DM each: the whole net demand, 36 kg DM per grazing hectare.
TEST_F(MultiBlockPastureModelTest, MetDemandEatsTheRemovedDryMatterPerHead) {
    PastureFarm farm;
    TModelPeriod& period = periodOn(*farm.blocks[0], farm.runStart());
    EXPECT_FLOAT_EQ(period.Eaten(), 36.0f);
    EXPECT_FLOAT_EQ(period.DemandMet(), 1.0f);
    EXPECT_FLOAT_EQ(period.Data().Feed().EatenPastureDM().Total(), 36.0f);
    EXPECT_FLOAT_EQ(period.Data().Feed().Deficit().Total(), 0.0f);
    // A short-term farm without cover events needs a single pass.
    EXPECT_EQ(pastureSettings().LastRunIterations, 1);
}

// Nothing on offer: every day's energy goes unmet and adds to the carried deficit, which the
// start of each month drops.
TEST_F(MultiBlockPastureModelTest, UnmetEnergyCarriesWithinTheMonth) {
    PastureFarmSpec layout;
    layout.months = 2;
    // With no pasture accessible the blocks still have cover, but none of it can be grazed.
    layout.accessibility = 0;
    PastureFarm farm(layout);
    TPastoralBlock& block = *farm.blocks[0];
    TModelPeriod& last = periodOn(block, farm.runEnd());
    // Demand is the same each day, so one day's figure is enough to work out what a month must
    // carry.
    const float perDay = last.Data().Input().Demand().Total();
    ASSERT_GT(perDay, 0.0f);
    EXPECT_FLOAT_EQ(last.DemandMet(), 0.0f);
    // July's 31 days, not June's as well.
    EXPECT_NEAR(block.ModelState().FDeficit, perDay * 31, perDay * 0.001f);

    TModelState& state = block.ModelState();
    // The carry is also checked for one step alone: the deficit is set to 5 and a single grazing
    // day is run on the finished state, which must add one day's demand to it and not replace it.
    state.FDeficit = 5;
    farm.plan().MultiBlockModel().GrazeDay(block, last, 0, true, true, 1.0f);
    EXPECT_FLOAT_EQ(state.FDeficit, 5 + perDay);
}

TEST_F(MultiBlockPastureModelTest, DemandMetCloseToOneIsRecordedAsOne) {
    struct Row {
        const char* name;
        float intake;
        bool wedge;
        float demandMet;
    };
    // The first two rows put the limit for rounding up somewhere between 0.98 and 0.995. The third
    // has the same ratio as the first, and there the wedge model keeps it as it is.
    const Row rows[] = {{"0.995", 99.5f, false, 1.0f},
                        {"0.98", 98.0f, false, 0.98f},
                        {"0.995 under the wedge model", 99.5f, true, 0.995f}};
    PastureFarm farm;
    TModelPeriod& period = periodOn(*farm.blocks[0], farm.runStart());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A state without a block will do here, as closing the period takes its ratio from the two
        // sums: 99.5 / 100 = 0.995.
        TModelState state(nullptr);
        state.FMEIntakeSum = row.intake;
        state.FMEDemandSum = 100;
        state.FWedgeModel = row.wedge;
        closeModelPeriod(state, period, 10);
        EXPECT_FLOAT_EQ(period.DemandMet(), row.demandMet);
    }
}

TEST_F(MultiBlockPastureModelTest, TheControlledShareReturnsToOneOnTheSeasonsFirstDay) {
    struct Row {
        const char* name;
        std::int32_t startCode;
        bool UK;
        int dayOfMonth;
        // The share expected after the update. A negative value marks a row where the exact result
        // depends on the control curve, so just the upper bound of 0.3 is tested.
        float controlled;
    };
    // The control curve may lower the share in season, never raise it.
    const Row rows[] = {
        {"1 September", 202109, false, 1, 1.0f},
        {"2 September", 202109, false, 2, -1.0f},
        {"1 March, UK", 202103, true, 1, 1.0f},
        {"1 March, New Zealand", 202103, false, 1, 0.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarmSpec layout;
        layout.startCode = row.startCode;
        PastureFarm farm(layout);
        // The region has to be set before the results are filled, because it decides which month
        // opens the season: September by default, March for the UK.
        if (row.UK) farm.farm.Context().SetRegion(11);
        farm.fillResults();
        TPastoralBlock& block = *farm.blocks[0];
        // The start code is year and month in one number: 202109 / 100 = 2021 and 202109 % 100 =
        // 9.
        const std::int32_t date = day(row.startCode / 100, row.startCode % 100, row.dayOfMonth);
        TModelPeriod& period = periodOn(block, date);
        TModelState& state = block.ModelState();
        // Set after the period has been fetched, since that lookup can run the model and the model
        // writes to the same state. A value of 0.3 leaves room to see a return to 1.
        state.FControlled = 0.3f;
        farm.plan().MultiBlockModel().UpdateControl(block, period);
        if (row.controlled < 0)
            EXPECT_LE(state.FControlled, 0.3f);
        else
            EXPECT_FLOAT_EQ(state.FControlled, row.controlled);
    }
}

TEST_F(MultiBlockPastureModelTest, ADailyDecayEnteredForADateIsThatDaysDecay) {
    PastureFarm farm;
    TPastoralBlock& block = *farm.blocks[0];
    // The entry covers the second third of June, so the 15th lies inside it and the 5th outside.
    block.Decay().SetDecayPct(202106, 2, 10);
    farm.fillResults();
    const std::int32_t date = day(2021, 6, 15);
    // Called for its effect: it runs the model, which fills the day records read below.
    periodOn(block, date);
    const float entered = block.Decay().GetDecayOn(date);
    // Without this the comparison below could pass with 0 on both sides, as the pasture type has
    // no decay of its own.
    ASSERT_GT(entered, 0.0f);
    const TFarmDay& record = *block.ModelState().Days().GetByDate(date);
    EXPECT_FLOAT_EQ(record.FDecay1, entered);
    // No decay of its own (the pasture type decays nothing) outside the entered third.
    EXPECT_FLOAT_EQ(block.ModelState().Days().GetByDate(day(2021, 6, 5))->FDecay1, 0.0f);
}

TEST_F(MultiBlockPastureModelTest, GrowthAbove999CountsAs999) {
    std::vector<float> covers;
    for (float growth : {999.0f, 1500.0f}) {
        PastureFarmSpec layout;
        layout.growth = growth;
        PastureFarm farm(layout);
        // The cover after four days of growth, long enough for a difference in the daily rate to
        // add up.
        covers.push_back(finalCover(*farm.blocks[0], farm.runStart() + 3));
    }
    // Compared exactly: once the rate is capped, both runs do the same arithmetic on the same
    // inputs.
    EXPECT_EQ(covers[1], covers[0]);
    // Guards against both covers being equal because nothing grew: from 2000 the pasture must gain
    // more than one day at the cap.
    EXPECT_GT(covers[0], 2000.0f + 999.0f);
}

// Runs -----------------------------------------------------------------------------------------

TEST_F(MultiBlockPastureModelTest, PassesByTermAndSustainability) {
    struct Row {
        const char* name;
        bool longTerm;
        float growth;  // 18 keeps the cover where it is: 30 head eat 12 each on 20 ha
        std::int32_t maxIterations;
        // A short-term run makes one pass. A long-term run makes at least two, even with a limit
        // of 1, and then stops as soon as the farm is sustainable or the limit is reached.
        std::int32_t passes;
    };
    const Row rows[] = {
        {"short term", false, 50, 3, 1},
        {"long term, sustainable", true, 18, 3, 2},
        {"long term, never sustainable", true, 50, 3, 3},
        {"long term, never sustainable, limit 1", true, 50, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, as the value is shared by the process and would otherwise carry
        // over from the row before.
        pastureSettings().MaxIterations = row.maxIterations;
        PastureFarmSpec layout;
        layout.growth = row.growth;
        layout.blocks = 2;
        PastureFarm farm(layout);
        farm.farm.General().SetLongTerm(row.longTerm);
        farm.fillResults();
        // Forcing one block's list is enough: the pass count belongs to the run of all blocks.
        farm.blocks[0]->ModelPeriods().ForceRun(true);
        EXPECT_EQ(pastureSettings().LastRunIterations, row.passes);
    }
}

TEST_F(MultiBlockPastureModelTest, TheStartingPoolsByTerm) {
    struct Row {
        const char* name;
        bool longTerm;
        float cover;
    };
    // Both rows enter 1500 on the blocks. The short term starts from it, while the long term sets
    // it aside and starts at 3000.
    const Row rows[] = {{"short term", false, 1500}, {"long term", true, 3000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarm farm(still(2));
        farm.farm.General().SetLongTerm(row.longTerm);
        setCover(*farm.blocks[0], 1500);
        setCover(*farm.blocks[1], 1500);
        farm.fillResults();
        farm.blocks[0]->ModelPeriods().EnsureFilled();
        for (TPastoralBlock* block : farm.blocks) {
            TModelState& state = block->ModelState();
            EXPECT_FLOAT_EQ(state.FInitCover, row.cover);
            const TPools& start = state.MassTemp();
            EXPECT_FLOAT_EQ(start.Total(), row.cover);
            // In the short term the starting mass is split by the block's own initial percentages,
            // which is what these two lines confirm. For the long term only the total is checked.
            if (!row.longTerm) {
                EXPECT_FLOAT_EQ(start.Green(), row.cover * state.FInitPctGreen / 100);
                EXPECT_FLOAT_EQ(start.Dead(), row.cover * state.FInitPctDead / 100);
            }
        }
    }
}

// Sustainable within 20 kg DM/ha a block: |4200 - 4225| = 25 < 40.
TEST_F(MultiBlockPastureModelTest, SustainabilityComparesTheBlocksSummedCovers) {
    struct Row {
        const char* name;
        float finishFirst;
        bool sustainable;
    };
    // The starts add up to 4200. The finishes are 2230 + 1995 = 4225, which is 25 apart, and 2250
    // + 1995 = 4245, which is 45 apart and over the limit of 40 for two blocks.
    const Row rows[] = {{"25 apart", 2230, true}, {"45 apart", 2250, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarm farm(still(2));
        farm.farm.General().SetLongTerm(true);
        const float starts[] = {2200, 2000};
        const float finishes[] = {row.finishFirst, 1995};
        for (int b = 0; b < 2; ++b) {
            TPastoralBlock& block = *farm.blocks[static_cast<std::size_t>(b)];
            // Takes the run handler off the block's list. With it in place, reading the list could
            // run the model and overwrite the periods built by hand below.
            block.PreModel();
            TModelPeriodList& list = block.ModelPeriods();
            list.Clear();
            list.Add().SetStartDate(farm.runStart());
            list.Add().SetStartDate(farm.runStart() + 10);
            // The lengths come from the start dates and are needed by Days() in the loop below, so
            // this comes after both periods are added and before the areas are set.
            list.UpdatePeriodLengths();
            list.RefreshSets();
            // Marks the hand-built list as filled, so that later reads accept it as it stands.
            list.SetIntact(true);
            // One grazed hectare, all of it green.
            for (int p = 0; p < 2; ++p) {
                TModelPeriod& period = *list.GetPeriod(p);
                // Area totals are hectares times days, so a total equal to the number of days is a
                // mean of one hectare.
                period.Data().Feed().GrazeArea().SetAllTotals(static_cast<float>(period.Days()));
            }
            // Only the start of the first period and the finish of the last are given, as these
            // are the ends that the comparison uses.
            list.GetPeriod(0)->Data().Pasture().GreenCover().Start().SetTotal(starts[b]);
            list.GetPeriod(1)->Data().Pasture().GreenCover().Finish().SetTotal(finishes[b]);
            EXPECT_FLOAT_EQ(list.GetPeriod(0)->Data().Pasture().StartCover(), starts[b]);
        }
        EXPECT_EQ(farm.plan().Sustainable1(), row.sustainable);
        // A short-term farm counts as sustainable whatever its covers do, even in the row that is
        // 45 apart.
        farm.farm.General().SetLongTerm(false);
        EXPECT_TRUE(farm.plan().Sustainable1());
    }
}

TEST_F(MultiBlockPastureModelTest, PeriodsWithoutPastureAreaTakeTheFixedValues) {
    PastureFarm farm;
    TPastoralBlock& block = *farm.blocks[0];
    // No pasture from the 16th.
    TLandPeriodList& land = block.LandPeriods().AllUnits();
    TLandPeriod& grazed = *land.GetPeriod(0);
    grazed.SetEndDate(day(2021, 6, 15));
    grazed.SetDays(15);
    grazed.Data().Area().SetPastoral(10);
    // An area total over the period: 10 ha x 15 days = 150, which the model reads back as a mean
    // of 10 ha.
    grazed.Data().Area().GrazeArea().SetAllTotals(150);
    TLandPeriod& bare = land.Add();
    bare.SetStartDate(day(2021, 6, 16));
    bare.SetEndDate(farm.runEnd());
    bare.SetDays(15);
    land.RefreshSets();
    // Marked as filled after its sets are rebuilt, so that the run takes these two land periods
    // and does not lay the land out again from the plan.
    land.SetIntact(true);
    block.ModelPeriods().ForceRun(true);
    EXPECT_EQ(periodOn(block, day(2021, 6, 15)).Data().GetGrazeArea(TPeriodPos::ppMean), 10.0f);
    TModelPeriod& after = periodOn(block, day(2021, 6, 16));
    const TInputData& input = after.Data().Input();
    EXPECT_EQ(after.Data().GetGrazeArea(TPeriodPos::ppMean), 0.0f);
    EXPECT_FLOAT_EQ(after.CtrlPct().Green(), 70);
    EXPECT_FLOAT_EQ(after.CtrlPct().Dead(), 30);
    EXPECT_FLOAT_EQ(after.UnCtrlPct().Green(), 50);
    EXPECT_FLOAT_EQ(input.Quality().Stem(), 10.8f);
    // The same fixed 30 % dead as in CtrlPct() above, held in the input as a fraction; the 0.5
    // below is likewise the 50 % green without control.
    EXPECT_FLOAT_EQ(input.StartCtrl().Dead(), 0.3f);
    EXPECT_FLOAT_EQ(input.EndUnCtrl().Green(), 0.5f);
    EXPECT_EQ(input.NoLoss(), 0.0f);
    // Land without pasture holds no mass and is under full control.
    EXPECT_EQ(after.Data().Pasture().FinalCover(), 0.0f);
    EXPECT_EQ(after.Controlled(), 1.0f);
}

TEST_F(MultiBlockPastureModelTest, ReadingOneBlockRunsTheModelOnceForAll) {
    PastureFarm farm(still(3));
    // Every list is made stale, so a model that ran per block would show up as three runs in the
    // count.
    for (TPastoralBlock* block : farm.blocks) block->ModelPeriods().Touch();
    // The time keeper counts the calls of each named task. Finding or creating it before the run
    // gives a reference to the same task that the run will add to.
    TTimeKeeperTask& runs = farm.root.TimeKeeper()
                                .Session()
                                .FindOrCreateTask("RunModel (Block)")
                                .FindOrCreateTask("Run (MultiBlockModel)");
    const std::int32_t before = runs.Calls;
    // The middle block is read on purpose: whichever block asks first has to fill those before and
    // after it.
    farm.blocks[1]->ModelPeriods().EnsureFilled();
    for (TPastoralBlock* block : farm.blocks) {
        EXPECT_TRUE(block->ModelPeriods().Intact());
        EXPECT_EQ(block->ModelPeriods().Count(), 30);
        EXPECT_FALSE(block->ModelPeriods().Running());
    }
    // These lists were filled by the run above, so the reads find them intact and the count below
    // may rise by one only.
    farm.blocks[0]->ModelPeriods().EnsureFilled();
    farm.blocks[2]->ModelPeriods().EnsureFilled();
    EXPECT_EQ(runs.Calls, before + 1);
}

// A rerun over the same days clears the periods it reuses: what the run before wrote and this
// one does not write (the grazing results of animals that have gone) is gone too.
TEST_F(MultiBlockPastureModelTest, ARerunGivesTheResultsOfAFreshRun) {
    PastureFarm rerun;
    const std::int32_t date = rerun.runStart() + 5;
    TModelPeriod& grazed = periodOn(*rerun.blocks[0], date);
    // The first run must have written grazing results on this day, or the comparison would not
    // show that a rerun clears them.
    ASSERT_GT(grazed.Data().Pasture().MinCover().Start().Total(), 0.0f);
    // The herd is removed by setting its numbers, its demand and its potential intake to 0 in the
    // stock period itself. stockChanged() then has to follow so that the model uses the new
    // figures.
    TStockSubData& onFarm = rerun.plan().StockPeriods().AllUnits().GetPeriod(0)->Data().OnFarm();
    onFarm.All().Number().SetAllTotals(0);
    onFarm.All().Demand().Pasture().Removed().DM().SetTotal(0);
    onFarm.All().Demand().Pasture().Eaten().ME().SetTotal(0);
    onFarm.DMPot().SetTotal(0);
    rerun.stockChanged();
    rerun.blocks[0]->ModelPeriods().ForceRun(true);

    PastureFarmSpec layout;
    layout.head = 0;
    PastureFarm fresh(layout);
    for (std::int32_t day = rerun.runStart(); day <= rerun.runEnd(); ++day) {
        TModelPeriod& again = periodOn(*rerun.blocks[0], day);
        TModelPeriod& made = periodOn(*fresh.blocks[0], day);
        // Compared exactly and not within a tolerance: reused periods must give the very same
        // floats as new ones, and any leftover would show.
        EXPECT_EQ(again.Data().Pasture().MinCover().Start().Total(),
                  made.Data().Pasture().MinCover().Start().Total());
        EXPECT_EQ(again.Data().Pasture().FinalCover(), made.Data().Pasture().FinalCover());
        EXPECT_EQ(again.Eaten(), made.Eaten());
        EXPECT_EQ(again.DemandMet(), made.DemandMet());
        EXPECT_EQ(again.Prop(), made.Prop());
        EXPECT_EQ(again.Data().Input().Number(), made.Data().Input().Number());
    }
}

// A rerun takes the day periods of the run before without reading them while nothing changed
// them since: a list whose periods or dates were changed in between is laid out again, and the
// rerun answers what a fresh run does.
TEST_F(MultiBlockPastureModelTest, ARerunLaysOutAgainTheDaysChangedSinceTheRunBefore) {
    struct Row {
        const char* name;
        std::function<void(TModelPeriodList&)> change;
    };
    const Row rows[] = {
        {"a day's end moved",
         [](TModelPeriodList& list) {
             list.GetPeriod(4)->SetEndDate(list.GetPeriod(4)->EndDateInt() + 1);
         }},
        {"a day's start moved",
         [](TModelPeriodList& list) {
             list.GetPeriod(9)->SetStartDate(list.GetPeriod(9)->StartDateInt() - 1);
         }},
        {"a period put in", [](TModelPeriodList& list) { list.AddAfter(*list.GetPeriod(2)); }},
        {"emptied", [](TModelPeriodList& list) { list.Clear(); }},
    };
    // The reference farm is left unchanged and serves all rows, while each row gets a farm of its
    // own so that the changes do not add up.
    PastureFarm fresh;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PastureFarm farm;
        TModelPeriodList& list = farm.blocks[0]->ModelPeriods();
        list.EnsureFilled();
        row.change(list);
        list.Touch();
        // The count is the first read after the touch and so brings the rerun. Even the emptied
        // list must be back to one period per day, and the index used below relies on that.
        ASSERT_EQ(list.Count(), farm.runEnd() - farm.runStart() + 1);
        for (std::int32_t date = farm.runStart(); date <= farm.runEnd(); ++date) {
            const TModelPeriod& period = *list.GetPeriod(date - farm.runStart());
            EXPECT_EQ(period.StartDateInt(), date);
            EXPECT_EQ(period.EndDateInt(), date);
            EXPECT_EQ(period.Data().Pasture().FinalCover(), finalCover(*fresh.blocks[0], date));
        }
    }
}

// State, faults and failures -------------------------------------------------------------------

TEST(ModelState, ANewStateIsEmpty) {
    // The state is built without a block, which shows that its starting values do not come from
    // one.
    TModelState state(nullptr);
    EXPECT_EQ(state.Mass().Total(), 0.0f);
    EXPECT_EQ(state.MassTemp().Total(), 0.0f);
    EXPECT_EQ(state.Target().Total(), 0.0f);
    EXPECT_EQ(state.Days().Count(), 0);
    for (float value : {state.FInitCover, state.FInitPctGreen, state.FInitPctDead,
                        state.FInitControl, state.FControlled, state.FControlledTemp,
                        state.FFinalControl, state.FDecay, state.FEaten, state.FEatenStdDM,
                        state.FDeficitDM, state.FDeficit, state.FMEIntakeSum, state.FMEDemandSum})
        EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(state.FWedgeModel);
    EXPECT_FALSE(state.FAnyActuals);
}

TEST(ModelState, AReplayRestoresExactlyThePassStart) {
    TModelState state(nullptr);
    // The numbers are sums of powers of two and so exact as floats. That is why the restored
    // values can be compared without a tolerance.
    state.Mass().SetPools(1234.5f, 321.25f, 400.125f);
    state.FControlled = 0.625f;
    state.SavePassStart();
    // Saving the start of a pass also records the current controlled share as the final one.
    EXPECT_EQ(state.FFinalControl, 0.625f);
    // Everything that was saved is overwritten with other values, so that a restore that did
    // nothing would be noticed.
    state.Mass().SetPools(10, 20, 30);
    state.FControlled = 1;
    state.RestorePassStart();
    EXPECT_EQ(state.Mass().Green(), 1234.5f);
    EXPECT_EQ(state.Mass().Stem(), 321.25f);
    EXPECT_EQ(state.Mass().Dead(), 400.125f);
    EXPECT_EQ(state.FControlled, 0.625f);
}

// A cover event on the 10th makes the run replay the pass; each block starts it again from
// what was saved.
TEST_F(MultiBlockPastureModelTest, AReplayStartsFromThePassStart) {
    PastureFarm farm;
    TPastoralBlock& block = *farm.blocks[0];
    farm.plan().Covers().SetMassOn(day(2021, 6, 10), 2300);
    farm.fillResults();
    periodOn(block, farm.runStart());
    const TModelState& state = block.ModelState();
    EXPECT_TRUE(state.FAnyActuals);
    EXPECT_FLOAT_EQ(state.FControlledTemp, state.FInitControl);
    // The first day starts from the initial 2000 less the 36 kg DM/ha eaten on it. A replay that
    // went on from the end of the first pass would start from another cover.
    EXPECT_FLOAT_EQ(state.Days().GetByDate(farm.runStart())->FCoverPre1, 2000 - 36);
    EXPECT_NEAR(finalCover(block, day(2021, 6, 10)), 2300, 0.01f);
}

TEST_F(MultiBlockPastureModelTest, ABlockWithoutPastureTypeWarnsOnceAndTheRunGoesOn) {
    PastureFarm farm(still(2));
    farm.blocks[0]->SetName("Bare");
    // The block keeps its land and its cover and loses only its type, so the run has to find other
    // values for it.
    farm.blocks[0]->SetPastureType(nullptr);
    farm.fillResults();
    std::vector<std::string> warnings;
    // The handler holds a reference to the vector. It is declared after the vector and so
    // destroyed before it.
    WarningHandler handler([&warnings](const std::string& text) { warnings.push_back(text); });
    // The run is started from the other block, so the warning has to come from the joint run and
    // not from reading the block concerned.
    farm.blocks[1]->ModelPeriods().ForceRun(true);
    // Comparing the whole list checks the text and also that it came once, not once for each day
    // of the run.
    EXPECT_EQ(warnings, std::vector<std::string>{"No Pasture Type defined for block Bare"});
    for (TPastoralBlock* block : farm.blocks) {
        EXPECT_TRUE(block->ModelPeriods().Intact());
        EXPECT_FLOAT_EQ(finalCover(*block, farm.runEnd()), 2000);
    }
    TModelPeriod& period = periodOn(*farm.blocks[0], farm.runStart());
    // A missing type does not take the land out of grazing: the 10 ha stay, and the fixed targets
    // and qualities stand in, the same 70 and 10.8 that land without pasture gets.
    EXPECT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppMean), 10.0f);
    EXPECT_FLOAT_EQ(period.CtrlPct().Green(), 70);
    EXPECT_FLOAT_EQ(period.Data().Input().Quality().Green(), 10.8f);
}

// Blocks of one type share its values within a run; each block takes its own type's, and a
// later run the types as they are then.
TEST_F(MultiBlockPastureModelTest, EachBlockTakesItsOwnTypesTargetsInEveryRun) {
    PastureFarm farm(still(3));
    auto* other = static_cast<TPastureType*>(farm.farm.PastureTypes().AddItem());
    farm.blocks[1]->SetPastureType(other);
    // Blocks 0 and 2 share this type and block 1 has the other, so values kept from the block
    // before would show in block 1 or in block 2.
    farm.type->Controlled().SetGreen(6, 0, 60);
    other->Controlled().SetGreen(6, 0, 80);
    farm.fillResults();
    const std::int32_t date = day(2021, 6, 15);
    auto green = [&](int block) { return periodOn(*farm.blocks[block], date).CtrlPct().Green(); };
    auto startGreen = [&](int block) {
        return periodOn(*farm.blocks[block], date).Data().Input().StartCtrl().Green();
    };
    EXPECT_FLOAT_EQ(green(0), 60);
    EXPECT_FLOAT_EQ(green(1), 80);
    EXPECT_FLOAT_EQ(green(2), 60);
    // The target at the start of the day comes from the type's value for that date, turned from a
    // percentage into a fraction.
    EXPECT_FLOAT_EQ(startGreen(0), farm.type->Controlled().GreenByDay(6, 15, true) / 100);
    EXPECT_FLOAT_EQ(startGreen(1), other->Controlled().GreenByDay(6, 15, true) / 100);
    EXPECT_NE(startGreen(0), startGreen(1));

    farm.type->Controlled().SetGreen(6, 0, 50);
    // The lists are touched by hand after the change to the type, so that the next read is a new
    // run.
    for (TPastoralBlock* block : farm.blocks) block->ModelPeriods().Touch();
    // Block 2 is read first and starts that run. Its 50 shows that values shared between blocks of
    // one type are not carried over from the run before.
    EXPECT_FLOAT_EQ(green(2), 50);
    EXPECT_FLOAT_EQ(green(0), 50);
    EXPECT_FLOAT_EQ(green(1), 80);
}

// A later run reuses the day periods and their sets: what the sets join is that run's results,
// and the display set follows a display range changed in between.
TEST_F(MultiBlockPastureModelTest, ASecondRunsSetsJoinItsOwnResults) {
    PastureFarmSpec layout;
    layout.months = 2;
    PastureFarm farm(layout);
    TPastoralBlock& block = *farm.blocks[0];
    TModelPeriodList& list = block.ModelPeriods();
    // The address is kept to prove later that the second run reused the period objects. Without
    // reuse the test would say nothing about stale sets.
    const TModelPeriod* firstPeriod = list.GetPeriod(0);
    auto startCover = [&](TModelPeriodSet& set) { return set.Data().Pasture().StartCover(); };
    auto finishCover = [&](TModelPeriodSet& set) { return set.Data().Pasture().FinishCover(); };
    EXPECT_FLOAT_EQ(startCover(list.All()), 2000);
    TModelPeriodSet& july = *list.GetMonthByCode(202107, 3);
    // Copied as a number, because the set itself may be reused and would then show the second
    // run's result.
    const float julyFinish = finishCover(july);
    // June and July: 30 + 31 days.
    EXPECT_EQ(list.Display().Count(), 61);

    setCover(block, 2600);
    farm.farm.FarmCal()->Display()->SetCount(1);
    list.Touch();
    EXPECT_EQ(list.GetPeriod(0), firstPeriod);  // the periods were reused
    EXPECT_FLOAT_EQ(startCover(list.All()), 2600);
    TModelPeriodSet& july2 = *list.GetMonthByCode(202107, 3);
    // The higher starting cover must reach the July set too; an equal value would mean that it
    // still held the joined result of the first run.
    EXPECT_NE(finishCover(july2), julyFinish);
    EXPECT_FLOAT_EQ(finishCover(july2),
                    july2.GetPeriod(july2.Count() - 1)->Data().Pasture().FinishCover());
    // The display range was cut to one month, so the set now holds June's 30 days, although the
    // run still covers both months.
    EXPECT_EQ(list.Display().Count(), 30);
}

TEST_F(MultiBlockPastureModelTest, ARunOnASuppressedFarmLeavesTheListStale) {
    PastureFarm farm;
    TModelPeriodList& list = farm.blocks[0]->ModelPeriods();
    {
        // The guard sits in a block of its own so that the suppression has ended before the list
        // is read again below.
        SuppressGuard suppress(farm.farm);
        list.ForceRun(true);
        // A forced run on a suppressed farm does nothing and must not mark the list as filled, or
        // the next read would accept results that were never made.
        EXPECT_FALSE(list.Intact());
    }
    list.EnsureFilled();
    EXPECT_TRUE(list.Intact());
    EXPECT_EQ(list.Count(), 30);
}

TEST_F(MultiBlockPastureModelTest, AFailedRunRestoresWhatItChanged) {
    PastureFarm farm;
    TStockPeriodList& stock = farm.plan().StockPeriods().AllUnits();
    // The fill handler throws when the run asks for the stock, so the failure comes from inside
    // the run, after it has changed shared state.
    stock.SetOnFill([](TPeriodList&) { throw Error("stock failed"); });
    stock.Touch();
    TModelPeriodList& list = farm.blocks[0]->ModelPeriods();
    list.Touch();
    EXPECT_THROW(list.EnsureFilled(), Error);
    // What the run switches on must be undone while the exception passes through: the running
    // mark, the farm's suppression, the undo log's flag and the open time keeper task. The list
    // stays stale, so a later read tries again.
    EXPECT_FALSE(list.Intact());
    EXPECT_FALSE(list.Running());
    EXPECT_FALSE(farm.farm.Suppressed());
    EXPECT_FALSE(UndoLog().NoRatify());
    EXPECT_EQ(&farm.root.TimeKeeper().Current(), &farm.root.TimeKeeper().Session());
}

TEST_F(MultiBlockPastureModelTest, PreModelTakesTheRunHandlerOff) {
    PastureFarm farm;
    TPastoralBlock& block = *farm.blocks[0];
    block.PreModel();
    block.ModelPeriods().ForceRun(true);
    // Without its handler the list has nothing to fill it, so even a forced run leaves it empty.
    EXPECT_EQ(block.ModelPeriods().Count(), 0);
    // Puts the handler back, and the same call then gives the 30 days of June. The two calls
    // belong together: a block left after PreModel() alone would not fill its list again.
    block.PostModel();
    block.ModelPeriods().ForceRun(true);
    EXPECT_EQ(block.ModelPeriods().Count(), 30);
}

}  // namespace
}  // namespace verdane::test
