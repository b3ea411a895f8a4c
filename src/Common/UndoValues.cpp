/*
 * Moves each undoable value kind between its binary form, its XML text and its JSON text. The
 * binary methods read and write one fixed-width number, and what is read goes through SetValue.
 * The date kinds build their JSON text from the virtual XMLContent, with day 0 as an empty XML
 * text and a JSON null. The JSON readers take one item with ReadJSONItem, convert it with the
 * helpers below, and return what ReadJSONItem returned. They differ in what a null, a quoted text
 * or a text of unexpected length does, so a rule seen in one kind cannot be assumed for another.
 */
#include "Common/UndoValues.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/ReadBudget.h"
#include "Common/UndoValue.tpp"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <cmath>
#include <cstdio>

namespace verdane {

// The header declares these instantiations extern, so other files rely on the ones made here from
// UndoValue.tpp. A new value type needs both its extern line there and its line here, or the
// program fails to link.
template class TUndoValue<std::int32_t>;
template class TUndoValue<std::uint16_t>;
template class TUndoValue<std::uint8_t>;
template class TUndoValue<float>;
template class TUndoValue<double>;
template class TUndoValue<bool>;
template class TUndoValue<void*>;

// These references are bound while this file's statics are initialised. C++ fixes no order between
// files for that, so the static initialisers of another file cannot count on an Info being ready.
const ClassInfo& TUndoInteger::Info = RegisterClass<TUndoInteger>("TUndoInteger");
const ClassInfo& TUndoColor::Info = RegisterClass<TUndoColor>("TUndoColor");
const ClassInfo& TUndoDayOfYear::Info = RegisterClass<TUndoDayOfYear>("TUndoDayOfYear");
const ClassInfo& TUndoIntDate::Info = RegisterClass<TUndoIntDate>("TUndoIntDate");
const ClassInfo& TUndoWord::Info = RegisterClass<TUndoWord>("TUndoWord");
const ClassInfo& TUndoWordDate::Info = RegisterClass<TUndoWordDate>("TUndoWordDate");
const ClassInfo& TUndoSingle::Info = RegisterClass<TUndoSingle>("TUndoSingle");
const ClassInfo& TUndoDate::Info = RegisterClass<TUndoDate>("TUndoDate");
const ClassInfo& TUndoDateTime::Info = RegisterClass<TUndoDateTime>("TUndoDateTime");
const ClassInfo& TUndoBoolean::Info = RegisterClass<TUndoBoolean>("TUndoBoolean");
const ClassInfo& TUndoByte::Info = RegisterClass<TUndoByte>("TUndoByte");
const ClassInfo& TUndoPointer::Info = RegisterClass<TUndoPointer>("TUndoPointer");

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

ConvertError notInteger(const std::string& text) {
    return ConvertError("'" + text + "' is not a valid integer value");
}

std::int32_t toInteger(const std::string& text) {
    int value = 0;
    if (!TryStrToInt(text, value)) throw notInteger(text);
    return value;
}

// The leading run of characters accepted by `accept`.
template <class Accept>
std::string leadingRun(const std::string& text, Accept accept) {
    std::size_t n = 0;
    while (n < text.size() && accept(text[n])) ++n;
    return text.substr(0, n);
}

// Two hexadecimal digits as a number: "F0" gives 15 * 16 + 0 = 240. The caller makes sure that at
// + 1 is still inside the text; a character that is no digit raises the conversion error.
int hexPair(const std::string& text, std::size_t at) {
    int value = 0;
    for (std::size_t k = at; k < at + 2; ++k) {
        const int digit = HexDigitValue(text[k]);
        if (digit < 0) throw notInteger("$" + text.substr(at, 2));
        value = value * 16 + digit;
    }
    return value;
}

// Year from characters 1-4, month from 6-7, day from 9-10; separators are not checked.
double dateFromText(const std::string& text) {
    // Ten characters are the least that holds a date. Longer texts pass and their tail is ignored
    // here, which lets TUndoDateTime hand over a text that goes on with a time.
    if (text.size() < 10) throw ConvertError("'" + text + "' is not a valid date");
    return EncodeDate(toInteger(text.substr(0, 4)), toInteger(text.substr(5, 2)),
                      toInteger(text.substr(8, 2)));
}

// A number of the file narrowed to a field of `bits` bits: refused outside the field's range.
std::uint32_t narrowed(double value, double top, std::string_view range) {
    // The test is written as a negated "inside" so that a not-a-number, which fails every
    // comparison, is refused too. Without it the caller's cast to 16 or 8 bits would wrap: 65536
    // would become 0.
    if (!(value >= 0 && value <= top)) throw JSONTypeError({}, std::string(range));
    return static_cast<std::uint32_t>(value);
}

constexpr std::string_view WordRange = "a number from 0 to 65535";
constexpr std::string_view ByteRange = "a number from 0 to 255";
// The days a 16-bit word holds: 1899-12-30 to 2079-06-04.
constexpr std::string_view WordDateRange = "a date from 1899-12-30 to 2079-06-04";

// Number 3 with the label Name becomes the quoted text "3 (Name)"; with no label it stays a bare
// 3. The integer and byte readers accept both forms, so a labelled value can be read back.
std::string labelled(const std::string& number, const std::string& label) {
    if (label.empty()) return number;
    return quoted(number + " (" + EscapeJSONText(label) + ")");
}

}  // namespace

