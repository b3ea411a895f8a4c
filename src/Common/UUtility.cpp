/*
 * Collects routines for names and file names: cleaning, natural ordering, splitting, digit and
 * year handling, and deletion of the program's own folders. Most build a new text from the one
 * given and keep no state. NaturalCompare is the most layered: it normalises both names, measures
 * their digit runs, and walks them with two PaddedReaders. DeleteFolder touches the disk and goes
 * through a chain of refusals before it removes anything.
 */
#include "Common/UUtility.h"

#include "platform/folders/KnownFolders.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace verdane {

namespace fs = std::filesystem;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isControl(unsigned char c) {
    return c < 32 || c == 127;
}

// Reads one text for NaturalCompare with every digit run shown padded by leading zeros to
// `width` digits (0: no padding), without building the padded text: a run of many digits would
// otherwise make every other run as long.
class PaddedReader {
public:
    PaddedReader(std::string_view text, std::size_t width) : m_text(text), m_width(width) {}

    // Must be called before current() at each new position, because it is what works out the
    // padding. Text that is used up while zeros are pending is not yet at its end.
    bool atEnd() {
        prepare();
        return m_zeros == 0 && m_position >= m_text.size();
    }
    unsigned char current() const {
        return m_zeros > 0 ? '0' : static_cast<unsigned char>(m_text[m_position]);
    }
    std::size_t zeros() const { return m_zeros; }
    // count must not exceed zeros(), or the unsigned counter wraps round.
    void skipZeros(std::size_t count) { m_zeros -= count; }
    void advance() {
        if (m_zeros > 0) {
            --m_zeros;
        } else {
            ++m_position;
        }
    }

private:
    // Sets the pending zeros when the position is at the first digit of a run; with width 3 the
    // run "7" gets two and reads as 007. Once the zeros are used up the position is still at that
    // digit, so m_paddedRun records that the run has had its padding; without it the zeros would
    // start again endlessly.
    void prepare() {
        if (m_zeros > 0 || m_position >= m_text.size() || m_position == m_paddedRun) return;
        if (!isDigit(m_text[m_position]) || (m_position > 0 && isDigit(m_text[m_position - 1]))) {
            return;
        }
        std::size_t end = m_position;
        while (end < m_text.size() && isDigit(m_text[end])) ++end;
        const std::size_t length = end - m_position;
        m_zeros = m_width > length ? m_width - length : 0;
        m_paddedRun = m_position;
    }

    std::string_view m_text;
    std::size_t m_width;
    std::size_t m_position = 0;
    std::size_t m_zeros = 0;
    std::size_t m_paddedRun = std::string_view::npos;
};

// The readers are taken by value, so each comparison walks its own copies. When one text is the
// beginning of the other, the shorter comes first.
int compareReaders(PaddedReader a, PaddedReader b) {
    for (;;) {
        const bool aEnd = a.atEnd(), bEnd = b.atEnd();
        if (aEnd || bEnd) return aEnd == bEnd ? 0 : (aEnd ? -1 : 1);
        if (a.current() != b.current()) return a.current() < b.current() ? -1 : 1;
        // Zeros pending on both sides are equal, so they are skipped together; a very long run
        // elsewhere then costs no step per zero.
        if (a.zeros() > 0 && b.zeros() > 0) {
            const std::size_t common = std::min(a.zeros(), b.zeros());
            a.skipZeros(common);
            b.skipZeros(common);
        } else {
            a.advance();
            b.advance();
        }
    }
}

struct DigitRuns {
    std::size_t longest = 0;
    std::size_t shortest = 0;
};

DigitRuns measureDigitRuns(std::string_view text) {
    DigitRuns runs;
    bool any = false;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isDigit(text[end])) ++end;
        const std::size_t length = end - i;
        runs.longest = std::max(runs.longest, length);
        // The first run sets the minimum outright, since the initial 0 would otherwise win every
        // time.
        runs.shortest = any ? std::min(runs.shortest, length) : length;
        any = true;
        i = end;
    }
    return runs;
}

std::string upperWithoutSpaces(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != ' ') result += upperAscii(c);
    }
    return result;
}

bool isBreak(char32_t c) {
    return c == U'-' || c == U'/';
}

// A run of digits in IncrementYears.
struct DigitRun {
    std::size_t start;
    std::size_t length;
    int value;  // only for runs of at most four digits
};

std::string zeroPadded(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Compares whole path parts, so /a/bc is not inside /a/b, as a comparison of plain text would have
// it. The root itself does not count as inside: no part is left over at the end.
bool isInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r) return false;
    }
    return p != path.end();
}

[[noreturn]] void refuseDeletion(const std::string& path, const std::string& reason) {
    throw Error("The folder \"" + path + "\" cannot be deleted: " + reason);
}

}  // namespace

