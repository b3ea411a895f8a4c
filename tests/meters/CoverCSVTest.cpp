// The cover file reader: splitting lines, the columns of the first three lines, the records under
// the chosen kinds and the values derived from them.

#include "meters/CoverCSV.h"

#include "../platform/ScratchFolder.h"
#include "PeakMemory.h"
#include "PipeReleaser.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace verdane::meters {
namespace {

using Values = std::vector<std::string>;

// Commas and tabs part values, an underscore outside quotes becomes a blank, and blanks stay in
// the value. Quotes count only at the start of a value, where a doubled quote stands for one. A
// trailing comma adds an empty value, but an empty line has no values at all.
TEST(TCSVImporter, SplitsLinesAsCommaTextWithBlanksKept) {
    struct Case {
        const char* line;
        Values values;
    };
    const Case cases[] = {
        {"Front_Flat,2450", {"Front Flat", "2450"}},
        {"Back Paddock, 2450", {"Back Paddock", " 2450"}},
        {"A,\"2,450\"", {"A", "2,450"}},
        {"\"He said \"\"hi\"\"\",1", {"He said \"hi\"", "1"}},
        // The quote after a blank is an ordinary character: two values.
        {"A, \"2,450\"", {"A", " \"2", "450\""}},
        {"A,,B", {"A", "", "B"}},
        {"A,B,", {"A", "B", ""}},
        {",A", {"", "A"}},
        {"\tA,\tB", {"A", "B"}},
        {"A\tB", {"A", "B"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TCSVImporter::SplitLine(c.line), c.values) << c.line;
}

// Thousands commas are dropped and a unit after the number is cut off. Negative, unreadable and
// too large numbers all give 0, which is also what marks a line as having no cover.
TEST(TCSVRecord, CoverReadsAsARoundedNumber) {
    struct Case {
        const char* cover;
        std::int32_t value;
    };
    // Halves go to the even neighbour: 2450.5 gives 2450 and 2451.5 gives 2452. "24-50" is not
    // taken as 24 with a unit after it.
    const Case cases[] = {
        {"2,450", 2450},    {"2450.5", 2450},      {"2451.5", 2452}, {"2450.6", 2451},
        {"2450 kg", 2450},  {"2450kgDM/ha", 2450}, {" 2450 ", 2450}, {"-300", 0},
        {"0", 0},           {"Cover", 0},          {"", 0},          {"24-50", 0},
        {"99999999999", 0}, {"+1800", 1800},
    };
    for (const Case& c : cases) {
        TCSVRecord record;
        record.Cover = c.cover;
        EXPECT_EQ(record.CoverAsInt(), c.value) << c.cover;
    }
}

// The digits must end the name: "12A" gives 0 although it begins with a number, and "P3-7" gives
// 7, not 3. Leading zeros do not count, and a number too large for the result gives 0, the same as
// no number.
TEST(TCSVRecord, PaddockNumberIsTheTrailingDigitRun) {
    struct Case {
        const char* name;
        std::int32_t number;
    };
    const Case cases[] = {{"Paddock 12", 12}, {"12A", 0}, {"P3-7", 7},        {"Front", 0},
                          {"P007", 7},        {"", 0},    {"P99999999999", 0}};
    for (const Case& c : cases) {
        TCSVRecord record;
        record.PaddockName = c.name;
        EXPECT_EQ(record.PaddockNumber(), c.number) << c.name;
    }
}

TEST(TCSVRecord, DateReadsTheShortDateNamedMonthsIsoAndDayNumbers) {
    const std::int32_t march5 = static_cast<std::int32_t>(EncodeDate(2024, 3, 5));
    struct Case {
        const char* text;
        std::int32_t day;
    };
    // The default order is day first. A time after the date is dropped, as is the fraction of a
    // day number, so 45356.75 is day 45356. A day that does not exist, such as 31 February, gives
    // 0 and is not moved into March.
    const Case cases[] = {
        {"5/03/2024", march5},      {"05/3/24", march5},    {"05 Mar 24", march5},
        {"5-mar-2024", march5},     {"2024-03-05", march5}, {"2024-03-05T10:30:00", march5},
        {"5/03/2024 9:15", march5}, {"45356", 45356},       {"45356.75", 45356},
        {"31/02/2024", 0},          {"yesterday", 0},       {"", 0},
    };
    for (const Case& c : cases) {
        TCSVRecord record;
        record.Date = c.text;
        EXPECT_EQ(record.DateAsInt(), c.day) << c.text;
    }
    // The user's short date decides the order of day and month.
    FormatSettings american;
    american.ShortDateFormat = "m/d/yyyy";
    // The guard puts the American format in force for the rest of the test. Day first, the same
    // text would be 3 May.
    const FormatSettingsGuard guard(american);
    TCSVRecord record;
    record.Date = "3/5/2024";
    EXPECT_EQ(record.DateAsInt(), march5);
}

class CoverCSVReader : public ::testing::Test {
protected:
    void read(const std::vector<std::string>& lines) {
        importer.CSV = lines;
        // Builds the columns from the lines; until then there are no fields for `kinds` to set.
        importer.LoadFields();
    }
    void kinds(std::initializer_list<TVerdaneField> fields) {
        int j = 0;
        // Kinds go to the columns from the left. The list may not be longer than the field count,
        // and columns past its end keep the kind they have.
        for (const TVerdaneField field : fields)
            importer.Fields().GetField(j++).VerdaneField = field;
    }
    TCSVImporter importer;
};

TEST_F(CoverCSVReader, FieldsComeFromTheFirstThreeLinesOnly) {
    read({"Paddock,Cover", "P1,2450", "P2,2300,extra", "P3,2100,x,y,z"});
    // The widest of the first three lines decides. The fourth has five values, but its last two
    // make no column.
    ASSERT_EQ(importer.Fields().Count(), 3);
    EXPECT_EQ(importer.Fields().GetField(0).Caption,
              (std::array<std::string, 3>{"Paddock", "P1", "P2"}));
    // Lines too short for a column give it an empty caption.
    EXPECT_EQ(importer.Fields().GetField(2).Caption, (std::array<std::string, 3>{"", "", "extra"}));
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(importer.Fields().GetField(j).InUse());

    // Two lines: the third captions are empty.
    read({"P1,2450", "P2,2300"});
    ASSERT_EQ(importer.Fields().Count(), 2);
    EXPECT_EQ(importer.Fields().GetField(1).Caption,
              (std::array<std::string, 3>{"2450", "2300", ""}));
}

TEST_F(CoverCSVReader, RecordsSkipTheHeaderAndEmptyCoversAndReadUpToTheFieldCount) {
    read({"Paddock,Date,Cover", "Front_Flat,5/03/2024,\"2,450\"", "Back,5/03/2024,-300", "",
          "Hill,6/03/2024,0", "Creek,7/03/2024,1900,9999"});
    kinds({TVerdaneField::vfPaddock, TVerdaneField::vfDate, TVerdaneField::vfCover});
    // The argument says whether the date is fixed; false asks for a date column as well.
    EXPECT_TRUE(importer.Fields().Ready(false));
    importer.LoadRecords();
    // Of six lines two are kept. The heading, -300 and 0 all read as cover 0, and the empty line
    // has no values. Creek's 9999 lies beyond the three columns and is ignored.
    ASSERT_EQ(importer.Records().Count(), 2);
    const TCSVRecord& first = importer.Records().GetRecord(0);
    EXPECT_EQ(first.PaddockName, "Front Flat");
    EXPECT_EQ(first.Cover, "2,450");
    EXPECT_EQ(first.CoverAsInt(), 2450);
    EXPECT_EQ(first.DateAsInt(), static_cast<std::int32_t>(EncodeDate(2024, 3, 5)));
    EXPECT_EQ(importer.Records().GetRecord(1).PaddockName, "Creek");
    EXPECT_EQ(importer.Records().GetRecord(1).CoverAsInt(), 1900);
    // The importer keeps the paddock's name as text only; no record has been matched to a paddock
    // here.
    EXPECT_FALSE(importer.Records().AnyPaddocks());
}

TEST_F(CoverCSVReader, ALaterColumnOfAKindWinsAndReadyNeedsTheKinds) {
    read({"P1,1000,2000", "P2,1100,2100"});
    kinds({TVerdaneField::vfPaddock, TVerdaneField::vfCover});
    EXPECT_TRUE(importer.Fields().Ready(true));
    EXPECT_FALSE(importer.Fields().Ready(false));
    // The wizard's list would not offer "Cover" twice, so the kinds are set on the fields
    // directly.
    kinds({TVerdaneField::vfPaddock, TVerdaneField::vfCover, TVerdaneField::vfCover});
    importer.LoadRecords();
    ASSERT_EQ(importer.Records().Count(), 2);
    // The record is filled from left to right, so column 2's 2000 replaces column 1's 1000.
    EXPECT_EQ(importer.Records().GetRecord(0).CoverAsInt(), 2000);
    kinds({TVerdaneField::vfNone, TVerdaneField::vfCover, TVerdaneField::vfNone});
    // A cover without a paddock column is not enough, even with a fixed date.
    EXPECT_FALSE(importer.Fields().Ready(true));
    // New fields forget the kinds.
    importer.LoadFields();
    EXPECT_FALSE(importer.Fields().FieldUsed(TVerdaneField::vfCover));
}

TEST(TCSVImporter, LoadsLinesOfEveryEndingAndEncoding) {
    TCSVImporter importer;
    // All three line endings in one text, and a last line without any.
    const std::string mixed = "a,1\r\nb,2\nc,3\rd,4";
    importer.LoadFromBytes(std::vector<std::uint8_t>(mixed.begin(), mixed.end()));
    EXPECT_EQ(importer.CSV.Lines(), (Values{"a,1", "b,2", "c,3", "d,4"}));
    // Windows-1252 without a mark; UTF-16 LE with one.
    const std::vector<std::uint8_t> ansi = {'C', 'a', 'f', 0xE9, ',', '1'};
    importer.LoadFromBytes(ansi);
    EXPECT_EQ(importer.CSV.Lines(), (Values{"Caf\xC3\xA9,1"}));
    const std::vector<std::uint8_t> utf16 = {0xFF, 0xFE, 'P', 0, ',', 0, '2', 0, '\n', 0};
    importer.LoadFromBytes(utf16);
    // The line end after "2" closes the line and does not start an empty one.
    EXPECT_EQ(importer.CSV.Lines(), (Values{"P,2"}));
}

TEST(TCSVImporter, AFileThatCannotBeReadLeavesTheLinesAlone) {
    TCSVImporter importer;
    importer.CSV = {"kept"};
    EXPECT_THROW(importer.LoadFromFile("/nonexistent/covers.csv"), FileError);
    EXPECT_EQ(importer.CSV.Lines(), (Values{"kept"}));
    // A pipe is refused at once: it would wait for a writer for ever.
    const testing::ScratchFolder folder;
    const std::string pipe = folder / "pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Keeps the test from hanging: should the open wait for a writer, the releaser lets it go and
    // the check further down reports it.
    const testing::PipeReleaser releaser(pipe);
    try {
        importer.LoadFromFile(pipe);
        ADD_FAILURE() << "the pipe was read";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to open " + pipe + ": it is not a regular file");
    }
    EXPECT_FALSE(releaser.ReleasedAReader()) << "the open waited for a writer";
    EXPECT_EQ(importer.CSV.Lines(), (Values{"kept"}));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "verdane-cover-csv-reader.csv";
    {
        std::ofstream out(path, std::ios::binary);
        // Starts with a UTF-8 mark, which must not end up in the first value.
        out << "\xEF\xBB\xBFP1,2000\r\nP2,2100\r\n";
    }
    // The same importer reads a good file after two failures, and the new lines replace "kept".
    importer.LoadFromFile(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(importer.CSV.Lines(), (Values{"P1,2000", "P2,2100"}));
}

// A file of `size` bytes made of `line` repeated, after `first`.
std::string writeRepeated(const std::string& name, const std::string& first,
                          const std::string& line, std::size_t size) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream out(path, std::ios::binary);
    out << first;
    // The size counts `first` too and is not exceeded. An empty `line` needs a size smaller than
    // `first`, as otherwise the loop would never end.
    for (std::size_t written = first.size(); written + line.size() <= size; written += line.size())
        out << line;
    return path.string();
}

// Reads the file as the wizard does: the columns, a cover and a paddock column, the records.
// Answers the records read; a file the reader refuses reads as none.
int readAsTheWizardDoes(TCSVImporter& importer, const std::string& path) {
    try {
        importer.LoadFromFile(path);
    } catch (const FileError&) {
        // -1 keeps a refused file apart from one that is read but has no records, which gives 0.
        return -1;
    }
    importer.LoadFields();
    // The counts are checked because a file of empty lines has no columns at all.
    if (importer.Fields().Count() > 0)
        importer.Fields().GetField(0).VerdaneField = TVerdaneField::vfCover;
    if (importer.Fields().Count() > 1)
        importer.Fields().GetField(1).VerdaneField = TVerdaneField::vfPaddock;
    importer.LoadRecords();
    return importer.Records().Count();
}

TEST(TCSVImporter, HostileFilesCostAtMostSixtyFourTimesTheirSize) {
    using testing::MiB;
    // In the second case "1,P" and its line end take 4 bytes, which leaves room for (4194304 - 4)
    // / 2 = 2097150 short lines, so 2097151 records. In the third, 1048576 commas make one value
    // more than that, and the reader refuses the file for its columns.
    const struct {
        const char* name;
        std::string first;
        std::string line;
        std::size_t size;
        int records;  // -1: refused
    } cases[] = {
        {"4 MiB of line ends", "", "\n", 4 << 20, 0},
        // The shortest line of a record: a cover digit and its line end.
        {"4 MiB of records", "1,P\n", "1\n", 4 << 20, (2 << 20) - 1},
        {"a first line of a million values", std::string(1 << 20, ',') + "\n1,P\n", "", 0, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string path =
            writeRepeated("verdane-hostile-covers.csv", row.first, row.line, row.size);
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
        std::int64_t growth = 0;
        {
            // Started before the importer is made, so that loading, columns and records all count.
            const testing::PeakMemoryProbe probe;
            TCSVImporter importer;
            EXPECT_EQ(readAsTheWizardDoes(importer, path), row.records);
            growth = probe.Works() ? probe.Growth() : 0;
        }
        // Removed before the bound is checked; the next case writes to the same name.
        std::filesystem::remove(path);
        std::cout << row.name << ": " << size << " B, peak growth " << growth / MiB
                  << " MiB, bound " << (64 * size + 64 * MiB) / MiB << " MiB\n";
        if (testing::PeakMemoryMeasured) {
            // The fixed 64 MiB gives small files room: a 4 MiB file may use 320 MiB, and one of
            // about 1 MiB some 128 MiB.
            EXPECT_LE(growth, 64 * size + 64 * MiB);
        }
    }
}

TEST(TCSVImporter, AFileOfTooManyColumnsIsRefusedWithItsReason) {
    // Commas stand between values, so MaxFields commas make MaxFields + 1 columns, one too many.
    const std::string path = writeRepeated("verdane-wide-covers.csv",
                                           std::string(TCSVImporter::MaxFields, ',') + "\n", "", 0);
    TCSVImporter importer;
    try {
        importer.LoadFromFile(path);
        ADD_FAILURE() << "the file was read";
    } catch (const FileError& error) {
        // Only the word "columns" is looked for, so the rest of the message can change without
        // breaking the test.
        EXPECT_NE(std::string(error.what()).find("columns"), std::string::npos) << error.what();
    }
    std::filesystem::remove(path);
    // One column fewer is read.
    const std::string fits = writeRepeated(
        "verdane-wide-covers.csv", std::string(TCSVImporter::MaxFields - 1, ',') + "\n", "", 0);
    importer.LoadFromFile(fits);
    importer.LoadFields();
    // One comma fewer gives exactly MaxFields columns, so the limit itself is still allowed.
    EXPECT_EQ(importer.Fields().Count(), TCSVImporter::MaxFields);
    std::filesystem::remove(fits);
}

}  // namespace
}  // namespace verdane::meters
