/*
 * Registers the breeding class; setting its defaults does nothing.
 */
#include "farm/DairyBreeding.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDairyBreeding::Info = RegisterClass<TDairyBreeding>("TDairyBreeding");

void TDairyBreeding::SetDefaults() {}

}  // namespace verdane
