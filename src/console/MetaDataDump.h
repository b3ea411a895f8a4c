#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TFarm;

enum class TMetaDataDumpFormat : std::uint8_t { mfText = 0, mfJSON = 1 };

// One item of the metadata dump. IsString decides only its JSON form.
class TMetaDataRow {
public:
    std::string Caption;
    std::string Value;
    bool IsString = false;

    // The value without its double quotes: a JSON string (escaped, so that any text gives valid
    // JSON) when IsString, else written bare.
    std::string JSONValue() const;
};

class TMetaDataRowList {
public:
    TMetaDataRow& Add();
    void Clear() { m_rows.clear(); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TMetaDataRow& GetRow(int index) const;

private:
    std::vector<std::unique_ptr<TMetaDataRow>> m_rows;
};

// A short description of a farm: its name, the first and last month of its run, its current
// month, a fixed farm class and an MD5 hash of its content that does not depend on its name,
// file name or cloud identity. Lines end with "\n".
class TMetaDataDump {
public:
    // The six rows. Runs no model; clears the farm's metadata (name, scenario name, file names,
    // cloud identity), which stays cleared, and hashes the farm's tagged form; the hash is "?"
    // when writing or hashing fails.
    void Build(TFarm& farm);
    // A framed two-column table, or a JSON array of one-member objects.
    void WriteTo(std::ostream& out) const;

    TMetaDataRowList Rows;
    TMetaDataDumpFormat Format = TMetaDataDumpFormat::mfText;
};

}  // namespace verdane
