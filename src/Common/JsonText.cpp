/*
 * Reads JSON from a stream item by item, checks what kind of value comes next, and converts text
 * to and from its escaped forms. ReadJSONItem does the splitting: it returns the structural
 * character that ended an item and leaves escapes in the content for UnescapeJSONText to resolve.
 * SkipJSONValue calls it repeatedly to pass over a whole value. The check functions look ahead
 * without moving the stream, so the reader can still start at the value. The remaining functions
 * build JSON and XML output.
 */
#include "Common/JsonText.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace verdane {

namespace {

bool isTrimmed(unsigned char c) {
    return c <= ' ';
}

void appendHex4(std::string& out, unsigned value) {
    char buffer[8];
    // Six characters and the terminator fit the buffer; the mask keeps the value to four digits.
    std::snprintf(buffer, sizeof buffer, "\\u%04x", value & 0xFFFFu);
    out += buffer;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // A sequence cut off by the end of the text is invalid: a final C3 needs one more byte.
        // The test also keeps the loop below inside the text.
        if (i + extra >= text.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// On failure the value may hold the digits read so far, so use it only when the answer is true.
bool readHex4(std::string_view s, std::size_t at, char32_t& value) {
    if (at + 4 > s.size()) return false;
    value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int h = HexDigitValue(s[at + k]);
        if (h < 0) return false;
        value = value * 16 + static_cast<char32_t>(h);
    }
    return true;
}

}  // namespace

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the leading run of digits and minus signs and ignores the rest: "12 ha" gives 12, "1.5"
// gives 1, and "abc" gives the value passed as empty. A run that TryStrToInt refuses raises
// ConvertError.
std::int32_t LeadingInteger(const std::string& content, std::int32_t empty) {
    std::size_t n = 0;
    while (n < content.size() && (content[n] == '-' || (content[n] >= '0' && content[n] <= '9')))
        ++n;
    if (n == 0) return empty;
    int value = 0;
    if (!TryStrToInt(content.substr(0, n), value))
        throw ConvertError("'" + content.substr(0, n) + "' is not a valid integer value");
    return value;
}

namespace {

// Bytes that end a run of plain characters of an item: outside quotation marks (bit 1) and
// inside them (bit 2).
constexpr std::uint8_t EndsPlain = 1;
constexpr std::uint8_t EndsText = 2;
// Separators and brackets are ordinary characters inside quotation marks, and a backslash is
// special only there. Quotation marks and line breaks end a run in both states.
constexpr std::array<std::uint8_t, 256> RunEnds = [] {
    std::array<std::uint8_t, 256> ends{};
    for (const char c : {'"', '\r', '\n'})
        ends[static_cast<unsigned char>(c)] = EndsPlain | EndsText;
    for (const char c : {',', ':', '[', ']', '{', '}'})
        ends[static_cast<unsigned char>(c)] = EndsPlain;
    ends[static_cast<unsigned char>('\\')] = EndsText;
    return ends;
}();

}  // namespace

// For the input "a,b" : 1, the first call returns a colon with the content a,b and Quoted set; the
// second returns a comma with the content 1 and Quoted clear.
char ReadJSONItem(MemoryStream& s, JSONItem& item) {
    item.Content.clear();
    item.Quoted = false;
    // Scans the stream's bytes in place and copies runs of plain characters at once; blanks
    // before the first character are passed over, as the trim at the end would drop them.
    const auto* const bytes = s.Bytes().data();
    std::size_t at = s.Position();
    const std::size_t stop = at + s.Remaining();
    // Seeking to the end first leaves ReadUInt8 nothing to read, so it raises. The loop relies on
    // this never returning, as it would otherwise read past the last byte.
    const auto endOfStream = [&]() {
        s.Seek(stop);
        s.ReadUInt8();  // raises the read error
    };
    bool inText = false;
    char end = '\0';
    for (;;) {
        const std::uint8_t ends = inText ? EndsText : EndsPlain;
        // Stops at a line break as well, which the code below drops. Once there is content, blanks
        // are copied and only the final trim removes those at the ends.
        if (item.Content.empty())
            while (at < stop && bytes[at] <= ' ' && !(RunEnds[bytes[at]] & ends)) ++at;
        std::size_t run = at;
        while (run < stop && !(RunEnds[bytes[run]] & ends)) ++run;
        item.Content.append(reinterpret_cast<const char*>(bytes) + at, run - at);
        at = run;
        if (at == stop) endOfStream();
        const char c = static_cast<char>(bytes[at++]);
        if (c == '\r' || c == '\n') continue;
        if (c == '"') {
            inText = !inText;
            item.Quoted = true;
            continue;
        }
        // Both bytes are copied together so that an escaped quotation mark does not end the text.
        if (inText) {  // a backslash and the byte after it
            item.Content += c;
            if (at == stop) endOfStream();
            item.Content += static_cast<char>(bytes[at++]);
            continue;
        }
        end = c;
        break;
    }
    // Leaves the stream just after the ending character, where the next item starts.
    s.Seek(at);
    std::size_t first = 0;
    std::size_t last = item.Content.size();
    while (first < last && isTrimmed(static_cast<unsigned char>(item.Content[first]))) ++first;
    while (last > first && isTrimmed(static_cast<unsigned char>(item.Content[last - 1]))) --last;
    item.Content.resize(last);
    item.Content.erase(0, first);
    return end;
}

std::string_view JSONKindName(TJSONKind kind) {
    switch (kind) {
        case TJSONKind::Object:
            return "an object";
        case TJSONKind::List:
            return "a list";
        case TJSONKind::Number:
            return "a number";
        case TJSONKind::Text:
            return "a text";
        case TJSONKind::Boolean:
            return "true or false";
        case TJSONKind::Value:
            return "a single value";
        case TJSONKind::Any:
            break;
    }
    // Serves Any and values outside the enumeration.
    return "a value";
}

namespace {

std::string typeMessage(const std::string& key, const std::string& expected) {
    // An empty key stands for the whole text.
    if (key.empty()) return "The JSON text should hold " + expected + ".";
    return "The key \"" + key + "\" should hold " + expected + ".";
}

}  // namespace

JSONTypeError::JSONTypeError(std::string key, TJSONKind expected)
    : JSONTypeError(std::move(key), std::string(JSONKindName(expected))) {}

// The base class is initialised first, so the message is built before the two strings are moved
// from.
JSONTypeError::JSONTypeError(std::string key, std::string expected)
    : FileError(typeMessage(key, expected)),
      m_key(std::move(key)),
      m_expected(std::move(expected)) {}

// Builds the path from the inside out: within "farm", the key "area" becomes "farm.area", "[2]"
// becomes "farm[2]", and an empty key becomes "farm".
JSONTypeError JSONTypeError::Within(std::string_view outer) const {
    std::string key(outer);
    if (!m_key.empty() && m_key.front() != '[') key += '.';
    key += m_key;
    return JSONTypeError(key, m_expected);
}

// The second check sees the same bytes because the first moves nothing. Only when both fail is the
// joint message raised.
void CheckJSONObjectOrList(MemoryStream& s) {
    try {
        CheckJSONKind(s, TJSONKind::Object);
    } catch (const JSONTypeError&) {
        try {
            CheckJSONKind(s, TJSONKind::List);
        } catch (const JSONTypeError&) {
            throw JSONTypeError({}, std::string("an object or a list"));
        }
    }
}

void CheckJSONKind(MemoryStream& s, TJSONKind expected) {
    if (expected == TJSONKind::Any) return;
    // Looks at the stream's bytes in place; the position stays.
    const auto* const bytes = s.Bytes().data();
    std::size_t at = s.Position();
    const std::size_t stop = at + s.Remaining();
    while (at < stop &&
           (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    if (at == stop) return;  // the reader raises the read error
    const std::uint8_t next = bytes[at];
    const bool isNull = next == 'n' && stop - at >= 4 && bytes[at + 1] == 'u' &&
                        bytes[at + 2] == 'l' && bytes[at + 3] == 'l';
    // A null is accepted for every kind.
    if (isNull) return;
    const bool opensObject = next == '{';
    const bool opensList = next == '[';
    // Only the opening character is judged. The single-value kinds just rule out an object or a
    // list, so a quoted "12" passes as a number.
    const bool fits = expected == TJSONKind::Object ? opensObject
                      : expected == TJSONKind::List ? opensList
                                                    : !opensObject && !opensList;
    if (!fits) throw JSONTypeError({}, expected);
}

std::string EscapeJSONText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8ToUtf32(utf8)) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\r') {
            out += "\\n";
        } else if (c >= 32 && c <= 127) {
            out += static_cast<char>(c);
        } else if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            appendHex4(out, 0xD800 + (v >> 10));
            appendHex4(out, 0xDC00 + (v & 0x3FF));
        } else {
            appendHex4(out, c);
        }
    }
    return out;
}

