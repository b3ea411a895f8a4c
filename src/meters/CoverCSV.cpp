/*
 * Turns CSV text into columns for the user to label, then into records, and reads days, covers and
 * paddock numbers from their text. LoadFromFile reads about as much as the first three lines need;
 * LoadFields builds the columns from them, the caller sets their kinds, and LoadRecords fetches
 * any unread rest before splitting each line by those kinds. The lines are kept in CSV, each ended
 * by one LF, and m_unreadFile holds the path for as long as part of the file is unread. The value
 * parsers answer unreadable text with 0 or false, while the file reading and its checks throw.
 */
#include "meters/CoverCSV.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace verdane::meters {

namespace {

bool csvIsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool csvIsLetter(char c) {
    // Bytes from 0x80 up count as letters, so month names and units may start with a non-ASCII
    // letter in UTF-8. The cast is needed where char is signed, as such bytes would be negative.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Digits read as a number; false when empty, not all digits or beyond 32 bits.
bool csvDigitsValue(std::string_view text, int& value) {
    // Ten digits are enough for any 32-bit value and cannot overflow the 64-bit sum. 2147483647
    // passes, while 2147483648 is refused below. The caller's value is left alone on failure.
    if (text.empty() || text.size() > 10) return false;
    std::int64_t v = 0;
    for (const char c : text) {
        if (!csvIsDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<int>(v);
    return true;
}

// A month number or an English or settings month name (short or long, any case).
bool csvMonthValue(std::string_view text, int& month) {
    // A text of digits is decided here: "3" is March, and "13" is refused without trying the
    // names.
    if (csvDigitsValue(text, month)) return month >= 1 && month <= 12;
    static const FormatSettings english;
    // The names of the current settings are tried before the English ones, so a file with English
    // months can be read under other settings too.
    const FormatSettings* const sources[] = {&CurrentFormat(), &english};
    for (const FormatSettings* settings : sources)
        for (int m = 0; m < 12; ++m) {
            const std::size_t i = static_cast<std::size_t>(m);
            if (SameText(text, settings->ShortMonthNames[i]) ||
                SameText(text, settings->LongMonthNames[i])) {
                month = m + 1;
                return true;
            }
        }
    return false;
}

bool csvYearValue(std::string_view text, int& year) {
    if (text.size() != 2 && text.size() != 4) return false;
    if (!csvDigitsValue(text, year)) return false;
    // Two digits below 80 belong to the 2000s and the rest to the 1900s: "79" is 2079 and "80" is
    // 1980.
    if (text.size() == 2) year += year < 80 ? 2000 : 1900;
    return true;
}

// Splits at any of the separators; empty parts are kept.
std::vector<std::string_view> csvParts(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so that the last part is pushed as well. "5/3/" gives "5", "3"
    // and an empty part, and an empty text gives one empty part.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool csvEncode(int year, int month, int day, std::int32_t& result) {
    double date = 0.0;
    // This is where a combination such as 31 February is turned down; the parsers above it check
    // only the form and the month's range.
    if (!TryEncodeDate(year, month, day, date)) return false;
    result = static_cast<std::int32_t>(date);
    return true;
}

// The settings' short date: day, month and year in the format's order, split at its separator.
bool csvShortDate(std::string_view text, std::int32_t& result) {
    const FormatSettings& settings = CurrentFormat();
    // Keeps the first appearance of each letter: "dd/MM/yyyy" becomes "dmy" and "M/d/yyyy" becomes
    // "mdy". Lower case comes first so that "MM" counts as the month.
    std::string order;
    for (const char c : LowerCase(settings.ShortDateFormat))
        if ((c == 'd' || c == 'm' || c == 'y') && order.find(c) == std::string::npos) order += c;
    if (order.size() != 3) return false;
    const std::vector<std::string_view> parts =
        csvParts(text, std::string_view(&settings.DateSeparator, 1));
    if (parts.size() != 3) return false;
    int day = 0;
    int month = 0;
    int year = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each part is read as the letter at its place says. With "/" as separator, "5/3/24" is 5
        // March 2024 under "dmy" and 3 May 2024 under "mdy".
        const bool ok = order[i] == 'd'   ? csvDigitsValue(parts[i], day)
                        : order[i] == 'm' ? csvMonthValue(parts[i], month)
                                          : csvYearValue(parts[i], year);
        if (!ok) return false;
    }
    return csvEncode(year, month, day, result);
}

// "dd mmm yy", also with hyphens ("5-Mar-2024").
bool csvNamedMonthDate(std::string_view text, std::int32_t& result) {
    std::vector<std::string_view> parts = csvParts(text, " -");
    // Dropping empty parts allows repeated blanks and " - " between the parts. It also makes the
    // front() call below valid.
    std::erase_if(parts, [](std::string_view part) { return part.empty(); });
    if (parts.size() != 3) return false;
    int day = 0;
    int month = 0;
    int year = 0;
    // The letter test keeps "5-3-2024" out, which csvMonthValue would otherwise accept with 3 as
    // the month; this form is meant for names only.
    if (!csvDigitsValue(parts[0], day) || !csvIsLetter(parts[1].front()) ||
        !csvMonthValue(parts[1], month) || !csvYearValue(parts[2], year))
        return false;
    return csvEncode(year, month, day, result);
}

bool csvIsoDate(std::string_view text, std::int32_t& result) {
    const std::vector<std::string_view> parts = csvParts(text, "-");
    int day = 0;
    int month = 0;
    int year = 0;
    // The first part must have four digits, so "2024-03-05" is read and "24-03-05" is not.
    if (parts.size() != 3 || parts[0].size() != 4 || !csvDigitsValue(parts[0], year) ||
        !csvDigitsValue(parts[1], month) || !csvDigitsValue(parts[2], day))
        return false;
    return csvEncode(year, month, day, result);
}

// The text without a time of day: from the blank or "T" before the first ":" on.
std::string_view csvWithoutTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return text;
    // In "2024-03-05T14:30" the last "T" before the colon is at index 10, which leaves
    // "2024-03-05". A text with a colon but no blank or "T" before it is returned whole.
    const std::size_t cut = text.find_last_of(" T", colon);
    return cut == std::string_view::npos ? text : Trim(text.substr(0, cut));
}

}  // namespace

// afterFieldsEdit finds a kind by comparing these texts, so each kind needs a caption of its own.
const char* VerdaneFieldCaption(TVerdaneField field) {
    switch (field) {
        case TVerdaneField::vfNone:
            return "Ignore";
        case TVerdaneField::vfPaddock:
            return "Paddock Name";
        case TVerdaneField::vfDate:
            return "Date";
        case TVerdaneField::vfCover:
            return "Cover";
    }
    return "Ignore";
}

TCSVField& TCSVFieldList::Add() {
    // Each field is allocated separately, so a reference handed out stays valid when the list
    // grows.
    m_fields.push_back(std::make_unique<TCSVField>());
    return *m_fields.back();
}

bool TCSVFieldList::FieldUsed(TVerdaneField field) const {
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [field](const auto& f) { return f->VerdaneField == field; });
}

