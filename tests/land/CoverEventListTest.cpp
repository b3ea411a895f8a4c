/*
 * Exercises the plan's list of cover events, which holds one event per day with the calibration,
 * source, method and active flag for that day's readings. Events are made through FindOrCreateOn()
 * and then read back by day, by month or by third of a month. An unset slope or intercept is
 * answered from a default for the event's month, so the date of an event decides its conversions.
 * The later tests redate, delete, move and sort events, and send them through both stored forms.
 */
#include "land/CoverEventList.h"

#include "Common/Calendar.h"
#include "LandTestSupport.h"
#include "TestDays.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class CoverEventListTest : public ::testing::Test {
protected:
    // The display covers June 2019 to May 2020. AnyInDisplay() depends on this window, so the
    // dates in the tests are chosen around it.
    CoverEventListTest() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
    }
    TCoverEventList& list() { return land.farm.Plan()->CoverEvents(); }
    std::int32_t runStart() {
        return static_cast<std::int32_t>(land.farm.FarmCal()->Run()->StartDate());
    }

    LandFarm land;
};

TEST_F(CoverEventListTest, TheDefaultCalibrationFollowsTheMonthAndTurnsHeightsIntoCovers) {
    TCoverEvent& july = *list().FindOrCreateOn(day(2019, 7, 15));
    EXPECT_FLOAT_EQ(july.Slope(), 15.8f);
    EXPECT_FLOAT_EQ(july.Intercept(), 668.0f);
    // From a height of 10 up the line is slope times height plus intercept: 15.8 * 10 + 668 = 826.
    // Below 10 the cover falls in proportion to 0 at height 0, so 5 gives half of 826, which is
    // 413, and not 747.
    EXPECT_FLOAT_EQ(july.HeightToMass(10), 826.0f);
    EXPECT_FLOAT_EQ(july.HeightToMass(5), 413.0f);
    EXPECT_FLOAT_EQ(july.HeightToMass(20), 984.0f);
    // The way back has to use the same two pieces: 413 lies under the cover at height 10 and gives
    // 5, while (984 - 668) / 15.8 gives 20.
    EXPECT_FLOAT_EQ(july.MassToHeight(413), 5.0f);
    EXPECT_FLOAT_EQ(july.MassToHeight(984), 20.0f);
    EXPECT_EQ(july.HeightToMass(0), 0.0f);
    EXPECT_EQ(july.HeightToMass(-5), 0.0f);
    EXPECT_EQ(july.MassToHeight(0), 0.0f);

    // The dates sit on both sides of a change of season, or at both ends of one, so a table
    // shifted by a month fails here.
    const struct {
        std::int32_t date;
        float slope, intercept;
    } months[] = {{day(2019, 11, 30), 21.8f, 738.0f}, {day(2019, 12, 1), 26.2f, 663.0f},
                  {day(2020, 2, 29), 26.2f, 663.0f},  {day(2020, 3, 1), 24.3f, 565.0f},
                  {day(2019, 9, 1), 17.3f, 813.0f},   {day(2019, 10, 31), 17.3f, 813.0f}};
    for (const auto& m : months) {
        SCOPED_TRACE(m.date);
        const TCoverEvent& event = *list().FindOrCreateOn(m.date);
        EXPECT_FLOAT_EQ(event.Slope(), m.slope);
        EXPECT_FLOAT_EQ(event.Intercept(), m.intercept);
    }
}

TEST_F(CoverEventListTest, AStoredCalibrationOfZeroIsUsedAsItIs) {
    TCoverEvent& event = *list().FindOrCreateOn(day(2019, 7, 1));
    // Zero is a stored value, not a mark for unset. The intercept was never set and still comes
    // from July.
    event.SetSlope(0);
    EXPECT_EQ(event.Slope(), 0.0f);
    EXPECT_FLOAT_EQ(event.Intercept(), 668.0f);
    // A flat line has no inverse, so the answer is 0 instead of a division by the zero slope.
    EXPECT_EQ(event.MassToHeight(1500), 0.0f);
    // The proportional part still holds: the cover at height 10 is 668, and half of it is 334.
    EXPECT_FLOAT_EQ(event.HeightToMass(5), 334.0f);
    EXPECT_FLOAT_EQ(event.HeightToMass(40), 668.0f);

    event.SetSlope(20);
    event.SetIntercept(600);
    EXPECT_FLOAT_EQ(event.HeightToMass(12), 840.0f);
    EXPECT_FLOAT_EQ(event.MassToHeight(840), 12.0f);
    // A negative slope marks the value as unset, which brings back July's default of 15.8.
    event.SetSlope(-1);
    EXPECT_FLOAT_EQ(event.Slope(), 15.8f);
}