std::string UnescapeJSONText(std::string_view escaped) {
    // Plain ASCII without escapes, what most texts are, reads as it stands.
    if (std::all_of(escaped.begin(), escaped.end(),
                    [](char c) { return c != '\\' && static_cast<unsigned char>(c) < 0x80; }))
        return std::string(escaped);
    std::u32string points;
    std::string raw;  // runs of unescaped bytes, decoded together
    auto flushRaw = [&] {
        if (raw.empty()) return;
        // A run that is not valid UTF-8 is taken as Windows-1252, so a lone byte E9 becomes é.
        // Decoding whole runs keeps multi-byte characters together.
        const std::string utf8 = isValidUtf8(raw) ? raw : Cp1252ToUtf8(raw);
        points += Utf8ToUtf32(utf8);
        raw.clear();
    };
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        // A backslash at the very end has nothing to escape and stays as it is.
        if (c != '\\' || i + 1 >= escaped.size()) {
            raw += c;
            continue;
        }
        // The pending bytes must be added before the escape, or the characters would change order.
        flushRaw();
        const char e = escaped[++i];
        switch (e) {
            case 'n':
                points += U'\r';
                break;
            case 'r':
                points += U'\r';
                break;
            case 't':
                points += U'\t';
                break;
            case 'b':
                points += U'\b';
                break;
            case 'f':
                points += U'\f';
                break;
            case 'u': {
                char32_t v = 0;
                if (!readHex4(escaped, i + 1, v)) {
                    points += U'\\';
                    points += U'u';
                    break;
                }
                // Moves to the last digit; the loop's own step goes past it.
                i += 4;
                char32_t low = 0;
                // A high surrogate is joined only with a low one escaped directly after it.
                // Otherwise it is added alone, and the next escape is read separately.
                if (v >= 0xD800 && v < 0xDC00 && i + 2 < escaped.size() && escaped[i + 1] == '\\' &&
                    escaped[i + 2] == 'u' && readHex4(escaped, i + 3, low) && low >= 0xDC00 &&
                    low < 0xE000) {
                    // D83D and DE00 give 10000 + F400 + 200 = 1F600, all in hexadecimal.
                    v = 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                points += v;
                break;
            }
            default:
                // Covers the escaped quotation mark, backslash and slash, which stand for
                // themselves.
                points += static_cast<char32_t>(static_cast<unsigned char>(e));
                break;
        }
    }
    flushRaw();
    return Utf32ToUtf8(points);
}

