// The long-term switch on a whole farm with its own herd run and pasture model: what a plan
// takes from its run when going short-term, and the herd run again after every switch.
#include "FarmTestSupport.h"
#include "PlanResultsFarm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Warnings.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Holds copies of a block's figures rather than a reference to the block, so a snapshot taken
// before a switch stays as it was.
struct InitialState {
    float cover;
    float control;
    float green;
    float dead;
};

class LongTermSwitchTest : public ::testing::Test {
protected:
    LongTermSwitchTest() {
        // The state cleared here belongs to the class and not to one farm, so it would outlast
        // this fixture. It is cleared on the way in and on the way out to keep the tests
        // independent of their order.
        TGeneral::ClearLongTermSwitched();
        PlanResultsLayout layout;
        layout.months = 12;
        layout.blocks = 2;
        layout.cows = 60;
        PlanResultsFarm::build(farm, layout);
        // Blocks that start apart from one another and from where the run would take them.
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        blocks.GetBlock(0)->SetInitialControl(0.4f);
        blocks.GetBlock(1)->SetInitialControl(0.6f);
    }
    ~LongTermSwitchTest() override { TGeneral::ClearLongTermSwitched(); }

    TPlan& plan() { return *farm.Plan(); }
    std::vector<InitialState> blockStates() {
        std::vector<InitialState> states;
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(b);
            states.push_back({block.InitialCover(), block.InitialControl(), block.InitialPctGreen(),
                              block.InitialPctDead()});
        }
        return states;
    }
    // Every mob's stock results are there without a further read.
    void expectHerdRun() {
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
            for (int m = 0; m < mobs.Count(); ++m)
                EXPECT_TRUE(mobs.GetMob(m)->StockPeriods().AllUnits().Intact()) << "mob " << m;
        }
    }

    ScratchSettings settings;
    PastureSettingsGuard pasture;
    std::vector<std::string> warnings;
    // The handler appends to warnings through this, so warnings has to be declared above it.
    WarningHandler warningCatcher{[this](const std::string& text) { warnings.push_back(text); }};
    TFarmData root{nullptr};
    // Bound to the farm that root creates, so root has to be initialised first.
    TFarm& farm = *root.AddFarm();
};

TEST_F(LongTermSwitchTest, GoingLongTermLeavesTheBlocksAndRunsTheHerd) {
    const std::vector<InitialState> before = blockStates();
    farm.General().SetLongTerm(true);
    // Checked before any other read of results, so that a run started by such a read could not be
    // taken for the one made by the switch.
    expectHerdRun();
    const std::vector<InitialState> after = blockStates();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t b = 0; b < before.size(); ++b) {
        SCOPED_TRACE(b);
        // Exact comparison on purpose: the values must be left untouched, not worked out again to
        // something close.
        EXPECT_EQ(after[b].cover, before[b].cover);
        EXPECT_EQ(after[b].control, before[b].control);
        EXPECT_EQ(after[b].green, before[b].green);
        EXPECT_EQ(after[b].dead, before[b].dead);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LongTermSwitchTest, GoingShortTermStartsEveryBlockWhereTheLongTermRunStarts) {
    farm.General().SetLongTerm(true);
    // This is a reference into the plan's own results, so the figures are copied into expected
    // before the switch back. Control comes from where the model ends, the other three from where
    // the run starts.
    const TPastureData& run = plan().ModelPeriods().AllUnits().All().Data().Pasture();
    const InitialState expected{run.StartCover(), plan().Model().FinalControl(),
                                run.StartPctGreen(), run.StartPctDead()};
    // A run without results could give zeros, and the comparisons below would then prove little.
    ASSERT_GT(expected.cover, 0);
    farm.General().SetLongTerm(false);
    expectHerdRun();
    // One expected state serves every block, although the fixture started them apart at 0.4 and
    // 0.6.
    for (const InitialState& state : blockStates()) {
        EXPECT_NEAR(state.cover, expected.cover, 0.5f);
        EXPECT_NEAR(state.control, expected.control, 0.0005f);
        EXPECT_NEAR(state.green, expected.green, 0.05f);
        EXPECT_NEAR(state.dead, expected.dead, 0.05f);
    }
    // The warning of a switch back still shows, once.
    ASSERT_EQ(warnings.size(), 1u);
    // The farm is already short-term here, so the repeated call must not warn again.
    farm.General().SetLongTerm(false);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace verdane::test
