#include "pasture/DecayList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDecayList::Info = RegisterClass<TDecayList>("TDecayList");

}  // namespace verdane
