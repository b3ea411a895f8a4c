#include "farm/Exclusions.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TExclusions::Info = RegisterClass<TExclusions>("TExclusions");

void TExclusions::Clear() {}

}  // namespace verdane
