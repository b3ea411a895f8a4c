/*
 * Checks undoable texts and GUIDs in their binary, JSON and XML forms. A text is held as
 * Windows-1252 bytes but set and read as UTF-8, so the tests look at both sides of that
 * conversion. Lengths come from the stream and are tested against the data really present. GUIDs
 * are tested for their text layout, partial reads and the marks of random identities. Unlike a
 * text, a GUID does not go back on Undo.
 */
#include "Common/UndoString.h"

#include "Common/JsonText.h"
#include "TestTree.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace verdane::test {
namespace {

// Adds the comma that would follow the value in an object; the reader stops there and returns that
// character.
char readJSON(TUndoObject& v, const std::string& text) {
    MemoryStream s(text + ",");
    return v.ReadJSON(s);
}

TEST(UndoString, BodiesLegacyAndTagged) {
    TUndoString t(nullptr);
    t.SetValue("abc");
    MemoryStream legacy, tagged;
    t.WriteStream(legacy);
    t.WriteStream2(tagged);
    EXPECT_EQ(hex(legacy.Bytes()), "03 00 00 00 61 62 63");
    EXPECT_EQ(hex(tagged.Bytes()), "03 61 62 63");
    // Size describes the tagged form: one length byte and three characters. At 300 characters the
    // length takes three bytes, hence 303.
    EXPECT_EQ(t.Size(), 4u);
    TUndoString long_(nullptr);
    long_.SetValue(std::string(300, 'z'));
    EXPECT_EQ(long_.Size(), 303u);
}

TEST(UndoString, KeepsWindows1252BytesAndReadsAsUtf8) {
    TUndoString t(nullptr);
    // The size is passed because the zero bytes of the length would otherwise end the literal.
    MemoryStream s(std::string("\x05\x00\x00\x00M\xE2ori", 9));
    t.ReadStream(s);
    EXPECT_EQ(t.Value(), "M\xC3\xA2ori");  // 0xE2 is a-circumflex in Windows-1252
    EXPECT_EQ(t.Bytes(), std::string("M\xE2ori"));
    MemoryStream out;
    t.WriteStream(out);
    EXPECT_EQ(out.Bytes(), s.Bytes());
    // The accented e becomes 0xE9 and the euro sign 0x80. A letter without a Windows-1252 code is
    // stored as a question mark and cannot be recovered.
    t.SetValue("Caf\xC3\xA9 \xE2\x82\xAC \xC4\x81");  // é, euro, a with macron (not in 1252)
    EXPECT_EQ(t.Bytes(), std::string("Caf\xE9 \x80 ?"));
}

TEST(UndoString, LongerLengthThanTheStreamIsAReadError) {
    TUndoString t(nullptr);
    // The literal is split because a and b are hex digits and would otherwise join the escape
    // before them. The length announced is 0x7FFFFFFF, with two bytes to follow.
    MemoryStream legacy(
        std::string("\xFF\xFF\xFF\x7F"
                    "ab",
                    6));
    EXPECT_THROW(t.ReadStream(legacy), StreamReadError);
    MemoryStream negative(std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_THROW(t.ReadStream(negative), FileError);
    MemoryStream tagged(
        std::string("\x05"
                    "ab",
                    3));
    EXPECT_THROW(t.ReadStream2(tagged), StreamReadError);
    // None of the failed reads may leave part of a text behind.
    EXPECT_TRUE(t.IsBlank());
}

TEST(UndoString, LengthTruncatesAndPadsWithoutAChange) {
    ChangeCounter owner(nullptr);
    TUndoString t(&owner);
    t.SetValue("abcdef");
    // SetValue has just reported a change, so the counter restarts to show that SetLength reports
    // none.
    owner.changes = 0;
    t.SetLength(3);
    EXPECT_EQ(t.Value(), "abc");
    t.SetValue("ab");
    owner.changes = 0;
    t.SetLength(5);
    EXPECT_EQ(t.Value(), "ab   ");
    EXPECT_EQ(owner.changes, 0);
}

TEST(UndoString, XMLText) {
    TUndoString t(nullptr);
    struct Row {
        const char* value;
        // Quotes stay as they are, line breaks and tabs become numeric references, the control
        // character 1 is dropped, and the accented letter is written by its code point.
        const char* xml;
    } rows[] = {{"A&<B", "A&amp;&lt;B"},
                {"x > y \"q\" 'a'", "x &gt; y \"q\" 'a'"},
                {"two\r\nlines\ttab\x01", "two&#13;&#10;lines&#9;tab"},
                {"caf\xC3\xA9", "caf&#233;"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        t.SetValue(row.value);
        EXPECT_EQ(t.XMLContent(), row.xml);
    }
}

TEST(UndoString, JSONTextRoundTrips) {
    struct Row {
        const char* name;
        std::string value;
        std::string json;
    } rows[] = {
        {"plain", "A&<B", "\"A&<B\""},
        {"quote", "say \"hi\", {ok}", "\"say \\\"hi\\\", {ok}\""},
        {"backslash n", "C:\\new", "\"C:\\\\new\""},
        {"line break", "one\r\ntwo", "\"one\\n\\u000atwo\""},
        {"carriage return", "one\rtwo", "\"one\\ntwo\""},
        {"accent", "caf\xC3\xA9", "\"caf\\u00e9\""},
        {"the word null", "null", "\"null\""},
        {"blanks inside", "a  b", "\"a  b\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TUndoString t(nullptr);
        t.SetValue(row.value);
        EXPECT_EQ(t.JSONContent(), row.json);
        TUndoString back(nullptr);
        // Starts with another text, so a value that was never read would show.
        back.SetValue("before");
        EXPECT_EQ(readJSON(back, row.json), ',');
        EXPECT_EQ(back.Value(), row.value);
    }
}

TEST(UndoString, JSONNullAndTrimming) {
    TUndoString t(nullptr);
    t.SetValue("keep");
    // A bare null leaves the old text, whereas the quoted word in the table above is an ordinary
    // text.
    readJSON(t, "null");
    EXPECT_EQ(t.Value(), "keep");
    // Blanks at the ends are trimmed on reading; those between words are kept.
    readJSON(t, "\"  padded  \"");
    EXPECT_EQ(t.Value(), "padded");
}

TEST(UndoString, UndoRestoresTheText) {
    TUndoString t(nullptr);
    t.SetValue("one");
    t.SaveSnapshot();
    t.SetValue("two");
    // Moment 0 lies before any change, so everything remembered is undone and the history ends up
    // empty.
    t.Undo(0);
    EXPECT_EQ(t.Value(), "one");
    EXPECT_FALSE(t.HasHistoryList());
}

TEST(UndoGUID, TextFormBothWays) {
    TUndoGUID g(nullptr);
    // Each byte holds its own index, so the text shows that bytes are printed in storage order.
    for (int i = 0; i < 16; ++i) g.SetValue(i, static_cast<std::uint8_t>(i));
    EXPECT_EQ(g.AsString(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    TUndoGUID back(nullptr);
    // Upper-case digits are accepted on reading, though writing uses lower case.
    back.SetAsString("00010203-0405-0607-0809-0A0B0C0D0E0F");
    EXPECT_EQ(back.Bytes(), g.Bytes());
    EXPECT_EQ(g.JSONContent(), "\"00010203-0405-0607-0809-0a0b0c0d0e0f\"");
    MemoryStream s;
    g.WriteStream2(s);
    // The size is fixed, so no length is written in front.
    EXPECT_EQ(s.Size(), 16u);
    EXPECT_EQ(g.Size(), 16u);
}

TEST(UndoGUID, BadTextsRaiseAndKeepWhatWasRead) {
    TUndoGUID g(nullptr);
    // Bytes are stored as the pairs are read: 00 and 01 arrive before zz raises, and byte 2 keeps
    // its old value.
    EXPECT_THROW(g.SetAsString("0001zz03-0405-0607-0809-0a0b0c0d0e0f"), ConvertError);
    EXPECT_EQ(g.GetValue(0), 0x00);
    EXPECT_EQ(g.GetValue(1), 0x01);
    EXPECT_EQ(g.GetValue(2), 0x00);
    // The text ends after five pairs, so bytes 0 to 4 are set before the error.
    EXPECT_THROW(g.SetAsString("00010203-04"), ConvertError);
    EXPECT_EQ(g.GetValue(3), 0x03);
    EXPECT_EQ(g.GetValue(4), 0x04);
    g.SetAsString("00010203-0405-0607-0809-0a0b0c0d0e0");  // last pair cut short: one digit
    EXPECT_EQ(g.GetValue(15), 0x00);
}

// New identities come from blocks of system randomness; many more than one block holds are
// still all different and all marked as random (version 4, RFC 4122 variant).
TEST(UndoGUID, ManyNewIdentitiesAreAllDifferentVersionFour) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const TUndoGUID g(nullptr, true);
        const std::string text = g.AsString();
        // Byte 7 prints at characters 16 and 17, and as the high byte of its field it carries the
        // version.
        EXPECT_EQ(text[16], '4') << text;  // the third field is stored little-endian
        // The variant fixes the top two bits of byte 8 to 10, which leaves 8, 9, a or b as its
        // first digit.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(UndoGUID, NewIdentitiesAreRandomAndNeverUndone) {
    TUndoGUID a(nullptr, true), b(nullptr, true);
    EXPECT_TRUE(a.Any());
    EXPECT_NE(a.AsString(), b.AsString());
    EXPECT_EQ(a.AsString()[16], '4');  // version nibble, stored in the high byte of the third field
    const std::string before = a.AsString();
    a.SaveSnapshot();
    // The cast lets 255 wrap to 0, which still differs from the old byte.
    a.SetValue(0, static_cast<std::uint8_t>(a.GetValue(0) + 1));
    a.Undo(0);
    // The snapshot is ignored: the changed byte stays although the undo goes back to moment 0.
    EXPECT_NE(a.AsString(), before);
    TUndoGUID empty(nullptr);
    EXPECT_FALSE(empty.Any());
    readJSON(a, "null");
    EXPECT_TRUE(a.Any());
}

}  // namespace
}  // namespace verdane::test
