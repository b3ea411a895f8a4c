/*
 * Checks string helpers that work byte by byte: case changes, comparison, trimming and replacing,
 * along with the text of the list index error. Only ASCII letters have a case here, so bytes above
 * 127 pass through unchanged in any encoding.
 */
#include "platform/rtl/Strings.h"

#include "platform/rtl/ListIndexError.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace verdane {
namespace {

TEST(Strings, CaseChangesTouchTheAsciiLettersOnly) {
    // "é" in Windows-1252 and in UTF-8, and the byte 0xFF, stay as they are.
    EXPECT_EQ(UpperCase("North caf\xE9 \xC3\xA9 \xFF z9"), "NORTH CAF\xE9 \xC3\xA9 \xFF Z9");
    // @ and [ are the neighbours of A and Z and catch a letter range that is one too wide.
    EXPECT_EQ(LowerCase("North CAF\xC9 \xC3\x89 @[Z]"), "north caf\xC9 \xC3\x89 @[z]");
    EXPECT_EQ(UpperCase(""), "");
}

TEST(Strings, SameTextIgnoresTheCaseOfAsciiLettersOnly) {
    struct Row {
        const char* a;
        const char* b;
        bool expected;
    };
    // [ and { differ by 0x20, as do @ and `, just like a letter and its other case. A comparison
    // that merely ignored that bit would wrongly call them equal.
    const Row rows[] = {{"Recent", "RECENT", true},
                        {"", "", true},
                        {"file.VDN", "file.vdn", true},
                        {"abc", "abd", false},
                        {"abc", "abcd", false},
                        {"[", "{", false},  // 'Z' + 1 and 'z' + 1
                        {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", false},
                        {"@", "`", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " " << row.b);
        EXPECT_EQ(SameText(row.a, row.b), row.expected);
        EXPECT_EQ(SameText(row.b, row.a), row.expected);
    }
}

TEST(Strings, TrimTakesBlanksAndControlCharactersOffBothEnds) {
    struct Row {
        const char* name;
        std::string_view text;
        std::string_view expected;
    };
    // The length 7 is given because the text contains a zero byte. The literal is split so that
    // the a after \x1F isn't read as another hex digit.
    const Row rows[] = {
        {"blanks and tabs", " \t North block \r\n", "North block"},
        {"other control characters",
         std::string_view("\x01\x1F"
                          "a b"
                          "\0\x0B",
                          7),
         "a b"},
        {"nothing but blanks", " \t\r\n", ""},
        {"a byte above 127 stays", "\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // As a signed char, 0xA0 would be negative and so compare below a blank; it must stay.
        EXPECT_EQ(Trim(row.text), row.expected);
    }
}

TEST(Strings, TrimOfTakesOnlyTheGivenCharacters) {
    EXPECT_EQ(TrimOf(" \tx y\t ", " \t"), "x y");
    EXPECT_EQ(TrimOf("\r x \r", " "), "\r x \r");
    EXPECT_EQ(TrimOf("   ", " "), "");
}

TEST(Strings, ReplaceAllReplacesLeftToRightWithoutSearchingTheReplacements) {
    // The replacement contains the searched text, so searching it again would never end.
    EXPECT_EQ(ReplaceAll("a & b & c", "&", "&&"), "a && b && c");
    // The first two letters become b; the one left over is too short to match.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("x\r\ny\r\n", "\r\n", "\n"), "x\ny\n");
    // An empty search text would match everywhere, so it changes nothing.
    EXPECT_EQ(ReplaceAll("unchanged", "", "x"), "unchanged");
}

TEST(Strings, TheListIndexErrorNamesTheIndex) {
    EXPECT_STREQ(ListIndexError(-1).what(), "List index out of bounds (-1)");
    EXPECT_STREQ(ListIndexError(12).what(), "List index out of bounds (12)");
}

}  // namespace
}  // namespace verdane
