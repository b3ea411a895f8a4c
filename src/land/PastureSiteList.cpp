#include "land/PastureSiteList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPastureSiteList::Info = RegisterClass<TPastureSiteList>("TPastureSiteList");

}  // namespace verdane
