/*
 * Checks the helpers that walk a plan's mobs and pastoral blocks by recording the address of each
 * object they hand over and comparing the list with what was added. Comparing whole vectors tests
 * order, gaps and repeats at once. The fixture supplies the plan, and each test adds its own
 * enterprises, mobs or blocks.
 */
#include "farm/FarmWalks.h"

#include "EnterpriseMoneyTestSupport.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

class FarmWalksTest : public EnterpriseMoneyFixture {
protected:
    // Two mobs, an enterprise without mobs, then one mob.
    std::vector<TMob*> addMobs() {
        TEnterprise& first = addEnterprise();
        TMob* a = &addMob(first);
        TMob* b = &addMob(first);
        // The empty enterprise stands in the middle, so a walk that ended there would miss the
        // third mob.
        addEnterprise();
        TMob* c = &addMob(addEnterprise());
        return {a, b, c};
    }
    TPastoralBlock& addBlock() {
        return *static_cast<TPastoralBlock*>(plan().Blocks().PastoralList().AddItem());
    }
};

TEST_F(FarmWalksTest, ForEachMobVisitsEveryEnterpriseInOrderOnce) {
    const std::vector<TMob*> mobs = addMobs();
    std::vector<TMob*> visited;
    ForEachMob(plan(), [&visited](TMob& mob) { visited.push_back(&mob); });
    EXPECT_EQ(visited, mobs);
    visited.clear();
    // The second overload takes the enterprise list itself and must give the same walk as the
    // plan.
    ForEachMob(plan().Enterprises(), [&visited](TMob& mob) { visited.push_back(&mob); });
    EXPECT_EQ(visited, mobs);
}

TEST_F(FarmWalksTest, AnyMobStopsAtTheFirstThatHolds) {
    const std::vector<TMob*> mobs = addMobs();
    std::vector<TMob*> asked;
    const auto isSecond = [&](TMob& mob) {
        asked.push_back(&mob);
        return &mob == mobs[1];
    };
    EXPECT_TRUE(AnyMob(plan(), isSecond));
    // The second mob answers true, so the third is never asked. When none holds, all three are
    // asked and the result is false.
    EXPECT_EQ(asked, (std::vector<TMob*>{mobs[0], mobs[1]}));
    asked.clear();
    EXPECT_FALSE(AnyMob(plan(), [&](TMob& mob) {
        asked.push_back(&mob);
        return false;
    }));
    EXPECT_EQ(asked, mobs);
}

TEST_F(FarmWalksTest, TheMobsOfOneSpeciesAreThoseOfItsEnterprises) {
    const std::vector<TMob*> mobs = addMobs();
    // Every mob is of the dairy class; the enterprise's species decides.
    TEnterprise& sheep = *plan().Enterprises().GetEnterprise(0);
    // Turns the first enterprise, with two mobs, to sheep; the third mob stays dairy, and deer
    // finds nothing.
    sheep.SetSpecies(TSpecies::spSheep);
    const auto visitedOf = [&](TSpecies species) {
        std::vector<TMob*> visited;
        ForEachMobOfSpecies(plan().Enterprises(), species,
                            [&visited](TMob& mob) { visited.push_back(&mob); });
        return visited;
    };
    EXPECT_EQ(visitedOf(TSpecies::spSheep), (std::vector<TMob*>{mobs[0], mobs[1]}));
    EXPECT_EQ(visitedOf(TSpecies::spDairy), (std::vector<TMob*>{mobs[2]}));
    EXPECT_EQ(visitedOf(TSpecies::spDeer), std::vector<TMob*>{});
}

TEST_F(FarmWalksTest, PastoralBlocksAreWalkedInListOrder) {
    // With no blocks the answer is false even though the test would accept any block.
    EXPECT_FALSE(AnyPastoralBlock(plan(), [](TPastoralBlock&) { return true; }));
    TPastoralBlock* north = &addBlock();
    TPastoralBlock* south = &addBlock();
    std::vector<TPastoralBlock*> visited;
    ForEachPastoralBlock(plan(), [&visited](TPastoralBlock& block) { visited.push_back(&block); });
    EXPECT_EQ(visited, (std::vector<TPastoralBlock*>{north, south}));
    visited.clear();
    EXPECT_TRUE(AnyPastoralBlock(plan(), [&](TPastoralBlock& block) {
        visited.push_back(&block);
        return true;
    }));
    // South is not visited, as the walk ends at the first block accepted.
    EXPECT_EQ(visited, (std::vector<TPastoralBlock*>{north}));
}

}  // namespace
}  // namespace verdane::test
