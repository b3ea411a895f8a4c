#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// The fixed file version of the program (the stand-in for a version resource): major, minor,
// release, build, compiled in from the project version.
struct ExecutableVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;
};

// The running program's full file name (from /proc/self/exe). Raises Error when it cannot be found.
std::string ExecutablePath();
ExecutableVersion GetExecutableVersion();

// Makes ExecutablePath and GetExecutableVersion answer the given values for a scope (tests).
class ExecutableOverride {
public:
    ExecutableOverride(std::string path, ExecutableVersion version);
    ~ExecutableOverride();
    ExecutableOverride(const ExecutableOverride&) = delete;
    ExecutableOverride& operator=(const ExecutableOverride&) = delete;

private:
    bool m_wasActive;
    std::string m_previousPath;
    ExecutableVersion m_previousVersion;
};

}  // namespace verdane
