#include "tarnwell/TempFolder.h"

#include "platform/rtl/FileIO.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tarnwell {

namespace fs = std::filesystem;

namespace {

bool lexicallyInside(const fs::path& path, const fs::path& owner) {
    const fs::path relative = path.lexically_relative(owner);
    if (relative.empty() || relative == ".") return false;
    const auto first = *relative.begin();
    return first != ".." && !relative.is_absolute();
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
        throw verdane::FileSystemError("Unable to create the folder " + parent + ": " +
                                           error.message(),
                                       error.message());
    std::string pattern = parent + "/TempXXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        const std::string reason = std::strerror(errno);
        throw verdane::FileSystemError("Unable to create a folder in " + parent + ": " + reason,
                                       reason);
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // A failure leaves the folder; nothing can be done about it here.
    DeleteTempFolder(m_path, m_parent);
}

}  // namespace tarnwell
