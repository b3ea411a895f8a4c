#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {
class TPaddock;
}  // namespace verdane

namespace verdane::meters {

// What a column of a cover file holds.
enum class TVerdaneField : std::uint8_t { vfNone, vfPaddock, vfDate, vfCover };

// The caption the import dialogs show for a kind: "Ignore", "Paddock Name", "Date", "Cover".
const char* VerdaneFieldCaption(TVerdaneField field);

// One column of the file: its values in the first three lines and its kind.
class TCSVField {
public:
    // Empty where that line has fewer values.
    std::array<std::string, 3> Caption;
    TVerdaneField VerdaneField = TVerdaneField::vfNone;
    bool InUse() const { return VerdaneField != TVerdaneField::vfNone; }
};

// The file's columns in order. Owns them.
class TCSVFieldList {
public:
    TCSVField& Add();
    void Clear() { m_fields.clear(); }
    int Count() const { return static_cast<int>(m_fields.size()); }
    TCSVField& GetField(int index) const { return *m_fields.at(static_cast<std::size_t>(index)); }
    bool FieldUsed(TVerdaneField field) const;
    // A paddock column, a cover column and, unless the date is fixed, a date column.
    bool Ready(bool fixedDate) const;

private:
    std::vector<std::unique_ptr<TCSVField>> m_fields;
};

// One line of the file as read, with the paddock the dialogs assign it to (not owned).
class TCSVRecord {
public:
    std::string PaddockName;
    std::string Date;
    std::string Cover;
    TPaddock* Paddock = nullptr;

    // The run of digits that ends the name; 0 when the name does not end in a digit or the run
    // does not fit in 32 bits.
    std::int32_t PaddockNumber() const;
    // The date's whole day: the format settings' short date, "dd mmm yy" (also "d-mmm-yyyy"),
    // ISO "yyyy-mm-dd", then a plain number taken as the day number; a time of day is dropped.
    // 0 when none of them reads it.
    std::int32_t DateAsInt() const;
    // The cover (kg DM/ha) read as a number: thousands separators and a unit after the number
    // dropped, rounded half to even. 0 for text that is not a number and for a negative value or
    // one beyond 32 bits, so that the record drops out.
    std::int32_t CoverAsInt() const;
};

// The records in file order. Owns them, held in place (a record stays where it is while others
// are added), without a pointer of their own each: a file may hold millions.
class TCSVRecordList {
public:
    TCSVRecord& Add();
    void Clear() { m_records.clear(); }
    int Count() const { return static_cast<int>(m_records.size()); }
    TCSVRecord& GetRecord(int index) const { return m_records.at(static_cast<std::size_t>(index)); }
    bool AnyPaddocks() const;
    // Frees every record whose CoverAsInt is 0.
    void RemoveEmptyRecords();

private:
    // The dialogs assign paddocks through GetRecord on a const list, as they did when the list
    // held pointers.
    mutable std::deque<TCSVRecord> m_records;
};

// The lines of a file held as one text, each line followed by a line feed: no string per line,
// so that a file of millions of short lines costs about its own bytes. A line holds no line end.
class TCSVLines {
public:
    TCSVLines() = default;
    TCSVLines(std::initializer_list<std::string> lines);
    TCSVLines(const std::vector<std::string>& lines);

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    void clear();
    void push_back(std::string_view line);
    // The lines of a text whose lines end at CR LF, LF or CR (a last line may lack its end).
    void Assign(std::string text);
    // Calls `visit` with each line in order, without its end, while it answers true.
    template <class Visit>
    void ForEach(Visit visit) const {
        std::string_view rest(m_text);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            if (!visit(rest.substr(0, end))) return;
            rest.remove_prefix(end + 1);
        }
    }
    // The first `limit` lines (all by default) as strings.
    std::vector<std::string> Lines(std::size_t limit = static_cast<std::size_t>(-1)) const;

    bool operator==(const TCSVLines&) const = default;

private:
    std::string m_text;
    std::size_t m_count = 0;
};

// The reader of a CSV file of covers in any column layout: the file's lines, its columns (from
// the first three lines) and its records under the chosen column kinds. Owns all three.
class TCSVImporter {
public:
    // Files larger than this are refused.
    static constexpr std::size_t MaxFileSize = std::size_t{64} << 20;
    // Columns read at most: a file whose first three lines hold more values is refused (no meter
    // or spreadsheet writes such a cover file, and the first step would show them all).
    static constexpr int MaxFields = 1024;

    // The file's lines; after LoadFromFile only its first three until LoadRecords reads the rest.
    TCSVLines CSV;
    TCSVFieldList& Fields() { return m_fields; }
    const TCSVFieldList& Fields() const { return m_fields; }
    TCSVRecordList& Records() { return m_records; }
    const TCSVRecordList& Records() const { return m_records; }

    // The file's first three lines into CSV, so that its columns show at once; the file is
    // remembered and its other lines are read by LoadRecords. A byte-order mark selects UTF-8 or
    // UTF-16, anything else is Windows-1252; lines end at CR LF, LF or CR. Raises the file error
    // when the file cannot be read, is no regular file, is larger than MaxFileSize or holds more
    // than MaxFields values in a line of the three; CSV is then left as it was.
    void LoadFromFile(const std::string& path);
    // Every line of the bytes into CSV; no file is remembered.
    void LoadFromBytes(std::span<const std::uint8_t> bytes);

    // The columns from the first three lines, every one "Ignore"; as many as the most values a
    // line of them has, at most MaxFields.
    void LoadFields();
    // A record of every line under the current kinds (a later column of a kind wins), then the
    // records without a cover removed (a line without a cover makes none). The lines of a file
    // that LoadFromFile left unread are read first: raises the file error, keeping the records,
    // when the file can no longer be read or its first lines changed since.
    void LoadRecords();

    // A line's values: blanks kept inside values, a double quote right after a comma or at the
    // line start groups a value ("" is one quote), a comma at the end adds an empty value,
    // control characters before a value are skipped and end an unquoted one, "_" reads as a
    // blank. At most `limit` values are made; the rest of the line is not split.
    static std::vector<std::string> SplitLine(std::string_view line,
                                              std::size_t limit = static_cast<std::size_t>(-1));

private:
    // Reads the rest of the remembered file into CSV.
    void readRemainingLines();

    TCSVFieldList m_fields;
    TCSVRecordList m_records;
    // The file whose lines after the first three are still unread; empty when CSV is whole.
    std::string m_unreadFile;
};

}  // namespace verdane::meters
