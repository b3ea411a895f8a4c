/*
 * Answers where the running program lies and which version it carries, from /proc/self/exe and
 * compiled-in numbers. Both getters first look at one process-wide override, which
 * ExecutableOverride sets for its lifetime and then puts back.
 */
#include "platform/folders/Executable.h"

#include "platform/rtl/Error.h"

#include <filesystem>
#include <system_error>

#if !defined(VERDANE_VERSION_MAJOR) || !defined(VERDANE_VERSION_MINOR) || \
    !defined(VERDANE_VERSION_PATCH) || !defined(VERDANE_VERSION_TWEAK)
#error "The build gives this file the project version (see src/platform/CMakeLists.txt)."
#endif

namespace verdane {

namespace {

struct Override {
    bool active = false;
    std::string path;
    ExecutableVersion version;
};

Override& currentOverride() {
    static Override instance;
    return instance;
}

}  // namespace

std::string ExecutablePath() {
    if (currentOverride().active) return currentOverride().path;
    // With an error_code, read_symlink reports failure here instead of throwing its own exception,
    // so callers see Error.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.empty()) throw Error("The program's own file name cannot be found.");
    return path.string();
}

ExecutableVersion GetExecutableVersion() {
    if (currentOverride().active) return currentOverride().version;
    return {VERDANE_VERSION_MAJOR, VERDANE_VERSION_MINOR, VERDANE_VERSION_PATCH,
            VERDANE_VERSION_TWEAK};
}

// The initialisers copy the override in force before the body replaces it, so nested overrides
// must end in reverse order of creation.
ExecutableOverride::ExecutableOverride(std::string path, ExecutableVersion version)
    : m_wasActive(currentOverride().active),
      m_previousPath(currentOverride().path),
      m_previousVersion(currentOverride().version) {
    currentOverride() = {true, std::move(path), version};
}

ExecutableOverride::~ExecutableOverride() {
    currentOverride() = {m_wasActive, std::move(m_previousPath), m_previousVersion};
}

}  // namespace verdane
