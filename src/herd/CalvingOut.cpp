#include "herd/CalvingOut.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TCalvingOut::Info = RegisterClass<TCalvingOut>("TCalvingOut");

}  // namespace verdane
