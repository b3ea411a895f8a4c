#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// Largest entry the unzipper will extract (bounds memory on hostile archives).
inline constexpr std::size_t DefaultZipEntryCap = std::size_t{1} << 30;

// The cap for the entry of an archive of archiveBytes: deflate packs at most 258 bytes into two
// bits, 1,032 times, and an archive adds its headers, so no deflated entry is larger than
// ZipEntryRatio times its archive. Larger farm files pack well past 100 times, so the cap is
// deflate's own limit (with room for small archives), and the memory a read spends is bounded by
// the read budget. An entry beyond a ceiling no farm reaches is refused too.
inline constexpr std::size_t ZipEntryRatio = 1032;
inline constexpr std::size_t ZipEntryFloor = std::size_t{1} << 20;
inline constexpr std::size_t ZipEntryCeiling = std::size_t{256} << 20;
constexpr std::size_t ZipEntryCapFor(std::size_t archiveBytes) {
    const std::size_t byRatio = archiveBytes > ZipEntryCeiling / ZipEntryRatio
                                    ? ZipEntryCeiling
                                    : archiveBytes * ZipEntryRatio;
    return byRatio < ZipEntryFloor ? ZipEntryFloor : byRatio;
}

// A ZIP archive in memory holding one deflated entry `name` (UTF-8) with the given content,
// stamped with the local time of Now(), so that a ClockOverride makes the bytes reproducible.
std::vector<std::uint8_t> ZipOneEntry(std::string_view name,
                                      const std::vector<std::uint8_t>& content);

// The first entry of a ZIP archive in memory, whatever its name. Raises FileError for a damaged
// archive ("The file is not a valid archive": no archive, truncated, failed checksum or
// decompression), one with no entry ("The archive holds no file"), or an entry whose stated or
// actual size exceeds `cap` bytes ("The archive entry is too large"). A claimed size is allocated
// only as far as a small multiple of the archive; past that the entry grows as it is inflated.
std::vector<std::uint8_t> UnzipFirstEntry(const std::vector<std::uint8_t>& archive,
                                          std::string* entryName = nullptr,
                                          std::size_t cap = DefaultZipEntryCap);

// One entry of an archive as UnzipAllEntries answers it. Only a regular file has content; a
// folder's name ends in "/"; anything else (a symbolic link, a device) is Other and is never read.
struct ZipEntry {
    enum class Kind : std::uint8_t { File, Folder, Other };
    std::string Name;
    Kind Type = Kind::File;
    std::vector<std::uint8_t> Content;
};

// Entries a whole-archive read accepts; each costs a header of at least 46 bytes anyway.
inline constexpr std::size_t ZipEntryCountCap = 20000;

// Every entry of a ZIP archive in memory, in the archive's order. Raises FileError as
// UnzipFirstEntry does (an empty archive is no error here), and for an archive of more than
// ZipEntryCountCap entries ("The archive holds too many files") or whose files together exceed
// ZipEntryCapFor the archive's size ("The archive entry is too large").
std::vector<ZipEntry> UnzipAllEntries(const std::vector<std::uint8_t>& archive);

}  // namespace verdane
