/*
 * Checks a list that holds one entry for each pair of enterprise name and mob name. FillFromFarm
 * walks a plan and finds or creates the entry for each mob, so filling again updates the entries
 * instead of adding more. The fixture gives two enterprises a mob of the same name, which only the
 * enterprise part of the key keeps apart.
 */
#include "screens/18-herd/UUniqueMobs.h"

#include "../../herd/MobTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// A plan of two enterprises, "Dairy" with the fixture's mob and "Young", each holding a mob
// "Heifers".
class UniqueMobsTest : public MobFixture {
protected:
    UniqueMobsTest() {
        m_enterprise->SetName("Dairy");
        name(*m_mob, "Heifers");
        m_young = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_young->SetName("Young");
        m_youngHeifers = addMob(*m_young, "Heifers");
    }
    void name(TMob& mob, const std::string& text) {
        mob.Names().SetByCode(m_farm.FarmCal()->Display()->Start1Code(), text);
    }
    TMob* addMob(TEnterprise& enterprise, const std::string& text) {
        TMob* mob = enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy);
        name(*mob, text);
        return mob;
    }

    TEnterprise* m_young = nullptr;
    TMob* m_youngHeifers = nullptr;
    TUniqueMobList m_list;
};

TEST_F(UniqueMobsTest, NullPlanLeavesTheListAsItWas) {
    // An entry made by name alone has no mob behind it, so its ActualMob is null; the fill from a
    // null plan must neither remove nor alter it.
    m_list.FindOrCreateByName("Dairy", "Cows");
    m_list.FillFromFarm(nullptr);
    ASSERT_EQ(m_list.Count(), 1);
    EXPECT_EQ(m_list.GetUniqueMob(0)->Name(), "Dairy: Cows");
    EXPECT_EQ(m_list.GetUniqueMob(0)->ActualMob, nullptr);
}

TEST_F(UniqueMobsTest, EnterprisesKeepTheirSameNamedMobsApart) {
    m_list.FillFromFarm(m_farm.Plan());
    ASSERT_EQ(m_list.Count(), 2);
    EXPECT_EQ(m_list.GetUniqueMob(0)->Name(), "Dairy: Heifers");
    EXPECT_EQ(m_list.GetUniqueMob(0)->ActualMob, m_mob);
    EXPECT_EQ(m_list.GetUniqueMob(1)->Name(), "Young: Heifers");
    EXPECT_EQ(m_list.GetUniqueMob(1)->MobName, "Heifers");
    EXPECT_EQ(m_list.GetUniqueMob(1)->ActualMob, m_youngHeifers);
    EXPECT_EQ(m_list.GetUniqueMob(1)->TargetMob, nullptr);
}

TEST_F(UniqueMobsTest, FillingTwiceAddsNothingAndTakesTheLaterMob) {
    // A second "Heifers" in the same enterprise shares the key of the fixture's mob, so the count
    // stays at two and the entry points to the mob that was added later.
    TMob* second = addMob(*m_enterprise, "Heifers");
    m_list.FillFromFarm(m_farm.Plan());
    ASSERT_EQ(m_list.Count(), 2);
    EXPECT_EQ(m_list.GetUniqueMob(0)->ActualMob, second);
    TUniqueMob* first = m_list.GetUniqueMob(0);
    // Cleared so that the next fill has to set it again; the pointer check below shows that the
    // entry itself was reused.
    first->ActualMob = nullptr;
    m_list.FillFromFarm(m_farm.Plan());
    ASSERT_EQ(m_list.Count(), 2);
    EXPECT_EQ(m_list.GetUniqueMob(0), first);
    EXPECT_EQ(first->ActualMob, second);
}

TEST_F(UniqueMobsTest, NamesDifferingInCaseStaySeparate) {
    // The new mob belongs to the first enterprise, so its entry comes at index 1 and moves "Young:
    // Heifers" to index 2.
    addMob(*m_enterprise, "heifers");
    m_list.FillFromFarm(m_farm.Plan());
    ASSERT_EQ(m_list.Count(), 3);
    EXPECT_EQ(m_list.GetUniqueMob(1)->Name(), "Dairy: heifers");
    // The pair already exists, so the call returns that entry and the count stays at three.
    EXPECT_EQ(&m_list.FindOrCreateByName("Young", "Heifers"), m_list.GetUniqueMob(2));
    EXPECT_EQ(m_list.Count(), 3);
    m_list.Clear();
    EXPECT_EQ(m_list.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
