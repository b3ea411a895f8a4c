/*
 * Makes test input in memory at three levels: whole archives from a list of entries, single tar
 * headers put together by hand, and sequence files in either version. TarBuilder collects entries
 * and writes them when bytes() is called. For streams the builder wouldn't produce, such as a
 * header whose stated size has no data behind it, the output of tarHeader goes through gzipRaw.
 * The bytes from sequenceFile can serve as an entry's content or be given to the reader directly.
 */
#pragma once

// Builds gzip-compressed tar archives for the tests with libarchive's writer, and the binary
// sequence files the feed reader stores in them.
#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tarnwell::test {

// Each adding method returns the builder, so calls can be chained. Entries are written in the
// order they were added, with no check for duplicates or absent parent folders. bytes() leaves the
// list alone and can be called again.
class TarBuilder {
public:
    TarBuilder& folder(const std::string& path) {
        m_entries.push_back({path, AE_IFDIR, {}, {}, false});
        return *this;
    }
    TarBuilder& file(const std::string& path, const std::string& bytes) {
        m_entries.push_back({path, AE_IFREG, bytes, {}, false});
        return *this;
    }
    TarBuilder& symlink(const std::string& path, const std::string& target) {
        m_entries.push_back({path, AE_IFLNK, {}, target, false});
        return *this;
    }
    // A hard link has no file type of its own: it is a regular entry without data that names its
    // target, hence the flag.
    TarBuilder& hardlink(const std::string& path, const std::string& target) {
        m_entries.push_back({path, AE_IFREG, {}, target, true});
        return *this;
    }
    TarBuilder& fifo(const std::string& path) {
        m_entries.push_back({path, AE_IFIFO, {}, {}, false});
        return *this;
    }

    // The archive's bytes, gzip-compressed.
    std::string bytes() const {
        archive* a = archive_write_new();
        archive_write_add_filter_gzip(a);
        archive_write_set_format_pax_restricted(a);
        // Names go in as their bytes, whatever the locale (the tests run in the C locale).
        archive_write_set_format_option(a, "pax", "hdrcharset", "BINARY");
        // The compressed archive has to fit in these 4 MiB, as the memory writer doesn't grow the
        // buffer.
        std::vector<char> buffer(1 << 22);
        std::size_t used = 0;
        if (archive_write_open_memory(a, buffer.data(), buffer.size(), &used) != ARCHIVE_OK)
            throw std::runtime_error("archive_write_open_memory");
        for (const Entry& e : m_entries) {
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, e.path.c_str());
            archive_entry_set_filetype(entry, e.type);
            archive_entry_set_perm(entry, e.type == AE_IFDIR ? 0755 : 0644);
            if (e.type == AE_IFLNK) archive_entry_set_symlink(entry, e.target.c_str());
            if (e.isHardlink) archive_entry_set_hardlink(entry, e.target.c_str());
            // The size goes into the tar header, so it must be set before the header is written.
            // For folders, links and FIFOs it is 0.
            archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
            // A fixed time, 22400 seconds into the day March5th2014Unix.
            archive_entry_set_mtime(entry, 1394000000, 0);
            if (archive_write_header(a, entry) != ARCHIVE_OK)
                throw std::runtime_error(archive_error_string(a));
            if (!e.bytes.empty()) archive_write_data(a, e.bytes.data(), e.bytes.size());
            archive_entry_free(entry);
        }
        // Closing writes the end of the archive and flushes the compressor, so `used` is final
        // only after this.
        archive_write_close(a);
        archive_write_free(a);
        return std::string(buffer.data(), used);
    }

private:
    struct Entry {
        std::string path;
        mode_t type;
        std::string bytes;
        // Used for symbolic and hard links; empty for the other kinds.
        std::string target;
        bool isHardlink;
    };
    std::vector<Entry> m_entries;
};

// Bytes gzip-compressed as they are (for hand-made tar streams), followed by `zeros` zero bytes
// (given in pieces, so that a huge stream needs no huge string).
inline std::string gzipRaw(const std::string& raw, std::size_t zeros = 0) {
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_raw(a);
    // Room for raw data that doesn't compress, plus 1/256 of the zeros, which deflate shrinks
    // about a thousandfold. 1 GiB of zeros adds 4 MiB to the buffer.
    std::vector<char> buffer(raw.size() + zeros / 256 + 65536);
    std::size_t used = 0;
    archive_write_open_memory(a, buffer.data(), buffer.size(), &used);
    archive_entry* entry = archive_entry_new();
    // The raw format takes a single entry, which must be a regular file, and writes no header for
    // it; the output is just the data.
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, static_cast<la_int64_t>(raw.size()));
    archive_write_header(a, entry);
    archive_write_data(a, raw.data(), raw.size());
    const std::string piece(1 << 20, '\0');
    // Sends 1 MiB at a time and the rest last: 2.5 MiB goes out as 1, 1 and 0.5.
    for (std::size_t left = zeros; left > 0;) {
        const std::size_t n = std::min(left, piece.size());
        archive_write_data(a, piece.data(), n);
        left -= n;
    }
    archive_entry_free(entry);
    archive_write_close(a);
    archive_write_free(a);
    return std::string(buffer.data(), used);
}

