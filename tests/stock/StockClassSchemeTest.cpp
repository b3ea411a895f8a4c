/*
 * Checks how a stock class name is worked out from an animal's age and the calendar month, and how
 * the rules behind it are kept as text. A scheme holds fourteen lines, picked by index or by sex
 * type, and a line holds rules in order, the first being the class at birth. Position matters
 * throughout: the first rule writes its month as 00 and has month 7, whatever its text says, while
 * later rules carry the month in which an animal moves up. The later tests send whole schemes
 * through ini files, where a load adds to the rules already in a line and a save replaces them.
 */
#include "stock/StockClassScheme.h"

#include "../platform/ScratchFolder.h"
#include "StockFixture.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "stock/StockClassSchemeList.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

using testing::readFile;
using testing::ScratchFolder;

// The 00 comes from the rule's place in the line, not from its month: the first rule is added with
// month 7 and still writes "00Heifer Calf". The second has month 1 and is padded to "01".
TEST(StockClassRule, AsStringWritesTheMonthAsTwoDigitsAndZeroForTheBirthClass) {
    TStockClassLine line(nullptr);
    TStockClassRule* birth = line.Add1("Heifer Calf", 7);
    TStockClassRule* r1 = line.Add1("R1 Heifer", 1);
    TStockClassRule* r2 = line.Add1("R2 Heifer", 12);
    EXPECT_EQ(birth->AsString(), "00Heifer Calf");
    EXPECT_EQ(r1->AsString(), "01R1 Heifer");
    EXPECT_EQ(r2->AsString(), "12R2 Heifer");
}

