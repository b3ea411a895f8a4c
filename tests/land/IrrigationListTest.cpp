/*
 * Tests a block's irrigation events from creation to storage: defaults, the limits each setter
 * keeps, and reading and writing in legacy, tagged and JSON forms. Legacy bodies are assembled by
 * hand from the fixture's helpers and read under a chosen file version, so that both the layout
 * and damaged values are under the test's control. Paddocks are stored as indexes, and the tests
 * call ResolvePaddocks after a read before they compare them with a block's own paddocks. Events
 * outside the run are dropped on reading.
 */
#include "land/IrrigationList.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "LandTestSupport.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class IrrigationListTest : public ::testing::Test {
protected:
    // The display range is June 2019 to May 2020; the dates in the tests are chosen around it.
    IrrigationListTest() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
    }
    TIrrigationList& list() { return block.Irrigation(); }
    // The cast depends on this list creating TIrrigation items.
    TIrrigation& add() { return *static_cast<TIrrigation*>(list().AddItem()); }
    // A legacy irrigation body: name, first day, days, depth, area, band, comment and, above
    // version 6371, the paddock indexes.
    static Bytes legacyEvent(const std::string& name, double first, std::int32_t days,
                             bool withPaddocks) {
        Bytes b;
        b.text(name);
        b.s.WriteDouble(first);
        b.i32(days).f32(12.5f).f32(8.0f).f32(3.0f).text("river flats");
        // The count 2 comes first, then the indexes 1 and 3.
        if (withPaddocks) b.i32(2).i32(1).i32(3);
        return b;
    }
    // Copies the raw bytes without a length or count, so a caller building a list body must write
    // the number of events first.
    static void append(Bytes& to, const Bytes& from) {
        to.s.Write(from.s.Bytes().data(), from.s.Bytes().size());
    }
    void readLegacy(std::int16_t version, const Bytes& body) {
        MemoryStream s = body.stream();
        // The version holds until this function returns or throws, so one read cannot affect the
        // next. The remaining-bytes check is reached only when the read succeeds.
        ReadingFileScope scope;
        scope.SetVersion(version);
        list().ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
    }

    LandFarm land;
    TPastoralBlock& block = land.addBlock("North", 40.0f);
};

TEST_F(IrrigationListTest, ANewEventHasItsDefaultsAndAUniqueName) {
    TIrrigation& first = add();
    EXPECT_EQ(first.Name(), "Irrigation");
    EXPECT_EQ(first.Days(), 1);
    EXPECT_EQ(first.DepthPerDay(), 10.0f);
    EXPECT_EQ(first.Area(), 0.0f);
    EXPECT_EQ(first.Date1(), EncodeDate(2019, 9, 1));
    // The last day is inclusive: a one-day event ends on the day it starts.
    EXPECT_EQ(first.Date2(), first.Date1());
    EXPECT_EQ(first.Code(), 'N');
    EXPECT_EQ(add().Name(), "Irrigation 2");
}

TEST_F(IrrigationListTest, WritesKeepTheirLimits) {
    TIrrigation& event = add();
    event.SetDate2(event.Date1());
    EXPECT_EQ(event.Days(), 1);
    // An end nine days after the start makes ten days, since both ends count. An end before the
    // start is ignored and the ten days stay.
    event.SetDate2(event.Date1() + 9);
    EXPECT_EQ(event.Days(), 10);
    EXPECT_EQ(event.Date2(), event.Date1() + 9);
    event.SetDate2(event.Date1() - 1);
    EXPECT_EQ(event.Days(), 10);
    // Lengths from 1 to 199 are accepted. A refused value leaves the old length in place; it is
    // not pulled to the nearest limit.
    for (const std::int32_t refused : {0, -3, 200}) {
        event.SetDays(refused);
        EXPECT_EQ(event.Days(), 10) << refused;
    }
    event.SetDays(199);
    EXPECT_EQ(event.Days(), 199);

    // A negative depth is refused and keeps the 10, while zero is a valid depth.
    event.SetDepthPerDay(-1.0f);
    EXPECT_EQ(event.DepthPerDay(), 10.0f);
    event.SetDepthPerDay(0.0f);
    EXPECT_EQ(event.DepthPerDay(), 0.0f);

    event.SetMapPos1(30.0f);
    event.SetArea(25.0f);  // the band would reach 55 ha in a 40 ha block
    EXPECT_EQ(event.Area(), 25.0f);
    // The area is kept and the band slides down to fit: 40 - 25 = 15.
    EXPECT_EQ(event.MapPos1(), 15.0f);
    // An area larger than the block is cut to its 40 ha, which leaves only position 0 for the
    // band.
    event.SetArea(90.0f);
    EXPECT_EQ(event.Area(), 40.0f);
    EXPECT_EQ(event.MapPos1(), 0.0f);
    // Unlike the depth, a negative area is not refused but becomes 0.
    event.SetArea(-2.0f);
    EXPECT_EQ(event.Area(), 0.0f);
    // Moving the upper edge changes the area, not the lower edge: 12 - 0 = 12.
    event.SetMapPos2(12.0f);
    EXPECT_EQ(event.Area(), 12.0f);
    EXPECT_EQ(event.MapPos2(), 12.0f);
}

