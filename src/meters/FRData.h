#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {
class TCoverEvent;
class TPaddock;
}  // namespace verdane

namespace verdane::meters {

// One line of a feed-reader CSV file: the paddock as the feed reader names it and its mean
// height (mm), with the plan's paddock it is matched to (not owned; null when none).
class TFRRecord {
public:
    std::string Name;
    float Height = 0.0f;
    TPaddock* Paddock = nullptr;

    // The digits of the name joined and read as a number; 0 when there are none or when they
    // do not fit in 32 bits.
    std::int32_t PaddockID() const;
    std::string PaddockIDAsString() const { return std::to_string(PaddockID()); }
    // The cover (kg DM/ha) the record's height gives under a day's calibration: the import
    // stores the height, and the cover event of the day turns it into a mass.
    float Cover(const TCoverEvent& calibration) const;
};

// The records of one feed-reader CSV file, in file order. Owns them.
class TFRData {
public:
    int Count() const { return static_cast<int>(m_records.size()); }
    TFRRecord& GetRecord(int index) const { return *m_records.at(static_cast<std::size_t>(index)); }
    TFRRecord& Add();
    void Clear();
    bool Any() const { return !m_records.empty(); }
    bool AnyPaddocks() const;

    // Replaces the records with the file's lines. A byte-order mark selects UTF-8 or UTF-16,
    // otherwise the bytes are Windows-1252. Fields are split at commas only (so a name keeps its
    // blanks); double quotes group a field as RFC 4180 has it, "" standing for one quote and
    // line breaks inside the quotes kept, so a name comes back byte for byte; blanks and tabs
    // around an unquoted field are dropped. A line of two fields is a record of the first (name)
    // and second (height, with a full stop whatever the user's format); shorter lines are
    // skipped. A line of more than two fields (a height written with a decimal comma, "A,12,5"),
    // a height that is not a number and a quote that is never closed are the conversion error
    // naming the line; a file that cannot be read is the file error; the records are then empty.
    void ReadFromFile(const std::string& path);
    void ReadFromText(const std::vector<std::uint8_t>& bytes, const std::string& source);
    // Removes every record whose height is exactly 0.
    void RemoveEmptyRecords();

private:
    std::vector<std::unique_ptr<TFRRecord>> m_records;
};

// The fields of the first record of the text, split as ReadFromFile does.
std::vector<std::string> SplitFeedReaderLine(const std::string& line);

}  // namespace verdane::meters
