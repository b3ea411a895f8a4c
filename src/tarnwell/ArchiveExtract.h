#pragma once

#include <cstddef>
#include <string>

namespace tarnwell {

struct ExtractResult {
    int Files = 0;
    int Folders = 0;
    // Entries left out: links, special files, and paths that are absolute or step up with "..".
    int Skipped = 0;
};

// Unpacks a gzip-compressed tar archive (its type forced, whatever its name) into `folder`,
// keeping the stored paths below it. Only regular files and folders are extracted, files with
// mode 0600 and folders 0700; an absolute path, a ".." step, a link or a special file is left
// out. The entry count and the unpacked size are capped by the archive's size (the rule of zip
// entries: at most 1,032 times the archive, at least 1 MiB, at most 256 MiB; one entry per 512
// unpacked bytes); an entry left out whose stated size would pass the cap is refused without
// being inflated. A file that cannot be opened is FileSystemError with the system's reason; a
// damaged archive, or one past a cap, is the file error; what was extracted stays for the caller
// to remove. Raises TTerminated when a signal asks the run to end.
ExtractResult ExtractTarGz(const std::string& archivePath, const std::string& folder);

}  // namespace tarnwell
