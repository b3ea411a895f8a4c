#include "farm/Proxy.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TProxy::Info = RegisterClass<TProxy>("TProxy");

}  // namespace verdane
