/*
 * Checks how a sequence decodes its binary file, in both layouts, from bytes in memory and from a
 * file on disk. The input comes from sequenceFile, which lays out the same fields the reader takes
 * apart, so the two must change together. While reading, each full reading goes to a callback;
 * afterwards the tests look at the heights and days the sequence holds. One further test covers
 * the text form of a single reading.
 */
#include "tarnwell/FRSequence.h"

#include "../platform/ScratchFolder.h"
#include "TarBuilder.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwell {
namespace {

using test::March5th2014;
using test::March5th2014Unix;
using test::sequenceFile;
using test::SequenceReading;
using test::unixTime;

// The text may hold zero bytes and bytes above 7F; the iterator pair copies all of them by length.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Reads the file's bytes, answering the readings as the reader hands them out, every field.
std::vector<TFRReading> readAll(TFRSequence& sequence, const std::string& file) {
    std::vector<TFRReading> readings;
    sequence.ReadFromBytes(bytesOf(file), "seq",
                           [&readings](const TFRReading& reading) { readings.push_back(reading); });
    return readings;
}

TEST(FRSequence, Version2ReadsTheHeaderAndEveryRecordByItsOffsets) {
    // The values reach for the field types: 65535 needs an unsigned elevation, -12 a signed
    // height, and the nine decimals are more than a float can hold.
    const std::vector<SequenceReading> readings = {{-37.781234567, 175.271234567, 41, 3, 120},
                                                   {-37.5, 175.25, 65535, 7, -12}};
    TFRSequence sequence("seq0001.dat");
    const std::vector<TFRReading> read =
        readAll(sequence, sequenceFile(2, unixTime(March5th2014Unix, 9, 0), u"Kim", readings));
    EXPECT_EQ(sequence.Version(), 2);
    EXPECT_EQ(sequence.Date(), March5th2014);
    // ASSERT rather than EXPECT, since the lines below index both readings.
    ASSERT_EQ(sequence.Count(), 2);
    ASSERT_EQ(read.size(), 2u);
    const TFRReading& first = read[0];
    EXPECT_DOUBLE_EQ(first.Latitude, -37.781234567);
    EXPECT_DOUBLE_EQ(first.Longitude, 175.271234567);
    EXPECT_EQ(first.Elevation, 41);
    EXPECT_EQ(first.Error, 3);
    EXPECT_EQ(first.Height, 120);
    EXPECT_EQ(first.Date, March5th2014);
    EXPECT_EQ(read[1].Height, -12);
    EXPECT_EQ(read[1].Elevation, 65535);
    // What the sequence keeps: each height, on the sequence's day.
    EXPECT_EQ(sequence.Height(0), 120);
    EXPECT_EQ(sequence.Height(1), -12);
    EXPECT_EQ(sequence.DateOf(1), March5th2014);
    // The sixteen code units as stored, padding included.
    std::u16string user = u"Kim";
    // The header holds 16 code units and UserName doesn't trim them, so Kim is compared with 13
    // zero units after it.
    user.resize(16, u'\0');
    EXPECT_EQ(sequence.UserName(), user);
}

TEST(FRSequence, Version1WidensItsFloatsAndHasNoVersionWord) {
    TFRSequence sequence("s");
    const std::vector<TFRReading> read = readAll(
        sequence,
        sequenceFile(1, unixTime(March5th2014Unix, 9, 0), u"Lee", {{-37.25, 175.5, 12, 1, 88}}));
    EXPECT_EQ(sequence.Version(), 1);
    EXPECT_EQ(sequence.Date(), March5th2014);
    ASSERT_EQ(sequence.Count(), 1);
    ASSERT_EQ(read.size(), 1u);
    // -37.25 is exact in a float, so plain equality holds after widening to double.
    EXPECT_EQ(read[0].Latitude, static_cast<double>(-37.25f));
    EXPECT_EQ(read[0].Height, 88);
    EXPECT_EQ(sequence.Height(0), 88);
    EXPECT_EQ(sequence.UserName().substr(0, 3), u"Lee");
}

TEST(FRSequence, RecordsAndDaysFollowTheLayoutRules) {
    // The expected version stands apart from the version written, because the first case is read
    // as the other one.
    struct Case {
        const char* name;
        int version;
        std::int32_t time;
        int records;
        std::size_t trailing;  // bytes after the records
        int expectedVersion;
        int expectedCount;
        std::int32_t expectedDay;
    };
    // Version 2 has a 48-byte header and 22-byte records, version 1 has 44 and 14. In the first
    // case 44 + 3 * 14 = 86 bytes, and 86 - 48 = 38 holds one record of 22 with 16 bytes left. Its
    // day shows how times before 1970 are treated: -559038737 / 86400 is -6470.36, and 25569 -
    // 6470 = 19099, where rounding down would give 19098. The trailing 21 and 13 bytes are each
    // one short of a record.
    const Case cases[] = {
        // A version-1 file whose time value is 2 starts like a version-2 file: the skipped word
        // 0xDEADBEEF becomes its time (-559038737 s, day 19099), and 86 bytes hold one record.
        {"version 1 with time 2 reads as version 2", 1, 2, 3, 0, 2, 1, 19099},
        {"a trailing partial record is ignored (v2)", 2, unixTime(March5th2014Unix, 8, 0), 2, 21, 2,
         2, March5th2014},
        {"a trailing partial record is ignored (v1)", 1, unixTime(March5th2014Unix, 8, 0), 2, 13, 1,
         2, March5th2014},
        {"a header alone holds no reading", 2, unixTime(March5th2014Unix, 8, 0), 0, 0, 2, 0,
         March5th2014},
        {"23:30 UTC belongs to that UTC day", 2, unixTime(March5th2014Unix, 23, 30), 1, 0, 2, 1,
         March5th2014},
        {"00:00 UTC starts the day", 2, unixTime(March5th2014Unix + 1, 0, 0), 1, 0, 2, 1,
         March5th2014 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SequenceReading> readings(static_cast<std::size_t>(c.records),
                                              SequenceReading{-37.0, 175.0, 1, 2, 100});
        std::string file = sequenceFile(c.version, c.time, u"", readings);
        file += std::string(c.trailing, '\x7F');
        TFRSequence sequence("s");
        sequence.ReadFromBytes(bytesOf(file), "seq");
        EXPECT_EQ(sequence.Version(), c.expectedVersion);
        EXPECT_EQ(sequence.Count(), c.expectedCount);
        EXPECT_EQ(sequence.Date(), c.expectedDay);
    }
}

TEST(FRSequence, AFileShorterThanItsHeaderIsTheFileErrorAndClearsTheReadings) {
    const std::string full = sequenceFile(2, 1000, u"", {{1, 2, 3, 4, 5}});
    // Nothing at all, less than the first word, and one byte less than the 48 of a version-2
    // header.
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{47}}) {
        SCOPED_TRACE(size);
        TFRSequence sequence("s");
        // Gives the sequence a reading beforehand, so that a count of 0 after the throw proves the
        // failed read cleared it.
        sequence.Add(TFRReading{});
        EXPECT_THROW(sequence.ReadFromBytes(bytesOf(full.substr(0, size)), "seq"),
                     verdane::FileError);
        EXPECT_EQ(sequence.Count(), 0);
    }
    // A version-1 header is 44 bytes.
    const std::string v1 = sequenceFile(1, 1000, u"", {});
    TFRSequence sequence("s");
    EXPECT_THROW(sequence.ReadFromBytes(bytesOf(v1.substr(0, 43)), "seq"), verdane::FileError);
    // Exactly 44 bytes with no record is a valid, empty sequence. The time 1000 keeps the first
    // word from being taken for version 2.
    EXPECT_NO_THROW(sequence.ReadFromBytes(bytesOf(v1), "seq"));
}

