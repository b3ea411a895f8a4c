#include "farm/PaddockList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPaddockList::Info = RegisterClass<TPaddockList>("TPaddockList");

}  // namespace verdane