std::string EscapeXMLText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8ToUtf32(utf8)) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c >= 32 && c <= 127) {
            out += static_cast<char>(c);
        } else if (c > 127 || c == '\t' || c == '\n' || c == '\r') {
            // Writes decimal references, so é becomes &#233;. Control characters other than tab,
            // line feed and carriage return match no branch and are dropped.
            out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        }
    }
    return out;
}

// An object or list is read up to its own closing bracket, and the answer is then a null
// character. A single value also consumes the character that ends it.
char SkipJSONValue(MemoryStream& s) {
    JSONItem item;
    int depth = 0;
    char result = '\0';
    do {
        const char c = ReadJSONItem(s, item);
        if (c == '[')
            depth += 1000;
        else if (c == ']')
            depth -= 1000;
        else if (c == '{')
            depth += 1;
        else if (c == '}')
            depth -= 1;
        // A negative depth means the bracket closed the surrounding object or list: skipping the 1
        // in "1}" returns the brace, telling the caller that its own object has ended.
        if (depth < 0) result = c;
    } while (depth > 0);
    return result;
}

std::string Indentation(int indent) {
    // A negative indent counts as 0; cast directly, it would become a huge length.
    return std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ');
}

void OpenJSONObject(std::string& out, std::string_view tag, int indent) {
    out.append(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    // An empty tag opens an object without a name, as for a list element. The tag is written as
    // given, without escaping.
    if (!tag.empty()) {
        out += '"';
        out += tag;
        out += "\": ";
    }
    out += '{';
    out += LineEnd;
}

// The comma is added as passed, so an empty one closes the last member.
void CloseJSONObject(std::string& out, int indent, std::string_view comma) {
    out.append(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    out += '}';
    out += comma;
    out += LineEnd;
}

}  // namespace verdane
