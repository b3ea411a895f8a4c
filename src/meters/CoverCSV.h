#pragma once

#include <array>
#include <cstdint>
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

// The records in file order. Owns them.
class TCSVRecordList {
public:
    TCSVRecord& Add();
    void Clear() { m_records.clear(); }
    int Count() const { return static_cast<int>(m_records.size()); }
    TCSVRecord& GetRecord(int index) const {
        return *m_records.at(static_cast<std::size_t>(index));
    }
    bool AnyPaddocks() const;
    // Frees every record whose CoverAsInt is 0.
    void RemoveEmptyRecords();

private:
    std::vector<std::unique_ptr<TCSVRecord>> m_records;
};

// The reader of a CSV file of covers in any column layout: the file's lines, its columns (from
// the first three lines) and its records under the chosen column kinds. Owns all three.
class TCSVImporter {
public:
    // Files larger than this are refused.
    static constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

    std::vector<std::string> CSV;
    TCSVFieldList& Fields() { return m_fields; }
    const TCSVFieldList& Fields() const { return m_fields; }
    TCSVRecordList& Records() { return m_records; }
    const TCSVRecordList& Records() const { return m_records; }

    // The file's lines into CSV: a byte-order mark selects UTF-8 or UTF-16, anything else is
    // Windows-1252; lines end at CR LF, LF or CR. Raises the file error when the file cannot be
    // read or is larger than MaxFileSize; CSV is then left as it was.
    void LoadFromFile(const std::string& path);
    void LoadFromBytes(std::span<const std::uint8_t> bytes);

    // The columns from the first three lines, every one "Ignore"; as many as the most values a
    // line of them has.
    void LoadFields();
    // A record of every line under the current kinds (a later column of a kind wins), then the
    // records without a cover removed.
    void LoadRecords();

    // A line's values: blanks kept inside values, a double quote right after a comma or at the
    // line start groups a value ("" is one quote), a comma at the end adds an empty value,
    // control characters before a value are skipped and end an unquoted one, "_" reads as a
    // blank.
    static std::vector<std::string> SplitLine(std::string_view line);

private:
    TCSVFieldList m_fields;
    TCSVRecordList m_records;
};

}  // namespace verdane::meters
