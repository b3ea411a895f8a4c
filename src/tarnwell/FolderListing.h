#pragma once

#include <string>
#include <vector>

namespace tarnwell {

struct ListedEntry {
    std::string Name;  // UTF-8
    std::string Path;
};

// The entries of a folder (any kind), sorted by name so that runs repeat; hidden entries (names
// beginning with "."), "." and ".." left out. A name that is not UTF-8 is read as Windows-1252.
// Empty when the path is not a folder; a folder that cannot be listed is the file error.
std::vector<ListedEntry> ListFolder(const std::string& folder);

// The name as UTF-8: unchanged when it is UTF-8, else read as Windows-1252.
std::string NameAsUtf8(const std::string& bytes);

}  // namespace tarnwell
