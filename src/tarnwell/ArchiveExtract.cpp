#include "tarnwell/ArchiveExtract.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/zip/Zip.h"
#include "tarnwell/Termination.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarnwell {

namespace {

struct ArchiveReadFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

// Every tar entry takes a 512-byte header block in the unpacked stream.
constexpr std::size_t TarBlockSize = 512;

verdane::FileError damaged(const std::string& path, archive* a, const char* reason = nullptr) {
    if (!reason) reason = archive_error_string(a);
    return verdane::FileError("The archive " + path + " is not a valid gzip-compressed tar file" +
                              (reason ? std::string(" (") + reason + ")" : std::string()) + ".");
}

verdane::FileError tooLarge(const std::string& path) {
    return verdane::FileError("The archive " + path + " unpacks to more than its size allows.");
}

verdane::FileSystemError systemFailure(const std::string& what, const std::string& path) {
    const std::string reason = std::strerror(errno);
    return verdane::FileSystemError(what + " " + path + ": " + reason, reason);
}

// The stored path as folder names below the target, or none when it is absolute (also as a
// drive or a network name), steps up with "..", or names nothing. Backslashes separate too, as
// the archives come from Windows.
std::optional<std::vector<std::string>> safeComponents(std::string stored) {
    for (char& c : stored)
        if (c == '\\') c = '/';
    if (stored.empty() || stored.front() == '/') return std::nullopt;
    if (stored.size() >= 2 && stored[1] == ':') return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= stored.size()) {
        const std::size_t slash = std::min(stored.find('/', start), stored.size());
        const std::string part = stored.substr(start, slash - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = slash + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Makes (or finds) each folder of the path below `root`; a name that exists as anything but a
// folder is the error, so nothing is ever written through a link.
std::string ensureFolders(const std::string& root, const std::vector<std::string>& parts,
                          std::size_t count) {
    std::string path = root;
    for (std::size_t i = 0; i < count; ++i) {
        path += "/" + parts[i];
        if (::mkdir(path.c_str(), 0700) == 0) continue;
        if (errno != EEXIST) throw systemFailure("Unable to create the folder", path);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            errno = ENOTDIR;
            throw systemFailure("Unable to create the folder", path);
        }
    }
    return path;
}

}  // namespace

ExtractResult ExtractTarGz(const std::string& archivePath, const std::string& folder) {
    // Opened here, so that a file that cannot be read (no permission, gone) is reported as
    // such rather than as a damaged archive; without blocking, so that a pipe put in its place
    // is refused below instead of waited on.
    const int archiveFd = ::open(archivePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (archiveFd < 0) throw systemFailure("Unable to open", archivePath);
    const struct FdClose {
        int fd;
        ~FdClose() { ::close(fd); }
    } archiveClose{archiveFd};
    struct stat archiveInfo {};
    if (::fstat(archiveFd, &archiveInfo) != 0) throw systemFailure("Unable to open", archivePath);
    if (!S_ISREG(archiveInfo.st_mode)) {
        errno = S_ISDIR(archiveInfo.st_mode) ? EISDIR : EINVAL;
        throw systemFailure("Unable to open", archivePath);
    }
    const std::size_t cap = verdane::ZipEntryCapFor(static_cast<std::size_t>(archiveInfo.st_size));
    const std::size_t entryCap = cap / TarBlockSize;

    std::unique_ptr<archive, ArchiveReadFree> reader(archive_read_new());
    if (!reader) throw verdane::Error("Out of memory");
    archive* a = reader.get();
    // Only the gzip filter and the tar formats are offered, and the first header checks that
    // gzip was in use: an uncompressed tar, or anything else, is refused whatever its name.
    if (archive_read_support_filter_gzip(a) != ARCHIVE_OK ||
        archive_read_support_format_tar(a) != ARCHIVE_OK)
        throw damaged(archivePath, a);
    if (archive_read_open_fd(a, archiveFd, 65536) != ARCHIVE_OK) throw damaged(archivePath, a);
    bool checked = false;
    const auto checkGzip = [&] {
        if (checked) return;
        checked = true;
        if (archive_filter_count(a) < 2 || archive_filter_code(a, 0) != ARCHIVE_FILTER_GZIP) {
            throw damaged(archivePath, a, "not gzip-compressed");
        }
    };

    ExtractResult result;
    std::size_t entries = 0;
    std::size_t unpacked = 0;
    std::vector<char> buffer(65536);
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(a, &entry);
        CheckTermination();
        if (status < ARCHIVE_WARN) throw damaged(archivePath, a);
        checkGzip();
        // What was unpacked to reach this header (or the end), skipped entries included.
        const auto reached =
            static_cast<std::size_t>(std::max<la_int64_t>(archive_filter_bytes(a, 0), 0));
        if (reached > cap) throw tooLarge(archivePath);
        if (status == ARCHIVE_EOF) break;
        if (++entries > entryCap) throw tooLarge(archivePath);
        const la_int64_t stated = archive_entry_size(entry);

        const char* stored = archive_entry_pathname(entry);
        if (!stored) stored = archive_entry_pathname_utf8(entry);
        const mode_t type = archive_entry_filetype(entry);
        const bool isLink =
            archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr;
        const auto parts = stored ? safeComponents(stored) : std::nullopt;
        if (isLink || (type != AE_IFREG && type != AE_IFDIR) || !parts) {
            // Skipping a gzip stream means inflating it: an entry whose stated size would pass
            // the cap is refused here rather than inflated to the next header.
            if (stated < 0 || static_cast<std::size_t>(stated) > cap - reached)
                throw tooLarge(archivePath);
            ++result.Skipped;
            continue;
        }
        if (type == AE_IFDIR) {
            ensureFolders(folder, *parts, parts->size());
            ++result.Folders;
            continue;
        }
        if (stated < 0 || static_cast<std::size_t>(stated) > cap - unpacked)
            throw tooLarge(archivePath);
        const std::string parent = ensureFolders(folder, *parts, parts->size() - 1);
        const std::string path = parent + "/" + parts->back();
        // A later entry of the same path replaces the earlier one, as tar does.
        struct stat existing {};
        if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::unlink(path.c_str());
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) throw systemFailure("Unable to create", path);
        try {
            for (;;) {
                CheckTermination();
                const la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
                if (n == 0) break;
                if (n < 0) throw damaged(archivePath, a);
                unpacked += static_cast<std::size_t>(n);
                if (unpacked > cap) throw tooLarge(archivePath);
                const char* data = buffer.data();
                std::size_t left = static_cast<std::size_t>(n);
                while (left > 0) {
                    const ssize_t written = ::write(fd, data, left);
                    if (written < 0) {
                        if (errno == EINTR) continue;
                        throw systemFailure("Unable to write", path);
                    }
                    data += written;
                    left -= static_cast<std::size_t>(written);
                }
            }
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0) throw systemFailure("Unable to write", path);
        ++result.Files;
    }
    return result;
}

}  // namespace tarnwell
