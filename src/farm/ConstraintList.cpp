/*
 * Registers the constraint list's class under its own name.
 */
#include "farm/ConstraintList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TConstraintList::Info = RegisterClass<TConstraintList>("TConstraintList");

}  // namespace verdane
