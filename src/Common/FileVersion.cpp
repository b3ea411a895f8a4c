/*
 * Holds one version for reading and one for writing, shared by the whole process. Scope objects
 * change them and put them back when they end, so code deep inside a load or save can ask for the
 * version without being passed it.
 */
#include "Common/FileVersion.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {
std::int16_t g_readFileVersion = CurrentFileVersion;
std::int16_t g_writeFileVersion = CurrentFileVersion;
}  // namespace

std::int16_t ReadFileVersion() {
    return g_readFileVersion;
}

ReadingFileScope::ReadingFileScope() = default;
// Returns to the current version, not to an earlier value as the guards do.
ReadingFileScope::~ReadingFileScope() {
    g_readFileVersion = CurrentFileVersion;
}
void ReadingFileScope::SetVersion(std::int16_t version) {
    g_readFileVersion = version;
}

CurrentVersionGuard::CurrentVersionGuard() : m_previous(g_readFileVersion) {
    g_readFileVersion = CurrentFileVersion;
}
// Inside a read of version 6400 the sequence is 6400, 8002, then 6400 again.
CurrentVersionGuard::~CurrentVersionGuard() {
    g_readFileVersion = m_previous;
}

std::int16_t WriteFileVersion() {
    return g_writeFileVersion;
}

WriteFileVersionGuard::WriteFileVersionGuard(std::int16_t version)
    : m_previous(g_writeFileVersion) {
    g_writeFileVersion = version;
}
WriteFileVersionGuard::~WriteFileVersionGuard() {
    g_writeFileVersion = m_previous;
}

namespace {

// The variable exists so that the registration runs during static initialisation.
[[maybe_unused]] const bool fileVersionResetRegistered =
    RegisterProcessStateReset("FileVersion", [] {
        g_readFileVersion = CurrentFileVersion;
        g_writeFileVersion = CurrentFileVersion;
    });

}  // namespace

}  // namespace verdane
