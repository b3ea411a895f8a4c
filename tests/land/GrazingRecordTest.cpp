/*
 * Exercises the grazing records of a wedge mob through a small farm of two blocks and one herd.
 * The tests reach the record list by way of the mob's wedge and its milkers group, then look
 * records up by day and shift, delete a paddock that they name, and read them back from several
 * stored forms. Reads of version-dependent layouts run inside a ReadingFileScope, which tells the
 * reader the file version. Expected results are mostly compared as paddock names, so a reference
 * that points to the wrong paddock shows up directly.
 */
#include "land/GrazingRecord.h"

#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "WedgeTestSupport.h"
#include "land/Grazing.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Members are built in the order they are declared: the undo clock is reset and the time fixed
// before the farm exists, and the blocks come before the paddocks that need them. Reordering them
// would change what the farm sees while it is built.
class GrazingRecordTest : public ::testing::Test {
protected:
    TGrazingRecordList& records(TDairy& mob) { return mob.Wedge().Milkers().GrazingRecords(); }
    // Records are keyed by day and shift, so a second call for the same day adds paddocks to the
    // morning record already there instead of making another.
    TGrazingRecord& record(TDairy& mob, std::int32_t day, std::vector<TPaddock*> paddocks) {
        TGrazingRecord& added = *records(mob).FindOrCreateByDateTime(day, TGrazeTime::gtAM);
        for (TPaddock* paddock : paddocks) added.Paddocks().AddPaddock()->SetPaddock(paddock);
        return added;
    }
    static std::vector<std::string> names(const TGrazingRecord& record) {
        std::vector<std::string> out;
        for (int i = 0; i < record.Paddocks().Count(); ++i) {
            const TPaddock* paddock = record.Paddocks().GetPaddock(i)->Paddock();
            out.push_back(paddock ? paddock->Name() : "<none>");
        }
        return out;
    }

    // Undo moments come from one process-wide clock that earlier tests moved on.
    struct FreshUndoClock {
        FreshUndoClock() { ResetUndoClock(); }
    } m_freshClock;
    ClockOverride clock{45000.0};
    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock& north = farm.block("North");
    TPastoralBlock& south = farm.block("South");
    TPaddock& n1 = farm.paddock(north, "N1", 2.0f, 2000.0f);
    TPaddock& n2 = farm.paddock(north, "N2", 3.0f, 2000.0f);
    TPaddock& s1 = farm.paddock(south, "S1", 4.0f, 2000.0f);
    TDairy& mob = farm.mob("Herd", 100.0f, 0.0f);
};

TEST_F(GrazingRecordTest, RecordsAreFoundByDateAndShift) {
    TGrazingRecord& am = record(mob, farm.start(), {&n1, &s1});
    EXPECT_EQ(am.Date(), farm.start());
    EXPECT_EQ(am.Time(), TGrazeTime::gtAM);
    // N1 has 2 ha and S1 has 4 ha, giving 6.
    EXPECT_FLOAT_EQ(am.Area(), 6.0f);
    EXPECT_EQ(am.Paddocks().GetPaddock(1)->Block(), &south);
    EXPECT_EQ(records(mob).GetByDateTime(farm.start(), TGrazeTime::gtPM), nullptr);
    EXPECT_EQ(records(mob).FindOrCreateByDateTime(farm.start(), TGrazeTime::gtAM), &am);
    EXPECT_TRUE(am.Paddocks().Includes(&s1));
    EXPECT_FALSE(am.Paddocks().Includes(&n2));
    records(mob).DeleteIfExists(farm.start(), TGrazeTime::gtAM);
    EXPECT_EQ(records(mob).Count(), 0);
}

// Mended: a record naming other paddocks too keeps them when one of its paddocks is deleted.
TEST_F(GrazingRecordTest, DeletingAPaddockTakesItOutOfRecordsAndUndoRestoresThem) {
    record(mob, farm.start(), {&n1, &s1});
    record(mob, farm.start() + 1, {&n1});
    ASSERT_EQ(records(mob).Count(), 2);
    // The snapshot belongs to time 45000.0 and the deletion to 45000.1. Undoing to 45000.05 falls
    // between them, so it brings back the state before the deletion.
    farm.land.farm.SaveSnapshot();
    clock.Set(45000.1);
    TPaddockList& list = north.Paddocks().List();
    list.DeleteItem(list.IndexOf(&n1));
    // The second day's record named N1 alone, so it goes altogether; the first day's record stays
    // with S1.
    ASSERT_EQ(records(mob).Count(), 1);
    EXPECT_EQ(names(*records(mob).GetRecord(0)), (std::vector<std::string>{"S1"}));
    farm.plan().Undo(45000.05);
    ASSERT_EQ(records(mob).Count(), 2);
    EXPECT_EQ(names(*records(mob).GetRecord(0)), (std::vector<std::string>{"N1", "S1"}));
    EXPECT_EQ(names(*records(mob).GetRecord(1)), (std::vector<std::string>{"N1"}));
}

