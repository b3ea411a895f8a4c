/*
 * Checks the older store of cover events and its exchange with the newer cover logs. Streams built
 * by hand show which fields each file version holds, and further tests cover walk order, sorting,
 * measured paddocks and captions. Events and paddock readings go into the logs through
 * CopyToCoverLog or ConvertOldCovers, and CopyFromCoverLog brings the log's days back into the
 * events. In the old store, event entries refer to a shared list of master paddocks, by index in
 * the stream and by pointer in memory. The sort direction belongs to the class and not to a list,
 * so the sorting test resets it before and after.
 */
#include "land/OldCoverData.h"

#include "../Common/TestTree.h"
#include "Common/FileVersion.h"
#include "LandTestSupport.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/PaddockCoverList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// A run from June 2019; days inside and outside it.
const std::int32_t July15 = static_cast<std::int32_t>(EncodeDate(2019, 7, 15));
const std::int32_t August1 = static_cast<std::int32_t>(EncodeDate(2019, 8, 1));
// Lies before the run, so that tests can show how covers outside it are treated.
const std::int32_t Before = static_cast<std::int32_t>(EncodeDate(2018, 7, 15));

struct CoverFarm : LandFarm {
    TPlan& plan() { return *farm.Plan(); }
    TOldCoverData& old() { return plan().OldCovers(); }
    // A block without the paddocks it is made with.
    TPastoralBlock& addBareBlock(const std::string& name) {
        // A new block already has paddocks. They are cleared so that a test knows exactly how many
        // there are and how large.
        TPastoralBlock& block = addBlock(name);
        block.Paddocks().List().Clear();
        return block;
    }
    TPaddock& addPaddock(TPastoralBlock& block, float area) {
        TPaddock& paddock = *block.Paddocks().List().AddPaddock();
        paddock.SetArea(area);
        return paddock;
    }
};

// Runs the read with the file version set. The scope object lives until the function ends, also
// when the read throws.
template <class Read>
void withVersion(std::int16_t version, Read read) {
    ReadingFileScope scope;
    scope.SetVersion(version);
    read();
}

TEST(OldCoverData, TheOldEventListMakesOldEvents) {
    ScratchSettings settings;
    EXPECT_EQ(TCoverEventList1(nullptr).ItemClass(), &TCoverEvent1::Info);
}

