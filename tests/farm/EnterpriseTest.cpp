/*
 * Exercises TEnterprise and the list that holds it, using a real farm built in memory for each
 * test. Most tests add enterprises through the plan's list, put mobs in them, change one thing and
 * read the result back from the enterprise, the list, the plan or the farm. The storage tests
 * write an enterprise to a stream or build its bytes by hand, then read it into a freshly added
 * enterprise and compare. Legacy reading depends on two settings made before the read: the file
 * version, set through a ReadingFileScope, and the program version the farm was saved by. Cut or
 * impossible input must end in an exception.
 */
#include "farm/Enterprise.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "FarmTestSupport.h"
#include "farm/Allocation.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/MilkProdSeason.h"
#include "farm/Plan.h"
#include "finance/MilkContractList.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/MobClass.h"
#include "stock/PriceList.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The fixture is constructed anew for each test, so names, mobs, schedules and contracts set up in
// one test do not reach the next. The helpers return references to objects held by the farm's
// lists, and a test must not use one after deleting its item.
class EnterpriseTest : public ::testing::Test {
protected:
    TEnterpriseList& list() { return m_farm.Plan()->Enterprises(); }
    // AddItem returns a pointer to a more general type. The cast relies on this list creating
    // TEnterprise items.
    TEnterprise& add() { return *static_cast<TEnterprise*>(list().AddItem()); }
    TMob& addMob(TEnterprise& enterprise, const char* name, int unit = 0) {
        TMob& mob = *enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy);
        // The name is recorded against the first month of the run, so a test can give the same mob
        // a second name from a later month.
        mob.Names().SetByCode(runCode(), name);
        mob.SetInitialUnit(unit);
        return mob;
    }
    std::int32_t runCode() { return m_farm.FarmCal()->Run()->Start1Code(); }
    // Sets one half-season value in each of the four milk records and leaves its partner unset. A
    // reader that swaps early with late, fat with protein or one season with the other then gives
    // a wrong number.
    void fill(TEnterprise& enterprise) {
        enterprise.SetName("Herd");
        enterprise.SetHarrowbyShow(true);
        enterprise.SetCategory(4);
        enterprise.MilkLastSeason().Early().SetFat(100.0f);
        enterprise.MilkLastSeason().Late().SetProtein(20.0f);
        enterprise.MilkThisSeason().Early().SetProtein(30.0f);
        enterprise.MilkThisSeason().Late().SetFat(40.0f);
    }

    TFarm m_farm{nullptr};
};

TEST_F(EnterpriseTest, NewEnterprisesTakeTheFirstFreeName) {
    EXPECT_EQ(add().Name(), "Enterprise");
    EXPECT_EQ(add().Name(), "Enterprise 2");
    EXPECT_EQ(add().Name(), "Enterprise 3");
    // Items move down after a deletion. Removing index 0 leaves "Enterprise 2" and "Enterprise 3",
    // so index 1 now removes "Enterprise 3" and "Enterprise 2" remains.
    list().DeleteItem(0);
    list().DeleteItem(1);
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().GetEnterprise(0)->Name(), "Enterprise 2");
    // The plain name was freed by the first deletion, so it is used again before any number. A
    // scheme that counted the items would have given "Enterprise 2" a second time.
    EXPECT_EQ(add().Name(), "Enterprise");
    EXPECT_FALSE(list().GetEnterprise(0)->Loading());
}

