#include "Common/ZonedDates.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace verdane {

const ClassInfo& TUndoDate13::Info = RegisterClass<TUndoDate13>("TUndoDate13");
const ClassInfo& TSyncDate::Info = RegisterClass<TSyncDate>("TSyncDate");

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr long NativeOffsetSeconds = 13 * 3600;
constexpr double UnixEpochDay = 25569.0;  // 1970-01-01
// Moments outside the years 1 to 9999 are looked up at the nearer end of that range.
constexpr double FirstSecond = -62135596800.0;
constexpr double LastSecond = 253402300799.0;

// XML and log texts are the same on every computer.
const FormatSettings& invariantFormat() {
    static const FormatSettings settings;
    return settings;
}

// The computer zone's offset from UTC, in seconds, at a UTC moment.
long zoneOffsetAtUTC(double utcDay) {
    double seconds = (utcDay - UnixEpochDay) * SecondsPerDay;
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, FirstSecond, LastSecond);
    const auto time = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    if (!localtime_r(&time, &parts)) return 0;
    return parts.tm_gmtoff;
}

// The offset that turns a wall time of the computer's zone into UTC. Transitions lie more than
// two days apart, so the offsets a day either side are the only candidates.
long zoneOffsetForLocal(double localDay) {
    const long before = zoneOffsetAtUTC(localDay - 1);
    const long after = zoneOffsetAtUTC(localDay + 1);
    const auto fits = [localDay](long offset) {
        return zoneOffsetAtUTC(localDay - offset / SecondsPerDay) == offset;
    };
    if (fits(before)) return before;  // also the first occurrence of a repeated hour
    if (fits(after)) return after;
    return before;  // a skipped hour: the time moves forward by the skip
}

// A zone's distance from native time, in days.
constexpr double fromNative(long zoneOffsetSeconds) {
    return static_cast<double>(zoneOffsetSeconds - NativeOffsetSeconds) / SecondsPerDay;
}

constexpr double NativeToUTC = fromNative(0);

// Fixed-width decimal digits at `at`; false when any is not a digit or the text is short.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t k = at; k < at + count; ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
        value = value * 10 + (text[k] - '0');
    }
    return true;
}

// A date and time with its separators checked: "yyyy-mm-dd", "T", "hh:mm:ss" and an
// optional fraction of a second (digits past the milliseconds are dropped). Sets `end` to the
// position after it.
bool dateTimeAt(std::string_view text, double& value, std::size_t& end) {
    int year, month, day, hour, minute, second;
    if (!digitsAt(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !digitsAt(text, 5, 2, month) || text[7] != '-' || !digitsAt(text, 8, 2, day) ||
        text[10] != 'T' || !digitsAt(text, 11, 2, hour) || text[13] != ':' ||
        !digitsAt(text, 14, 2, minute) || text[16] != ':' || !digitsAt(text, 17, 2, second))
        return false;
    int millisecond = 0;
    end = 19;
    if (end < text.size() && text[end] == '.') {
        std::size_t k = end + 1;
        int scale = 100;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            millisecond += (text[k] - '0') * scale;
            scale /= 10;
            ++k;
        }
        if (k == end + 1) return false;
        end = k;
    }
    double date = 0;
    double time = 0;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, millisecond, time))
        return false;
    value = date >= 0 ? date + time : date - time;
    return true;
}

// The JSON text of a zoned date, read by position as the date kinds read theirs (separators
// unchecked): the date from characters 1-10, the time from 12-19 when the text reaches that
// far, and the milliseconds from 21-23 when a full stop stands at 20.
bool jsonDateTime(std::string_view text, double& value) {
    int year, month, day;
    double date = 0;
    if (!digitsAt(text, 0, 4, year) || !digitsAt(text, 5, 2, month) || !digitsAt(text, 8, 2, day) ||
        !TryEncodeDate(year, month, day, date))
        return false;
    double time = 0;
    if (text.size() >= 19) {
        int hour, minute, second, millisecond = 0;
        if (!digitsAt(text, 11, 2, hour) || !digitsAt(text, 14, 2, minute) ||
            !digitsAt(text, 17, 2, second))
            return false;
        if (text.size() >= 23 && text[19] == '.' && !digitsAt(text, 20, 3, millisecond)) return false;
        if (!TryEncodeTime(hour, minute, second, millisecond, time)) return false;
    }
    value = date >= 0 ? date + time : date - time;
    return true;
}

// An XML Schema dateTime after its "+" offset was cut off: "Z" or "-hh:mm" may follow.
bool xmlDateTime(std::string_view text, double& native) {
    double value = 0;
    std::size_t at = 0;
    if (!dateTimeAt(text, value, at)) return false;
    long offsetSeconds = NativeOffsetSeconds;
    if (at < text.size() && text[at] == 'Z') {
        offsetSeconds = 0;
        ++at;
    } else if (at < text.size() && text[at] == '-') {
        int hours, minutes;
        if (!digitsAt(text, at + 1, 2, hours) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !digitsAt(text, at + 4, 2, minutes) || hours > 14 || minutes > 59)
            return false;
        offsetSeconds = -(hours * 3600L + minutes * 60L);
        at += 6;
    }
    if (at != text.size()) return false;
    native = value - fromNative(offsetSeconds);
    return true;
}

std::string timeStampText(double value, std::string_view separator) {
    return FormatDateTime("yyyy-mm-dd", value, invariantFormat()) + std::string(separator) +
           FormatDateTime("hh:nn:ss.zzz", value, invariantFormat());
}

}  // namespace

