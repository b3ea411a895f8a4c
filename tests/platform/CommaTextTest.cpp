/*
 * Checks the text form of string lists in both directions. Joining with JoinCommaText and
 * splitting with SplitCommaText must return the same items, which is why items with blanks, commas
 * or quotes get quoted. SplitBlankText understands the same quotes but treats a comma as an
 * ordinary character. The cases sit in tables, and SCOPED_TRACE names the failing row.
 */
#include "platform/rtl/CommaText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using Items = std::vector<std::string>;

TEST(CommaText, SplitsAtCommasAndBlanksOutsideQuotes) {
    struct Row {
        const char* name;
        std::string text;
        Items expected;
    };
    // Blanks around a comma belong to that separator, while two commas in a row enclose an empty
    // item. A comma as the very last character adds an empty item, but one followed by blanks does
    // not: "a," gives two items and "a, " gives one.
    const Row rows[] = {
        {"plain", "a,b,c", {"a", "b", "c"}},
        {"blanks split too", "a b  c", {"a", "b", "c"}},
        {"blanks around commas", " a , b ,c ", {"a", "b", "c"}},
        {"tabs and controls are blanks", "a\tb\nc", {"a", "b", "c"}},
        {"quoted item keeps commas and blanks", "\"a, b\",c", {"a, b", "c"}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"empty between commas", "a,,b", {"a", "", "b"}},
        {"empty quoted item", "\"\",b", {"", "b"}},
        {"trailing comma", "a,", {"a", ""}},
        {"trailing comma then blanks", "a, ", {"a"}},
        {"leading comma", ",a", {"", "a"}},
        {"unclosed quote runs to the end", "\"a,b", {"a,b"}},
        {"text after a closing quote is a new item", "\"ab\"cd,e", {"ab", "cd", "e"}},
        {"quote inside an unquoted item is kept", "a\"b", {"a\"b"}},
        {"empty text", "", {}},
        {"only blanks", "   ", {}},
        {"keys with brackets",
         "dsm.General.PastureUsed(tDMha),x($)",
         {"dsm.General.PastureUsed(tDMha)", "x($)"}},
        {"word not found", "abc not found", {"abc", "not", "found"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitCommaText(row.text), row.expected);
    }
}

TEST(CommaText, BlankTextSplitsOnlyAtBlanks) {
    struct Row {
        const char* name;
        std::string text;
        Items expected;
    };
    const Row rows[] = {
        {"commas are characters", "Maize,bought silage", {"Maize,bought", "silage"}},
        {"runs of blanks and controls", "  a \t\n b  ", {"a", "b"}},
        {"a quoted word keeps its blanks", "\"Dry Cows\" bought", {"Dry Cows", "bought"}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"empty text", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitBlankText(row.text), row.expected);
    }
}

TEST(CommaText, JoinQuotesItemsThatNeedIt) {
    struct Row {
        const char* name;
        Items items;
        std::string expected;
    };
    // An empty item needs quotes only when it stands alone: written bare it would give empty text,
    // which splits into no items. Among others the commas already mark it. Bytes from 0x80 up are
    // negative where char is signed, so they must not be compared with the blank as signed values,
    // or they would be quoted like control characters.
    const Row rows[] = {
        {"plain", {"a", "b"}, "a,b"},
        {"blank", {"a b", "c"}, "\"a b\",c"},
        {"comma", {"a,b"}, "\"a,b\""},
        {"quote doubled", {"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {"control character", {"a\tb"}, "\"a\tb\""},
        {"empty item among others", {"a", "", "b"}, "a,,b"},
        {"one empty item", {""}, "\"\""},
        {"no items", {}, ""},
        {"non-ASCII bytes are not blanks", {"caf\xC3\xA9"}, "caf\xC3\xA9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(JoinCommaText(row.items), row.expected);
    }
}

TEST(CommaText, JoinThenSplitGivesTheItemsBack) {
    // The first list joins to a,"b c","d,e","""q""",,x and so passes through the plain, quoted,
    // doubled and empty forms in one text.
    const std::vector<Items> lists = {
        {"a", "b c", "d,e", "\"q\"", "", "x"},
        {""},
        {" leading", "trailing ", "\"", ",", " "},
        {"24 Nov 2020", "10.8", "Not set"},
    };
    for (const Items& list : lists) {
        SCOPED_TRACE(JoinCommaText(list));
        EXPECT_EQ(SplitCommaText(JoinCommaText(list)), list);
    }
}

}  // namespace
}  // namespace verdane
