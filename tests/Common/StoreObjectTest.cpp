/*
 * Checks named store objects, the lists that hold them and the farm objects that find their farm
 * through their parents. Objects are linked by passing a parent to the constructor, with lists in
 * between, and captions, ancestry and farm lookups depend on that chain. A list creates its items
 * from the class Info it was given, so AddItem returns a base pointer that the tests cast down.
 * The UniqueName tests build on the names already in the list, so the order of adding, hiding and
 * asking matters.
 */
#include "Common/StoreObject.h"

#include "Common/ClassRegistry.h"
#include "Common/FarmObject.h"
#include "Common/StoreList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// A store object with its own type code, standing in for farm, plan and enterprise.
class TCoded : public TStoreObject {
public:
    TCoded(TUndoObject* parent, char code, const char* name) : TStoreObject(parent), m_code(code) {
        SetName(name);
    }
    char Code() const override { return m_code; }

private:
    char m_code;
};

TEST(StoreObject, NameIsLeftOutOfJSONWhileEmpty) {
    TStoreObject o(nullptr);
    EXPECT_EQ(o.ToJSON(), "{\r\n}\r\n");
    o.SetName("North");
    EXPECT_EQ(o.ToJSON(), "{\r\n  \"name\": \"North\"\r\n}\r\n");
    EXPECT_EQ(o.GetChildByID(0), o.GetChild(0));
    EXPECT_EQ(o.GetChildName(0), "Name");
}

