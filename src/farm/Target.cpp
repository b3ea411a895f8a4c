#include "farm/Target.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TTarget::Info = RegisterClass<TTarget>("TTarget");

void TTarget::Clear() {}

}  // namespace verdane
