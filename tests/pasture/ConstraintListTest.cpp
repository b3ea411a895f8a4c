/*
 * Checks that a constraint list finds its levels by mob and half-month, tells its parent about
 * real changes, and reads and writes its legacy binary body. The fixture makes a counting object
 * the list's parent, and tests compare the count before and after a call to see whether a notice
 * came through. The stream tests build the bytes by hand and set the old file version in a reading
 * scope before they call ReadStream.
 */
#include "pasture/ConstraintList.h"

#include "../Common/TestTree.h"
#include "../farm/FarmTestSupport.h"
#include "Common/FileVersion.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Counts the change notices that reach the list's parent.
class Watcher : public TUndoObject {
public:
    Watcher() : TUndoObject(nullptr) {}
    // The base method is not called, so a notice ends here and is only counted.
    void Change() override { ++changes; }
    int changes = 0;
};

class ConstraintListTest : public ::testing::Test {
protected:
    // Declared before the list so that it is built first and destroyed last; the list holds its
    // address as parent all its life.
    Watcher watcher;
    TConstraintList list{&watcher};
};

TEST_F(ConstraintListTest, SetLevelAddsChangesAndDeletesOneItemPerMobAndHalfMonth) {
    EXPECT_EQ(list.GetLevel(3, 17), TConstraintType::ctNone);
    struct Row {
        const char* name;
        TConstraintType level;
        int count;
        bool notifies;
    };
    // The rows run in order on one list, so each starts from what the row before left. Reordering
    // them changes the expected counts and notices.
    const Row rows[] = {
        {"absolute adds one", TConstraintType::ctAbsolute, 1, true},
        {"the same level changes nothing", TConstraintType::ctAbsolute, 1, false},
        {"preference changes it", TConstraintType::ctPreference, 1, true},
        {"none deletes it", TConstraintType::ctNone, 0, true},
        {"none again changes nothing", TConstraintType::ctNone, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = watcher.changes;
        list.SetLevel(3, 17, row.level);
        EXPECT_EQ(list.Count(), row.count);
        EXPECT_EQ(list.GetLevel(3, 17), row.level);
        // Only a rise is checked, not its size, so one change may send more than one notice.
        EXPECT_EQ(watcher.changes > before, row.notifies);
    }
}

TEST_F(ConstraintListTest, LevelsAreKeptApartByMobAndHalfMonth) {
    list.SetLevel(1, 5, TConstraintType::ctAbsolute);
    list.SetLevel(1, 6, TConstraintType::ctPreference);
    list.SetLevel(2, 5, TConstraintType::ctPreference);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetLevel(1, 5), TConstraintType::ctAbsolute);
    EXPECT_EQ(list.GetLevel(1, 6), TConstraintType::ctPreference);
    EXPECT_EQ(list.GetLevel(2, 5), TConstraintType::ctPreference);
    EXPECT_EQ(list.GetLevel(2, 6), TConstraintType::ctNone);
    // Items stay in the order they were added, so index 1 is the pair (1, 6).
    const TConstraint& second = *list.GetConstraint(1);
    EXPECT_EQ(second.Mob(), 1);
    EXPECT_EQ(second.HalfMonth(), 6);
}

TEST_F(ConstraintListTest, ClearThisMobKeepsTheOtherMobs) {
    list.AddConstraint(1, 5, TConstraintType::ctAbsolute);
    list.AddConstraint(2, 5, TConstraintType::ctAbsolute);
    // Mob 1 now has an item on each side of mob 2's, so clearing has to remove both although the
    // indexes shift after the first removal.
    list.AddConstraint(1, 9, TConstraintType::ctPreference);
    list.ClearThisMob(1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetConstraint(0)->Mob(), 2);
    EXPECT_EQ(list.GetLevel(1, 9), TConstraintType::ctNone);
}

TEST_F(ConstraintListTest, AddItemNotifies) {
    const int before = watcher.changes;
    ASSERT_NE(list.AddItem(), nullptr);
    EXPECT_GT(watcher.changes, before);
    // A new item starts with no level and mob 0, so it is counted although it constrains nothing
    // yet.
    EXPECT_EQ(list.GetConstraint(0)->Level(), TConstraintType::ctNone);
    EXPECT_EQ(list.GetConstraint(0)->Mob(), 0);
}

// The list's legacy body: the count, then each item's name, mob, half-month and level.
TEST_F(ConstraintListTest, TheLegacyBodyReadsAndWritesInPlace) {
    Bytes b;
    b.i32(2);
    // The last byte is the level: 1 is read back as ctAbsolute and 2 as ctPreference.
    b.text("A").i32(4).i32(23).u8(1);
    b.text("B").i32(7).i32(2).u8(2);
    MemoryStream s = b.stream();
    {
        // The old version is set for the read alone; the scope ends with this block, so the write
        // below runs outside it.
        ReadingFileScope scope;
        scope.SetVersion(OldFormatFileVersion);
        list.ReadStream(s);
    }
    // Nothing may be left over: a wrong field width would leave bytes here or run off the end.
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetConstraint(0)->Name(), "A");
    EXPECT_EQ(list.GetLevel(4, 23), TConstraintType::ctAbsolute);
    EXPECT_EQ(list.GetLevel(7, 2), TConstraintType::ctPreference);
    MemoryStream again;
    list.WriteStream(again);
    // Writing gives back the very bytes that were read, and comparing them as hex makes a
    // difference readable.
    EXPECT_EQ(hex(again.Bytes()), hex(b.s.Bytes()));
}

TEST_F(ConstraintListTest, ATruncatedLegacyBodyGivesTheFileError) {
    Bytes b;
    // The count promises one item, but the bytes stop after its mob, with the half-month and the
    // level still to come.
    b.i32(1).text("A").i32(4);
    MemoryStream s = b.stream();
    ReadingFileScope scope;
    scope.SetVersion(OldFormatFileVersion);
    EXPECT_THROW(list.ReadStream(s), FileError);
}

}  // namespace
}  // namespace verdane::test
