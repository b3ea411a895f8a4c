#pragma once

#include "platform/rtl/Error.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdane {

// A write to an ini file that the platform cannot perform (missing folder, unreadable or
// unwritable file).
class IniFileError : public Error {
public:
    using Error::Error;
};

class IniContents;

// An ini file: "[section]" lines, then "key=value" lines. Sections and keys match regardless of
// the case of ASCII letters; the first of duplicate sections or keys is the one read and written.
// Keys and values are read without surrounding blanks; lines of any length are accepted.
//
// Nothing is held in memory: every read looks at the file as it is now, and every write goes to
// disk at once (the file is replaced as a whole, so a failed write leaves the old file). Lines
// the class does not understand (comments, text without "=") are kept as they were. Opening
// creates nothing; a missing file reads as empty and is created by the first write.
class IniFile {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    explicit IniFile(std::string fileName);
    const std::string& FileName() const { return m_fileName; }

    bool SectionExists(std::string_view section) const;
    // The value, or nothing when the section or key is missing.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal, or hexadecimal after "0x" (up to 8 digits, read as a 32-bit pattern);
    // anything else gives the default.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    // Any non-zero integer is true.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // In the user's number format (the process-wide decimal separator).
    double ReadFloat(std::string_view section, std::string_view key, double defaultValue) const;
    // Every key of the section with its value, in file order.
    Entries ReadSection(std::string_view section) const;
    // The whole file read once, for readers of many keys. A missing file reads as empty; one
    // that cannot be read (or is no regular file) raises FileError.
    IniContents Read() const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // General form with 15 significant digits in the user's number format.
    void WriteFloat(std::string_view section, std::string_view key, double value);
    // Sets several keys of the section in one write; other keys stay.
    void WriteValues(std::string_view section, const Entries& entries);
    // Replaces every key of the section in one write: erase, then the entries in order.
    void WriteSection(std::string_view section, const Entries& entries);
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

    // The value forms on their own, for readers of other stores.
    static std::optional<std::int32_t> ParseInteger(std::string_view text);
    static std::optional<double> ParseFloat(std::string_view text);
    static std::string FormatFloatValue(double value);

private:
    friend class IniContents;
    struct Document;
    Document load() const;
    Document loadForWrite() const;
    void save(const Document& document);

    std::string m_fileName;
};

// An ini file as one read found it (IniFile::Read), with the rules of IniFile: sections and
// keys match whatever the case of ASCII letters, the first of duplicates is the one read. Each
// lookup takes the same time however large the file; the file is not looked at again.
class IniContents {
public:
    // A key's value and the line it stands on (from 1).
    struct Value {
        std::string Text;
        int Line = 0;
    };

    IniContents();
    ~IniContents();
    IniContents(IniContents&&) noexcept;
    IniContents& operator=(IniContents&&) noexcept;

    bool SectionExists(std::string_view section) const;
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The value with its line; nothing when the section or key is missing.
    std::optional<Value> Find(std::string_view section, std::string_view key) const;
    // Every key of the section with its value, in file order.
    IniFile::Entries ReadSection(std::string_view section) const;

private:
    friend class IniFile;
    struct Index;
    explicit IniContents(IniFile::Document document);

    std::unique_ptr<Index> m_index;
};

}  // namespace verdane