// LocalTimeZoneGuard -------------------------------------------------------------------------

LocalTimeZoneGuard::LocalTimeZoneGuard(std::string_view zoneName) {
    const std::string name(zoneName);
    const char* folder = std::getenv("TZDIR");
    const std::filesystem::path file = std::filesystem::path(folder ? folder : "/usr/share/zoneinfo") / name;
    if (name.empty() || name.find("..") != std::string::npos || !std::filesystem::is_regular_file(file))
        throw Error("Unknown time zone " + name);
    const char* previous = std::getenv("TZ");
    m_hadPrevious = previous != nullptr;
    if (previous) m_previous = previous;
    setenv("TZ", name.c_str(), 1);
    tzset();
}

LocalTimeZoneGuard::~LocalTimeZoneGuard() {
    if (m_hadPrevious) setenv("TZ", m_previous.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

// TDateZone ----------------------------------------------------------------------------------

double TDateZone::Value() const {
    const double native = FParent->Value();
    switch (FZone) {
        case TZoneType::ztNative: return native;
        case TZoneType::ztUTC: return native + NativeToUTC;
        case TZoneType::ztSimple: return native + fromNative(zoneOffsetAtUTC(NowUTC()));
        case TZoneType::ztLocal: return native + fromNative(zoneOffsetAtUTC(native + NativeToUTC));
    }
    return native;
}

void TDateZone::SetValue(double x) {
    double native = x;
    switch (FZone) {
        case TZoneType::ztNative: break;
        case TZoneType::ztUTC: native = x - NativeToUTC; break;
        case TZoneType::ztSimple: native = x - fromNative(zoneOffsetAtUTC(NowUTC())); break;
        case TZoneType::ztLocal: native = x - fromNative(zoneOffsetForLocal(x)); break;
    }
    FParent->SetValue(native);
}

std::string TDateZone::DateAsString(TDateStringFormat format) const {
    if (FParent->IsZero()) return {};
    const double v = Value();
    if (format == TDateStringFormat::dsFormal) return FormatDateTime("dd mmm yy", v);
    const double daysAgo = std::trunc(Now()) - std::trunc(v);
    std::string text;
    if (daysAgo == -1) text = "tomorrow";
    else if (daysAgo == 0) text = "today";
    else if (daysAgo == 1) text = "yesterday";
    else text = FormatDateTime("ddd dd mmm yyyy", v);
    if (format == TDateStringFormat::dsFriendlyUpperCase && !text.empty() && text[0] >= 'a' &&
        text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string TDateZone::TimeAsString() const {
    if (FParent->IsZero()) return {};
    return FormatDateTime("h:nn am/pm", Value());
}

std::string TDateZone::DateTimeAsString(TDateStringFormat format) const {
    if (FParent->IsZero()) return {};
    return DateAsString(format) + " " + TimeAsString();
}

// TUndoDate13 --------------------------------------------------------------------------------

void TUndoDate13::SetToNow() {
    // The local clock written through the local view, taken from the universal clock so that
    // the repeated hour of a clock change cannot make it ambiguous.
    SetValue(NowUTC() - NativeToUTC);
}

void TUndoDate13::ConvertFromLocal() { FLocal.SetValue(FValue); }

std::string TUndoDate13::XMLString() const { return timeStampText(FValue, "T"); }

void TUndoDate13::SetXMLString(std::string_view text) {
    if (text.empty() || text.substr(0, 10) == "0001-01-01") {
        SetValue(0);
        return;
    }
    double native = 0;
    if (!xmlDateTime(text.substr(0, text.find('+')), native))
        throw ConvertError("'" + std::string(text) + "' is not a valid date and time");
    SetValue(native);
}

std::string TUndoDate13::TaggedXMLString(std::string_view tag) const {
    return "<" + std::string(tag) + ">" + XMLString() + "</" + std::string(tag) + ">";
}

std::string TUndoDate13::XMLContent() const {
    return FValue == 0 ? std::string() : timeStampText(FValue, " ");
}

std::string TUndoDate13::JSONContent() const {
    return FValue == 0 ? "null" : "\"" + XMLContent() + "\"";
}

char TUndoDate13::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    double value = 0;
    if (!jsonDateTime(item.Content, value))
        throw ConvertError("'" + item.Content + "' is not a valid date and time");
    SetValue(value);
    return end;
}

// TSyncDate ----------------------------------------------------------------------------------

const ChildTable& TSyncDate::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Field0", 0, &ChildOf<&TSyncDate::FSource>},
                                   {"Field1", 1, &ChildOf<&TSyncDate::FCurrent>}});
    return table;
}

bool TSyncDate::Changed() const {
    const double source = FSource.Value();
    const double current = FCurrent.Value();
    if (!(source > current)) return false;
    return std::round((source - current) * 24000000.0) != 1000000.0;
}

std::string TSyncDate::AsString() const {
    return "Source:" + FormatDateTime("dd-mmm-yy hh:nn", FSource.Value()) +
           " Current:" + FormatDateTime("dd-mmm-yy hh:nn", FCurrent.Value());
}

void TSyncDate::WriteStream(MemoryStream& s) {
    FSource.WriteStream(s);
    FCurrent.WriteStream(s);
}

void TSyncDate::ReadStream(MemoryStream& s) {
    FSource.ReadStream(s);
    FCurrent.ReadStream(s);
}

}  // namespace verdane
