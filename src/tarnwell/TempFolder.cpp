#include "tarnwell/TempFolder.h"

#include "platform/rtl/FileIO.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarnwell {

namespace fs = std::filesystem;

namespace {

bool lexicallyInside(const fs::path& path, const fs::path& owner) {
    const fs::path relative = path.lexically_relative(owner);
    if (relative.empty() || relative == ".") return false;
    const auto first = *relative.begin();
    return first != ".." && !relative.is_absolute();
}

// The start time of a process in clock ticks since boot (field 22 of /proc/<pid>/stat), which
// tells a process from a later one that was given the same id; none when it cannot be read.
std::optional<unsigned long long> processStartTime(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!stat || !std::getline(stat, text)) return std::nullopt;
    // The command name in parentheses may hold blanks; the fields after it are plain.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    for (int index = 3; index < 22; ++index)
        if (!(fields >> field)) return std::nullopt;
    unsigned long long start = 0;
    if (!(fields >> start)) return std::nullopt;
    return start;
}

// This process's marker, read once per process (a forked child makes its own).
const std::string& markerText() {
    static pid_t owner = 0;
    static std::string text;
    const pid_t pid = ::getpid();
    if (owner != pid) {
        const auto start = processStartTime(pid);
        text =
            "Tarnwell " + std::to_string(pid) + " " + (start ? std::to_string(*start) : "0") + "\n";
        owner = pid;
    }
    return text;
}

// The run that marked the folder: its id and start time; none when the folder has no marker of
// Tarnwell's.
struct MarkedRun {
    pid_t Pid = 0;
    unsigned long long Start = 0;
};

std::optional<MarkedRun> markedRun(const std::string& folder) {
    const int fd =
        ::open((folder + "/" + TempFolder::MarkerName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char buffer[64] = {};
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0) return std::nullopt;
    std::istringstream text(std::string(buffer, static_cast<std::size_t>(n)));
    std::string word;
    long long pid = 0;
    unsigned long long start = 0;
    if (!(text >> word >> pid >> start) || word != "Tarnwell" || pid <= 0 || pid > 0x7FFFFFFF)
        return std::nullopt;
    return MarkedRun{static_cast<pid_t>(pid), start};
}

bool runIsGone(const MarkedRun& run) {
    if (run.Pid == ::getpid()) return false;
    if (::kill(run.Pid, 0) != 0 && errno == ESRCH) return true;
    // A process of that id runs: it is the marked run unless it started at another time.
    const auto start = processStartTime(run.Pid);
    return start && run.Start != 0 && *start != run.Start;
}

}  // namespace

bool DeleteTempFolder(const std::string& path, const std::string& owner) {
    try {
        std::error_code error;
        // The folder's parent resolved, its own name kept: the folder itself may be a link.
        const fs::path folder = fs::path(path).lexically_normal();
        const fs::path parent = fs::weakly_canonical(folder.parent_path(), error);
        if (error) return false;
        const fs::path ownerPath = fs::weakly_canonical(owner, error);
        if (error) return false;
        if (!lexicallyInside(parent / folder.filename(), ownerPath)) return false;
        const fs::file_status status = fs::symlink_status(folder, error);
        if (error || !fs::is_directory(status)) return false;
        fs::remove_all(folder, error);
        return !error;
    } catch (const std::exception&) {
        return false;
    }
}

TempFolder::TempFolder(const std::string& parent) : m_parent(parent) {
    std::error_code error;
    fs::create_directories(parent, error);
    if (error)
        throw verdane::FileSystemError(
            "Unable to create the folder " + parent + ": " + error.message(), error.message());
    std::string pattern = parent + "/TempXXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        const std::string reason = std::strerror(errno);
        throw verdane::FileSystemError("Unable to create a folder in " + parent + ": " + reason,
                                       reason);
    }
    m_path = pattern;
    const std::string marker = m_path + "/" + MarkerName;
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const std::string& text = markerText();
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const int writeError = errno;
    if (fd >= 0) ::close(fd);
    if (!written) {
        DeleteTempFolder(m_path, m_parent);
        const std::string reason = std::strerror(writeError);
        throw verdane::FileSystemError("Unable to create " + marker + ": " + reason, reason);
    }
}

TempFolder::~TempFolder() {
    // A failure leaves the folder; a later run removes it.
    DeleteTempFolder(m_path, m_parent);
}

int RemoveStaleTempFolders(const std::string& parent) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with("Temp")) continue;
        const std::string path = it->path().string();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        const auto run = markedRun(path);
        if (run && runIsGone(*run) && DeleteTempFolder(path, parent)) ++removed;
    }
    return removed;
}

}  // namespace tarnwell
