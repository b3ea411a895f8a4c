#include "platform/rtl/FileIO.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <signal.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace verdane {

namespace {

// The failure of a call as the system gives it: what was done, the path and errno's reason.
FileSystemError describe(const std::string& what, const std::string& path) {
    const std::string reason = std::strerror(errno);
    return FileSystemError(what + " " + path + ": " + reason, reason);
}

void writeAll(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw describe("Unable to write", path);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t cap) {
    // Opened without blocking, so that a pipe is refused below instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw describe("Unable to open", path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const FileSystemError failure = describe("Unable to open", path);
        ::close(fd);
        throw failure;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileSystemError("Unable to open " + path + ": " + NotARegularFile, NotARegularFile);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > cap) {
        ::close(fd);
        throw FileError("The file " + path + " is too large to open.");
    }
    // Reads of a regular file never wait; the flag is cleared all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const FileSystemError failure = describe("Unable to read", path);
            ::close(fd);
            throw failure;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > cap) {
            ::close(fd);
            throw FileError("The file " + path + " is too large to open.");
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

namespace {

// The file a path names once symbolic links are followed (a dangling link names its target),
// so that saving through a link replaces the target and keeps the link.
std::string followLinks(const std::string& path) {
    std::string target = path;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) throw describe("Unable to save", path);
        link.resize(static_cast<std::size_t>(n));
        if (!link.empty() && link.front() != '/') {
            const std::size_t slash = target.find_last_of('/');
            if (slash != std::string::npos) link = target.substr(0, slash + 1) + link;
        }
        target = link;
    }
    errno = ELOOP;
    throw describe("Unable to save", path);
}

// The mode a new file gets: 0666 less the umask, read from the system so that the umask is not
// set for the whole process; 0600 when it cannot be read.
mode_t defaultMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        try {
            return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
        } catch (const std::exception&) {
            break;
        }
    }
    return 0600;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id of a temporary file's name "<name>.<pid>.<n>.tmp"; 0 when the name is not one.
pid_t temporaryOwner(const std::string& entry, const std::string& name) {
    if (entry.size() <= name.size() + 1 || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.' || !entry.ends_with(".tmp"))
        return 0;
    const std::string middle = entry.substr(name.size() + 1, entry.size() - name.size() - 5);
    const std::size_t dot = middle.find('.');
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() < 10 &&
               text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dot == std::string::npos || !digits(middle.substr(0, dot)) ||
        !digits(middle.substr(dot + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(middle.substr(0, dot)));
}

// Removes the temporary files of `target` that a process of this user left when it stopped
// before putting them in place: regular files of the pattern whose process no longer runs.
void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string name = nameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = temporaryOwner(entry->d_name, name);
        if (owner <= 0 || owner == ::getpid()) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// A new temporary file beside `path`, made private and then given `mode` before anything is
// written into it.
int createTemporary(const std::string& path, std::string& temp, mode_t mode) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", static_cast<long>(::getpid()),
                      ++counter);
        temp = path + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0 && ::fchmod(fd, mode) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = error;
            return -1;
        }
        return fd;
    }
    return -1;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::string& path) : m_path(path) {
    m_target = followLinks(path);
    mode_t mode = 0;
    struct stat existing {};
    if (::stat(m_target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            errno = EISDIR;
            throw describe("Unable to save", path);
        }
        // The rename would replace a file the user may not write.
        if (::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EACCES || errno == EPERM || errno == EROFS))
            throw describe("Unable to save", path);
        mode = existing.st_mode & 07777;
    } else {
        mode = defaultMode();
    }
    removeStaleTemporaries(m_target);
    m_fd = createTemporary(m_target, m_temp, mode);
    if (m_fd < 0) throw describe("Unable to create", path);
}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::discard() {
    if (m_fd < 0) return;
    ::close(m_fd);
    ::unlink(m_temp.c_str());
    m_fd = -1;
}

void AtomicFileWriter::Write(const void* data, std::size_t size) {
    if (m_fd < 0)
        throw FileSystemError("Unable to write " + m_path + ": the file is closed",
                              "the file is closed");
    writeAll(m_fd, static_cast<const std::uint8_t*>(data), size, m_path);
}

void AtomicFileWriter::Commit() {
    if (m_fd < 0)
        throw FileSystemError("Unable to save " + m_path + ": the file is closed",
                              "the file is closed");
    if (::fsync(m_fd) != 0) {
        const FileSystemError failure = describe("Unable to write", m_path);
        discard();
        throw failure;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        const FileSystemError failure = describe("Unable to save", m_path);
        ::unlink(m_temp.c_str());
        throw failure;
    }
}

bool AtomicFileWriter::CommitIfAbsent() {
    if (m_fd < 0)
        throw FileSystemError("Unable to save " + m_path + ": the file is closed",
                              "the file is closed");
    if (::fsync(m_fd) != 0) {
        const FileSystemError failure = describe("Unable to write", m_path);
        discard();
        throw failure;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const FileSystemError failure = describe("Unable to save", m_path);
        ::unlink(m_temp.c_str());
        throw failure;
    }
    // A hard link is made only where no name exists, so a file put there meanwhile stays.
    if (::link(m_temp.c_str(), m_path.c_str()) != 0) {
        const bool exists = errno == EEXIST;
        const FileSystemError failure = describe("Unable to save", m_path);
        ::unlink(m_temp.c_str());
        if (exists) return false;
        throw failure;
    }
    ::unlink(m_temp.c_str());
    return true;
}

