#include "farm/PaddockCoverList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPaddockCoverList::Info = RegisterClass<TPaddockCoverList>("TPaddockCoverList");

}  // namespace verdane
