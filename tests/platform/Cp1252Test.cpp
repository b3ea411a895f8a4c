/*
 * Checks conversion between Windows-1252, UTF-8 and UTF-32, and the decoding of text files by
 * their byte order mark. Round trips show that nothing is lost, and tables of fixed pairs pin the
 * values themselves. Input that cannot be converted raises no error: it becomes a question mark on
 * the way to Windows-1252 and U+FFFD on the way to UTF-8 or UTF-32.
 */
#include "platform/rtl/Cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string utf8 = Cp1252ToUtf8(all);
    // Holds because the five bytes that Windows-1252 leaves undefined, such as 0x81, go to the
    // control character of the same number and back. Replacing them would break the round trip.
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    // Each byte on its own too, so that one wrong entry names itself.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one);
    }
}

// A round trip would miss two entries swapped in both directions, so the code points are checked
// directly.
TEST(Cp1252, BytesMapToTheirCodePoints) {
    struct Row {
        unsigned char byte;
        char32_t codePoint;
    };
    const Row rows[] = {
        {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
        {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
        {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
        {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161},
        {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Row& row : rows) {
        // Cast to int because an unsigned char would be printed as a character.
        SCOPED_TRACE(static_cast<int>(row.byte));
        const std::u32string decoded =
            Utf8ToUtf32(Cp1252ToUtf8(std::string(1, static_cast<char>(row.byte))));
        EXPECT_EQ(decoded, std::u32string(1, row.codePoint));
    }
}

TEST(Cp1252, Utf8BytesOfTypicalCharacters) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(Cp1252ToUtf8("\x8A\x9F"), "\xC5\xA0\xC5\xB8");
    EXPECT_EQ(Utf8ToCp1252("\xE2\x80\x9Cquoted\xE2\x80\x9D"), "\x93quoted\x94");
}

TEST(Cp1252, UnrepresentableAndMalformedTextBecomesQuestionMarks) {
    struct Row {
        const char* name;
        std::string utf8;
        std::string expected;
    };
    // A sequence that is valid so far but cut short is replaced as a whole: E2 82 gives one mark.
    // Where the second byte is already impossible, as in ED A0 80, each byte fails alone and gives
    // its own. U+0080 has no byte, since 0x80 stands for U+20AC. The letter b sits in a literal of
    // its own because a hex escape takes in the hex digits that follow it, so \x84b would be read
    // as one escape.
    const Row rows[] = {
        {"Greek omega", "\xCE\xA9", "?"},
        {"four-byte emoji",
         "a\xF0\x9F\x90\x84"
         "b",
         "a?b"},
        {"C1 control the code page does not keep", "\xC2\x80", "?"},
        {"lone continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"truncated sequence at the end", "a\xE2\x82", "a?"},
        {"truncated sequence before text",
         "\xE2\x82"
         "b",
         "?b"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"overlong three-byte", "\xE0\x80\xAF", "???"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead byte", "\xFF", "?"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8ToCp1252(row.utf8), row.expected);
    }
}

TEST(Cp1252, Utf32ConversionsRoundTripAndReplaceInvalidCodePoints) {
    // One character for each UTF-8 length, from one byte to four.
    const std::u32string text = U"a\u00E9\u20AC\U0001F404";
    EXPECT_EQ(Utf32ToUtf8(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x84");
    EXPECT_EQ(Utf8ToUtf32(Utf32ToUtf8(text)), text);
    // EF BF BD is U+FFFD in UTF-8. 0xD800 is a surrogate and 0x110000 is one past the last code
    // point, so neither has an encoding.
    EXPECT_EQ(Utf32ToUtf8(std::u32string{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf32ToUtf8(std::u32string{0x110000}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToUtf32("x\xC3"), (std::u32string{U'x', 0xFFFD}));
}

// The mark decides the encoding; without one the bytes are Windows-1252.
TEST(Cp1252, ATextFileIsDecodedByItsByteOrderMark) {
    // The mark itself is left out of the result. A surrogate pair is joined into one character:
    // D83D DC04 is 0x10000 + 0x3D x 0x400 + 4 = U+1F404, in either byte order. A high surrogate
    // without its partner becomes U+FFFD, and the character after it is kept.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string utf8;
    } cases[] = {
        {"UTF-8 behind its mark", {0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9}, "a\xC3\xA9"},
        {"UTF-16LE", {0xFF, 0xFE, 'a', 0, 0xE9, 0}, "a\xC3\xA9"},
        {"UTF-16BE", {0xFE, 0xFF, 0, 'a', 0, 0xE9}, "a\xC3\xA9"},
        {"UTF-16LE surrogate pair", {0xFF, 0xFE, 0x3D, 0xD8, 0x04, 0xDC}, "\xF0\x9F\x90\x84"},
        {"UTF-16BE surrogate pair", {0xFE, 0xFF, 0xD8, 0x3D, 0xDC, 0x04}, "\xF0\x9F\x90\x84"},
        {"a lone high surrogate",
         {0xFF, 0xFE, 0x3D, 0xD8, 'b', 0},
         "\xEF\xBF\xBD"
         "b"},
        {"an odd last byte is dropped", {0xFF, 0xFE, 'a', 0, 'b'}, "a"},
        {"the mark alone", {0xFF, 0xFE}, ""},
        {"Windows-1252", {'a', 0xE9, 0x80}, "a\xC3\xA9\xE2\x82\xAC"},
        {"empty", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextFileToUtf8(c.bytes), c.utf8);
    }
}

}  // namespace
}  // namespace verdane