TEST(OldCoverData, EventsOfEachVersionReadTheirFields) {
    struct Case {
        const char* name;
        std::int16_t version;
        float cover;
        bool averageOnly;
        std::uint8_t method;
        float slope;
        float intercept;
    };
    // Each row adds fields to those of the row before. Fields that a version does not hold read as
    // a cover of 0, average only, method 0, slope 14 and intercept 500.
    const Case cases[] = {{"6300: date and paddocks only", 6300, 0.0f, true, 0, 14.0f, 500.0f},
                          {"6370: the cover", 6370, 1900.0f, true, 0, 14.0f, 500.0f},
                          {"6380: the average flag", 6380, 1900.0f, false, 0, 14.0f, 500.0f},
                          {"6393: the calibration", 6393, 1900.0f, false, 2, 18.0f, 450.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes b;
        b.i32(1).text("North").f32(4.0f).i32(7);  // one master paddock
        b.i32(1);
        b.s.WriteDouble(July15);
        b.i32(1).f32(2100.0f).i32(0);  // one paddock entry on master 0
        // The three limits decide what an event's body holds: above 6361 the cover, above 6375 the
        // flag, above 6392 method, slope and intercept. Version 6370 thus has the cover and
        // nothing after it.
        if (c.version > 6361) b.f32(1900.0f);
        if (c.version > 6375) b.u8(0);
        if (c.version > 6392) b.u8(2).f32(18.0f).f32(450.0f);
        MemoryStream s = b.stream();
        CoverFarm f;
        withVersion(c.version, [&] { f.old().ReadStream(s); });
        // Nothing may be left over: a reader that took too few fields for its version would leave
        // bytes here.
        EXPECT_EQ(s.Remaining(), 0u);
        ASSERT_EQ(f.old().Events().Count(), 1);
        const TCoverEvent1& event = *f.old().Events().GetEvent(0);
        EXPECT_EQ(event.DateInt(), July15);
        EXPECT_EQ(event.Cover(), c.cover);
        EXPECT_EQ(event.AverageOnly(), c.averageOnly);
        EXPECT_EQ(event.Method(), c.method);
        EXPECT_EQ(event.Slope(), c.slope);
        EXPECT_EQ(event.Intercept(), c.intercept);
        TCoverPaddock& entry = *f.old().Events().GetEvent(0)->Paddocks().GetPaddock(0);
        EXPECT_EQ(entry.Cover(), 2100.0f);
        EXPECT_EQ(entry.Master(), f.old().Paddocks().GetPaddock(0));
        // The stream gives the entry just a cover and an index, so the 4 ha come from its master
        // paddock.
        EXPECT_EQ(entry.Area(), 4.0f);
    }
}

TEST(OldCoverData, TheLegacyFormRoundTripsAndAMasterIndexPastTheListGivesNone) {
    Bytes b;
    b.i32(2).text("A").f32(1.0f).i32(1).text("B").f32(2.0f).i32(2);
    b.i32(1);
    b.s.WriteDouble(July15);
    // Three entries of cover and master index. With two masters, 3 is past the end and -1 is below
    // the start, so both give no master; 1 is "B".
    b.i32(3).f32(10.0f).i32(3).f32(20.0f).i32(-1).f32(30.0f).i32(1);
    b.f32(0.0f).u8(0).u8(0).f32(14.0f).f32(500.0f);
    MemoryStream s = b.stream();
    CoverFarm f;
    withVersion(6605, [&] { f.old().ReadStream(s); });
    TCoverPaddockList& entries = f.old().Events().GetEvent(0)->Paddocks();
    EXPECT_EQ(entries.GetPaddock(0)->Master(), nullptr);
    EXPECT_EQ(entries.GetPaddock(1)->Master(), nullptr);
    EXPECT_EQ(entries.GetPaddock(2)->Master(), f.old().Paddocks().GetPaddock(1));
    EXPECT_EQ(entries.FindByPaddockObject(f.old().Paddocks().GetPaddock(1)), entries.GetPaddock(2));

    MemoryStream out;
    f.old().WriteStream(out);
    CoverFarm g;
    MemoryStream in(out.Bytes());
    withVersion(6605, [&] { g.old().ReadStream(in); });
    MemoryStream again;
    g.old().WriteStream(again);
    // Compares two writes with each other and not with the body built above, whose index 3 was
    // read as no master.
    EXPECT_EQ(again.Bytes(), out.Bytes());
}

TEST(OldCoverData, HostileAndNewerStreamsFailCleanly) {
    CoverFarm f;
    // No masters, then a count of a million events with nothing behind it. The read has to end in
    // a FileError, as it does for the negative count below.
    MemoryStream counts = Bytes().i32(0).i32(1000000).stream();
    EXPECT_THROW(withVersion(6605, [&] { f.old().ReadStream(counts); }), FileError);
    MemoryStream negative = Bytes().i32(0).i32(-1).stream();
    EXPECT_THROW(withVersion(6605, [&] { f.old().ReadStream(negative); }), FileError);

    // From here on the version is the first 16-bit value of the stream, so no scope is set around
    // the reads.
    f.old().SetStandAlone(true);
    MemoryStream newer;
    // One above the current version is the smallest that has to be refused, and with the upgrade
    // message, not as a damaged file.
    newer.WriteInt16(CurrentFileVersion + 1);
    newer.WriteInt32(0);
    newer.WriteInt32(0);
    newer.Seek(0);
    try {
        f.old().ReadStream(newer);
        ADD_FAILURE() << "a newer stand-alone stream was read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "You will need to upgrade to a newer version in order to open this file.");
    }
    // A stand-alone stream carries its own version: 6300 events read without the cover.
    MemoryStream own = Bytes().i32(0).stream();
    own.Clear();
    own.WriteInt16(6300);
    own.WriteInt32(0);
    own.WriteInt32(1);
    own.WriteDouble(July15);
    own.WriteInt32(0);
    own.Seek(0);
    // Version 6300 ends the event after its paddock entries. The flag is not in the stream and
    // reads as true.
    f.old().ReadStream(own);
    EXPECT_EQ(own.Remaining(), 0u);
    EXPECT_TRUE(f.old().Events().GetEvent(0)->AverageOnly());
}

TEST(OldCoverData, MovingAMasterPaddockRenumbersTheWalk) {
    CoverFarm f;
    TMasterPaddockList& masters = f.old().Paddocks();
    for (int i = 0; i < 6; ++i) masters.AddItem();
    // New masters are numbered from 1 in the order of adding.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(masters.GetPaddock(i)->WalkOrder(), i + 1);
    // The fifth paddock goes from place 5 to 2, and those at 2, 3 and 4 each move back by one. The
    // list order stays; just the numbers change.
    masters.GetPaddock(4)->SetWalkOrder(2);
    const std::int32_t expected[] = {1, 3, 4, 5, 2, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(masters.GetPaddock(i)->WalkOrder(), expected[i]) << i;
    // Moving down goes after the paddock it meets.
    masters.GetPaddock(0)->SetWalkOrder(3);
    // The first paddock goes from place 1 to 3, so the ones at 2 and 3 come forward to 1 and 2.
    const std::int32_t down[] = {3, 2, 4, 5, 1, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(masters.GetPaddock(i)->WalkOrder(), down[i]) << i;
    // Item 4 held place 1. Deleting it closes the gap, so each remaining number drops by one.
    masters.DeleteItem(4);
    const std::int32_t left[] = {2, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(masters.GetPaddock(i)->WalkOrder(), left[i]) << i;
}

TEST(OldCoverData, TheSharedReverseFlagTogglesOnASecondSortByTheSameKey) {
    CoverFarm f;
    TMasterPaddockList& masters = f.old().Paddocks();
    TMasterPaddockList other(nullptr);
    // Sets the shared flag to a known state, since an earlier sort could have left it reversed.
    TMasterPaddockList::SetReverseSort(false);
    // Mixed case on purpose: ignoring case gives a, b, C, while a plain byte order would put "C"
    // first.
    const char* names[] = {"b", "C", "a"};
    for (const char* name : names) static_cast<TMasterPaddock*>(masters.AddItem())->SetName(name);
    masters.SortByName();
    EXPECT_EQ(masters.GetPaddock(0)->Name(), "a");
    EXPECT_EQ(masters.GetPaddock(2)->Name(), "C");
    // A second sort by the same key turns the order round and leaves the shared flag set, which is
    // why it is cleared at the end.
    masters.SortByName();
    EXPECT_EQ(masters.GetPaddock(0)->Name(), "C");
    EXPECT_TRUE(TMasterPaddockList::ReverseSort());
    TMasterPaddockList::SetReverseSort(false);
}

TEST(OldCoverData, EnoughPaddocksNeedsAQuarterOrNone) {
    // A quarter of ten paddocks is 2.5, yet two measured ones are enough, so the limit is rounded
    // down. One is too few and brings the warning; none at all brings no warning.
    for (const int measured : {0, 1, 2}) {
        SCOPED_TRACE(measured);
        CoverFarm f;
        TPastoralBlock& block = f.addBareBlock("North");
        for (int i = 0; i < 10; ++i) {
            TPaddock& paddock = f.addPaddock(block, 4.0f);
            if (i < measured) paddock.Covers().SetMassOn(July15, 2000.0f);
        }
        TCoverEvent1& event = *f.old().Events().FindOrCreateOn(July15);
        EXPECT_EQ(event.EnoughPaddocks(), measured != 1);
        EXPECT_EQ(event.Warning().empty(), measured != 1);
        if (measured == 1) {
            EXPECT_EQ(event.Warning(),
                      "NB. Cover will be ignored unless defined for at least 2 paddocks.");
        }
        EXPECT_EQ(event.PaddockCount(), measured);
        // Averages the measured paddocks alone: two of ten at 2000 give 2000, not 400.
        EXPECT_EQ(event.BestCover(), measured > 0 ? 2000.0f : 0.0f);
    }
}

TEST(OldCoverData, CopyToCoverLogTakesTheRunsEventsAndThePaddocksReadings) {
    CoverFarm f;
    TPastoralBlock& block = f.addBareBlock("North");
    TPaddock& paddock = f.addPaddock(block, 4.0f);
    // Differs from the event's 2400, so the checks can tell the paddock's reading from the plan's
    // cover.
    paddock.OldCovers().SetCoverByDate(July15, 2250.0f);
    TCoverEvent1& inRun = *f.old().Events().FindOrCreateOn(July15);
    inRun.SetCover(2400.0f);
    inRun.SetAverageOnly(true);
    inRun.SetMethod(static_cast<std::uint8_t>(TCoverMethod2::cmPlateMeter));
    inRun.SetSource("Pasture Coach");
    // Lies before the run and must not reach the log, which is why one point is expected.
    TCoverEvent1& outside = *f.old().Events().FindOrCreateOn(Before);
    outside.SetCover(1800.0f);
    outside.SetAverageOnly(true);

    TCoverLog& log = f.plan().Covers();
    // The second pass shows that copying again adds no second point and changes no value.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        f.old().CopyToCoverLog(log);
        ASSERT_EQ(log.Count(), 1);
        EXPECT_EQ(log.GetPoint(0)->Date(), July15);
        // The event's cover goes to the plan's log and the reading to the paddock's own covers;
        // neither overwrites the other.
        EXPECT_EQ(log.GetMassOn(July15), 2400.0f);
        EXPECT_EQ(paddock.Covers().GetMassOn(July15), 2250.0f);
        const TCoverEvent* event = f.plan().CoverEvents().GetByDate(July15);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->Method(), TCoverMethod2::cmPlateMeter);
        EXPECT_EQ(event->Source(), "Pasture Coach");
    }
}

TEST(OldCoverData, CopyFromCoverLogMirrorsTheLog) {
    CoverFarm f;
    TCoverEvent1& kept = *f.old().Events().FindOrCreateOn(July15);
    kept.SetCover(2200.9f);
    kept.SetAverageOnly(true);
    // An event inside the run with no point in the log, so the copy removes it.
    TCoverEvent1& gone = *f.old().Events().FindOrCreateOn(August1);
    gone.SetCover(2000.0f);
    gone.SetAverageOnly(true);
    // Has no point in the log either, but lies before the run and is therefore kept.
    TCoverEvent1& older = *f.old().Events().FindOrCreateOn(Before);
    older.SetCover(1500.0f);
    older.SetAverageOnly(true);
    TCoverLog& log = f.plan().Covers();
    // Half a unit below the event's 2200.9. So small a difference does not overwrite the event,
    // which keeps its own value.
    log.SetMassOn(July15, 2200.4f);
    log.SetMassOn(August1 + 5, 2600.0f);

    f.old().CopyFromCoverLog(log);
    TCoverEventList1& events = f.old().Events();
    ASSERT_NE(events.GetEventOn(July15), nullptr);
    EXPECT_EQ(events.GetEventOn(July15)->Cover(), 2200.9f);
    EXPECT_EQ(events.GetEventOn(August1), nullptr);
    // A log day without an event gets a new one, marked average only.
    ASSERT_NE(events.GetEventOn(August1 + 5), nullptr);
    EXPECT_EQ(events.GetEventOn(August1 + 5)->BestCover(), 2600.0f);
    EXPECT_TRUE(events.GetEventOn(August1 + 5)->AverageOnly());
    ASSERT_NE(events.GetEventOn(Before), nullptr);
    EXPECT_EQ(events.GetEventOn(Before)->Cover(), 1500.0f);
}

TEST(OldCoverData, UpdateFromPaddocksMarksEveryPaddockDayAverageOnly) {
    CoverFarm f;
    TPaddock& paddock = f.addPaddock(f.addBareBlock("North"), 4.0f);
    paddock.Covers().SetMassOn(July15, 2000.0f);
    // The event exists beforehand with the flag off, so the test shows that the update reuses it,
    // with a count of one, and turns the flag on.
    f.old().Events().FindOrCreateOn(July15)->SetAverageOnly(false);
    f.old().Events().UpdateFromPaddocks();
    ASSERT_EQ(f.old().Events().Count(), 1);
    EXPECT_TRUE(f.old().Events().GetEvent(0)->AverageOnly());
}

TEST(OldCoverData, CaptionsAndEndMonthCovers) {
    CoverFarm f;
    TCoverEventList1& events = f.old().Events();
    // The second third of July ends on the 20th, so the cover is stored as an event of that day.
    events.SetCoverByEndMonth(201907, 2, 2100.0f);
    const std::int32_t day20 = static_cast<std::int32_t>(EncodeDate(2019, 7, 20));
    ASSERT_NE(events.GetEventOn(day20), nullptr);
    EXPECT_EQ(events.GetCoverByEndMonth(201907, 2), 2100.0f);
    EXPECT_EQ(events.GetEventOn(day20)->Caption(), "20 Jul 19 Cover 2100");
    EXPECT_FALSE(events.GetCanEditGrowth(201906));
    EXPECT_TRUE(events.GetCanEditGrowth(201905));
    // A cover of zero deletes the event and does not store a zero.
    events.SetCoverByEndMonth(201907, 2, 0.0f);
    EXPECT_EQ(events.GetEventOn(day20), nullptr);
}

// The farm-level conversion after a read, then the tagged and JSON forms of the result.
TEST(OldCoverData, ConvertedCoversSurviveTaggedAndJSONRoundTrips) {
    CoverFarm f;
    TPaddock& paddock = f.addPaddock(f.addBareBlock("North"), 4.0f);
    paddock.SetName("P1");
    paddock.OldCovers().SetCoverByDate(July15, 2250.0f);
    TCoverEvent1& event = *f.old().Events().FindOrCreateOn(July15);
    event.SetCover(2400.0f);
    event.SetAverageOnly(true);
    // Has to follow the setting of both old covers, as it carries them into the logs that the
    // round trips then compare.
    ConvertOldCovers(f.plan(), TCoverForm::cfLegacy, 6605);
    ASSERT_EQ(paddock.Covers().GetMassOn(July15), 2250.0f);
    ASSERT_EQ(f.plan().Covers().GetMassOn(July15), 2400.0f);

    // Finds the block and paddock by position in the copy, since pointers into the original farm
    // mean nothing there.
    const auto expectPoints = [](TFarm& farm) {
        TPlan& plan = *farm.Plan();
        TPaddock& read =
            *plan.Blocks().PastoralList().GetPastoralBlock(0)->Paddocks().List().GetPaddock(0);
        EXPECT_EQ(read.Covers().GetMassOn(July15), 2250.0f);
        EXPECT_EQ(plan.Covers().GetMassOn(July15), 2400.0f);
    };
    MemoryStream tagged;
    f.farm.WriteStream2(tagged);
    {
        TFarm copy(nullptr);
        MemoryStream in(tagged.Bytes());
        copy.ReadStream2(in);
        expectPoints(copy);
    }
    const std::string json = f.farm.ToJSON();
    {
        TFarm copy(nullptr);
        MemoryStream in(json);
        copy.ReadJSON(in);
        expectPoints(copy);
    }
    // A cover deleted from the logs does not come back from the older forms on the next read.
    f.plan().Covers().DeleteByDate(July15, true);
    MemoryStream second;
    f.farm.WriteStream2(second);
    // After the delete and the write, the old event and the old paddock reading of that day are
    // gone too, so a later conversion has nothing to bring back.
    EXPECT_EQ(f.old().Events().GetEventOn(July15), nullptr);
    EXPECT_EQ(paddock.OldCovers().FindByDate(July15), nullptr);
    TFarm copy(nullptr);
    MemoryStream in(second.Bytes());
    copy.ReadStream2(in);
    // The copy is read from the second stream, and its log stays empty after the read.
    EXPECT_EQ(copy.Plan()->Covers().Count(), 0);

    // Nor from the legacy bodies, read into another farm and converted.
    MemoryStream events, readings;
    f.old().WriteStream(events);
    paddock.OldCovers().WriteStream(readings);
    CoverFarm g;
    TPaddock& other = g.addPaddock(g.addBareBlock("North"), 4.0f);
    // Writing left both streams at their end, so they are rewound before being read.
    events.Seek(0);
    readings.Seek(0);
    g.old().ReadStream(events);
    other.OldCovers().ReadStream(readings);
    // Runs after both reads, because it takes its covers from the old events and the old readings
    // together.
    ConvertOldCovers(g.plan(), TCoverForm::cfLegacy, 6605);
    EXPECT_FALSE(g.plan().Covers().GetAnyOn(July15));
    EXPECT_FALSE(other.Covers().GetAnyOn(July15));
}

}  // namespace
}  // namespace verdane::test
