/*
 * Registers TPastureTypeList under its name and keeps the class information returned.
 */
#include "farm/PastureTypeList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPastureTypeList::Info = RegisterClass<TPastureTypeList>("TPastureTypeList");

}  // namespace verdane
