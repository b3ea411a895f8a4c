/*
 * Checks IniFile on files that the fixture writes into a scratch folder. Lookups ignore case and
 * take the first of duplicate sections and keys; a value that is missing, or cannot be read as the
 * type asked for, gives the caller's default. Writes reach the disk before they return, so the
 * tests compare the whole text of the file, which also shows what a write left alone. Read()
 * parses the file once into an IniContents that answers the same lookups without going back to the
 * disk.
 */
#include "platform/ini/IniFile.h"

#include "ScratchFolder.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace verdane {
namespace {

using testing::readFile;
using testing::ScratchFolder;

class IniFileTest : public ::testing::Test {
protected:
    // Returns the path of the file it wrote. The name is the same on each call, so a second call
    // within a test replaces the earlier text.
    std::string fileWith(const std::string& text) { return folder.write("test.ini", text); }

    ScratchFolder folder;
};

TEST_F(IniFileTest, MissingFileReadsDefaultsAndCreatesNothing) {
    const IniFile ini(folder / "none.ini");
    EXPECT_FALSE(ini.SectionExists("GENERAL"));
    EXPECT_EQ(ini.ReadString("GENERAL", "datadir", "fallback"), "fallback");
    EXPECT_EQ(ini.ReadInteger("GENERAL", "printscale", 100), 100);
    EXPECT_TRUE(ini.ReadBool("GENERAL", "autobackup", true));
    EXPECT_EQ(ini.ReadFloat("GENERAL", "km", 0.5), 0.5);
    EXPECT_TRUE(ini.ReadSection("RECENT").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "none.ini"));
}

TEST_F(IniFileTest, SectionsAndKeysMatchRegardlessOfCase) {
    const IniFile ini(fileWith("[General]\nPrintScale = 90 \n[forms]\nLeft=3\n"));
    EXPECT_TRUE(ini.SectionExists("GENERAL"));
    EXPECT_EQ(ini.ReadInteger("GENERAL", "printscale", 0), 90);
    EXPECT_EQ(ini.ReadInteger("general", "PRINTSCALE", 0), 90);
    EXPECT_EQ(ini.ReadInteger("FORMS", "left", 0), 3);
    // "left" exists only under [forms], so the default shows that a key is not looked for outside
    // its section.
    EXPECT_EQ(ini.ReadInteger("GENERAL", "left", 7), 7);
}

