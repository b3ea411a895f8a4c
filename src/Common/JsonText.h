#pragma once

#include "Common/JSONKind.h"
#include "platform/rtl/Error.h"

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

// Passes over one JSON value (text, number, object or array) at the stream's position, the way
// the generic reader passes over a key it does not know. Answers '}' (or ']') when the closing
// bracket of the enclosing object or list ended the value, else '\0'.
char SkipJSONValue(MemoryStream& s);

// The name of a kind in messages: "an object", "a list", "a number", ...
std::string_view JSONKindName(TJSONKind kind);

// A value of another type than its reader takes. The key is the way to the value from the
// object read ("plan.qA.exceptions", "[2]" for a list's third item), built as the error passes
// out through the objects and lists holding it; the file is refused whole.
// A value out of its field's range ("a number from 0 to 65535") is refused the same way.
class JSONTypeError : public FileError {
public:
    JSONTypeError(std::string key, TJSONKind expected);
    JSONTypeError(std::string key, std::string expected);
    const std::string& Key() const { return m_key; }
    // What the value should be: "a list", "a date from 1899-12-30 to 2079-06-06".
    const std::string& Expected() const { return m_expected; }
    // The same error seen from the holder of the value: `outer` ("qA", "[0]") before the key.
    JSONTypeError Within(std::string_view outer) const;

private:
    std::string m_key;
    std::string m_expected;
};

// Raises JSONTypeError unless the value at the stream's position (blanks passed over, nothing
// consumed) can be of the kind: an object or a list opens with its bracket, any other kind with
// neither; null passes, for the reader to take or refuse.
void CheckJSONKind(MemoryStream& s, TJSONKind expected);
// The same for a reader that takes an object or, as earlier builds wrote it, a list.
void CheckJSONObjectOrList(MemoryStream& s);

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
inline std::string QuoteJSON(std::string_view utf8) {
    return "\"" + EscapeJSONText(utf8) + "\"";
}

inline constexpr std::string_view LineEnd = "\r\n";

// The blanks that indent a line of the JSON and XML forms by `indent` (none below 0).
std::string Indentation(int indent);

// An object item of the JSON form: the indent, `"tag": ` when a tag is given, "{" and a line end;
// closed by the indent, "}", the comma and a line end.
void OpenJSONObject(std::string& out, std::string_view tag, int indent);
void CloseJSONObject(std::string& out, int indent, std::string_view comma);

}  // namespace verdane
