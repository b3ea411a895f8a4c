#include "herd/DestMobList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDestMobList::Info = RegisterClass<TDestMobList>("TDestMobList");

}  // namespace verdane