// SetAsString takes the first two characters as the month and the rest as the class, which may be
// empty. It checks no range, so 99 and -1 are stored as they are, and a leading blank is accepted:
// " 3Spring" gives month 3.
TEST(StockClassRule, AsStringWrite) {
    struct Row {
        const char* text;
        int month;
        const char* name;
    } rows[] = {
        {"07R2 Heifer", 7, "R2 Heifer"},
        {"01R1 Bull", 1, "R1 Bull"},
        {"12", 12, ""},
        {" 3Spring", 3, "Spring"},
        {"99Odd", 99, "Odd"},
        {"-1Odd", -1, "Odd"},
        {"05Caf\xC3\xA9 Cows", 5, "Caf\xC3\xA9 Cows"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TStockClassLine line(nullptr);
        // Fills the birth position, so that the rule under test is a later one whose month is
        // taken from the text.
        line.Add();
        TStockClassRule* rule = line.Add();
        rule->SetAsString(row.text);
        EXPECT_EQ(rule->Month(), row.month);
        EXPECT_EQ(rule->NewStockClass(), row.name);
    }
}

// For the first rule the two month characters are skipped without being converted. "03Lamb" leaves
// the month at 7, and "xx" raises no error here, though it would in a later rule.
TEST(StockClassRule, FirstRuleOfALineTakesMonthSeven) {
    TStockClassLine line(nullptr);
    TStockClassRule* birth = line.Add();
    birth->SetAsString("03Lamb");
    EXPECT_EQ(birth->Month(), 7);
    EXPECT_EQ(birth->NewStockClass(), "Lamb");
    birth->SetAsString("xxNot a month");
    EXPECT_EQ(birth->NewStockClass(), "Not a month");
}

TEST(StockClassRule, ClassNameIsCutAtNinetyNineCharacters) {
    TStockClassLine line(nullptr);
    line.Add();
    TStockClassRule* rule = line.Add();
    rule->SetAsString("07" + std::string(120, 'x'));
    EXPECT_EQ(rule->NewStockClass(), std::string(99, 'x'));
    // The limit counts characters, not bytes. The accented letter takes two bytes in UTF-8, so 100
    // of them are 200 bytes and the 99 that are kept are 198. Cutting at byte 99 would split a
    // letter.
    std::string accented;
    for (int i = 0; i < 100; ++i) accented += "\xC3\xA9";
    rule->SetAsString("07" + accented);
    EXPECT_EQ(rule->NewStockClass(), accented.substr(0, 198));
}

// Two characters are always taken, so "7Cow" fails on "7C" and "1 Cow" on "1 ": a blank may come
// before the digit but not after it. The conversion has to succeed before anything is stored,
// which is why month 4 and "Old" are both still there afterwards.
TEST(StockClassRule, MonthThatIsNotANumberIsAConversionErrorAndChangesNothing) {
    for (const char* text : {"abCow", "7Cow", "", "1 Cow"}) {
        SCOPED_TRACE(text);
        TStockClassLine line(nullptr);
        line.Add();
        TStockClassRule* rule = line.Add1("Old", 4);
        EXPECT_THROW(rule->SetAsString(text), ConvertError);
        EXPECT_EQ(rule->Month(), 4);
        EXPECT_EQ(rule->NewStockClass(), "Old");
    }
}

TEST(StockClassRule, MonthNames) {
    // A rule without a parent line also starts at month 7.
    TStockClassRule rule(nullptr);
    EXPECT_EQ(rule.Month(), 7);
    EXPECT_EQ(rule.MonthAsString(), "July");
    rule.SetMonthAsString("January");
    EXPECT_EQ(rule.Month(), 1);
    // Month names are matched without regard to case.
    rule.SetMonthAsString("january");
    EXPECT_EQ(rule.Month(), 1);
    rule.SetMonthAsString("December");
    EXPECT_EQ(rule.Month(), 12);
    // SetMonth accepts a month outside 1 to 12. It has no name, so the text form is empty.
    rule.SetMonth(13);
    EXPECT_EQ(rule.MonthAsString(), "");
    FormatSettings other;
    // LongMonthNames counts from 0, so January is entry 0 while Month() gives 1.
    other.LongMonthNames[0] = "Janvier";
    // Month names are looked up in the current format settings at the time of the call, so the
    // guard must stay alive until the last lookup below.
    FormatSettingsGuard guard(other);
    rule.SetMonthAsString("Janvier");
    EXPECT_EQ(rule.Month(), 1);
    EXPECT_EQ(rule.MonthAsString(), "Janvier");
}

// The line moves up in January and then in three successive Julys. An animal aged 11 months in
// July was born in August: it met January at 5 months and July at 11, which makes it an R2 Heifer.
// The next Julys, at 23 and 35 months, make it R3 Heifer and Cow, and from there the class stays.
// A negative age gives the birth class.
TEST(StockClassLine, GetClassByAgeMonthForTheBuiltInDairyHeiferLine) {
    // Nothing is written to the folder first, so the built-in scheme does not depend on a file
    // there.
    TStockClassSchemeList list(ScratchFolder().path());
    const TStockClassLine& heifers = *list.Classic()->GetLineBySex(TSexType::sxDairyHeifer);
    struct Row {
        int age;
        int month;
        const char* expected;
    } rows[] = {
        {0, 8, "Heifer Calf"},
        {4, 12, "Heifer Calf"},
        {5, 1, "R1 Heifer"},
        {10, 6, "R1 Heifer"},
        {11, 7, "R2 Heifer"},
        {22, 6, "R2 Heifer"},
        {23, 7, "R3 Heifer"},
        {34, 6, "R3 Heifer"},
        {35, 7, "Cow"},
        {120, 7, "Cow"},
        {-3, 5, "Heifer Calf"},
        // Born in July: into R1 at 6 months (January) and R2 at 12 months.
        {5, 12, "Heifer Calf"},
        {6, 1, "R1 Heifer"},
        {11, 6, "R1 Heifer"},
        {12, 7, "R2 Heifer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.age) + " months in month " + std::to_string(row.month));
        EXPECT_EQ(heifers.GetClassByAgeMonth(row.age, row.month), row.expected);
    }
}

TEST(StockClassLine, GetClassByAgeMonthEdges) {
    TStockClassLine none(nullptr);
    // A line without rules has no class to give and answers "?".
    EXPECT_EQ(none.GetClassByAgeMonth(10, 3), "?");
    TStockClassLine one(nullptr);
    one.Add1("Only", 3);
    // The month of the first rule plays no part in the walk: with a single rule the answer is the
    // same at every age tried.
    for (int age : {0, 1, 13, 200}) EXPECT_EQ(one.GetClassByAgeMonth(age, 3), "Only");

    // The built-in mixed beef line: "Mixed Calf" until the first July after birth.
    TStockClassSchemeList list(ScratchFolder().path());
    const TStockClassLine& mixed = *list.Classic()->GetLineBySex(TSexType::sxMixedBeef);
    EXPECT_EQ(mixed.GetClassByAgeMonth(10, 6), "Mixed Calf");  // born in August, now June
    EXPECT_EQ(mixed.GetClassByAgeMonth(11, 7), "Mixed Beef");
    // The month of birth itself does not count. At age 0 in July the July rule is not applied, yet
    // an animal born in June meets it after one month.
    EXPECT_EQ(mixed.GetClassByAgeMonth(0, 7), "Mixed Calf");  // born this July
    EXPECT_EQ(mixed.GetClassByAgeMonth(1, 8), "Mixed Calf");
    EXPECT_EQ(mixed.GetClassByAgeMonth(1, 7), "Mixed Beef");  // born in June

    // A rule whose month is outside 1..12 is never entered and holds back the ones after it.
    TStockClassLine odd(nullptr);
    odd.Add1("A", 7);
    odd.Add1("B", 13);
    odd.Add1("C", 7);
    // At 60 months several Julys have passed, but C cannot be reached past B, because rules are
    // taken strictly in order.
    EXPECT_EQ(odd.GetClassByAgeMonth(60, 7), "A");
    // At most one rule a month: two rules of the same month take two years.
    TStockClassLine same(nullptr);
    same.Add1("A", 7);
    same.Add1("B", 1);
    same.Add1("C", 1);
    // Born in August, the animal meets its first January at 5 months and takes B. C has to wait
    // for the next January, at 17 months, so at 16 months the class is still B.
    EXPECT_EQ(same.GetClassByAgeMonth(5, 1), "B");  // born in August
    EXPECT_EQ(same.GetClassByAgeMonth(16, 12), "B");
    EXPECT_EQ(same.GetClassByAgeMonth(17, 1), "C");
}

TEST(StockClassLine, AddAssignAndContains) {
    TStockClassLine line(nullptr);
    TStockClassRule* rule = line.Add();
    EXPECT_EQ(rule->Month(), 7);
    EXPECT_EQ(rule->NewStockClass(), "");
    EXPECT_EQ(rule->Parent(), &line);
    line.Add1("Yearling", 1);
    EXPECT_TRUE(line.Contains("Yearling"));
    // Class names are compared with regard to case, unlike month names.
    EXPECT_FALSE(line.Contains("yearling"));
    TStockClassLine copy(nullptr);
    // This rule must disappear: Assign replaces the contents, so the count below is 2 and not 3.
    copy.Add1("Gone", 3);
    copy.Assign(line);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetRule(1)->NewStockClass(), "Yearling");
    EXPECT_EQ(copy.GetRule(1)->Month(), 1);
    // The copied rules belong to the copy. If they still pointed to the source line, they would
    // depend on an object with a lifetime of its own.
    EXPECT_EQ(copy.GetRule(1)->Parent(), &copy);
    // Valid indexes are 0 to Count() - 1. Going past the end raises an error instead of returning
    // null.
    EXPECT_THROW(copy.GetRule(2), Error);
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
}

// The columns of a fixture row are the line index, the line name and a sex type. Looking up by
// index and by sex type must give the same object, not an equal copy.
TEST(StockClassScheme, FourteenLinesInOrderServeTheirSexTypes) {
    const auto rows = readFixture("scheme-lines.txt");
    ASSERT_EQ(rows.size(), 14u);
    TStockClassScheme scheme;
    ASSERT_EQ(scheme.Count(), 14);
    EXPECT_FALSE(scheme.Locked());
    EXPECT_EQ(scheme.Name(), "");
    EXPECT_EQ(scheme.FileName(), "");
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(1));
        TStockClassLine* line = scheme.GetLine(toInt(row.at(0)));
        EXPECT_EQ(line->Name(), row.at(1));
        EXPECT_EQ(line->Count(), 0);
        EXPECT_EQ(scheme.GetLineBySex(toSex(row.at(2))), line);
    }
    // The value 14 is one past the fourteen line indexes and has no line. The lookup then gives
    // null, and asking for a class gives "?" instead of failing.
    EXPECT_EQ(scheme.GetLineBySex(static_cast<TSexType>(14)), nullptr);
    EXPECT_EQ(scheme.GetClassBySexAgeMonth(static_cast<TSexType>(14), 3, 3), "?");
}

