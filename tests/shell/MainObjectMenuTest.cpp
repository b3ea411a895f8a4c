/*
 * Checks which New items of the object menu are enabled and which entries of the New Mob submenu
 * are visible. The first test feeds type codes straight to ObjectMenuState and needs no farm. The
 * second takes the species from the selection through NewMobSpecies, passes it with entries built
 * here to NewMobVisibility, and compares the answer with the stock class catalogue. It then asks
 * NewMobItemVisible about single classes, which has to agree with the same catalogue.
 */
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
    // F, A and W still enable New Object while the other three items are explicitly disabled. Of
    // the codes listed, just E and M allow a new mob.
    const Case cases[] = {{'B', true, false},  {'E', true, true},  {'K', true, false},
                          {'M', true, true},   {'P', true, false}, {'F', false, false},
                          {'A', false, false}, {'W', false, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(1, row.code));
        const TObjectMenuState state = ObjectMenuState(true, row.code);
        EXPECT_EQ(state.NewObject.Enabled, true);
        EXPECT_EQ(state.NewBlock.Enabled, row.blockAndEnterprise);
        EXPECT_EQ(state.NewEnterprise.Enabled, row.blockAndEnterprise);
        EXPECT_EQ(state.NewMob.Enabled, row.mob);
    }
    // Two ways to fall outside the table: no farm, even with the otherwise valid code E, and a
    // code the table does not hold. The three specific items then carry no value at all, which is
    // not the same as the false expected above.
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

    // The farm gives no species, while the dairy mob gives dairy although the sheep enterprise
    // comes first in the plan.
    site.selection.SetSelObject(&farm);
    EXPECT_EQ(NewMobSpecies(site.selection), std::nullopt);
    site.selection.SetSelObject(&cows);
    EXPECT_EQ(NewMobSpecies(site.selection), TSpecies::spDairy);
    site.selection.SetSelObject(&sheep);
    ASSERT_EQ(NewMobSpecies(site.selection), TSpecies::spSheep);

    // The submenu as the window builds it: the classes in catalogue order, a separator where the
    // sex changes.
    TStockClassList& classes = StockClasses();
    std::vector<TNewMobEntry> entries;
    for (int i = 0; i < classes.Count(); ++i) {
        if (i > 0 && classes.GetItem(i)->Sex() != classes.GetItem(i - 1)->Sex())
            entries.push_back({true, 0});
        entries.push_back({false, i});
    }
    const std::vector<bool> visible = NewMobVisibility(entries, NewMobSpecies(site.selection));
    ASSERT_EQ(visible.size(), entries.size());
    int shownSeparators = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A separator has no class of its own and is judged by the entry after it. Reading i + 1
        // stays in range because a separator is pushed just before a class entry, so it is never
        // the last one.
        const int stockClass =
            entries[i].Separator ? entries[i + 1].StockClass : entries[i].StockClass;
        EXPECT_EQ(visible[i], classes.GetItem(stockClass)->Species() == TSpecies::spSheep)
            << "entry " << i;
        if (entries[i].Separator && visible[i]) ++shownSeparators;
    }
    EXPECT_GT(shownSeparators, 0) << "the sheep classes have more than one sex";
    // The separator that leads into the first class of another species stays hidden.
    for (std::size_t i = 1; i + 1 < entries.size(); ++i)
        if (entries[i].Separator && !visible[i]) {
            EXPECT_NE(classes.GetItem(entries[i + 1].StockClass)->Species(), TSpecies::spSheep);
        }
    // Without a species the whole list is hidden, but it keeps its length so that flags and
    // entries still match by index.
    EXPECT_EQ(NewMobVisibility(entries, std::nullopt), std::vector<bool>(entries.size(), false));

    int shown = 0;
    int sheepClasses = 0;
    for (int i = 0; i < classes.Count(); ++i) {
        const bool isSheep = classes.GetItem(i)->Species() == TSpecies::spSheep;
        sheepClasses += isSheep ? 1 : 0;
        EXPECT_EQ(NewMobItemVisible(i, TSpecies::spSheep), isSheep) << "class " << i;
        shown += NewMobItemVisible(i, TSpecies::spSheep) ? 1 : 0;
        EXPECT_EQ(NewMobItemVisible(i, TSpecies::spDairy),
                  classes.GetItem(i)->Species() == TSpecies::spDairy);
    }
    // With no sheep class in the catalogue the two counts would agree as 0 == 0 and prove nothing.
    EXPECT_GT(sheepClasses, 0);
    EXPECT_EQ(shown, sheepClasses);
    // These are the nearest indexes outside 0 to Count() - 1, and both have to answer false.
    EXPECT_FALSE(NewMobItemVisible(-1, TSpecies::spSheep));
    EXPECT_FALSE(NewMobItemVisible(classes.Count(), TSpecies::spSheep));
}

}  // namespace
}  // namespace verdane::test
