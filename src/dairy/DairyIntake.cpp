#include "dairy/DairyIntake.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDairyIntake::Info = RegisterClass<TDairyIntake>("TDairyIntake");

}  // namespace verdane
