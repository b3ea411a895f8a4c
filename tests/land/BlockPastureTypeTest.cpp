/*
 * Checks what a pastoral block takes from its pasture type: its defaults when new, its initial
 * percentages, decay editing, the control percentage, and the area-weighted quality of a list of
 * blocks. The tests add blocks to a farm built afresh for each test and reach its types by index.
 * Blocks refer to the farm's own type objects, so a change to a type shows in the blocks that use
 * it, except in percentages a block has already stored.
 */
#include "LandTestSupport.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"

#include <gtest/gtest.h>

namespace verdane::test {

namespace {

class BlockPastureTypeTest : public ::testing::Test, public LandFarm {
protected:
    TPastureType& type(int i) { return *farm.PastureTypes().GetPastureType(i); }
};

TEST_F(BlockPastureTypeTest, ANewBlockTakesTheSecondTypeAndDairyDefault) {
    TPastoralBlock& block = addBlock("North");
    // Addresses are compared, so an equal copy of the second type would not pass.
    EXPECT_EQ(block.PastureType(), &type(1));
    EXPECT_EQ(block.Utilisation(), farm.Utilisations().GetUtilisation(1));
}

TEST_F(BlockPastureTypeTest, UnsetInitialPercentagesReadTheRunsFirstMonthAndStoreIt) {
    TPastoralBlock& block = addBlock("North");
    // The run starts in June: table C gives green 90, stem 0, so dead 10.
    EXPECT_FLOAT_EQ(block.InitialPctGreen(), 90.0f);
    EXPECT_FLOAT_EQ(block.InitialPctDead(), 10.0f);
    // Stored: a later change of the type's target does not move them.
    type(1).Controlled().SetGreen(6, 0, 70.0f);
    EXPECT_FLOAT_EQ(block.InitialPctGreen(), 90.0f);
    EXPECT_FLOAT_EQ(block.InitialPctStem(), 0.0f);
}

TEST_F(BlockPastureTypeTest, ABlockWithoutATypeAnswersNeutrally) {
    TPastoralBlock& block = addBlock("North");
    block.SetPastureType(nullptr);
    EXPECT_EQ(block.InitialPctGreen(), 0.0f);
    EXPECT_EQ(block.InitialPctDead(), 0.0f);
    EXPECT_FALSE(block.EditDecay());
    EXPECT_EQ(block.GetControlPct(3300.0f, 0.8f), 0.8f);
    // Nothing was stored: once a type is set, the unset values read it.
    block.SetPastureType(&type(3));
    EXPECT_FLOAT_EQ(block.InitialPctGreen(), 90.0f);  // table K, June
}

TEST_F(BlockPastureTypeTest, EditDecayAndControlPctComeFromTheType) {
    TPastoralBlock& block = addBlock("North");
    EXPECT_FALSE(block.EditDecay());
    type(1).SetEditDecay(true);
    EXPECT_TRUE(block.EditDecay());
    // The cover sets a cap on the share passed in: at 3000 the cap is 0.5, so 0.8 is cut to 0.5
    // while 0.3 passes unchanged. At 3400 nothing is left, even of a full share.
    const struct {
        float cover, pct, expected;
    } rows[] = {{3000, 0.8f, 0.5f}, {3000, 0.3f, 0.3f}, {2000, 0.9f, 0.9f}, {3400, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cover);
        EXPECT_FLOAT_EQ(block.GetControlPct(row.cover, row.pct), row.expected);
    }
}

TEST_F(BlockPastureTypeTest, ListQualitiesAreWeightedByBlockArea) {
    TPastoralBlock& north = addBlock("North", 30.0f);
    TPastoralBlock& south = addBlock("South", 10.0f);
    TPastoralBlock& bare = addBlock("Bare", 60.0f);
    north.SetPastureType(&type(0));
    south.SetPastureType(&type(3));
    bare.SetPastureType(nullptr);
    // The 60 ha block has no type and counts in neither the sum nor the divisor, so the weights
    // are 30 and 10 over 40, not over 100.
    const double quality =
        (type(0).GetQualCtrl(7, 0) * 30.0 + type(3).GetQualCtrl(7, 0) * 10.0) / 40;
    const double diet =
        (type(0).GetQualCtrlDiet(7, 0) * 30.0 + type(3).GetQualCtrlDiet(7, 0) * 10.0) / 40;
    EXPECT_NEAR(blocks().GetControlledQuality(7), quality, 1e-5);
    EXPECT_NEAR(blocks().GetControlledDietQuality(7), diet, 1e-5);
    north.SetPastureType(nullptr);
    south.SetPastureType(nullptr);
    // No typed area is left to divide by; the list answers 0.
    EXPECT_EQ(blocks().GetControlledQuality(7), 0.0f);
}

}  // namespace
}  // namespace verdane::test