bool TCSVFieldList::Ready(bool fixedDate) const {
    return FieldUsed(TVerdaneField::vfPaddock) && FieldUsed(TVerdaneField::vfCover) &&
           (fixedDate || FieldUsed(TVerdaneField::vfDate));
}

std::int32_t TCSVRecord::PaddockNumber() const {
    // Only digits at the very end count: "Paddock 012" gives 12, while "12A" and "North" give 0,
    // which callers read as no number.
    std::size_t start = PaddockName.size();
    while (start > 0 && csvIsDigit(PaddockName[start - 1])) --start;
    int value = 0;
    std::string_view digits(PaddockName);
    digits = digits.substr(start);
    // Leading zeros do not count towards the length.
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return csvDigitsValue(digits, value) ? value : 0;
}

std::int32_t TCSVRecord::DateAsInt() const {
    const std::string_view text = csvWithoutTime(Trim(Date));
    if (text.empty()) return 0;
    std::int32_t day = 0;
    // The settings' own date format goes first, so a text that fits several forms is read in the
    // user's order of day and month.
    if (csvShortDate(text, day) || csvNamedMonthDate(text, day) || csvIsoDate(text, day))
        return day;
    double number = 0.0;
    // A plain number is taken as a day number, and its fraction as a time of day to drop: 45356.75
    // gives 45356. The range test precedes the cast because converting a double beyond 32 bits is
    // undefined.
    if (TryTextToFloat(text, number) && std::isfinite(number) &&
        number > std::numeric_limits<std::int32_t>::min() &&
        number < std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(std::floor(number));
    return 0;
}

std::int32_t TCSVRecord::CoverAsInt() const {
    const FormatSettings& settings = CurrentFormat();
    std::string_view text = Trim(Cover);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Collects the number with "." as decimal mark, whatever the settings use. With "," for
    // thousands and "." for decimals, "2,450.5 kg" becomes "2450.5" and is rounded to 2450. A
    // leading minus ends the loop before any digit, so negative covers give 0.
    std::string number;
    std::size_t at = 0;
    bool anyDigit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (csvIsDigit(c)) {
            number += c;
            anyDigit = true;
        } else if (c == settings.ThousandSeparator && anyDigit && at + 1 < text.size() &&
                   csvIsDigit(text[at + 1]) && number.find('.') == std::string::npos) {
            continue;
        } else if (c == settings.DecimalSeparator && number.find('.') == std::string::npos) {
            number += '.';
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;
    // What follows the number may only be a unit.
    const std::string_view rest = Trim(text.substr(at));
    // "2450 kg" is accepted, but "2450/2" and "1.2.3" give 0 instead of a number cut short.
    if (!rest.empty() && !csvIsLetter(rest.front())) return 0;
    double value = 0.0;
    if (!TryTextToFloat(number, value) || !std::isfinite(value)) return 0;
    // Halves to even under the default rounding mode.
    const double rounded = std::nearbyint(value);
    // Text that rounds to nothing, such as "0.4", also ends as 0, the value LoadRecords takes for
    // no cover.
    if (rounded <= 0.0 || rounded > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(rounded);
}

TCSVRecord& TCSVRecordList::Add() {
    return m_records.emplace_back();
}

bool TCSVRecordList::AnyPaddocks() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const TCSVRecord& record) { return record.Paddock != nullptr; });
}

