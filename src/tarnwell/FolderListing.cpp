/*
 * Lists folders through the error_code calls of std::filesystem: a path that is no folder gives an
 * empty list, while a failure during the walk is raised as FileError once the loop has ended.
 */
#include "tarnwell/FolderListing.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarnwell {

namespace fs = std::filesystem;

std::string NameAsUtf8(const std::string& bytes) {
    // A name that comes back unchanged from UTF-32 counts as UTF-8.
    if (verdane::Utf32ToUtf8(verdane::Utf8ToUtf32(bytes)) == bytes) return bytes;
    return verdane::Cp1252ToUtf8(bytes);
}

std::vector<ListedEntry> ListFolder(const std::string& folder) {
    std::vector<ListedEntry> entries;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        entries.push_back({name, it->path().string()});
    }
    if (error) throw verdane::FileError("Unable to list " + folder + ": " + error.message());
    // Sorted on the raw bytes, before the names are converted; Path keeps those bytes, so it still
    // opens the entry.
    std::sort(entries.begin(), entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return a.Name < b.Name; });
    for (ListedEntry& entry : entries) entry.Name = NameAsUtf8(entry.Name);
    return entries;
}

}  // namespace tarnwell
