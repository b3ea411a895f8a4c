#include "tarnwell/FRSequence.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <bit>
#include <cstring>

namespace tarnwell {

namespace {

// Little-endian fields read by their byte offsets, whatever the host's order or packing.
std::uint16_t sequenceU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t sequenceU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t sequenceU64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(sequenceU32(p)) |
           (static_cast<std::uint64_t>(sequenceU32(p + 4)) << 32);
}

std::int32_t sequenceI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(sequenceU32(p));
}

// Day numbers count from 30 December 1899; 1 January 1970 is day 25569.
constexpr std::int32_t UnixEpochDay = 25569;

}  // namespace

std::string TFRReading::AsString() const {
    // Invariant: the text is the same whatever the user's number format.
    const verdane::FormatSettings invariant;
    return verdane::FormatFloat("0.000", Latitude, invariant) + ",  " +
           verdane::FormatFloat("0.000", Longitude, invariant) + ",  " + std::to_string(Elevation) +
           ",  " + std::to_string(Error) + ",  " + std::to_string(Height);
}

void TFRSequence::Clear() {
    while (!m_readings.empty()) m_readings.pop_back();
}

void TFRSequence::ReadFromFile(const std::string& path) {
    ReadFromBytes(verdane::ReadWholeFile(path), path);
}

void TFRSequence::ReadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    Clear();
    m_userName.clear();
    m_date = 0;
    if (bytes.size() < 4)
        throw verdane::FileError("The sequence file " + source +
                                 " is too short to hold a version.");
    m_version = sequenceI32(bytes.data()) == 2 ? 2 : 1;
    const std::size_t header = m_version == 2 ? Version2HeaderSize : Version1HeaderSize;
    if (bytes.size() < header)
        throw verdane::FileError("The sequence file " + source + " is shorter than its header.");
    const std::uint8_t* base = bytes.data() + (m_version == 2 ? 4 : 0);
    const std::int32_t time = sequenceI32(base);
    for (int unit = 0; unit < UserNameUnits; ++unit)
        m_userName.push_back(static_cast<char16_t>(sequenceU16(base + 8 + 2 * unit)));
    // The UTC day of the sequence's time: no time-zone conversion.
    m_date = time / 86400 + UnixEpochDay;

    const std::size_t record = m_version == 2 ? Version2RecordSize : Version1RecordSize;
    const std::size_t count = (bytes.size() - header) / record;
    m_readings.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bytes.data() + header + i * record;
        TFRReading reading;
        if (m_version == 2) {
            reading.Latitude = std::bit_cast<double>(sequenceU64(p));
            reading.Longitude = std::bit_cast<double>(sequenceU64(p + 8));
            p += 16;
        } else {
            reading.Latitude = std::bit_cast<float>(sequenceU32(p));
            reading.Longitude = std::bit_cast<float>(sequenceU32(p + 4));
            p += 8;
        }
        reading.Elevation = sequenceU16(p);
        reading.Error = sequenceU16(p + 2);
        reading.Height = static_cast<std::int16_t>(sequenceU16(p + 4));
        reading.Date = m_date;
        m_readings.push_back(reading);
    }
}

}  // namespace tarnwell
