// Both pasture models on a built-in pasture type, whose growth losses, senescence and decay act
// in the day loop: over every period the cover changes by the net growth less what was eaten.
#include "PastureModelFixture.h"
#include "farm/Blocks.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace verdane::test {
namespace {

struct Totals {
    double eaten = 0.0;
    double decay = 0.0;
    double lowestCover = 1e9;
};

// Covers per grazing hectare; a period without grazing area holds nothing to balance.
Totals expectBalanced(TModelPeriodList& list, const std::string& name) {
    Totals totals;
    TModelPeriodSet& all = list.All();
    float previousFinal = -1.0f;
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TModelData& data = period.Data();
        const float area = data.GetGrazeArea(TPeriodPos::ppMean);
        if (area <= 0.0f) continue;
        TPastureData& pasture = data.Pasture();
        const float days = static_cast<float>(period.Days());
        const float growth = pasture.Growth().Net2().Total() / area;
        const float eaten = period.Eaten() * days;
        const float residue = data.Feed().CropResidualDM().Total();
        SCOPED_TRACE(name + ", period " + std::to_string(i));
        EXPECT_NEAR(pasture.FinalCover() - pasture.StartCover(), growth - eaten + residue, 0.01f);
        // Each period starts from where the one before ended.
        if (previousFinal >= 0.0f) {
            EXPECT_NEAR(pasture.StartCover(), previousFinal, 0.01f);
        }
        previousFinal = pasture.FinalCover();
        totals.eaten += eaten * area;
        totals.decay += pasture.Growth().Decay2().Total();
        totals.lowestCover = std::min<double>(totals.lowestCover, pasture.FinalCover());
    }
    return totals;
}

class MassBalanceTest : public ::testing::Test {
protected:
    PastureSettingsGuard settings;
};

TEST_F(MassBalanceTest, EveryPeriodsCoverChangeIsNetGrowthLessWhatWasEaten) {
    for (const std::int32_t months : {12, 36}) {
        SCOPED_TRACE(std::to_string(months) + " months");
        PastureFarmSpec layout;
        layout.months = months;
        layout.blocks = 2;
        layout.builtInType = true;
        layout.growth = 45;
        layout.head = 45;  // 27 kg DM/ha a day on 20 ha
        PastureFarm farm(layout);
        farm.blocks[1]->Paddocks().List().SetInitialCover(3200);
        ASSERT_FALSE(farm.type->NoLoss());
        ASSERT_FALSE(farm.type->NoDecay());
        farm.fillResults();

        const Totals whole = expectBalanced(farm.wholeFarm(), "whole farm");
        EXPECT_GT(whole.eaten, 0.0);
        EXPECT_GT(whole.decay, 0.0);
        EXPECT_GE(whole.lowestCover, 0.0);
        for (std::size_t b = 0; b < farm.blocks.size(); ++b) {
            const Totals block =
                expectBalanced(farm.blocks[b]->ModelPeriods(), "block " + std::to_string(b));
            EXPECT_GT(block.eaten, 0.0);
            EXPECT_GT(block.decay, 0.0);
            EXPECT_GE(block.lowestCover, 0.0);
        }
    }
}

}  // namespace
}  // namespace verdane::test
