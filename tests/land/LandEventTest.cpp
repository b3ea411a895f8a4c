/*
 * Tests the behaviour of dated events on a block, using irrigation as the event type. An event
 * occupies a span of days and a band of hectares, and the tests cover how these relate to the run,
 * the display range, the block's area and the other events in the list. The fixture makes the run
 * longer than the display range so that the two can be told apart. Bands and days are chosen to
 * sit exactly on, or one step beyond, the limits.
 */
#include "land/LandEvent.h"

#include "Common/Calendar.h"
#include "LandTestSupport.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "land/IrrigationList.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// The run is June 2019 to May 2021; the screens show June 2019 to May 2020.
class LandEventTest : public ::testing::Test {
protected:
    LandEventTest() {
        land.farm.FarmCal()->Run()->SetCount(24);
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
    }
    TIrrigationList& list() { return block.Irrigation(); }
    // An event of the block from the first day, `days` long, on the band from `position`.
    TIrrigation& add(double first, int days, float position = 0.0f, float area = 10.0f) {
        auto& event = *static_cast<TIrrigation*>(list().AddItem());
        event.SetDate1(first);
        // The position is written before the area because the area write moves a band that would
        // pass the top of the block; afterwards the band is inside.
        event.SetDays(days);
        event.SetMapPos1(position);
        event.SetArea(area);
        return event;
    }

    LandFarm land;
    TPastoralBlock& block = land.addBlock("North", 70.0f);
    const double runStart = EncodeDate(2019, 6, 1);
};

TEST_F(LandEventTest, DaysAndMonthCodesComeFromTheFirstAndLastDay) {
    // The time of day is dropped, not rounded: 0.75 would round to the 26th. Ten days from 25
    // September end on 4 October.
    TIrrigation& event = add(EncodeDate(2019, 9, 25) + 0.75, 10);
    EXPECT_EQ(event.DateInt1(), static_cast<std::int32_t>(EncodeDate(2019, 9, 25)));
    EXPECT_EQ(event.DateInt2(), static_cast<std::int32_t>(EncodeDate(2019, 10, 4)));
    EXPECT_EQ(event.MonthCode1(), 201909);
    EXPECT_EQ(event.MonthCode2(), 201910);
    EXPECT_TRUE(event.IncludesDate(event.DateInt1()));
    EXPECT_TRUE(event.IncludesDate(event.DateInt2()));
    EXPECT_FALSE(event.IncludesDate(event.DateInt2() + 1));
    EXPECT_FALSE(event.IncludesDate(event.DateInt1() - 1));
}