// Collects output in a buffer of its own size and hands it on to the writer.
class AtomicFileStream::Buffer : public std::streambuf {
public:
    explicit Buffer(const std::string& path) : m_writer(path), m_space(BufferSize) {
        setp(m_space.data(), m_space.data() + m_space.size());
    }

    void Commit() {
        if (!drain()) throw *m_failure;
        m_writer.Commit();
    }
    const FileSystemError* Failure() const { return m_failure ? &*m_failure : nullptr; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    static constexpr std::size_t BufferSize = 1 << 16;

    // Writes what the buffer holds; false once a write failed, the failure kept.
    bool drain() {
        if (m_failure) return false;
        try {
            m_writer.Write(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        } catch (const FileSystemError& e) {
            m_failure = e;
            throw;
        }
        setp(m_space.data(), m_space.data() + m_space.size());
        return true;
    }

    AtomicFileWriter m_writer;
    std::vector<char> m_space;
    std::optional<FileSystemError> m_failure;
};

AtomicFileStream::AtomicFileStream(const std::string& path)
    : std::ostream(nullptr), m_buffer(std::make_unique<Buffer>(path)) {
    rdbuf(m_buffer.get());
}

AtomicFileStream::~AtomicFileStream() = default;

void AtomicFileStream::Commit() {
    if (const FileSystemError* failure = m_buffer->Failure()) throw *failure;
    if (!*this) throw FileSystemError("Unable to write the output", "the output stream failed");
    m_buffer->Commit();
}

const FileSystemError* AtomicFileStream::Failure() const {
    return m_buffer->Failure();
}

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    AtomicFileWriter writer(path);
    writer.Write(bytes.data(), bytes.size());
    writer.Commit();
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    AtomicFileWriter writer(path);
    writer.Write(bytes.data(), bytes.size());
    writer.Commit();
}

bool WriteNewFileAtomically(const std::string& path, const std::string& bytes) {
    AtomicFileWriter writer(path);
    writer.Write(bytes.data(), bytes.size());
    return writer.CommitIfAbsent();
}

OutputFileError::OutputFileError(const std::string& path, std::string reason, bool keepingOldBytes)
    : FileSystemError(path.empty() ? std::string("Cannot write the standard output.")
                                   : (keepingOldBytes ? "Cannot append to the output file \""
                                                      : "Cannot write the output file \"") +
                                         path + "\": " + reason + ".",
                      reason),
      m_keepingOldBytes(keepingOldBytes) {}

namespace {

// A device or pipe: written in place, since it cannot be replaced.
void writeInPlace(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::ofstream file(path, std::ios::binary);
    if (!file) throw OutputFileError(path, std::strerror(errno), false);
    write(file);
    file.flush();
    if (!file) throw OutputFileError(path, std::strerror(errno), false);
}

}  // namespace

void WriteOutputFile(const std::string& path, std::ostream& standardOutput, bool afterOldBytes,
                     const std::function<void(std::ostream&)>& write) {
    if (path.empty()) {
        write(standardOutput);
        standardOutput.flush();
        if (!standardOutput) throw OutputFileError(path, "the write failed", false);
        return;
    }
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) throw OutputFileError(path, "it is a folder", false);
    if (exists && !S_ISREG(info.st_mode)) {
        writeInPlace(path, write);
        return;
    }
    std::ifstream old;
    if (afterOldBytes) {
        if (!exists) throw OutputFileError(path, "it does not exist", true);
        old.open(path, std::ios::binary);
        if (!old) throw OutputFileError(path, std::strerror(errno), true);
    }
    std::optional<AtomicFileStream> file;
    try {
        file.emplace(path);
    } catch (const FileSystemError& e) {
        throw OutputFileError(path, e.Reason(), false);
    }
    file->exceptions(std::ios::badbit);
    try {
        if (afterOldBytes) {
            std::copy(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>(),
                      std::ostreambuf_iterator<char>(*file));
            if (old.bad()) throw OutputFileError(path, "it cannot be read", true);
        }
        write(*file);
    } catch (const std::ios_base::failure&) {
        throw OutputFileError(path, "the write failed", false);
    } catch (const FileSystemError&) {
        // The file's own write failed; anything else that `write` raised is its own.
        if (const FileSystemError* failure = file->Failure())
            throw OutputFileError(path, failure->Reason(), false);
        throw;
    }
    try {
        file->Commit();
    } catch (const FileSystemError& e) {
        throw OutputFileError(path, e.Reason(), false);
    }
}

bool MoveFileIfAbsent(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throw describe("Unable to move " + from + " to", to);
    // A file system without the no-replace rename: a hard link is made only where no name
    // exists, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        throw describe("Unable to move " + from + " to", to);
    }
    if (::unlink(from.c_str()) != 0) {
        const FileSystemError failure = describe("Unable to move " + from + " to", to);
        ::unlink(to.c_str());
        throw failure;
    }
    return true;
}

}  // namespace verdane
