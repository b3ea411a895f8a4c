/*
 * Decodes binary sequence files of two versions into heights, grouped into runs of consecutive
 * readings of one day. ReadFromFile works block by block and ReadFromBytes on a buffer; both reset
 * the state, call readHeader for version, user name and date, pass whole records to readRecords,
 * and then record a single run for the whole file. readHeader must come first, because its version
 * sets the record size and its date goes into every reading. The runs must cover all heights
 * without gaps, since DateOf searches them by index.
 */
#include "tarnwell/FRSequence.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwell {

namespace {

// Little-endian fields read by their byte offsets, whatever the host's order or packing.
std::uint16_t sequenceU16(const std::uint8_t* p) {
    // Bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t sequenceU32(const std::uint8_t* p) {
    // Each byte is widened before its shift, because a top byte of 0x80 or more shifted by 24
    // would not fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t sequenceU64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(sequenceU32(p)) |
           (static_cast<std::uint64_t>(sequenceU32(p + 4)) << 32);
}

std::int32_t sequenceI32(const std::uint8_t* p) {
    // Keeps the bit pattern, so FF FF FF FF reads as -1.
    return static_cast<std::int32_t>(sequenceU32(p));
}

// Day numbers count from 30 December 1899; 1 January 1970 is day 25569.
constexpr std::int32_t UnixEpochDay = 25569;

// Bytes read at a time: whole records of either version.
constexpr std::size_t ReadBlock = 14 * 22 * 256;

// Closes the descriptor on every way out of ReadFromFile, exceptions included.
struct FdClose {
    int fd;
    ~FdClose() { ::close(fd); }
};

verdane::FileSystemError sequenceFailure(const std::string& what, const std::string& source) {
    // errno is taken first, before building the message can change it.
    const std::string reason = std::strerror(errno);
    return verdane::FileSystemError(what + " the sequence file " + source + ": " + reason, reason);
}

// Reads up to `size` bytes, fewer only at the end of the file.
std::size_t readFully(int fd, std::uint8_t* into, std::size_t size, const std::string& source) {
    // One read may deliver less than asked for, so reading goes on until the buffer is full or the
    // file ends; a call interrupted by a signal is repeated.
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, into + filled, size - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw sequenceFailure("Unable to read", source);
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

}  // namespace

std::string TFRReading::AsString() const {
    // Invariant: the text is the same whatever the user's number format.
    const verdane::FormatSettings invariant;
    return verdane::FormatFloat("0.000", Latitude, invariant) + ",  " +
           verdane::FormatFloat("0.000", Longitude, invariant) + ",  " + std::to_string(Elevation) +
           ",  " + std::to_string(Error) + ",  " + std::to_string(Height);
}

std::string TFREntryName::Describe() const {
    // With an archive "a.tar.gz" and the entry "var/farm" the text is "var/farm of the archive
    // a.tar.gz"; without an archive the entry stands alone.
    return Archive.empty() ? Entry : Entry + " of the archive " + Archive;
}

std::int32_t TFRSequence::DateOf(int index) const {
    (void)m_heights.at(static_cast<std::size_t>(index));  // out_of_range outside the readings
    // Finds the first run whose End lies beyond the index: with runs 0 to 2 and 2 to 5, End
    // excluded, index 2 falls in the second. The check above ensures that there is such a run.
    const auto run = std::upper_bound(m_runs.begin(), m_runs.end(), index,
                                      [](int i, const DayRun& r) { return i < r.End; });
    return run->Day;
}

void TFRSequence::Add(const TFRReading& reading) {
    // Stored before the runs are touched, so that Count() already includes this reading. Days 5,
    // 5, 6, 5 make three runs, because a day that returns later opens a new one.
    m_heights.push_back(reading.Height);
    if (m_runs.empty() || m_runs.back().Day != reading.Date)
        m_runs.push_back({reading.Date, Count() - 1, Count()});
    else
        m_runs.back().End = Count();
}

void TFRSequence::Clear() {
    // User name, date and version are left alone; the readers reset the first two themselves.
    m_heights = {};
    m_runs = {};
}

// Shared by both readers; answers where the records begin. It appends to the user name, so the
// caller must have emptied that.
std::size_t TFRSequence::readHeader(const std::uint8_t* bytes, std::size_t size,
                                    const std::string& source) {
    if (size < 4)
        throw verdane::FileError("The sequence file " + source +
                                 " is too short to hold a version.");
    // Only a leading 2 selects version 2. Version 1 has no version field: its first four bytes are
    // already the time.
    m_version = sequenceI32(bytes) == 2 ? 2 : 1;
    const std::size_t header = m_version == 2 ? Version2HeaderSize : Version1HeaderSize;
    if (size < header)
        throw verdane::FileError("The sequence file " + source + " is shorter than its header.");
    // Skipping the version field lets the same offsets serve both versions: the time at 0, the
    // name's units from 8.
    const std::uint8_t* base = bytes + (m_version == 2 ? 4 : 0);
    // Seconds since 1 January 1970: 172800 is two days on, which gives day 25571.
    const std::int32_t time = sequenceI32(base);
    for (int unit = 0; unit < UserNameUnits; ++unit)
        m_userName.push_back(static_cast<char16_t>(sequenceU16(base + 8 + 2 * unit)));
    // The UTC day of the sequence's time: no time-zone conversion.
    m_date = time / 86400 + UnixEpochDay;
    return header;
}

void TFRSequence::readRecords(const std::uint8_t* bytes, std::size_t count,
                              const ReadingVisitor& each) {
    // Stores the heights but no runs; the caller adds the run once all records are in.
    const std::size_t record = m_version == 2 ? Version2RecordSize : Version1RecordSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bytes + i * record;
        TFRReading reading;
        // The coordinates are doubles in version 2 and floats in version 1; after them p stands at
        // the same three 16-bit fields in both.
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
        // The height alone is signed: FF FF is -1 here but would be 65535 as an elevation.
        reading.Height = static_cast<std::int16_t>(sequenceU16(p + 4));
        reading.Date = m_date;
        // The visitor is the only one to see the whole reading, since just its height is kept.
        if (each) each(reading);
        m_heights.push_back(reading.Height);
    }
}

