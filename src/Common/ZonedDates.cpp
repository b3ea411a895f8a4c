/*
 * Keeps moments as day counts fixed at UTC + 13 hours and converts them to and from universal
 * time, the computer's current offset and New Zealand wall time. The conversion happens in the
 * TDateZone views, which hold no value of their own: they read their parent TUndoDate13 and write
 * back through its SetValue. New Zealand offsets come from one NewZealandZone, parsed from the
 * system's zone file on first use and shared from then on. The text readers finish checking their
 * input before a value is stored, and TSyncDate compares two such dates to tell whether a source
 * is newer than its copy.
 */
#include "Common/ZonedDates.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace verdane {

const ClassInfo& TUndoDate13::Info = RegisterClass<TUndoDate13>("TUndoDate13");
const ClassInfo& TSyncDate::Info = RegisterClass<TSyncDate>("TSyncDate");

namespace {

constexpr double SecondsPerDay = 86400.0;
// The offset behind every stored value, 46800 seconds; another number here would change the
// meaning of dates already saved.
constexpr long NativeOffsetSeconds = 13 * 3600;
// Day 0 of the date values is 1899-12-30. Day 45000.5 is (45000.5 - 25569) * 86400 = 1678881600
// seconds after the epoch.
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
    // NaN would pass through clamp unchanged, and converting it to an integer is undefined, so it
    // is looked up as 1970; infinities are too.
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, FirstSecond, LastSecond);
    // Rounds down, not towards zero: half a second before 1970 belongs to second -1.
    const auto time = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    if (!localtime_r(&time, &parts)) return 0;
    return parts.tm_gmtoff;
}

