#include "platform/zip/Zip.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace verdane {

namespace {

const char* const NotAnArchive = "The file is not a valid archive";
const char* const NoEntry = "The archive holds no file";
const char* const EntryTooLarge = "The archive entry is too large";
const char* const TooManyEntries = "The archive holds too many files";

// Extraction grows the output by at least this size.
constexpr std::size_t ChunkSize = 64 * 1024;
// Farm files pack some 10 to 25 times: a stated size up to this many times the archive is
// allocated at once.
constexpr std::size_t TrustedRatio = 32;

struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceDeleter>;

struct ArchiveDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDeleter>;

struct EntryDeleter {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryPtr = std::unique_ptr<zip_file_t, EntryDeleter>;

// A failure of writing in memory is a fault of ours or of the library, not of a user's file.
// `error` belongs to a libzip object, which frees it.
[[noreturn]] void failWrite(const char* what, zip_error_t* error) {
    throw Error(std::string("Cannot write the archive: ") + what + ": " +
                (error ? zip_error_strerror(error) : "unknown error"));
}

// As failWrite, for an error of our own, which is released here.
[[noreturn]] void failWriteOwned(const char* what, zip_error_t& error) {
    const std::string message =
        std::string("Cannot write the archive: ") + what + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error(message);
}

// The DOS date and time stamped on the entry: the local clock, so that an overridden clock
// gives byte-identical archives.
void entryTimestamp(std::uint16_t& dosTime, std::uint16_t& dosDate) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    DecodeDateTime(Now(), year, month, day, hour, minute, second, millisecond);
    year = std::clamp(year, 1980, 2107);  // the range of a DOS date
    dosDate = static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
    dosTime = static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

// The whole content of an in-memory source that libzip has finished writing.
std::vector<std::uint8_t> readSource(zip_source_t* source) {
    if (zip_source_open(source) < 0) failWrite("open", zip_source_error(source));
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[ChunkSize];
    for (;;) {
        const zip_int64_t count = zip_source_read(source, buffer, sizeof buffer);
        if (count < 0) {
            zip_source_close(source);
            failWrite("read", zip_source_error(source));
        }
        if (count == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    zip_source_close(source);
    return bytes;
}

// Inflates entry `index`, whose stat is given, of an archive of archiveSize bytes; more than
// `cap` bytes raise EntryTooLarge.
std::vector<std::uint8_t> readEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat,
                                    std::size_t archiveSize, std::size_t cap) {
    EntryPtr entry(zip_fopen_index(archive, index, 0));
    if (!entry) throw FileError(NotAnArchive);
    // The stated size is a hint only: it is trusted for the first allocation no further than
    // TrustedRatio times the archive, so that a real entry is inflated in place without growing
    // and copying, while a false claim costs no more than a small multiple of the file.
    std::size_t expected = ChunkSize;
    if (stat.valid & ZIP_STAT_SIZE) {
        const std::size_t trusted = archiveSize * TrustedRatio;
        expected = std::max<std::size_t>(expected, std::min<zip_uint64_t>(stat.size, trusted));
    }
    // One byte more than expected (or than the cap allows), to find the end without growing.
    std::vector<std::uint8_t> content(std::min(expected, cap) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            // Past the expected size: grow by the size read so far, at least a chunk.
            const std::size_t room = cap - used;
            const std::size_t step = std::max(used, ChunkSize);
            content.resize(used + (room < step ? room + 1 : step));
        }
        const zip_int64_t count =
            zip_fread(entry.get(), content.data() + used, content.size() - used);
        if (count < 0) throw FileError(NotAnArchive);
        used += static_cast<std::size_t>(count);
        if (used > cap) throw FileError(EntryTooLarge);
        if (count == 0) break;
    }
    content.resize(used);
    return content;
}

// The archive in memory, opened for reading; raises NotAnArchive.
ArchivePtr openArchive(const std::vector<std::uint8_t>& archiveBytes) {
    // Shorter than an end-of-central-directory record; the library would take it for an empty
    // archive.
    constexpr std::size_t minimumArchive = 22;
    if (archiveBytes.size() < minimumArchive) throw FileError(NotAnArchive);
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr source(zip_source_buffer_create(archiveBytes.empty() ? nullptr : archiveBytes.data(),
                                              archiveBytes.size(), 0, &error));
    zip_error_fini(&error);
    if (!source) throw FileError(NotAnArchive);
    zip_error_init(&error);
    ArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) throw FileError(NotAnArchive);
    // The archive now owns the source and frees it with itself.
    source.release();
    return archive;
}

}  // namespace

