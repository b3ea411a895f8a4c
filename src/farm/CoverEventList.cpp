/*
 * Registers the cover event list's class under its own name.
 */
#include "farm/CoverEventList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TCoverEventList::Info = RegisterClass<TCoverEventList>("TCoverEventList");

}  // namespace verdane
