/*
 * Tests a paddock's list of old cover readings: loading them from streams of earlier versions,
 * setting and querying them by date, and copying them to and from the paddock's TCoverLog. The
 * tests work on a ReadingsFarm, whose OldCovers list is the subject. Both copies respect the
 * farm's run of days: a reading from July 2018 lies outside it, so it is not sent to the log and
 * survives the copy back.
 */
#include "land/PaddockCoverList.h"

#include "../Common/TestTree.h"
#include "Common/FileVersion.h"
#include "LandTestSupport.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

const std::int32_t July10 = static_cast<std::int32_t>(EncodeDate(2019, 7, 10));
const std::int32_t July20 = static_cast<std::int32_t>(EncodeDate(2019, 7, 20));
const std::int32_t July30 = static_cast<std::int32_t>(EncodeDate(2019, 7, 30));
const std::int32_t Before = static_cast<std::int32_t>(EncodeDate(2018, 7, 15));

struct ReadingsFarm : LandFarm {
    ReadingsFarm() : paddock(addPaddock()) { paddock.SetArea(4.0f); }
    // Emptying the list first leaves the new paddock as its sole entry. This runs while the
    // paddock reference is being bound, so it may use the LandFarm base but not that reference.
    TPaddock& addPaddock() {
        TPaddockList& paddocks = addBlock("North").Paddocks().List();
        paddocks.Clear();
        return *paddocks.AddPaddock();
    }
    TPaddockCoverList& readings() { return paddock.OldCovers(); }
    TPaddock& paddock;
};

TEST(PaddockCoverList, ReadingsOfOlderVersionsTakeTheirKindFromTheDaysEvent) {
    struct Case {
        const char* name;
        std::int16_t version;
        bool skippedByte;
        TCoverMethod2 method;
        TCoverMeasure measuredAs;
    };
    const Case cases[] = {{"6390 on a C-DAX day: a height", 6390, true, TCoverMethod2::cmCDAX,
                           TCoverMeasure::cmHeight},
                          {"6390 on a plate day: a height", 6390, true, TCoverMethod2::cmPlateMeter,
                           TCoverMeasure::cmHeight},
                          {"6395 on a visual day: a cover", 6395, false, TCoverMethod2::cmVisual,
                           TCoverMeasure::cmCover}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingsFarm f;
        // The stream holds a count, then a date as a double and a 32-bit value. Version 6390 has
        // one more byte, which the reader passes over; Remaining() at zero shows it was consumed.
        Bytes b;
        b.i32(1);
        b.s.WriteDouble(July10);
        b.f32(12.0f);
        if (c.skippedByte) b.u8(7);
        MemoryStream s = b.stream();
        {
            ReadingFileScope scope;
            scope.SetVersion(c.version);
            f.readings().ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        TPaddockCover& reading = *f.readings().GetCover(0);
        // The stored kind stays unknown, and MeasuredAs() works it out from the day's event when
        // asked: the event's method is set only after the read. A height of 12 then goes through
        // HeightToMass, while on a visual day 12 is itself the cover.
        EXPECT_EQ(reading.StoredMeasuredAs(), TCoverMeasure::cmUnknown);
        TCoverEvent& event = *f.farm.Plan()->CoverEvents().FindOrCreateOn(July10);
        event.SetMethod(c.method);
        event.SetSlope(20.0f);
        event.SetIntercept(600.0f);
        EXPECT_EQ(reading.MeasuredAs(), c.measuredAs);
        EXPECT_EQ(reading.Cover(),
                  c.measuredAs == TCoverMeasure::cmHeight ? event.HeightToMass(12.0f) : 12.0f);
    }
}

TEST(PaddockCoverList, SettingByDate) {
    ReadingsFarm f;
    TPaddockCoverList& list = f.readings();
    list.SetCoverByDate(July10, 2000.0f);
    list.SetCoverByDate(July30, 2600.0f);
    list.SetCoverByDate(July20, 2300.0f);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetCover(1)->DateInt(), July20);
    // Zero differs between the two setters: a cover of 0 removes the day's reading, but a height
    // of 0 is kept as one.
    list.SetCoverByDate(July20, 0.0f);
    EXPECT_EQ(list.FindByDate(July20), nullptr);
    list.SetHeightByDate(July20, 0.0f);
    ASSERT_NE(list.FindByDate(July20), nullptr);
    EXPECT_EQ(list.FindByDate(July20)->MeasuredAs(), TCoverMeasure::cmHeight);
    EXPECT_EQ(list.GetHeightByDate(July20), 0.0f);
    EXPECT_EQ(list.PreviousDate(July30), July20);
    // Growth is taken from the previous reading: 2600 less 0 over ten days is 260 a day. The first
    // reading has none before it and gives -1.
    EXPECT_EQ(list.GetNetGrowth(July30), (2600.0f - 0.0f) / 10.0f);
    EXPECT_EQ(list.GetNetGrowth(July10), -1.0f);
    // 2000 on July10 plus five days at 10 is 2050; a day before the first reading gives 0.
    EXPECT_EQ(list.GetApparentCover(July10 + 5, 10.0f), 2050.0f);
    EXPECT_EQ(list.GetApparentCover(July10 - 1, 10.0f), 0.0f);
}