TEST_F(EnterpriseTest, FindOrCreateBySpeciesAndName) {
    TEnterprise& dairy = add();
    // There is no beef enterprise yet, so one is created and named after its species. Asking again
    // must return that same object instead of adding another.
    TEnterprise* beef = list().FindOrCreateEnterprise(TSpecies::spBeef);
    ASSERT_NE(beef, nullptr);
    EXPECT_EQ(beef->Name(), "Beef");
    EXPECT_EQ(beef->Species(), TSpecies::spBeef);
    EXPECT_EQ(list().FindOrCreateEnterprise(TSpecies::spBeef), beef);
    // A new enterprise is dairy by default, so the one added first is found and nothing is
    // created.
    EXPECT_EQ(list().FindOrCreateEnterprise(TSpecies::spDairy), &dairy);
    // Both name and species take part in this search. The existing beef enterprise has another
    // name, so a second beef enterprise is made.
    TEnterprise* hill = list().FindOrCreateEnterprise1("Hill", TSpecies::spBeef);
    EXPECT_NE(hill, beef);
    EXPECT_EQ(hill->Name(), "Hill");
    EXPECT_EQ(list().FindOrCreateEnterprise1("Hill", TSpecies::spBeef), hill);
    EXPECT_EQ(list().FindByName("Hill"), hill);
    // The name comparison is case-sensitive, and a failed search gives null and adds nothing.
    EXPECT_EQ(list().FindByName("hill"), nullptr);
    EXPECT_EQ(list().GetCountBySpecies(TSpecies::spBeef), 2);
    EXPECT_EQ(list().GetCountBySpecies(TSpecies::spDeer), 0);
    EXPECT_EQ(list().GetEnterpriseBySpecies(TSpecies::spBeef, 1), hill);
    // The index counts within the species, from zero. With two beef enterprises, 1 is the last
    // valid index and 2 gives null.
    EXPECT_EQ(list().GetEnterpriseBySpecies(TSpecies::spBeef, 2), nullptr);
    // Beef appears once although two enterprises have it. The text must also follow a later change
    // of species, as the next lines check.
    EXPECT_EQ(m_farm.Plan()->SpeciesList(), "Dairy/Beef");
    dairy.SetSpecies(TSpecies::spSheep);
    EXPECT_EQ(m_farm.Plan()->SpeciesList(), "Sheep/Beef");
    EXPECT_TRUE(m_farm.GetAnyBySpecies({TSpecies::spSheep, TSpecies::spDeer}));
    EXPECT_FALSE(m_farm.GetAnyBySpecies({TSpecies::spDairy, TSpecies::spDeer}));
}

TEST_F(EnterpriseTest, MobsAreCountedAndFoundAcrossEnterprises) {
    TEnterprise& first = add();
    TEnterprise& second = add();
    TMob& cows = addMob(first, "Cows");
    TMob& heifers = addMob(second, "Heifers");
    TMob& calves = addMob(second, "Calves");
    EXPECT_EQ(list().MobCount(), 3);
    // Mob indexes run through the enterprises in list order: Cows is 0 in the first, then Heifers
    // is 1 and Calves is 2 in the second. One past the end gives null.
    EXPECT_EQ(list().GetMob(0), &cows);
    EXPECT_EQ(list().GetMob(2), &calves);
    EXPECT_EQ(list().GetMob(3), nullptr);
    EXPECT_EQ(list().MobIndexOf(&heifers), 1);
    EXPECT_EQ(list().FindMobByName("Calves"), &calves);
    // The search by name also accepts the long form, which is the enterprise name, a colon, a
    // space and the mob name. That form tells apart mobs with equal names in different
    // enterprises.
    EXPECT_EQ(list().FindMobByName("Enterprise 2: Heifers"), &heifers);
    EXPECT_EQ(list().FindMobByName("Bulls"), nullptr);
    EXPECT_EQ(list().FindMobByLongName("Enterprise: Cows"), &cows);
    EXPECT_EQ(heifers.LongName(), "Enterprise 2: Heifers");
    // Deleting an enterprise deletes its mobs first.
    list().DeleteItem(1);
    EXPECT_EQ(second.Mobs().Count(), 0);
    EXPECT_EQ(list().MobCount(), 1);
}

TEST_F(EnterpriseTest, AMobIsNamedByItsNamesOverTheDisplayRange) {
    TMob& mob = addMob(add(), "Calves");
    // Month index 3 is the fourth month of the run. The mob then has two names within the
    // displayed months, and Name joins them in time order with an arrow.
    mob.Names().SetByCode(m_farm.FarmCal()->Run()->Months().GetMonth(3)->Code(), "Heifers");
    EXPECT_EQ(mob.Name(), "Calves -> Heifers");
    EXPECT_EQ(mob.Species(), TSpecies::spDairy);
    EXPECT_TRUE(mob.Visible());
    // A negative unit is stored as 0, so code that reads the initial unit never sees the -2.
    mob.SetInitialUnit(-2);
    EXPECT_EQ(mob.InitialUnit(), 0);
}

