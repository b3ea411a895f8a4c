#include "farm/Blocks.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TBlocks::Info = RegisterClass<TBlocks>("TBlocks");

void TBlocks::TouchAll() {}

void TBlocks::RefreshSets() {}

}  // namespace verdane