std::string SafeFileName(std::string_view s, bool KeepSpaces) {
    static constexpr std::string_view Unsafe = "<>:\"/\\|?*";
    std::string result;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes are taken as unsigned so that UTF-8 bytes from 128 up are not mistaken for control
        // characters.
        const auto c = static_cast<unsigned char>(s[i]);
        if (Unsafe.find(static_cast<char>(c)) != std::string_view::npos || isControl(c)) continue;
        if (c == ' ' && !KeepSpaces) continue;
        // The C1 control characters U+0080 to U+009F.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        result += static_cast<char>(c);
    }
    // Tested after the removals, because these can leave dots alone: "./." becomes ".." and then
    // "__".
    if (!result.empty() && result.find_first_not_of('.') == std::string::npos) {
        std::fill(result.begin(), result.end(), '_');
    }
    return result;
}

// For "Paddock 9" and "Paddock 10" the compared texts are PADDOCK9 and PADDOCK10 and the width is
// 2. The first has a run shorter than that and is read as PADDOCK09; the second needs no padding
// and keeps width 0. 0 is less than 1, so the result is -1.
int NaturalCompare(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    const std::string upperA = upperWithoutSpaces(a);
    const std::string upperB = upperWithoutSpaces(b);
    std::size_t widthA = 0, widthB = 0;
    if (!upperA.empty() && !upperB.empty()) {
        const DigitRuns runsA = measureDigitRuns(upperA);
        const DigitRuns runsB = measureDigitRuns(upperB);
        const std::size_t width = std::max(runsA.longest, runsB.longest);
        if (runsA.shortest < width) widthA = width;
        if (runsB.shortest < width) widthB = width;
    }
    if (const int order = compareReaders({upperA, widthA}, {upperB, widthB}); order != 0) {
        return order;
    }
    // Reached when the names differ only in case, spaces or leading zeros. Width 0 turns the
    // padding off, so this compares the original bytes and returns 0 for identical texts alone.
    return compareReaders({a, 0}, {b, 0});
}

// Works on code points, so a character of several bytes is not cut in two. The search moves
// outwards from the middle, trying the first half before the second at each distance. "Top
// Paddock" is halved into "Top P" and "addock"; the space is found at distance 1 and gives "Top"
// and "Paddock".
void SplitInTwoLines(std::string_view s, std::string& line1, std::string& line2) {
    const std::u32string text = Utf8ToUtf32(s);
    std::u32string first = text.substr(0, text.size() / 2);
    std::u32string second = text.substr(text.size() / 2);
    for (std::size_t i = 0; i <= 5; ++i) {
        if (i < first.size()) {
            const std::size_t at = first.size() - 1 - i;
            const char32_t c = first[at];
            if (c == U' ' || isBreak(c)) {
                const std::size_t keep = c == U' ' ? at : at + 1;
                line1 = Utf32ToUtf8(first.substr(0, keep));
                line2 = Utf32ToUtf8(first.substr(at + 1) + second);
                return;
            }
        }
        if (i < second.size()) {
            const char32_t c = second[i];
            if (c == U' ' || isBreak(c)) {
                const std::size_t take = c == U' ' ? i : i + 1;
                line1 = Utf32ToUtf8(first + second.substr(0, take));
                line2 = Utf32ToUtf8(second.substr(i + 1));
                return;
            }
        }
    }
    // No break was near enough, so the text stays whole, whatever its length.
    line1 = std::string(s);
    line2.clear();
}

std::int32_t DigitsToInt(std::string_view s) {
    std::string digits;
    for (const char c : s) {
        if (isDigit(c)) digits += c;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however many digits
        // follow. A minus sign is dropped like any other character: "-5" gives 5.
        if (value > INT32_MAX) throw ConvertError("'" + digits + "' is not a valid integer value");
    }
    return static_cast<std::int32_t>(value);
}

std::string CapitaliseWords(std::string_view s) {
    std::string result(s);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i == 0 || result[i - 1] == ' ') result[i] = upperAscii(result[i]);
    }
    // A character after the last backslash follows no space, so the loop above does not reach it;
    // a backslash at the very end has nothing to raise.
    if (const std::size_t slash = result.rfind('\\');
        slash != std::string::npos && slash + 1 < result.size()) {
        result[slash + 1] = upperAscii(result[slash + 1]);
    }
    return result;
}

std::string RemoveBackslashes(std::string_view s) {
    std::string result;
    for (const char c : s) {
        if (c != '\\') result += c;
    }
    return result;
}

