/*
 * Checks how an enterprise's list of mobs is written, read back, searched, added to and trimmed,
 * and how enterprises are merged or matched to a mob of another plan. The list tests work on the
 * fixture's own enterprise, where m_mob sits at index 0 and added mobs follow in order. Reading
 * replaces the list's contents, so mobs are fetched again by index after a read. The later tests
 * use a second enterprise or a second farm and check that links and names carry across.
 */
#include "herd/MobList.h"

#include "MobTestSupport.h"
#include "herd/Purchase.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Adds dairy mobs to the fixture's enterprise. The returned references point into its list, so
// they should not be used after a read or after that mob is deleted.
class MobListTest : public MobFixture {
protected:
    TMobList& mobs() { return m_enterprise->Mobs(); }
    TMob& addMob(const std::string& name) {
        TMob& mob = *mobs().AddSpeciesItem(TSpecies::spDairy);
        mob.Names().SetByCode(202006, name);
        return mob;
    }
};

TEST_F(MobListTest, EverySpeciesByteReadsAsADairyMob) {
    m_mob->Names().SetByCode(202006, "Cows");
    addMob("Heifers");
    MemoryStream s;
    mobs().WriteStream2(s);
    std::vector<std::uint8_t> bytes = s.Bytes();
    // The species byte of each mob follows the count and each mob's body.
    bytes[1] = static_cast<std::uint8_t>(TSpecies::spSheep);
    // Byte 0 is the count, byte 1 the first species, and the first body starts at byte 2. If that
    // body were 300 bytes long, the second species would be at byte 302.
    bytes[2 + m_mob->Size()] = static_cast<std::uint8_t>(TSpecies::spBeef);
    MemoryStream edited(bytes);
    mobs().ReadStream2(edited);
    ASSERT_EQ(mobs().Count(), 2);
    // Nothing left over shows that the changed species bytes did not alter how much is read for a
    // mob.
    EXPECT_EQ(edited.Remaining(), 0u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(dynamic_cast<TDairy*>(mobs().GetMob(i)), nullptr);
        EXPECT_EQ(mobs().GetMob(i)->Species(), TSpecies::spDairy);
    }
    EXPECT_EQ(mobs().GetMob(1)->Name(), "Heifers");
}

// A mob's write drops the gains before the month before the run (May for a June run); the
// stated size of the mob, its list and the farm is the size of what the write then holds, and
// asking it drops nothing.
TEST_F(MobListTest, TheStatedSizeForeseesTheGainsDroppedBeforeTheRun) {
    addMob("Heifers");
    const std::pair<const char*, TUndoObject*> objects[] = {
        {"mob", m_mob}, {"mobs", &mobs()}, {"farm", &m_farm}};
    // The write at the end of a pass drops the early gains, so they are set again before the next
    // object is measured.
    for (const auto& [name, object] : objects) {
        for (std::int32_t code : {202001, 202004, 202005, 202007}) {
            m_mob->Bwg().SetByCode(code, 0.5f);
            m_mob->BCSG().SetByCode(code, 0.25f);
        }
        // The size has to be asked before the write. Afterwards the old gains are gone, and a size
        // that wrongly counted them would still match.
        const std::size_t stated = object->Size();
        EXPECT_FLOAT_EQ(m_mob->GetBwg(202001), 0.5f) << name;
        MemoryStream s;
        object->WriteStream2(s);
        EXPECT_EQ(stated, s.Size()) << name;
        // 202004 and 202005 lie on either side of the limit: April is dropped and May is kept.
        EXPECT_FLOAT_EQ(m_mob->GetBwg(202004), 0.0f) << name;
        EXPECT_FLOAT_EQ(m_mob->GetBCSG(202005), 0.25f) << name;
    }
}

TEST_F(MobListTest, AnAgedMobTakesItsSourcesBreedsAndSexAfterReading) {
    m_mob->Names().SetByCode(202006, "Cows");
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    m_mob->MobClass().SireBreed().SetBreed(TBreedType::brKiwiX);
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TMob& aged = addMob("Yearlings");
    aged.SetOpenState(TOpenState::osAged);
    aged.SetOtherMob(m_mob);
    // The sex is made to differ from the source's on purpose, so that finding a heifer after the
    // read proves it was taken from the other mob.
    aged.MobClass().Sex().SetSex(TSexType::sxDairyBull);
    // Both forms are saved before either is read, because the first read already replaces the sex
    // set above.
    const std::string json = m_enterprise->ToJSON();
    MemoryStream tagged;
    mobs().WriteStream2(tagged);
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form);
        if (form == 0) {
            tagged.Seek(0);
            mobs().ReadStream2(tagged);
        } else {
            MemoryStream text(json);
            m_enterprise->ReadJSON(text);
        }
        ASSERT_EQ(mobs().Count(), 2);
        TMob& read = *mobs().GetMob(1);
        // The link has to lead to the mob now in the list at index 0.
        EXPECT_EQ(read.OtherMob(), mobs().GetMob(0));
        EXPECT_EQ(read.MobClass().DamBreed().Breed(), TBreedType::brJersey1);
        EXPECT_EQ(read.MobClass().SireBreed().Breed(), TBreedType::brKiwiX);
        EXPECT_EQ(read.MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    }
}