std::vector<std::uint8_t> ZipOneEntry(std::string_view name,
                                      const std::vector<std::uint8_t>& content) {
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) failWriteOwned("buffer", error);
    ArchivePtr archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) failWriteOwned("open", error);
    zip_error_fini(&error);
    // The archive releases its source when closed; keep ours alive to read the result from.
    zip_source_keep(target.get());

    // The library reads the content while closing, so it need not be copied.
    zip_source_t* data = zip_source_buffer(
        archive.get(), content.empty() ? nullptr : content.data(), content.size(), 0);
    if (!data) failWrite("add", zip_get_error(archive.get()));
    const std::string entryName(name);
    const zip_int64_t index =
        zip_file_add(archive.get(), entryName.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(data);
        failWrite("add", zip_get_error(archive.get()));
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    std::uint16_t dosTime = 0;
    std::uint16_t dosDate = 0;
    entryTimestamp(dosTime, dosDate);
    if (zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 0) < 0 ||
        zip_file_set_dostime(archive.get(), entry, dosTime, dosDate, 0) < 0)
        failWrite("entry", zip_get_error(archive.get()));
    if (zip_close(archive.get()) < 0) failWrite("close", zip_get_error(archive.get()));
    archive.release();  // zip_close freed it
    return readSource(target.get());
}

std::vector<std::uint8_t> UnzipFirstEntry(const std::vector<std::uint8_t>& archiveBytes,
                                          std::string* entryName, std::size_t cap) {
    ArchivePtr archive = openArchive(archiveBytes);

    if (zip_get_num_entries(archive.get(), 0) <= 0) throw FileError(NoEntry);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), 0, 0, &stat) < 0) throw FileError(NotAnArchive);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > cap) throw FileError(EntryTooLarge);
    if (entryName) {
        const char* name = zip_get_name(archive.get(), 0, ZIP_FL_ENC_GUESS);
        if (!name) throw FileError(NotAnArchive);
        *entryName = name;
    }

    return readEntry(archive.get(), 0, stat, archiveBytes.size(), cap);
}

std::vector<ZipEntry> UnzipAllEntries(const std::vector<std::uint8_t>& archiveBytes) {
    ArchivePtr archive = openArchive(archiveBytes);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) throw FileError(NotAnArchive);
    if (static_cast<zip_uint64_t>(count) > ZipEntryCountCap) throw FileError(TooManyEntries);
    const std::size_t budget = ZipEntryCapFor(archiveBytes.size());
    std::size_t used = 0;
    std::vector<ZipEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) < 0) throw FileError(NotAnArchive);
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!name) throw FileError(NotAnArchive);
        ZipEntry entry;
        entry.Name = name;
        std::uint8_t system = 0;
        std::uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) < 0)
            throw FileError(NotAnArchive);
        // Unix archivers keep the file mode in the high half; others have no links.
        const std::uint32_t mode = attributes >> 16 & 0170000;
        const bool isFolderName = !entry.Name.empty() && entry.Name.back() == '/';
        if (system == ZIP_OPSYS_UNIX && mode != 0 && mode != 0100000 && mode != 0040000)
            entry.Type = ZipEntry::Kind::Other;
        else if (isFolderName || (system == ZIP_OPSYS_UNIX && mode == 0040000))
            entry.Type = ZipEntry::Kind::Folder;
        if (entry.Type == ZipEntry::Kind::File) {
            if ((stat.valid & ZIP_STAT_SIZE) && stat.size > budget - used)
                throw FileError(EntryTooLarge);
            entry.Content =
                readEntry(archive.get(), index, stat, archiveBytes.size(), budget - used);
            used += entry.Content.size();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace verdane
