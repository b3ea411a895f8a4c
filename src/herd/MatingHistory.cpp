#include "herd/MatingHistory.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMatingHistory::Info = RegisterClass<TMatingHistory>("TMatingHistory");

}  // namespace verdane