TEST_F(CoverEventListTest, SourcesAreStoredAsDictionaryCodes) {
    TCoverEvent& event = *list().FindOrCreateOn(day(2019, 8, 1));
    EXPECT_EQ(event.FromDisplaySource(), "");
    event.SetSource("Pasture Coach");
    EXPECT_EQ(event.Source(), "Pasture Coach");
    // A known source is written as its short code and read back as its full name; a source without
    // a code is kept as its own text.
    EXPECT_NE(event.ToJSON().find("\"PC\""), std::string::npos);
    event.SetSource("Neighbour's meter");
    EXPECT_EQ(event.Source(), "Neighbour's meter");
    EXPECT_EQ(event.FromDisplaySource(), "From Neighbour's meter");

    // With no source text the method supplies the name shown.
    event.SetSource("");
    event.SetMethod(TCoverMethod2::cmCDAX);
    EXPECT_EQ(event.FromDisplaySource(), "From C-Dax pasture meter");
    event.SetMethod(TCoverMethod2::cmDadoRadeza);
    EXPECT_EQ(event.DisplaySource(), "an external source");
}

TEST_F(CoverEventListTest, DatesAreFoundRedatedAndDeleted) {
    const std::int32_t start = runStart();
    // With no event to find, the previous date falls back to the day before the run, while the
    // most recent date answers 0.
    EXPECT_EQ(list().GetPreviousDate(start + 30), start - 1);
    EXPECT_EQ(list().MostRecentDate(), 0);

    TCoverEvent* a = list().FindOrCreateOn(start + 10);
    TCoverEvent* b = list().FindOrCreateOn(start + 40);
    list().FindOrCreateOn(start - 20);
    EXPECT_EQ(list().FindOrCreateOn(start + 10), a);
    EXPECT_EQ(list().Count(), 3);
    EXPECT_EQ(list().MostRecentDate(), start + 40);
    // GetMostRecentDateBefore() leaves out the day passed in; GetMostRecentDateBefore1() includes
    // it.
    EXPECT_EQ(list().GetMostRecentDateBefore(start + 40), start + 10);
    EXPECT_EQ(list().GetMostRecentDateBefore1(start + 40), start + 40);
    EXPECT_EQ(list().GetMostRecentDateBefore(start - 20), 0);
    // An event before the run is no previous date.
    EXPECT_EQ(list().GetPreviousDate(start + 10), start - 1);
    EXPECT_EQ(list().GetPreviousDate(start + 11), start + 10);

    // Onto a day that has an event: that event gives way.
    b->SetSlope(30);
    list().ChangeDate(start + 40, start + 10);
    // The moved event b replaces a on the target day, so three events become two. The pointer a is
    // not used after this.
    EXPECT_EQ(list().Count(), 2);
    EXPECT_EQ(list().GetByDate(start + 10), b);
    EXPECT_FALSE(list().GetAnyOn(start + 40));

    // Only an event on the run's first day is kept. The two events here lie on other days, so the
    // list ends up empty.
    list().ClearExceptInitial();
    EXPECT_EQ(list().Count(), 0);
    list().FindOrCreateOn(start);
    list().FindOrCreateOn(start + 3);
    list().ClearExceptInitial();
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().GetEvent(0)->Date(), start);

    TCoverEvent* imported = list().FindOrCreateOn(start + 5);
    imported->SetEventSource(2);
    // The second argument must match the event's source number: 1 leaves the event with source 2
    // in place.
    list().DeleteOn1(start + 5, 1);
    EXPECT_TRUE(list().GetAnyOn(start + 5));
    list().DeleteOn1(start + 5, 2);
    EXPECT_FALSE(list().GetAnyOn(start + 5));
    TCoverEvent* kept = list().FindOrCreateOn(start);
    // The event passed in is spared; with nullptr nothing on the day is.
    list().DeleteOn(start, kept);
    EXPECT_TRUE(list().GetAnyOn(start));
    list().DeleteOn(start, nullptr);
    EXPECT_FALSE(list().GetAnyOn(start));
}

