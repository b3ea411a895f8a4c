/*
 * Looks up the effective user in the user database, growing the buffer until the entry fits.
 */
#include "platform/folders/LoginName.h"

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace verdane {

namespace {

constexpr std::size_t LoginNameLimit = 253;

}  // namespace

std::string GetLoginName() {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    for (;;) {
        const int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small. It doubles, say from 4096 to 8192, and growth
        // stops once it holds 1 MiB.
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        break;
    }
    if (!found || !found->pw_name) return {};
    std::string name(found->pw_name);
    if (name.size() > LoginNameLimit) name.resize(LoginNameLimit);
    return name;
}

}  // namespace verdane
