/*
 * Feeds short CSV texts to TFRData and checks which names and heights it keeps, which errors it
 * raises and what is left after a failure. A text goes in as bytes through ReadFromText, together
 * with a file name that turns up in the error messages. linesOf flattens the records that result
 * and expectLines compares them in order. Further tests cover the dropping of zero heights, the
 * number drawn from a paddock name and a path that does not exist.
 */
#include "meters/FRData.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::meters {
namespace {

// Copies by length, not up to a NUL, so the zero bytes of the UTF-16 case survive. A negative char
// wraps to its byte value, so \xE9 arrives as 0xE9.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

struct Line {
    std::string name;
    float height;
};

std::vector<Line> linesOf(const TFRData& data) {
    std::vector<Line> lines;
    for (int i = 0; i < data.Count(); ++i)
        lines.push_back({data.GetRecord(i).Name, data.GetRecord(i).Height});
    return lines;
}

void expectLines(const TFRData& data, const std::vector<Line>& expected) {
    const std::vector<Line> actual = linesOf(data);
    // This has to be an ASSERT: the loop indexes `actual` by the size of `expected` and would run
    // past a shorter result. It leaves only this function, not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << "line " << i;
        // The comparison is exact, so the text "0.01" has to convert to the very float that the
        // literal 0.01f gives.
        EXPECT_EQ(actual[i].height, expected[i].height) << "line " << i;
    }
}

TEST(FeedReaderFile, LinesSplitAtCommasOnly) {
    const struct {
        const char* name;
        // A std::string, because the UTF-16 text holds NULs and states its length: a two-byte mark
        // and five two-byte characters make 12. Its literal is in pieces because a digit right
        // after \xFE or \0 would be read as part of the escape.
        std::string text;
        std::vector<Line> records;
    } cases[] = {
        {"a name with a blank stays whole", "North 7,12.5\r\n", {{"North 7", 12.5f}}},
        {"blanks around fields go", "  P2 , 80.0 \r\n", {{"P2", 80.0f}}},
        {"a line of one field is skipped", "Lonely\r\n9,7\r\n", {{"9", 7.0f}}},
        {"an empty line is skipped", "\r\n\r\n3,4\r\n", {{"3", 4.0f}}},
        {"a quoted name keeps its comma and quotes",
         "\"A, \"\"B\"\" 8\",20.0\r\n",
         {{"A, \"B\" 8", 20.0f}}},
        {"a quoted name keeps its leading blank", "\" 10\",40.0\r\n", {{" 10", 40.0f}}},
        {"LF and CR end lines too", "1,1\n2,2\r3,3", {{"1", 1.0f}, {"2", 2.0f}, {"3", 3.0f}}},
        {"line breaks inside quotes belong to the name",
         "\"Old\n9\",1\r\n\"A\r\nB\rC\",2\r\n",
         {{"Old\n9", 1.0f}, {"A\r\nB\rC", 2.0f}}},
        {"a quoted name keeps its tabs", "\"\tLead\t\",3\r\n", {{"\tLead\t", 3.0f}}},
        {"Windows-1252 without a mark", "Caf\xE9 1,10.0\r\n", {{"Caf\xC3\xA9 1", 10.0f}}},
        {"UTF-8 behind its mark",
         "\xEF\xBB\xBF\xE2\x98\x85 2,10.0\r\n",
         {{"\xE2\x98\x85 2", 10.0f}}},
        {"UTF-16 behind its mark",
         std::string("\xFF\xFE"
                     "5\0,\0"
                     "6\0\r\0\n\0",
                     12),
         {{"5", 6.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFRData data;
        data.ReadFromText(bytesOf(c.text), "test.csv");
        expectLines(data, c.records);
    }
}

TEST(FeedReaderFile, HeightsUseAFullStopWhateverTheUsersFormat) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    // The guard needs a name: an unnamed temporary would end with its own statement, before the
    // text is read.
    const FormatSettingsGuard guard(comma);
    TFRData data;
    data.ReadFromText(bytesOf("7,12.5\r\n"), "test.csv");
    expectLines(data, {{"7", 12.5f}});
}

TEST(FeedReaderFile, AHeightThatIsNotANumberIsTheConversionErrorAndKeepsNoRecord) {
    // A word, a number beyond the range of a float and an empty field all fail alike. The bad line
    // is the second each time, after one that reads well.
    for (const char* text : {"1,2\r\n2,high\r\n", "1,2\r\n2,1e999\r\n", "3,12\r\n4,\r\n"}) {
        SCOPED_TRACE(text);
        TFRData data;
        // This record is there before the read. The final count of 0 therefore shows that neither
        // it nor the good first line survives the error.
        data.Add().Name = "old";
        try {
            data.ReadFromText(bytesOf(text), "Home 05 Mar 14.csv");
            FAIL() << "no error";
        } catch (const ConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("(line 2 of Home 05 Mar 14.csv)"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(data.Count(), 0);
    }
}

// A height written with a decimal comma would read as its whole part; such a line, and any of
// more than two fields, is refused with its line number.
TEST(FeedReaderFile, ALineOfMoreThanTwoFieldsIsRefusedWithItsLineNumber) {
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"a decimal comma", "A,12.5\r\nB,12,5\r\n",
         "The line has more than two fields (line 2 of Home 05 Mar 14.csv)."},
        {"four fields", "4,5,6,seven\r\n",
         "The line has more than two fields (line 1 of Home 05 Mar 14.csv)."},
        {"a trailing comma", "\"Old\n9\",1\r\n7,8,\r\n",
         "The line has more than two fields (line 3 of Home 05 Mar 14.csv)."},
        {"a quote never closed", "1,2\r\n\"North,3\r\n4,5\r\n",
         "A quoted name has no closing quote (line 2 of Home 05 Mar 14.csv)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFRData data;
        try {
            data.ReadFromText(bytesOf(c.text), "Home 05 Mar 14.csv");
            FAIL() << "no error";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(data.Count(), 0);
    }
}

TEST(FeedReaderFile, AMissingFileIsTheFileError) {
    TFRData data;
    EXPECT_THROW(data.ReadFromFile("/nonexistent/feed.csv"), FileError);
}

TEST(FRData, RemoveEmptyRecordsDropsExactZeros) {
    TFRData data;
    // 0, 0.0 and -0 all compare equal to zero and go. 0.01 and -3 stay, so neither a small nor a
    // negative height counts as empty.
    data.ReadFromText(bytesOf("1,0\r\n2,0.0\r\n3,0.01\r\n4,-0\r\n5,-3\r\n"), "test.csv");
    data.RemoveEmptyRecords();
    expectLines(data, {{"3", 0.01f}, {"5", -3.0f}});
    EXPECT_TRUE(data.Any());
    // Reading alone assigns no paddock, so there are records but no matches yet.
    EXPECT_FALSE(data.AnyPaddocks());
}

TEST(FRRecord, PaddockIDJoinsTheDigits) {
    const struct {
        const char* name;
        // The digits of "P1a2" join to 12 across the letter between them. No digits give 0, and so
        // does 99999999999, which does not fit 32 bits.
        std::int32_t id;
    } cases[] = {{"P1a2", 12}, {"North 7", 7}, {"North", 0}, {"99999999999", 0}, {"007", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFRRecord record;
        record.Name = c.name;
        EXPECT_EQ(record.PaddockID(), c.id);
        // The string form follows the number and not the name: "007" gives "7", and "North" gives
        // "0".
        EXPECT_EQ(record.PaddockIDAsString(), std::to_string(c.id));
    }
}

}  // namespace
}  // namespace verdane::meters
