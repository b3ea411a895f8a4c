#include "land/WedgeMob.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TWedgeMob::Info = RegisterClass<TWedgeMob>("TWedgeMob");

}  // namespace verdane
