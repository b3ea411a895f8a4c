#include "farm/ActionLog.h"

namespace verdane {

void TActionLog::LogUndoItem(TUndoLog&, const std::string&) {}

}  // namespace verdane
