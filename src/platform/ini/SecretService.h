#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdane {

// The desktop's Secret Service (the freedesktop keyring), reached through libsecret where the
// build has it. Secrets are filed under two attributes: the application and the secret's name.

// True when the build has libsecret and a Secret Service answers on the session bus. Asked once
// per process; without a session bus it answers false at once.
bool SecretServiceAvailable();

// These raise Error when the service cannot be reached or refuses the request.
std::optional<std::string> SecretServiceLookup(std::string_view application, std::string_view name);
void SecretServiceStore(std::string_view application, std::string_view name, std::string_view label,
                        std::string_view secret);
void SecretServiceClear(std::string_view application, std::string_view name);

}  // namespace verdane
