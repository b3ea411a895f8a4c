/*
 * Checks the CSV files a farm writes: their names, order, rows and bytes. Each test fills a farm
 * through addPaddocks, calls WriteCSVFiles on a fresh ScratchFolder, then compares the returned
 * paths or the file read back. The expected rows also rest on the paddock order and the mean per
 * day, so a change to either shows up here. The last test compares with a stored file instead of a
 * literal and can write that file itself.
 */
#include "tarnwell/FRFarm.h"

#include "../platform/ScratchFolder.h"
#include "TarBuilder.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatSettings.h"
#include "tarnwell/FRSequence.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwell {
namespace {

using test::March5th2014;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

// A paddock with one sequence per day given, each holding the heights.
struct PaddockDays {
    std::string name;
    std::vector<std::pair<std::int32_t, std::vector<std::int16_t>>> days;
};

// Sequences are named seq1, seq2 and so on, starting again for each paddock. A day without heights
// still gets a sequence, one with no readings. Each sequence passes into its paddock's ownership,
// and each paddock into the farm's.
void addPaddocks(TFRFarm& farm, const std::vector<PaddockDays>& paddocks) {
    for (const PaddockDays& p : paddocks) {
        auto paddock = std::make_unique<TFRPaddock>(p.name);
        int n = 0;
        for (const auto& [day, heights] : p.days) {
            auto sequence = std::make_unique<TFRSequence>("seq" + std::to_string(++n));
            for (const std::int16_t height : heights) {
                TFRReading reading{};
                reading.Date = day;
                reading.Height = height;
                sequence->Add(reading);
            }
            paddock->Add(std::move(sequence));
        }
        farm.Paddocks().Add(std::move(paddock));
    }
}

// Drops the folder, so the expected names don't depend on where the scratch folder lies.
std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::vector<std::string> names(const std::vector<std::string>& paths) {
    std::vector<std::string> result;
    for (const std::string& path : paths) result.push_back(fileName(path));
    return result;
}

TEST(FRFarm, WritesOneFilePerDayInTheOrderTheDaysAreFirstMet) {
    const ScratchFolder folder;
    TFRFarm farm("Home");
    addPaddocks(farm, {{"10", {{March5th2014 + 1, {90}}}},
                       {"9", {{March5th2014, {80}}, {March5th2014 + 2, {70}}}},
                       {"Empty", {{March5th2014 + 3, {}}}}});
    const std::vector<std::string> written = farm.WriteCSVFiles(folder.path());
    // Paddock 9 sorts first, so its two days come before paddock 10's; the header-only
    // sequence adds no day.
    EXPECT_EQ(names(written), (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 07 Mar 14.csv",
                                                        "Home 06 Mar 14.csv"}));
    ASSERT_EQ(farm.Events().Count(), 3);
    EXPECT_EQ(farm.Events().GetEvent(0).Date(), March5th2014);
    // Paddock 10 alone has a reading on this day, so the others get no row. The mean has one
    // decimal and the line ends in CR LF.
    EXPECT_EQ(*readFile(folder / "Home 06 Mar 14.csv"), "10,90.0\r\n");
}

TEST(FRFarm, ASecondFileOfTheSameFarmAndDayIsNumberedAfterTheYear) {
    const ScratchFolder folder;
    for (const char* expected :
         {"Home 05 Mar 14.csv", "Home 05 Mar 141.csv", "Home 05 Mar 142.csv"}) {
        // A new farm on each pass, so no count is carried over in the object; the earlier files
        // stay in the folder. In 141 and 142 the year 14 is followed by the numbers 1 and 2.
        TFRFarm farm("Home");
        addPaddocks(farm, {{"1", {{March5th2014, {50}}}}});
        EXPECT_EQ(names(farm.WriteCSVFiles(folder.path())), std::vector<std::string>{expected});
    }
    // A farm without a name is "Farm".
    TFRFarm unnamed("");
    addPaddocks(unnamed, {{"1", {{March5th2014, {50}}}}});
    EXPECT_EQ(names(unnamed.WriteCSVFiles(folder.path())),
              std::vector<std::string>{"Farm 05 Mar 14.csv"});
    // Nothing was replaced.
    EXPECT_EQ(*readFile(folder / "Home 05 Mar 14.csv"), "1,50.0\r\n");
}

