/*
 * Checks the log that gives each edit a caption and a moment. An added entry is provisional until
 * Ratify confirms it; the next Add replaces it if that has not happened. Undo and Purge then cut
 * the log at a moment, from the late and the early end. The fixture records both callbacks, so
 * tests can also see when the log must stay silent. The last test couples the log with an undoable
 * value through a shared moment.
 */
#include "Common/UndoLog.h"

#include "Common/UndoClock.h"
#include "Common/UndoValues.h"
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class UndoLogTest : public ::testing::Test {
protected:
    UndoLogTest() : clock(45000.0) {
        ResetUndoClock();
        // The callbacks capture the fixture, which owns the log, so they cannot be called after it
        // is gone.
        log.SetOnChange([this](TUndoLog&) { ++changes; });
        log.SetOnRatify([this](TUndoLog&, const std::string& text) { ratified.push_back(text); });
    }
    ~UndoLogTest() override { ResetUndoClock(); }
    ClockOverride clock;
    TUndoLog log;
    int changes = 0;
    std::vector<std::string> ratified;
};

TEST_F(UndoLogTest, Captions) {
    TUndoLogItem edit(0, "", "Paddock", "");
    EXPECT_EQ(edit.Caption(), "Edit Paddock");
    TUndoLogItem del(0, "Delete", "Farm", "Heifers");
    // The operand follows the element after "for".
    EXPECT_EQ(del.Caption(), "Delete Farm for Heifers");
    TUndoLogItem bare(0, "Add", "", "x");
    EXPECT_EQ(bare.Caption(), "Add for x");
}

TEST_F(UndoLogTest, UnratifiedEntryIsDroppedByTheNextAdd) {
    log.Add("Add", "Block", "");
    // Replaces the entry before it, which was never ratified, so the count stays at one.
    log.Add("Edit", "Block", "");
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(log.GetItem(0).Action(), "Edit");
    log.Ratify();
    log.Add("Delete", "Block", "");
    ASSERT_EQ(log.Count(), 2);
    EXPECT_TRUE(log.GetItem(0).Ratified());
    EXPECT_FALSE(log.GetItem(1).Ratified());
    EXPECT_EQ(ratified, std::vector<std::string>{"Edit Block"});
    // Three additions and one ratification give a single change: adding alone reports nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(UndoLogTest, RatifyFiresNothingWhenThereIsNothingToRatify) {
    log.Ratify();
    log.Add("Add", "x", "");
    log.Ratify();
    // The newest entry is already ratified, so a second call must not fire again.
    log.Ratify();
    log.Add("Edit", "y", "");
    // Blocks ratification while an entry is waiting, so both counts stay at one.
    log.SetNoRatify(true);
    log.Ratify();
    EXPECT_EQ(ratified.size(), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.RatifiedCount(), 1);
    { NoRatifyGuard guard(log); }
    // The guard puts back the value it found, here true, instead of clearing the flag.
    EXPECT_TRUE(log.NoRatify());
}

TEST_F(UndoLogTest, AddIfNewComparesWithTheLastRatifiedEntry) {
    EXPECT_FALSE(log.AddIfNew("", "", ""));  // nothing ratified: compared with empty texts
    EXPECT_TRUE(log.AddIfNew("", "Cover", "North"));
    log.Ratify();
    EXPECT_FALSE(log.AddIfNew("Edit", "Cover", "North"));  // "" read as "Edit"
    EXPECT_TRUE(log.AddIfNew("Edit", "Cover", "South"));
    // The ratified North entry and the waiting South one; the rejected call in between added
    // nothing.
    EXPECT_EQ(log.Count(), 2);
}

TEST_F(UndoLogTest, RatifiedQueries) {
    EXPECT_EQ(log.LastRatifiedDate(), 0.0);
    EXPECT_EQ(log.LastRatifiedMessage(), "");
    EXPECT_EQ(log.GetRatifiedItem(0), nullptr);
    log.Add("Add", "Mob", "Heifers");
    log.Ratify();
    clock.Set(45000.1);
    log.Add("", "Price", "");
    log.Ratify();
    EXPECT_EQ(log.RatifiedCount(), 2);
    EXPECT_EQ(log.GetRatifiedItem(0)->Element(), "Mob");
    // Two entries are ratified, so index 2 is past the end and gives null rather than raising.
    EXPECT_EQ(log.GetRatifiedItem(2), nullptr);
    EXPECT_EQ(log.LastRatifiedMessage(), "Edit Price");
    EXPECT_EQ(log.LastRatifiedAction(), "Edit");
    EXPECT_EQ(log.LastRatifiedElement(), "Price");
    EXPECT_EQ(log.LastRatifiedOperand(), "");
    EXPECT_EQ(log.LastRatifiedDate(), 45000.1);
}

TEST_F(UndoLogTest, UndoAndPurgeByMoment) {
    log.Add("A", "", "");
    log.Ratify();
    const double first = log.GetItem(0).Began();
    clock.Set(45000.1);
    log.Add("B", "", "");
    log.Ratify();
    clock.Set(45000.2);
    log.Add("C", "", "");  // unratified
    // Undo includes the moment itself: B, which stands exactly there, goes together with the later
    // C. Purge differs, as it spares an entry at its moment.
    log.Undo(log.LastRatifiedDate());
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.GetItem(0).Action(), "A");
    log.Purge(first);
    EXPECT_EQ(log.Count(), 1);  // an entry at the moment stays
    // Doubles near 45000 lie about 7e-12 apart, so this is a distinct later moment.
    log.Purge(first + 1e-9);
    EXPECT_EQ(log.Count(), 0);
}

// The whole edit cycle: entry, snapshot, change, ratify, undo back to the entry's moment.
TEST_F(UndoLogTest, EditCycleUndoesExactlyTheLastEdit) {
    TUndoInteger value(nullptr);
    value.SetValue(1);
    for (int edit : {2, 3}) {
        // The entry comes first so that its moment precedes the change it describes. The clock
        // does not move between the two edits, so their moments must still differ for the undo to
        // take back just one.
        log.Add("Edit", "Value", "");
        value.SaveSnapshot();
        value.SetValue(edit);
        log.Ratify();
    }
    // Read before undoing, because log.Undo removes the entry that supplies it. The value goes
    // from 3 back to 2, not to 1.
    const double moment = log.LastRatifiedDate();
    value.Undo(moment);
    log.Undo(moment);
    EXPECT_EQ(value.Value(), 2);
    EXPECT_EQ(log.RatifiedCount(), 1);
}

}  // namespace
}  // namespace verdane::test
