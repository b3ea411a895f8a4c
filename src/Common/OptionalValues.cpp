/*
 * Implements values that may be absent as a flag child and a value child that change separately.
 * Setting a value through SetValue also raises the flag, so code that must leave the flag alone
 * writes to FValue directly. Text input first settles presence and then parses, while the legacy
 * streams carry flag and value in a fixed order, or the value alone with presence inferred from
 * it. Single values also share their format patterns through one process-wide set and have their
 * own JSON form.
 */
#include "Common/OptionalValues.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Strings.h"

#include <mutex>
#include <set>

namespace verdane {

const ClassInfo& TMissingObject::Info = RegisterClass<TMissingObject>("TMissingObject");
const ClassInfo& TMissingInteger::Info = RegisterClass<TMissingInteger>("TMissingInteger");
const ClassInfo& TMissingSingle::Info = RegisterClass<TMissingSingle>("TMissingSingle");

namespace {

// The format patterns of the single values, each kept once: their addresses stay put.
const std::string* internedFormat(std::string_view format) {
    static std::mutex guard;
    // A set never moves its elements and nothing is erased here, so the pointers handed out stay
    // valid while the set lives. The transparent comparison lets a string_view be looked up
    // without building a string first.
    static std::set<std::string, std::less<>> known;
    const std::lock_guard<std::mutex> held(guard);
    auto found = known.find(format);
    if (found == known.end()) found = known.emplace(format).first;
    return &*found;
}

}  // namespace

// TMissingObject -----------------------------------------------------------------------------

TMissingObject::TMissingObject(TUndoObject* parent) : TUndoObject(parent) {}

const ChildTable& TMissingObject::Children() {
    // Built once, on the first call, by extending the base class's table; the kinds extend this
    // one in the same way.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Exists", 0, &ChildOf<&TMissingObject::FExists>}});
    return table;
}

void TMissingObject::Change() {
    // The base runs first, so the tree has had its report by the time the handler is called.
    TUndoObject::Change();
    if (FOnChange) (*FOnChange)(*this);
}

const TMissingObject::TNotifyEvent& TMissingObject::OnChange() const {
    // Lets the getter return a reference even when no handler is set; callers can test it for
    // emptiness.
    static const TNotifyEvent none;
    return FOnChange ? *FOnChange : none;
}

void TMissingObject::SetOnChange(TNotifyEvent handler) {
    // An empty function removes the handler, so a non-null FOnChange always holds something
    // callable.
    if (handler)
        FOnChange = std::make_unique<TNotifyEvent>(std::move(handler));
    else
        FOnChange.reset();
}

std::string TMissingObject::AsString() const {
    throw AbstractError();
}

void TMissingObject::SetAsString(std::string_view) {
    throw AbstractError();
}

void TMissingObject::Assign(const TMissingObject& other) {
    SetExists(other.Exists());
}

void TMissingObject::WriteStream(MemoryStream& s) {
    FExists.WriteStream(s);
}

void TMissingObject::ReadStream(MemoryStream& s) {
    FExists.ReadStream(s);
}

bool TMissingObject::takePresenceFrom(std::string_view text) {
    // Trimming serves only this test; the caller goes on to parse the text as it was given.
    SetMissing(Trim(text).empty());
    return Exists();
}

float TMissingObject::singleFromText(std::string_view text) {
    double value = 0;
    if (!TryStrToFloat(text, value, CurrentFormat().DecimalSeparator))
        throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
    // Parsed in double precision and then narrowed, so the stored number is the nearest float to
    // what was typed: 0.1 is not held exactly.
    return static_cast<float>(value);
}

// TMissingInteger ----------------------------------------------------------------------------

const ChildTable& TMissingInteger::Children() {
    static const ChildTable table(TMissingObject::Children(),
                                  {{"Value", 1, &ChildOf<&TMissingInteger::FValue>}});
    return table;
}

void TMissingInteger::SetValue(std::int32_t v) {
    FValue.SetValue(v);
    SetExists(true);
}

void TMissingInteger::SetAsDate(double date) {
    // DateOf drops the time of day, so any moment of a day gives the same whole number.
    SetValue(DateOf(date));
}

std::string TMissingInteger::AsString() const {
    return Exists() ? FValue.AsString() : std::string();
}

void TMissingInteger::SetAsString(std::string_view text) {
    if (!takePresenceFrom(text)) return;
    int value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
    SetValue(value);
}

void TMissingInteger::Annul() {
    SetExists(false);
    // Written to FValue directly, since SetValue(0) would raise the flag again and turn the absent
    // value into an entered 0.
    FValue.SetValue(0);
}

void TMissingInteger::Assign(const TMissingObject& other) {
    // The number goes straight into FValue and the flag follows from other, so an absent 7 is
    // copied as an absent 7. A source of another kind passes on its flag only.
    if (const auto* same = dynamic_cast<const TMissingInteger*>(&other))
        FValue.SetValue(same->Value());
    TMissingObject::Assign(other);
}

void TMissingInteger::WriteStream(MemoryStream& s) {
    FExists.WriteStream(s);
    FValue.WriteStream(s);
}

void TMissingInteger::ReadStream(MemoryStream& s) {
    FExists.ReadStream(s);
    FValue.ReadStream(s);
}

void TMissingInteger::WriteValueOnly(MemoryStream& s) {
    FValue.WriteStream(s);
}

void TMissingInteger::ReadValueOnly(MemoryStream& s) {
    FValue.ReadStream(s);
    // With no flag in the stream, the sign decides: 5 reads as present, while 0 and -3 read as
    // absent, though the number read is kept in either case.
    SetExists(FValue.Value() > 0);
}

// TMissingSingle -----------------------------------------------------------------------------

const ChildTable& TMissingSingle::Children() {
    static const ChildTable table(TMissingObject::Children(),
                                  {{"Value", 1, &ChildOf<&TMissingSingle::FValue>}});
    return table;
}

TMissingSingle::TMissingSingle(TUndoObject* parent) : TMissingObject(parent) {
    // Looked up once for all objects, so constructing a value does not take the lock or search the
    // set each time.
    static const std::string* const initial = internedFormat("0");
    FFormat = initial;
}

void TMissingSingle::SetFormat(std::string_view format) {
    FFormat = internedFormat(format);
}

void TMissingSingle::SetValue(float v) {
    FValue.SetValue(v);
    SetExists(true);
}

std::string TMissingSingle::AsString() const {
    return Exists() ? FormatFloat(*FFormat, FValue.Value()) : std::string();
}

void TMissingSingle::SetAsString(std::string_view text) {
    // Blank text stops after clearing the flag, so the previous number survives underneath.
    if (takePresenceFrom(text)) SetValue(singleFromText(text));
}

void TMissingSingle::Annul() {
    SetExists(false);
    FValue.SetValue(0);
}

void TMissingSingle::Assign(const TMissingObject& other) {
    if (const auto* same = dynamic_cast<const TMissingSingle*>(&other))
        FValue.SetValue(same->Value());
    TMissingObject::Assign(other);
}

void TMissingSingle::WriteStream(MemoryStream& s) {
    FExists.WriteStream(s);
    FValue.WriteStream(s);
}

void TMissingSingle::ReadStream(MemoryStream& s) {
    FExists.ReadStream(s);
    FValue.ReadStream(s);
}

void TMissingSingle::WriteValueOnly(MemoryStream& s) {
    FValue.WriteStream(s);
}

void TMissingSingle::ReadValueOnly(MemoryStream& s) {
    FValue.ReadStream(s);
    SetExists(FValue.Value() > 0);
}

void TMissingSingle::WriteJSON(std::string& out, std::string_view tag, int indent,
                               std::string_view comma, std::string_view) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    out += pad;
    // Without a tag the value is written bare, with no name in front.
    if (!tag.empty()) {
        out += '"';
        out += tag;
        out += "\": ";
    }
    // A not-a-number counts as not 0, so it is kept with its flag.
    if (Exists() || !(FValue.Value() == 0)) {
        // An absent value that still holds a number lands here too: an absent 7 is written with
        // its flag and 7, so reading it back restores both.
        out += "{";
        out += LineEnd;
        out += pad + "  \"exists\": " + FExists.AsString() + ",";
        out += LineEnd;
        out += pad + "  \"value\": " + SingleToText(FValue.Value());
        out += LineEnd;
        out += pad + "}";
    } else {
        out += "null";
    }
    out += comma;
    out += LineEnd;
}

char TMissingSingle::ReadJSON(MemoryStream& s) {
    JSONItem item;
    // The answer for the caller is fixed here, from the first item read; the results of the later
    // reads are not used for it.
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) {
        // Null restores the same state as Annul: absent and 0.
        SetExists(false);
        FValue.SetValue(0);
        return end;
    }
    JSONItem key;
    // The key is read only to move past it. Position alone decides which child gets which value,
    // so this order must match WriteJSON.
    ReadJSONItem(s, key);
    FExists.ReadJSON(s);
    ReadJSONItem(s, key);
    FValue.ReadJSON(s);
    // The value's reader took this object's closing brace; the opening one is answered so that
    // the enclosing object reads on.
    return end;
}

}  // namespace verdane