void TFRSequence::ReadFromFile(const std::string& path, const TFREntryName& name,
                               const ReadingVisitor& each) {
    Clear();
    m_userName.clear();
    m_date = 0;
    const std::string source = name.Describe();
    // Not blocking: a pipe must not wait for a writer before it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // O_NOFOLLOW makes a symbolic link as the last part of the path fail here.
    if (fd < 0) throw sequenceFailure("Unable to open", source);
    const FdClose closing{fd};
    struct stat info {};
    // Asked of the open descriptor, so the kind and size belong to the very file that is read.
    if (::fstat(fd, &info) != 0) throw sequenceFailure("Unable to read", source);
    if (!S_ISREG(info.st_mode))
        throw verdane::FileError("The sequence file " + source + " cannot be read: it is " +
                                 (S_ISDIR(info.st_mode) ? "a folder." : "not a regular file."));

    std::vector<std::uint8_t> block(ReadBlock);
    // The version is not known yet, so the size of the version 2 header is asked for; a shorter
    // file just yields fewer bytes, which readHeader judges.
    std::size_t held = readFully(fd, block.data(), Version2HeaderSize, source);
    const std::size_t header = readHeader(block.data(), held, source);
    const std::size_t record = m_version == 2 ? Version2RecordSize : Version1RecordSize;
    // The size only serves to reserve memory; how many readings there are is decided by the bytes
    // actually read.
    if (info.st_size > 0 && static_cast<std::size_t>(info.st_size) > header)
        m_heights.reserve((static_cast<std::size_t>(info.st_size) - header) / record);
    // The bytes after the header that the first read took: the start of the first record.
    std::memmove(block.data(), block.data() + header, held - header);
    held -= header;
    for (;;) {
        const std::size_t got = readFully(fd, block.data() + held, block.size() - held, source);
        held += got;
        // Only whole records are decoded, and the rest moves to the front for the next round. With
        // 14-byte records, 30 held bytes give two records and carry 2 bytes over.
        const std::size_t whole = held / record;
        readRecords(block.data(), whole, each);
        std::memmove(block.data(), block.data() + whole * record, held - whole * record);
        held -= whole * record;
        // Tested after decoding, because a small file may have arrived entirely with the first
        // read. An incomplete record at the end is dropped.
        if (got == 0) break;
    }
    // Every reading carries the header's date, so one run covers them all; without readings there
    // is no run.
    if (Count() > 0) m_runs.push_back({m_date, 0, Count()});
}

void TFRSequence::ReadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& source,
                                const ReadingVisitor& each) {
    Clear();
    m_userName.clear();
    m_date = 0;
    const std::size_t header = readHeader(bytes.data(), bytes.size(), source);
    const std::size_t record = m_version == 2 ? Version2RecordSize : Version1RecordSize;
    // Rounds down, so a trailing part of a record is ignored, as in ReadFromFile.
    const std::size_t count = (bytes.size() - header) / record;
    m_heights.reserve(count);
    readRecords(bytes.data() + header, count, each);
    if (Count() > 0) m_runs.push_back({m_date, 0, Count()});
}

}  // namespace tarnwell
