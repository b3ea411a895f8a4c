/*
 * Checks helpers for names and text, such as making file names, natural ordering, splitting
 * captions and moving years on, and one that deletes folders. The text helpers are mostly run over
 * tables of rows, with the row named in the trace so a failure can be found. The folder tests
 * redirect the user's data and configuration folders into a scratch folder, because DeleteFolder
 * accepts only paths below the program's own folders there. Those tests also look at what is left
 * on disk, not just at the error.
 */
#include "Common/UUtility.h"

#include "../platform/ScratchFolder.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verdane {
namespace {

namespace fs = std::filesystem;
using testing::EnvironmentGuard;
using testing::ScratchFolder;

TEST(SafeFileName, RemovesWhatCannotBeInAFileName) {
    struct Row {
        const char* name;
        std::string text;
        bool keepSpaces;
        std::string expected;
    };
    // Removal comes before the check for names made of dots: ". /." first shrinks to ".." and then
    // becomes "__". Dots next to other characters stay. Some literals are split because a hex
    // escape takes in all hex digits that follow, so "\x01" and "c" in one literal would be a
    // single character.
    const Row rows[] = {
        {"example", "a/b: c?", false, "abc"},
        {"example keeping spaces", "a/b: c?", true, "ab c"},
        {"every reserved character", "<a>:\"b/\\|?*c", true, "abc"},
        {"control characters",
         "a\tb\x01"
         "c\x7F"
         "d\ne",
         true, "abcde"},
        {"C1 control character",
         "a\xC2\x85"
         "b",
         true, "ab"},
        {"accented letters stay", "Ch\xC3\xA2teau \xC3\xA9t\xC3\xA9", true,
         "Ch\xC3\xA2teau \xC3\xA9t\xC3\xA9"},
        {"parent folder", "..", true, "__"},
        {"this folder", ".", true, "_"},
        {"dots left by removed characters", ". /.", false, "__"},
        {"path upwards loses its separators", "../../etc/passwd", true, "....etcpasswd"},
        {"dots inside a name", "Farm..v2", true, "Farm..v2"},
        {"empty", "", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SafeFileName(row.text, row.keepSpaces), row.expected);
    }
}

TEST(NaturalCompare, OrdersNumbersByValue) {
    struct Row {
        const char* a;
        const char* b;
        int expected;
    };
    // Case and blanks are ignored at first and digit runs compare by value, so "Mob2" comes before
    // "Mob 10" because 2 is less than 10. Later rules only break ties.
    const Row rows[] = {
        {"Paddock 3", "Paddock 3", 0},
        {"B", "a", 1},
        {"a b", "ab", -1},  // equal without the blank, then the blank sorts first
        {"item2", "item10", -1},
        {"Paddock 9", "paddock 10", -1},
        {"Mob2", "Mob 10", -1},
        {"A1B100", "A20B1", -1},
        {"10", "9", 1},
        {"007", "7", -1},  // equal as numbers, then by exact text
        {"abc", "abcd", -1},
        {"", "a", -1},
        {"", "12", -1},
        {"x", "1", 1},
        {"Paddock 10a", "Paddock 10b", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " | " + row.b);
        EXPECT_EQ(NaturalCompare(row.a, row.b), row.expected);
        // Swapping the arguments must flip the sign; a sort that uses the comparison relies on
        // this.
        EXPECT_EQ(NaturalCompare(row.b, row.a), -row.expected);
    }
}

TEST(NaturalCompare, LongDigitRunsNeedNoPaddedCopies) {
    // Padding every short run to the longest one would take gigabytes here.
    std::string many;
    // Makes 50,000 runs of one digit. Padded to the 100,001 digits of the other text, they would
    // need about 5 GB.
    for (int i = 0; i < 50000; ++i) many += "1 ";
    const std::string longRun = "1" + std::string(100000, '0');
    EXPECT_EQ(NaturalCompare(many, longRun), -1);
    // The numbers are equal and too long for any built-in integer, so they must be compared digit
    // by digit before the letter decides.
    EXPECT_EQ(NaturalCompare(longRun + "a", longRun + "b"), -1);
    // The texts differ in the last character alone, so all 50,000 runs have to be passed to find
    // it.
    EXPECT_EQ(NaturalCompare(many + "b", many + "a"), 1);
}

TEST(SplitInTwoLines, BreaksNearTheMiddle) {
    struct Row {
        const char* text;
        const char* line1;
        const char* line2;
    };
    // A blank at the break is dropped, while a hyphen or slash stays at the end of the first line.
    // If no break lies near enough to the middle, the whole text stays on line one.
    const Row rows[] = {
        {"Pasture Growth", "Pasture", "Growth"},
        {"Milk-solids total", "Milk-", "solids total"},  // first half first at the same distance
        {"ab/cd", "ab/", "cd"},
        {"Cover", "Cover", ""},
        {"", "", ""},
        {"Z\xC3\xBCrich Nord", "Z\xC3\xBCrich", "Nord"},                   // characters, not bytes
        {"Supplementsfedperhectare x", "Supplementsfedperhectare x", ""},  // too far out
        {"abcd efghijklmnopqrst", "abcd", "efghijklmnopqrst"},             // five places out
        {"abc defghijklmnopqrst", "abc defghijklmnopqrst", ""},            // six places out
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Filled beforehand to show that both results are overwritten, including a second line
        // that ends up empty.
        std::string line1 = "old", line2 = "old";
        SplitInTwoLines(row.text, line1, line2);
        EXPECT_EQ(line1, row.line1);
        EXPECT_EQ(line2, row.line2);
    }
}

TEST(DigitsToInt, ReadsEveryDigitTogether) {
    struct Row {
        const char* text;
        std::int32_t expected;
    };
    // Digits are joined across anything between them, so "1a2b3" gives 123 and a minus sign is
    // ignored. The limit is on the value and not on the digit count, which is why leading zeros do
    // no harm.
    const Row rows[] = {{"1a2b3", 123},
                        {"12,345 kg", 12345},
                        {"no digits", 0},
                        {"", 0},
                        {"-5", 5},
                        {"2147483647", 2147483647},
                        {"00002147483647", 2147483647}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(DigitsToInt(row.text), row.expected);
    }
    // One more than the largest 32-bit integer.
    EXPECT_THROW(DigitsToInt("2147483648"), ConvertError);
    // Twenty nines exceed even 64 bits, so the overflow has to be noticed while the digits are
    // gathered.
    EXPECT_THROW(DigitsToInt("meter 99999999999999999999"), ConvertError);
}

TEST(CapitaliseWords, WordsAndTheLastFolderName) {
    // A letter after a blank is raised, but after a backslash only in the last folder: "sub" keeps
    // its small letter and "my" does not.
    EXPECT_EQ(CapitaliseWords("farm name\\sub dir\\my farm"), "Farm Name\\sub Dir\\My Farm");
    // The accented first letter takes two bytes and stays as it is.
    EXPECT_EQ(CapitaliseWords("\xC3\xA9lan vital"), "\xC3\xA9lan Vital");
    // Nothing follows the last backslash, so there is no letter to raise there.
    EXPECT_EQ(CapitaliseWords("trailing\\"), "Trailing\\");
    EXPECT_EQ(CapitaliseWords(""), "");
    EXPECT_EQ(RemoveBackslashes("a\\b\\\\c"), "abc");
}

TEST(FarmNameFromFileName, DropsExtensionAndMonthStamp) {
    struct Row {
        const char* name;
        std::string file;
        std::string expected;
    };
    // The cut starts at a month name followed by digits, which is why "June Farm" stays whole, and
    // the blank before the stamp remains. At most 99 characters go: in the last row "Jun0" and 95
    // of the 120 letters, leaving 25.
    const Row rows[] = {
        {"example", "Smith Farm Jun0210.vdf", "Smith Farm "},
        {"with folder", "/home/a/Smith Farm Jun0210.vdf", "/home/a/Smith Farm "},
        {"no stamp", "Plain.vdf", "Plain"},
        {"month name in a word", "June Farm.vdf", "June Farm"},
        {"case matters", "Farm jun0210.vdf", "Farm jun0210"},
        {"dot in a folder only", "dir.v2/Farm", "dir.v2/Farm"},
        {"every month is looked for", "Farm Feb05 Jan06.vdf", "Farm "},
        {"at most 99 characters", "A Jun0" + std::string(120, 'b'), "A " + std::string(25, 'b')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FarmNameFromFileName(row.file), row.expected);
    }
    FormatSettings french;
    // The month array counts from zero, so 5 is June.
    french.ShortMonthNames[5] = "juin";
    const FormatSettingsGuard guard(french);
    EXPECT_EQ(FarmNameFromFileName("Ferme juin0210.vdf"), "Ferme ");
    // Month names come from the current settings, so under this format "Jun" is no longer a stamp.
    EXPECT_EQ(FarmNameFromFileName("Farm Jun0210.vdf"), "Farm Jun0210");
}

TEST(IncrementYears, MovesOnlyYears) {
    struct Row {
        const char* text;
        int from;
        int to;
        const char* expected;
    };
    // A four-digit number counts as a year if it lies within from and to, both included. A
    // two-digit number moves only when a slash or hyphen joins it directly to such a year, so
    // "2019 /20" keeps its 20. Longer runs such as 12345 are left whole, and 99 to 00 carries into
    // the next century.
    const Row rows[] = {
        {"Season 2019/20", 2009, 2029, "Season 2020/21"},
        {"Paddock 5 2005", 2000, 2010, "Paddock 5 2006"},  // 5 is no year
        {"Mob 07", 2019, 2020, "Mob 07"},                  // and keeps its zero
        {"2008-09 plan", 2000, 2010, "2009-10 plan"},
        {"Season 1999/00", 1995, 2005, "Season 2000/01"},  // across a century
        {"Season 2030/31", 2009, 2029, "Season 2030/31"},
        {"FY2019", 2019, 2019, "FY2020"},
        {"2019/2020", 2019, 2020, "2020/2021"},
        {"2019/205", 2019, 2019, "2020/205"},
        {"Lot 12345", 2000, 2010, "Lot 12345"},
        {"20 cows 2019", 2009, 2029, "20 cows 2020"},
        {"2019 /20", 2009, 2029, "2020 /20"},
        {"", 2000, 2010, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IncrementYears(row.text, row.from, row.to), row.expected);
    }
}

// The program's folders inside a scratch folder.
class DeleteFolderTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    EnvironmentGuard config{"XDG_CONFIG_HOME", folder / "config"};
    EnvironmentGuard data{"XDG_DATA_HOME", folder / "data"};
};

