/*
 * Registers the utilisation list class by name and does nothing else.
 */
#include "farm/UtilisationList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TUtilisationList::Info = RegisterClass<TUtilisationList>("TUtilisationList");

}  // namespace verdane
