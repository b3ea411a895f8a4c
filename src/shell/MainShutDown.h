#pragma once

#include <string>

namespace verdane {

// The warning shown at close when an offline session leaves n changed files not yet uploaded
// (n > 0): the singular wording for one file, the plural for more.
std::string OfflineWarningText(int n);
// The action-log line written after that warning.
std::string OfflineWarningLogLine(int n);

}  // namespace verdane