// Zero padding keeps each part at a fixed position for years of up to four digits. TUndoDayOfYear
// cuts its text out by position, and dateFromText reads the parts back in the same way.
std::string DateText(double dayNumber) {
    int y, m, d;
    DecodeDate(dayNumber, y, m, d);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
}

// Milliseconds are decoded but not written, so a time read back from this text is whole seconds.
std::string DateTimeText(double dayNumber) {
    int h, n, s, ms;
    DecodeTime(dayNumber, h, n, s, ms);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", h, n, s);
    return DateText(dayNumber) + buffer;
}

// Integer kinds ------------------------------------------------------------------------------

void TUndoInteger::WriteStream(MemoryStream& s) {
    s.WriteInt32(FValue);
}
void TUndoInteger::ReadStream(MemoryStream& s) {
    SetValue(s.ReadInt32());
}
std::string TUndoInteger::XMLContent() const {
    return AsString();
}
std::string TUndoInteger::JSONContent() const {
    return labelled(AsString(), AltLabel());
}
// Without a handler the label is empty, which makes JSONContent write the bare number.
std::string TUndoInteger::AltLabel() const {
    return FOnGetLabel ? FOnGetLabel(*this) : std::string();
}

// Zero counts as well: a current -1 with a remembered 0 answers true. The history is searched only
// when the current value is negative.
bool TUndoInteger::AnyPositive() const {
    if (FValue >= 0) return true;
    for (int i = 0; i < HistoryCount(); ++i)
        if (HistoryItem(i).Value >= 0) return true;
    return false;
}

char TUndoInteger::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    // A number, bare or leading its label ("3 (Name)"); never null, nothing or a text. A bare
    // word is a malformed number: the conversion error, as for any number.
    const char first = item.Content.empty() ? '\0' : item.Content.front();
    const bool number = first == '-' || (first >= '0' && first <= '9');
    // Quoting alone is no error, because a labelled number is written quoted; only a quoted text
    // that does not start like a number is refused here. The order matters: this test must come
    // before the next one, so that null and empty items raise the type error and not the
    // conversion error.
    if (item.IsNull() || item.Content.empty() || (item.Quoted && !number))
        throw JSONTypeError({}, TJSONKind::Number);
    if (!number) throw notInteger(item.Content);
    SetValue(LeadingInteger(item.Content, -1));
    return end;
}

std::string TUndoColor::XMLContent() const {
    char buffer[8];
    const auto v = static_cast<std::uint32_t>(FValue);
    // Red comes from the lowest byte but is written first, so 0x8080F0 becomes "#F08080". The
    // masks keep each part to two digits, which makes seven characters and the terminator fill the
    // buffer exactly.
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF,
                  (v >> 16) & 0xFF);
    return buffer;
}

