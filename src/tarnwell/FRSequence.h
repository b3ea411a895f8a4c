#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwell {

// One height reading of the feed reader, on the UTC day of its sequence.
struct TFRReading {
    double Latitude = 0.0;
    double Longitude = 0.0;
    std::int16_t Height = 0;
    std::uint16_t Error = 0;
    std::uint16_t Elevation = 0;
    std::int32_t Date = 0;  // whole day number

    // Latitude and longitude as "0.000", then elevation, error and height, joined by ",  ".
    std::string AsString() const;
};

// One sequence file of a paddock: a header with the time and the user's name, then fixed-size
// little-endian records. Owns its readings.
class TFRSequence {
public:
    explicit TFRSequence(std::string name) : m_name(std::move(name)) {}

    static constexpr std::size_t Version1HeaderSize = 44;
    static constexpr std::size_t Version2HeaderSize = 48;
    static constexpr std::size_t Version1RecordSize = 14;
    static constexpr std::size_t Version2RecordSize = 22;
    static constexpr int UserNameUnits = 16;

    const std::string& Name() const { return m_name; }
    // The 16 UTF-16 code units of the header as stored, NUL units included.
    const std::u16string& UserName() const { return m_userName; }
    int Version() const { return m_version; }
    // The sequence's day (whole days from 30 December 1899, UTC); 0 before a read.
    std::int32_t Date() const { return m_date; }

    int Count() const { return static_cast<int>(m_readings.size()); }
    const TFRReading& GetReading(int index) const {
        return m_readings.at(static_cast<std::size_t>(index));
    }
    void Add(const TFRReading& reading) { m_readings.push_back(reading); }
    void Clear();

    // Replaces the readings with the file's. A file shorter than its header is the file error;
    // bytes after the last whole record are ignored.
    void ReadFromFile(const std::string& path);
    // The same on bytes in memory; `source` names them in the message.
    void ReadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& source);

private:
    std::string m_name;
    std::u16string m_userName;
    int m_version = 1;
    std::int32_t m_date = 0;
    std::vector<TFRReading> m_readings;
};

}  // namespace tarnwell
