/*
 * Finds the folders of the current user from the environment, with fallbacks under the home
 * folder. KnownFolderPath picks a lookup for the requested folder, and the candidates taken from
 * outside pass through usableFolder, whose empty answer means "try the next source". Nothing is
 * cached. When the last source fails, Error is raised.
 */
#include "platform/folders/KnownFolders.h"

#include "platform/rtl/Error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace verdane {

namespace {

// An absolute path without trailing separators; empty when the text is not usable (relative,
// empty, or the root itself).
std::string usableFolder(const char* text) {
    // getenv gives null for an unset variable, so unset and relative values take the same way out.
    if (text == nullptr || text[0] != '/') return {};
    std::string path(text);
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

std::string homeFolder() {
    // HOME wins over the user database, so a changed HOME moves the folders built on it.
    if (std::string home = usableFolder(std::getenv("HOME")); !home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it knows no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr) {
        if (std::string home = usableFolder(found->pw_dir); !home.empty()) return home;
    }
    throw Error("The home folder of the current user cannot be found.");
}

std::string xdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (std::string folder = usableFolder(std::getenv(variable)); !folder.empty()) return folder;
    // The home folder is looked up only when the variable is unusable. The fallback must start
    // with "/", as it is appended directly.
    return homeFolder() + fallbackUnderHome;
}

std::string tempFolder() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (!error) {
        if (std::string folder = usableFolder(temp.c_str()); !folder.empty()) return folder;
    }
    throw Error("The folder for temporary files cannot be found.");
}

// The documents folder of $XDG_CONFIG_HOME/user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/..." or an
// absolute path; empty when the file or the line is missing or unusable.
std::string userDirsDocuments() {
    std::ifstream file(xdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        const std::size_t start = line.find_first_not_of(" \t");
        // The first line with the key decides, even if its value proves unusable; later ones are
        // not read.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        // Trailing blanks and a carriage return go first, or the closing quote would not be the
        // last character.
        while (!value.empty() &&
               (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // "$HOME" is five characters: with home /home/a, "$HOME/Docs" becomes /home/a/Docs.
        if (value.rfind("$HOME", 0) == 0) value = homeFolder() + value.substr(5);
        return usableFolder(value.c_str());
    }
    return {};
}

std::string documentsFolder() {
    if (std::string folder = usableFolder(std::getenv("XDG_DOCUMENTS_DIR")); !folder.empty())
        return folder;
    if (std::string folder = userDirsDocuments(); !folder.empty()) return folder;
    return homeFolder() + "/Documents";
}

}  // namespace

std::string KnownFolderPath(KnownFolder folder) {
    switch (folder) {
        case KnownFolder::Home:
            return homeFolder();
        case KnownFolder::RoamingAppData:
            return xdgFolder("XDG_CONFIG_HOME", "/.config");
        case KnownFolder::LocalAppData:
            return xdgFolder("XDG_DATA_HOME", "/.local/share");
        case KnownFolder::Cache:
            return xdgFolder("XDG_CACHE_HOME", "/.cache");
        case KnownFolder::Temp:
            return tempFolder();
        case KnownFolder::Documents:
            return documentsFolder();
    }
    throw Error("Unknown folder.");
}

}  // namespace verdane
