#pragma once

#include <cstdint>

namespace verdane {

// The version written into the headers of farm files.
inline constexpr std::int16_t CurrentFileVersion = 8002;
// The version of files written by the save in the old fixed-order format.
inline constexpr std::int16_t OldFormatFileVersion = 6605;

// The version of the file being read; legacy readers branch on it. CurrentFileVersion whenever
// no root is being read.
std::int16_t ReadFileVersion();

// Held by a root's header reader while it reads: sets the version read from the file and puts
// CurrentFileVersion back in every outcome.
class ReadingFileScope {
public:
    ReadingFileScope();
    ~ReadingFileScope();
    ReadingFileScope(const ReadingFileScope&) = delete;
    ReadingFileScope& operator=(const ReadingFileScope&) = delete;
    void SetVersion(std::int16_t version);
};

// Conversion code that runs in the middle of reading an old file and builds objects through their
// normal operations reads as the current version for its duration.
class CurrentVersionGuard {
public:
    CurrentVersionGuard();
    ~CurrentVersionGuard();
    CurrentVersionGuard(const CurrentVersionGuard&) = delete;
    CurrentVersionGuard& operator=(const CurrentVersionGuard&) = delete;

private:
    std::int16_t m_previous;
};

// The version the program writes into headers and version texts: CurrentFileVersion except
// during the old-format save, which writes OldFormatFileVersion.
std::int16_t WriteFileVersion();

class WriteFileVersionGuard {
public:
    explicit WriteFileVersionGuard(std::int16_t version);
    ~WriteFileVersionGuard();
    WriteFileVersionGuard(const WriteFileVersionGuard&) = delete;
    WriteFileVersionGuard& operator=(const WriteFileVersionGuard&) = delete;

private:
    std::int16_t m_previous;
};

}  // namespace verdane