std::string TUndoColor::JSONContent() const {
    return quoted(XMLContent());
}

char TUndoColor::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    const std::string text = UnescapeJSONText(item.Content);
    // A text that is not seven characters long, the length of "#RRGGBB", leaves the colour at 0.
    // Otherwise "#F08080" gives 240 + 128 * 256 + 128 * 65536, which is 0x8080F0 again.
    SetValue(0);
    if (text.size() == 7)
        SetValue(hexPair(text, 1) + hexPair(text, 3) * 256 + hexPair(text, 5) * 65536);
    return end;
}

// The day is placed in 2001 and the "yyyy-" in front is cut off: day 32 gives "2001-02-01" and so
// "02-01".
std::string TUndoDayOfYear::XMLContent() const {
    return DateText(DayBeforeCommonYear + FValue).substr(5, 5);
}

std::string TUndoDayOfYear::JSONContent() const {
    return quoted(XMLContent());
}

char TUndoDayOfYear::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    // Day 1 is the result for a text that is not five characters long. For "02-01" the date in
    // 2001 less DayBeforeCommonYear gives 32, the reverse of XMLContent.
    SetValue(1);
    const std::string& text = item.Content;
    if (text.size() == 5) {
        const double date =
            EncodeDate(2001, toInteger(text.substr(0, 2)), toInteger(text.substr(3, 2)));
        SetValue(static_cast<std::int32_t>(date - DayBeforeCommonYear));
    }
    return end;
}

std::string TUndoIntDate::XMLContent() const {
    return FValue == 0 ? std::string() : DateText(FValue);
}

std::string TUndoIntDate::JSONContent() const {
    return FValue == 0 ? "null" : quoted(XMLContent());
}

char TUndoIntDate::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    // A null sets nothing, so the value held before stays; it does not become 0.
    if (!item.IsNull()) SetValue(static_cast<std::int32_t>(dateFromText(item.Content)));
    return end;
}

// Word kinds ---------------------------------------------------------------------------------

void TUndoWord::WriteStream(MemoryStream& s) {
    s.WriteUInt16(FValue);
}
void TUndoWord::ReadStream(MemoryStream& s) {
    SetValue(s.ReadUInt16());
}

char TUndoWord::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    // Unlike TUndoInteger, this kind writes no label, so a quoted number is refused. A bare text
    // that is no integer raises the conversion error before the range is looked at.
    if (item.Quoted) throw JSONTypeError({}, TJSONKind::Number);
    SetValue(static_cast<std::uint16_t>(narrowed(toInteger(item.Content), 65535, WordRange)));
    return end;
}

std::string TUndoWordDate::XMLContent() const {
    return FValue == 0 ? std::string() : DateText(FValue);
}

std::string TUndoWordDate::JSONContent() const {
    return FValue == 0 ? "null" : quoted(XMLContent());
}

char TUndoWordDate::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    // The range is checked on the day number before the cast: 1899-12-29 is day -1 and is refused
    // instead of wrapping to 65535.
    if (!item.IsNull())
        SetValue(
            static_cast<std::uint16_t>(narrowed(dateFromText(item.Content), 65535, WordDateRange)));
    return end;
}

// Single -------------------------------------------------------------------------------------

void TUndoSingle::WriteStream(MemoryStream& s) {
    s.WriteSingle(FValue);
}

void TUndoSingle::ReadStream(MemoryStream& s) {
    const float v = s.ReadSingle();
    // The bytes are already consumed here, so the stream stands at the next value although this
    // one keeps what it had. The test has to precede CheckReadFinite, so that a not-a-number is
    // passed over and never handed to it.
    if (std::isnan(v)) return;
    CheckReadFinite(v);
    SetValue(v);
}

std::string TUndoSingle::XMLContent() const {
    return SingleToText(FValue);
}

