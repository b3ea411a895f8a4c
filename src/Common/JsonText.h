#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class MemoryStream;

// One item of the JSON tokenizer: the text up to the next , : [ ] { } outside quotation marks,
// with quotation marks and line breaks removed and blanks trimmed.
struct JSONItem {
    std::string Content;
    // Some part of the item stood inside quotation marks: a quoted "null" is a text, not null.
    bool Quoted = false;
    bool IsNull() const { return !Quoted && Content == "null"; }
};

// Reads the next item into `item`; answers the character that ended it. Raises StreamReadError
// at the end of the stream.
char ReadJSONItem(MemoryStream& s, JSONItem& item);

// A UTF-8 text as the contents of a JSON string (without the quotation marks): backslash and
// quotation mark escaped, carriage return as \n, other control characters and everything above
// 127 as \uXXXX, so that the text written is pure ASCII and reads back unchanged.
std::string EscapeJSONText(std::string_view utf8);
// The reverse, in one left-to-right pass: \n gives a carriage return, \uXXXX (with surrogate
// pairs) the character; raw bytes above 127 are taken as UTF-8 when they form it, else as
// Windows-1252.
std::string UnescapeJSONText(std::string_view escaped);

// A UTF-8 text as XML element content: & < > escaped, characters above 127 and tab, line feed
// and carriage return as numeric character references, other control characters dropped.
std::string EscapeXMLText(std::string_view utf8);

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);

// The number spelled by the leading run of "-" and decimal digits of an item's content (so a
// labelled "3 (Name)" yields 3); `empty` when there is no such run. Raises ConvertError for a run
// that is no integer, such as "-" alone.
std::int32_t LeadingInteger(const std::string& content, std::int32_t empty);

// Quotes a text for JSON output.
inline std::string QuoteJSON(std::string_view utf8) { return "\"" + EscapeJSONText(utf8) + "\""; }

inline constexpr std::string_view LineEnd = "\r\n";

// An object item of the JSON form: the indent, `"tag": ` when a tag is given, "{" and a line end;
// closed by the indent, "}", the comma and a line end.
void OpenJSONObject(std::string& out, std::string_view tag, int indent);
void CloseJSONObject(std::string& out, int indent, std::string_view comma);

}  // namespace verdane
