/*
 * Turns the raw bytes of a text file into UTF-8 lines. The whole input is decoded first and split
 * second, so the splitter sees one encoding whatever the file used. Reading from disk adds only
 * the loading step, and nothing is kept between calls.
 */
#include "land/TextLines.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FileIO.h"

#include <cstdint>

namespace verdane {

namespace {

// Spreads c over one to four bytes, six bits in each byte after the first: 0xE9 becomes C3 A9 and
// 0x20AC becomes E2 82 AC. Surrogates are not checked here, so the caller replaces them first.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Unpaired surrogates and an odd last byte become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto b0 = static_cast<std::uint8_t>(bytes[i]);
        const auto b1 = static_cast<std::uint8_t>(bytes[i + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        // A pair takes four bytes, hence i + 3. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600. A high surrogate without its partner uses up one unit, so the next unit is
        // still decoded on its own.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    if (i < bytes.size()) appendUtf8(out, 0xFFFD);
    return out;
}

std::string decode(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return std::string(bytes.substr(3));
    if (bytes.substr(0, 2) == "\xFF\xFE") return utf16ToUtf8(bytes.substr(2), false);
    if (bytes.substr(0, 2) == "\xFE\xFF") return utf16ToUtf8(bytes.substr(2), true);
    return Cp1252ToUtf8(bytes);
}

}  // namespace

std::vector<std::string> TextFileLines(std::string_view bytes) {
    const std::string text = decode(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes of a multi-byte character are all 0x80 or above, so a match cannot
        // fall inside one.
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Skipping the LF keeps CR LF from giving an extra empty line, while "a\n\nb" still gives
        // "a", "" and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> ReadTextFileLines(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return TextFileLines(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace verdane