TEST(FRFarm, TheFileUsesAFullStopAndEnglishMonthsWhateverTheUsersFormat) {
    const ScratchFolder folder;
    verdane::FormatSettings local;
    local.DecimalSeparator = ',';
    local.ThousandSeparator = '.';
    // Index 2 is March, as the list starts at 0. "mrt" must not turn up in the file name.
    local.ShortMonthNames[2] = "mrt";
    const verdane::FormatSettingsGuard guard(local);
    TFRFarm farm("Home");
    // The mean of 12 and 13 is 12.5. Written with the local comma it would be 12,5 and add a field
    // to the row.
    addPaddocks(farm, {{"4", {{March5th2014, {12, 13}}}}});
    EXPECT_EQ(names(farm.WriteCSVFiles(folder.path())),
              std::vector<std::string>{"Home 05 Mar 14.csv"});
    EXPECT_EQ(*readFile(folder / "Home 05 Mar 14.csv"), "4,12.5\r\n");
}

TEST(FRFarm, NamesTheReaderWouldSplitAreQuotedAndOthersWrittenAsTheyAre) {
    const ScratchFolder folder;
    TFRFarm farm("Home");
    // The digits 7 to 10 fix the row order, so the expected text can list the paddocks as they are
    // added.
    addPaddocks(farm, {{"North 7", {{March5th2014, {10}}}},
                       {"A, B 8", {{March5th2014, {20}}}},
                       {"Say \"9\"", {{March5th2014, {30}}}},
                       {" 10", {{March5th2014, {40}}}}});
    farm.WriteCSVFiles(folder.path());
    // A comma, a quote or a leading blank brings quotes around the name, and a quote inside is
    // doubled. The blank within North 7 does not.
    EXPECT_EQ(*readFile(folder / "Home 05 Mar 14.csv"),
              "North 7,10.0\r\n\"A, B 8\",20.0\r\n\"Say \"\"9\"\"\",30.0\r\n\" 10\",40.0\r\n");
}

TEST(FRFarm, TextGoesOutInWindows1252UnlessANameNeedsMore) {
    const ScratchFolder folder;
    TFRFarm farm("Home");
    // The two UTF-8 bytes C3 A9 become the single byte E9 in Windows-1252.
    addPaddocks(farm, {{"Caf\xC3\xA9 1", {{March5th2014, {10}}}}});
    farm.WriteCSVFiles(folder.path());
    EXPECT_EQ(*readFile(folder / "Home 05 Mar 14.csv"), "Caf\xE9 1,10.0\r\n");

    TFRFarm other("Other");
    // U+2605 has no Windows-1252 code, so the whole file is UTF-8 and starts with the byte order
    // mark EF BB BF.
    addPaddocks(other, {{"\xE2\x98\x85 2", {{March5th2014, {10}}}}});
    other.WriteCSVFiles(folder.path());
    EXPECT_EQ(*readFile(folder / "Other 05 Mar 14.csv"), "\xEF\xBB\xBF\xE2\x98\x85 2,10.0\r\n");
}

// The bytes of a farm's file against the reference file; VERDANE_WRITE_REFERENCES=1 writes it.
TEST(FRFarm, TheFileMatchesItsReferenceByteForByte) {
    const ScratchFolder folder;
    TFRFarm farm("Home");
    // P2 has two sequences on the same day, which share one mean: (12 + 13) / 2 = 12.5. Back has
    // readings on the next day only.
    addPaddocks(farm, {{"10", {{March5th2014, {100, 125}}}},
                       {"9", {{March5th2014, {80}}, {March5th2014 + 1, {90}}}},
                       {"P2", {{March5th2014, {12}}, {March5th2014, {13}}}},
                       {"North, West", {{March5th2014, {60}}}},
                       {"Back", {{March5th2014 + 1, {33}}}}});
    farm.WriteCSVFiles(folder.path());
    const std::string reference = std::string(VERDANE_TEST_DATA) + "/tarnwell/home-05-mar-14.csv";
    const std::string actual = *readFile(folder / "Home 05 Mar 14.csv");
    // Any non-empty value turns writing on, even 0. The reference is read after this, so in that
    // mode the comparison is with the bytes just written.
    if (const char* mode = std::getenv("VERDANE_WRITE_REFERENCES"); mode && *mode)
        verdane::WriteFileAtomically(reference, actual);
    const auto expected = readFile(reference);
    ASSERT_TRUE(expected) << "missing reference " << reference;
    EXPECT_EQ(actual, *expected);
}

}  // namespace
}  // namespace tarnwell