TEST(StockClassScheme, BuiltInSchemeHoldsItsRules) {
    const auto rows = readFixture("builtin-scheme.txt");
    ASSERT_EQ(rows.size(), 14u);
    TStockClassSchemeList list(ScratchFolder().path());
    const TStockClassScheme& builtIn = *list.Classic();
    EXPECT_EQ(builtIn.Name(), "Verdane Default");
    EXPECT_TRUE(builtIn.Locked());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FixtureRow& row = rows[i];
        SCOPED_TRACE(row.at(0));
        const TStockClassLine& line = *builtIn.GetLine(static_cast<int>(i));
        EXPECT_EQ(line.Name(), row.at(0));
        EXPECT_TRUE(line.Locked());
        // A fixture row holds the line name and then one text per rule, hence the one extra
        // column.
        ASSERT_EQ(line.Count() + 1, static_cast<int>(row.size()));
        for (int k = 0; k < line.Count(); ++k) {
            EXPECT_EQ(line.GetRule(k)->AsString(), row.at(static_cast<std::size_t>(k) + 1));
            // The text of the first rule starts with 00, so its real month, 7, cannot be read from
            // the fixture. For the others it is the two leading digits.
            EXPECT_EQ(line.GetRule(k)->Month(), k == 0 ? 7 : toInt(row.at(k + 1).substr(0, 2)));
            EXPECT_TRUE(line.GetRule(k)->Locked());
        }
    }
}