// New Zealand time by the Pacific/Auckland rules of the system's time-zone database, whatever
// the computer's own zone: the transitions of the zone file, then the rule of its footer for
// later years. Without the file, the daylight rule by whole days (from the last Sunday of
// September to the first Sunday of April) stands in.
class NewZealandZone {
public:
    // A file that cannot be opened gives an empty text, which parse refuses; m_loaded is then
    // false and byWholeDays answers every call.
    NewZealandZone() {
        const char* folder = std::getenv("TZDIR");
        std::ifstream in(std::string(folder ? folder : "/usr/share/zoneinfo") + "/Pacific/Auckland",
                         std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        m_loaded = parse(bytes);
    }

    // Seconds east of UTC at a moment given in seconds since 1970 (UTC).
    long offsetAt(std::int64_t utc) const {
        if (!m_loaded) return byWholeDays(utc);
        // Before the first transition, or when the file has none, the file's first type applies.
        if (m_times.empty() || utc < m_times.front()) return m_firstOffset;
        if (utc >= m_times.back() && m_rule.valid) return ruleOffset(utc);
        // Finds the first transition later than utc; the one before it is in force, so a moment
        // equal to a transition already has the new offset. The test against front() above keeps
        // the index from falling below zero.
        const auto after = std::upper_bound(m_times.begin(), m_times.end(), utc);
        return m_offsets[static_cast<std::size_t>(after - m_times.begin()) - 1];
    }

private:
    // A yearly date as "M9.5.0/2" writes it: month, week of the month (5 means the last), weekday
    // with Sunday as 0, and seconds after midnight, which are 02:00 unless given.
    struct When {
        int month = 0, week = 0, weekday = 0;
        long time = 7200;
    };
    // Both offsets are seconds east of UTC. readRule sets valid last, once the whole text is
    // understood, and offsetAt ignores the rule until then.
    struct Rule {
        bool valid = false;
        long standard = 0, daylight = 0;
        When start, end;
    };

    // Days from 1970-01-01 to a Gregorian date, negative before it. The year is made to begin in
    // March, which puts the leap day at its end and lets one formula give the days before each
    // month; 400 years always have 146097 days. For 1970-01-01 the year becomes 1969, era 4 and
    // day 135080 of that era, and 4 * 146097 + 135080 - 719468 is 0.
    static std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
        y -= m <= 2;
        const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        const auto yoe = static_cast<unsigned>(y - era * 400);
        const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    }
    // The inverse of daysFromCivil, for the year alone. Months count from March here too, so
    // January and February (mp 10 and 11) belong to the next calendar year and add 1.
    static std::int64_t yearOfDays(std::int64_t z) {
        z += 719468;
        const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const auto doe = static_cast<unsigned>(z - era * 146097);
        const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const unsigned mp = (5 * doy + 2) / 153;
        return static_cast<std::int64_t>(yoe) + era * 400 + (mp >= 10 ? 1 : 0);
    }
    // Rounds down where C++ division rounds towards zero, so that second -1 falls on day -1 and
    // not on day 0.
    static std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    }
    // Seconds since 1970 of the local moment a rule names in a year.
    static std::int64_t localMoment(const When& when, std::int64_t year) {
        const std::int64_t first = daysFromCivil(year, static_cast<unsigned>(when.month), 1);
        // Sunday is 0. Adding 11 yields 4 for day 0 and keeps the sum positive when first % 7 is
        // negative.
        const int firstWeekday =
            static_cast<int>(((first % 7) + 11) % 7);  // 1970-01-01 was a Thursday
        // Week 5 may run past the end of the month; the loop below then steps back to the last
        // such weekday. September 2025 begins on a Monday (1), so its last Sunday is first
        // reckoned as 6 + 28 = 34 days after the 1st, then as 27, the 28th.
        std::int64_t day = (when.weekday - firstWeekday + 7) % 7 + 7 * (when.week - 1);
        const std::int64_t length = daysFromCivil(year + (when.month == 12),
                                                  static_cast<unsigned>(when.month % 12 + 1), 1) -
                                    first;
        while (day >= length) day -= 7;
        return (first + day) * 86400 + when.time;
    }
    // The start is written in standard time and the end in daylight time, so each is turned into
    // UTC with the offset in force just before it. In New Zealand the start falls later in the
    // year than the end, and daylight time then covers both ends of the year, hence the "or"
    // branch.
    long ruleOffset(std::int64_t utc) const {
        const std::int64_t year = yearOfDays(floorDiv(utc + m_rule.standard, 86400));
        const std::int64_t start = localMoment(m_rule.start, year) - m_rule.standard;
        const std::int64_t end = localMoment(m_rule.end, year) - m_rule.daylight;
        const bool daylight =
            start < end ? (utc >= start && utc < end) : (utc >= start || utc < end);
        return daylight ? m_rule.daylight : m_rule.standard;
    }
    // Takes the day in standard time (UTC + 12) and compares whole days, so both changes fall at
    // midnight standard time. The rule times of 0 make the divisions by 86400 exact.
    static long byWholeDays(std::int64_t utc) {
        const std::int64_t days = floorDiv(utc + 43200, 86400);
        const std::int64_t year = yearOfDays(days);
        const std::int64_t start = localMoment({9, 5, 0, 0}, year) / 86400;
        const std::int64_t end = localMoment({4, 1, 0, 0}, year) / 86400;
        return days >= start || days < end ? 46800 : 43200;
    }

    // Skips a zone name, in angle brackets or at least three letters long; the name itself is not
    // kept. The text is shortened only on success.
    static bool readName(std::string_view& text) {
        std::size_t k = 0;
        if (!text.empty() && text[0] == '<') {
            k = text.find('>');
            if (k == std::string_view::npos) return false;
            ++k;
        } else {
            while (k < text.size() &&
                   ((text[k] >= 'A' && text[k] <= 'Z') || (text[k] >= 'a' && text[k] <= 'z')))
                ++k;
            if (k < 3) return false;
        }
        text.remove_prefix(k);
        return true;
    }
    // [+-]hh[:mm[:ss]] in seconds.
    static bool readTime(std::string_view& text, long& seconds) {
        long sign = 1;
        if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
            sign = text[0] == '-' ? -1 : 1;
            text.remove_prefix(1);
        }
        long parts[3] = {0, 0, 0};
        for (int part = 0; part < 3; ++part) {
            if (part > 0) {
                if (text.empty() || text[0] != ':') break;
                text.remove_prefix(1);
            }
            std::size_t k = 0;
            // Takes at most three digits, which bounds the result. A fourth stays in the text,
            // where the caller's next step refuses it.
            while (k < text.size() && k < 3 && text[k] >= '0' && text[k] <= '9')
                parts[part] = parts[part] * 10 + (text[k++] - '0');
            if (k == 0) return false;
            text.remove_prefix(k);
        }
        seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
        return true;
    }
    static bool readWhen(std::string_view& text, When& when) {
        if (text.size() < 2 || text[0] != ',' || text[1] != 'M') return false;
        text.remove_prefix(2);
        int values[3] = {0, 0, 0};
        for (int part = 0; part < 3; ++part) {
            if (part > 0) {
                if (text.empty() || text[0] != '.') return false;
                text.remove_prefix(1);
            }
            std::size_t k = 0;
            while (k < text.size() && k < 2 && text[k] >= '0' && text[k] <= '9')
                values[part] = values[part] * 10 + (text[k++] - '0');
            if (k == 0) return false;
            text.remove_prefix(k);
        }
        when = {values[0], values[1], values[2], 7200};
        if (when.month < 1 || when.month > 12 || when.week < 1 || when.week > 5 || when.weekday > 6)
            return false;
        if (!text.empty() && text[0] == '/') {
            text.remove_prefix(1);
            if (!readTime(text, when.time)) return false;
        }
        return true;
    }
    // Each reader removes what it used from the front of the text. "NZST-12NZDT,M9.5.0,M4.1.0/3"
    // gives west = -43200, so standard is 43200 and daylight, with no offset of its own, 46800;
    // the start is at 02:00 and the end at 03:00. Offsets in this notation count westwards, hence
    // the changes of sign.
    static Rule readRule(std::string_view text) {
        Rule rule;
        long west = 0;
        if (!readName(text) || !readTime(text, west)) return rule;
        rule.standard = -west;
        rule.daylight = rule.standard + 3600;
        if (text.empty())
            return rule;  // no daylight time: a fixed offset after the last transition
        if (!readName(text)) return rule;
        if (!text.empty() && text[0] != ',') {
            if (!readTime(text, west)) return rule;
            rule.daylight = -west;
        }
        if (!readWhen(text, rule.start) || !readWhen(text, rule.end) || !text.empty()) return rule;
        rule.valid = true;
        return rule;
    }

    bool parse(const std::string& bytes) {
        auto count = [&bytes](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t k = 0; k < 4; ++k)
                value = value << 8 | static_cast<std::uint8_t>(bytes[at + k]);
            return static_cast<std::size_t>(value);
        };
        // From version 2 on, a second header and block with 64-bit times follow the first, then a
        // footer. Version 1 files have neither and are refused.
        if (bytes.size() < 44 || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2') return false;
        // Length of the data behind a header: a time and a type index for each transition, 6 bytes
        // for each type, the abbreviations, the leap seconds and two sets of one-byte flags. Times
        // take 4 bytes in the first block and 8 in the second.
        const auto blockSize = [&count](std::size_t at, std::size_t timeSize) {
            return count(at + 32) * timeSize + count(at + 32) + count(at + 36) * 6 +
                   count(at + 40) + count(at + 28) * (timeSize + 4) + count(at + 24) +
                   count(at + 20);
        };
        const std::size_t second = 44 + blockSize(0, 4);
        if (bytes.size() < second + 44 || bytes.compare(second, 4, "TZif") != 0) return false;
        const std::size_t times = count(second + 32);
        const std::size_t types = count(second + 36);
        // Without a type there would be no offsets[0] to take below. The upper limits refuse
        // absurd counts before memory is set aside for them, and a one-byte index cannot reach
        // past 256 types.
        if (types == 0 || times > 10000 || types > 256) return false;
        std::size_t at = second + 44;
        if (bytes.size() < at + blockSize(second, 8)) return false;
        std::vector<long> offsets(types);
        // The 8-byte times and the one-byte type indexes come first, hence times * 9.
        const std::size_t typeAt = at + times * 9;
        for (std::size_t k = 0; k < types; ++k) {
            // count returns an unsigned number; the cast restores the sign of offsets west of UTC.
            const auto value = static_cast<std::int32_t>(count(typeAt + 6 * k));
            offsets[k] = value;
        }
        for (std::size_t k = 0; k < times; ++k) {
            std::int64_t value = 0;
            for (std::size_t b = 0; b < 8; ++b)
                value = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << 8 |
                                                  static_cast<std::uint8_t>(bytes[at + 8 * k + b]));
            const auto type = static_cast<std::uint8_t>(bytes[at + times * 8 + k]);
            // The vectors may be partly filled at this point; m_loaded is then false, and offsetAt
            // does not look at them.
            if (type >= types) return false;
            m_times.push_back(value);
            m_offsets.push_back(offsets[type]);
        }
        m_firstOffset = offsets[0];
        // The footer is a line between two newlines. If it is absent or not understood, the rule
        // stays invalid and the last transition's offset holds for all later moments.
        const std::size_t footer = at + blockSize(second, 8);
        if (footer < bytes.size() && bytes[footer] == '\n') {
            const std::size_t end = bytes.find('\n', footer + 1);
            if (end != std::string::npos)
                m_rule = readRule(std::string_view(bytes).substr(footer + 1, end - footer - 1));
        }
        return true;
    }

    bool m_loaded = false;
    // Transition moments in UTC seconds, ascending as the file format requires; the binary search
    // in offsetAt depends on that order. The offset starting at each has the same index in
    // m_offsets.
    std::vector<std::int64_t> m_times;
    std::vector<long> m_offsets;
    long m_firstOffset = 0;
    Rule m_rule;
};

