/*
 * Reads and edits settings files as a list of lines, each kept as its raw text plus a parsed name
 * and value. Reads on IniFile load the whole file, search the lines and drop them again. Writes
 * load the lines, change them in memory and save the complete text, so the file itself is the
 * state shared between calls. IniContents instead keeps the lines of one load and builds hash maps
 * over them, so repeated lookups need no further disk access. Both sides get their lines from the
 * same parser, which keeps their view of a file alike.
 */
#include "platform/ini/IniFile.h"

#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace verdane {

// One line of a settings file; named (not anonymous) because IniFile::Document holds them.
namespace ini_detail {

// Other covers blank lines, lines starting with ";", a "[" without a closing "]" and text without
// "=". Such lines are not matched by any lookup but still go back to disk.
enum class LineKind { Other, Section, Key };

// Saving writes text alone; name and value exist for searching. A change to an entry must
// therefore build a new Line and not just assign value.
struct Line {
    std::string text;
    LineKind kind = LineKind::Other;
    std::string name;   // section or key, trimmed
    std::string value;  // trimmed (keys only)
};

}  // namespace ini_detail

using ini_detail::Line;
using ini_detail::LineKind;

namespace {

// Settings files are small; a larger file is not one of ours and is not read.
constexpr std::size_t MaxIniFileSize = std::size_t{16} << 20;

// Classifies one line by its first non-blank character. "[ Main ] x" becomes a section named
// "Main", with what follows the bracket ignored but kept in text. " a = b=c " becomes key "a" with
// value "b=c", since the first "=" splits.
Line parseLine(std::string text) {
    Line line;
    // A CR left at the end (CR CR LF) is trimmed too: written back, it would read as the line end.
    const std::string_view content = TrimOf(text, " \t\r");
    if (!content.empty() && content.front() == '[') {
        const std::size_t close = content.find(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = std::string(TrimOf(content.substr(1, close - 1), " \t"));
        }
    } else if (!content.empty() && content.front() != ';') {
        const std::size_t equals = content.find('=');
        if (equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            line.name = std::string(TrimOf(content.substr(0, equals), " \t"));
            line.value = std::string(TrimOf(content.substr(equals + 1), " \t\r"));
        }
    }
    // Moved last because content is a view into text; an earlier move could leave it pointing at
    // characters that are gone.
    line.text = std::move(text);
    return line;
}

// Goes through parseLine so that the name and value in memory are trimmed just as a later load of
// the same line would trim them.
Line keyLine(std::string_view key, std::string_view value) {
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text.append(key).append("=").append(value);
    return parseLine(std::move(text));
}

}  // namespace

// The defaults are what a new file gets: "\n" line ends and no byte order mark. For an existing
// file, load replaces them with what it finds there.
struct IniFile::Document {
    std::vector<Line> lines;
    std::string lineEnd = "\n";
    std::string byteOrderMark;