TEST_F(EnterpriseTest, TheMonitoringColourFollowsThePositionModuloEight) {
    std::vector<TEnterprise*> added;
    // Nine enterprises take positions 0 to 8. Position 8 modulo 8 is 0, so the ninth repeats the
    // first one's colour.
    for (int i = 0; i < 9; ++i) added.push_back(&add());
    EXPECT_EQ(added[0]->HarrowbyColor(), RGB(192, 192, 160));
    EXPECT_EQ(added[1]->HarrowbyColor(), RGB(160, 176, 192));
    EXPECT_EQ(added[7]->HarrowbyColor(), RGB(176, 176, 160));
    EXPECT_EQ(added[8]->HarrowbyColor(), added[0]->HarrowbyColor());
    // An enterprise that belongs to no list has no position to work from, and it gets the same
    // colour as position 0.
    TEnterprise outside(nullptr);
    EXPECT_EQ(outside.HarrowbyColor(), RGB(192, 192, 160));
}

TEST_F(EnterpriseTest, VisibilityByUnit) {
    m_farm.Plan()->Farmlets().List().AddItem();
    m_farm.Plan()->Farmlets().List().AddItem();
    TEnterprise& empty = add();
    EXPECT_TRUE(empty.Visible());
    // A unit of -1 does not narrow the view to one farmlet, so even an enterprise without mobs is
    // visible.
    EXPECT_TRUE(empty.GetVisibleForUnit(-1));
    EXPECT_FALSE(empty.GetVisibleForUnit(0));
    // Without mobs, the default unit decides where the enterprise shows. It was hidden for unit 0
    // above and now appears for unit 1.
    empty.SetDefaultUnit(1);
    EXPECT_TRUE(empty.GetVisibleForUnit(1));
    EXPECT_TRUE(empty.GetVisibleForUnitAll(1));
    TEnterprise& herd = add();
    // Once there are mobs, their units decide. The only mob starts in unit 2, so units 0 and 1 are
    // refused by both queries.
    addMob(herd, "Cows", 2);
    for (int unit : {0, 1}) {
        EXPECT_FALSE(herd.GetVisibleForUnit(unit)) << unit;
        EXPECT_FALSE(herd.GetVisibleForUnitAll(unit)) << unit;
    }
    EXPECT_TRUE(herd.GetVisibleForUnit(2));
    EXPECT_TRUE(herd.GetVisibleForUnitAll(2));
}

TEST_F(EnterpriseTest, RenameWarningsNameTheUnloadedFarms) {
    // The flag selects the wording: false is a rename, which can still be cancelled, and true is a
    // merge, which only recommends checking the transfers afterwards.
    EXPECT_EQ(TEnterprise::RenameWarning({"Hill"}, false),
              "Renaming this enterprise will break existing transfers between it and Hill. To "
              "avoid this, click Cancel and load Hill before renaming this enterprise.");
    EXPECT_EQ(TEnterprise::RenameWarning({"Hill"}, true),
              "Merging this enterprise will break existing transfers between it and Hill. We "
              "recommend that you load Hill and check the transfers.");
    // With several farms the names are joined by commas, and a name containing a space is put in
    // quotes. "Low Farm" is quoted while Hill is left bare.
    EXPECT_EQ(TEnterprise::RenameWarning({"Hill", "Low Farm"}, false),
              "Renaming this enterprise will break existing transfers between it and the "
              "following unloaded farms: Hill,\"Low Farm\". To avoid this, click Cancel and load "
              "the other farms before renaming this enterprise.");
    EXPECT_EQ(TEnterprise::RenameWarning({"Hill", "Dale"}, true),
              "Merging this enterprise will break existing transfers between it and the "
              "following unloaded farms: Hill,Dale. We recommend that you load these farms and "
              "check the transfers.");
    // When no farm is unloaded there is nothing to warn about, and the text is empty.
    EXPECT_EQ(TEnterprise::RenameWarning({}, false), "");
}