char TUndoSingle::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    double v = 0;
    if (item.Quoted) throw JSONTypeError({}, TJSONKind::Number);
    if (!TryTextToFloat(item.Content, v))
        throw ConvertError("'" + item.Content + "' is not a valid floating point value");
    // The check is made on the narrowed value because a number can be finite as a double and still
    // too large for a float: 1e39 lies beyond the float limit of about 3.4e38.
    CheckReadFinite(static_cast<float>(v));
    SetValue(static_cast<float>(v));
    return end;
}

// Dates --------------------------------------------------------------------------------------

void TUndoDate::WriteStream(MemoryStream& s) {
    s.WriteDouble(FValue);
}
void TUndoDate::ReadStream(MemoryStream& s) {
    const double v = s.ReadDouble();
    CheckReadFinite(v);
    SetValue(v);
}
std::int32_t TUndoDate::AsInt() const {
    return static_cast<std::int32_t>(std::trunc(FValue));
}
std::string TUndoDate::XMLContent() const {
    return FValue == 0 ? std::string() : DateText(FValue);
}
// XMLContent is virtual, so TUndoDateTime gets its time of day into JSON through this method
// without overriding it.
std::string TUndoDate::JSONContent() const {
    return FValue == 0 ? "null" : quoted(XMLContent());
}

char TUndoDate::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (!item.IsNull()) SetValue(dateFromText(item.Content));
    return end;
}

std::string TUndoDateTime::XMLContent() const {
    return FValue == 0 ? std::string() : DateTimeText(FValue);
}

char TUndoDateTime::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    double value = dateFromText(item.Content);
    const std::string& text = item.Content;
    // Nineteen characters are a full "yyyy-mm-dd hh:mm:ss". A shorter text, such as one without
    // seconds, keeps the date only, and anything after the seconds is ignored.
    if (text.size() >= 19) {
        const double time = EncodeTime(toInteger(text.substr(11, 2)), toInteger(text.substr(14, 2)),
                                       toInteger(text.substr(17, 2)), 0);
        // In a negative day number the fraction still counts the time forward from midnight, so it
        // is subtracted: day -1 at 06:00 is -1.25. Adding it would give -0.75, whose whole part is
        // day 0.
        value = value >= 0 ? value + time : value - time;
    }
    SetValue(value);
    return end;
}

// Boolean and byte ---------------------------------------------------------------------------

void TUndoBoolean::WriteStream(MemoryStream& s) {
    s.WriteUInt8(FValue ? 1 : 0);
}
void TUndoBoolean::ReadStream(MemoryStream& s) {
    // Any byte other than 0 is true, but WriteStream writes 1, so a stored 2 comes back out as 1.
    SetValue(s.ReadUInt8() != 0);
}

char TUndoBoolean::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    // Only the bare words in lower case count; a quoted "true" or the number 1 raises the type
    // error.
    if (item.Quoted || (item.Content != "true" && item.Content != "false"))
        throw JSONTypeError({}, TJSONKind::Boolean);
    SetValue(item.Content == "true");
    return end;
}

void TUndoByte::WriteStream(MemoryStream& s) {
    s.WriteUInt8(FValue);
}
void TUndoByte::ReadStream(MemoryStream& s) {
    SetValue(s.ReadUInt8());
}
std::string TUndoByte::JSONContent() const {
    return labelled(std::to_string(FValue), AltLabel());
}
std::string TUndoByte::AltLabel() const {
    return FOnGetLabel ? FOnGetLabel(*this) : std::string();
}

char TUndoByte::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    // Stopping at the first character that is no digit drops a label: "3 (Name)" gives 3. An item
    // with no leading digit, a null among them, sets 0, whereas 256 is refused by narrowed.
    const std::string run = leadingRun(item.Content, [](char c) { return c >= '0' && c <= '9'; });
    SetValue(static_cast<std::uint8_t>(run.empty() ? 0 : narrowed(toInteger(run), 255, ByteRange)));
    return end;
}

// The item is still read in full, so that the stream moves past it.
char TUndoPointer::ReadJSON(MemoryStream& s) {
    JSONItem item;
    return ReadJSONItem(s, item);
}

}  // namespace verdane
