#include "platform/ini/SecretService.h"

#include "platform/rtl/Error.h"

#if defined(VERDANE_HAVE_LIBSECRET)
#include <libsecret/secret.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace verdane {

#if defined(VERDANE_HAVE_LIBSECRET)

namespace {

const SecretSchema* schema() {
    static const SecretSchema instance = {"nz.verdane.Secret",
                                          SECRET_SCHEMA_NONE,
                                          {
                                              {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                              {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                              {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          },
                                          0,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr,
                                          nullptr};
    return &instance;
}

// Raises the service's message, then frees it.
[[noreturn]] void raise(GError* error, const char* what) {
    std::string message = std::string(what) + ": " + (error ? error->message : "unknown error");
    if (error) g_error_free(error);
    throw Error(message);
}

bool sessionBusExists() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime && *runtime && std::filesystem::exists(std::string(runtime) + "/bus", error);
}

bool probe() {
    if (!sessionBusExists()) return false;
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "application",
                                               "verdane-probe", "name", "probe", nullptr);
    if (found) secret_password_free(found);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

}  // namespace

bool SecretServiceAvailable() {
    static const bool available = probe();
    return available;
}

std::optional<std::string> SecretServiceLookup(std::string_view application,
                                               std::string_view name) {
    const std::string app(application), key(name);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "application",
                                               app.c_str(), "name", key.c_str(), nullptr);
    if (error) raise(error, "The secret store cannot be read");
    if (!found) return std::nullopt;
    std::string secret(found);
    secret_password_free(found);
    return secret;
}

void SecretServiceStore(std::string_view application, std::string_view name, std::string_view label,
                        std::string_view secret) {
    const std::string app(application), key(name), text(label), value(secret);
    GError* error = nullptr;
    if (!secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, text.c_str(),
                                    value.c_str(), nullptr, &error, "application", app.c_str(),
                                    "name", key.c_str(), nullptr)) {
        raise(error, "The secret store cannot be written");
    }
}

void SecretServiceClear(std::string_view application, std::string_view name) {
    const std::string app(application), key(name);
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "application", app.c_str(), "name",
                               key.c_str(), nullptr);
    if (error) raise(error, "The secret store cannot be written");
}

#else

bool SecretServiceAvailable() {
    return false;
}

std::optional<std::string> SecretServiceLookup(std::string_view, std::string_view) {
    throw Error("This build has no access to the desktop's secret store.");
}

void SecretServiceStore(std::string_view, std::string_view, std::string_view, std::string_view) {
    throw Error("This build has no access to the desktop's secret store.");
}

void SecretServiceClear(std::string_view, std::string_view) {
    throw Error("This build has no access to the desktop's secret store.");
}

#endif

}  // namespace verdane