long newZealandOffsetAtUTC(double utcDay) {
    // Built on the first call and kept, so a later change of TZDIR does not affect it.
    static const NewZealandZone zone;
    double seconds = (utcDay - UnixEpochDay) * SecondsPerDay;
    if (!std::isfinite(seconds)) seconds = 0;
    seconds = std::clamp(seconds, FirstSecond, LastSecond);
    return zone.offsetAt(static_cast<std::int64_t>(std::floor(seconds)));
}

// The offset that turns a wall time of New Zealand into UTC. Transitions lie more than two days
// apart, so the offsets a day either side are the only candidates.
long zoneOffsetForLocal(double localDay) {
    // On 28 September 2025 the clocks skip from 02:00 to 03:00, so for 02:30 before is 43200 and
    // after 46800. Less 12 hours it is 14:30 UTC, already daylight time; less 13 hours it is 13:30
    // UTC, still standard time. Neither fits, and before makes it read back as 03:30.
    const long before = newZealandOffsetAtUTC(localDay - 1);
    const long after = newZealandOffsetAtUTC(localDay + 1);
    const auto fits = [localDay](long offset) {
        return newZealandOffsetAtUTC(localDay - offset / SecondsPerDay) == offset;
    };
    if (fits(before)) return before;  // also the first occurrence of a repeated hour
    if (fits(after)) return after;
    return before;  // a skipped hour: the time moves forward by the skip
}

