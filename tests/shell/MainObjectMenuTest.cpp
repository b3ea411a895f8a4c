#include "shell/MainObjectMenu.h"

#include "MainCommandTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(MainObjectMenu, NewItemsFollowTheSelectionsTypeCode) {
    struct Case {
        char code;
        bool blockAndEnterprise;
        bool mob;
    };
    const Case cases[] = {{'B', true, false}, {'E', true, true},  {'K', true, false}, {'M', true, true},
                          {'P', true, false}, {'F', false, false}, {'A', false, false}, {'W', false, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(1, row.code));
        const TObjectMenuState state = ObjectMenuState(true, row.code);
        EXPECT_EQ(state.NewObject.Enabled, true);
        EXPECT_EQ(state.NewBlock.Enabled, row.blockAndEnterprise);
        EXPECT_EQ(state.NewEnterprise.Enabled, row.blockAndEnterprise);
        EXPECT_EQ(state.NewMob.Enabled, row.mob);
    }
    for (const auto& [anyFarm, code] : {std::pair{false, 'E'}, std::pair{true, '?'}}) {
        const TObjectMenuState state = ObjectMenuState(anyFarm, code);
        EXPECT_EQ(state.NewObject.Enabled, false);
        EXPECT_FALSE(state.NewBlock.Enabled.has_value());
        EXPECT_FALSE(state.NewEnterprise.Enabled.has_value());
        EXPECT_FALSE(state.NewMob.Enabled.has_value());
    }
}

class MainObjectMenuTest : public MainCommandTest {};

TEST_F(MainObjectMenuTest, NewMobOnASheepEnterpriseShowsOnlySheepClassesAndTheirSeparators) {
    TFarm& farm = addFarm("Home");
    auto& sheep = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    sheep.SetSpecies(TSpecies::spSheep);
    auto& dairy = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    dairy.SetSpecies(TSpecies::spDairy);
    TMob& cows = *dairy.Mobs().AddSpeciesItem(TSpecies::spDairy);

    site.selection.SetSelObject(&farm);
    EXPECT_EQ(NewMobSpecies(site.selection), std::nullopt);
    site.selection.SetSelObject(&cows);
    EXPECT_EQ(NewMobSpecies(site.selection), TSpecies::spDairy);
    site.selection.SetSelObject(&sheep);
    ASSERT_EQ(NewMobSpecies(site.selection), TSpecies::spSheep);

    // The submenu as the window builds it: each class, with a separator carrying the index of
    // the class after it where the sex changes.
    TStockClassList& classes = StockClasses();
    int shown = 0;
    int sheepClasses = 0;
    for (int i = 0; i < classes.Count(); ++i) {
        const bool isSheep = classes.GetItem(i)->Species() == TSpecies::spSheep;
        sheepClasses += isSheep ? 1 : 0;
        EXPECT_EQ(NewMobItemVisible(i, TSpecies::spSheep), isSheep) << "class " << i;
        shown += NewMobItemVisible(i, TSpecies::spSheep) ? 1 : 0;
        EXPECT_EQ(NewMobItemVisible(i, TSpecies::spDairy), classes.GetItem(i)->Species() == TSpecies::spDairy);
    }
    EXPECT_GT(sheepClasses, 0);
    EXPECT_EQ(shown, sheepClasses);
    EXPECT_FALSE(NewMobItemVisible(-1, TSpecies::spSheep));
    EXPECT_FALSE(NewMobItemVisible(classes.Count(), TSpecies::spSheep));
}

}  // namespace
}  // namespace verdane::test