TEST(PaddockCoverList, CopyToCoverLogKeepsTheRunsCovers) {
    ReadingsFarm f;
    TPaddockCoverList& list = f.readings();
    list.SetCoverByDate(Before, 1800.0f);
    list.SetHeightByDate(July10, 0.0f);
    list.SetCoverByDate(July20, 2300.0f);
    TCoverLog& log = f.paddock.Covers();
    list.CopyToCoverLog(log);
    // Of three readings one arrives: July 2018 is outside the run and the zero height brings no
    // cover. Copying again adds no duplicate.
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.GetMassOn(July20), 2300.0f);
    list.CopyToCoverLog(log);
    EXPECT_EQ(log.Count(), 1);
}

TEST(PaddockCoverList, CopyFromCoverLogMirrorsTheLogInTheRun) {
    ReadingsFarm f;
    TPaddockCoverList& list = f.readings();
    list.SetCoverByDate(Before, 1800.0f);
    list.SetCoverByDate(July10, 2000.0f);
    list.SetCoverByDate(July20, 2300.0f);
    TCoverLog& log = f.paddock.Covers();
    list.CopyToCoverLog(log);
    log.DeleteByDate(July10, true);
    log.SetMassOn(July30, 2700.0f);
    // Inside the run the log decides: July10, deleted there, leaves the list, and July30 is added.
    list.CopyFromCoverLog(log);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetCoverByDate(Before), 1800.0f);
    EXPECT_EQ(list.FindByDate(July10), nullptr);
    EXPECT_EQ(list.GetCoverByDate(July20), 2300.0f);
    EXPECT_EQ(list.GetCoverByDate(July30), 2700.0f);

    // Through the legacy form and back, the deleted day stays deleted.
    MemoryStream s;
    list.WriteStream(s);
    // A second farm is used so that its log can hold only what came through the stream.
    ReadingsFarm g;
    MemoryStream in(s.Bytes());
    g.readings().ReadStream(in);
    g.readings().CopyToCoverLog(g.paddock.Covers());
    EXPECT_FALSE(g.paddock.Covers().GetAnyOn(July10));
    EXPECT_EQ(g.paddock.Covers().GetMassOn(July30), 2700.0f);
}

// 2021 has no 29 February, so the date falls to the 28th and does not run on into March.
TEST(PaddockCoverList, MoveYearFallsToTheMonthsLastDay) {
    ReadingsFarm f;
    f.readings().SetCoverByDate(EncodeDate(2020, 2, 29), 2000.0f);
    f.readings().MoveYear(1);
    EXPECT_EQ(f.readings().GetCover(0)->EventDate(), EncodeDate(2021, 2, 28));
}

}  // namespace
}  // namespace verdane::test
