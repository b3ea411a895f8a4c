#include "farm/CoverLog.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TCoverLog::Info = RegisterClass<TCoverLog>("TCoverLog");

}  // namespace verdane