TEST_F(IniFileTest, ReadsValueForms) {
    struct Row {
        const char* name;
        const char* text;
        std::int32_t integer;  // with the default -99
        bool boolean;          // with the default false
    };
    // Hexadecimal text is taken as a 32-bit pattern, so 0xFFFFFFFF gives -1, and the nine digits
    // of 0x123456789 are too many. Decimal text must fit the signed range: 2147483648 is one above
    // the largest value, and it gives the default instead of wrapping round.
    const Row rows[] = {
        {"decimal", "90", 90, true},
        {"negative", "-5", -5, true},
        {"zero", "0", 0, false},
        {"hexadecimal", "0x1F", 31, true},
        {"upper-case x", "0XfF", 255, true},
        {"hexadecimal zero", "0x0", 0, false},
        {"32-bit pattern", "0xFFFFFFFF", -1, true},
        {"too many hex digits", "0x123456789", -99, false},
        {"prefix only", "0x", -99, false},
        {"letters", "yes", -99, false},
        {"trailing letters", "12abc", -99, false},
        {"beyond 32 bits", "2147483648", -99, false},
        {"empty", "", -99, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const IniFile ini(fileWith(std::string("[GENERAL]\nvalue=") + row.text + "\n"));
        EXPECT_EQ(ini.ReadInteger("GENERAL", "value", -99), row.integer);
        // The boolean follows the integer reading: nonzero is true and zero is false. "yes" is not
        // an integer, so it gives the default false, as does a number out of range.
        EXPECT_EQ(ini.ReadBool("GENERAL", "value", false), row.boolean);
        // An empty value still counts as present, so the last row reads "" and not "default".
        EXPECT_EQ(ini.ReadString("GENERAL", "value", "default"), row.text);
    }
}

TEST_F(IniFileTest, FloatsFollowTheUserNumberFormat) {
    IniFile ini(fileWith("[GENERAL]\npoint=0.73\ncomma=0,73\nempty=\n"));
    EXPECT_EQ(ini.ReadFloat("GENERAL", "point", -1), 0.73);
    // The comma is the thousand separator here, yet "0,73" is refused as a whole; it is not read
    // as 73 or cut to 0.
    EXPECT_EQ(ini.ReadFloat("GENERAL", "comma", -1), -1);
    EXPECT_EQ(ini.ReadFloat("GENERAL", "empty", -1), -1);

    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    // The same ini object now reads the other way round, so the format is looked up at each call
    // and not kept from construction. Writing follows it too: 2.5 is stored as "2,5", which a
    // reader using "." as its decimal separator would answer with the default.
    const FormatSettingsGuard guard(comma);
    EXPECT_EQ(ini.ReadFloat("GENERAL", "comma", -1), 0.73);
    EXPECT_EQ(ini.ReadFloat("GENERAL", "point", -1), -1);
    ini.WriteFloat("GENERAL", "written", 2.5);
    EXPECT_EQ(ini.ReadString("GENERAL", "written", ""), "2,5");
    EXPECT_EQ(ini.ReadFloat("GENERAL", "written", -1), 2.5);
}

TEST_F(IniFileTest, SingleValuesSurviveTheirDecimalText) {
    IniFile ini(folder / "settings.ini");
    // 0.49f widened to double is not exactly 0.49. The text needs enough digits for the cast below
    // to land on the same float again.
    ini.WriteFloat("GENERAL", "kg", 0.49f);
    EXPECT_EQ(static_cast<float>(ini.ReadFloat("GENERAL", "kg", 0)), 0.49f);
}

TEST_F(IniFileTest, WritesThroughToTheFile) {
    IniFile ini(folder / "settings.ini");
    ini.WriteInteger("GENERAL", "printscale", 90);
    EXPECT_EQ(readFile(ini.FileName()), "[GENERAL]\nprintscale=90\n");
    ini.WriteBool("GENERAL", "autobackup", false);
    ini.WriteString("RECENT", "file0", "/home/a/Farm 1.vdf");
    EXPECT_EQ(readFile(ini.FileName()),
              "[GENERAL]\nprintscale=90\nautobackup=0\n[RECENT]\nfile0=/home/a/Farm 1.vdf\n");
    // A second object on the same file sees the writes at once.
    EXPECT_EQ(IniFile(ini.FileName()).ReadInteger("general", "PrintScale", 0), 90);
}

TEST_F(IniFileTest, UpdatesInPlaceAndKeepsLinesItDoesNotKnow) {
    IniFile ini(
        fileWith("; written by hand\n[GENERAL]\nScreenText=10\nnote without equals\n\n"
                 "[OTHER]\nx=1\n"));
    // The key is matched without case, but its line is rewritten with the caller's spelling, so
    // ScreenText becomes screentext. The section header keeps its own.
    ini.WriteInteger("general", "screentext", 12);
    // A new key goes after the last line of its section that is not blank, which keeps the empty
    // line in front of [OTHER].
    ini.WriteInteger("GENERAL", "rowshading", 3);
    EXPECT_EQ(readFile(ini.FileName()),
              "; written by hand\n[GENERAL]\nscreentext=12\nnote without equals\nrowshading=3\n\n"
              "[OTHER]\nx=1\n");
}

TEST_F(IniFileTest, FirstOfDuplicateKeysIsReadAndWritten) {
    IniFile ini(fileWith("[A]\nk=1\nk=2\n[a]\nk=3\n"));
    EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
    // [a] is the same section as [A] once case is ignored, so three lines match. Changing only the
    // first is enough, because it is also the one that reads return; the others stay as they are.
    ini.WriteInteger("A", "K", 5);
    EXPECT_EQ(readFile(ini.FileName()), "[A]\nK=5\nk=2\n[a]\nk=3\n");
}

TEST_F(IniFileTest, KeepsWindowsLineEnds) {
    IniFile ini(fileWith("[GENERAL]\r\nkm=0.8\r\n"));
    EXPECT_EQ(ini.ReadString("GENERAL", "km", ""), "0.8");
    // The new line takes the CR LF ending of the file, so the file does not end up with mixed line
    // ends.
    ini.WriteInteger("GENERAL", "kl", 1);
    EXPECT_EQ(readFile(ini.FileName()), "[GENERAL]\r\nkm=0.8\r\nkl=1\r\n");
}

// One reading answers every lookup as the reads per key do: case ignored, the first of
// duplicate sections and keys, trimmed values, each key's line.
TEST_F(IniFileTest, AReadingOnceAnswersAsTheReadsPerKey) {
    const std::string text =
        "; comment\n[Farms]\nFarm0 = North.vdnd \nfarm0=Later\n\n[A]\nk=1\n[farms]\nFarm1=x\n"
        "[Farms]\nFarm2=y\n[Empty]\nnot a key\n";
    const IniFile ini(fileWith(text));
    const IniContents contents = ini.Read();
    for (const char* section : {"Farms", "FARMS", "A", "Empty", "None"}) {
        SCOPED_TRACE(section);
        EXPECT_EQ(contents.SectionExists(section), ini.SectionExists(section));
        EXPECT_EQ(contents.ReadSection(section), ini.ReadSection(section));
        for (const char* key : {"Farm0", "FARM0", "Farm1", "Farm2", "k", "none"})
            EXPECT_EQ(contents.ReadValue(section, key), ini.ReadValue(section, key)) << key;
    }
    EXPECT_EQ(contents.ReadString("farms", "FARM0", ""), "North.vdnd");
    // Farm2 stands only in the third copy of the section. Later copies are not merged into the
    // first, so the key is not found.
    EXPECT_EQ(contents.ReadString("farms", "Farm2", "none"), "none");
    ASSERT_TRUE(contents.Find("Farms", "farm0"));
    EXPECT_EQ(contents.Find("Farms", "farm0")->Line, 3);
    EXPECT_EQ(contents.Find("A", "k")->Line, 7);
    EXPECT_FALSE(contents.Find("Empty", "not a key"));
    // The file is not looked at again.
    std::filesystem::remove(ini.FileName());
    EXPECT_EQ(contents.ReadString("A", "k", ""), "1");
    // A missing file reads as empty; one that is no regular file is refused.
    EXPECT_FALSE(IniFile(folder / "none.ini").Read().SectionExists("Farms"));
    EXPECT_THROW((void)IniFile(folder.path()).Read(), FileError);
}

// A line ending in CR CR LF keeps no CR in its value: written back, the CR would be taken for
// part of the line end and the value would change.
TEST_F(IniFileTest, AValueLosesTheCarriageReturnsThatEndItsLine) {
    const IniFile ini(fileWith("[A]\r\nk=0\r\r\nname=Cow\r\r\r\n"));
    EXPECT_EQ(ini.ReadString("A", "k", ""), "0");
    // This value goes through Read() and the one above through IniFile itself, since both ways of
    // reading must trim alike.
    EXPECT_EQ(ini.Read().ReadString("A", "name", ""), "Cow");
}

// A section written whole: a key given twice keeps its first place and its last value, as
// setting the keys in turn does.
TEST_F(IniFileTest, WriteSectionKeepsTheFirstPlaceAndTheLastValueOfAKeyGivenTwice) {
    IniFile ini(fileWith("[B]\nx=1\n"));
    // "one" and "ONE" are the same key. The third entry therefore overwrites the first in place,
    // spelling included, and the section holds ONE=3 before two=2.
    ini.WriteSection("A", {{"one", "1"}, {"two", "2"}, {"ONE", "3"}});
    EXPECT_EQ(readFile(ini.FileName()), "[B]\nx=1\n[A]\nONE=3\ntwo=2\n");
}

TEST_F(IniFileTest, EraseSectionRemovesEveryCopyOfIt) {
    IniFile ini(fileWith("[RECENT]\ncount=1\nfile0=a\n[GENERAL]\nx=1\n[recent]\nfile1=b\n"));
    // Lookups take the first copy of a section. If only that one were removed, [recent] would come
    // to light and SectionExists would still be true.
    ini.EraseSection("Recent");
    EXPECT_FALSE(ini.SectionExists("RECENT"));
    EXPECT_EQ(readFile(ini.FileName()), "[GENERAL]\nx=1\n");
}

TEST_F(IniFileTest, WriteSectionReplacesItsKeys) {
    IniFile ini(fileWith("[RECENT]\ncount=3\nfile0=a\nfile1=b\nfile2=c\n[GENERAL]\nx=1\n"));
    // The old section is dropped whole and the new one is put at the end of the file, behind
    // [GENERAL]. file1 and file2 are not in the new list, so they go; left behind, they would
    // contradict the new count.
    ini.WriteSection("RECENT", {{"count", "1"}, {"file0", "c"}});
    EXPECT_EQ(readFile(ini.FileName()), "[GENERAL]\nx=1\n[RECENT]\ncount=1\nfile0=c\n");
    const IniFile::Entries expected = {{"count", "1"}, {"file0", "c"}};
    EXPECT_EQ(ini.ReadSection("recent"), expected);
}

TEST_F(IniFileTest, WriteValuesSetsSeveralKeysAndKeepsTheOthers) {
    IniFile ini(fileWith("[MAIN]\nmargin=240\nleft=1\n"));
    // Unlike WriteSection, this merges: left changes in place, top is added and margin, which is
    // not named, survives.
    ini.WriteValues("main", {{"left", "20"}, {"top", "30"}});
    EXPECT_EQ(readFile(ini.FileName()), "[MAIN]\nmargin=240\nleft=20\ntop=30\n");
}

TEST_F(IniFileTest, DeleteKeyRemovesOnlyThatKey) {
    IniFile ini(fileWith("[GENERAL]\ntoken1=secret\ntoken2=other\n"));
    ini.DeleteKey("general", "TOKEN1");
    EXPECT_EQ(readFile(ini.FileName()), "[GENERAL]\ntoken2=other\n");
    // A missing key or section is no error, and the attempt creates neither.
    ini.DeleteKey("GENERAL", "missing");
    ini.DeleteKey("MISSING", "token2");
    EXPECT_EQ(readFile(ini.FileName()), "[GENERAL]\ntoken2=other\n");
}

TEST_F(IniFileTest, AcceptsLongLines) {
    IniFile ini(folder / "settings.ini");
    const std::string longValue(5000, 'v');
    ini.WriteString("GENERAL", "long", longValue);
    EXPECT_EQ(ini.ReadString("GENERAL", "long", ""), longValue);
}

TEST_F(IniFileTest, WriteCreatesAMissingFolder) {
    IniFile ini(folder / "missing/settings.ini");
    ini.WriteInteger("GENERAL", "printscale", 90);
    // A new object reads the value, so it comes from the file and not from anything the writer
    // holds.
    EXPECT_EQ(IniFile(folder / "missing/settings.ini").ReadInteger("GENERAL", "printscale", 100),
              90);
}

TEST_F(IniFileTest, WriteWhereNoFolderCanBeMadeRaises) {
    // The path returned is that of a regular file, so no folder can be made under that name.
    // EraseSection raises as well, although there is no section to erase.
    const std::string blocker = fileWith("not a folder");
    IniFile ini(blocker + "/settings.ini");
    EXPECT_THROW(ini.WriteInteger("GENERAL", "printscale", 90), IniFileError);
    EXPECT_THROW(ini.EraseSection("RECENT"), IniFileError);
}

TEST_F(IniFileTest, UnreadableFileReadsEmptyButIsNotOverwritten) {
    // A folder where the file should be cannot be read as one.
    const std::string path = folder.makeFolder("settings.ini");
    IniFile ini(path);
    // A lookup per key hides the read failure behind the default, whereas Read() raises for a
    // folder.
    EXPECT_EQ(ini.ReadInteger("GENERAL", "printscale", 100), 100);
    // A write keeps the lines already in the file, so it must fail when it cannot read them;
    // taking them as empty would lose them.
    EXPECT_THROW(ini.WriteInteger("GENERAL", "printscale", 90), IniFileError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace verdane
