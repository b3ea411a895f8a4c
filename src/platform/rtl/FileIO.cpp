#include "platform/rtl/FileIO.h"

#include "platform/rtl/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace verdane {

namespace {

std::string describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

void writeAll(int fd, const std::uint8_t* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(describe("Unable to write", path));
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t cap) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(describe("Unable to open", path));
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string message = describe("Unable to read", path);
            ::close(fd);
            throw FileError(message);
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

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) throw FileError(describe("Unable to create", path));
    try {
        writeAll(fd, bytes.data(), bytes.size(), path);
        // Keep the permissions an ordinary new file would get, not mkstemp's 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat existing {};
        const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777)
                                                                  : (0666 & ~mask);
        ::fchmod(fd, mode);
        if (::fsync(fd) != 0) throw FileError(describe("Unable to write", path));
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string message = describe("Unable to save", path);
        ::unlink(temp.c_str());
        throw FileError(message);
    }
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace verdane