TEST_F(LandEventTest, ScopeAndVisibilityFollowTheRunAndDisplayRanges) {
    const struct {
        const char* name;
        double first;
        int days;
        bool inScope;
        bool visible;
    } cases[] = {
        {"ends the day before the run", runStart - 5, 5, false, true},
        {"ends on the run's first day", runStart - 5, 6, true, true},
        {"in the display range", EncodeDate(2019, 9, 1), 30, true, true},
        {"in the run after the display range", EncodeDate(2020, 8, 1), 30, true, false},
        {"starts on the run's last day", EncodeDate(2021, 5, 31), 3, true, false},
        {"after the run", EncodeDate(2021, 6, 1), 3, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIrrigation& event = add(c.first, c.days);
        EXPECT_EQ(event.InScope(), c.inScope);
        EXPECT_EQ(event.Visible(), c.visible);
    }
    list().PurgeOutOfRange();
    // The first and last cases are gone and the other four keep their order.
    ASSERT_EQ(list().Count(), 4);
    EXPECT_EQ(list().Get(0)->Days(), 6);
    EXPECT_EQ(list().Get(3)->Date1(), EncodeDate(2021, 5, 31));
}

TEST_F(LandEventTest, OverlayingNeedsAStrictOverlap) {
    const double day = EncodeDate(2019, 9, 1);
    // The base covers ten days and the band from 20 to 30 ha. The list must keep this item at its
    // address while others are added and deleted, as the reference is used throughout.
    const TIrrigation& base = add(day, 10, 20.0f, 10.0f);
    const struct {
        const char* name;
        double first;
        int days;
        float position;
        float area;
        bool overlays;
    } cases[] = {
        {"same days, band above touching", day, 10, 30.0f, 5.0f, false},
        {"same days, band below touching", day, 10, 15.0f, 5.0f, false},
        {"same days, bands overlapping", day, 10, 29.0f, 5.0f, true},
        {"same band, days overlapping", day + 5, 10, 20.0f, 10.0f, true},
        {"same band, the next days", day + 10, 10, 20.0f, 10.0f, false},
        {"other days and band", day + 5, 10, 25.0f, 10.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TIrrigation& other = add(c.first, c.days, c.position, c.area);
        EXPECT_EQ(other.Overlays(base), c.overlays);
        EXPECT_EQ(base.Overlays(other), c.overlays);
        // Removing the event again leaves each case alone with the base.
        list().DeleteItem(list().IndexOf(&other));
    }
}

TEST_F(LandEventTest, TouchingBandsAreNotMoved) {
    const double day = EncodeDate(2019, 9, 1);
    add(day, 10, 20.0f, 10.0f);
    TIrrigation& above = add(day, 10, 30.0f, 10.0f);
    list().OffsetIfNecessary(above);
    EXPECT_EQ(above.Date1(), day);
    EXPECT_EQ(above.MapPos1(), 30.0f);
}

TEST_F(LandEventTest, ADuplicateMovesLaterAndUpUntilItOverlaysNothing) {
    const double day = EncodeDate(2019, 9, 1);
    add(day, 30, 10.0f, 20.0f);
    // The copy has the same days and band, so it overlays the first. One move of 10 days and 2 ha
    // is enough to end that.
    TIrrigation& copy = add(day, 30, 10.0f, 20.0f);
    list().OffsetIfNecessary(copy);
    // Overlapping days with a band 2 ha higher still overlay nothing: neither the days nor the
    // band are the same.
    EXPECT_EQ(copy.Date1(), day + 10);
    EXPECT_EQ(copy.Days(), 30);
    EXPECT_EQ(copy.MapPos1(), 12.0f);
    EXPECT_EQ(copy.Area(), 20.0f);

    // At the top of the block the area write brings the band back inside.
    TIrrigation& top = add(day, 30, 50.0f, 20.0f);
    TIrrigation& topCopy = add(day, 30, 50.0f, 20.0f);
    list().OffsetIfNecessary(topCopy);
    EXPECT_EQ(topCopy.Date1(), day + 30);
    EXPECT_EQ(topCopy.MapPos2(), 70.0f);
    EXPECT_FALSE(topCopy.Overlays(top));
    for (int i = 0; i < list().Count(); ++i)
        if (list().Get(i) != &topCopy) {
            EXPECT_FALSE(topCopy.Overlays(*list().Get(i))) << i;
        }
}

TEST_F(LandEventTest, DroppingMonthsKeepsEventsThatStraddleTheEdge) {
    add(EncodeDate(2020, 4, 20), 20);  // April into May
    add(EncodeDate(2020, 5, 5), 5);    // May
    add(EncodeDate(2019, 7, 20), 20);  // July into August
    add(EncodeDate(2019, 7, 1), 5);    // July
    // The event from 20 April starts in the month kept and runs to 9 May, so it stays; the one
    // that starts in May goes.
    list().DropAfter(202004);
    ASSERT_EQ(list().Count(), 3);
    // Here the last day decides: 20 days from 20 July end on 8 August, so that event stays, while
    // the one ending on 5 July goes.
    list().DropBefore(201908);
    ASSERT_EQ(list().Count(), 2);
    // The remaining events keep the order in which they were added, not the order of their dates.
    EXPECT_EQ(list().Get(0)->MonthCode1(), 202004);
    EXPECT_EQ(list().Get(1)->MonthCode2(), 201908);
}

TEST_F(LandEventTest, TheFirstEventWithoutPaddocksMustStartInTheDisplayRange) {
    // August 2020 lies in the run but after the display range, so this event is passed over
    // although it has no paddocks.
    add(EncodeDate(2020, 8, 1), 5);
    EXPECT_EQ(list().FirstWithNoPaddocks(), nullptr);
    TIrrigation& shown = add(EncodeDate(2019, 12, 1), 5);
    EXPECT_EQ(list().FirstWithNoPaddocks(), &shown);
    shown.Paddocks().Add(block.Paddocks().List().GetItem(0));
    EXPECT_EQ(list().FirstWithNoPaddocks(), nullptr);
}

TEST_F(LandEventTest, ABandAboveAShrunkenBlockMovesDown) {
    TIrrigation& event = add(EncodeDate(2019, 9, 1), 5, 40.0f, 20.0f);
    TIrrigation& wide = add(EncodeDate(2019, 10, 1), 5, 0.0f, 70.0f);
    block.SetArea(50.0f);
    list().EnsureValidMapPos();
    // The band from 40 to 60 no longer fits in 50 ha and moves down to 50 - 20 = 30.
    EXPECT_EQ(event.MapPos1(), 30.0f);
    block.SetArea(10.0f);
    list().EnsureValidMapPos();
    // A band wider than the block stops at position 0 and keeps its 20 ha: this call moves bands
    // but does not shrink them.
    EXPECT_EQ(event.MapPos1(), 0.0f);
    EXPECT_EQ(event.Area(), 20.0f);
    EXPECT_EQ(wide.MapPos1(), 0.0f);
}

TEST_F(LandEventTest, AssignCoversTheSamePaddocks) {
    TIrrigation& source = add(EncodeDate(2019, 9, 1), 5);
    source.Paddocks().Add(block.Paddocks().List().GetItem(2));
    source.SetComment("north end");
    TIrrigation& copy = add(EncodeDate(2019, 10, 1), 7);
    copy.Assign(source);
    EXPECT_EQ(copy.Comment(), "north end");
    // The copy was made with 7 days, so the 5 shows that the length is taken over along with the
    // comment and paddocks.
    EXPECT_EQ(copy.Days(), 5);
    ASSERT_EQ(copy.Paddocks().Count(), 1);
    EXPECT_EQ(copy.Paddocks().GetItem(0), block.Paddocks().List().GetItem(2));
    EXPECT_TRUE(copy.IncludesPaddock(*block.Paddocks().List().GetPaddock(2)));
    EXPECT_FALSE(copy.IncludesPaddock(*block.Paddocks().List().GetPaddock(1)));
}

}  // namespace
}  // namespace verdane::test
