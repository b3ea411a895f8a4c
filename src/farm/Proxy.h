#pragma once

#include <cstdint>
#include <string>

namespace verdane {

struct THttpProxy;

// The HTTP proxy settings of the program, kept in the settings store. The root of open farms owns
// the one instance and hands it to the cloud client, which applies it to each request. The
// password is never held here nor written to a settings file: it lives in the protected store.
class TProxy {
public:
    TProxy() = default;

    bool UseProxy = false;
    bool Authenticate = false;
    std::string Server;
    std::string Username;
    std::int32_t Port = 0;

    bool Loaded() const { return FLoaded; }

    // Leaves Loaded and the password alone.
    void Clear();
    // Reads the five settings, then empties the legacy password keys (their scrambled text is
    // not read).
    void Load();
    // Writes the five settings; not the password.
    void Save() const;

    std::string Password() const;
    // Stores the text only when it differs from the stored one.
    void SetPassword(const std::string& value);

    // Sets the client's proxy from the settings, loading them first when not loaded in this run.
    void Apply(THttpProxy& client);

private:
    bool FLoaded = false;
};

}  // namespace verdane