// A ustar header block for an entry of the stated size (no data follows it); the type flag is
// '0' for a regular file, '6' for a FIFO.
inline std::string tarHeader(const std::string& name, std::uint64_t statedSize, char type = '0') {
    std::string block(512, '\0');
    // The name field has 100 bytes; copying at most 99 leaves a zero at its end. Longer names are
    // cut.
    std::memcpy(block.data(), name.data(), std::min<std::size_t>(name.size(), 99));
    std::snprintf(block.data() + 100, 8, "%07o", 0644);
    std::snprintf(block.data() + 108, 8, "%07o", 0);
    std::snprintf(block.data() + 116, 8, "%07o", 0);
    // Eleven octal digits and a zero byte: 512 becomes 00000001000. The field can state sizes up
    // to 8 GiB less one byte.
    std::snprintf(block.data() + 124, 12, "%011llo", static_cast<unsigned long long>(statedSize));
    std::snprintf(block.data() + 136, 12, "%011o", 0);
    block[156] = type;
    // Six bytes, so the zero that ends the string is copied as part of the magic.
    std::memcpy(block.data() + 257, "ustar", 6);
    block[263] = '0';
    block[264] = '0';
    // The checksum is defined with its own field read as eight blanks, so this comes after all
    // other fields are set. The sum is at most 512 * 255 = 130560, which fits six octal digits.
    std::memset(block.data() + 148, ' ', 8);
    unsigned sum = 0;
    // The cast matters where char is signed: a name byte above 7F would otherwise lower the sum.
    for (const char c : block) sum += static_cast<unsigned char>(c);
    std::snprintf(block.data() + 148, 8, "%06o", sum);
    block[155] = ' ';
    return block;
}

// A sequence file: the header of its version, then one record per reading.
struct SequenceReading {
    double latitude = 0.0;
    double longitude = 0.0;
    std::uint16_t elevation = 0;
    std::uint16_t error = 0;
    std::int16_t height = 0;
};

// Lowest byte first, whatever the host's byte order: 0xDEADBEEF in 4 bytes goes out as EF BE AD
// DE. Bits above the stated width are dropped.
inline void putLE(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Any version other than 2 gets the version-1 layout. The headers differ only in the leading
// version word, the records only in the width of the coordinates.
inline std::string sequenceFile(int version, std::int32_t time, const std::u16string& user,
                                const std::vector<SequenceReading>& readings) {
    std::string out;
    // Version 1 starts with the time instead, so a time of 2 gives the same first word as a
    // version-2 file.
    if (version == 2) putLE(out, 2, 4);
    putLE(out, static_cast<std::uint32_t>(time), 4);
    putLE(out, 0xDEADBEEF, 4);
    // Always 16 code units: a shorter name is padded with zeros, a longer one is cut.
    for (int i = 0; i < 16; ++i)
        putLE(out, i < static_cast<int>(user.size()) ? user[static_cast<std::size_t>(i)] : 0, 2);
    putLE(out, 0xCAFEF00D, 4);
    for (const SequenceReading& r : readings) {
        if (version == 2) {
            std::uint64_t lat = 0, lon = 0;
            // Copies the bits of the double into an integer, so that putLE can write them in a
            // fixed order.
            std::memcpy(&lat, &r.latitude, 8);
            std::memcpy(&lon, &r.longitude, 8);
            putLE(out, lat, 8);
            putLE(out, lon, 8);
        } else {
            const float flat = static_cast<float>(r.latitude),
                        flon = static_cast<float>(r.longitude);
            std::uint32_t lat = 0, lon = 0;
            std::memcpy(&lat, &flat, 4);
            std::memcpy(&lon, &flon, 4);
            putLE(out, lat, 4);
            putLE(out, lon, 4);
        }
        putLE(out, r.elevation, 2);
        putLE(out, r.error, 2);
        // Keeps the two's complement bits: -12 becomes FFF4 and is stored as F4 FF.
        putLE(out, static_cast<std::uint16_t>(r.height), 2);
    }
    return out;
}

// Seconds since 1970 of a UTC day and time.
inline std::int32_t unixTime(int daysSince1970, int hour, int minute) {
    // For example, day 16134 at 9:00 is 16134 * 86400 + 9 * 3600 = 1394010000. With a 32-bit int
    // the product overflows from day 24856 on.
    return daysSince1970 * 86400 + hour * 3600 + minute * 60;
}

// 5 March 2014 as days since 1 January 1970 (16134) and as a day number (41703).
inline constexpr int March5th2014Unix = 16134;
// The two counts differ by 25569, the day number of 1 January 1970: 16134 + 25569 = 41703.
inline constexpr std::int32_t March5th2014 = 41703;

}  // namespace tarnwell::test