TEST(StoreObject, DisplayNameDoublesAmpersands) {
    TStoreObject o(nullptr);
    struct Row {
        const char* name;
        // Every ampersand is doubled on its own, so two become four. Where a single one marks a
        // shortcut letter, the name then shows as typed.
        const char* display;
    } rows[] = {{"R&D", "R&&D"}, {"&&", "&&&&"}, {"plain", "plain"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        o.SetName(row.name);
        EXPECT_EQ(o.DisplayName(), row.display);
    }
}

TEST(StoreObject, CaptionAncestryAndCodes) {
    TCoded farm(nullptr, 'F', "Farm");
    TStoreList plans(&farm);
    TCoded plan(&plans, 'P', "Plan");
    TStoreList enterprises(&plan);
    TCoded enterprise(&enterprises, 'E', "Enterprise");
    TStoreList mobs(&enterprise);
    TCoded mob(&mobs, 'M', "Heifers");
    // Ancestry takes the farm and the enterprise but leaves out the plan and the object itself,
    // whereas Caption joins all four names with spaces.
    EXPECT_EQ(mob.Ancestry(), "Farm : Enterprise");
    EXPECT_EQ(mob.Caption(), "Farm Plan Enterprise Heifers");
    EXPECT_EQ(farm.Caption(), "Farm");
    EXPECT_EQ(mob.IDString(), "M");
    TStoreObject base(nullptr);
    // The base code is the zero character, so the result has length 1. Comparing with a plain
    // literal would stop at the zero and expect an empty string.
    EXPECT_EQ(base.IDString(), std::string(1, '\0'));
    // A name of spaces alone counts as blank: the enterprise drops out of the ancestry together
    // with its separator.
    TCoded blank(&enterprises, 'E', "   ");
    TStoreList under(&blank);
    TCoded child(&under, 'M', "x");
    EXPECT_EQ(child.Ancestry(), "Farm");
    EXPECT_TRUE(base.CanRename());
    EXPECT_FALSE(base.CanScale());
}

TEST(StoreObject, LegacyBodyIsTheName) {
    TStoreObject o(nullptr);
    o.SetName("ab");
    MemoryStream s;
    o.WriteStream(s);
    // Four bytes of length and the two characters.
    EXPECT_EQ(s.Size(), 6u);
    s.Seek(0);
    TStoreObject back(nullptr);
    back.ReadStream(s);
    EXPECT_EQ(back.Name(), "ab");
}

class StoreListTest : public ::testing::Test {
protected:
    // Appends, so a test may call it again to take further names midway.
    void names(std::initializer_list<const char*> names) {
        for (const char* n : names) static_cast<TStoreObject*>(list.AddItem())->SetName(n);
    }
    TStoreList list{nullptr, &TStoreObject::Info};
};

TEST_F(StoreListTest, UniqueName) {
    names({"Paddock 1", "Paddock 2", "Paddock"});
    EXPECT_EQ(list.UniqueName("Paddock 3"), "Paddock 3");
    // The trailing number and spaces are stripped before counting. "Paddock 12 " becomes
    // "Paddock", 1 and 2 are taken, and 3 is the answer.
    EXPECT_EQ(list.UniqueName("Paddock 12 "), "Paddock 3");
    // With true the bare name is tried first and numbering goes on from 2; without it numbering
    // starts at 1. So "Block" comes back as it is here and as "Block 1" below.
    EXPECT_EQ(list.UniqueName("Paddock", true), "Paddock 3");
    EXPECT_EQ(list.UniqueName("Block", true), "Block");
    EXPECT_EQ(list.UniqueName("Block"), "Block 1");
    // Nothing but digits and spaces leaves an empty base, to which the space and the number are
    // still added.
    EXPECT_EQ(list.UniqueName("42 7"), " 1");
    EXPECT_EQ(list.UniqueName("42", true), "");
    list.DeleteItem(0);  // a hidden item's name may be given again
    EXPECT_EQ(list.UniqueName("Paddock 9"), "Paddock 1");
}

TEST_F(StoreListTest, UniqueNameCountsOnlyNamesACandidateWouldHave) {
    // Numbers written otherwise than a candidate would be ("01", "1x", beyond any count) take
    // nothing; the first number free is the answer even past gaps.
    names({"Mob 01", "Mob 1x", "Mob  2", "Mob 99999999999999999999", "Mob 4294967297", "Mob 1",
           "Mob 3", "Mob"});
    // "Mob  2" has two spaces, so it does not take "Mob 2".
    EXPECT_EQ(list.UniqueName("Mob"), "Mob 2");
    EXPECT_EQ(list.UniqueName("Mob", true), "Mob 2");
    names({"Mob 2"});
    // The bare name and numbers 1 to 3 are now all in use.
    EXPECT_EQ(list.UniqueName("Mob", true), "Mob 4");
    // "Mo" begins every name in the list, but a shared beginning takes no number.
    EXPECT_EQ(list.UniqueName("Mo"), "Mo 1");
}

TEST_F(StoreListTest, UniqueNamesOfItemsAddedOneByOne) {
    // Each name is asked for with all earlier ones in place. The first item gets the bare "Block"
    // and the item at index i gets number i + 1.
    for (int i = 0; i < 300; ++i)
        static_cast<TStoreObject*>(list.AddItem())->SetName(list.UniqueName("Block", true));
    EXPECT_EQ(static_cast<TStoreObject*>(list.GetItem(0))->Name(), "Block");
    EXPECT_EQ(static_cast<TStoreObject*>(list.GetItem(1))->Name(), "Block 2");
    EXPECT_EQ(static_cast<TStoreObject*>(list.GetItem(299))->Name(), "Block 300");
    // Index 150 holds "Block 151", so hiding it opens the one gap that the next call must find.
    list.DeleteItem(150);
    EXPECT_EQ(list.UniqueName("Block 7", true), "Block 151");
}

TEST_F(StoreListTest, SearchesByName) {
    names({"North", "South", "Eastern"});
    EXPECT_EQ(list.FindByName("north"), nullptr);
    EXPECT_EQ(list.FindByName("north", true), list.GetItem(0));
    EXPECT_TRUE(list.ContainsThisName("South"));
    EXPECT_FALSE(list.ContainsThisName("south"));
    EXPECT_EQ(list.LongestName(), "Eastern");
    TStoreList empty(nullptr, &TStoreObject::Info);
    EXPECT_EQ(empty.LongestName(), "");
}

TEST(StoreList, GetStoreItemRefusesOtherClasses) {
    // The items are integers, so index 0 fails for its class; index 1 fails because the list has
    // one item.
    TStoreList list(nullptr, &TUndoInteger::Info);
    list.AddItem();
    EXPECT_THROW(list.GetStoreItem(0), Error);
    EXPECT_THROW(list.GetStoreItem(1), Error);
}

// A stand-in farm: the farm class of the farm structure implements FarmAccess.
class TStandInStoreFarm : public TStoreObject, public FarmAccess {
public:
    using TStoreObject::TStoreObject;
    TCalendar* FarmCal() override { return nullptr; }
    // Returns true so that the item's LongTerm below can be seen to come from the farm.
    bool FarmLongTerm() const override { return true; }
};

TEST(FarmObject, FindsAndKeepsItsFarm) {
    TStandInStoreFarm farm(nullptr);
    TFarmList list(&farm, &TFarmObject::Info);
    auto* item = static_cast<TFarmObject*>(list.AddItem());
    // The item's parent is the list and the list's parent is the farm, so the search has to climb
    // two levels.
    EXPECT_EQ(item->Farm(), &farm);
    EXPECT_EQ(list.Farm(), &farm);
    EXPECT_TRUE(item->LongTerm());
    TFarmObject outside(nullptr);
    EXPECT_EQ(outside.Farm(), nullptr);
    // Without a farm there is no default answer: LongTerm throws, although Farm itself merely
    // returns null.
    EXPECT_THROW(outside.LongTerm(), Error);
    EXPECT_THROW(outside.GetDenom('A', 0, 1, -1), AbstractError);
}

}  // namespace
}  // namespace verdane::test
