#pragma once

#include <string>

namespace verdane {

class TProxy;

// The cloud state of the program, owned by the root of open farms; its connection goes through
// the root's proxy settings. Not built yet: nobody is ever signed in.
class TCloudData {
public:
    TProxy* Proxy() const { return FProxy; }
    void SetProxy(TProxy* proxy) { FProxy = proxy; }
    // The signed-in cloud user; empty while nobody is signed in.
    std::string UserName() const { return {}; }

private:
    TProxy* FProxy = nullptr;
};

}  // namespace verdane
