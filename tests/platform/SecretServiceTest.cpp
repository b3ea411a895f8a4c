#include "platform/ini/SecretService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>

namespace verdane {
namespace {

// Hides the session bus from the process while it lives.
class SessionBusHidden {
public:
    SessionBusHidden()
        : m_address(take("DBUS_SESSION_BUS_ADDRESS")), m_runtime(take("XDG_RUNTIME_DIR")) {}
    ~SessionBusHidden() {
        put("DBUS_SESSION_BUS_ADDRESS", m_address);
        put("XDG_RUNTIME_DIR", m_runtime);
    }
    SessionBusHidden(const SessionBusHidden&) = delete;
    SessionBusHidden& operator=(const SessionBusHidden&) = delete;

private:
    static std::optional<std::string> take(const char* name) {
        const char* value = std::getenv(name);
        std::optional<std::string> held;
        if (value) held = value;
        ::unsetenv(name);
        return held;
    }
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
    }

    std::optional<std::string> m_address;
    std::optional<std::string> m_runtime;
};

bool secretLibraryLoaded() {
    void* library = ::dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library) ::dlclose(library);
    return library != nullptr;
}

TEST(SecretService, WithoutASessionBusTheLibraryIsNeverLoaded) {
    // Nothing loads it with the program: a process that asks for no secret does without it and
    // the libraries under it.
    EXPECT_FALSE(secretLibraryLoaded());
    const SessionBusHidden hidden;
    EXPECT_FALSE(SecretServiceAvailable());
    EXPECT_FALSE(secretLibraryLoaded());
}

}  // namespace
}  // namespace verdane
