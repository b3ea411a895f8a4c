/*
 * Holds one factory pointer for the whole program: registering replaces the earlier one, and
 * creating answers null while none is set.
 */
#include "farm/CloudStateAccess.h"

namespace verdane {

namespace {

CloudStateFactory g_cloudStateFactory = nullptr;

}  // namespace

bool RegisterCloudStateFactory(CloudStateFactory factory) {
    g_cloudStateFactory = factory;
    return true;
}

std::unique_ptr<CloudStateAccess> CreateCloudState(bool isDairy, TProxy* proxy, TActionLog* log) {
    if (!g_cloudStateFactory) return nullptr;
    return g_cloudStateFactory(isDairy, proxy, log);
}

}  // namespace verdane