    // Index of the header of the first section with that name, or npos.
    std::size_t findSection(std::string_view section) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == LineKind::Section && SameText(lines[i].name, section)) return i;
        }
        return npos;
    }
    // One past the last line of the section that starts at `header`.
    std::size_t sectionEnd(std::size_t header) const {
        // Starts after the header, since the header itself would end the scan. For the last
        // section the result is lines.size(), and for an empty one it is header + 1.
        std::size_t i = header + 1;
        while (i < lines.size() && lines[i].kind != LineKind::Section) ++i;
        return i;
    }
    // Needs the index of a section header, not npos. The search stops at the next header of any
    // name, so keys under a repeated section are not found here.
    std::size_t findKey(std::size_t header, std::string_view key) const {
        const std::size_t end = sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            if (lines[i].kind == LineKind::Key && SameText(lines[i].name, key)) return i;
        }
        return npos;
    }
    // The pointer leads into lines, so it holds only while the document lives and its lines are
    // not changed.
    const Line* find(std::string_view section, std::string_view key) const {
        const std::size_t header = findSection(section);
        if (header == npos) return nullptr;
        const std::size_t index = findKey(header, key);
        return index == npos ? nullptr : &lines[index];
    }
    // Updates the key where it stands, or adds it to the section, or appends the section with the
    // key at the end of the file.
    void set(std::string_view section, std::string_view key, std::string_view value) {
        std::size_t header = findSection(section);
        if (header == npos) {
            lines.push_back(parseLine("[" + std::string(section) + "]"));
            lines.push_back(keyLine(key, value));
            return;
        }
        if (const std::size_t index = findKey(header, key); index != npos) {
            // The whole line is rebuilt, so spacing around "=" is not kept: "a = 1" set to 2
            // becomes "a=2".
            lines[index] = keyLine(key, value);
            return;
        }
        // After the section's last non-blank line, so that a blank line before the next
        // section stays where it was.
        std::size_t insertAt = sectionEnd(header);
        while (insertAt > header + 1 && TrimOf(lines[insertAt - 1].text, " \t").empty()) --insertAt;
        // With the header at 0, a key at 1, a blank at 2 and the next header at 3, insertAt goes
        // from 3 back to 2 and the new key lands right below the old one. The bound header + 1
        // keeps it from moving above its own header.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), keyLine(key, value));
    }
    // Removes every section of that name, unlike set, which touches the first. Otherwise a later
    // duplicate would become the first one and its old values would come back. The search restarts
    // after each removal because the indexes have shifted.
    void erase(std::string_view section) {
        for (std::size_t header = findSection(section); header != npos;
             header = findSection(section)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                        lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
        }
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

IniFile::IniFile(std::string fileName) : m_fileName(std::move(fileName)) {}

// A missing file or an empty file name gives an empty document, while a FileError from reading
// passes to the caller. Reading methods turn it into defaults and writing ones into IniFileError.
IniFile::Document IniFile::load() const {
    Document document;
    std::error_code error;
    if (m_fileName.empty() || !std::filesystem::exists(m_fileName, error)) return document;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(m_fileName, MaxIniFileSize);
    // A view over bytes without copying; parseLine gets its own string for each line, so nothing
    // in the document refers to bytes afterwards.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The mark has to come off before parsing, or a "[" on the first line would not be the first
    // character and the section would be missed. It is remembered so that save can put it back.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        document.byteOrderMark = "\xEF\xBB\xBF";
        text.remove_prefix(3);
    }
    // The first line end decides for the whole file. A file that mixes both kinds is saved with
    // the first kind throughout.
    if (const std::size_t newline = text.find('\n');
        newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r') {
        document.lineEnd = "\r\n";
    }
    // A final newline does not produce an extra empty line: "a\nb\n" and "a\nb" both give two
    // lines. As save ends every line, the second form gains a newline when written.
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        document.lines.push_back(parseLine(std::string(line)));
    }
    return document;
}

void IniFile::save(const Document& document) {
    std::string text = document.byteOrderMark;
    for (const Line& line : document.lines) text.append(line.text).append(document.lineEnd);
    try {
        // A fresh install has no settings folder yet; without it every setting would be lost.
        const std::filesystem::path folder = std::filesystem::path(m_fileName).parent_path();
        std::error_code ignored;
        // The result is ignored because the write below is the step that decides success. A bare
        // file name has no parent path and skips this.
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        WriteFileAtomically(m_fileName, text);
    } catch (const FileError& error) {
        throw IniFileError(error.what());
    }
}

// Also answers false for a file that cannot be read, the same as for a missing one.
bool IniFile::SectionExists(std::string_view section) const {
    try {
        return load().findSection(section) != Document::npos;
    } catch (const FileError&) {
        return false;
    }
}

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                              std::string_view key) const {
    try {
        const Document document = load();
        // The value is copied into the result, as line points into document, which ends with this
        // block.
        if (const Line* line = document.find(section, key)) return line->value;
    } catch (const FileError&) {
        // An unreadable file reads as a missing one: settings fall back to their defaults.
    }
    return std::nullopt;
}

// The default stands in for a missing key only. A key present with nothing after "=" returns an
// empty string.
std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    return ReadValue(section, key).value_or(std::string(defaultValue));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const std::optional<std::string> text = ReadValue(section, key);
    if (!text) return defaultValue;
    return ParseInteger(*text).value_or(defaultValue);
}

