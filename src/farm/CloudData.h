#pragma once

#include <cstdint>
#include <string>

namespace verdane {

class TProxy;

// The cloud state of the program, owned by the root of open farms; its connection goes through
// the root's proxy settings. Not built yet: nobody is ever signed in, so the session is offline,
// no credentials are stored and there is nothing to synchronise.
class TCloudData {
public:
    TProxy* Proxy() const { return FProxy; }
    void SetProxy(TProxy* proxy) { FProxy = proxy; }
    // The signed-in cloud user; empty while nobody is signed in.
    std::string UserName() const { return {}; }
    // The numeric identifier stored with the user's cloud credentials; 0 while none are stored.
    std::int32_t UserID() const { return 0; }
    // A session without a connection to the service (every session, until one can connect).
    bool Offline() const { return true; }
    // The folder of the local cloud cache: the user's cache folder until the cache exists.
    std::string Cache() const;
    // Farm files changed locally and not yet uploaded; none while nothing is cached.
    int UpdatedFileCount() const { return 0; }
    // Merges the local cache with the service; offline there is nothing to merge. Never raises.
    void Synchronise(bool Always, bool DownloadAll, bool ShowDialog) {}
    // Empties the local cloud cache; there is no cache to empty yet.
    void ResetCache() {}
    // Stops connecting for the rest of the session; every session is offline already.
    void GoOffline() {}

private:
    TProxy* FProxy = nullptr;
};

}  // namespace verdane