TEST(StockClassScheme, ClassBySexAgeMonthIndexOfAndFileSafeName) {
    TStockClassSchemeList list(ScratchFolder().path());
    const TStockClassScheme& builtIn = *list.Classic();
    EXPECT_EQ(builtIn.GetClassBySexAgeMonth(TSexType::sxStag, 35, 7), "3-Year Stag");
    EXPECT_EQ(builtIn.GetClassBySexAgeMonth(TSexType::sxStag, 47, 7), "Stag");
    EXPECT_EQ(builtIn.GetClassBySexAgeMonth(TSexType::sxDairyBull, 5, 1), "R1 Bull");
    EXPECT_EQ(builtIn.IndexOf("Ram Hogget"), 101);
    EXPECT_EQ(builtIn.IndexOf("Cow"), 403);  // the beef line comes before the dairy line
    EXPECT_EQ(builtIn.IndexOf("R3 Heifer"), 1103);
    EXPECT_EQ(builtIn.IndexOf("Ewe Lamb"), 0);
    // An unknown name gives 0, which is also the number of the first rule of the first line. A
    // result of 0 therefore does not tell whether the name was found.
    EXPECT_EQ(builtIn.IndexOf("Nothing"), 0);

    TStockClassScheme scheme;
    struct Row {
        const char* name;
        const char* safe;
    } rows[] = {{"A/B: test", "AB test"}, {"<a>|b?*\"c\\", "abc"}, {"Plain Name", "Plain Name"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scheme.SetName(row.name);
        EXPECT_EQ(scheme.FileSafeName(), row.safe);
    }
}

// The source is locked, but the copy stays unlocked and keeps the file name it had before, so
// assigning does not redirect a later save to the file of the source.
TEST(StockClassScheme, AssignCopiesLinesAndNameButNotLockOrFile) {
    TStockClassSchemeList list(ScratchFolder().path());
    TStockClassScheme copy;
    copy.SetFileName("/somewhere/x.ini");
    copy.GetLine(0)->Add1("Stale", 3);
    copy.Assign(*list.Classic());
    EXPECT_EQ(copy.Name(), "Verdane Default");
    EXPECT_FALSE(copy.Locked());
    EXPECT_EQ(copy.FileName(), "/somewhere/x.ini");
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(copy.GetLine(i)->Count(), list.Classic()->GetLine(i)->Count());
        for (int k = 0; k < copy.GetLine(i)->Count(); ++k)
            EXPECT_EQ(copy.GetLine(i)->GetRule(k)->AsString(),
                      list.Classic()->GetLine(i)->GetRule(k)->AsString());
    }
    EXPECT_FALSE(copy.GetLine(0)->Contains("Stale"));
}

