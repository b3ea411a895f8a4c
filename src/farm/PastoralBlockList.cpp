#include "farm/PastoralBlockList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPastoralBlockList::Info = RegisterClass<TPastoralBlockList>("TPastoralBlockList");

}  // namespace verdane