// A zone's distance from native time, in days.
constexpr double fromNative(long zoneOffsetSeconds) {
    // New Zealand standard time gives (43200 - 46800) / 86400, one hour behind. Add the result to
    // a native value to reach the zone, subtract it to come back.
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
    // The length is tested ahead of text[4], so the single characters read after it lie within the
    // text.
    if (!digitsAt(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !digitsAt(text, 5, 2, month) || text[7] != '-' || !digitsAt(text, 8, 2, day) ||
        text[10] != 'T' || !digitsAt(text, 11, 2, hour) || text[13] != ':' ||
        !digitsAt(text, 14, 2, minute) || text[16] != ':' || !digitsAt(text, 17, 2, second))
        return false;
    int millisecond = 0;
    end = 19;
    if (end < text.size() && text[end] == '.') {
        std::size_t k = end + 1;
        // The weight falls to 10, 1 and then 0: ".5" gives 500 and ".1239" gives 123, without
        // rounding.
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
    if (!TryEncodeDate(year, month, day, date) ||
        !TryEncodeTime(hour, minute, second, millisecond, time))
        return false;
    // Before day 0 the time counts away from zero: 06:00 on day -1 is -1.25, not -0.75.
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
        // With fewer than 23 characters there is no room for three digits, and the milliseconds
        // stay 0.
        if (text.size() >= 23 && text[19] == '.' && !digitsAt(text, 20, 3, millisecond))
            return false;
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
    // Without a suffix the text is native time and fromNative gives 0. "2024-01-10T06:00:00-05:00"
    // has the offset -18000, so fromNative is -64800 / 86400 = -0.75 and the native value lies 18
    // hours later, at the midnight that begins 11 January.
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
    const std::filesystem::path file =
        std::filesystem::path(folder ? folder : "/usr/share/zoneinfo") / name;
    // Checked before the environment is touched: a constructor that throws runs no destructor, so
    // an earlier change of TZ would remain.
    if (name.empty() || name.find("..") != std::string::npos ||
        !std::filesystem::is_regular_file(file))
        throw Error("Unknown time zone " + name);
    const char* previous = std::getenv("TZ");
    m_hadPrevious = previous != nullptr;
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (previous) m_previous = previous;
    // TZ belongs to the whole process, so nested guards must end in reverse order for each to
    // restore what it found.
    setenv("TZ", name.c_str(), 1);
    tzset();
    ClockZoneChanged();
}

LocalTimeZoneGuard::~LocalTimeZoneGuard() {
    // The C library treats an unset TZ differently from an empty one, so an unset one is removed
    // again.
    if (m_hadPrevious)
        setenv("TZ", m_previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ClockZoneChanged();
}

// TDateZone ----------------------------------------------------------------------------------

double TDateZone::Value() const {
    // A zero date gets no special treatment here: its UTC view is -13/24. Test IsZero before using
    // a view's number.
    const double native = FParent->Value();
    switch (FZone) {
        case TZoneType::ztNative:
            return native;
        case TZoneType::ztUTC:
            return native + NativeToUTC;
        case TZoneType::ztSimple:
            return native + fromNative(zoneOffsetAtUTC(NowUTC()));
        case TZoneType::ztLocal:
            // The lookup uses the UTC moment, which no clock change can make ambiguous. Native
            // 13:00 on 1 July 2025 is 00:00 UTC, in standard time, and shows as 12:00.
            return native + fromNative(newZealandOffsetAtUTC(native + NativeToUTC));
    }
    return native;
}

// Writing 0 through the UTC view stores 13/24, not the zero that means no date; SetToZero is the
// way to clear.
void TDateZone::SetValue(double x) {
    double native = x;
    switch (FZone) {
        case TZoneType::ztNative:
            break;
        case TZoneType::ztUTC:
            native = x - NativeToUTC;
            break;
        case TZoneType::ztSimple:
            native = x - fromNative(zoneOffsetAtUTC(NowUTC()));
            break;
        case TZoneType::ztLocal:
            native = x - fromNative(zoneOffsetForLocal(x));
            break;
    }
    FParent->SetValue(native);
}

std::string TDateZone::DateAsString(TDateStringFormat format) const {
    if (FParent->IsZero()) return {};
    const double v = Value();
    if (format == TDateStringFormat::dsFormal) return FormatDateTime("dd mmm yy", v);
    // Counts calendar days, not spans of 24 hours: at 45000.9 a date of 45001.1 gives -1 and reads
    // "tomorrow", though it is less than five hours away.
    const double daysAgo = std::trunc(Now()) - std::trunc(v);
    std::string text;
    if (daysAgo == -1)
        text = "tomorrow";
    else if (daysAgo == 0)
        text = "today";
    else if (daysAgo == 1)
        text = "yesterday";
    else
        text = FormatDateTime("ddd dd mmm yyyy", v);
    // Raises only a plain a to z; a regional name that begins with another character stays as it
    // is.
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

void TUndoDate13::ConvertFromLocal() {
    // Run this once for a value: a winter 12:00 becomes 13:00, and a second call would make it
    // 14:00.
    FLocal.SetValue(FValue);
}

std::string TUndoDate13::XMLString() const {
    return timeStampText(FValue, "T");
}

void TUndoDate13::SetXMLString(std::string_view text) {
    if (text.empty() || text.substr(0, 10) == "0001-01-01") {
        SetValue(0);
        return;
    }
    double native = 0;
    // Without a "+", find gives npos and substr keeps the whole text. The error quotes the uncut
    // text.
    if (!xmlDateTime(text.substr(0, text.find('+')), native))
        throw ConvertError("'" + std::string(text) + "' is not a valid date and time");
    SetValue(native);
}

std::string TUndoDate13::TaggedXMLString(std::string_view tag) const {
    return "<" + std::string(tag) + ">" + XMLString() + "</" + std::string(tag) + ">";
}

// A whole day is written as the date kind writes its dates; a time of day is kept where there is
// one, so that no moment written loses its hour.
std::string TUndoDate13::XMLContent() const {
    if (FValue == 0) return {};
    if (FValue == std::trunc(FValue)) return DateText(FValue);
    return timeStampText(FValue, " ");
}

std::string TUndoDate13::JSONContent() const {
    return FValue == 0 ? "null" : "\"" + XMLContent() + "\"";
}

char TUndoDate13::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    if (item.IsNull()) return end;
    double value = 0;
    // An offset written after the time is not looked at; the value is stored as native time, which
    // is what JSONContent writes.
    if (!jsonDateTime(item.Content, value))
        throw ConvertError("'" + item.Content + "' is not a valid date and time");
    SetValue(value);
    return end;
}

// TSyncDate ----------------------------------------------------------------------------------

const ChildTable& TSyncDate::Children() {
    // The source comes first here and in the stream, although FCurrent is declared before FSource.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Field0", 0, &ChildOf<&TSyncDate::FSource>},
                                   {"Field1", 1, &ChildOf<&TSyncDate::FCurrent>}});
    return table;
}

bool TSyncDate::Changed() const {
    const double source = FSource.Value();
    const double current = FCurrent.Value();
    // The negated comparison makes a NaN on either side count as unchanged.
    if (!(source > current)) return false;
    // A day is 24000000 units, so an hour is 1000000 and one unit 3.6 ms. Two hours newer gives
    // 2000000, a change; exactly one hour gives 1000000, none.
    return Round((source - current) * 24000000.0) != 1000000;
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
    // Must follow the order of WriteStream; nothing here marks which date is which, so a swap
    // would exchange them unnoticed.
    FSource.ReadStream(s);
    FCurrent.ReadStream(s);
}

}  // namespace verdane