TEST(StockClassScheme, FileHoldsOneSectionPerLineAndReadsBack) {
    ScratchFolder folder;
    TStockClassSchemeList list(folder.path());
    const std::string file = folder / "Default.ini";
    list.Classic()->SaveToFile(file);
    IniFile ini(file);
    // The section is named after the line, and the keys count up from Rule0 without a gap, which
    // reading back relies on.
    EXPECT_EQ(ini.ReadSection("Dairy Heifers/Cows"), (IniFile::Entries{{"Rule0", "00Heifer Calf"},
                                                                       {"Rule1", "01R1 Heifer"},
                                                                       {"Rule2", "07R2 Heifer"},
                                                                       {"Rule3", "07R3 Heifer"},
                                                                       {"Rule4", "07Cow"}}));
    EXPECT_NE(readFile(file)->find("Rule2=07R2 Heifer"), std::string::npos);

    // The scheme must be empty here, because loading appends. Only then does Rule0 land in the
    // first position, where 00 turns into month 7.
    TStockClassScheme back;
    back.LoadFromFile(file);
    EXPECT_EQ(back.FileName(), file);
    EXPECT_EQ(back.Name(), "");  // the name is not in the file
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(back.GetLine(i)->Count(), list.Classic()->GetLine(i)->Count());
        for (int k = 0; k < back.GetLine(i)->Count(); ++k) {
            EXPECT_EQ(back.GetLine(i)->GetRule(k)->NewStockClass(),
                      list.Classic()->GetLine(i)->GetRule(k)->NewStockClass());
            EXPECT_EQ(back.GetLine(i)->GetRule(k)->Month(),
                      list.Classic()->GetLine(i)->GetRule(k)->Month());
        }
    }
    // Saved again, the file is the same.
    const std::string first = *readFile(file);
    back.SaveToFile(file);
    EXPECT_EQ(*readFile(file), first);
}

// Keys are matched without regard to case, so "rule1" is read. Rule2 is missing, so Rule3 is never
// reached. An empty Rule0 counts as missing too, which leaves the second line empty despite its
// Rule1. A section that matches no line is ignored.
TEST(StockClassScheme, ReadingStopsAtTheFirstMissingRuleAndAppends) {
    ScratchFolder folder;
    const std::string file =
        folder.write("Gaps.ini",
                     "[Ewes]\r\nRule0=00Lamb\r\nrule1=01Hogget\r\nRule3=07Ewe\r\n"
                     "[Rams]\r\nRule0=\r\nRule1=07Ram\r\n"
                     "[Unknown]\r\nRule0=00X\r\n");
    TStockClassScheme scheme;
    scheme.GetLine(0)->Add1("Before", 7);
    scheme.LoadFromFile(file);
    const TStockClassLine& ewes = *scheme.GetLine(0);
    ASSERT_EQ(ewes.Count(), 3);
    EXPECT_EQ(ewes.GetRule(0)->NewStockClass(), "Before");
    // Appended after an existing rule, "00Lamb" is not a first rule: its month is read.
    EXPECT_EQ(ewes.GetRule(1)->AsString(), "00Lamb");
    EXPECT_EQ(ewes.GetRule(2)->AsString(), "01Hogget");
    EXPECT_EQ(scheme.GetLine(1)->Count(), 0);
    for (int i = 2; i < 14; ++i) EXPECT_EQ(scheme.GetLine(i)->Count(), 0);
}

