#include "Common/JsonText.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace verdane::test {
namespace {

TEST(JsonText, SkipJSONValuePassesOverOneValue) {
    struct Case {
        const char* name;
        const char* json;
        char result;
        const char* rest;
    };
    const Case cases[] = {{"number", " 12, \"b\": 1}", '\0', " \"b\": 1}"},
                          {"last number", " 12}", '}', ""},
                          {"text", " \"a,b\", \"c\": 2}", '\0', " \"c\": 2}"},
                          {"object", " {\"x\": [1, {\"y\": 2}]}, \"c\": 2}", '\0', ", \"c\": 2}"},
                          {"array", " [1, [2, 3], {\"z\": 4}], \"c\": 2}", '\0', ", \"c\": 2}"},
                          {"empty array", " []}", '\0', "}"},
                          {"last item of a list", " 3], 4", ']', ", 4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s{std::string_view(c.json)};
        EXPECT_EQ(SkipJSONValue(s), c.result);
        EXPECT_EQ(s.AsString().substr(s.Position()), c.rest);
    }
    MemoryStream truncated{std::string_view(" {\"x\": [1, 2")};
    EXPECT_THROW(SkipJSONValue(truncated), StreamReadError);
}

// An item is the text up to the next delimiter outside quotation marks, without its quotation
// marks and line breaks and trimmed of blanks (inside the marks too); a backslash keeps the byte
// after it. The stream stops after the delimiter.
TEST(JsonText, ReadJSONItemTakesTheTextUpToTheNextDelimiter) {
    struct Case {
        const char* name;
        std::string_view json;
        const char* content;
        bool quoted;
        char end;
        const char* rest;
    };
    const Case cases[] = {
        {"key", "  \"name\": 1", "name", true, ':', " 1"},
        {"number", "\r\n    12.5 ,\"b\"", "12.5", false, ',', "\"b\""},
        {"delimiters inside marks", "\"a,b:{c}[d]\"}", "a,b:{c}[d]", true, '}', ""},
        {"blanks inside marks", "\"  two  words \"]", "two  words", true, ']', ""},
        {"line breaks dropped", "\"a\r\nb\"\n,", "ab", true, ',', ""},
        {"escaped mark", "\"say \\\"hi\\\"\",x", "say \\\"hi\\\"", true, ',', "x"},
        {"escaped backslash", "\"a\\\\\",", "a\\\\", true, ',', ""},
        {"null", " null}", "null", false, '}', ""},
        {"quoted null", " \"null\"}", "null", true, '}', ""},
        {"empty", "  ,", "", false, ',', ""},
        {"control bytes trimmed", std::string_view("\t\x01 7\x02 ,", 7), "7", false, ',', ""},
        {"high bytes kept", "\"caf\xe9\"{", "caf\xe9", true, '{', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s{c.json};
        JSONItem item;
        item.Content = "left over";
        item.Quoted = true;
        EXPECT_EQ(ReadJSONItem(s, item), c.end);
        EXPECT_EQ(item.Content, c.content);
        EXPECT_EQ(item.Quoted, c.quoted);
        EXPECT_EQ(item.IsNull(), std::string_view(c.name) == "null");
        EXPECT_EQ(s.AsString().substr(s.Position()), c.rest);
    }
}

// Without a delimiter before the end of the data or of the stream's limit, the read raises and
// the stream stands at that end.
TEST(JsonText, ReadJSONItemRaisesAtTheEndOfTheStreamOrItsLimit) {
    for (const std::string_view json : {"  12", "\"open text", "\"ends in a backslash\\"}) {
        SCOPED_TRACE(json);
        MemoryStream s{json};
        JSONItem item;
        EXPECT_THROW(ReadJSONItem(s, item), StreamReadError);
        EXPECT_EQ(s.Position(), json.size());
    }
    MemoryStream s{std::string_view("  12, 13")};
    s.Seek(1);
    {
        const MemoryStream::LimitGuard limit(s, 2);
        JSONItem item;
        EXPECT_THROW(ReadJSONItem(s, item), StreamReadError);
        EXPECT_EQ(s.Position(), 3u);
    }
    JSONItem item;
    EXPECT_EQ(ReadJSONItem(s, item), ',');
    EXPECT_EQ(item.Content, "2");
}

// The kind check looks past blanks and line breaks at the next value and leaves the stream
// where it was; null fits every kind, and an empty rest is left to the reader.
TEST(JsonText, CheckJSONKindLooksAtTheNextValueInPlace) {
    struct Case {
        const char* name;
        std::string_view json;
        TJSONKind expected;
        bool fits;
    };
    const Case cases[] = {
        {"object", " \r\n\t{\"a\": 1}", TJSONKind::Object, true},
        {"list for an object", "  [1]", TJSONKind::Object, false},
        {"list", "[1]", TJSONKind::List, true},
        {"value for a list", " 3", TJSONKind::List, false},
        {"value", " \"x\"", TJSONKind::Number, true},
        {"object for a value", "{}", TJSONKind::Text, false},
        {"null", "  null", TJSONKind::Object, true},
        {"cut-off null", "  nul", TJSONKind::Object, false},
        {"nothing left", "   ", TJSONKind::Object, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStream s{c.json};
        s.Seek(0);
        if (c.fits)
            EXPECT_NO_THROW(CheckJSONKind(s, c.expected));
        else
            EXPECT_THROW(CheckJSONKind(s, c.expected), JSONTypeError);
        EXPECT_EQ(s.Position(), 0u);
    }
}

// Plain ASCII reads as it stands; escapes, UTF-8 and Windows-1252 bytes are decoded.
TEST(JsonText, UnescapeJSONTextDecodesEscapesAndBytes) {
    struct Case {
        const char* name;
        std::string_view escaped;
        std::string_view text;
    };
    const Case cases[] = {
        {"plain", "Paddock 12", "Paddock 12"},
        {"empty", "", ""},
        {"quote and backslash", "a\\\"b\\\\c", "a\"b\\c"},
        {"line break", "a\\nb", "a\rb"},
        {"unicode escape", "caf\\u00e9", "caf\xc3\xa9"},
        {"UTF-8 bytes", "caf\xc3\xa9", "caf\xc3\xa9"},
        {"Windows-1252 byte", "caf\xe9", "caf\xc3\xa9"},
        {"control byte",
         std::string_view("a\x01"
                          "b",
                          3),
         std::string_view("a\x01"
                          "b",
                          3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnescapeJSONText(c.escaped), c.text);
    }
}

}  // namespace
}  // namespace verdane::test
