#include "farm/OverseerPlanFields.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TOverseerPlanFields::Info =
    RegisterClass<TOverseerPlanFields>("TOverseerPlanFields");

}  // namespace verdane
