#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// The proxy an HTTP client goes through, as the program's proxy settings give it; an empty
// server means no proxy. The client turns it into its transport's proxy options.
struct THttpProxy {
    std::string Server;
    std::int32_t Port = 0;
    bool BasicAuthentication = false;
    std::string Username;
    std::string Password;
};

}  // namespace verdane
