#include "farm/OverseerBlockFields.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TOverseerBlockFields::Info =
    RegisterClass<TOverseerBlockFields>("TOverseerBlockFields");

}  // namespace verdane