TEST_F(IrrigationListTest, LegacyPaddocksAreReadAboveVersion6371) {
    // The two versions lie on either side of the change. The body for 6371 has no paddock list at
    // all, so a reader that looked for one would run out of data.
    for (const std::int16_t version : {6371, 6372}) {
        SCOPED_TRACE(version);
        const bool withPaddocks = version > 6371;
        Bytes body;
        body.i32(1);
        append(body, legacyEvent("Spring", EncodeDate(2019, 10, 1), 14, withPaddocks));
        readLegacy(version, body);
        list().ResolvePaddocks();
        ASSERT_EQ(list().Count(), 1);
        const TIrrigation& event = *list().Get(0);
        EXPECT_EQ(event.Name(), "Spring");
        EXPECT_EQ(event.Date1(), EncodeDate(2019, 10, 1));
        EXPECT_EQ(event.Days(), 14);
        EXPECT_EQ(event.DepthPerDay(), 12.5f);
        EXPECT_EQ(event.Area(), 8.0f);
        EXPECT_EQ(event.MapPos1(), 3.0f);
        EXPECT_EQ(event.Comment(), "river flats");
        ASSERT_EQ(event.Paddocks().Count(), withPaddocks ? 2 : 0);
        if (withPaddocks) {
            EXPECT_EQ(event.Paddocks().GetItem(1), block.Paddocks().List().GetItem(3));
        }
    }
}

TEST_F(IrrigationListTest, ReadingDropsEventsOutsideTheRunButKeepsAOneDayEvent) {
    const double runStart = EncodeDate(2019, 6, 1);
    Bytes body;
    body.i32(3);
    // Ten days from ten days before the run end on the day before it, so this event is just
    // outside. The third starts on the day after the last month, just outside at the other end.
    append(body, legacyEvent("Before", runStart - 10, 10, true));
    append(body, legacyEvent("One day", runStart, 1, true));
    append(body, legacyEvent("After", EncodeDate(2020, 6, 1), 5, true));
    readLegacy(OldFormatFileVersion, body);
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().Get(0)->Name(), "One day");
    EXPECT_EQ(list().Get(0)->Date2(), runStart);
}

TEST_F(IrrigationListTest, BinaryFormsLeaveOutPriorEventsAndJSONKeepsThem) {
    TIrrigation& old = add();
    old.SetName("Old");
    // Twenty days from 1 October 2018 end long before June 2019, which makes the event prior.
    old.SetDate1(EncodeDate(2018, 10, 1));
    old.SetDays(20);
    TIrrigation& current = add();
    current.SetName("Current");
    current.SetArea(6.0f);
    current.SetComment("pivot");
    current.Paddocks().Add(block.Paddocks().List().GetItem(4));
    EXPECT_TRUE(old.Prior());
    EXPECT_FALSE(current.Prior());

    MemoryStream legacy;
    list().WriteStream(legacy);
    MemoryStream tagged;
    list().WriteStream2(tagged);
    // Size must leave out the same prior events as WriteStream2, or the two would disagree here.
    EXPECT_EQ(tagged.Size(), list().Size());
    const std::string json = list().ToJSON();
    EXPECT_NE(json.find("\"Old\""), std::string::npos);

    TPastoralBlock& other = land.addBlock("South", 40.0f);
    TIrrigationList& copy = other.Irrigation();
    // The event is checked at the end of the list. Its paddock must be the fifth of the receiving
    // block, not of the block that wrote it, because the stored index is resolved against the
    // reader's own paddocks.
    const auto expectCurrent = [&copy, &other](int count) {
        ASSERT_EQ(copy.Count(), count);
        const TIrrigation& event = *copy.Get(count - 1);
        EXPECT_EQ(event.Name(), "Current");
        EXPECT_EQ(event.Area(), 6.0f);
        EXPECT_EQ(event.Comment(), "pivot");
        ASSERT_EQ(event.Paddocks().Count(), 1);
        EXPECT_EQ(event.Paddocks().GetItem(0), other.Paddocks().List().GetItem(4));
    };
    {
        legacy.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(OldFormatFileVersion);
        copy.ReadStream(legacy);
        copy.ResolvePaddocks();
        expectCurrent(1);
    }
    tagged.Seek(0);
    // The list still holds the event from the legacy read, and a count of 1 afterwards shows that
    // reading replaces the contents instead of adding to them.
    copy.ReadStream2(tagged);
    copy.ResolvePaddocks();
    expectCurrent(1);
    // The old event, written to JSON, lies before the run: reading drops it.
    MemoryStream s(json);
    copy.ReadJSON(s);
    copy.ResolvePaddocks();
    expectCurrent(1);
}

TEST_F(IrrigationListTest, DamagedLegacyBodiesGiveTheFileError) {
    Bytes good;
    good.i32(1);
    append(good, legacyEvent("Spring", EncodeDate(2019, 10, 1), 14, true));
    const std::vector<std::uint8_t> bytes = good.s.Bytes();
    // Each proper prefix is tried, from no bytes at all to one byte short, so the data breaks off
    // inside every field in turn.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Bytes truncated;
        truncated.s.Write(bytes.data(), cut);
        EXPECT_THROW(readLegacy(OldFormatFileVersion, truncated), FileError) << cut;
    }
    // These bodies have the full length, so the error has to come from the values. 200 is the
    // first length above the limit. NaN compares false with everything, so a check that only
    // rejects what is too small or too large would let it through.
    const struct {
        const char* name;
        double first;
        std::int32_t days;
    } damaged[] = {
        {"no days", EncodeDate(2019, 10, 1), 0},
        {"too many days", EncodeDate(2019, 10, 1), 200},
        {"a first day beyond any year", 1e300, 5},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 5},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        Bytes body;
        body.i32(1);
        append(body, legacyEvent("Bad", d.first, d.days, true));
        EXPECT_THROW(readLegacy(OldFormatFileVersion, body), FileError);
    }
}

}  // namespace
}  // namespace verdane::test