TEST_F(CoverEventListTest, MonthsThirdsAndEditableGrowth) {
    list().FindOrCreateOn(day(2019, 8, 15));
    // Third 0 means the whole month and 1 to 3 its parts; the 15th lies in part 2.
    EXPECT_TRUE(list().GetAnyByMonth(201908, 0));
    EXPECT_TRUE(list().GetAnyByMonth(201908, 2));
    EXPECT_FALSE(list().GetAnyByMonth(201908, 3));
    // The end-of-month form looks only at the last day of the part, which for part 2 is the 20th
    // and for 0 the 31st.
    EXPECT_FALSE(list().GetAnyByEndMonth(201908, 2));
    list().FindOrCreateOn(day(2019, 8, 20));
    EXPECT_TRUE(list().GetAnyByEndMonth(201908, 2));
    EXPECT_FALSE(list().GetAnyByEndMonth(201908, 0));

    // Events in August close its first two thirds and the last third of July to growth edits. No
    // event follows August's last third, and June lies too far ahead of the events to be closed.
    EXPECT_FALSE(list().GetCanEditGrowth(201908, 1));
    EXPECT_FALSE(list().GetCanEditGrowth(201908, 2));
    EXPECT_TRUE(list().GetCanEditGrowth(201908, 3));
    EXPECT_FALSE(list().GetCanEditGrowth(201907, 3));
    EXPECT_TRUE(list().GetCanEditGrowth(201906, 0));

    list().FindOrCreateOn(day(2020, 1, 2));
    EXPECT_FALSE(list().GetCanEditGrowth(201912, 0));
    EXPECT_FALSE(list().GetCanEditGrowth(201912, 3));
}

TEST_F(CoverEventListTest, YearsMoveAndTheListSorts) {
    list().FindOrCreateOn(day(2020, 2, 29));
    list().FindOrCreateOn(day(2019, 9, 1));
    EXPECT_TRUE(list().AnyInDisplay());
    list().MoveYear(1);
    // 2021 has no 29 February, so the day is cut to the 28th. Moving keeps the order of creation,
    // which leaves the later date first until SortByDate() runs.
    EXPECT_EQ(list().GetEvent(0)->Date(), day(2021, 2, 28));
    EXPECT_EQ(list().GetEvent(1)->Date(), day(2020, 9, 1));
    EXPECT_FALSE(list().AnyInDisplay());
    list().SortByDate();
    EXPECT_EQ(list().GetEvent(0)->Date(), day(2020, 9, 1));
    EXPECT_EQ(list().GetEvent(1)->Date(), day(2021, 2, 28));
}

TEST_F(CoverEventListTest, EventsRoundTripWithTheirActiveFlagAndIdentity) {
    TCoverEvent& event = *list().FindOrCreateOn(day(2019, 10, 3));
    event.SetMethod(TCoverMethod2::cmPlateMeter);
    event.SetEventSource(1);
    event.SetSlope(18.5f);
    event.SetSource("Farm IQ");
    event.SetActive(false);
    list().FindOrCreateOn(day(2019, 10, 13));
    const std::string guid = event.LifetimeID().GUID().AsString();
    // Empty() does not count events: it is true with two in the list, and false below once a list
    // has been read from a stream.
    EXPECT_TRUE(list().Empty());

    MemoryStream tagged;
    list().WriteStream2(tagged);
    // Writing leaves the position at the end, so the stream is wound back before it is read.
    tagged.Seek(0);
    TCoverEventList fromTagged(land.farm.Plan());
    fromTagged.ReadStream2(tagged);
    MemoryStream json(list().ToJSON());
    TCoverEventList fromJson(land.farm.Plan());
    fromJson.ReadJSON(json);

    for (TCoverEventList* read : {&fromTagged, &fromJson}) {
        EXPECT_FALSE(read->Empty());
        ASSERT_EQ(read->Count(), 2);
        const TCoverEvent& back = *read->GetEvent(0);
        EXPECT_EQ(back.Date(), day(2019, 10, 3));
        EXPECT_EQ(back.Method(), TCoverMethod2::cmPlateMeter);
        EXPECT_EQ(back.EventSource(), 1);
        EXPECT_FLOAT_EQ(back.Slope(), 18.5f);
        // The intercept was never set, so it comes from October's default after reading too, next
        // to the stored slope of 18.5.
        EXPECT_FLOAT_EQ(back.Intercept(), 813.0f);
        EXPECT_EQ(back.Source(), "Farm IQ");
        EXPECT_FALSE(back.Active());
        EXPECT_TRUE(read->GetEvent(1)->Active());
        EXPECT_EQ(read->GetEvent(0)->LifetimeID().GUID().AsString(), guid);
    }
    EXPECT_NE(list().ToJSON().find("\"date\": \"2019-10-03\""), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
