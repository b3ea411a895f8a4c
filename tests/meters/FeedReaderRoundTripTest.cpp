// Paddock names through both programs: the converter writes a day's file, the import reads it.
#include "../platform/ScratchFolder.h"
#include "meters/FRData.h"
#include "platform/rtl/FileIO.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

// All readings share this day, so the converter puts them into one file; the test asserts that
// exactly one is written.
constexpr std::int32_t RoundTripDay = 41703;

// Gives the paddock one sequence with one reading, so the height read back is that reading itself
// and no average. Each object is filled before it is moved into its owner, because the local
// pointer is empty afterwards.
void addRoundTripPaddock(tarnwell::TFRFarm& farm, const std::string& name, std::int16_t height) {
    auto paddock = std::make_unique<tarnwell::TFRPaddock>(name);
    auto sequence = std::make_unique<tarnwell::TFRSequence>("s");
    tarnwell::TFRReading reading{};
    reading.Date = RoundTripDay;
    reading.Height = height;
    sequence->Add(reading);
    paddock->Add(std::move(sequence));
    farm.Paddocks().Add(std::move(paddock));
}

// The label names the case in a failure trace, since the name itself may hold line breaks or
// control characters.
struct RoundTripName {
    const char* label;
    std::string name;
};

// The list is built once and lives until the program ends, so the reference stays valid. The names
// are UTF-8. Those labelled by bytes hold letters that Windows-1252 stores as just those bytes,
// which could pass for a byte-order mark at the start of a file.
const std::vector<RoundTripName>& hostileNames() {
    static const std::vector<RoundTripName> names = {
        {"plain", "North 7"},
        {"line feed", "Old\n9"},
        {"carriage return", "Old\r9"},
        {"CR LF", "Old\r\n9"},
        {"line break at the end", "Old 9\n"},
        {"leading tab", "\tLead 1"},
        {"trailing tab", "Trail 2\t"},
        {"tab inside", "Mid\t3"},
        {"leading and trailing blanks", "  4  "},
        {"comma and quotes", "A, \"B\" 8"},
        {"only a quote", "\""},
        {"bytes FF FE", "\xC3\xBF\xC3\xBE 5"},
        {"bytes FE FF", "\xC3\xBE\xC3\xBF 6"},
        {"bytes EF BB BF", "\xC3\xAF\xC2\xBB\xC2\xBF 7"},
        {"a byte-order mark itself", "\xEF\xBB\xBF 8"},
        {"Windows-1252 letter", "Caf\xC3\xA9 9"},
        {"beyond Windows-1252", "\xE2\x98\x85 10"},
        {"control character", "Bell\x07 11"},
    };
    return names;
}

std::vector<std::pair<std::string, float>> readRoundTrip(const std::string& path) {
    TFRData data;
    data.ReadFromFile(path);
    std::vector<std::pair<std::string, float>> records;
    for (int i = 0; i < data.Count(); ++i)
        records.emplace_back(data.GetRecord(i).Name, data.GetRecord(i).Height);
    return records;
}

// Each name alone (so that it begins the file) and all of them in one file.
TEST(FeedReaderRoundTrip, EveryPaddockNameComesBackByteForByte) {
    for (const RoundTripName& c : hostileNames()) {
        SCOPED_TRACE(c.label);
        // Each name gets a folder of its own, so no file from an earlier pass can be there.
        const testing::ScratchFolder folder;
        tarnwell::TFRFarm farm("Home");
        addRoundTripPaddock(farm, c.name, 42);
        const std::vector<std::string> written = farm.WriteCSVFiles(folder.path());
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(readRoundTrip(written[0]),
                  (std::vector<std::pair<std::string, float>>{{c.name, 42.0f}}));
        // No name decides the encoding: a byte-order mark begins the file only when the text
        // needs UTF-8, and then it is followed by the whole text.
        const std::vector<std::uint8_t> bytes = ReadWholeFile(written[0]);
        // Covers the reads of bytes 0 and 1 below; the test for the three-byte mark checks its own
        // length.
        ASSERT_GE(bytes.size(), 2u);
        const bool utf16Mark =
            (bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF);
        EXPECT_FALSE(utf16Mark);
        // Only two names in the list hold a character that Windows-1252 lacks: the one with the
        // star and the one that begins with the mark. "Caf\xC3\xA9 9" fits and must be written
        // without a mark. A new name beyond Windows-1252 has to be added to this condition.
        const bool needsUtf8 =
            c.name.find("\xE2\x98\x85") != std::string::npos || c.name.starts_with("\xEF\xBB\xBF");
        const bool utf8Mark =
            bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
        EXPECT_EQ(utf8Mark, needsUtf8);
    }
    const testing::ScratchFolder folder;
    tarnwell::TFRFarm farm("Home");
    std::int16_t height = 1;
    // Each paddock gets a height of its own, from 1 upwards, though only the names are compared in
    // this part.
    for (const RoundTripName& c : hostileNames()) addRoundTripPaddock(farm, c.name, height++);
    const std::vector<std::string> written = farm.WriteCSVFiles(folder.path());
    ASSERT_EQ(written.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, h] : readRoundTrip(written[0])) names.push_back(name);
    std::vector<std::string> expected;
    // The expected order is taken from the farm's own list after the writing and not from
    // hostileNames, because the file need not keep the order in which paddocks were added.
    for (int i = 0; i < farm.Paddocks().Count(); ++i)
        expected.push_back(farm.Paddocks().GetPaddock(i).Name());
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace verdane::meters
