/*
 * Registers the supplement list class by name and leaves touching empty.
 */
#include "farm/SupplementList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TSupplementList::Info = RegisterClass<TSupplementList>("TSupplementList");

void TSupplementList::TouchAll() {}

}  // namespace verdane
