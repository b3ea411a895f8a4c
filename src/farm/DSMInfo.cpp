/*
 * Registers the settings class; emptying it does nothing.
 */
#include "farm/DSMInfo.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDSMInfo::Info = RegisterClass<TDSMInfo>("TDSMInfo");

void TDSMInfo::Clear() {}

}  // namespace verdane
