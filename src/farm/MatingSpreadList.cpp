/*
 * Registers the mating spread list class under its own name.
 */
#include "farm/MatingSpreadList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMatingSpreadList::Info = RegisterClass<TMatingSpreadList>("TMatingSpreadList");

}  // namespace verdane