// A failed load is not rolled back. The two rules ahead of the bad one stay in the line and Rule3
// is not read, so a caller that catches the error holds a partly filled scheme.
TEST(StockClassScheme, BadMonthRaisesAndKeepsTheRulesBeforeIt) {
    ScratchFolder folder;
    const std::string file = folder.write(
        "Bad.ini",
        "[Ewes]\r\nRule0=00Lamb\r\nRule1=07Hogget\r\nRule2=xxEwe\r\nRule3=07Old Ewe\r\n");
    TStockClassScheme scheme;
    EXPECT_THROW(scheme.LoadFromFile(file), ConvertError);
    ASSERT_EQ(scheme.GetLine(0)->Count(), 2);
    EXPECT_EQ(scheme.GetLine(0)->GetRule(1)->NewStockClass(), "Hogget");
}

// A rule is its month as two digits (01 to 12; any two for the birth rule) and then the class.
TEST(StockClassScheme, ARuleTheGrammarDoesNotAllowIsRefusedWithTheFileAndLine) {
    // Loading from a file is stricter than SetAsString, which accepts 99 and -1. An empty class is
    // still allowed, as in "Rule1=07".
    const struct {
        const char* rule;
        bool isRead;
    } cases[] = {
        {"Rule1=01Hogget", true}, {"Rule1=12Hogget", true}, {"Rule1=07", true},
        {"Rule1=ZZLamb", false},  {"Rule1=99Lamb", false},  {"Rule1=-1X", false},
        {"Rule1=00Lamb", false},  {"Rule1=13Lamb", false},  {"Rule1= 7Lamb", false},
        {"Rule1=7", false},       {"Rule0=ZZLamb", false},  {"Rule0=9", false},
    };
    ScratchFolder folder;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rule);
        const bool isBirth = std::string(row.rule).starts_with("Rule0");
        const std::string file =
            folder.write("Rules.ini", std::string("[Ewes]\r\n") +
                                          (isBirth ? "" : "Rule0=00Lamb\r\n") + row.rule + "\r\n");
        TStockClassScheme scheme;
        if (row.isRead) {
            EXPECT_NO_THROW(scheme.LoadFromFile(file));
            continue;
        }
        // The error is caught by hand because its text is checked as well: it has to name the file
        // in quotes and the line of the bad rule.
        try {
            scheme.LoadFromFile(file);
            ADD_FAILURE() << "the rule was read";
        } catch (const ConvertError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"" + file + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(isBirth ? "line 2" : "line 3"), std::string::npos) << message;
        }
        // The refused rule is not added, so what remains is the valid Rule0, if the file had one.
        EXPECT_EQ(scheme.GetLine(0)->Count(), isBirth ? 0 : 1);
    }
}

// The three old rules in the file give way to one. If Rule1 and Rule2 were left behind, the next
// load would read them as part of the line, because they follow Rule0 without a gap.
TEST(StockClassScheme, SavingReplacesLineSectionsAndKeepsOthers) {
    ScratchFolder folder;
    const std::string file =
        folder.write("Mine.ini",
                     "[Notes]\r\nAuthor=Sam\r\n"
                     "[Ewes]\r\nRule0=00Old\r\nRule1=07Older\r\nRule2=07Oldest\r\n");
    TStockClassScheme scheme;
    scheme.GetLine(0)->Add1("Lamb", 7);
    scheme.GetLine(4)->Add1("Calf", 7);
    scheme.GetLine(4)->Add1("Heifer", 3);
    scheme.SaveToFile(file);
    IniFile ini(file);
    // Sections that belong to no line are left as they were.
    EXPECT_EQ(ini.ReadSection("Notes"), (IniFile::Entries{{"Author", "Sam"}}));
    EXPECT_EQ(ini.ReadSection("Ewes"), (IniFile::Entries{{"Rule0", "00Lamb"}}));
    EXPECT_EQ(ini.ReadSection("Heifers/Cows"),
              (IniFile::Entries{{"Rule0", "00Calf"}, {"Rule1", "03Heifer"}}));
    // A line without rules gets no section at all, not an empty one.
    EXPECT_FALSE(ini.SectionExists("Rams"));
}

}  // namespace
}  // namespace verdane::test