// A file is read a block at a time: records across the blocks, and the bytes after the last whole
// record, come out as a read of the whole file in memory gives them.
TEST(FRSequence, AFileReadInBlocksGivesTheReadingsOfItsBytes) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        std::vector<SequenceReading> readings;
        // Heights run from -350 to 349 and repeat, so a record lost, doubled or shifted at a block
        // edge changes the values that follow. With the extra byte the file has 420045 bytes in
        // version 1 and 660049 in version 2.
        for (int i = 0; i < 30'000; ++i)
            readings.push_back({-37.0, 175.0, 1, 2, static_cast<std::int16_t>(i % 700 - 350)});
        const std::string file =
            sequenceFile(version, unixTime(March5th2014Unix, 9, 0), u"Kim", readings) + "\x7F";
        verdane::testing::ScratchFolder folder;
        TFRSequence fromFile("s");
        int visited = 0;
        fromFile.ReadFromFile(folder.write("s", file), {"export.tar.gz", "var/farm/F/P/s"},
                              [&visited](const TFRReading&) { ++visited; });
        TFRSequence fromBytes("s");
        fromBytes.ReadFromBytes(bytesOf(file), "seq");
        ASSERT_EQ(fromFile.Count(), 30'000);
        EXPECT_EQ(visited, 30'000);
        ASSERT_EQ(fromBytes.Count(), 30'000);
        // ASSERT ends the test at the first difference, and the index printed with it shows where
        // the two reads part.
        for (int i = 0; i < 30'000; ++i) ASSERT_EQ(fromFile.Height(i), fromBytes.Height(i)) << i;
        // All readings share one day, so they form a single run. End equals the count, one past
        // the last index 29999.
        ASSERT_EQ(fromFile.DayRuns().size(), 1u);
        EXPECT_EQ(fromFile.DayRuns()[0].Day, March5th2014);
        EXPECT_EQ(fromFile.DayRuns()[0].End, 30'000);
        EXPECT_EQ(fromFile.UserName(), fromBytes.UserName());
    }
}

// Coordinates are rounded to three decimals, so -37.78951 becomes -37.790. The day is left unset
// because the text doesn't contain it.
TEST(FRReading, AsStringJoinsWithACommaAndTwoBlanksWhateverTheNumberFormat) {
    verdane::FormatSettings comma;
    comma.DecimalSeparator = ',';
    const verdane::FormatSettingsGuard guard(comma);
    TFRReading reading;
    reading.Latitude = -37.78951;
    reading.Longitude = 175.2;
    reading.Elevation = 41;
    reading.Error = 3;
    reading.Height = -7;
    EXPECT_EQ(reading.AsString(), "-37.790,  175.200,  41,  3,  -7");
}

}  // namespace
}  // namespace tarnwell
