/*
 * Checks date values kept at a fixed 13 hours ahead of UTC, and the views that show and write the
 * same value as native, UTC, New Zealand local or simple time. Reading a view converts the stored
 * day count, and writing a view converts back and stores the result in the owning date. The tests
 * also cover display texts, XML, JSON and binary forms, and the pair of dates that decides whether
 * something has changed. Guards fix the clock, time zone and regional names, and must stay alive
 * while the dates are used.
 */
#include "Common/ZonedDates.h"

#include "Common/UndoClock.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace verdane::test {
namespace {

// A date is a double counting days, so one hour is 1/24 and the time of day is the fraction.
double at(int year, int month, int day, int hour, int minute, int second = 0, int millisecond = 0) {
    return EncodeDateTime(year, month, day, hour, minute, second, millisecond);
}

// Compared as text to the millisecond, so that the last bit of a sum does not matter.
std::string stamp(double value) {
    // Passing default settings explicitly keeps the expected texts independent of regional
    // settings installed by a test.
    return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value, FormatSettings{});
}

// Builds the expected bytes with the same stream call the dates are measured against, so tests
// need not spell out the encoding of a double.
std::string bytesOf(double value) {
    MemoryStream s;
    s.WriteDouble(value);
    return hex(s.Bytes());
}

// Now() keeps its breakdown of the clock for the second: a zone the guard sets shows at once.
TEST(LocalTimeZoneGuard, NowFollowsTheZoneAtOnce) {
    constexpr double Hour = 1.0 / 24.0;
    const LocalTimeZoneGuard utc("UTC");
    // The two clock readings are taken one after the other, so they are compared within a minute
    // and not for equality.
    EXPECT_LT(std::fabs(Now() - NowUTC()), Hour / 60);
    {
        const LocalTimeZoneGuard nz("Pacific/Auckland");
        const double offset = Now() - NowUTC();
        // Auckland is 12 or 13 hours ahead depending on the season. The bounds accept both, so the
        // test passes on any day of the year.
        EXPECT_GT(offset, 11.9 * Hour);
        EXPECT_LT(offset, 13.1 * Hour);
    }
    // The inner guard has ended, so the outer UTC zone must apply again without waiting for the
    // next second.
    EXPECT_LT(std::fabs(Now() - NowUTC()), Hour / 60);
}

// An unknown name, a path leading out of the zone folder and an empty name must be refused by the
// constructor itself, as the C library could otherwise fall back to UTC without an error.
TEST(LocalTimeZoneGuard, RefusesZonesTheDatabaseLacksAndRestoresTZ) {
    EXPECT_THROW(LocalTimeZoneGuard("Pacific/Atlantis"), Error);
    EXPECT_THROW(LocalTimeZoneGuard("../../etc/passwd"), Error);
    EXPECT_THROW(LocalTimeZoneGuard(""), Error);
    const char* before = std::getenv("TZ");
    // Copied into a string at once, because the pointer from getenv may become invalid when TZ is
    // changed. The marker text stands for a variable that was not set, so that state is compared
    // as well.
    const std::string previous = before ? before : "<unset>";
    {
        LocalTimeZoneGuard nz("Pacific/Auckland");
        EXPECT_STREQ(std::getenv("TZ"), "Pacific/Auckland");
    }
    const char* after = std::getenv("TZ");
    EXPECT_EQ(after ? std::string(after) : "<unset>", previous);
}

// The offset is a plain 13 hours in both directions: 14:00 reads as 01:00, and writing
// 01:05:09.123 stores 14:05:09.123. The milliseconds must survive the conversion.
TEST(DateZone, UTCViewIsThirteenHoursBehindToTheMillisecond) {
    TUndoDate13 date(nullptr);
    date.SetValue(at(2021, 7, 15, 14, 0));
    EXPECT_EQ(stamp(date.UTC().Value()), "2021-07-15 01:00:00.000");
    EXPECT_EQ(date.UTC().TimeAsString(), "1:00 am");
    date.UTC().SetValue(at(2020, 11, 24, 1, 5, 9, 123));
    EXPECT_EQ(stamp(date.Value()), "2020-11-24 14:05:09.123");
    // Both names give the same view object, not two equal ones.
    EXPECT_EQ(&date.UTC13(), &date.Native());
    EXPECT_EQ(date.Native().V(), date.Value());
}

