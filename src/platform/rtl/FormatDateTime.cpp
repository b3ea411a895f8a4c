/*
 * Turns a date and time held as a double into text by walking a pattern one token at a time. The
 * value is split once into calendar and clock fields, and the walk then reads those fields and the
 * format settings while adding to a single output string. Tokens that stand for a whole configured
 * format make the walk call itself on that format, with a depth count that ends the recursion.
 * Twelve-hour display depends on an am/pm marker, which is looked for ahead of an hour and also
 * remembered once written.
 */
#include "platform/rtl/FormatDateTime.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <cctype>

namespace verdane {

namespace {

// Nested formats (a "c" or "ddddd" inside ShortDateFormat) stop at this depth, so a settings
// format naming itself cannot recurse without end.
constexpr int MaxNesting = 2;

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which a plain char can hold for bytes above 127.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Only the text is upper-cased, so `prefix` must be given in capitals. `at` must not exceed the
// text's size, or the unsigned subtraction would wrap and let the loop read past the end.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (upper(text[at + i]) != prefix[i]) return false;
    return true;
}

// Pads with zeros on the left but never cuts: 7 with two digits gives "07", while 12 with one
// digit stays "12".
void appendNumber(std::string& out, int number, int minimumDigits) {
    std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, minimumDigits - digits.size(), '0');
    out += digits;
}

class DateTimeWriter {
public:
    // The settings are kept by reference, so they must outlive the writer.
    DateTimeWriter(double dateTime, const FormatSettings& settings) : m_settings(settings) {
        DecodeDateTime(dateTime, m_year, m_month, m_day, m_hour, m_minute, m_second, m_millisecond);
        m_dayOfWeek = DayOfWeek(dateTime);
    }

    // The state below belongs to one call: a nested format starts with no previous token and
    // decides on its own between twelve and twenty-four hours. An empty nested format writes
    // nothing.
    void append(std::string_view format, std::string& out, int depth) {
        if (depth >= MaxNesting) return;
        char lastToken = ' ';
        bool isTwelveHour = false;
        std::size_t i = 0;
        while (i < format.size()) {
            const char starter = format[i++];
            char token = upper(starter);
            if (token >= 'A' && token <= 'Z') {
                // "m" right after an hour means minutes; literals in between do not count.
                if (token == 'M' && lastToken == 'H') token = 'N';
                // Holds the token after the change above, so in "hh:mm mm" the first "mm" is
                // minutes and the second, now following minutes, is the month again.
                lastToken = token;
            }
            // Letters repeat as a run of the very same character ("Dd" is two tokens).
            const auto runLength = [&] {
                // On entry `i` is already one past the starter, hence the 1 added to the count.
                // Moving `i` past the run is as important as the count: without it the rest of the
                // run would be read as further tokens.
                std::size_t end = i;
                while (end < format.size() && format[end] == starter) ++end;
                const int count = static_cast<int>(end - i) + 1;
                i = end;
                return count;
            };
            switch (token) {
                case 'Y': {
                    const int count = runLength();
                    // One or two letters give the year within its century, so 2005 becomes "05";
                    // three or more give "2005".
                    if (count <= 2)
                        appendNumber(out, m_year % 100, 2);
                    else
                        appendNumber(out, m_year, 4);
                    break;
                }
                case 'M': {
                    const int count = runLength();
                    if (count <= 2)
                        appendNumber(out, m_month, count);
                    else if (count == 3)
                        out += m_settings.ShortMonthNames[m_month - 1];
                    else
                        out += m_settings.LongMonthNames[m_month - 1];
                    break;
                }
                case 'D': {
                    const int count = runLength();
                    if (count <= 2)
                        appendNumber(out, m_day, count);
                    else if (count == 3)
                        out += m_settings.ShortDayNames[m_dayOfWeek - 1];
                    else if (count == 4)
                        out += m_settings.LongDayNames[m_dayOfWeek - 1];
                    else if (count == 5)
                        append(m_settings.ShortDateFormat, out, depth + 1);
                    else
                        append(m_settings.LongDateFormat, out, depth + 1);
                    break;
                }
                case 'H': {
                    const int count = runLength();
                    // The search starts after this run of hour letters and stops at the next hour,
                    // so each hour is judged by what follows it. For 15:04, "h:nn - h:nn am/pm"
                    // gives "15:04 - 3:04 pm". Once true, the flag holds for the rest of this
                    // format.
                    if (!isTwelveHour) isTwelveHour = hasAmPmAhead(format, i);
                    int hour = m_hour;
                    if (isTwelveHour) {
                        // Midnight shows as 12 and 13 as 1, while noon stays 12.
                        if (hour == 0)
                            hour = 12;
                        else if (hour > 12)
                            hour -= 12;
                    }
                    appendNumber(out, hour, count > 2 ? 2 : count);
                    break;
                }
                case 'N': {
                    const int count = runLength();
                    appendNumber(out, m_minute, count > 2 ? 2 : count);
                    break;
                }
                case 'S': {
                    const int count = runLength();
                    appendNumber(out, m_second, count > 2 ? 2 : count);
                    break;
                }
                case 'Z': {
                    const int count = runLength();
                    // The count sets only the padding: 7 milliseconds is "7" for "z" and "007" for
                    // "zzz", and 123 is written in full even for "z".
                    appendNumber(out, m_millisecond, count > 3 ? 3 : count);
                    break;
                }
                case 'T': {
                    const int count = runLength();
                    append(count == 1 ? m_settings.ShortTimeFormat : m_settings.LongTimeFormat, out,
                           depth + 1);
                    break;
                }
                case 'A':
                    // The marker may mix different letters, so it is matched from its own first
                    // character, at `i - 1`, instead of being counted as a run.
                    i = appendAmPm(format, i - 1, out, isTwelveHour);
                    break;
                case 'C':
                    // The count is not used, but the call skips repeated letters, so "cc" writes
                    // the date once.
                    runLength();
                    append(m_settings.ShortDateFormat, out, depth + 1);
                    // Milliseconds are not looked at: a value half a second past midnight is
                    // written as a date alone.
                    if (m_hour != 0 || m_minute != 0 || m_second != 0) {
                        out += ' ';
                        append(m_settings.LongTimeFormat, out, depth + 1);
                    }
                    break;
                case '/':
                    // A null separator stands for none, and the "/" then leaves no trace in the
                    // output.
                    if (m_settings.DateSeparator != '\0') out += m_settings.DateSeparator;
                    break;
                case ':':
                    if (m_settings.TimeSeparator != '\0') out += m_settings.TimeSeparator;
                    break;
                case '\'':
                case '"': {
                    // Only the same kind of quote closes the literal, so the other kind can appear
                    // inside it as text. An unclosed literal runs to the end of the format.
                    const std::size_t close = format.find(starter, i);
                    const std::size_t end = close == std::string_view::npos ? format.size() : close;
                    out.append(format.substr(i, end - i));
                    i = end == format.size() ? end : end + 1;
                    break;
                }
                default:
                    // Writes the character as it stood in the format, not its upper-cased token;
                    // letters with no meaning here end up here too.
                    out += starter;
                    break;
            }
        }
    }

private:
    // Whether an am/pm marker follows the hour before the next hour, outside quotes.
    static bool hasAmPmAhead(std::string_view format, std::size_t from) {
        bool isQuoted = false;
        for (std::size_t i = from; i < format.size(); ++i) {
            const char c = format[i];
            if (c == '\'' || c == '"') {
                isQuoted = !isQuoted;
            } else if (!isQuoted && (c == 'A' || c == 'a')) {
                return startsWithNoCase(format, i, "AM/PM") || startsWithNoCase(format, i, "A/P") ||
                       startsWithNoCase(format, i, "AMPM");
            } else if (c == 'H' || c == 'h') {
                return false;
            }
        }
        return false;
    }