TEST_F(MobListTest, ADeletedMobIsNoOnesOtherMob) {
    TMob& aged = addMob("Yearlings");
    aged.SetOpenState(TOpenState::osAged);
    aged.SetOtherMob(m_mob);
    TMob& also = addMob("Two year olds");
    // This mob has a link but no aged open state, and its link has to be cleared all the same.
    also.SetOtherMob(m_mob);
    // Index 0 is m_mob, which is not used again after this.
    mobs().DeleteItem(0);
    EXPECT_EQ(aged.OtherMob(), nullptr);
    EXPECT_EQ(also.OtherMob(), nullptr);
    EXPECT_EQ(mobs().Count(), 2);
}

TEST_F(MobListTest, FindersPreferAnInitialName) {
    // By 202010 both mobs are called "Weaners", this one by renaming and the next from the start.
    // FindByName takes the earlier in the list, while FindByName1 prefers the one that began with
    // the name. FindByName1 also finds a mob by an initial name it no longer bears, or by its
    // extended name.
    TMob& renamed = addMob("Calves");
    renamed.Names().SetByCode(202009, "Weaners");
    TMob& weaners = addMob("Weaners");
    EXPECT_EQ(mobs().FindByName1("Weaners", 202010), &weaners);
    EXPECT_EQ(mobs().FindByName("Weaners", 202010), &renamed);
    EXPECT_EQ(mobs().FindByName1("Calves", 202010), &renamed);
    EXPECT_EQ(mobs().FindByExtendedName("Calves -> Weaners"), &renamed);
    EXPECT_EQ(mobs().FindByName1("Calves -> Weaners", 202010), &renamed);
    EXPECT_EQ(mobs().FindByName1("Bulls", 202010), nullptr);
    EXPECT_EQ(mobs().MobByName("Calves -> Weaners"), &renamed);
    weaners.SetMixedAge(false);
    // The old entry shows that the names are replaced and not appended to.
    std::vector<std::string> names{"old"};
    mobs().FindAgeingMobs(names);
    EXPECT_EQ(names, std::vector<std::string>{"Weaners"});
}

TEST_F(MobListTest, LikeMobsAreNamedWithTheirEnterprise) {
    m_enterprise->SetName("Dairy");
    m_mob->Names().SetByCode(202006, "Cows");
    addMob("Heifers");
    TMob& bulls = addMob("Bulls");
    bulls.MobClass().Sex().SetSex(TSexType::sxDairyBull);
    addMob("");
    std::vector<std::string> names;
    // The mob asked about, the bulls with their different sex and the mob with an empty name are
    // left out, which leaves the heifers.
    mobs().FindLikeMobs(*m_mob, names, false, true, 202006);
    EXPECT_EQ(names, std::vector<std::string>{"Dairy: Heifers"});
}

TEST_F(MobListTest, HeiferCalvesOfAYearOrMoreAreNotReused) {
    m_mob->MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    m_mob->SetAdjustMatureWt(1.2f);
    // This mob has the wanted name and sex, so its start age of 12 months is what rules it out.
    TMob& old = addMob("Heifer Calves");
    old.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    old.SetMixedAge(false);
    old.SetStartAge(12);
    const int before = mobs().Count();
    TMob* calves = mobs().FindOrCreateHeiferCalves(*m_mob, date(2020, 8, 15));
    ASSERT_NE(calves, &old);
    EXPECT_EQ(mobs().Count(), before + 1);
    EXPECT_EQ(calves->Name(), "Heifer Calves");
    // Birth in August is two months after the June start of the run, so the age at the start is 6
    // - 8 = -2.
    EXPECT_EQ(calves->StartAge(), -2);
    EXPECT_FALSE(calves->MixedAge());
    EXPECT_EQ(calves->MobClass().DamBreed().Breed(), TBreedType::brJersey1);
    EXPECT_FLOAT_EQ(calves->AdjustMatureWt(), 1.2f);
    // The new mob opens empty but already has a gain for its month of birth.
    EXPECT_EQ(calves->Events().Initial().Number(), 0);
    EXPECT_GT(calves->GetBwg(202008), 0);
    EXPECT_TRUE(m_root.TreeAddedTo());
    EXPECT_EQ(mobs().FindOrCreateHeiferCalves(*m_mob, date(2020, 8, 15)), calves);
    TMob* bobbies = mobs().FindOrCreateBobbyCalves(*m_mob, date(2020, 8, 15));
    EXPECT_EQ(bobbies->Name(), "Bobby Calves");
    EXPECT_TRUE(static_cast<TDairy*>(bobbies)->IsBobbyCalves());
    // A later birth date still finds the same bobby mob.
    EXPECT_EQ(mobs().FindOrCreateBobbyCalves(*m_mob, date(2020, 9, 1)), bobbies);
    TMob* bulls = mobs().FindOrCreateSeasonalCalves(*m_mob, false, "Bull Calves");
    EXPECT_EQ(bulls->MobClass().Sex().Sex(), TSexType::sxDairyBull);
    // The name decides: asking for heifers under "Bull Calves" returns the existing bull mob and
    // does not create another.
    EXPECT_EQ(mobs().FindOrCreateSeasonalCalves(*m_mob, true, "Bull Calves"), bulls);
}