// Native time is 13 hours ahead all year, the same as New Zealand daylight time. Summer values are
// therefore unchanged and winter values read one hour less. On 4 April 2021 native 3:30 is past
// the change and becomes 2:30; on 26 September native 2:30 is still before it and becomes 1:30.
TEST(DateZone, LocalViewInNewZealandFollowsAucklandRules) {
    LocalTimeZoneGuard nz("Pacific/Auckland");
    struct Row {
        const char* name;
        double native;
        const char* local;
    };
    const Row rows[] = {
        {"winter", at(2021, 7, 15, 12, 0), "2021-07-15 11:00:00.000"},
        {"summer", at(2021, 1, 15, 12, 0), "2021-01-15 12:00:00.000"},
        {"changeover day, before the hour", at(2021, 4, 4, 1, 0), "2021-04-04 01:00:00.000"},
        {"changeover day, after the hour", at(2021, 4, 4, 3, 30), "2021-04-04 02:30:00.000"},
        {"spring day, before the hour", at(2021, 9, 26, 2, 30), "2021-09-26 01:30:00.000"},
        {"spring day, after the hour", at(2021, 9, 26, 3, 30), "2021-09-26 03:30:00.000"},
        {"beyond the listed transitions", at(2045, 7, 15, 12, 0), "2045-07-15 11:00:00.000"},
        {"beyond them in summer", at(2045, 12, 15, 12, 0), "2045-12-15 12:00:00.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoDate13 date(nullptr);
        date.SetValue(row.native);
        EXPECT_EQ(stamp(date.Local().Value()), row.local);
    }
}

// The reverse direction has two awkward hours. On 4 April 2:30 happens twice, and the first one,
// in daylight time, is stored. On 26 September 2:30 does not exist, so 3:30 is stored and read
// back.
TEST(DateZone, WritingLocalTimesInNewZealand) {
    LocalTimeZoneGuard nz("Pacific/Auckland");
    struct Row {
        const char* name;
        double local;
        const char* native;
        const char* readBack;
    };
    const Row rows[] = {
        {"winter", at(2021, 7, 15, 11, 0), "2021-07-15 12:00:00.000", "2021-07-15 11:00:00.000"},
        {"summer", at(2021, 1, 15, 12, 0), "2021-01-15 12:00:00.000", "2021-01-15 12:00:00.000"},
        {"a repeated hour is its first occurrence", at(2021, 4, 4, 2, 30),
         "2021-04-04 02:30:00.000", "2021-04-04 02:30:00.000"},
        {"a skipped hour moves forward", at(2021, 9, 26, 2, 30), "2021-09-26 03:30:00.000",
         "2021-09-26 03:30:00.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoDate13 date(nullptr);
        date.Local().SetValue(row.local);
        EXPECT_EQ(stamp(date.Value()), row.native);
        EXPECT_EQ(stamp(date.Local().V()), row.readBack);
    }
}

// The local view is New Zealand time by the Pacific/Auckland rules on every computer, also for
// years past the last transition the zone file lists.
TEST(DateZone, LocalViewIsNewZealandTimeWhateverTheComputersZone) {
    // The computer's zone changes with each pass while the expected texts stay the same. A
    // conversion through the system's local time would fail for the first three zones.
    for (const char* zone : {"Europe/London", "UTC", "America/New_York", "Pacific/Auckland"}) {
        SCOPED_TRACE(zone);
        LocalTimeZoneGuard computer(zone);
        struct Row {
            double native;
            const char* local;
        } rows[] = {{at(2021, 1, 15, 12, 0), "2021-01-15 12:00:00.000"},
                    {at(2021, 7, 15, 12, 0), "2021-07-15 11:00:00.000"},
                    {at(2050, 1, 15, 12, 0), "2050-01-15 12:00:00.000"},
                    {at(2050, 7, 15, 12, 0), "2050-07-15 11:00:00.000"},
                    // Daylight time ends at 3:00 on the first Sunday of April (4 April 2060).
                    {at(2060, 4, 4, 2, 59), "2060-04-04 02:59:00.000"},
                    {at(2060, 4, 4, 3, 1), "2060-04-04 02:01:00.000"}};
        for (const Row& row : rows) {
            TUndoDate13 date(nullptr);
            date.SetValue(row.native);
            EXPECT_EQ(stamp(date.Local().Value()), row.local);
        }
        // Writing must ignore the computer's zone as well: 11:00 in a New Zealand winter is 12:00
        // native.
        TUndoDate13 date(nullptr);
        date.Local().SetValue(at(2021, 7, 15, 11, 0));
        EXPECT_EQ(stamp(date.Value()), "2021-07-15 12:00:00.000");
    }
}

// The offset is taken from the current moment, not from the date shown. During a New Zealand
// winter it is 12 hours, so even January reads 11:00. In a London summer it is 1 hour, so 12:00
// native, which is 23:00 UTC the day before, reads 00:00.
TEST(DateZone, SimpleViewUsesTodaysOffsetForEveryDate) {
    struct Row {
        const char* name;
        const char* zone;
        double utcNow;
        const char* simpleOfJanuary;
        const char* simpleOfJuly;
    };
    const Row rows[] = {
        {"New Zealand in winter", "Pacific/Auckland", at(2021, 7, 20, 0, 0),
         "2021-01-15 11:00:00.000", "2021-07-15 11:00:00.000"},
        {"New Zealand in summer", "Pacific/Auckland", at(2021, 1, 20, 0, 0),
         "2021-01-15 12:00:00.000", "2021-07-15 12:00:00.000"},
        {"London in summer", "Europe/London", at(2021, 7, 20, 0, 0), "2021-01-15 00:00:00.000",
         "2021-07-15 00:00:00.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LocalTimeZoneGuard zone(row.zone);
        ClockOverride clock(row.utcNow);  // local and UTC alike: the zone gives the offset
        TUndoDate13 date(nullptr);
        date.SetValue(at(2021, 1, 15, 12, 0));
        EXPECT_EQ(stamp(date.Simple().Value()), row.simpleOfJanuary);
        date.SetValue(at(2021, 7, 15, 12, 0));
        EXPECT_EQ(stamp(date.Simple().Value()), row.simpleOfJuly);
        // Writing back what was read must give the same native value, since both directions use
        // the same offset.
        date.Simple().SetValue(date.Simple().Value());
        EXPECT_EQ(stamp(date.Value()), "2021-07-15 12:00:00.000");
    }
}

TEST(DateZone, WritingAViewIsRememberedAndReported) {
    // The undo clock is shared by the whole process, so it is reset before the test and again at
    // its end.
    ResetUndoClock();
    ClockOverride clock(45000.0);
    ChangeCounter owner(nullptr);
    TUndoDate13 date(&owner);
    date.SetValue(at(2021, 7, 15, 12, 0));
    date.SaveSnapshot();
    clock.Set(45000.1);
    date.UTC().SetValue(at(2021, 7, 15, 3, 0));
    // One change comes from SetValue on the date and one from the UTC view, so a write through a
    // view reaches the owner just once.
    EXPECT_EQ(owner.changes, 2);
    EXPECT_EQ(date.HistoryCount(), 1);
    // The time lies between the snapshot at 45000.0 and the change at 45000.1, so undo has to
    // return to the value before the view was written.
    date.Undo(45000.05);
    EXPECT_EQ(date.Value(), at(2021, 7, 15, 12, 0));
    ResetUndoClock();
}

// The clock shows noon locally and midnight in UTC. The result of 13:00 shows that SetToNow adds
// 13 hours to UTC and does not use the local time.
TEST(UndoDate13, SetToNowAndZero) {
    ClockOverride clock(at(2021, 7, 15, 12, 0), 0.5);  // UTC is midnight
    TUndoDate13 date(nullptr);
    EXPECT_TRUE(date.IsZero());
    date.SetToNow();
    EXPECT_EQ(stamp(date.Value()), "2021-07-15 13:00:00.000");
    EXPECT_FALSE(date.IsZero());
    date.SetToZero();
    EXPECT_TRUE(date.IsZero());
}

TEST(UndoDate13, ConvertFromLocalTakesTheStoredValueAsLocalTime) {
    LocalTimeZoneGuard nz("Pacific/Auckland");
    TUndoDate13 date(nullptr);
    date.SetValue(at(2021, 7, 15, 12, 0));
    // The stored 12:00 is read as New Zealand winter time, 12 hours ahead of UTC, so the same
    // moment is 13:00 native.
    date.ConvertFromLocal();
    EXPECT_EQ(stamp(date.Value()), "2021-07-15 13:00:00.000");
}

// Today, yesterday and tomorrow go by calendar day, not by elapsed time: 14 July 00:05 is almost
// 34 hours before the clock's 10:00 and is still yesterday. The times cover both ends of the
// twelve-hour clock, where 00:05 is 12:05 am and noon is 12:00 pm.
TEST(DateZone, DisplayTexts) {
    ClockOverride clock(at(2021, 7, 15, 10, 0));
    struct Row {
        const char* name;
        double native;
        const char* formal;
        const char* friendly;
        const char* upper;
        const char* time;
    };
    const Row rows[] = {
        {"today", at(2021, 7, 15, 13, 7), "15 Jul 21", "today", "Today", "1:07 pm"},
        {"yesterday", at(2021, 7, 14, 0, 5), "14 Jul 21", "yesterday", "Yesterday", "12:05 am"},
        {"tomorrow", at(2021, 7, 16, 12, 0), "16 Jul 21", "tomorrow", "Tomorrow", "12:00 pm"},
        {"another day", at(2021, 7, 10, 9, 30), "10 Jul 21", "Sat 10 Jul 2021", "Sat 10 Jul 2021",
         "9:30 am"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoDate13 date(nullptr);
        date.SetValue(row.native);
        const TDateZone& view = date.Native();
        EXPECT_EQ(view.DateAsString(TDateStringFormat::dsFormal), row.formal);
        EXPECT_EQ(view.DateAsString(TDateStringFormat::dsFriendly), row.friendly);
        EXPECT_EQ(view.DateAsString(TDateStringFormat::dsFriendlyUpperCase), row.upper);
        EXPECT_EQ(view.TimeAsString(), row.time);
        EXPECT_EQ(view.DateTimeAsString(TDateStringFormat::dsFriendly),
                  std::string(row.friendly) + " " + row.time);
    }
    // A zero date means "not set" and has an empty text in the native, UTC, local and simple views
    // alike, whichever text is asked for.
    TUndoDate13 zero(nullptr);
    EXPECT_EQ(zero.Native().DateAsString(TDateStringFormat::dsFormal), "");
    EXPECT_EQ(zero.UTC().DateAsString(TDateStringFormat::dsFriendly), "");
    EXPECT_EQ(zero.Local().TimeAsString(), "");
    EXPECT_EQ(zero.Simple().DateTimeAsString(TDateStringFormat::dsFormal), "");
}

TEST(DateZone, DisplayTextsTakeTheRegionalNames) {
    FormatSettings french;
    // Both lists start at index 0, with January and Sunday, so index 6 is July in one and Saturday
    // in the other. 10 July 2021 is a Saturday.
    french.ShortMonthNames[6] = "juil.";
    french.ShortDayNames[6] = "sam.";
    FormatSettingsGuard regional(french);
    ClockOverride clock(at(2021, 8, 1, 10, 0));
    TUndoDate13 date(nullptr);
    date.SetValue(at(2021, 7, 10, 9, 30));
    EXPECT_EQ(date.Native().DateAsString(TDateStringFormat::dsFormal), "10 juil. 21");
    EXPECT_EQ(date.Native().DateAsString(TDateStringFormat::dsFriendly), "sam. 10 juil. 2021");
    // Only the first letter of the whole text is raised; the month keeps its regional lower case.
    EXPECT_EQ(date.Native().DateAsString(TDateStringFormat::dsFriendlyUpperCase),
              "Sam. 10 juil. 2021");
}

// The written text carries no offset. A text without one is read as native time, so it gives the
// same value as the text ending in +13:00.
TEST(UndoDate13, XMLStringRoundTrip) {
    TUndoDate13 date(nullptr);
    const double native = at(2020, 11, 24, 14, 5, 9, 123);
    date.SetValue(native);
    EXPECT_EQ(date.XMLString(), "2020-11-24T14:05:09.123");
    EXPECT_EQ(date.TaggedXMLString("Modified"), "<Modified>2020-11-24T14:05:09.123</Modified>");
    TUndoDate13 read(nullptr);
    read.SetXMLString("2020-11-24T14:05:09.123+13:00");
    EXPECT_EQ(read.Value(), native);
    read.SetXMLString(date.XMLString());
    EXPECT_EQ(read.Value(), native);
}

TEST(UndoDate13, XMLStringTexts) {
    struct Row {
        const char* name;
        const char* text;
        const char* native;  // null for a zero date
    };
    // Offsets are not treated alike. A plus offset is dropped without a shift, so +05:00 leaves
    // 14:05:09 as it is. Z and minus offsets are converted: -05:30 makes 14:05 into 19:35 UTC, and
    // 13 more hours give 08:35 the next day. The first day of year 1 counts as no date.
    const Row rows[] = {
        {"empty", "", nullptr},
        {"the first day of year 1", "0001-01-01T00:00:00", nullptr},
        {"the first day with an offset", "0001-01-01T00:00:00+13:00", nullptr},
        {"any + offset is cut off", "2020-11-24T14:05:09+05:00", "2020-11-24 14:05:09.000"},
        {"no fraction", "2020-11-24T14:05:09", "2020-11-24 14:05:09.000"},
        {"one digit of fraction", "2020-11-24T14:05:09.5", "2020-11-24 14:05:09.500"},
        {"digits past the milliseconds are dropped", "2020-11-24T14:05:09.123987",
         "2020-11-24 14:05:09.123"},
        {"universal time is converted", "2020-11-24T14:05:09Z", "2020-11-25 03:05:09.000"},
        {"a negative offset is converted", "2020-11-24T14:05:09.250-05:30",
         "2020-11-25 08:35:09.250"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoDate13 date(nullptr);
        // Starts from a date that is set, so a zero result shows that the text really cleared it.
        date.SetValue(40000);
        date.SetXMLString(row.text);
        if (!row.native) {
            EXPECT_TRUE(date.IsZero());
        } else {
            EXPECT_EQ(stamp(date.Value()), row.native);
        }
    }
}

// A date alone, a space instead of T, hour 24, missing seconds, a bare decimal point and a
// one-digit offset hour are refused. The text must be parsed completely before the value is
// stored, so a failure leaves 40000.25 in place.
TEST(UndoDate13, TextThatIsNotADateTimeRaisesAndKeepsTheValue) {
    const char* texts[] = {"yesterday",
                           "2020-11-24",
                           "2020-11-24 14:05:09",
                           "2020-13-01T00:00:00",
                           "2020-02-30T00:00:00",
                           "2020-11-24T24:00:00",
                           "2020-11-24T14:05",
                           "2020-11-24T14:05:09.",
                           "2020-11-24T14:05:09X",
                           "2020-11-24T14:05:09-5:00"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TUndoDate13 date(nullptr);
        date.SetValue(40000.25);
        EXPECT_THROW(date.SetXMLString(text), ConvertError);
        EXPECT_EQ(date.Value(), 40000.25);
    }
}

// Both body forms of a single date are the bare eight-byte double with no rounding, so the value
// read back is compared exactly.
TEST(UndoDate13, BinaryBodiesKeepTheFullTime) {
    TUndoDate13 date(nullptr);
    const double native = at(2020, 11, 24, 14, 5, 9, 123);
    date.SetValue(native);
    MemoryStream s;
    date.WriteStream(s);
    EXPECT_EQ(hex(s.Bytes()), bytesOf(native));
    EXPECT_EQ(date.Size(), 8u);
    MemoryStream tagged;
    date.WriteStream2(tagged);
    EXPECT_EQ(tagged.Bytes(), s.Bytes());
    // Writing leaves the position at the end, so the stream has to go back before it is read.
    tagged.Seek(0);
    TUndoDate13 read(nullptr);
    read.ReadStream2(tagged);
    EXPECT_EQ(read.Value(), native);
}

TEST(UndoDate13, JSONAndXMLTextsKeepTheTimeOfDay) {
    TUndoDate13 date(nullptr);
    EXPECT_EQ(date.JSONContent(), "null");
    EXPECT_EQ(date.XMLContent(), "");
    const double native = at(2020, 11, 24, 14, 5, 9, 123);
    date.SetValue(native);
    EXPECT_EQ(date.JSONContent(), "\"2020-11-24 14:05:09.123\"");
    EXPECT_EQ(date.XMLContent(), "2020-11-24 14:05:09.123");
    // A whole day is written as a date alone, as the date kind writes it, and reads back.
    date.SetValue(at(2020, 11, 24, 0, 0));
    EXPECT_EQ(date.JSONContent(), "\"2020-11-24\"");
    EXPECT_EQ(date.XMLContent(), "2020-11-24");
    // The comma stands for the rest of a JSON object. ReadJSON needs a character after the value
    // and returns it to the caller.
    MemoryStream whole(date.JSONContent() + ",");
    TUndoDate13 wholeRead(nullptr);
    wholeRead.ReadJSON(whole);
    EXPECT_EQ(wholeRead.Value(), date.Value());
    struct Row {
        const char* name;
        const char* json;
        const char* native;
    };
    const Row rows[] = {
        {"full text", "\"2020-11-24 14:05:09.123\",", "2020-11-24 14:05:09.123"},
        {"seconds only", "\"2020-11-24 14:05:09\",", "2020-11-24 14:05:09.000"},
        {"a date alone, as older files hold", "\"2020-11-24\",", "2020-11-24 00:00:00.000"},
        {"null keeps the value", "null,", "2021-01-01 06:00:00.000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoDate13 read(nullptr);
        // Set beforehand so that the null row can show that null leaves the value alone, while the
        // other rows overwrite it.
        read.SetValue(at(2021, 1, 1, 6, 0));
        MemoryStream s(std::string_view(row.json));
        EXPECT_EQ(read.ReadJSON(s), ',');
        EXPECT_EQ(stamp(read.Value()), row.native);
    }
    const char* bad[] = {"\"2020-11\",", "\"2020-11-24 14:xx:09\",", "\"2020-02-30\","};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        TUndoDate13 read(nullptr);
        // Braces are needed here: with parentheses around text, C++ would take the line as the
        // declaration of a function and no stream would exist.
        MemoryStream s(std::string_view{text});
        EXPECT_THROW(read.ReadJSON(s), ConvertError);
    }
}

// Source is child 0 and Current is child 1. Lookup by name ignores case, and both dates start
// unset.
TEST(SyncDate, ChildrenCarryTheGenericNames) {
    TSyncDate sync(nullptr);
    ASSERT_EQ(sync.ChildCount(), 2);
    EXPECT_EQ(sync.GetChildName(0), "Field0");
    EXPECT_EQ(sync.GetChildName(1), "Field1");
    EXPECT_EQ(sync.GetChildByName("field0"), &sync.Source());
    EXPECT_EQ(sync.GetChildByID(1), &sync.Current());
    EXPECT_TRUE(sync.Source().IsZero());
    EXPECT_TRUE(sync.Current().IsZero());
}

// Source counts as changed when it is newer than Current, except when it is exactly one hour
// newer. The difference is rounded to steps of 3.6 ms, of which an hour has 1,000,000. One
// millisecond short gives 999,999.72, which rounds to the full hour, so unchanged; two short give
// 999,999.44, which rounds to 999,999, so changed.
TEST(SyncDate, Changed) {
    struct Row {
        const char* name;
        double source, current;
        bool changed;
    };
    const Row rows[] = {
        {"one hour newer", at(2021, 3, 1, 10, 0), at(2021, 3, 1, 9, 0), false},
        {"one hour and a minute newer", at(2021, 3, 1, 10, 0), at(2021, 3, 1, 8, 59), true},
        {"equal", at(2021, 3, 1, 10, 0), at(2021, 3, 1, 10, 0), false},
        {"older", at(2021, 3, 1, 9, 0), at(2021, 3, 1, 10, 0), false},
        {"one hour less a millisecond", at(2021, 3, 1, 10, 0), at(2021, 3, 1, 9, 0, 0, 1), false},
        {"one hour less two milliseconds", at(2021, 3, 1, 10, 0), at(2021, 3, 1, 9, 0, 0, 2), true},
        {"a second newer", at(2021, 3, 1, 10, 0, 1), at(2021, 3, 1, 10, 0), true},
        {"never in step", at(2021, 3, 1, 10, 0), 0, true},
        // Halves go to the even count of 1/24,000,000 days (3.6 ms): this one to one hour exactly.
        {"one hour and half a step", 1000000.5 / 24000000.0, 0, false},
        {"one hour and one and a half steps", 1000001.5 / 24000000.0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSyncDate sync(nullptr);
        sync.Source().SetValue(row.source);
        sync.Current().SetValue(row.current);
        EXPECT_EQ(sync.Changed(), row.changed);
    }
}

TEST(SyncDate, TouchAndUpdate) {
    TSyncDate sync(nullptr);
    sync.Source().SetValue(at(2021, 3, 1, 10, 0));
    sync.Update();
    EXPECT_EQ(sync.Current().Value(), sync.Source().Value());
    EXPECT_FALSE(sync.Changed());
    // Touch clears Current, which makes any set Source count as changed until the next Update.
    sync.Touch();
    EXPECT_TRUE(sync.Current().IsZero());
    EXPECT_TRUE(sync.Changed());
    // With both dates zero there is no difference, so nothing counts as changed.
    sync.Source().SetValue(0);
    EXPECT_FALSE(sync.Changed());
}

TEST(SyncDate, AsStringForLogLines) {
    TSyncDate sync(nullptr);
    sync.Source().SetValue(at(2020, 11, 24, 14, 5, 9));
    sync.Current().SetValue(at(2020, 11, 24, 13, 5));
    // The text stops at the minute: the nine seconds of Source are cut off.
    EXPECT_EQ(sync.AsString(), "Source:24-Nov-20 14:05 Current:24-Nov-20 13:05");
}

// The older body is two bare doubles, 16 bytes with no tags, so their order is the only thing that
// tells them apart. Writing must give the same bytes.
TEST(SyncDate, LegacyBodyIsSourceThenCurrent) {
    const double source = at(2020, 11, 24, 14, 5, 9, 123);
    const double current = at(2020, 11, 23, 8, 0);
    MemoryStream s;
    s.WriteDouble(source);
    s.WriteDouble(current);
    s.Seek(0);
    TSyncDate sync(nullptr);
    sync.ReadStream(s);
    EXPECT_EQ(sync.Source().Value(), source);
    EXPECT_EQ(sync.Current().Value(), current);
    EXPECT_EQ(s.Remaining(), 0u);
    MemoryStream written;
    sync.WriteStream(written);
    EXPECT_EQ(written.Bytes(), s.Bytes());
}

// The second date has four of its eight bytes. The read must raise an error rather than accept
// half a value.
TEST(SyncDate, TruncatedLegacyBodyRaisesTheReadError) {
    MemoryStream s;
    s.WriteDouble(40000);
    s.WriteInt32(0);
    s.Seek(0);
    TSyncDate sync(nullptr);
    EXPECT_THROW(sync.ReadStream(s), StreamReadError);
}

TEST(SyncDate, TaggedBodyIsTheWalkOverSourceThenCurrent) {
    TSyncDate sync(nullptr);
    const double source = at(2020, 11, 24, 14, 5, 9, 123);
    sync.Source().SetValue(source);
    MemoryStream s;
    sync.WriteStream2(s);
    // Two bytes precede each date and one byte opens the body, 21 bytes in all. A zero date is
    // written too, not skipped.
    EXPECT_EQ(hex(s.Bytes()), "02 08 00 " + bytesOf(source) + " 08 01 " + bytesOf(0));
    EXPECT_EQ(sync.Size(), s.Size());
    s.Seek(0);
    TSyncDate read(nullptr);
    // Given a value first, so the test shows that the zero in the stream overwrites it.
    read.Current().SetValue(5);
    read.ReadStream2(s);
    EXPECT_EQ(read.Source().Value(), source);
    EXPECT_TRUE(read.Current().IsZero());
}

TEST(SyncDate, JSONAndXML) {
    TSyncDate sync(nullptr);
    sync.Source().SetValue(at(2020, 11, 24, 14, 5, 9, 123));
    const std::string json = sync.ToJSON();
    // An unset date is null in JSON and an empty element in XML. Child names are in lower case,
    // and lines end in carriage return and line feed.
    EXPECT_EQ(json,
              "{\r\n  \"field0\": \"2020-11-24 14:05:09.123\",\r\n  \"field1\": null\r\n}\r\n");
    TSyncDate read(nullptr);
    MemoryStream s(json);
    read.ReadJSON(s);
    EXPECT_EQ(read.Source().Value(), sync.Source().Value());
    // Null leaves a date as it was, so Current is still zero here because it started at zero.
    EXPECT_TRUE(read.Current().IsZero());
    std::string xml;
    sync.WriteXML(xml, "sync", 0, "");
    EXPECT_EQ(xml,
              "<sync>\r\n  <field0>2020-11-24 14:05:09.123</field0>\r\n  <field1/>\r\n</sync>\r\n");
}

}  // namespace
}  // namespace verdane::test
