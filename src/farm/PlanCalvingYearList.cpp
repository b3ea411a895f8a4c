/*
 * Registers the calving year list under its class name; touching it does nothing.
 */
#include "farm/PlanCalvingYearList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPlanCalvingYearList::Info =
    RegisterClass<TPlanCalvingYearList>("TPlanCalvingYearList");

void TPlanCalvingYearList::Touch() {}

}  // namespace verdane
