/*
 * Registers the older covers class and gives it an empty Clear.
 */
#include "farm/OldCoverData.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TOldCoverData::Info = RegisterClass<TOldCoverData>("TOldCoverData");

void TOldCoverData::Clear() {}

}  // namespace verdane