TEST_F(EnterpriseTest, TheLastSelectedObjectIsAnEnterpriseBeforeItsMobs) {
    TEnterprise& enterprise = add();
    TMob& mob = addMob(enterprise, "Cows");
    m_farm.SetLastSelectedID("E");
    EXPECT_EQ(m_farm.LastSelectedObject(), &enterprise);
    m_farm.SetLastSelectedID("M");
    EXPECT_EQ(m_farm.LastSelectedObject(), &mob);
    // Both counts are made non-zero first, because otherwise the zeros expected after clearing
    // would prove nothing.
    enterprise.SetTreeViewCount(3);
    mob.SetTreeViewCount(2);
    m_farm.ClearTreeViewCounts();
    EXPECT_EQ(enterprise.TreeViewCount(), 0);
    EXPECT_EQ(mob.TreeViewCount(), 0);
}

// The plan's schedule follows its enterprises: the first one's set, "(multiple)" when the names
// differ, and an enterprise with no set of its own takes the farm's first.
TEST_F(EnterpriseTest, ThePlanNamesAndIndexesTheEnterprisesSchedule) {
    TPlan& plan = *m_farm.Plan();
    TPriceList& sets = m_farm.Schedules();
    // Any sets the farm starts with are removed, so that the case of no schedule at all can be
    // checked: index -1 and an empty name.
    sets.Clear();
    EXPECT_EQ(plan.ScheduleIndex1(), -1);
    EXPECT_EQ(plan.ScheduleName(), "");
    for (const char* name : {"A", "B", "C"})
        static_cast<TStoreObject*>(sets.AddItem())->SetName(name);
    // With sets but no enterprises, the index falls back to the first set while the name stays
    // empty. The two answers are not derived from each other.
    EXPECT_EQ(plan.ScheduleIndex1(), 0);
    EXPECT_EQ(plan.ScheduleName(), "");

    TEnterprise& first = add();
    TEnterprise& second = add();
    TEnterprise& third = add();
    EXPECT_EQ(plan.ScheduleName(), "A");
    // Only the second enterprise gets a set of its own. The first and third still use A, so the
    // names differ, yet the index stays 0 because it comes from the first enterprise.
    second.SetSchedule(sets.GetItem(1));
    EXPECT_EQ(plan.ScheduleName(), "(multiple)");
    EXPECT_EQ(plan.ScheduleIndex1(), 0);
    first.SetSchedule(sets.GetItem(2));
    second.SetSchedule(sets.GetItem(2));
    third.SetSchedule(sets.GetItem(2));
    EXPECT_EQ(plan.ScheduleName(), "C");
    EXPECT_EQ(plan.ScheduleIndex1(), 2);
    // The first enterprise now uses B and the others C. The index is 1, the first one's set, even
    // though most enterprises use index 2.
    first.SetSchedule(sets.GetItem(1));
    EXPECT_EQ(plan.ScheduleIndex1(), 1);
}