TEST_F(GrazingRecordTest, AReferenceToAGoneBlockFallsBackToTheFirstPastoralBlock) {
    TGrazingPaddock& reference = *record(mob, farm.start(), {&s1}).Paddocks().GetPaddock(0);
    MemoryStream s;
    // Writing the reference first gives a complete body; only its leading block index is then
    // overwritten. The farm has two blocks, so 7 matches none of them.
    reference.WriteStream(s);
    s.Seek(0);
    s.WriteInt32(7);  // a block index beyond the list
    s.Seek(0);
    ReadingFileScope scope;
    scope.SetVersion(6400);
    reference.ReadStream(s);
    EXPECT_EQ(reference.Block(), &north);
    EXPECT_EQ(reference.Paddock(), &n1);
}

TEST_F(GrazingRecordTest, OldRecordsNameOnePaddockOfTheFirstBlock) {
    struct Row {
        std::int16_t version;
        std::int32_t block;
        const char* paddock;
    };
    // 6376 and older: the paddock index alone; 6377 to 6380: one block and paddock pair.
    for (const Row& row : {Row{6376, -1, "N2"}, Row{6380, 1, "S1"}}) {
        SCOPED_TRACE(row.version);
        MemoryStream s;
        s.WriteDouble(farm.start() + 2);
        s.WriteUInt8(static_cast<std::uint8_t>(TGrazeTime::gtPM));
        if (row.block >= 0) s.WriteInt32(row.block);
        s.WriteInt32(row.block >= 0 ? 0 : 1);
        s.Seek(0);
        TGrazingRecord& read = *records(mob).AddRecord();
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        read.ReadStream(s);
        // Nothing may be left over: a reader that took the wrong layout for the version would stop
        // short or run past the end.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(read.Date(), farm.start() + 2);
        EXPECT_EQ(read.Time(), TGrazeTime::gtPM);
        EXPECT_EQ(names(read), (std::vector<std::string>{row.paddock}));
    }
}

TEST_F(GrazingRecordTest, GroupsAndRecordsRoundTripThroughEveryForm) {
    TWedgeSubMob& group = mob.Wedge().Milkers();
    group.Number().SetByDate(farm.start() + 30, 80.0f);
    record(mob, farm.start() + 3, {&n2, &s1});
    mob.Wedge().SetInclude(false);
    // The receiving mob starts with a number of 0, so the 100 expected later at the farm's start
    // can only come from the data read.
    TDairy& other = farm.mob("Other", 0.0f, 0.0f);
    auto check = [&](const std::string& form) {
        SCOPED_TRACE(form);
        TWedgeMob& read = other.Wedge();
        EXPECT_FALSE(read.Include());
        EXPECT_EQ(read.Milkers().GetLocalNumber(farm.start() + 30), 80.0f);
        EXPECT_EQ(read.Milkers().GetLocalNumber(farm.start()), 100.0f);
        // A failed ASSERT leaves only this lambda, so the reset below is skipped and the next form
        // may then fail as a consequence.
        ASSERT_EQ(read.Milkers().GrazingRecords().Count(), 1);
        read.Milkers().GrazingRecords().Resolve();
        EXPECT_EQ(names(*read.Milkers().GrazingRecords().GetRecord(0)),
                  (std::vector<std::string>{"N2", "S1"}));
        // Setting Include back to true and emptying the records makes the next form supply both
        // itself, so no result is carried over from the form before.
        other.Wedge().SetInclude(true);
        other.Wedge().Milkers().GrazingRecords().Clear();
    };
    {
        MemoryStream s;
        mob.Wedge().WriteStream2(s);
        s.Seek(0);
        other.Wedge().ReadStream2(s);
        check("tagged");
    }
    {
        const std::string json = mob.Wedge().ToJSON();
        EXPECT_NE(json.find("\"grazingRecords\""), std::string::npos);
        MemoryStream s(json);
        other.Wedge().ReadJSON(s);
        check("JSON");
    }
    {
        MemoryStream s;
        mob.Wedge().WriteStream(s);
        s.Seek(0);
        // This is the one form here that is read with a file version in scope.
        ReadingFileScope scope;
        scope.SetVersion(6520);
        other.Wedge().ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        check("legacy");
    }
}

}  // namespace
}  // namespace verdane::test