// Text that is no integer, such as "yes", gives defaultValue and not false, because the default
// travels through ReadInteger as 1 or 0.
bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key,
                          double defaultValue) const {
    const std::optional<std::string> text = ReadValue(section, key);
    if (!text) return defaultValue;
    return ParseFloat(*text).value_or(defaultValue);
}

// Lists the first section of that name. A key that occurs twice is listed twice, although
// ReadValue would return the first.
IniFile::Entries IniFile::ReadSection(std::string_view section) const {
    Entries entries;
    try {
        const Document document = load();
        const std::size_t header = document.findSection(section);
        if (header == Document::npos) return entries;
        const std::size_t end = document.sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            const Line& line = document.lines[i];
            if (line.kind == LineKind::Key) entries.emplace_back(line.name, line.value);
        }
    } catch (const FileError&) {
        entries.clear();
    }
    return entries;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Document document = loadForWrite();
    document.set(section, key, value);
    save(document);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    WriteString(section, key, FormatFloatValue(value));
}

// One load and one save for all entries. A key repeated in entries ends with its last value, since
// set overwrites the line it added before.
void IniFile::WriteValues(std::string_view section, const Entries& entries) {
    Document document = loadForWrite();
    for (const auto& [key, value] : entries) document.set(section, key, value);
    save(document);
}

// Comments and blank lines inside the old section go with it. With no entries the header is not
// written again, so the section disappears.
void IniFile::WriteSection(std::string_view section, const Entries& entries) {
    Document document = loadForWrite();
    document.erase(section);
    // The section goes at the end, as setting each key in turn would put it, in one pass: a key
    // given twice keeps its first place and its last value.
    if (!entries.empty()) {
        document.lines.push_back(parseLine("[" + std::string(section) + "]"));
        std::unordered_map<std::string, std::size_t> lineOfKey;
        for (const auto& [key, value] : entries) {
            const auto [found, isNew] = lineOfKey.emplace(LowerCase(key), document.lines.size());
            if (isNew)
                document.lines.push_back(keyLine(key, value));
            else
                document.lines[found->second] = keyLine(key, value);
        }
    }
    save(document);
}

void IniFile::EraseSection(std::string_view section) {
    Document document = loadForWrite();
    document.erase(section);
    save(document);
}

// Returns without writing when the section or key is absent. Removes the first match only, so a
// later duplicate in the same section becomes the one that is read.
void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    Document document = loadForWrite();
    const std::size_t header = document.findSection(section);
    if (header == Document::npos) return;
    const std::size_t index = document.findKey(header, key);
    if (index == Document::npos) return;
    document.lines.erase(document.lines.begin() + static_cast<std::ptrdiff_t>(index));
    save(document);
}

// Only the lines pass into the result; the line end and byte order mark matter to save alone.
IniContents IniFile::Read() const {
    return IniContents(load());
}

IniFile::Document IniFile::loadForWrite() const {
    // A file that exists but cannot be read is not replaced by one holding a single key.
    try {
        return load();
    } catch (const FileError& error) {
        throw IniFileError(error.what());
    }
}

// A lone "0x" is too short for the hexadecimal branch and goes to the decimal parser. No value
// means the text is not a number, which leaves the choice of a default to the caller.
std::optional<std::int32_t> IniFile::ParseInteger(std::string_view text) {
    text = TrimOf(text, " \t");
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        // Eight digits fill exactly 32 bits; one more would shift the leading digit out unnoticed.
        if (digits.size() > 8) return std::nullopt;
        std::uint32_t value = 0;
        for (const char c : digits) {
            int digit;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            // Each digit moves the earlier ones up four bits: "0x1F" gives 1, then 16 + 15 = 31.
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        // The bit pattern is kept, so "0xFFFFFFFF" reads as -1.
        return static_cast<std::int32_t>(value);
    }
    int value = 0;
    if (!TryStrToInt(text, value)) return std::nullopt;
    return value;
}