// A new enterprise is paid under the farm's first milk contract, or none while the farm has none;
// a chosen contract survives both stored forms as a reference into the farm's list.
TEST_F(EnterpriseTest, TheMilkContractDefaultsToTheFarmsFirstAndRoundTrips) {
    TMilkContractList& contracts = m_farm.MilkContracts();
    // The list has to be empty before the first add, or the new enterprise would find a contract
    // to default to.
    contracts.Clear();
    EXPECT_EQ(add().MilkContract(), nullptr);

    TMilkContract* first = contracts.AddSimpleContract();
    TMilkContract* second = contracts.AddBrazilContract();
    TEnterprise& source = add();
    EXPECT_EQ(source.MilkContract(), first);
    // The second contract is chosen because the default is the first. A copy that lost the
    // reference would fall back to the first and fail the comparison below.
    source.SetMilkContract(second);
    EXPECT_EQ(source.MilkContract(), second);

    MemoryStream tagged;
    source.WriteStream2(tagged);
    // Writing leaves the position at the end of the stream, so it must go back to the start before
    // the read.
    tagged.Seek(0);
    TEnterprise& fromTagged = add();
    fromTagged.ReadStream2(tagged);
    MemoryStream text(source.ToJSON());
    TEnterprise& fromJSON = add();
    fromJSON.ReadJSON(text);
    for (TEnterprise* copy : {&fromTagged, &fromJSON}) {
        // Reading restores a stored reference, and this call turns it into the contract in the
        // farm's list. It therefore has to come after the farm's contracts are in place.
        copy->ResolveMilkContract();
        EXPECT_EQ(copy->MilkContract(), second);
    }
    // An explicit null is a choice of its own. It must stay null even though the farm has
    // contracts that a new enterprise would default to.
    source.SetMilkContract(nullptr);
    EXPECT_EQ(source.MilkContract(), nullptr);
}

