#include "farm/SpeciesGroupList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TSpeciesGroupList::Info =
    RegisterClass<TSpeciesGroupList>("TSpeciesGroupList", 'g');

void TSpeciesGroupList::Touch() {}

}  // namespace verdane