void TCSVRecordList::RemoveEmptyRecords() {
    std::erase_if(m_records, [](const TCSVRecord& record) { return record.CoverAsInt() == 0; });
}

TCSVLines::TCSVLines(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) push_back(line);
}

TCSVLines::TCSVLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) push_back(line);
}

void TCSVLines::clear() {
    m_text.clear();
    m_count = 0;
}

void TCSVLines::push_back(std::string_view line) {
    // The line itself must not hold an LF: the count rises by one for each call, and the LF is
    // what separates the lines in m_text.
    m_text.append(line).push_back('\n');
    ++m_count;
}

void TCSVLines::Assign(std::string text) {
    // In place: every CR LF and lone CR becomes one LF, and the last line gets its LF.
    std::size_t out = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // The LF of a CR LF pair is stepped over so that the pair counts once: "a\r\nb" is
            // stored as "a\nb\n" with a count of 2.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            c = '\n';
        }
        if (c == '\n') ++count;
        // out never passes i, so the text can be rewritten while it is being read.
        text[out++] = c;
    }
    text.resize(out);
    if (!text.empty() && text.back() != '\n') {
        text.push_back('\n');
        ++count;
    }
    m_text = std::move(text);
    m_count = count;
}

std::vector<std::string> TCSVLines::Lines(std::size_t limit) const {
    std::vector<std::string> lines;
    ForEach([&](std::string_view line) {
        // Returning false ends the walk, so the cost depends on the limit and not on the size of
        // the file.
        if (lines.size() >= limit) return false;
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

namespace {

// The head of a file read so far, and whether it is the whole file.
struct FileHead {
    std::vector<std::uint8_t> bytes;
    bool isWhole = false;
};

// Whether the text holds `lines` whole lines: a CR that ends the text may yet be followed by
// its LF, so it does not end a line.
bool holdsLines(std::string_view text, std::size_t lines) {
    std::size_t ends = 0;
    for (std::size_t i = 0; i < text.size() && ends < lines; ++i) {
        if (text[i] == '\n') {
            ++ends;
        } else if (text[i] == '\r') {
            if (i + 1 == text.size()) return false;
            if (text[i + 1] == '\n') ++i;
            ++ends;
        }
    }
    return ends >= lines;
}

// The file's bytes up to its first `lines` whole lines (or all of it), read in growing blocks,
// so that the cost is that of the lines and not of the file. Only a regular file of at most
// `cap` bytes is read; a pipe is refused, not waited on.
FileHead readFileHead(const std::string& path, std::size_t lines, std::size_t cap) {
    // O_NONBLOCK keeps the open from waiting when the path is a pipe with no writer. The flag is
    // removed once the file is known to be a regular one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const std::string reason = std::strerror(errno);
        throw FileSystemError("Unable to open " + path + ": " + reason, reason);
    }
    // Closes the descriptor on every way out, including the throws below.
    const struct FdClose {
        int fd;
        ~FdClose() { ::close(fd); }
    } closing{fd};
    struct stat info {};
    // Asks the open descriptor and not the path, so the check and the reading concern the same
    // file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw FileSystemError("Unable to open " + path + ": " + NotARegularFile, NotARegularFile);
    if (static_cast<std::uintmax_t>(info.st_size) > cap)
        throw FileError("The file " + path + " is too large to open.");
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FileHead head;
    std::size_t block = 1 << 16;
    for (;;) {
        const std::size_t held = head.bytes.size();
        head.bytes.resize(held + block);
        std::size_t got = 0;
        // read may return fewer bytes than asked for, so only a return of 0 counts as the end of
        // the file. A call interrupted by a signal is repeated.
        while (got < block) {
            const ssize_t n = ::read(fd, head.bytes.data() + held + got, block - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const std::string reason = std::strerror(errno);
                throw FileSystemError("Unable to read " + path + ": " + reason, reason);
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        head.bytes.resize(held + got);
        // The size was checked before reading, but the file may have grown since then.
        if (head.bytes.size() > cap) throw FileError("The file " + path + " is too large to open.");
        // A short block means that the end was reached. A file ending exactly at a block's edge is
        // returned as not whole if it already holds the lines; otherwise the next round reads 0
        // bytes and finds the end.
        if (got < block) {
            head.isWhole = true;
            return head;
        }
        if (holdsLines(TextFileToUtf8(head.bytes), lines)) return head;
        // The next block is as large as all bytes held, so the total doubles: 64 KiB, 128 KiB, 256
        // KiB. This keeps the repeated conversion and counting of the whole head in proportion to
        // the final size.
        block = head.bytes.size();
    }
}

// Refuses lines holding more values than the import reads columns.
void checkColumns(const TCSVLines& lines, const std::string& path) {
    lines.ForEach([&path](std::string_view line) {
        const auto most = static_cast<std::size_t>(TCSVImporter::MaxFields);
        // Asking for one value more than allowed is enough to see the excess, without splitting a
        // very long line to its end.
        if (TCSVImporter::SplitLine(line, most + 1).size() > most)
            throw FileError("The file " + path + " has more than " +
                            std::to_string(TCSVImporter::MaxFields) +
                            " values in a line of its first three: the import reads at most " +
                            std::to_string(TCSVImporter::MaxFields) + " columns.");
        return true;
    });
}

}  // namespace

void TCSVImporter::LoadFromFile(const std::string& path) {
    FileHead head = readFileHead(path, 3, MaxFileSize);
    TCSVLines lines;
    lines.Assign(TextFileToUtf8(head.bytes));
    // The head may stop in the middle of a later line, so only the three whole lines are kept;
    // LoadRecords reads the file again from its start.
    if (!head.isWhole) lines = TCSVLines(lines.Lines(3));
    checkColumns(TCSVLines(lines.Lines(3)), path);
    // Nothing is stored until all checks have passed, so a throw leaves the earlier lines and path
    // as they were.
    CSV = std::move(lines);
    m_unreadFile = head.isWhole ? std::string() : path;
}

void TCSVImporter::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    CSV.Assign(TextFileToUtf8(bytes));
    // All the bytes are already here. A path left from an earlier file would make LoadRecords read
    // that file.
    m_unreadFile.clear();
}

void TCSVImporter::readRemainingLines() {
    TCSVLines lines;
    {
        const std::vector<std::uint8_t> bytes = ReadWholeFile(m_unreadFile, MaxFileSize);
        lines.Assign(TextFileToUtf8(bytes));
    }
    // The columns were chosen over the lines shown: a file changed since would be read wrong.
    if (lines.Lines(3) != CSV.Lines(3))
        throw FileError("The file " + m_unreadFile +
                        " changed after its first lines were read; choose it again.");
    CSV = std::move(lines);
    // Cleared only on success: after a throw, the next LoadRecords tries the file again.
    m_unreadFile.clear();
}

// Splits at commas and at control characters such as tabs. The line North 1,"a ""b""",2450 gives
// North 1, a "b" and 2450. At most `limit` values are returned.
std::vector<std::string> TCSVImporter::SplitLine(std::string_view line, std::size_t limit) {
    if (limit == 0) return {};
    std::string text(line);
    // Blanks are hidden as underscores so that they do not end an unquoted value. The last step
    // turns every underscore back into a blank, including those that were in the file.
    std::replace(text.begin(), text.end(), ' ', '_');
    std::vector<std::string> values;
    const auto isSkipped = [](char c) { return c >= 1 && c <= ' '; };
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && isSkipped(text[p])) ++p;
    while (p < n && values.size() < limit) {
        std::string value;
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    // A doubled quote inside a quoted value stands for one quote. A single one
                    // closes the value, and without a closing quote the value runs to the end of
                    // the line.
                    if (p + 1 < n && text[p + 1] == '"') {
                        value += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                value += text[p++];
            }
        } else {
            while (p < n && !isSkipped(text[p]) && text[p] != ',' && text[p] != '\0')
                value += text[p++];
        }
        values.push_back(std::move(value));
        while (p < n && isSkipped(text[p])) ++p;
        if (p < n && text[p] == ',') {
            // A comma at the very end is followed by one more, empty value: "a," gives "a" and "".
            // The loop would stop without adding it.
            if (p + 1 == n) values.emplace_back();
            do ++p;
            while (p < n && isSkipped(text[p]));
        } else if (p < n && text[p] == '\0') {
            break;
        }
    }
    // The empty value after a final comma may exceed the limit by one.
    if (values.size() > limit) values.resize(limit);
    for (std::string& value : values) std::replace(value.begin(), value.end(), '_', ' ');
    return values;
}

void TCSVImporter::LoadFields() {
    // The columns are built anew, as many as the longest of the first three lines has, up to
    // MaxFields. A shorter line leaves its captions of the later columns unset.
    m_fields.Clear();
    std::size_t row = 0;
    CSV.ForEach([&](std::string_view line) {
        const std::vector<std::string> values =
            SplitLine(line, static_cast<std::size_t>(MaxFields));
        for (std::size_t j = 0; j < values.size(); ++j) {
            while (m_fields.Count() < static_cast<int>(j) + 1) m_fields.Add();
            m_fields.GetField(static_cast<int>(j)).Caption[row] = values[j];
        }
        // Stops after the third line, which also keeps row within the three captions.
        return ++row < 3;
    });
}

void TCSVImporter::LoadRecords() {
    // Comes before the old records are cleared, so a throw leaves them in place.
    if (!m_unreadFile.empty()) readRemainingLines();
    m_records.Clear();
    // LoadFields must have run and the kinds must have been set. Values beyond the known columns
    // are ignored, and with no columns no record is made.
    const int fieldCount = m_fields.Count();
    CSV.ForEach([&](std::string_view line) {
        const std::vector<std::string> values =
            SplitLine(line, static_cast<std::size_t>(fieldCount));
        TCSVRecord record;
        const int count = std::min(fieldCount, static_cast<int>(values.size()));
        for (int j = 0; j < count; ++j) {
            const std::string& value = values[static_cast<std::size_t>(j)];
            // If two columns have the same kind, the value of the later one is kept. A heading
            // line needs no special care: its cover text, such as "Cover", reads as 0 and the line
            // is dropped below.
            switch (m_fields.GetField(j).VerdaneField) {
                case TVerdaneField::vfPaddock:
                    record.PaddockName = value;
                    break;
                case TVerdaneField::vfDate:
                    record.Date = value;
                    break;
                case TVerdaneField::vfCover:
                    record.Cover = value;
                    break;
                case TVerdaneField::vfNone:
                    break;
            }
        }
        // A record without a cover would be removed at once (RemoveEmptyRecords): it is not
        // made, so that a file of empty lines costs no record each.
        if (record.CoverAsInt() != 0) m_records.Add() = std::move(record);
        return true;
    });
}

}  // namespace verdane::meters