TEST_F(EnterpriseTest, TheTaggedAndJSONFormsRoundTrip) {
    TEnterprise& source = add();
    fill(source);
    addMob(source, "Cows");
    MemoryStream tagged;
    source.WriteStream2(tagged);
    // Size must predict exactly the number of bytes written, and the check below that nothing
    // remains holds the reader to the same length.
    EXPECT_EQ(tagged.Size(), source.Size());
    tagged.Seek(0);
    TEnterprise& fromTagged = add();
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(tagged.Remaining(), 0u);
    const std::string json = source.ToJSON();
    MemoryStream text(json);
    TEnterprise& fromJSON = add();
    fromJSON.ReadJSON(text);
    for (TEnterprise* copy : {&fromTagged, &fromJSON}) {
        EXPECT_EQ(copy->Name(), "Herd");
        EXPECT_TRUE(copy->HarrowbyShow());
        EXPECT_EQ(copy->Category(), 4);
        EXPECT_EQ(copy->MilkThisSeason().Late().Fat(), 40.0f);
        // The source has 100 fat and no protein in this record, so its solids come to 100.
        EXPECT_EQ(copy->MilkLastSeason().Early().Solids(), 100.0f);
        ASSERT_EQ(copy->Mobs().Count(), 1);
        EXPECT_EQ(copy->Mobs().GetMob(0)->Name(), "Cows");
        // The lifetime ID travels with the stored form, so a copy read back has the source's
        // identity and not the one it was given when added.
        EXPECT_EQ(copy->LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    }
    EXPECT_EQ(fromJSON.ToJSON(), json);
    const nlohmann::json parsed = nlohmann::json::parse(json);
    for (const char* key :
         {"name", "mobs", "harrowbyShow", "category", "exclusions", "milkLastSeason",
          "milkThisSeason", "milkContract", "schedule", "lifetimeID"})
        EXPECT_TRUE(parsed.contains(key)) << key;
    ASSERT_EQ(parsed["mobs"].size(), 1u);
    EXPECT_EQ(parsed["mobs"][0]["names"][0]["value"], "Cows");
}

// The enterprise body of a legacy file of version v, as that version laid it out.
Bytes legacyBody(std::int16_t v, std::int32_t schedule = 5, std::int32_t contract = 7) {
    // Each condition adds the fields that appeared after the version it names, so the order here
    // is the order in the stream. A field in the wrong place would shift everything read after it.
    Bytes b;
    if (v > 6302) b.i32(0);
    b.text("Herd").i32(0);
    if (v > 6131) b.u8(1);
    if (v > 6325) {
        // Each pair starts with the fat the tests look for: 100 for last season's early part, then
        // 30 and 40 for this season's early and late parts.
        b.f32(100.0f).f32(10.0f).f32(20.0f).f32(2.0f);
        b.f32(30.0f).f32(3.0f);
        // Version 6326 alone has three pairs instead of four, so this season's late values stay at
        // zero for it.
        if (v != 6326) b.f32(40.0f).f32(4.0f);
    }
    // The category comes first, then four yearly exclusion bytes. They hold 1 to 4, so reading
    // Year(3), counted from zero, must give 4.
    if (v > 6305) b.i32(4).u8(1).u8(2).u8(3).u8(4).i32(0).i32(schedule);
    if (v > 6353) b.i32(contract);
    return b;
}

TEST_F(EnterpriseTest, LegacyBodiesFollowTheFileVersion) {
    // The saving program must be recent enough for the schedule to be taken from the body. For an
    // older one the plan's schedule would replace the 5 expected below.
    m_farm.SetSavedBy("8.0.2.11");
    // The versions sit on both sides of each change in the layout, such as 6131 and 6132 or 6305
    // and 6306, so a limit that is off by one fails on a definite row.
    const struct {
        std::int16_t version;
        bool harrowby;
        float lastEarlyFat;
        float thisLateFat;
        std::int32_t category;
    } cases[] = {
        {6131, false, 0, 0, 0},   {6132, true, 0, 0, 0},    {6302, true, 0, 0, 0},
        {6303, true, 0, 0, 0},    {6305, true, 0, 0, 0},    {6306, true, 0, 0, 4},
        {6325, true, 0, 0, 4},    {6326, true, 100, 0, 4},  {6327, true, 100, 40, 4},
        {6353, true, 100, 40, 4}, {6354, true, 100, 40, 4}, {CurrentFileVersion, true, 100, 40, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        MemoryStream s = legacyBody(c.version).stream();
        TEnterprise& enterprise = add();
        {
            // The inner block keeps the version setting to this one read, so it is gone before the
            // checks and before the next row.
            ReadingFileScope version;
            version.SetVersion(c.version);
            enterprise.ReadStream(s);
        }
        // No bytes may remain. A field skipped or read in excess for this version shows up here
        // even if the values happen to match.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(enterprise.Name(), "Herd");
        EXPECT_EQ(enterprise.HarrowbyShow(), c.harrowby);
        EXPECT_EQ(enterprise.MilkLastSeason().Early().Fat(), c.lastEarlyFat);
        EXPECT_EQ(enterprise.MilkThisSeason().Early().Fat(), c.lastEarlyFat > 0 ? 30.0f : 0.0f);
        EXPECT_EQ(enterprise.MilkThisSeason().Late().Fat(), c.thisLateFat);
        EXPECT_EQ(enterprise.Category(), c.category);
        EXPECT_EQ(enterprise.Exclusions().Year(3), c.category ? 4 : 0);
        // Bodies that carry a category also carry the schedule, so the category tells which rows
        // expect 5. The earlier ones leave the index at -1, meaning none.
        EXPECT_EQ(enterprise.ScheduleIndex(), c.category ? 5 : -1);
        EXPECT_FALSE(enterprise.Loading());
        EXPECT_EQ(enterprise.Species(), TSpecies::spDairy);
    }
}

TEST_F(EnterpriseTest, OlderProgramsTookTheScheduleFromThePlan) {
    m_farm.Plan()->SetScheduleIndex(3);
    const struct {
        const char* savedBy;
        std::int32_t schedule;
    } cases[] = {{"7.0.0.81", 3}, {"6.4.1", 3}, {"7.0.0.82", 5}, {"8.0.2.11", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedBy);
        m_farm.SetSavedBy(c.savedBy);
        MemoryStream s = legacyBody(CurrentFileVersion, 5).stream();
        TEnterprise& enterprise = add();
        enterprise.ReadStream(s);
        EXPECT_EQ(enterprise.ScheduleIndex(), c.schedule);
    }
}

TEST_F(EnterpriseTest, TheLegacyFormRoundTripsAndACutBodyIsAFileError) {
    TEnterprise& source = add();
    fill(source);
    MemoryStream written;
    source.WriteStream(written);
    // The bytes are copied into a second stream, which keeps the written ones intact for the
    // comparison and for the cuts below.
    MemoryStream s(written.Bytes());
    TEnterprise& copy = add();
    copy.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    MemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(again.Bytes(), written.Bytes());
    EXPECT_EQ(copy.MilkLastSeason().Late().Protein(), 20.0f);

    const std::vector<std::uint8_t>& bytes = written.Bytes();
    // Tries every proper prefix, from no bytes up to one short of the whole, so the body is cut
    // both between fields and inside them.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        MemoryStream part(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
        TEnterprise& target = add();
        EXPECT_THROW(target.ReadStream(part), FileError);
        // The loading state must be cleared when the read throws too, or the enterprise would stay
        // marked as loading.
        EXPECT_FALSE(target.Loading());
    }
}

TEST_F(EnterpriseTest, TheListBefore5531IsACountOfSpeciesAndMobRecords) {
    // The list starts with one enterprise, so a stored count of zero must empty it. Without this
    // item the expected count of 0 would hold even if nothing were read.
    add();
    const struct {
        std::int16_t version;
        std::int32_t stored;
        int count;
    } empty[] = {{5530, 0, 0}, {5531, 0, 0}, {CurrentFileVersion, 0, 0}};
    for (const auto& c : empty) {
        SCOPED_TRACE(c.version);
        MemoryStream s = Bytes().i32(c.stored).stream();
        ReadingFileScope version;
        version.SetVersion(c.version);
        list().ReadStream(s);
        EXPECT_EQ(list().Count(), c.count);
        EXPECT_EQ(s.Remaining(), 0u);
    }
    // A record holds a species byte and a mob's legacy body: a record cut short, a species
    // past dairy and a count beyond the bytes left are the file error.
    ReadingFileScope version;
    // This version stays in force to the end of the test, so all four damaged lists below are read
    // in the old layout.
    version.SetVersion(5530);
    // The count and the dairy species byte are valid, but only four bytes of the mob's body
    // follow, so the read runs out inside the record.
    MemoryStream mob = Bytes().i32(1).u8(3).i32(0).stream();
    EXPECT_THROW(list().ReadStream(mob), FileError);
    MemoryStream species = Bytes().i32(1).u8(4).i32(0).stream();
    EXPECT_THROW(list().ReadStream(species), UnknownClassError);
    // The count promises 1000 records with no bytes behind it. It has to be refused as a file
    // error, as does the negative count after it.
    MemoryStream tooMany = Bytes().i32(1000).stream();
    EXPECT_THROW(list().ReadStream(tooMany), FileError);
    MemoryStream negative = Bytes().i32(-1).stream();
    EXPECT_THROW(list().ReadStream(negative), FileError);
}

TEST_F(EnterpriseTest, MobListsStoreEachMobAfterItsSpeciesByte) {
    TEnterprise& enterprise = add();
    addMob(enterprise, "Cows");
    TMobList& mobs = enterprise.Mobs();
    MemoryStream tagged;
    mobs.WriteStream2(tagged);
    EXPECT_EQ(tagged.Size(), mobs.Size());
    EXPECT_EQ(tagged.Bytes()[0], 1);
    EXPECT_EQ(tagged.Bytes()[1], static_cast<std::uint8_t>(TSpecies::spDairy));
    MemoryStream negative = Bytes().i32(-1).stream();
    EXPECT_THROW(mobs.ReadStream(negative), FileError);
    MemoryStream tooMany = Bytes().i32(1000).stream();
    EXPECT_THROW(mobs.ReadStream(tooMany), FileError);
    // A JSON list reads each object as a dairy mob, and a list cut short is the file error.
    MemoryStream json(std::string("[{\"name\": \"Cows\"}, {\"name\": \"Bulls\"}]"));
    // The list already held a mob before this read. The count of 2 shows that reading replaces the
    // contents instead of adding to them.
    mobs.ReadJSON(json);
    EXPECT_EQ(mobs.Count(), 2);
    MemoryStream cut(std::string("[{\"name\": \"Cows\"}, {\"name"));
    EXPECT_THROW(mobs.ReadJSON(cut), FileError);
}

TEST_F(EnterpriseTest, AMobAgesFromLikeMobsThatAreOlderOrMixedAge) {
    TEnterprise& enterprise = add();
    const auto mob = [&](const char* name, bool isMixedAge, std::int32_t startAge,
                         TSexType sex = TSexType::sxDairyHeifer) -> TMob& {
        TMob& added = addMob(enterprise, name);
        added.SetMixedAge(isMixedAge);
        added.SetStartAge(startAge);
        added.MobClass().Sex().SetSex(sex);
        return added;
    };
    // The order of adding matters, since the candidates are expected in list order. Old cows comes
    // last so that it must appear after the younger R2.
    TMob& cows = mob("Cows", true, 40);
    TMob& r2 = mob("R2", false, 22);
    TMob& r1 = mob("R1", false, 10);
    TMob& calves = mob("Calves", false, 0);
    TMob& bulls = mob("Bulls", true, 40, TSexType::sxDairyBull);
    TMob& older = mob("Old cows", true, 90);
    // R1, at 10 months, may age from the older R2 and from the mixed-age cows, but not from
    // itself. Calves, at 0 months, get only older single-age mobs. A mixed-age mob gets the
    // mixed-age mobs of its class, itself included, and the bull matches no class but its own.
    const struct {
        const char* name;
        TMob* mob;
        std::vector<TMob*> candidates;
    } cases[] = {
        {"single-age from 6 months", &r1, {&cows, &r2, &older}},
        {"single-age below 6 months", &calves, {&r2, &r1}},
        {"mixed-age", &cows, {&cows, &older}},
        {"unlike class", &bulls, {&bulls}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts with one entry to show that filling adds after what is there, which is
        // why the expected size is one more and the candidates are compared from index 1.
        AgeingItems items{{"kept", nullptr}};
        enterprise.FillAgeingList(items, *c.mob);
        ASSERT_EQ(items.size(), c.candidates.size() + 1);
        EXPECT_EQ(items[0].text, "kept");
        for (std::size_t i = 0; i < c.candidates.size(); ++i) {
            EXPECT_EQ(items[i + 1].mob, c.candidates[i]);
            EXPECT_EQ(items[i + 1].text, c.candidates[i]->NameWithPlan());
        }
    }
    EXPECT_EQ(cows.NameWithPlan(), m_farm.Plan()->Name() + " Cows");
}

TEST_F(EnterpriseTest, AChangeTouchesTheFirstMobsMoneyOnly) {
    TEnterprise& enterprise = add();
    TMob& first = addMob(enterprise, "Cows");
    TMob& second = addMob(enterprise, "Heifers");
    // Both lists are marked intact first, so a flag that is cleared later can only come from
    // Change.
    for (TMob* mob : {&first, &second}) mob->FinancialPeriods().SetIntact(true);
    {
        // While the guard lives, Change has no effect on the mobs' money. The block ends it before
        // the second call, which must get through.
        const SuppressGuard quiet(enterprise);
        enterprise.Change();
    }
    EXPECT_TRUE(first.FinancialPeriods().Intact());
    enterprise.Change();
    EXPECT_FALSE(first.FinancialPeriods().Intact());
    EXPECT_TRUE(second.FinancialPeriods().Intact());
}

TEST_F(EnterpriseTest, TheOpenFarmsAnswerBySpecies) {
    // A separate root with its own farm is used, because these questions are put to all open farms
    // together and not to the fixture's single farm.
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    auto& enterprises = farm.Plan()->Enterprises();
    enterprises.AddItem();
    EXPECT_FALSE(root.AnyNonDairy());
    EXPECT_TRUE(root.GetAnyBySpecies({TSpecies::spDairy}));
    // No deer enterprise exists, so this call adds one beside the dairy enterprise, and one
    // species other than dairy is enough to change the answer.
    enterprises.FindOrCreateEnterprise(TSpecies::spDeer);
    EXPECT_TRUE(root.AnyNonDairy());
    EXPECT_TRUE(root.GetAnyBySpecies({TSpecies::spDeer}));
    EXPECT_FALSE(root.GetAnyBySpecies({TSpecies::spSheep}));
}

}  // namespace
}  // namespace verdane::test