// Depends on the decimal separator in force at the time of the call, so the same text can parse
// differently after the format settings change.
std::optional<double> IniFile::ParseFloat(std::string_view text) {
    text = TrimOf(text, " \t");
    double value = 0;
    if (text.empty() || !TryStrToFloat(text, value, CurrentFormat().DecimalSeparator)) {
        return std::nullopt;
    }
    return value;
}

std::string IniFile::FormatFloatValue(double value) {
    return FloatToStr(value);
}

// IniContents ----------------------------------------------------------------------------------

// The lines of one reading and, for the first section of each name, where its lines lie and
// where the first line of each of its keys is; names in lower case.
struct IniContents::Index {
    // The section's lines run from header + 1 up to but not including end, the same range that
    // sectionEnd gives.
    struct Section {
        std::size_t header = 0;
        std::size_t end = 0;
        std::unordered_map<std::string, std::size_t> keys;
    };
    // Must not change once the index is built: the maps store positions in it, and line numbers
    // are worked out from them.
    std::vector<Line> lines;
    std::unordered_map<std::string, Section> sections;

    explicit Index(std::vector<Line> read) : lines(std::move(read)) {
        Section* current = nullptr;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.kind == LineKind::Section) {
                // Any header closes the open section, a duplicate's too, so this comes before the
                // name is looked up.
                if (current) current->end = i;
                const auto [found, isNew] = sections.try_emplace(LowerCase(line.name));
                current = isNew ? &found->second : nullptr;
                if (current) current->header = i;
            } else if (line.kind == LineKind::Key && current) {
                // try_emplace leaves an existing entry alone, which makes the first of duplicate
                // keys win.
                current->keys.try_emplace(LowerCase(line.name), i);
            }
        }
        // No header follows the last section, so it is closed here; its end would otherwise stay 0
        // and the section would list as empty.
        if (current) current->end = lines.size();
    }
    const Section* find(std::string_view section) const {
        const auto found = sections.find(LowerCase(section));
        return found == sections.end() ? nullptr : &found->second;
    }
    const Line* find(std::string_view section, std::string_view key) const {
        const Section* found = find(section);
        if (!found) return nullptr;
        const auto line = found->keys.find(LowerCase(key));
        return line == found->keys.end() ? nullptr : &lines[line->second];
    }
};

// Builds an index over no lines, so lookups on a default object find nothing and need no null
// check.
IniContents::IniContents() : m_index(std::make_unique<Index>(std::vector<Line>{})) {}

IniContents::IniContents(IniFile::Document document)
    : m_index(std::make_unique<Index>(std::move(document.lines))) {}

// Defined here, where Index is complete, because destroying the unique_ptr needs the full type.
IniContents::~IniContents() = default;
// The source is left without an index, and the lookups do not check for that; it may only be
// destroyed or assigned to until it holds one again.
IniContents::IniContents(IniContents&&) noexcept = default;
IniContents& IniContents::operator=(IniContents&&) noexcept = default;

bool IniContents::SectionExists(std::string_view section) const {
    return m_index->find(section) != nullptr;
}

std::optional<std::string> IniContents::ReadValue(std::string_view section,
                                                  std::string_view key) const {
    if (const Line* line = m_index->find(section, key)) return line->value;
    return std::nullopt;
}

std::string IniContents::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    return ReadValue(section, key).value_or(std::string(defaultValue));
}

std::optional<IniContents::Value> IniContents::Find(std::string_view section,
                                                    std::string_view key) const {
    const Line* line = m_index->find(section, key);
    if (!line) return std::nullopt;
    return Value{line->value, static_cast<int>(line - m_index->lines.data()) + 1};
}

// Walks the lines and not the key map, which has no order and holds just the first of repeated
// keys.
IniFile::Entries IniContents::ReadSection(std::string_view section) const {
    IniFile::Entries entries;
    const Index::Section* found = m_index->find(section);
    if (!found) return entries;
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        const Line& line = m_index->lines[i];
        if (line.kind == LineKind::Key) entries.emplace_back(line.name, line.value);
    }
    return entries;
}

}  // namespace verdane
