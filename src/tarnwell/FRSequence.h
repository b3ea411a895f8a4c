#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarnwell {

// One height reading of the feed reader, on the UTC day of its sequence, as a file holds it.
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

// What a file of an archive is called in messages: the archive and the entry's path inside it
// (the temporary folder it was unpacked into is gone by the time a message is read).
struct TFREntryName {
    std::string Archive;  // empty for a file read on its own
    std::string Entry;    // with "/" between its folders

    TFREntryName Child(const std::string& name) const { return {Archive, Entry + "/" + name}; }
    // "var/farm/Home/9/s1 of the archive /path/export.tar.gz", or the entry alone.
    std::string Describe() const;
};

// One sequence file of a paddock: a header with the time and the user's name, then fixed-size
// little-endian records. A conversion needs of a reading only its height and day, so that is
// what the sequence keeps: two bytes a reading and one entry per run of readings on one day (a
// file has one), a seventh of the file or less; the other fields go to the reader's visitor.
class TFRSequence {
public:
    explicit TFRSequence(std::string name) : m_name(std::move(name)) {}

    static constexpr std::size_t Version1HeaderSize = 44;
    static constexpr std::size_t Version2HeaderSize = 48;
    static constexpr std::size_t Version1RecordSize = 14;
    static constexpr std::size_t Version2RecordSize = 22;
    static constexpr int UserNameUnits = 16;

    // The readings from `Start` up to `End` (not included) have the day `Day`.
    struct DayRun {
        std::int32_t Day = 0;
        int Start = 0;
        int End = 0;
    };
    using ReadingVisitor = std::function<void(const TFRReading&)>;

    const std::string& Name() const { return m_name; }
    // The 16 UTF-16 code units of the header as stored, NUL units included.
    const std::u16string& UserName() const { return m_userName; }
    int Version() const { return m_version; }
    // The sequence's day (whole days from 30 December 1899, UTC); 0 before a read.
    std::int32_t Date() const { return m_date; }

    int Count() const { return static_cast<int>(m_heights.size()); }
    std::int16_t Height(int index) const { return m_heights.at(static_cast<std::size_t>(index)); }
    std::int32_t DateOf(int index) const;
    const std::vector<DayRun>& DayRuns() const { return m_runs; }
    // Keeps the reading's height and day.
    void Add(const TFRReading& reading);
    void Clear();

    // Replaces the readings with the file's, read a block at a time. Each reading, every field of
    // it, also goes to `each` when given. What is not a regular file (a folder among the
    // sequences), a file that cannot be read and one shorter than its header are the file error,
    // naming the file as `name` does; bytes after the last whole record are ignored.
    void ReadFromFile(const std::string& path, const TFREntryName& name,
                      const ReadingVisitor& each = {});
    // The same on bytes in memory; `source` names them in the message.
    void ReadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& source,
                       const ReadingVisitor& each = {});

private:
    // Takes the header from its first bytes (at least the version word's four).
    std::size_t readHeader(const std::uint8_t* bytes, std::size_t size, const std::string& source);
    void readRecords(const std::uint8_t* bytes, std::size_t count, const ReadingVisitor& each);

    std::string m_name;
    std::u16string m_userName;
    int m_version = 1;
    std::int32_t m_date = 0;
    std::vector<std::int16_t> m_heights;
    std::vector<DayRun> m_runs;
};

}  // namespace tarnwell