std::string FarmNameFromFileName(std::string_view FileName) {
    std::u32string name = Utf8ToUtf32(FileName);
    const std::size_t dot = name.rfind(U'.');
    const std::size_t slash = name.rfind(U'/');
    // A dot before the last slash belongs to a folder name, so "farms.old/Home" is left whole.
    if (dot != std::u32string::npos && (slash == std::u32string::npos || dot > slash)) {
        name.erase(dot);
    }
    // Each month is looked for in what the earlier ones left. The "0" must follow the month name
    // directly: "Home Jun0210" is cut to "Home ", with its space, while "June Hill" stays.
    for (const std::string& month : CurrentFormat().ShortMonthNames) {
        const std::u32string stamp = Utf8ToUtf32(month + "0");
        if (const std::size_t at = name.find(stamp); at != std::u32string::npos) {
            name.erase(at, 99);
        }
    }
    return Utf32ToUtf8(name);
}

std::string IncrementYears(std::string_view s, int FromYear, int ToYear) {
    std::vector<DigitRun> runs;
    for (std::size_t i = 0; i < s.size();) {
        if (!isDigit(s[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        int value = 0;
        while (end < s.size() && isDigit(s[end])) {
            // Stopping at four digits keeps the value from overflowing on long numbers, whose
            // value is not used.
            if (end - i < 4) value = value * 10 + (s[end] - '0');
            ++end;
        }
        runs.push_back({i, end - i, value});
        i = end;
    }
    const auto inRange = [FromYear, ToYear](int year) {
        return FromYear <= year && year <= ToYear;
    };
    std::string result;
    std::size_t copied = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const DigitRun& run = runs[r];
        std::string replacement;
        if (run.length == 4 && inRange(run.value)) {
            replacement = zeroPadded(run.value + 1, 4);
        } else if (run.length == 2 && r > 0 && runs[r - 1].length == 4 &&
                   runs[r - 1].start + 5 == run.start &&
                   (s[run.start - 1] == '/' || s[run.start - 1] == '-')) {
            // The end of a season: the year after the four-digit one, in its century.
            const int startYear = runs[r - 1].value;
            // For 1999/00 the century gives 1900, which lies before 1999, so 100 is added and the
            // season ends in 2000. The new ending is 01, and an ending of 99 wraps to 00. The
            // start year is the one read from s, not the incremented one.
            int endYear = startYear - startYear % 100 + run.value;
            if (endYear < startYear) endYear += 100;
            if (inRange(endYear)) replacement = zeroPadded((run.value + 1) % 100, 2);
        }
        // An unchanged run leaves `copied` where it was, so its digits go out with the text before
        // the next replacement or with the tail.
        if (replacement.empty()) continue;
        result.append(s.substr(copied, run.start - copied)).append(replacement);
        copied = run.start + run.length;
    }
    result.append(s.substr(copied));
    return result;
}

void DeleteFolder(const std::string& Path) {
    if (Path.empty()) refuseDeletion(Path, "no folder was named.");
    if (std::any_of(Path.begin(), Path.end(),
                    [](char c) { return isControl(static_cast<unsigned char>(c)); })) {
        refuseDeletion(Path, "the name holds control characters.");
    }
    fs::path target = fs::path(Path).lexically_normal();
    if (!target.is_absolute()) refuseDeletion(Path, "the path is not a full path.");
    // A path with a slash at its end has an empty last part; stepping to the parent gives the same
    // folder without the slash.
    if (!target.has_filename()) target = target.parent_path();
    const fs::path name = target.filename();
    if (name.empty() || name == "." || name == "..") refuseDeletion(Path, "it is not a folder.");
    std::error_code error;
    // The parent with its links resolved; a link as the last part is deleted, not followed.
    const fs::path parent = fs::weakly_canonical(target.parent_path(), error);
    if (error) refuseDeletion(Path, error.message());
    target = parent / name;
    bool owned = false;
    // Lying in either folder is enough. Both are resolved like the target's parent, so that links
    // on the way do not spoil the comparison by parts. A folder that cannot be resolved grants
    // nothing.
    for (const KnownFolder root : {KnownFolder::RoamingAppData, KnownFolder::LocalAppData}) {
        const fs::path folder = fs::weakly_canonical(KnownFolderPath(root) + "/Verdane", error);
        if (!error && isInside(target, folder)) owned = true;
    }
    if (!owned) refuseDeletion(Path, "it is not a folder of this program.");
    // Looks at a link itself, not at what it points to. The type is tested before the error
    // because a missing target may set an error as well, and that case must end quietly.
    const fs::file_status status = fs::symlink_status(target, error);
    if (status.type() == fs::file_type::not_found) return;
    if (error) refuseDeletion(Path, error.message());
    if (status.type() != fs::file_type::directory && status.type() != fs::file_type::symlink) {
        refuseDeletion(Path, "it is not a folder.");
    }
    // A failure part of the way through raises the error, but what was already deleted stays
    // deleted.
    fs::remove_all(target, error);
    if (error) refuseDeletion(Path, error.message());
}

}  // namespace verdane
