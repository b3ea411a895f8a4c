#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TActionLog;
class TProxy;
class TUndoObject;

// What the domain tier needs of a root's cloud state (TCloudData, in the cloud library, which
// the tier does not link): the signed-in user and whether the session is offline.
class CloudStateAccess {
public:
    virtual ~CloudStateAccess() = default;
    virtual std::string UserName() const = 0;
    virtual std::int32_t UserID() const = 0;
    virtual bool Offline() const = 0;
};

// Makes a root's cloud state: with the dairy flag, its connection through the root's proxy
// settings and action log. The cloud library registers it; without one a root has no cloud
// state.
using CloudStateFactory = std::unique_ptr<CloudStateAccess> (*)(bool isDairy, TProxy* proxy,
                                                                TActionLog* log);
bool RegisterCloudStateFactory(CloudStateFactory factory);
std::unique_ptr<CloudStateAccess> CreateCloudState(bool isDairy, TProxy* proxy, TActionLog* log);

}  // namespace verdane
