#pragma once

#include "Common/SharedTypes.h"

namespace verdane {

// The milking state last chosen on the dairy screens (feeding, production and the performance
// page that hosts them): dsAll when the program starts, kept while it runs, never saved. The
// process-state reset puts it back to dsAll.
TDairyState LastLactState();
void SetLastLactState(TDairyState state);

}  // namespace verdane