TEST_F(MobListTest, TheVisibleMobsAreRebuiltAfterAChange) {
    // Asking once before the change matters, since it gets the visible set built and lets the next
    // count show that it was renewed.
    EXPECT_EQ(mobs().Visible().Count(), 1);
    addMob("Heifers");
    EXPECT_EQ(mobs().Visible().Count(), 2);
    EXPECT_EQ(mobs().Visible().GetMob(1)->Name(), "Heifers");
}

TEST_F(MobListTest, StreamsCutAtEveryByteGiveTheFileError) {
    m_mob->Names().SetByCode(202006, "Cows");
    MemoryStream whole;
    mobs().WriteStream2(whole);
    // The cuts run from an empty stream to one byte short of the whole. The same list is read into
    // every time, so a failed read has to leave it fit for the next one.
    for (std::size_t cut = 0; cut < whole.Size(); ++cut) {
        MemoryStream s(std::vector<std::uint8_t>(
            whole.Bytes().begin(), whole.Bytes().begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_THROW(mobs().ReadStream2(s), FileError) << cut;
    }
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

using EnterpriseMobsTest = MobFixture;

TEST_F(EnterpriseMobsTest, MergingCopiesTheMobsWithTheirAgeingLinks) {
    TEnterpriseList& enterprises = m_farm.Plan()->Enterprises();
    m_enterprise->SetName("Dairy");
    auto& other = *static_cast<TEnterprise*>(enterprises.AddItem());
    other.SetName("Young stock");
    TMob& calves = *other.Mobs().AddSpeciesItem(TSpecies::spDairy);
    calves.Names().SetByCode(202006, "Calves");
    TMob& yearlings = *other.Mobs().AddSpeciesItem(TSpecies::spDairy);
    yearlings.Names().SetByCode(202006, "Yearlings");
    // Only the other mob is set here, not an aged open state, and the link still has to survive
    // the merge.
    yearlings.SetOtherMob(&calves);
    m_enterprise->MergeFrom(other);
    ASSERT_EQ(m_enterprise->Mobs().Count(), 3);
    EXPECT_EQ(m_enterprise->Mobs().GetMob(2)->Name(), "Yearlings");
    // After the merge the calves are at index 1 and the yearlings at 2, behind the enterprise's
    // own mob. The link has to lead to the calves in the receiving list.
    EXPECT_EQ(m_enterprise->Mobs().GetMob(2)->OtherMob(), m_enterprise->Mobs().GetMob(1));
    // The enterprise merged from takes the name of the one it was merged into.
    EXPECT_EQ(other.Name(), "Dairy");
    EXPECT_FALSE(other.Merging());
}

TEST_F(EnterpriseMobsTest, AMobOfAnotherPlanFindsItsEnterprise) {
    m_enterprise->SetName("Herd");
    TFarm& next = *m_root.AddFarm();
    TEnterpriseList& enterprises = next.Plan()->Enterprises();
    // The new plan ends up with one enterprise, named after the mob's own.
    TEnterprise* created = enterprises.FindEnterpriseFor(*m_mob);
    EXPECT_EQ(created->Name(), "Herd");
    EXPECT_EQ(enterprises.Count(), 1);
    auto& other = *static_cast<TEnterprise*>(enterprises.AddItem());
    TMob& continued = *other.Mobs().AddSpeciesItem(TSpecies::spDairy);
    // A mob that continues m_mob outweighs a matching enterprise name. Once the template is
    // cleared, the name decides again.
    continued.SetExtendTemplate(m_mob);
    EXPECT_EQ(enterprises.FindEnterpriseFor(*m_mob), &other);
    continued.SetExtendTemplate(nullptr);
    EXPECT_EQ(enterprises.FindEnterpriseFor(*m_mob), created);
}

}  // namespace
}  // namespace verdane::test