    // Writes the marker starting at `at` and answers where the format continues. "am/pm" and
    // "a/p" take their letters, in their case, from the format itself; "ampm" takes the strings
    // of the settings; "aaa" and "aaaa" are day names.
    std::size_t appendAmPm(std::string_view format, std::size_t at, std::string& out,
                           bool& isTwelveHour) const {
        // Noon counts as pm and midnight as am.
        const bool isAfternoon = m_hour >= 12;
        if (startsWithNoCase(format, at, "AM/PM")) {
            // The halves of "am/pm" start at offsets 0 and 3, so "Am/Pm" gives "Pm" in the
            // afternoon.
            out.append(format.substr(at + (isAfternoon ? 3 : 0), 2));
            // Makes hours that come after the marker twelve-hour as well, since the search ahead
            // of an hour cannot see a marker already passed.
            isTwelveHour = true;
            return at + 5;
        }
        if (startsWithNoCase(format, at, "A/P")) {
            out += format[at + (isAfternoon ? 2 : 0)];
            isTwelveHour = true;
            return at + 3;
        }
        if (startsWithNoCase(format, at, "AMPM")) {
            out += isAfternoon ? m_settings.TimePMString : m_settings.TimeAMString;
            isTwelveHour = true;
            return at + 4;
        }
        // Must be tested before the three-letter form, which also matches the start of "aaaa" and
        // would leave a stray "a" behind.
        if (startsWithNoCase(format, at, "AAAA")) {
            out += m_settings.LongDayNames[m_dayOfWeek - 1];
            return at + 4;
        }
        if (startsWithNoCase(format, at, "AAA")) {
            out += m_settings.ShortDayNames[m_dayOfWeek - 1];
            return at + 3;
        }
        // An "a" that begins no marker is plain text. Stepping by one keeps the walk moving
        // forward.
        out += format[at];
        return at + 1;
    }

    const FormatSettings& m_settings;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    int m_millisecond = 0;
    // Counted from 1, like the month, so 1 is subtracted to index the name tables.
    int m_dayOfWeek = 1;
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, double dateTime) {
    return FormatDateTime(pattern, dateTime, CurrentFormat());
}

std::string FormatDateTime(std::string_view pattern, double dateTime,
                           const FormatSettings& settings) {
    std::string out;
    DateTimeWriter writer(dateTime, settings);
    // An empty pattern means "c": the short date, followed by the long time unless the time is
    // midnight.
    writer.append(pattern.empty() ? std::string_view("c") : pattern, out, 0);
    return out;
}

}  // namespace verdane
