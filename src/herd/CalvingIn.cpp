#include "herd/CalvingIn.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TCalvingIn::Info = RegisterClass<TCalvingIn>("TCalvingIn");

}  // namespace verdane
