/*
 * Reads, writes and removes named secrets in the desktop keyring through libsecret, whose
 * functions are found at run time instead of being linked. The three request functions fetch the
 * loaded function table first, make one blocking call with the shared schema and turn a reported
 * GError into an Error. The availability check goes a cheaper way round: it looks for a session
 * bus, then loads the library, then tries a harmless lookup, and it gives false where the others
 * would throw. The table and the probe's answer are each worked out once and kept for the life of
 * the process. A build without libsecret gets the same four functions, which report no service or
 * throw.
 */
#include "platform/ini/SecretService.h"

#include "platform/rtl/Error.h"

#if defined(VERDANE_HAVE_LIBSECRET)
#include <dlfcn.h>
#include <libsecret/secret.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace verdane {

#if defined(VERDANE_HAVE_LIBSECRET)

namespace {

const SecretSchema* schema() {
    // Static because callers receive a pointer to it. The entry with a null name ends the
    // attribute list. With SECRET_SCHEMA_NONE the schema's name takes part in matching too, so
    // changing it would hide the secrets already stored.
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

// libsecret and the GLib libraries under it (a dozen, some 3 MB of every process and a part of
// its start) are loaded when a secret is first asked for: most runs, and every console run,
// never ask for one.
struct SecretLibrary {
    // The types come from the libsecret header through decltype, so calls through these pointers
    // are checked like direct ones although nothing links to the library.
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_clear_sync) clear = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) freeError = nullptr;
};

template <class Function>
bool findSecretFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its functions is missing.
const SecretLibrary* secretLibrary() {
    // The static initialiser runs once, even when several threads arrive together. A failure is
    // kept as well: after a null the library is not tried again in this process.
    static const SecretLibrary* const loaded = []() -> const SecretLibrary* {
        // RTLD_NOW resolves the library's symbols here, so an unusable library shows up as a null
        // handle and not in the middle of a later call. The handle is never closed, because the
        // function pointers must stay valid.
        void* library = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static SecretLibrary functions;
        // The search stops at the first missing function and may leave the table half filled,
        // which is why the table is handed out only when all five were found. g_error_free belongs
        // to GLib, but dlsym also searches the libraries that the handle depends on.
        const bool found =
            findSecretFunction(library, "secret_password_lookup_sync", functions.lookup) &&
            findSecretFunction(library, "secret_password_store_sync", functions.store) &&
            findSecretFunction(library, "secret_password_clear_sync", functions.clear) &&
            findSecretFunction(library, "secret_password_free", functions.free) &&
            findSecretFunction(library, "g_error_free", functions.freeError);
        return found ? &functions : nullptr;
    }();
    return loaded;
}

// The library, or the error of what was asked when it cannot be loaded.
const SecretLibrary& secretLibraryFor(const char* what) {
    const SecretLibrary* library = secretLibrary();
    if (!library) throw Error(std::string(what) + ": the libsecret library cannot be loaded");
    return *library;
}

// Raises the service's message, then frees it.
[[noreturn]] void raise(const SecretLibrary& library, GError* error, const char* what) {
    // The text is copied before the GError is freed, since error->message belongs to it.
    std::string message = std::string(what) + ": " + (error ? error->message : "unknown error");
    if (error) library.freeError(error);
    throw Error(message);
}

bool sessionBusExists() {
    // A variable that is set but empty does not count; the socket in the runtime directory is
    // tried next.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The error_code overload makes an unreadable path count as false instead of throwing.
    return runtime && *runtime && std::filesystem::exists(std::string(runtime) + "/bus", error);
}

bool probe() {
    // Tested first so that a run without a session bus never loads the library.
    if (!sessionBusExists()) return false;
    const SecretLibrary* library = secretLibrary();
    if (!library) return false;
    GError* error = nullptr;
    // The item need not exist: a null result without an error means that the service answered, and
    // that is all the probe wants to know.
    gchar* found = library->lookup(schema(), nullptr, &error, "application", "verdane-probe",
                                   "name", "probe", nullptr);
    if (found) library->free(found);
    if (error) {
        library->freeError(error);
        return false;
    }
    return true;
}

}  // namespace

bool SecretServiceAvailable() {
    // A service that starts or stops later does not change this answer.
    static const bool available = probe();
    return available;
}

std::optional<std::string> SecretServiceLookup(std::string_view application,
                                               std::string_view name) {
    static constexpr const char* what = "The secret store cannot be read";
    const SecretLibrary& library = secretLibraryFor(what);
    // The C functions need zero-terminated strings, which a string_view does not promise, so owned
    // copies are made. They live until the call has returned.
    const std::string app(application), key(name);
    GError* error = nullptr;
    gchar* found = library.lookup(schema(), nullptr, &error, "application", app.c_str(), "name",
                                  key.c_str(), nullptr);
    // Null stands both for a failure and for a secret that is not there; only the error tells them
    // apart, so it is looked at first.
    if (error) raise(library, error, what);
    if (!found) return std::nullopt;
    std::string secret(found);
    library.free(found);
    return secret;
}

void SecretServiceStore(std::string_view application, std::string_view name, std::string_view label,
                        std::string_view secret) {
    static constexpr const char* what = "The secret store cannot be written";
    const SecretLibrary& library = secretLibraryFor(what);
    const std::string app(application), key(name), text(label), value(secret);
    GError* error = nullptr;
    // A secret already stored under the same application and name is replaced. The label is only
    // what keyring programs display and plays no part in finding the secret. The null after the
    // attribute pairs ends the variable argument list.
    if (!library.store(schema(), SECRET_COLLECTION_DEFAULT, text.c_str(), value.c_str(), nullptr,
                       &error, "application", app.c_str(), "name", key.c_str(), nullptr)) {
        raise(library, error, what);
    }
}

void SecretServiceClear(std::string_view application, std::string_view name) {
    static constexpr const char* what = "The secret store cannot be written";
    const SecretLibrary& library = secretLibraryFor(what);
    const std::string app(application), key(name);
    GError* error = nullptr;
    // The returned flag is ignored on purpose of the error test below: it is also false when there
    // was nothing to remove, which is not a failure.
    library.clear(schema(), nullptr, &error, "application", app.c_str(), "name", key.c_str(),
                  nullptr);
    if (error) raise(library, error, what);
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
