#pragma once

#include <string>

namespace tarnwell {

// Deletes the folder and everything in it, only when it lies inside `owner` (the folder the
// program owns). Links inside are removed, never followed. True on success; false, with what
// could not be removed left, on failure or when the folder lies elsewhere.
bool DeleteTempFolder(const std::string& path, const std::string& owner);

// A new, private folder "TempXXXXXX" made atomically under `parent` (created with its parents),
// so that no other run's folder is ever reused; deleted with its content when the scope ends,
// whatever the outcome. It is marked as Tarnwell's by a file ".tarnwell-run" holding the
// process id and the process's start time, so that a later run can tell a folder whose owner
// was killed from one still in use. Raises FileSystemError when it cannot be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }

    static constexpr const char* MarkerName = ".tarnwell-run";

private:
    std::string m_parent;
    std::string m_path;
};

// Deletes every "Temp..." folder directly under `parent` that this user owns, that a run of
// Tarnwell marked, and whose run is gone (no process of that id, or one started at another
// time). Unmarked folders, other users' and live runs' are kept. Answers how many went.
int RemoveStaleTempFolders(const std::string& parent);

}  // namespace tarnwell
