/*
 * Checks the species groups of a plan, which are views on the plan's enterprises sorted by
 * species. GetGroup refills a stale group from the plan, while the group's own readers work on the
 * last fill. Mobs and units are then read through the enterprises a group holds, and each group
 * draws its own icon.
 */
#include "farm/SpeciesGroupList.h"

#include "Common/VerdanePalette.h"
#include "FarmTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/canvas/Bitmap.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class SpeciesGroupListTest : public ::testing::Test {
protected:
    TSpeciesGroupList& groups() { return m_farm.Plan()->SpeciesGroups(); }
    // The species text doubles as the enterprise's name; the test that needs two dairy enterprises
    // passes a name of its own for the second.
    TEnterprise& add(TSpecies species) {
        return *m_farm.Plan()->Enterprises().FindOrCreateEnterprise1(SpeciesToString(species),
                                                                     species);
    }

    TFarm m_farm{nullptr};
};

TEST_F(SpeciesGroupListTest, APlanHasFourGroupsAndADairyPlanOnlyDairy) {
    TEnterprise& dairy = add(TSpecies::spDairy);
    ASSERT_EQ(groups().Count(), 4);
    // The position in this array is the group index that GetGroup expects, so dairy is 3.
    const char* names[] = {"Sheep", "Beef", "Deer", "Dairy"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        TSpeciesGroup* group = groups().GetGroup(i);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Name(), names[i]);
        EXPECT_EQ(group->Code(), 'G');
        EXPECT_EQ(group->Any(), i == 3);
        EXPECT_EQ(group->Count(), i == 3 ? 1 : 0);
        // One true answer would fail the whole expression, so a group allows none of the four
        // actions.
        EXPECT_FALSE(group->CanDelete() || group->CanDuplicate() || group->CanRename() ||
                     group->CanScale());
        EXPECT_EQ(groups().IndexOf(group), i);
    }
    EXPECT_EQ(groups().GetGroup(3)->GetEnterprise(0), &dairy);
    // An index just past either end gives null, so callers can probe without checking the count
    // first.
    EXPECT_EQ(groups().GetGroup(4), nullptr);
    EXPECT_EQ(groups().GetGroup(-1), nullptr);
}

TEST_F(SpeciesGroupListTest, TheListIsRefilledOnlyThroughGetGroup) {
    add(TSpecies::spDairy);
    TSpeciesGroup& dairy = *groups().GetGroup(3);
    ASSERT_EQ(dairy.Count(), 1);
    TEnterprise* added = nullptr;
    {
        // Unnoticed by the plan, whose touch would refill the groups before marking them stale.
        const SuppressGuard quiet(m_farm.Plan()->Enterprises());
        added = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
    }
    // Marks the group stale but does not refill it: the count stays 1 and the new enterprise is
    // not yet visible.
    dairy.Touch();
    EXPECT_FALSE(dairy.Intact());
    EXPECT_EQ(dairy.Count(), 1);
    EXPECT_EQ(dairy.GetEnterprise(1), nullptr);
    // GetGroup refills the same object in place, so the reference taken earlier sees the new
    // enterprise too. It counts as dairy without its species having been set.
    EXPECT_EQ(groups().GetGroup(3)->Count(), 2);
    EXPECT_EQ(dairy.GetEnterprise(1), added);
    EXPECT_EQ(dairy.IndexOf(added), 1);
    // A change of the plan marks every group stale.
    added->SetSpecies(TSpecies::spBeef);
    added->SetCategory(2);
    EXPECT_FALSE(dairy.Intact());
    // Refilling moves the enterprise across: dairy falls from 2 back to 1 and beef gains its
    // first.
    EXPECT_EQ(groups().GetGroup(3)->Count(), 1);
    EXPECT_EQ(groups().GetGroup(1)->GetEnterprise(0), added);
}

TEST_F(SpeciesGroupListTest, MobsAndUnitsOfTheGroup) {
    m_farm.Plan()->Farmlets().List().AddItem();
    TEnterprise& dairy = add(TSpecies::spDairy);
    TEnterprise& second =
        *m_farm.Plan()->Enterprises().FindOrCreateEnterprise1("Young stock", TSpecies::spDairy);
    TMob& cows = *dairy.Mobs().AddSpeciesItem(TSpecies::spDairy);
    TMob& calves = *second.Mobs().AddSpeciesItem(TSpecies::spDairy);
    calves.SetInitialUnit(1);
    TSpeciesGroup& group = *groups().GetGroup(3);
    // Mob indexes run on across the enterprises: 0 is the mob of the first, 1 that of the second,
    // and 2 is past the end and gives null.
    EXPECT_EQ(group.MobCount(), 2);
    EXPECT_EQ(group.GetMob(0), &cows);
    EXPECT_EQ(group.GetMob(1), &calves);
    EXPECT_EQ(group.GetMob(2), nullptr);
    EXPECT_TRUE(group.GetVisibleForUnit(-1));
    EXPECT_TRUE(group.GetVisibleForUnitAll(1));
    EXPECT_EQ(group.GetCountForUnit(0), 1);
    EXPECT_EQ(group.GetCountForUnit(1), 1);
    // No GetGroup follows this move, so the unit answers must come from the mobs as they are now,
    // not from the last fill.
    calves.SetInitialUnit(0);
    EXPECT_FALSE(group.GetVisibleForUnitAll(1));
    EXPECT_FALSE(group.GetAnyForUnit(1));
    // Unit -1 matches mobs on any unit, so the dairy group answers true and the sheep group, which
    // has no mobs, false.
    EXPECT_TRUE(group.GetAnyForUnit(-1));
    EXPECT_FALSE(groups().GetGroup(0)->GetAnyForUnit(-1));
}

TEST_F(SpeciesGroupListTest, TheIconDrawsTheAnimalInSilverInAWhiteFrame) {
    // The corners keep the face colour of the list view, so the icon blends in when drawn there.
    const TColor background = VerdanePalette().ListView.Face();
    const struct {
        int group;
        int x, y;
        TColor color;
    } pixels[] = {
        {3, 0, 0, background}, {3, 20, 15, background}, {3, 2, 0, clBlack},  {3, 1, 7, clWhite},
        {3, 10, 7, clSilver},  {3, 3, 5, clBlack},      {3, 18, 7, clWhite}, {0, 10, 7, clSilver},
        {0, 17, 7, clWhite},   {2, 6, 1, clBlack},      {2, 6, 3, clSilver}, {1, 10, 7, clSilver},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(std::to_string(p.group) + ": " + std::to_string(p.x) + "," +
                     std::to_string(p.y));
        const Bitmap& icon = groups().GetGroup(p.group)->Image().GetBitmap();
        // A wrong size ends the test before any pixel is read; 21 by 16 makes (20, 15) the last
        // valid position.
        ASSERT_EQ(icon.Width(), 21);
        ASSERT_EQ(icon.Height(), 16);
        EXPECT_EQ(icon.Pixel(p.x, p.y), p.color);
    }
}

}  // namespace
}  // namespace verdane::test
