// The cover file reader: splitting lines, the columns of the first three lines, the records under
// the chosen kinds and the values derived from them.

#include "meters/CoverCSV.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

using Values = std::vector<std::string>;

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

TEST(TCSVRecord, CoverReadsAsARoundedNumber) {
    struct Case {
        const char* cover;
        std::int32_t value;
    };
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
    const FormatSettingsGuard guard(american);
    TCSVRecord record;
    record.Date = "3/5/2024";
    EXPECT_EQ(record.DateAsInt(), march5);
}

class CoverCSVReader : public ::testing::Test {
protected:
    void read(const std::vector<std::string>& lines) {
        importer.CSV = lines;
        importer.LoadFields();
    }
    void kinds(std::initializer_list<TVerdaneField> fields) {
        int j = 0;
        for (const TVerdaneField field : fields)
            importer.Fields().GetField(j++).VerdaneField = field;
    }
    TCSVImporter importer;
};

TEST_F(CoverCSVReader, FieldsComeFromTheFirstThreeLinesOnly) {
    read({"Paddock,Cover", "P1,2450", "P2,2300,extra", "P3,2100,x,y,z"});
    ASSERT_EQ(importer.Fields().Count(), 3);
    EXPECT_EQ(importer.Fields().GetField(0).Caption,
              (std::array<std::string, 3>{"Paddock", "P1", "P2"}));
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
    EXPECT_TRUE(importer.Fields().Ready(false));
    importer.LoadRecords();
    ASSERT_EQ(importer.Records().Count(), 2);
    const TCSVRecord& first = importer.Records().GetRecord(0);
    EXPECT_EQ(first.PaddockName, "Front Flat");
    EXPECT_EQ(first.Cover, "2,450");
    EXPECT_EQ(first.CoverAsInt(), 2450);
    EXPECT_EQ(first.DateAsInt(), static_cast<std::int32_t>(EncodeDate(2024, 3, 5)));
    EXPECT_EQ(importer.Records().GetRecord(1).PaddockName, "Creek");
    EXPECT_EQ(importer.Records().GetRecord(1).CoverAsInt(), 1900);
    EXPECT_FALSE(importer.Records().AnyPaddocks());
}

TEST_F(CoverCSVReader, ALaterColumnOfAKindWinsAndReadyNeedsTheKinds) {
    read({"P1,1000,2000", "P2,1100,2100"});
    kinds({TVerdaneField::vfPaddock, TVerdaneField::vfCover});
    EXPECT_TRUE(importer.Fields().Ready(true));
    EXPECT_FALSE(importer.Fields().Ready(false));
    kinds({TVerdaneField::vfPaddock, TVerdaneField::vfCover, TVerdaneField::vfCover});
    importer.LoadRecords();
    ASSERT_EQ(importer.Records().Count(), 2);
    EXPECT_EQ(importer.Records().GetRecord(0).CoverAsInt(), 2000);
    kinds({TVerdaneField::vfNone, TVerdaneField::vfCover, TVerdaneField::vfNone});
    EXPECT_FALSE(importer.Fields().Ready(true));
    // New fields forget the kinds.
    importer.LoadFields();
    EXPECT_FALSE(importer.Fields().FieldUsed(TVerdaneField::vfCover));
}

TEST(TCSVImporter, LoadsLinesOfEveryEndingAndEncoding) {
    TCSVImporter importer;
    const std::string mixed = "a,1\r\nb,2\nc,3\rd,4";
    importer.LoadFromBytes(std::vector<std::uint8_t>(mixed.begin(), mixed.end()));
    EXPECT_EQ(importer.CSV, (Values{"a,1", "b,2", "c,3", "d,4"}));
    // Windows-1252 without a mark; UTF-16 LE with one.
    const std::vector<std::uint8_t> ansi = {'C', 'a', 'f', 0xE9, ',', '1'};
    importer.LoadFromBytes(ansi);
    EXPECT_EQ(importer.CSV, (Values{"Caf\xC3\xA9,1"}));
    const std::vector<std::uint8_t> utf16 = {0xFF, 0xFE, 'P', 0, ',', 0, '2', 0, '\n', 0};
    importer.LoadFromBytes(utf16);
    EXPECT_EQ(importer.CSV, (Values{"P,2"}));
}

TEST(TCSVImporter, AFileThatCannotBeReadLeavesTheLinesAlone) {
    TCSVImporter importer;
    importer.CSV = {"kept"};
    EXPECT_THROW(importer.LoadFromFile("/nonexistent/covers.csv"), FileError);
    EXPECT_EQ(importer.CSV, (Values{"kept"}));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "verdane-cover-csv-reader.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "\xEF\xBB\xBFP1,2000\r\nP2,2100\r\n";
    }
    importer.LoadFromFile(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(importer.CSV, (Values{"P1,2000", "P2,2100"}));
}

}  // namespace
}  // namespace verdane::meters