TEST_F(DeleteFolderTest, DeletesAFolderOfTheProgramWithItsContents) {
    folder.write("data/Verdane/Cache/farm/a.json", "{}");
    folder.write("data/Verdane/Cache/farm/sub/b.json", "{}");
    folder.write("config/Verdane/FeedReader/x.csv", "1");
    DeleteFolder(folder / "data/Verdane/Cache/farm");
    EXPECT_FALSE(fs::exists(folder / "data/Verdane/Cache/farm"));
    // The folder goes with all it holds, but its parent stays.
    EXPECT_TRUE(fs::is_directory(folder / "data/Verdane/Cache"));
    // A closing slash is accepted for a folder below the program's root.
    DeleteFolder(folder / "config/Verdane/FeedReader/");
    EXPECT_FALSE(fs::exists(folder / "config/Verdane/FeedReader"));
    // A folder that does not exist counts as already deleted and raises no error.
    EXPECT_NO_THROW(DeleteFolder(folder / "data/Verdane/Cache/never there"));
}

TEST_F(DeleteFolderTest, RefusesEverythingElse) {
    folder.write("data/Verdane/Cache/keep.json", "{}");
    folder.write("data/Verdane/file.json", "{}");
    folder.write("outside/keep.txt", "x");
    struct Row {
        const char* name;
        std::string path;
    };
    // The path leading upwards names a folder that exists, so it must be refused for where it
    // leads and not because it is missing. "VerdaneOther" begins with the same text as the
    // program's folder, so comparing plain prefixes would let it through.
    const Row rows[] = {
        {"empty", ""},
        {"relative", "data/Verdane/Cache"},
        {"the program's own root", folder / "data/Verdane"},
        {"its root with a slash", folder / "data/Verdane/"},
        {"upwards out of it", folder / "data/Verdane/Cache/../../../outside"},
        {"ending in ..", folder / "data/Verdane/Cache/.."},
        {"beside it", folder / "data/VerdaneOther"},
        {"outside", folder / "outside"},
        {"the file system root", "/"},
        {"control character", folder / "data/Verdane/Cache\n"},
        {"a file", folder / "data/Verdane/file.json"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(DeleteFolder(row.path), Error);
    }
    // Checked after all rows, since an error raised after part of the work was done would pass the
    // loop above.
    EXPECT_TRUE(fs::exists(folder / "data/Verdane/Cache/keep.json"));
    EXPECT_TRUE(fs::exists(folder / "data/Verdane/file.json"));
    EXPECT_TRUE(fs::exists(folder / "outside/keep.txt"));
}

TEST_F(DeleteFolderTest, LinksAreRemovedNotFollowed) {
    folder.write("outside/keep.txt", "x");
    // The link's parent has to exist, because creating a link does not create folders.
    folder.makeFolder("data/Verdane");
    fs::create_directory_symlink(folder / "outside", folder / "data/Verdane/link");
    // The path lies below the program's folder by its text, but it passes through the link and so
    // leads outside.
    EXPECT_THROW(DeleteFolder(folder / "data/Verdane/link/sub"), Error);
    DeleteFolder(folder / "data/Verdane/link");
    // Asks for the status of the link itself; a plain exists would follow it and report on the
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "data/Verdane/link")));
    EXPECT_TRUE(fs::exists(folder / "outside/keep.txt"));
}

}  // namespace
}  // namespace verdane
